// The platform's text codec: UTF-8 and UTF-16LE written out here (they run over whole
// documents and every cell of a data set), the other code pages through iconv.
#include "Win32/ZvText.h"

#include "Win32/WinBase.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstring>
#include <iconv.h>
#include <map>
#include <mutex>

namespace
{
// Converts between wchar_t text and the bytes of UTF-8, UTF-16LE or a code page. The UTF forms are
// coded by hand; for the others, CP_ACP is resolved to the current ANSI page and the text goes
// through cached iconv converters under a mutex. Malformed input becomes U+FFFD and the conversion
// goes on, while a character that a code page cannot hold becomes a question mark. The two global
// functions at the end wrap the code page pair and add the rules for lengths and buffers.
constexpr wchar_t kReplacement = L'\xFFFD';

bool IsHigh(std::uint32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(std::uint32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}
// Each half carries 10 bits of the value above 0x10000: D83D and DE00 give 0x10000 + (0x3D << 10)
// + 0x200 = 0x1F600.
std::uint32_t Joined(std::uint32_t high, std::uint32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// The character at text[i] and how many units it takes (two for a surrogate pair).
std::uint32_t CharAt(const wchar_t* text, size_t i, size_t n, size_t& units)
{
    auto c = (std::uint32_t)text[i];
    units = 1;
    if (IsHigh(c) && i + 1 < n && IsLow((std::uint32_t)text[i + 1]))
    {
        units = 2;
        return Joined(c, (std::uint32_t)text[i + 1]);
    }
    // A surrogate without its partner, or a value beyond U+10FFFF, reads as U+FFFD and takes one
    // unit, so the encoders are only given valid characters.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0xFFFD;
    return c;
}

// Whether the next kBlock characters (of the left that remain) are all ASCII.
constexpr size_t kBlock = 8;
// The SSE code reads a block of 8 characters as two loads of 16 bytes, which is right only for
// 4-byte characters.
static_assert(sizeof(wchar_t) == 4, "wchar_t holds a whole character");
bool AsciiBlock(const wchar_t* text, size_t left)
{
    if (left < kBlock)
        return false;
#ifdef __SSE2__
    const __m128i any = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 4)));
    // Shifting out the low 7 bits leaves a lane at zero only if its characters were below 0x80,
    // and the mask is 0xFFFF only if all four lanes are zero. An 0xE9 leaves 1 in its lane and
    // fails the block.
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(any, 7), _mm_setzero_si128())) == 0xFFFF;
#else
    std::uint32_t any = 0;
    for (size_t k = 0; k < kBlock; ++k)
        any |= (std::uint32_t)text[k];
    return any < 0x80;
#endif
}

// The kBlock ASCII characters as bytes.
void NarrowBlock(const wchar_t* text, char* out)
{
#ifdef __SSE2__
    // Both packing steps saturate, which changes nothing for values below 0x80; the caller must
    // have had a yes from AsciiBlock for this block first.
    const __m128i words = _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 4)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
#else
    for (size_t k = 0; k < kBlock; ++k)
        out[k] = (char)text[k];
#endif
}

// Must agree with the branches in AppendUtf8, which write into a buffer sized by these lengths.
size_t Utf8Length(std::uint32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// How many bytes a sequence of this lead byte takes, and the range its second byte lies in
// (the narrower ranges shut out overlong forms, surrogates and values past U+10FFFF).
size_t SequenceLength(unsigned char lead, unsigned char& low, unsigned char& high)
{
    low = 0x80;
    high = 0xBF;
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes; as leads
    // they fall through to the 0 at the end.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        // For example, ED A0 80 would decode to the surrogate D800, so after ED the second byte
        // may not pass 9F.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
        return 4;
    }
    return 0;
}

// ---- iconv, for the code pages other than UTF-8 ----

const char* IconvName(UINT codePage)
{
    switch (codePage)
    {
    case 936:
        return "GBK";
    case 1252:
        return "CP1252";
    case 950:
        return "BIG5";
    default:
        return "GBK";
    }
}

