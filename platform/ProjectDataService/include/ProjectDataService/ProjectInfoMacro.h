#pragma once
// Kinds of the project settings that callers pass on by type.
namespace ProjectInfoMacro
{
// The project's rebar mode (the project setting CSLComponentManager::ProjectGangJinModeParm).
enum GangJinMode
{
    GangJinMode_0 = 0,
    GangJinMode_1 = 1
};
} // namespace ProjectInfoMacro
