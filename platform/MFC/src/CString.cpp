/*
 * Implements searching, cutting, editing and formatting for a wide string whose text lives in m_s.
 * Searches answer a zero-based position or -1, cutting methods build a new string, and editing
 * methods change m_s in place. The formatting methods go through ZvFormatV to a Formatter, which
 * parses one specification at a time, converts its argument and gathers the result before m_s is
 * touched. The GetBuffer family hands out a pointer straight into m_s, so after writing through it
 * a caller uses ReleaseBuffer to bring the length back in line with the text.
 */
#include "MFC/CString.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <cwctype>
#include <vector>

CString::CString(const char* ansi) : CString(ansi ? Win32::FromAnsi(ansi) : std::wstring()) {}
CString& CString::operator=(const char* ansi)
{
    const std::wstring text = ansi ? Win32::FromAnsi(ansi) : std::wstring();
    m_s.assign(text.data(), text.size());
    return *this;
}

// wcscmp promises only the sign of its result, so it is brought to -1, 0 or 1. The comparison ends
// at the first null character.
int CString::Compare(const wchar_t* other) const
{
    int r = std::wcscmp(m_s.c_str(), other ? other : L"");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
int CString::CompareNoCase(const wchar_t* other) const
{
    return _wcsicmp(m_s.c_str(), other ? other : L"");
}

int CString::Find(wchar_t ch, int start) const
{
    // A start equal to the length is allowed. Negative values are turned away here because the
    // cast to size_t would make them huge.
    if (start < 0 || start > GetLength())
        return -1;
    size_t p = m_s.find(ch, (size_t)start);
    return p == std::wstring::npos ? -1 : (int)p;
}
int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t p = m_s.find(sub, (size_t)start);
    return p == std::wstring::npos ? -1 : (int)p;
}
int CString::ReverseFind(wchar_t ch) const
{
    size_t p = m_s.rfind(ch);
    return p == std::wstring::npos ? -1 : (int)p;
}
int CString::FindOneOf(const wchar_t* chars) const
{
    size_t p = m_s.find_first_of(chars ? chars : L"");
    return p == std::wstring::npos ? -1 : (int)p;
}

// A negative first counts as 0 in the subtraction too, so Mid(-2) on five characters asks for all
// 5. A first past the end gives a negative count, which the other overload answers with an empty
// string.
CString CString::Mid(int first) const
{
    return Mid(first, GetLength() - (first < 0 ? 0 : first));
}
CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    // substr throws for a position past the end, so that case is answered here. It cuts an
    // overlong count by itself: Mid(3, 10) of "abcde" gives "de".
    if (first >= GetLength())
        return CString();
    return CString(m_s.substr((size_t)first, (size_t)count));
}
CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_s.substr(0, (size_t)count));
}
CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    // Without this case the subtraction below would wrap around for a count larger than the text.
    if (count >= GetLength())
        return *this;
    return CString(m_s.substr(m_s.size() - (size_t)count));
}
// Returns the leading run made only of characters in the set: "123ab" with "0123456789" gives
// "123". A null set gives an empty result, while SpanExcluding then gives the whole text.
CString CString::SpanIncluding(const wchar_t* chars) const
{
    size_t n = m_s.find_first_not_of(chars ? chars : L"");
    return CString(m_s.substr(0, n == std::wstring::npos ? m_s.size() : n));
}
CString CString::SpanExcluding(const wchar_t* chars) const
{
    size_t n = m_s.find_first_of(chars ? chars : L"");
    return CString(m_s.substr(0, n == std::wstring::npos ? m_s.size() : n));
}
// start is both the place to go on from and the end mark; the caller passes 0 first and hands the
// same variable back until it is -1. With "a,,b" and "," the first call returns "a" and sets 2,
// the second skips the other comma, returns "b" and sets 5, and the third finds 5 beyond the
// length 4 and sets -1. Runs of delimiters yield no empty tokens.
CString CString::Tokenize(const wchar_t* delimiters, int& start) const
{
    if (start < 0 || start >= GetLength())
    {
        start = -1;
        return CString();
    }
    std::wstring d = delimiters ? delimiters : L"";
    size_t b = m_s.find_first_not_of(d.c_str(), (size_t)start, d.size());
    if (b == std::wstring::npos)
    {
        start = -1;
        return CString();
    }
    size_t e = m_s.find_first_of(d.c_str(), b, d.size());
    if (e == std::wstring::npos)
        e = m_s.size();
    start = (int)(e + 1);
    return CString(m_s.substr(b, e - b));
}