UINT g_ansiCodePage = 936;

// Comes before the test for CP_UTF8 and before the converter lookup, so an ANSI page set to UTF-8
// takes the UTF-8 path and converters are stored under the real page number.
UINT Resolve(UINT codePage)
{
    return codePage == CP_ACP ? g_ansiCodePage : codePage;
}

// One converter each way per code page, opened once; iconv state is not shared across threads.
class Converters
{
public:
    // The callback runs with the mutex held, since the converter carries state. It must not call
    // With again: the mutex is not recursive.
    template <class F> auto With(UINT codePage, bool toWide, F&& f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto key = std::make_pair(codePage, toWide);
        auto it = m_open.find(key);
        if (it == m_open.end())
        {
            const char* name = IconvName(codePage);
            iconv_t cd = toWide ? iconv_open("WCHAR_T", name) : iconv_open(name, "WCHAR_T");
            // A failed open is stored as well, so it is not tried again on each call; RunIconv
            // then adds no output.
            it = m_open.emplace(key, cd).first;
        }
        iconv_t cd = it->second;
        // Puts the converter back in its initial state, so that nothing left from the previous
        // text affects this one.
        if (cd != (iconv_t)-1)
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        return f(cd);
    }

private:
    std::mutex m_mutex;
    std::map<std::pair<UINT, bool>, iconv_t> m_open;
};

Converters& TheConverters()
{
    static auto* converters = new Converters; // used until the process ends
    return *converters;
}

// Runs iconv over the input; at a unit it cannot convert, skip() says how much to pass over
// and what to put in its place.
template <class Out, class Skip>
void RunIconv(iconv_t cd, const char* data, size_t len, Out& out, Skip skip, size_t unitBytes)
{
    if (cd == (iconv_t)-1)
        return;
    // When decoding, iconv fills this with wchar_t values and append reads them as such, hence the
    // alignment.
    alignas(wchar_t) char buffer[4096];
    char* in = const_cast<char*>(data);
    size_t inLeft = len;
    while (inLeft > 0)
    {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const size_t made = sizeof buffer - outLeft;
        out.append(reinterpret_cast<const typename Out::value_type*>(buffer), made / unitBytes);
        // E2BIG only means that the buffer is full: its content has been appended, and the next
        // round goes on from where the input pointer stopped. Other errors mean a unit that is
        // invalid or cut off at the end.
        if (r == (size_t)-1 && errno != E2BIG)
        {
            // The cap matters when the input ends in the middle of a unit and less is left than
            // skip asks for.
            size_t n = std::min(skip(out), inLeft);
            in += n;
            inLeft -= n;
        }
    }
}
} // namespace

