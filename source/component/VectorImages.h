#pragma once
// Reading a schematic's stored image the way the current run shows it.

namespace VectorImages
{
// In the quantity run the image of the schematic's rebar twin when it has one (twin its
// id), else its own; in the rebar run its rebar image; in any other run none. twin is 0
// without a twin; image is a new[] array that the caller frees (null, length 0, when the
// store has none).
void ReadByRunMode(int vectorId, void*& image, long& length, int& twin);
} // namespace VectorImages
