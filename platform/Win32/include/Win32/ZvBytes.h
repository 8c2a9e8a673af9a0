#pragma once
// The one little-endian byte writer and reader of the platform's file and buffer formats, and
// their CRC-32. A text is a u32 byte count and that many bytes of UTF-8; "sized" bytes are a
// u32 count and the bytes.
#include "ZvText.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Win32
{
// Appends little-endian values to a byte string.
class ByteWriter
{
public:
    void U8(std::uint8_t v) { m_out.push_back((char)v); }
    void U16(std::uint16_t v) { Put(v, 2); }
    void U32(std::uint32_t v) { Put(v, 4); }
    void U64(std::uint64_t v) { Put(v, 8); }
    void I32(std::int32_t v) { Put((std::uint32_t)v, 4); }
    void F64(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Put(bits, 8);
    }
    void Raw(const void* data, size_t size)
    {
        if (size)
            m_out.append(static_cast<const char*>(data), size);
    }
    void Sized(const void* data, size_t size)
    {
        U32((std::uint32_t)size);
        Raw(data, size);
    }
    void Str(std::wstring_view text)
    {
        const size_t at = m_out.size();
        U32(0);
        AppendUtf8(m_out, text);
        Patch32(at, (std::uint32_t)(m_out.size() - at - 4));
    }
    // Overwrites the u32 at a position already written (a count known only afterwards).
    void Patch32(size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_out[at + (size_t)i] = (char)((v >> (8 * i)) & 0xFF);
    }
    size_t Size() const { return m_out.size(); }
    const std::string& Bytes() const { return m_out; }
    const unsigned char* Data() const { return reinterpret_cast<const unsigned char*>(m_out.data()); }
    std::string Take() { return std::move(m_out); }

private:
    void Put(std::uint64_t v, int n)
    {
        char b[8];
        for (int i = 0; i < n; ++i)
            b[i] = (char)((v >> (8 * i)) & 0xFF);
        m_out.append(b, (size_t)n);
    }
    std::string m_out;
};

// Reads little-endian values from a byte range. A read past the end fails, gives 0, and
// leaves the reader failed, so that a sequence of reads can be checked once at its end.
class ByteReader
{
public:
    ByteReader(const void* data, size_t size)
        : m_p(static_cast<const unsigned char*>(data)), m_end(m_p + size)
    {
    }
    explicit ByteReader(std::string_view bytes) : ByteReader(bytes.data(), bytes.size()) {}

    bool Ok() const { return m_ok; }
    size_t Left() const { return (size_t)(m_end - m_p); }
    bool AtEnd() const { return m_p == m_end; }
    const unsigned char* Here() const { return m_p; }

    bool U8(std::uint8_t& v) { return Get(v, 1); }
    bool U16(std::uint16_t& v) { return Get(v, 2); }
    bool U32(std::uint32_t& v) { return Get(v, 4); }
    bool U64(std::uint64_t& v) { return Get(v, 8); }
    bool I32(std::int32_t& v)
    {
        std::uint32_t u = 0;
        bool ok = Get(u, 4);
        v = (std::int32_t)u;
        return ok;
    }
    bool F64(double& v)
    {
        std::uint64_t bits = 0;
        bool ok = Get(bits, 8);
        std::memcpy(&v, &bits, sizeof v);
        return ok;
    }
    bool Raw(void* out, size_t n)
    {
        const unsigned char* at;
        if (!Take(n, at))
            return false;
        if (n)
            std::memcpy(out, at, n);
        return true;
    }
    bool Skip(size_t n)
    {
        const unsigned char* at;
        return Take(n, at);
    }
    // The place and length of sized bytes, left where they lie.
    bool Sized(const unsigned char*& data, size_t& size)
    {
        std::uint32_t n = 0;
        if (!U32(n) || !Take(n, data))
            return false;
        size = n;
        return true;
    }
    bool Str(std::wstring& text)
    {
        const unsigned char* at;
        size_t n;
        if (!Sized(at, n))
            return false;
        text.clear();
        AppendFromUtf8(text, std::string_view(reinterpret_cast<const char*>(at), n));
        return true;
    }

    // The place of the next n bytes, passed over; false (and failed) when fewer are left.
    bool Take(size_t n, const unsigned char*& at)
    {
        if (!m_ok || n > Left())
        {
            m_ok = false;
            return false;
        }
        at = m_p;
        m_p += n;
        return true;
    }

private:
    template <class T> bool Get(T& v, int n)
    {
        const unsigned char* at;
        v = 0;
        if (!Take((size_t)n, at))
            return false;
        if constexpr (std::endian::native == std::endian::little)
            if ((size_t)n == sizeof v)
            {
                std::memcpy(&v, at, sizeof v);
                return true;
            }
        for (int i = n - 1; i >= 0; --i)
            v = (T)((v << 8) | at[i]);
        return true;
    }
    const unsigned char* m_p;
    const unsigned char* m_end;
    bool m_ok = true;
};

// CRC-32 (IEEE, as zlib computes it) of bytes, continued from crc (0 to begin).
std::uint32_t Crc32(const void* data, size_t size, std::uint32_t crc = 0);
} // namespace Win32