CString& CString::MakeUpper()
{
    for (auto& c : m_s)
        c = (wchar_t)std::towupper(c);
    return *this;
}
CString& CString::MakeLower()
{
    for (auto& c : m_s)
        c = (wchar_t)std::towlower(c);
    return *this;
}
CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}
int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int n = 0;
    for (auto& c : m_s)
        if (c == oldCh)
            c = newCh, ++n;
    return n;
}
// Matches are looked for in the old text only, so inserted text is not searched again: replacing
// "aa" by "b" in "aaa" gives "ba" and returns 1. A null newText deletes the matches.
int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    // An empty search text would match at the same place without end, as pos would not move on.
    if (!oldText || !*oldText)
        return 0;
    std::wstring from = oldText, to = newText ? newText : L"";
    int n = 0;
    size_t pos = 0;
    Text out;
    while (true)
    {
        size_t p = m_s.find(from.c_str(), pos, from.size());
        if (p == std::wstring::npos)
            break;
        out.append(m_s, pos, p - pos);
        out.append(to.data(), to.size());
        pos = p + from.size();
        ++n;
    }
    if (n)
    {
        out.append(m_s, pos, std::wstring::npos);
        m_s.swap(out);
    }
    return n;
}
int CString::Remove(wchar_t ch)
{
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return (int)(before - m_s.size());
}
int CString::Insert(int index, wchar_t ch)
{
    // An index outside the text moves to the nearer end, so a large one appends and a negative one
    // inserts in front.
    index = std::clamp(index, 0, GetLength());
    m_s.insert((size_t)index, 1, ch);
    return GetLength();
}
int CString::Insert(int index, const wchar_t* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text)
        m_s.insert((size_t)index, text);
    return GetLength();
}
int CString::Delete(int index, int count)
{
    // A negative index becomes 0 without shortening count, so Delete(-2, 3) removes the first
    // three characters. erase cuts a count that runs past the end.
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
        m_s.erase((size_t)index, (size_t)count);
    return GetLength();
}

