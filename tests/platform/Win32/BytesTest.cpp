// The little-endian byte writer and reader and CRC-32. Invariants: what the writer puts the
// reader takes back unchanged, in the byte order of the file formats; a read past the end
// fails, gives 0 and keeps the reader failed; a count larger than what is left is refused.
#include "Win32/ZvBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Bytes, WhatIsWrittenIsReadBackInLittleEndianOrder)
{
    Win32::ByteWriter w;
    w.U8(0xAB);
    w.U16(0x1234);
    w.U32(0x89ABCDEFu);
    w.U64(0x0102030405060708ull);
    w.I32(-2);
    w.F64(-1.5);
    w.F64(std::numeric_limits<double>::infinity());
    w.Str(L"构件 KZ");
    w.Sized("\0\1\2", 3);
    const std::string& b = w.Bytes();
    EXPECT_EQ(b.substr(0, 7), std::string("\xAB\x34\x12\xEF\xCD\xAB\x89", 7));
    EXPECT_EQ(b.substr(7, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));

    Win32::ByteReader r(b);
    std::uint8_t u8;
    std::uint16_t u16;
    std::uint32_t u32;
    std::uint64_t u64;
    std::int32_t i32;
    double d1, d2;
    std::wstring text;
    const unsigned char* raw;
    size_t size;
    ASSERT_TRUE(r.U8(u8) && r.U16(u16) && r.U32(u32) && r.U64(u64) && r.I32(i32) && r.F64(d1) && r.F64(d2) &&
                r.Str(text) && r.Sized(raw, size));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(u32, 0x89ABCDEFu);
    EXPECT_EQ(u64, 0x0102030405060708ull);
    EXPECT_EQ(i32, -2);
    EXPECT_EQ(d1, -1.5);
    EXPECT_TRUE(std::isinf(d2));
    EXPECT_EQ(text, L"构件 KZ");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw), size), std::string("\0\1\2", 3));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_TRUE(r.Ok());
}

TEST(Bytes, AReadPastTheEndFailsAndTheReaderStaysFailed)
{
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a value cut short", std::string("\x01\x02\x03", 3)},
        {"a count larger than what follows", std::string("\x05\x00\x00\x00"
                                                         "abcd",
                                                         8)},
        {"a count of four gigabytes", std::string("\xFF\xFF\xFF\xFF"
                                                  "ab",
                                                  6)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Win32::ByteReader r(c.bytes);
        std::wstring text = L"before";
        std::uint32_t v = 7;
        EXPECT_FALSE(c.bytes.size() == 3 ? r.U32(v) : r.Str(text));
        EXPECT_FALSE(r.Ok());
        std::uint8_t next = 9;
        EXPECT_FALSE(r.U8(next)); // even what would still fit
        EXPECT_EQ(next, 0);
        EXPECT_EQ(c.bytes.size() == 3 ? v : 0u, 0u);
    }
}

TEST(Bytes, Crc32IsTheIeeeChecksum)
{
    const std::string check = "123456789";
    EXPECT_EQ(Win32::Crc32(check.data(), check.size()), 0xCBF43926u);
    EXPECT_EQ(Win32::Crc32(nullptr, 0), 0u);
    // continued over pieces, it is the checksum of the whole
    std::uint32_t crc = Win32::Crc32(check.data(), 4);
    EXPECT_EQ(Win32::Crc32(check.data() + 4, 5, crc), 0xCBF43926u);
}