namespace Win32
{
void AppendUtf8(std::string& out, std::wstring_view text)
{
    // Measure first, then write through a pointer: this runs over whole documents.
    const wchar_t* in = text.data();
    const size_t n = text.size();
    size_t bytes = 0, units = 1;
    for (size_t i = 0; i < n;)
    {
        if (AsciiBlock(in + i, n - i))
        {
            bytes += kBlock, i += kBlock;
            continue;
        }
        if ((std::uint32_t)in[i] < 0x80)
        {
            ++bytes, ++i;
            continue;
        }
        // Both passes read through CharAt, so replaced characters are measured exactly as they are
        // written; U+FFFD counts 3 bytes.
        bytes += Utf8Length(CharAt(in, i, n, units));
        i += units;
    }
    const size_t start = out.size();
    out.resize(start + bytes);
    char* p = out.data() + start;
    size_t i = 0;
    while (i < n)
    {
        // runs of ASCII go through without a branch per kind of character, a block at a time
        while (AsciiBlock(in + i, n - i))
        {
            NarrowBlock(in + i, p);
            p += kBlock, i += kBlock;
        }
        // Takes the ASCII characters too few or too mixed for a block. After it the next character
        // is at least 0x80, so the encoding below starts at two bytes.
        while (i < n && (std::uint32_t)in[i] < 0x80)
            *p++ = (char)in[i++];
        if (i == n)
            break;
        std::uint32_t c = CharAt(in, i, n, units);
        i += units;
        if (c < 0x800)
        {
            *p++ = (char)(0xC0 | (c >> 6));
            *p++ = (char)(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            *p++ = (char)(0xE0 | (c >> 12));
            *p++ = (char)(0x80 | ((c >> 6) & 0x3F));
            *p++ = (char)(0x80 | (c & 0x3F));
        }
        else
        {
            *p++ = (char)(0xF0 | (c >> 18));
            *p++ = (char)(0x80 | ((c >> 12) & 0x3F));
            *p++ = (char)(0x80 | ((c >> 6) & 0x3F));
            *p++ = (char)(0x80 | (c & 0x3F));
        }
    }
}

std::string ToUtf8(std::wstring_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

// The caller provides room for as many characters as there are bytes: each one written uses up at
// least one byte. The result is the count written, with no terminator added.
size_t DecodeUtf8(std::string_view utf8, wchar_t* out)
{
    wchar_t* p = out;
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n)
    {
        while (i < n && in[i] < 0x80)
            *p++ = (wchar_t)in[i++];
        if (i == n)
            break;
        unsigned char low, high;
        const size_t length = SequenceLength(in[i], low, high);
        // The lead byte gives the top bits and each continuation byte adds 6: E2 82 AC goes 0x2,
        // 0x82, 0x20AC.
        std::uint32_t c = length == 2 ? (in[i] & 0x1Fu) : length == 3 ? (in[i] & 0x0Fu) : (in[i] & 0x07u);
        size_t taken = 1; // the lead byte; then each continuation byte that fits
        while (taken < length && i + taken < n)
        {
            const unsigned char b = in[i + taken];
            if (b < (taken == 1 ? low : 0x80) || b > (taken == 1 ? high : 0xBF))
                break;
            c = (c << 6) | (b & 0x3Fu);
            ++taken;
        }
        *p++ = length != 0 && taken == length ? (wchar_t)c : kReplacement;
        // Only the bytes that fitted are passed over: E2 82 41 gives one U+FFFD, and the 41 is
        // then read as a letter A. A byte that cannot lead is passed over alone.
        i += taken;
    }
    return (size_t)(p - out);
}

void AppendFromUtf8(std::wstring& out, std::string_view utf8)
{
    // Never more characters than bytes: write into that room, then cut to size.
    const size_t start = out.size();
    out.resize(start + utf8.size());
    out.resize(start + DecodeUtf8(utf8, out.data() + start));
}

std::wstring FromUtf8(std::string_view utf8)
{
    std::wstring out;
    AppendFromUtf8(out, utf8);
    return out;
}

std::string ToUtf16LE(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    auto unit = [&](std::uint32_t u)
    {
        out.push_back((char)(u & 0xFF));
        out.push_back((char)(u >> 8));
    };
    size_t units = 1;
    for (size_t i = 0; i < text.size(); i += units)
    {
        std::uint32_t c = CharAt(text.data(), i, text.size(), units);
        if (c < 0x10000)
            unit(c);
        else
        {
            // The reverse of Joined: 0x1F600 less 0x10000 is 0xF600, which splits into D800 + 0x3D
            // and DC00 + 0x200.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::wstring FromUtf16LE(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size() / 2 + 1);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i)
    {
        std::uint32_t c = b[2 * i] | (std::uint32_t)b[2 * i + 1] << 8;
        if (IsHigh(c) && i + 1 < units)
        {
            std::uint32_t next = b[2 * i + 2] | (std::uint32_t)b[2 * i + 3] << 8;
            // Only a low surrogate is used up with the high one. Any other unit gets its own turn
            // in the loop, and the high one is replaced alone.
            if (IsLow(next))
            {
                out.push_back((wchar_t)Joined(c, next));
                ++i;
                continue;
            }
        }
        out.push_back(IsHigh(c) || IsLow(c) ? kReplacement : (wchar_t)c);
    }
    // An odd last byte is half a unit and leaves one replacement character.
    if (bytes.size() % 2)
        out.push_back(kReplacement);
    return out;
}

void SetAnsiCodePage(UINT codePage)
{
    g_ansiCodePage = codePage;
}
UINT GetAnsiCodePage()
{
    return g_ansiCodePage;
}

// The flag behind lost is only ever set to true, so the caller clears it first. The UTF-8 path
// returns without touching it.
std::string ToCodePage(UINT codePage, std::wstring_view text, bool* lost)
{
    codePage = Resolve(codePage);
    if (codePage == CP_UTF8)
        return ToUtf8(text);
    std::string out;
    if (text.empty())
        return out;
    TheConverters().With(codePage, false,
                         [&](iconv_t cd)
                         {
                             auto skip = [&](std::string& o)
                             {
                                 if (lost)
                                     *lost = true;
                                 o.push_back('?');
                                 // Passes over one whole wchar_t, so a character that cannot be
                                 // converted gives one question mark.
                                 return sizeof(wchar_t);
                             };
                             RunIconv(cd, reinterpret_cast<const char*>(text.data()),
                                      text.size() * sizeof(wchar_t), out, skip, 1);
                         });
    return out;
}

std::wstring FromCodePage(UINT codePage, std::string_view bytes)
{
    codePage = Resolve(codePage);
    if (codePage == CP_UTF8)
        return FromUtf8(bytes);
    std::wstring out;
    if (bytes.empty())
        return out;
    TheConverters().With(codePage, true,
                         [&](iconv_t cd)
                         {
                             auto skip = [&](std::wstring& o)
                             {
                                 o.push_back(kReplacement);
                                 // Passes over a single byte, so decoding tries again at the very
                                 // next one.
                                 return size_t(1);
                             };
                             RunIconv(cd, bytes.data(), bytes.size(), out, skip, sizeof(wchar_t));
                         });
    return out;
}

std::string ToAnsi(std::wstring_view text)
{
    return ToCodePage(CP_ACP, text);
}
std::wstring FromAnsi(std::string_view bytes)
{
    return FromCodePage(CP_ACP, bytes);
}
} // namespace Win32

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR src, int srcLen, LPWSTR dst, int dstLen)
{
    if (!src)
        return 0;
    // A negative length takes in the terminating null, which is then converted and counted: "ab"
    // with -1 gives 3. With an explicit length no terminator is added.
    size_t len = srcLen < 0 ? std::strlen(src) + 1 : (size_t)srcLen;
    std::wstring w = Win32::FromCodePage(codePage, std::string_view(src, len));
    // A zero dstLen asks only for the size needed. A buffer that is too small gets nothing written
    // and the result is 0.
    if (dstLen == 0)
        return (int)w.size();
    if ((int)w.size() > dstLen)
        return 0;
    std::wmemcpy(dst, w.data(), w.size());
    return (int)w.size();
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR src, int srcLen, LPSTR dst, int dstLen, LPCSTR,
                        BOOL* usedDefault)
{
    if (!src)
        return 0;
    size_t len = srcLen < 0 ? std::wcslen(src) + 1 : (size_t)srcLen;
    bool lost = false;
    std::string s = Win32::ToCodePage(codePage, std::wstring_view(src, len), &lost);
    // Set before the size checks, so a call that only asks for the size also reports lost
    // characters.
    if (usedDefault)
        *usedDefault = lost ? TRUE : FALSE;
    if (dstLen == 0)
        return (int)s.size();
    if ((int)s.size() > dstLen)
        return 0;
    std::memcpy(dst, s.data(), s.size());
    return (int)s.size();
}