namespace
{
const wchar_t* kBlanks = L" \t\r\n\v\f";
}
CString& CString::TrimLeft(const wchar_t* chars)
{
    // npos means that the whole text consists of trimmed characters, and all of it goes. A null
    // set trims nothing, since the first character already lies outside it.
    size_t b = m_s.find_first_not_of(chars ? chars : L"");
    m_s.erase(0, b == std::wstring::npos ? m_s.size() : b);
    return *this;
}
CString& CString::TrimRight(const wchar_t* chars)
{
    size_t e = m_s.find_last_not_of(chars ? chars : L"");
    m_s.erase(e == std::wstring::npos ? 0 : e + 1);
    return *this;
}
CString& CString::TrimLeft()
{
    return TrimLeft(kBlanks);
}
CString& CString::TrimRight()
{
    return TrimRight(kBlanks);
}
CString& CString::TrimLeft(wchar_t ch)
{
    // The character becomes a null-terminated set of one, so a ch of 0 makes an empty set and
    // trims nothing.
    wchar_t s[2] = {ch, 0};
    return TrimLeft(s);
}
CString& CString::TrimRight(wchar_t ch)
{
    wchar_t s[2] = {ch, 0};
    return TrimRight(s);
}
CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}
CString& CString::Trim(wchar_t ch)
{
    return TrimRight(ch).TrimLeft(ch);
}
CString& CString::Trim(const wchar_t* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

// ---- formatting in the Windows dialect of printf ----------------------------------------
//
// Written out rather than handed to the C library, whose wide printf differs from the
// Windows one: %s is a wide string and %S a narrow one (in the system's code page), h/l/w
// choose narrow or wide for c and s, int and long are 32 bits, I/I32/I64 give the size,
// %p is the address in upper-case hex digits at the pointer's width, the 0 flag pads
// strings and characters too, and infinities and NaNs read inf, nan, nan(ind) and
// nan(snan). A specification that the runtime would refuse (an unknown type, %n, a size
// that does not go with the type) ends the formatting: it and the rest of the format
// are kept as they stand, and no further argument is read.
namespace
{
enum class ArgSize
{
    Default, // int, double, or the type's own string width
    Char,    // hh
    Short,   // h: short, or a narrow character or string
    Long,    // l: long (32 bits), long double, or a wide character or string
    Wide,    // w
    Int64,   // ll, I64, j
    Pointer, // I, z, t
    LongDouble,
};

// One parsed specification. The counts are long long so that an INT_MIN passed for '*' can be
// negated without overflow; precision needs -1 for "none" because 0 is a meaningful precision.
struct Spec
{
    bool left = false, plus = false, space = false, alt = false, zero = false;
    long long width = 0;
    long long precision = -1; // none given
    ArgSize size = ArgSize::Default;
    wchar_t type = 0;
};

// Walks the format with m_p and appends to m_out. Run is meant for one call, since it moves m_out
// away. The format is not copied and has to outlive the object.
class Formatter
{
public:
    // Reading through a private copy leaves the caller's list where it was. The destructor ends
    // that copy, and the object cannot be copied because the list must be ended exactly once.
    Formatter(const wchar_t* format, va_list args) : m_p(format) { va_copy(m_args, args); }
    ~Formatter() { va_end(m_args); }
    Formatter(const Formatter&) = delete;
    Formatter& operator=(const Formatter&) = delete;

    std::wstring Run()
    {
        while (*m_p)
        {
            if (*m_p != L'%')
            {
                m_out += *m_p++;
                continue;
            }
            if (m_p[1] == L'%')
            {
                m_out += L'%';
                m_p += 2;
                continue;
            }
            // Parsing moves m_p before a refusal is known, so the start is kept to print a refused
            // "%5y" from its percent sign on.
            const wchar_t* start = m_p;
            Spec spec;
            if (!ParseSpec(spec) || !Convert(spec))
            {
                m_out += start; // refused: the rest stands as it is
                break;
            }
        }
        return std::move(m_out);
    }

private:
    // A width or precision: digits or '*'; false when it does not fit an int.
    bool ReadCount(long long& count, bool& fromArgument)
    {
        fromArgument = false;
        if (*m_p == L'*')
        {
            ++m_p;
            fromArgument = true;
            count = va_arg(m_args, int);
            return true;
        }
        count = 0;
        for (; *m_p >= L'0' && *m_p <= L'9'; ++m_p)
        {
            count = count * 10 + (*m_p - L'0');
            // Tested after each digit, so the count stays small enough that the next
            // multiplication cannot overflow long long.
            if (count > INT_MAX)
                return false;
        }
        return true;
    }

    // Flags may come in any order and repeat. A leading 0 is taken here, before the width, so
    // "%05d" means the zero flag and width 5.
    void ParseFlags(Spec& s)
    {
        for (;; ++m_p)
        {
            switch (*m_p)
            {
            case L'-':
                s.left = true;
                break;
            case L'+':
                s.plus = true;
                break;
            case L' ':
                s.space = true;
                break;
            case L'#':
                s.alt = true;
                break;
            case L'0':
                s.zero = true;
                break;
            default:
                return;
            }
        }
    }

    void ParseSize(Spec& s)
    {
        auto take = [&](const wchar_t* text, ArgSize size)
        {
            size_t n = std::wcslen(text);
            if (std::wcsncmp(m_p, text, n) != 0)
                return false;
            m_p += n;
            s.size = size;
            return true;
        };
        take(L"I64", ArgSize::Int64) || take(L"I32", ArgSize::Default) || take(L"I", ArgSize::Pointer) ||
            take(L"ll", ArgSize::Int64) || take(L"hh", ArgSize::Char) || take(L"h", ArgSize::Short) ||
            take(L"l", ArgSize::Long) || take(L"w", ArgSize::Wide) || take(L"j", ArgSize::Int64) ||
            take(L"z", ArgSize::Pointer) || take(L"t", ArgSize::Pointer) || take(L"L", ArgSize::LongDouble);
    }

    bool ParseSpec(Spec& s)
    {
        ++m_p; // '%'
        ParseFlags(s);
        bool fromArgument;
        if (!ReadCount(s.width, fromArgument))
            return false;
        if (s.width < 0) // a negative width from the arguments means left alignment
        {
            s.left = true;
            s.width = -s.width;
        }
        if (*m_p == L'.')
        {
            ++m_p;
            if (!ReadCount(s.precision, fromArgument))
                return false;
            if (s.precision < 0)
                s.precision = -1; // a negative precision counts as none
        }
        ParseSize(s);
        s.type = *m_p;
        if (!s.type)
            return false;
        ++m_p;
        return true;
    }

    // Chooses the converter by type. The converters check the size before they read the value, so
    // a refused size takes nothing more from the arguments.
    bool Convert(const Spec& s)
    {
        switch (s.type)
        {
        case L'd':
        case L'i':
        case L'o':
        case L'u':
        case L'x':
        case L'X':
            return Integer(s);
        case L'e':
        case L'E':
        case L'f':
        case L'F':
        case L'g':
        case L'G':
        case L'a':
        case L'A':
            return Floating(s);
        case L'c':
        case L'C':
            return Character(s);
        case L's':
        case L'S':
            return String(s);
        case L'p':
            return Pointer(s);
        default: // %n is refused as the runtime refuses it by default; %Z is not offered
            return false;
        }
    }

    // Pads text to the width: spaces on the left or right, or zeros after the sign and
    // prefix when zeros are asked for.
    void Emit(const Spec& s, const std::wstring& prefix, const std::wstring& body, bool zeros)
    {
        size_t length = prefix.size() + body.size();
        size_t pad = (size_t)s.width > length ? (size_t)s.width - length : 0;
        // Left alignment beats the zero flag. With zeros, -42 in width 6 has prefix "-", body "42"
        // and pad 3, giving "-00042".
        if (s.left)
        {
            m_out += prefix;
            m_out += body;
            m_out.append(pad, L' ');
        }
        else if (zeros)
        {
            m_out += prefix;
            m_out.append(pad, L'0');
            m_out += body;
        }
        else
        {
            m_out.append(pad, L' ');
            m_out += prefix;
            m_out += body;
        }
    }

    bool Integer(const Spec& s)
    {
        const bool isSigned = s.type == L'd' || s.type == L'i';
        unsigned long long magnitude;
        bool negative = false;
        long long value;
        switch (s.size)
        {
        case ArgSize::Default:
        case ArgSize::Long:
            // Going through unsigned keeps the sign from spreading into the upper 32 bits, so -1
            // under %u gives 4294967295.
            value = isSigned ? (long long)va_arg(m_args, int) : (long long)(unsigned)va_arg(m_args, int);
            break;
        case ArgSize::Short:
            // Arguments shorter than int arrive widened to int, so an int is read and cut back:
            // 65535 under %hd gives -1.
            value = isSigned ? (long long)(short)va_arg(m_args, int)
                             : (long long)(unsigned short)va_arg(m_args, int);
            break;
        case ArgSize::Char:
            value = isSigned ? (long long)(signed char)va_arg(m_args, int)
                             : (long long)(unsigned char)va_arg(m_args, int);
            break;
        case ArgSize::Int64:
        case ArgSize::Pointer:
            value = va_arg(m_args, long long);
            break;
        default:
            return false;
        }
        if (isSigned && value < 0)
        {
            negative = true;
            // Unsigned subtraction also works for the lowest 64-bit value, whose negation does not
            // fit a long long.
            magnitude = 0ull - (unsigned long long)value;
        }
        else
            magnitude = (unsigned long long)value;

        const unsigned base = s.type == L'o' ? 8 : (s.type == L'x' || s.type == L'X') ? 16 : 10;
        const wchar_t* digitsOf = s.type == L'X' ? L"0123456789ABCDEF" : L"0123456789abcdef";
        std::wstring digits;
        // The lowest digit comes out first, so each one goes in front. Zero yields none; the
        // minimum of one digit then supplies "0", while precision 0 leaves it empty.
        for (unsigned long long m = magnitude; m; m /= base)
            digits.insert(digits.begin(), digitsOf[m % base]);
        const size_t minDigits = s.precision < 0 ? 1 : (size_t)s.precision;
        if (digits.size() < minDigits)
            digits.insert(0, minDigits - digits.size(), L'0');
        // Octal with # needs a leading 0, added only when the precision has not already put one
        // there. It also turns the empty digits of "%#.0o" for zero into "0".
        if (s.alt && base == 8 && (digits.empty() || digits[0] != L'0'))
            digits.insert(digits.begin(), L'0');

        std::wstring prefix;
        if (negative)
            prefix = L"-";
        else if (isSigned && s.plus)
            prefix = L"+";
        else if (isSigned && s.space)
            prefix = L" ";
        // Kept in the prefix so that padding zeros go behind it: "%#06x" with 255 gives 0x00ff.
        if (s.alt && base == 16 && magnitude)
            prefix += s.type == L'X' ? L"0X" : L"0x";
        // A given precision switches the zero flag off: "%05.3d" with 7 gives two spaces and 007.
        Emit(s, prefix, digits, s.zero && s.precision < 0);
        return true;
    }

    bool Floating(const Spec& s)
    {
        if (s.size != ArgSize::Default && s.size != ArgSize::Long && s.size != ArgSize::LongDouble)
            return false;
        const double v = va_arg(m_args, double);
        const bool upper = std::iswupper((wint_t)s.type) != 0;
        if (!std::isfinite(v))
        {
            std::wstring prefix = std::signbit(v) ? L"-" : s.plus ? L"+" : s.space ? L" " : L"";
            Emit(s, prefix, NonFinite(v, upper), false);
            return true;
        }
        // finite values read as the C library gives them; the format is narrowed to it
        std::string f = "%";
        if (s.left)
            f += '-';
        if (s.plus)
            f += '+';
        if (s.space)
            f += ' ';
        if (s.alt)
            f += '#';
        if (s.zero)
            f += '0';
        // A width of 0 is left out, since its digit would be read as the zero flag.
        if (s.width)
            f += std::to_string(s.width);
        long long precision = s.precision;
        // The fraction of a double has 52 bits, which makes 13 hex digits.
        if (precision < 0 && (s.type == L'a' || s.type == L'A'))
            precision = 13; // the runtime shows every hex digit of a double
        if (precision >= 0)
            f += "." + std::to_string(precision);
        // v is a plain double, so the size is dropped: "%-8.2lf" becomes "%-8.2f".
        f += (char)s.type;
        // The first call only measures. The buffer has one more character for the terminator,
        // which is cut off again before appending.
        int n = std::snprintf(nullptr, 0, f.c_str(), v);
        if (n < 0)
            return false;
        std::string text((size_t)n + 1, '\0');
        std::snprintf(text.data(), text.size(), f.c_str(), v);
        text.resize((size_t)n);
        m_out.append(text.begin(), text.end());
        return true;
    }

    static std::wstring NonFinite(double v, bool upper)
    {
        std::wstring t;
        if (std::isinf(v))
            t = L"inf";
        else
        {
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            // Bit 51 marks a quiet NaN and the 51 bits below it are the payload. The signalling
            // case is tested first, so the indefinite one is quiet, has the sign set and an empty
            // payload. Floating supplies the minus, which makes it read -nan(ind).
            const std::uint64_t quiet = 1ull << 51, payload = (1ull << 51) - 1;
            if (!(bits & quiet))
                t = L"nan(snan)";
            else if (std::signbit(v) && !(bits & payload))
                t = L"nan(ind)"; // the indefinite NaN that invalid operations give
            else
                t = L"nan";
        }
        if (upper)
            for (auto& c : t)
                c = (wchar_t)std::towupper((wint_t)c);
        return t;
    }

    // Whether c and s take a narrow argument: h says narrow, l and w wide, and without a
    // size the lower-case type is wide and the upper-case one narrow. None for a size
    // that does not go with them.
    static std::optional<bool> IsNarrow(const Spec& s)
    {
        switch (s.size)
        {
        case ArgSize::Default:
            return s.type == L'C' || s.type == L'S';
        case ArgSize::Short:
            return true;
        case ArgSize::Long:
        case ArgSize::Wide:
            return false;
        default:
            return std::nullopt;
        }
    }

    bool Character(const Spec& s)
    {
        std::optional<bool> narrow = IsNarrow(s);
        if (!narrow)
            return false;
        int c = va_arg(m_args, int);
        std::wstring body(1, (wchar_t)c);
        if (*narrow)
        {
            // Only the low byte counts. It is converted by itself, and a question mark stands in
            // when the conversion yields nothing.
            body = Win32::FromAnsi(std::string(1, (char)(unsigned char)c));
            if (body.empty())
                body = L"?";
        }
        Emit(s, L"", body, s.zero);
        return true;
    }

    bool String(const Spec& s)
    {
        std::optional<bool> narrow = IsNarrow(s);
        if (!narrow)
            return false;
        // Stands in for a null pointer and is cut by the precision like other text: "%.3s" gives
        // "(nu".
        std::wstring body = L"(null)";
        if (*narrow)
        {
            if (const char* t = va_arg(m_args, const char*))
                body = Win32::FromAnsi(t); // the precision counts characters, not bytes
        }
        else if (const wchar_t* t = va_arg(m_args, const wchar_t*))
        {
            size_t n = 0;
            while (t[n] && (s.precision < 0 || n < (size_t)s.precision))
                ++n;
            body.assign(t, n);
        }
        if (s.precision >= 0 && body.size() > (size_t)s.precision)
            body.resize((size_t)s.precision);
        Emit(s, L"", body, s.zero);
        return true;
    }

    bool Pointer(const Spec& s)
    {
        if (s.size != ArgSize::Default)
            return false;
        auto address = (std::uintptr_t)va_arg(m_args, void*);
        // Two digits for each byte of a pointer, filled from the right four bits at a time: with
        // 64-bit pointers 0x1A2B gives 0000000000001A2B.
        std::wstring digits(sizeof(void*) * 2, L'0');
        for (size_t i = digits.size(); i-- > 0; address >>= 4)
            digits[i] = L"0123456789ABCDEF"[address & 0xF];
        Emit(s, L"", digits, false);
        return true;
    }

    const wchar_t* m_p;
    va_list m_args;
    std::wstring m_out;
};
} // namespace

std::wstring ZvFormatV(const wchar_t* format, va_list args)
{
    if (!format)
        return std::wstring();
    Formatter f(format, args);
    return f.Run();
}

void CString::FormatV(const wchar_t* format, va_list args)
{
    // The text is finished before m_s changes, so an argument may point into this string's own
    // buffer.
    const std::wstring text = ZvFormatV(format, args);
    m_s.assign(text.data(), text.size());
}
void CString::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}
void CString::AppendFormat(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::wstring text = ZvFormatV(format, args);
    va_end(args);
    m_s.append(text.data(), text.size());
}

wchar_t* CString::GetBuffer()
{
    return m_s.data();
}
wchar_t* CString::GetBuffer(int minLength)
{
    // Growing really lengthens the string with null characters and keeps the old text.
    // GetBuffer(10) on "abc" leaves a length of 10; once "hello" and its terminator are written,
    // ReleaseBuffer() brings it to 5. A resize can move the text, so earlier pointers must not be
    // used afterwards.
    if (minLength > GetLength())
        m_s.resize((size_t)minLength, L'\0');
    return m_s.data();
}
wchar_t* CString::GetBufferSetLength(int length)
{
    m_s.resize((size_t)(length < 0 ? 0 : length), L'\0');
    return m_s.data();
}
void CString::ReleaseBuffer(int newLength)
{
    // A negative length means that the text is measured up to its first null character. The method
    // only shortens; a length beyond the stored size changes nothing.
    if (newLength < 0)
        newLength = (int)std::wcslen(m_s.c_str());
    if ((size_t)newLength < m_s.size())
        m_s.resize((size_t)newLength);
}
