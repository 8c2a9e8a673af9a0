/*
 * Holds wide text in one standard string member, m_s, and lays MFC's string interface over it.
 * Constructors, assignments and the + operators end in m_s, and the searching, cutting and
 * formatting members are declared here for definition elsewhere. The inline members that take a
 * wide pointer read null as an empty text, so a CString has no null state of its own. Positions
 * and lengths cross the interface as int and are cast to size_t at the string.
 */
#pragma once
// MFC's wide CString. Format gives the Windows meaning to %s (a wide string) and %S
// (a narrow string); pass texts to Format as LPCTSTR, never as CString objects.
#include "Win32/Windows.h"
#include "Win32/ZvSlabs.h"

#include <compare>
#include <cstdarg>
#include <string>

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const wchar_t* text) : m_s(text ? text : L"") {}
    // Takes exactly length characters without looking for a terminator, so text must have that
    // many readable and a NUL among them is kept. (L"abcdef", 3) gives "abc"; a null text or a
    // length of 0 or less gives an empty string.
    CString(const wchar_t* text, int length)
        : m_s(text && length > 0 ? text : L"", text && length > 0 ? (size_t)length : 0)
    {
    }
    // A negative repeat is clamped to 0 first, since the cast to size_t would turn -1 into an
    // enormous count.
    CString(wchar_t ch, int repeat = 1) : m_s((size_t)(repeat < 0 ? 0 : repeat), ch) {}
    CString(const char* ansi); // from the 8-bit code page
    // std::wstring uses another allocator than m_s and so is another type; passing pointer and
    // size copies the characters across and keeps embedded NULs.
    CString(const std::wstring& text) : m_s(text.data(), text.size()) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const wchar_t* text)
    {
        m_s = text ? text : L"";
        return *this;
    }
    CString& operator=(wchar_t ch)
    {
        m_s.assign(1, ch);
        return *this;
    }
    CString& operator=(const char* ansi);

    // Counts wchar_t units, without the terminator; it is not a size in bytes.
    int GetLength() const { return (int)m_s.size(); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    const wchar_t* GetString() const { return m_s.c_str(); }
    // Lets a CString go where an LPCTSTR parameter is expected. The pointer belongs to m_s:
    // changing or destroying the string can leave it dangling, so don't keep it past that.
    operator const wchar_t*() const { return m_s.c_str(); }
    // at() checks the range and throws std::out_of_range. A negative index becomes a huge size_t
    // and throws too, as does index == GetLength(), so the terminator can't be read this way.
    wchar_t GetAt(int index) const { return m_s.at((size_t)index); }
    void SetAt(int index, wchar_t ch) { m_s.at((size_t)index) = ch; }
    // Returns a copy of the character, so an element can't be assigned through the brackets; SetAt
    // does that, with the same range check.
    wchar_t operator[](int index) const { return m_s.at((size_t)index); }

    CString& operator+=(const CString& other)
    {
        m_s += other.m_s;
        return *this;
    }
    CString& operator+=(const wchar_t* text)
    {
        // Appending null leaves the text as it was; the test is needed because the standard string
        // may not be given a null pointer.
        if (text)
            m_s += text;
        return *this;
    }
    CString& operator+=(wchar_t ch)
    {
        m_s += ch;
        return *this;
    }
    void Append(const wchar_t* text) { *this += text; }
    void AppendChar(wchar_t ch) { m_s += ch; }

    // The sum is a temporary Text, which the private Text&& constructor moves into the result
    // instead of copying it again.
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_s + (b ? b : L"")); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_s); }
    friend CString operator+(const CString& a, wchar_t b) { return CString(a.m_s + b); }
    friend CString operator+(wchar_t a, const CString& b) { return CString(Text(1, a) + b.m_s); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    // The pointer overloads keep str == L"x" unambiguous: with the implicit conversion to const
    // wchar_t* the compiler could otherwise convert either side. A null pointer equals an empty
    // string.
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
    friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
    friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
    // Orders by character value, not by language or case: "B" (0x42) comes before "a" (0x61).
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_s <= b.m_s; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_s >= b.m_s; }

    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;
    // Gives the same result as Compare, so callers get no separate language-aware order from it.
    int Collate(const wchar_t* other) const { return Compare(other); }

    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(const wchar_t* chars) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const wchar_t* chars) const;
    CString SpanExcluding(const wchar_t* chars) const;
    // start is read and written: it carries the scan position between calls, so a loop must pass
    // the same variable each time, beginning with 0.
    CString Tokenize(const wchar_t* delimiters, int& start) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* chars);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* chars);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* chars);

    void Format(const wchar_t* format, ...);
    void AppendFormat(const wchar_t* format, ...);
    void FormatV(const wchar_t* format, va_list args);

    // Gives direct write access to the characters. The length is stored in m_s and not found from
    // a NUL, so after writing a text of another length call ReleaseBuffer before using other
    // members.
    wchar_t* GetBuffer();
    wchar_t* GetBuffer(int minLength);
    wchar_t* GetBufferSetLength(int length);
    // The default of -1 asks for the length to be taken from the terminating NUL; pass a length
    // when the text was written without one.
    void ReleaseBuffer(int newLength = -1);

    BOOL LoadString(UINT id); // from the current resource handle's string table

private:
    // Texts live in the small-block slabs: most are a few dozen characters, made and freed by
    // the thousand (a drawing's names), and cost a trip through malloc each otherwise.
    using Text = std::basic_string<wchar_t, std::char_traits<wchar_t>, Win32::SlabAllocator<wchar_t>>;
    CString(Text&& text) noexcept : m_s(std::move(text)) {}
    Text m_s;
};

// Formats in the Windows dialect of printf (see CString.cpp for its rules).
std::wstring ZvFormatV(const wchar_t* format, va_list args);
