// Preprocessing of resource scripts: each file's encoding and code page, its lines and
// tokens, "#include", "#define" and "#undef", the conditional blocks and "#pragma".
#include "ResourceScriptReader.h"

#include "Win32/Platform.h"
#include "Win32/ZvFile.h"
#include "Win32/ZvText.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace MFC::rcscript
{
namespace
{
// A token's text as an error shows it: control characters escaped, long texts cut.
std::string Shown(const Token& t)
{
    // A text of more than 60 characters becomes its first 57 and three dots, so what is shown is
    // never longer than 60 before escaping.
    std::wstring text = t.text.size() > 60 ? t.text.substr(0, 57) + L"..." : t.text;
    std::string out;
    for (wchar_t c : text)
    {
        // Two hexadecimal digits are enough here, since what gets escaped is below 0x20 or is
        // 0x7F: a tab shows as \x09.
        if ((uint32_t)c < 0x20 || c == 0x7F)
        {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        }
        else
            out += Win32::ToUtf8(std::wstring(1, c));
    }
    return t.kind == Tok::String ? "\"" + out + "\"" : "'" + out + "'";
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}
bool IsIdentStart(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_';
}
bool IsIdentChar(wchar_t c)
{
    return IsIdentStart(c) || IsDigit(c);
}
// The value of a digit in any base up to 16. Anything else gives 99, which is above every base in
// use, so callers test digit and base with one comparison.
int DigitValue(wchar_t c)
{
    if (IsDigit(c))
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return 99;
}

// ---- lines ----

// One file's lines as text. A byte-order mark fixes the encoding of the whole file; else
// "#pragma code_page" sets it from the next line on, and before any the file is read as
// UTF-8 when its bytes are valid UTF-8, else in the 8-bit code page.
class ScriptFile
{
public:
    explicit ScriptFile(std::string bytes) : m_bytes(std::move(bytes))
    {
        std::string_view view(m_bytes);
        Win32::TextEncoding mark = Win32::TakeBom(view);
        // TakeBom shortens the view by the mark it finds, so the difference in size is the place
        // where the text starts.
        m_pos = m_bytes.size() - view.size();
        if (mark == Win32::TextEncoding::Utf16LE)
        {
            m_wide = Win32::FromUtf16LE(view);
            m_utf16 = true;
            // UTF-16 text is decoded whole at once, and from here on m_pos counts in m_wide and
            // not in m_bytes.
            m_pos = 0;
        }
        m_fixed = mark != Win32::TextEncoding::None;
        m_codePage = mark == Win32::TextEncoding::None && !IsUtf8(view) ? (UINT)CP_ACP : (UINT)CP_UTF8;
    }

    // The next line, a line that ends in "\" joined with the one after it; false at the end.
    bool Next(std::wstring& line, int& number)
    {
        if (AtEnd())
            return false;
        number = m_line + 1;
        line.clear();
        while (!AtEnd())
        {
            std::wstring part = RawLine();
            ++m_line;
            bool joined = !part.empty() && part.back() == L'\\';
            if (joined)
                part.pop_back();
            line += part;
            if (!joined)
                break;
        }
        return true;
    }

    void SetCodePage(UINT codePage)
    {
        // Lines of an 8-bit file are decoded one at a time as they are asked for, so a change
        // touches only lines not yet read. A file with a byte-order mark ignores it.
        if (!m_fixed)
            m_codePage = codePage;
    }
    UINT CodePage() const { return m_codePage; }

private:
    // Bytes count as UTF-8 when decoding and encoding them gives the same bytes back. Plain ASCII
    // passes as well.
    static bool IsUtf8(std::string_view bytes) { return Win32::ToUtf8(Win32::FromUtf8(bytes)) == bytes; }

    // RawLine can leave m_pos one past the size, when the last line has no line feed, so the test
    // has to be >= and not ==.
    bool AtEnd() const { return m_pos >= (m_utf16 ? m_wide.size() : m_bytes.size()); }

    std::wstring RawLine()
    {
        std::wstring line;
        if (m_utf16)
        {
            // find gives npos on a last line without a line feed, and min turns that into the end
            // of the text. Next has checked AtEnd before, so m_pos is a valid start for substr.
            size_t end = std::min(m_wide.find(L'\n', m_pos), m_wide.size());
            line = m_wide.substr(m_pos, end - m_pos);
            m_pos = end + 1;
        }
        else
        {
            size_t end = std::min(m_bytes.find('\n', m_pos), m_bytes.size());
            line = Win32::FromCodePage(m_codePage, std::string_view(m_bytes).substr(m_pos, end - m_pos));
            m_pos = end + 1;
        }
        // The carriage return of a CR LF pair has to go before Next looks at the last character,
        // or a "\" at the end of such a line would not join it to the next.
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        return line;
    }

    std::string m_bytes;
    std::wstring m_wide;
    bool m_utf16 = false;
    bool m_fixed = false;
    UINT m_codePage = CP_UTF8;
    size_t m_pos = 0;
    int m_line = 0;
};

// ---- tokens ----

// The tokens of one line. Strict, what cannot be read is an error; lenient (text that the
// conditional blocks skip, the name of an include) it is passed over, and only comments
// are followed.
class Lexer
{
public:
    Lexer(const Files& files, int file, int line, bool strict, UINT codePage)
        : m_files(files), m_file(file), m_line(line), m_strict(strict), m_codePage(codePage)
    {
    }

    // Appends the line's tokens to out, starting at index from. The caller keeps inComment between
    // lines, which is how a comment runs over several of them. The text is held by pointer and is
    // needed only until Run returns.
    void Run(const std::wstring& text, size_t from, bool& inComment, std::vector<Token>& out)
    {
        m_text = &text;
        m_i = from;
        while (SkipBlanksAndComments(inComment))
            out.push_back(NextToken());
    }

private:
    // Past the end this gives a zero character, so looking one or two characters ahead needs no
    // check of its own.
    wchar_t At(size_t i) const { return i < m_text->size() ? (*m_text)[i] : L'\0'; }
    bool AtEnd() const { return m_i >= m_text->size(); }

    // Leaves m_i on the next token; false at the end of the line.
    bool SkipBlanksAndComments(bool& inComment)
    {
        while (!AtEnd())
        {
            if (inComment)
            {
                size_t close = m_text->find(L"*/", m_i);
                // The comment goes on past this line: inComment stays true and the next line
                // starts inside it.
                if (close == std::wstring::npos)
                    return false;
                inComment = false;
                m_i = close + 2;
            }
            else if (At(m_i) == L' ' || At(m_i) == L'\t' || At(m_i) == L'\f' || At(m_i) == L'\v' ||
                     At(m_i) == L'\r')
                ++m_i;
            else if (At(m_i) == L'/' && At(m_i + 1) == L'/')
                return false;
            else if (At(m_i) == L'/' && At(m_i + 1) == L'*')
            {
                inComment = true;
                m_i += 2;
            }
            else
                return true;
        }
        return false;
    }

    Token NextToken()
    {
        wchar_t c = At(m_i);
        if (IsDigit(c))
            return Number();
        // This has to come before the test for an identifier, because L is a letter too and L"x"
        // would fall apart into a name and a narrow string.
        if (c == L'L' && At(m_i + 1) == L'"')
            return StringLiteral(true);
        if (IsIdentStart(c))
            return Word();
        if (c == L'"')
            return StringLiteral(false);
        return Punctuator();
    }

    Token Start(Tok kind) const
    {
        Token t;
        t.kind = kind;
        t.file = m_file;
        t.line = m_line;
        // The column counts from 0 in the joined line. Define compares columns to see whether a
        // "(" touches the name before it.
        t.column = (int)m_i;
        return t;
    }

    Token Word()
    {
        Token t = Start(Tok::Ident);
        size_t begin = m_i;
        while (IsIdentChar(At(m_i)))
            ++m_i;
        t.text = m_text->substr(begin, m_i - begin);
        return t;
    }

    // Decimal, octal (a leading 0) or hexadecimal (0x), with any of the suffixes U and L.
    Token Number()
    {
        // Word takes letters and digits alike, so "12abc" is one token and a bad number, not a
        // number followed by a name.
        Token t = Word(); // with its suffix, and what else clings to it
        t.kind = Tok::Number;
        std::wstring digits = t.text;
        // U and L are no hexadecimal digits, so dropping them from the end never takes a digit of
        // the value: 0x1FUL leaves 0x1F.
        while (!digits.empty() && std::wstring(L"uUlL").find(digits.back()) != std::wstring::npos)
            digits.pop_back();
        int base = 10;
        size_t i = 0;
        // Both tests ask for more than one character, so a lone "0" stays decimal. For 0x1F the
        // digits start at index 2 and give 1, then 1 * 16 + 15 = 31; 010 gives 8.
        if (digits.size() > 1 && digits[0] == L'0' && (digits[1] == L'x' || digits[1] == L'X'))
            base = 16, i = 2;
        else if (digits.size() > 1 && digits[0] == L'0')
            base = 8, i = 1;
        // A bare "0x" has no digits after its prefix, so the loop below would never run and could
        // not find it bad.
        bool bad = i == digits.size() && base == 16;
        for (; i < digits.size(); ++i)
        {
            uint64_t d = (uint64_t)DigitValue(digits[i]);
            // The second test asks, without overflowing itself, whether number * base + d would
            // pass 64 bits. If so, the digit is left out and only the flag is set; no error is
            // raised here.
            if (d >= (uint64_t)base)
                bad = true;
            else if (t.number > (~0ull - d) / (uint64_t)base)
                t.overflow = true;
            else
                t.number = t.number * (uint64_t)base + d;
        }
        if (bad && m_strict)
            Fail(m_files, t, "bad number");
        return t;
    }

    Token StringLiteral(bool wide)
    {
        Token t = Start(Tok::String);
        t.wide = wide;
        m_i += wide ? 2 : 1;
        // Escaped bytes are collected and not decoded singly, since several may make up one
        // character: in UTF-8, "\xC3\xA9" is two bytes but one letter. They are decoded when
        // something other than such a byte follows, or at the end of the string.
        std::string pending; // escaped bytes of a narrow string, read in the code page
        while (true)
        {
            if (AtEnd())
            {
                // Skipped text may hold a lone quote, in an apostrophe-like use or in prose, so a
                // lenient lexer keeps what it has and ends the string with the line.
                if (m_strict)
                    Fail(m_files, t, "unterminated string");
                break;
            }
            wchar_t c = At(m_i++);
            // The doubled quote is tested before the closing one, otherwise "a""b" would end after
            // the a. At the end of the line the character ahead is zero, so the quote closes the
            // string.
            if (c == L'"' && At(m_i) == L'"') // "" stands for one quote
            {
                Flush(t.text, pending);
                t.text += L'"';
                ++m_i;
            }
            else if (c == L'"')
                break;
            else if (c == L'\\')
                Escape(t.text, pending, wide);
            else
            {
                Flush(t.text, pending);
                t.text += c;
            }
        }
        Flush(t.text, pending);
        return t;
    }

    // After a backslash: \n \t \r \a (a backspace, as menus take it) \\ \" , octal of up to
    // three digits, \x with up to two hexadecimal digits (four in an L"" string).
    void Escape(std::wstring& text, std::string& pending, bool wide)
    {
        wchar_t e = At(m_i);
        // The two strings are read in parallel: the index of a letter in the first is the index of
        // its meaning in the second, so they must keep the same order and length.
        const wchar_t* simple = L"nrta\\\"";
        const wchar_t* meant = L"\n\r\t\b\\\"";
        if (!AtEnd() && std::wstring(simple).find(e) != std::wstring::npos)
        {
            Flush(text, pending);
            text += meant[std::wstring(simple).find(e)];
            ++m_i;
            return;
        }
        // The digit is not consumed here; Code reads it as the first of its three. For \x the
        // letter is stepped over first.
        if (e >= L'0' && e <= L'7')
            return Code(text, pending, wide, 8, 3);
        if (e == L'x' && DigitValue(At(m_i + 1)) < 16)
        {
            ++m_i;
            return Code(text, pending, wide, 16, wide ? 4 : 2);
        }
        // Reached also by \x with no hexadecimal digit after it. m_i is not moved, so
        // StringLiteral reads the character after the backslash as ordinary text.
        Flush(text, pending);
        text += L'\\'; // any other backslash stands as it is
    }

    void Code(std::wstring& text, std::string& pending, bool wide, int base, int maxDigits)
    {
        uint32_t v = 0;
        // Stops at the first character that is no digit of the base, or at maxDigits: "\101" gives
        // 1 * 64 + 0 * 8 + 1 = 65, the letter A, and a fourth digit would be text.
        for (int k = 0; k < maxDigits && DigitValue(At(m_i)) < base; ++k)
            v = v * (uint32_t)base + (uint32_t)DigitValue(At(m_i++));
        // A wide string takes the value as a character directly, and so does a narrow one below
        // 0x80. From 0x80 on, a narrow string's value is a byte whose meaning depends on the code
        // page, so it waits in pending.
        if (wide || v < 0x80)
        {
            Flush(text, pending);
            text += (wchar_t)v;
        }
        else
            pending += (char)v;
    }

    // Must run before anything is added to text directly. Otherwise the waiting bytes would land
    // behind characters that follow them in the script.
    void Flush(std::wstring& text, std::string& pending) const
    {
        if (pending.empty())
            return;
        text += Win32::FromCodePage(m_codePage, pending);
        pending.clear();
    }

    Token Punctuator()
    {
        static const wchar_t* const pairs[] = {L"||", L"&&", L"==", L"!=", L"<=", L">=", L"<<", L">>"};
        Token t = Start(Tok::Punct);
        // Pairs are tried first, or "<<" would come out as two "<". Any other character becomes a
        // token of its own, known or not, and it is left to the reader of the tokens to refuse it.
        for (const wchar_t* p : pairs)
            if (At(m_i) == p[0] && At(m_i + 1) == p[1])
            {
                t.text = p;
                m_i += 2;
                return t;
            }
        t.text = std::wstring(1, At(m_i++));
        return t;
    }

    const Files& m_files;
    int m_file;
    int m_line;
    bool m_strict;
    UINT m_codePage;
    const std::wstring* m_text = nullptr;
    size_t m_i = 0;
};

// ---- directives ----

const size_t kNoHash = std::wstring::npos;

// What the resource compiler defines before it reads a script.
const char* const kPredefined[] = {"RC_INVOKED", "_WIN32"};

// Turns a script and its includes into one list of tokens. ReadFile feeds each line to Line, which
// hands directives to Directive and sends other tokens through Expand into m_out; Include calls
// ReadFile again, so an included file's tokens land where its #include stands. Macros and the
// stack of conditionals are shared by all files. Run moves the result out, so an object serves for
// one script.
class Preprocessor
{
public:
    explicit Preprocessor(Files& files) : m_files(files)
    {
        for (const char* name : kPredefined)
            Predefine(name);
    }

    Preprocessed Run(const std::wstring& path, const std::string& bytes)
    {
        m_mainFolder = fs::path(Win32::NativePath(path)).parent_path();
        ReadFile(path, bytes, Key(Win32::NativePath(path)));
        // The closing token takes the place of the last real one, so that an error at the end of
        // the script names a line near it.
        Token end;
        if (!m_out.tokens.empty())
            end.file = m_out.tokens.back().file, end.line = m_out.tokens.back().line;
        m_out.tokens.push_back(end);
        // Done after the last line, so each macro is valued with the definitions that hold at the
        // end: "#define A B" before "#define B 5" still gives 5 for A.
        KeepValues();
        return std::move(m_out);
    }

private:
    struct Conditional
    {
        // Whether the text around the whole block counts. While it does not, no branch of the
        // block can become active.
        bool parentActive;
        bool taken; // a branch was taken already
        bool active;
        bool sawElse;
        Token at;
    };

    static std::string Key(const std::string& native)
    {
        std::error_code ec;
        fs::path p = fs::weakly_canonical(native, ec);
        return ec ? native : p.string();
    }

    void Predefine(const char* name)
    {
        Token one;
        one.kind = Tok::Number;
        one.text = L"1";
        one.number = 1;
        m_out.macros[name].body = {one};
    }

    void ReadFile(const std::wstring& name, std::string bytes, const std::string& key)
    {
        const int file = (int)m_files.names.size();
        m_files.names.push_back(name);
        // Each file adds to what may be put out: 1000 bytes allow 4 * 1000 + 4096 = 8096 tokens
        // more. The size has to be taken before the next line moves the bytes away.
        m_budget += 4 * bytes.size() + 4096;
        ScriptFile source(std::move(bytes));
        const size_t outer = m_conditionalBase;
        // Conditionals opened before this file lie below the base, and Innermost will not reach
        // them, so an #else or #endif in an include cannot act on an #if of the file that includes
        // it.
        m_conditionalBase = m_conditionals.size();
        m_keys.push_back(key);
        // Local to the file: a comment left open at its end does not run on into the file that
        // includes it.
        bool inComment = false;
        std::wstring line;
        int number = 0;
        while (source.Next(line, number))
            Line(source, file, line, number, inComment);
        // The file has to close what it opened. The error points at the innermost #if still open,
        // not at the end of the file.
        if (m_conditionals.size() > m_conditionalBase)
            Fail(m_files, m_conditionals.back().at, "#if without #endif");
        m_keys.pop_back();
        m_conditionalBase = outer;
    }

    void Line(ScriptFile& source, int file, const std::wstring& text, int number, bool& inComment)
    {
        // A "#" starts a directive only as the first character that is not blank, and not on a
        // line that begins inside a comment.
        size_t hash = inComment ? kNoHash : text.find_first_not_of(L" \t\f\v");
        if (hash != kNoHash && text[hash] == L'#')
            return Directive(source, file, text, hash, number, inComment);
        std::vector<Token> tokens;
        // Skipped lines go through the lexer too, since a comment may open or close in them; their
        // tokens are then dropped.
        Lexer(m_files, file, number, Active(), source.CodePage()).Run(text, 0, inComment, tokens);
        if (Active())
            for (const Token& t : tokens)
                Expand(t, m_out.tokens, 0);
    }

    void Directive(ScriptFile& source, int file, const std::wstring& text, size_t hash, int number,
                   bool& inComment)
    {
        Token at;
        at.kind = Tok::Punct;
        at.file = file;
        at.line = number;
        at.column = (int)hash;
        size_t i = text.find_first_not_of(L" \t", hash + 1);
        i = i == std::wstring::npos ? text.size() : i;
        size_t nameEnd = i;
        while (nameEnd < text.size() && IsIdentChar(text[nameEnd]))
            ++nameEnd;
        const std::wstring name = text.substr(i, nameEnd - i);
        at.text = L"#" + name;
        // the rest of the line, read strictly only where it counts
        const bool active = Active();
        std::vector<Token> rest;
        // An include's line is read leniently, and only to follow comments: its name may hold
        // backslashes that are no escapes, and Include takes it from the text itself.
        Lexer(m_files, file, number, active && name != L"include", source.CodePage())
            .Run(text, nameEnd, inComment, rest);
        // Conditionals come before the test for active text, because nested #if and #endif must be
        // counted in skipped blocks too. All other directives there have no effect.
        if (Conditionals(at, name, rest))
            return;
        if (!active)
            return;
        if (name == L"include")
            Include(at, text, nameEnd, file);
        else if (name == L"define")
            Define(at, rest);
        else if (name == L"undef")
            m_out.macros.erase(Win32::ToUtf8(Name(at, rest).text));
        else if (name == L"pragma")
            Pragma(source, at, rest);
        else if (name == L"error")
            Fail(m_files, at, "the script stops with");
        else if (!name.empty() || !rest.empty())
            Fail(m_files, at, "unknown directive");
    }

    // -- conditional blocks

    bool Active() const { return m_conditionals.empty() || m_conditionals.back().active; }

    // Handles the directives that open, switch or close a block, and gives false for any other
    // name. In skipped text the condition of an #if is not evaluated and the name of an #ifdef not
    // looked at, so neither can raise an error there. For #ifndef the answer of IsDefined is
    // compared with false.
    bool Conditionals(const Token& at, const std::wstring& name, const std::vector<Token>& rest)
    {
        if (name == L"if")
            Open(at, Active() && Condition(at, rest));
        else if (name == L"ifdef" || name == L"ifndef")
            Open(at, Active() && IsDefined(Name(at, rest)) == (name == L"ifdef"));
        else if (name == L"elif")
        {
            Conditional& c = Innermost(at);
            if (c.sawElse)
                Fail(m_files, at, "#elif after #else");
            // The condition is evaluated only if the surroundings count and no earlier branch was
            // taken. After "#if 0", of two "#elif 1" the first is active and the second is not.
            c.active = c.parentActive && !c.taken && Condition(at, rest);
            c.taken = c.taken || c.active;
        }
        else if (name == L"else")
        {
            Conditional& c = Innermost(at);
            if (c.sawElse)
                Fail(m_files, at, "#else after #else");
            c.sawElse = true;
            c.active = c.parentActive && !c.taken;
            c.taken = true;
        }
        else if (name == L"endif")
        {
            // Called for its check alone: without it, the pop could hit an empty stack or an entry
            // of the including file.
            Innermost(at);
            m_conditionals.pop_back();
        }
        else
            return false;
        return true;
    }

    void Open(const Token& at, bool active)
    {
        // Active() is asked before the new entry is on the stack, so it tells the state around the
        // block and not that of the block itself.
        m_conditionals.push_back({Active(), active, active, false, at});
    }

    Conditional& Innermost(const Token& at)
    {
        if (m_conditionals.size() <= m_conditionalBase)
            Fail(m_files, at, "no #if for");
        return m_conditionals.back();
    }

    // Built-in names count as defined along with macros, because Include does not read the
    // platform's headers that would define them.
    bool IsDefined(const Token& name) const
    {
        long v = 0;
        std::string n = Win32::ToUtf8(name.text);
        return m_out.macros.count(n) || BuiltinValue(n, v) || BuiltinClassName(n);
    }

    // "defined X" and "defined(X)" are answered first; then macros expand.
    bool Condition(const Token& at, const std::vector<Token>& rest)
    {
        std::vector<Token> expr;
        for (size_t i = 0; i < rest.size(); ++i)
        {
            // "defined" has to be dealt with before its name is expanded, or a macro X standing
            // for 100 would leave "defined 100".
            if (rest[i].kind != Tok::Ident || rest[i].text != L"defined")
            {
                Expand(rest[i], expr, 0);
                continue;
            }
            bool paren = i + 1 < rest.size() && rest[i + 1].text == L"(";
            // n is the index of the name: one past "defined", or two with a parenthesis. For
            // "defined ( X )" at index 0, n is 2, the ")" is at 3, and i is set to 3 so that the
            // loop goes on behind it.
            size_t n = i + (paren ? 2 : 1);
            if (n >= rest.size() || rest[n].kind != Tok::Ident ||
                (paren && (n + 1 >= rest.size() || rest[n + 1].text != L")")))
                Fail(m_files, rest[i], "expected a name after");
            Token answer = rest[i];
            answer.kind = Tok::Number;
            answer.number = IsDefined(rest[n]) ? 1 : 0;
            answer.text = answer.number ? L"1" : L"0";
            Spend(answer);
            expr.push_back(answer);
            i = n + (paren ? 1 : 0);
        }
        // Empty also when the line has tokens but its macros all expand to nothing.
        if (expr.empty())
            Fail(m_files, at, "expected an expression after");
        // Evaluate gets a list that ends in a Tok::End, as the script's own does. Copying the last
        // token gives the end a place for errors.
        Token end = expr.back();
        end.kind = Tok::End;
        expr.push_back(end);
        size_t pos = 0;
        int64_t v = Evaluate(m_files, expr, pos, ExprMode::Preprocessor);
        // Something left after a complete expression, as in "1 2", is an error and not ignored.
        if (expr[pos].kind != Tok::End)
            Fail(m_files, expr[pos], "unexpected");
        return v != 0;
    }

    // -- the other directives

    const Token& Name(const Token& at, const std::vector<Token>& rest) const
    {
        // The result refers into rest, so it lives no longer than that list.
        if (rest.empty() || rest[0].kind != Tok::Ident)
            Fail(m_files, rest.empty() ? at : rest[0], "expected a name");
        return rest[0];
    }

    void Define(const Token& at, const std::vector<Token>& rest)
    {
        const Token& name = Name(at, rest);
        Macro m;
        // "NAME(" with no blank between: a function-like macro
        m.function = rest.size() > 1 && rest[1].kind == Tok::Punct && rest[1].text == L"(" &&
                     rest[1].column == name.column + (int)name.text.size();
        // The body is kept as written and expanded at each use. A function-like macro is entered
        // without a body: #ifdef sees it, and using it is an error in Expand. In "#define F(x)"
        // the name is at column 8 and the "(" at 9, so it is function-like; in "#define F (1)" the
        // "(" is at 10 and belongs to the body.
        if (!m.function)
            m.body.assign(rest.begin() + 1, rest.end());
        m_out.macros[Win32::ToUtf8(name.text)] = std::move(m);
    }

    void Pragma(ScriptFile& source, const Token& at, const std::vector<Token>& rest)
    {
        const Token& what = Name(at, rest);
        if (what.text == L"once")
        {
            // Notes the innermost open file. The reading of it goes on; only a later #include of
            // the same key is passed over.
            m_once.insert(m_keys.back());
            return;
        }
        if (what.text != L"code_page")
            Fail(m_files, what, "unknown pragma");
        // The four tokens are code_page, the "(", the page and the ")".
        if (rest.size() != 4 || rest[1].text != L"(" || rest[3].text != L")")
            Fail(m_files, rest.size() > 1 ? rest[1] : what, "expected code_page(number)");
        const Token& page = rest[2];
        if (page.kind == Tok::Ident && page.text == L"DEFAULT")
            return source.SetCodePage(CP_ACP);
        static const uint64_t known[] = {CP_UTF8, 936, 950, 1252};
        if (page.kind != Tok::Number ||
            std::find(std::begin(known), std::end(known), page.number) == std::end(known))
            Fail(m_files, page, "unsupported code page");
        // Acts on this ScriptFile alone: an included file neither inherits the page nor changes
        // that of its includer.
        source.SetCodePage((UINT)page.number);
    }

    void Include(const Token& at, const std::wstring& text, size_t from, int file)
    {
        Token name = at;
        name.kind = Tok::String;
        bool angled = false;
        if (!IncludeName(text, from, name.text, angled))
            Fail(m_files, at, "expected a file name after");
        // Asked before the kind of bracket, so a platform header may stand in quotes too, while
        // any other name in angle brackets is refused.
        if (IsPlatformHeader(name.text))
            return; // its names are built in
        if (angled)
            Fail(m_files, name, "unknown header");
        // m_keys holds one entry for each open file, so its size is the depth. This also ends a
        // file that keeps including itself.
        if (m_keys.size() > (size_t)kMaxNesting / 4)
            Fail(m_files, name, "includes nested too deep at");
        fs::path found = Find(name.text, file);
        std::string bytes;
        if (found.empty() || !Win32::ReadWholeFile(found.string(), bytes))
            Fail(m_files, name, "cannot open include file");
        std::string key = Key(found.string());
        if (m_once.count(key))
            return;
        ReadFile(Win32::FromNative(found.string()), std::move(bytes), key);
    }

    // The name of "#include "name"" or "#include <name>", as it stands (no escapes).
    static bool IncludeName(const std::wstring& text, size_t from, std::wstring& name, bool& angled)
    {
        // Works on the raw line, so a backslash in a path stays a backslash. An empty name is
        // refused, and what follows the closing mark is not looked at.
        size_t open = text.find_first_not_of(L" \t", from);
        if (open == std::wstring::npos || (text[open] != L'"' && text[open] != L'<'))
            return false;
        angled = text[open] == L'<';
        size_t close = text.find(angled ? L'>' : L'"', open + 1);
        if (close == std::wstring::npos || close == open + 1)
            return false;
        name = text.substr(open + 1, close - open - 1);
        return true;
    }

    // Beside the file that includes it, then beside the script.
    fs::path Find(const std::wstring& name, int file) const
    {
        const fs::path relative = Win32::NativePath(name);
        // The first folder that has a regular file of this name wins. With the error code
        // overload, a path that cannot be examined counts as no match and does not throw.
        for (const fs::path& folder :
             {fs::path(Win32::NativePath(m_files.names[(size_t)file])).parent_path(), m_mainFolder})
        {
            std::error_code ec;
            fs::path candidate = folder / relative;
            if (fs::is_regular_file(candidate, ec))
                return candidate;
        }
        return {};
    }

    // -- macros

    // The number each macro stands for, where it stands for one ("#define IDD_X 100").
    void KeepValues()
    {
        for (const auto& [name, macro] : m_out.macros)
        {
            // The predefined names are left out, as they come from this code and not from the
            // script.
            if (macro.function || macro.body.empty() ||
                std::find(std::begin(kPredefined), std::end(kPredefined), name) != std::end(kPredefined))
                continue;
            try
            {
                std::vector<Token> expr;
                for (const Token& t : macro.body)
                    Expand(t, expr, 0);
                expr.push_back(Token());
                size_t pos = 0;
                int64_t v = Evaluate(m_files, expr, pos, ExprMode::Statement);
                // Tokens left over mean the macro is more than one number, such as "10, 20", and
                // it gets no value.
                if (expr[pos].kind == Tok::End)
                    m_out.values[name] = (long)v;
            }
            catch (const std::runtime_error&)
            {
                // a macro of text, or of names that are no numbers
            }
        }
    }

    void Expand(const Token& t, std::vector<Token>& out, int depth)
    {
        // Puts t into out, or, if it names a macro, the macro's body expanded in turn. Macros
        // already being expanded are left as plain names, so with "#define A B" and "#define B A"
        // an A becomes B, then A, and stops there.
        if (t.kind == Tok::Ident)
        {
            auto it = m_out.macros.find(Win32::ToUtf8(t.text));
            if (it != m_out.macros.end() &&
                std::find(m_expanding.begin(), m_expanding.end(), it->first) == m_expanding.end())
            {
                if (it->second.function)
                    Fail(m_files, t, "function-like macros are not supported:");
                if (depth >= kMaxNesting)
                    Fail(m_files, t, "macros nested too deep at");
                m_expanding.push_back(it->first);
                // Each token is a copy, given the place of the macro's use, so an error names the
                // line that uses the macro and the stored definition stays as it was.
                for (Token b : it->second.body)
                {
                    b.file = t.file;
                    b.line = t.line;
                    b.column = t.column;
                    Expand(b, out, depth + 1);
                }
                m_expanding.pop_back();
                return;
            }
        }
        Spend(t);
        out.push_back(t);
    }

    // The script's tokens stay in proportion to its bytes, however its macros expand.
    void Spend(const Token& t)
    {
        // Tested before the subtraction, since m_budget is unsigned and would wrap round to a huge
        // number.
        if (m_budget == 0)
            Fail(m_files, t, "macros expand beyond the size of the script at");
        --m_budget;
    }

    // Belongs to the caller. ReadFile adds a name for each file it reads, and a token's file is an
    // index into that list.
    Files& m_files;
    Preprocessed m_out;
    fs::path m_mainFolder;
    // One stack for all files being read; m_conditionalBase marks where the current file's part
    // starts.
    std::vector<Conditional> m_conditionals;
    size_t m_conditionalBase = 0;
    std::vector<std::string> m_keys; // of the files being read, innermost last
    std::set<std::string> m_once;
    std::vector<std::string> m_expanding;
    size_t m_budget = 0;
};
} // namespace

void Fail(const Files& files, const Token& at, const std::string& what)
{
    // A token that belongs to no known file gives "?" and not an index out of range.
    std::string file = at.file >= 0 && (size_t)at.file < files.names.size()
                           ? Win32::ToUtf8(files.names[(size_t)at.file])
                           : "?";
    std::string where = file + ":" + std::to_string(at.line) + ": " + what;
    // The token is added to the message, which is why callers' texts end in words like "found" or
    // "at": app.rc:12: expected a string, found 'END'. The end token has no text to show, so words
    // stand in for it.
    throw std::runtime_error(where + (at.kind == Tok::End ? " at the end of the script" : " " + Shown(at)));
}

// Fills files as it goes. The tokens it gives refer to that list by index, so later errors about
// them need the same list.
Preprocessed Preprocess(Files& files, const std::wstring& path, const std::string& bytes)
{
    return Preprocessor(files).Run(path, bytes);
}
} // namespace MFC::rcscript
