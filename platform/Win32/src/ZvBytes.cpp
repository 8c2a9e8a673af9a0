// CRC-32 of the byte formats, from zlib.
#include "Win32/ZvBytes.h"

#include <zlib.h>

namespace Win32
{
std::uint32_t Crc32(const void* data, size_t size, std::uint32_t crc)
{
    return (std::uint32_t)crc32_z(crc, static_cast<const Bytef*>(data), size);
}
} // namespace Win32
