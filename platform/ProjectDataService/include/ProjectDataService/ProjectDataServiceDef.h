#pragma once
// Values shared by the project data services and their callers.

// No current floor; where a function takes a floor, the current floor.
constexpr int FLOOR_ID_NONE = -1000;

// Component ids up to this one are kept for the application's own rows; new components
// get higher ids.
constexpr int COMPONENT_ID_RESERVED = 101;

// Schematic ids from here on name the project's own-drawn schematics; lower ids name the
// catalogue's.
constexpr int OWN_VECTOR_ID_BASE = 10000000;
