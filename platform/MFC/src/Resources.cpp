// Reader of the resource script: string table, version block, dialog templates and
// dialog init data (combo-box items). Symbols come from "#define" lines of the script
// and of the headers it includes with quotes; the common Windows style names are built in.
#include "MFC/Resources.h"
#include "Win32/Platform.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
const std::map<std::string, long>& BuiltinSymbols()
{
    static const std::map<std::string, long> s = {
        {"IDOK", 1},
        {"IDCANCEL", 2},
        {"IDABORT", 3},
        {"IDRETRY", 4},
        {"IDIGNORE", 5},
        {"IDYES", 6},
        {"IDNO", 7},
        {"IDCLOSE", 8},
        {"IDHELP", 9},
        {"IDC_STATIC", -1},
        {"WS_OVERLAPPED", 0},
        {"WS_POPUP", (long)0x80000000L},
        {"WS_CHILD", 0x40000000L},
        {"WS_MINIMIZE", 0x20000000L},
        {"WS_VISIBLE", 0x10000000L},
        {"WS_DISABLED", 0x08000000L},
        {"WS_CLIPSIBLINGS", 0x04000000L},
        {"WS_CLIPCHILDREN", 0x02000000L},
        {"WS_MAXIMIZE", 0x01000000L},
        {"WS_CAPTION", 0x00C00000L},
        {"WS_BORDER", 0x00800000L},
        {"WS_DLGFRAME", 0x00400000L},
        {"WS_VSCROLL", 0x00200000L},
        {"WS_HSCROLL", 0x00100000L},
        {"WS_SYSMENU", 0x00080000L},
        {"WS_THICKFRAME", 0x00040000L},
        {"WS_GROUP", 0x00020000L},
        {"WS_TABSTOP", 0x00010000L},
        {"WS_MINIMIZEBOX", 0x00020000L},
        {"WS_MAXIMIZEBOX", 0x00010000L},
        {"WS_OVERLAPPEDWINDOW", 0x00CF0000L},
        {"WS_EX_DLGMODALFRAME", 0x1},
        {"WS_EX_TOPMOST", 0x8},
        {"WS_EX_TRANSPARENT", 0x20},
        {"WS_EX_TOOLWINDOW", 0x80},
        {"WS_EX_WINDOWEDGE", 0x100},
        {"WS_EX_CLIENTEDGE", 0x200},
        {"WS_EX_CONTEXTHELP", 0x400},
        {"WS_EX_STATICEDGE", 0x20000},
        {"WS_EX_APPWINDOW", 0x40000},
        {"DS_ABSALIGN", 0x1},
        {"DS_SYSMODAL", 0x2},
        {"DS_3DLOOK", 0x4},
        {"DS_FIXEDSYS", 0x8},
        {"DS_SETFONT", 0x40},
        {"DS_MODALFRAME", 0x80},
        {"DS_SETFOREGROUND", 0x200},
        {"DS_CONTROL", 0x400},
        {"DS_CENTER", 0x800},
        {"DS_CENTERMOUSE", 0x1000},
        {"DS_CONTEXTHELP", 0x2000},
        {"DS_SHELLFONT", 0x48},
        {"BS_PUSHBUTTON", 0},
        {"BS_DEFPUSHBUTTON", 1},
        {"BS_CHECKBOX", 2},
        {"BS_AUTOCHECKBOX", 3},
        {"BS_RADIOBUTTON", 4},
        {"BS_3STATE", 5},
        {"BS_AUTO3STATE", 6},
        {"BS_GROUPBOX", 7},
        {"BS_AUTORADIOBUTTON", 9},
        {"BS_OWNERDRAW", 0xB},
        {"BS_LEFTTEXT", 0x20},
        {"BS_LEFT", 0x100},
        {"BS_RIGHT", 0x200},
        {"BS_CENTER", 0x300},
        {"BS_TOP", 0x400},
        {"BS_BOTTOM", 0x800},
        {"BS_VCENTER", 0xC00},
        {"BS_MULTILINE", 0x2000},
        {"BS_FLAT", 0x8000},
        {"SS_LEFT", 0},
        {"SS_CENTER", 1},
        {"SS_RIGHT", 2},
        {"SS_ICON", 3},
        {"SS_BLACKRECT", 4},
        {"SS_GRAYRECT", 5},
        {"SS_WHITERECT", 6},
        {"SS_BLACKFRAME", 7},
        {"SS_GRAYFRAME", 8},
        {"SS_ETCHEDFRAME", 0x12},
        {"SS_ETCHEDHORZ", 0x10},
        {"SS_NOTIFY", 0x100},
        {"SS_CENTERIMAGE", 0x200},
        {"SS_SUNKEN", 0x1000},
        {"SS_LEFTNOWORDWRAP", 0xC},
        {"SS_BITMAP", 0xE},
        {"ES_LEFT", 0},
        {"ES_CENTER", 1},
        {"ES_RIGHT", 2},
        {"ES_MULTILINE", 4},
        {"ES_UPPERCASE", 8},
        {"ES_LOWERCASE", 0x10},
        {"ES_PASSWORD", 0x20},
        {"ES_AUTOVSCROLL", 0x40},
        {"ES_AUTOHSCROLL", 0x80},
        {"ES_NOHIDESEL", 0x100},
        {"ES_READONLY", 0x800},
        {"ES_WANTRETURN", 0x1000},
        {"ES_NUMBER", 0x2000},
        {"CBS_SIMPLE", 1},
        {"CBS_DROPDOWN", 2},
        {"CBS_DROPDOWNLIST", 3},
        {"CBS_OWNERDRAWFIXED", 0x10},
        {"CBS_AUTOHSCROLL", 0x40},
        {"CBS_SORT", 0x100},
        {"CBS_HASSTRINGS", 0x200},
        {"CBS_NOINTEGRALHEIGHT", 0x400},
        {"LBS_NOTIFY", 1},
        {"LBS_SORT", 2},
        {"LBS_MULTIPLESEL", 8},
        {"LBS_HASSTRINGS", 0x40},
        {"LBS_NOINTEGRALHEIGHT", 0x100},
        {"LBS_EXTENDEDSEL", 0x800},
        {"LBS_STANDARD", 0xA00003},
        {"LVS_ICON", 0},
        {"LVS_REPORT", 1},
        {"LVS_SMALLICON", 2},
        {"LVS_LIST", 3},
        {"LVS_SINGLESEL", 4},
        {"LVS_SHOWSELALWAYS", 8},
        {"LVS_SORTASCENDING", 0x10},
        {"LVS_SORTDESCENDING", 0x20},
        {"LVS_NOLABELWRAP", 0x80},
        {"LVS_AUTOARRANGE", 0x100},
        {"LVS_EDITLABELS", 0x200},
        {"LVS_ALIGNLEFT", 0x800},
        {"LVS_NOSCROLL", 0x2000},
        {"LVS_NOCOLUMNHEADER", 0x4000},
        {"LVS_NOSORTHEADER", 0x8000},
        {"TVS_HASBUTTONS", 1},
        {"TVS_HASLINES", 2},
        {"TVS_LINESATROOT", 4},
        {"TVS_EDITLABELS", 8},
        {"TVS_DISABLEDRAGDROP", 0x10},
        {"TVS_SHOWSELALWAYS", 0x20},
        {"TVS_CHECKBOXES", 0x100},
        {"TVS_TRACKSELECT", 0x200},
        {"TVS_SINGLEEXPAND", 0x400},
        {"TVS_FULLROWSELECT", 0x1000},
        {"TCS_TABS", 0},
        {"TCS_BUTTONS", 0x100},
        {"TCS_MULTILINE", 0x200},
        {"TCS_FIXEDWIDTH", 0x400},
        {"PBS_SMOOTH", 1},
        {"PBS_VERTICAL", 4},
        {"SBS_HORZ", 0},
        {"SBS_VERT", 1},
        {"UDS_WRAP", 1},
        {"UDS_SETBUDDYINT", 2},
        {"UDS_ALIGNRIGHT", 4},
        {"UDS_ARROWKEYS", 0x20},
    };
    return s;
}

enum class Tok
{
    End,
    Ident,
    Number,
    String,
    Punct
};

struct Token
{
    Tok kind = Tok::End;
    std::wstring text;
    unsigned long long number = 0;
    int line = 0;
};

// Values of the script are 32 bits wide and wrap, as the resource compiler's do.
long Wrap(unsigned long long v)
{
    return (long)(int32_t)(uint32_t)v;
}

// Parentheses and blocks nest at most this deep, so that no script can exhaust the stack.
const int kMaxNesting = 64;

std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(Win32::NativePath(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open resource script " + Win32::NativePath(path));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::wstring DecodeText(std::string bytes)
{
    if (bytes.size() >= 3 && (unsigned char)bytes[0] == 0xEF && (unsigned char)bytes[1] == 0xBB &&
        (unsigned char)bytes[2] == 0xBF)
        bytes.erase(0, 3);
    return Win32::FromUtf8(bytes);
}

std::string Narrow(const std::wstring& s)
{
    return Win32::ToUtf8(s);
}

class Parser
{
public:
    Parser(MFC::ResourceScript& rc, const std::wstring& path, std::optional<std::string> text = std::nullopt)
        : m_rc(rc), m_path(path), m_text(std::move(text))
    {
    }

    void Run()
    {
        Preprocess(m_path, 0);
        m_pos = 0;
        while (Peek().kind != Tok::End)
            Statement();
    }

private:
    // -- preprocessing: joins the script and its quoted includes, collects #defines
    void Preprocess(const std::wstring& file, int depth)
    {
        if (depth > 8)
            throw std::runtime_error("resource includes nested too deep");
        std::wstring text = DecodeText(depth == 0 && m_text ? *m_text : ReadBytes(file));
        std::wistringstream in(text);
        std::wstring line;
        int lineNo = 0;
        fs::path dir = fs::path(Win32::NativePath(file)).parent_path();
        bool inComment = false;
        while (std::getline(in, line))
        {
            ++lineNo;
            if (!line.empty() && line.back() == L'\r')
                line.pop_back();
            std::wstring t = line;
            size_t b = t.find_first_not_of(L" \t");
            if (!inComment && b != std::wstring::npos && t[b] == L'#')
            {
                Directive(t.substr(b + 1), dir, depth, file, lineNo);
                continue;
            }
            Tokenize(line, lineNo, inComment);
        }
    }

    void Directive(const std::wstring& d, const fs::path& dir, int depth, const std::wstring& file,
                   int lineNo)
    {
        std::wistringstream in(d);
        std::wstring word;
        in >> word;
        if (word == L"include")
        {
            std::wstring rest;
            std::getline(in, rest);
            size_t q1 = rest.find(L'"');
            size_t q2 = q1 == std::wstring::npos ? q1 : rest.find(L'"', q1 + 1);
            if (q1 != std::wstring::npos && q2 != std::wstring::npos)
            {
                std::wstring name = rest.substr(q1 + 1, q2 - q1 - 1);
                fs::path inc = dir / Win32::NativePath(name);
                if (fs::exists(inc))
                    Preprocess(Win32::FromNative(inc.string()), depth + 1);
            }
        }
        else if (word == L"define")
        {
            std::wstring name, value;
            in >> name;
            std::getline(in, value);
            size_t c = value.find(L"//");
            if (c != std::wstring::npos)
                value.erase(c);
            long v = 0;
            if (EvalDefine(value, v))
                m_rc.symbols[Narrow(name)] = v;
        }
        (void)file, (void)lineNo;
    }

    bool EvalDefine(const std::wstring& value, long& out)
    {
        std::wstring t = value;
        size_t b = t.find_first_not_of(L" \t()");
        if (b == std::wstring::npos)
            return false;
        t = t.substr(b);
        size_t e = t.find_last_not_of(L" \t()");
        t = t.substr(0, e + 1);
        bool neg = false;
        if (!t.empty() && t[0] == L'-')
            neg = true, t.erase(0, 1);
        if (t.empty())
            return false;
        if (std::iswdigit(t[0]))
        {
            unsigned long long v = std::wcstoull(t.c_str(), nullptr, 0);
            out = Wrap(neg ? 0 - v : v);
            return true;
        }
        long v;
        if (Lookup(Narrow(t), v))
        {
            out = Wrap(neg ? 0 - (unsigned long long)v : (unsigned long long)v);
            return true;
        }
        return false;
    }

    void Tokenize(const std::wstring& line, int lineNo, bool& inComment)
    {
        size_t i = 0, n = line.size();
        while (i < n)
        {
            wchar_t c = line[i];
            if (inComment)
            {
                size_t e = line.find(L"*/", i);
                if (e == std::wstring::npos)
                    return;
                inComment = false;
                i = e + 2;
                continue;
            }
            if (c == L' ' || c == L'\t')
            {
                ++i;
                continue;
            }
            if (c == L'/' && i + 1 < n && line[i + 1] == L'/')
                return;
            if (c == L'/' && i + 1 < n && line[i + 1] == L'*')
            {
                inComment = true;
                i += 2;
                continue;
            }
            Token t;
            t.line = lineNo;
            if (c == L'"')
            {
                t.kind = Tok::String;
                ++i;
                while (i < n)
                {
                    wchar_t d = line[i];
                    if (d == L'"')
                    {
                        if (i + 1 < n && line[i + 1] == L'"')
                        {
                            t.text += L'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (d == L'\\' && i + 1 < n)
                    {
                        wchar_t e = line[i + 1];
                        i += 2;
                        switch (e)
                        {
                        case L'n':
                            t.text += L'\n';
                            break;
                        case L't':
                            t.text += L'\t';
                            break;
                        case L'r':
                            t.text += L'\r';
                            break;
                        case L'a':
                            t.text += L'\b';
                            break;
                        case L'\\':
                            t.text += L'\\';
                            break;
                        case L'"':
                            t.text += L'"';
                            break;
                        default:
                            if (e >= L'0' && e <= L'7')
                            {
                                int v = e - L'0', k = 1;
                                while (k < 3 && i < n && line[i] >= L'0' && line[i] <= L'7')
                                    v = v * 8 + (line[i++] - L'0'), ++k;
                                t.text += (wchar_t)v;
                            }
                            else if (e == L'x')
                            {
                                int v = 0, k = 0;
                                while (k < 4 && i < n && std::iswxdigit(line[i]))
                                {
                                    wchar_t h = line[i++];
                                    v = v * 16 +
                                        (std::iswdigit(h) ? h - L'0' : (std::towlower(h) - L'a' + 10));
                                    ++k;
                                }
                                t.text += (wchar_t)v;
                            }
                            else
                                t.text += L'\\', t.text += e;
                        }
                        continue;
                    }
                    t.text += d;
                    ++i;
                }
            }
            else if (std::iswdigit(c))
            {
                t.kind = Tok::Number;
                size_t j = i;
                while (j < n && (std::iswalnum(line[j])))
                    ++j;
                std::wstring num = line.substr(i, j - i);
                while (!num.empty() &&
                       (num.back() == L'L' || num.back() == L'l' || num.back() == L'U' || num.back() == L'u'))
                    num.pop_back();
                errno = 0;
                t.number = std::wcstoull(num.c_str(), nullptr, 0);
                if (errno == ERANGE)
                    t.number = ~0ull;
                t.text = line.substr(i, j - i);
                i = j;
            }
            else if (std::iswalpha(c) || c == L'_')
            {
                t.kind = Tok::Ident;
                size_t j = i;
                while (j < n && (std::iswalnum(line[j]) || line[j] == L'_'))
                    ++j;
                t.text = line.substr(i, j - i);
                i = j;
            }
            else
            {
                t.kind = Tok::Punct;
                t.text = std::wstring(1, c);
                ++i;
            }
            m_tokens.push_back(t);
        }
    }

    // -- parsing
    const Token& Peek(size_t ahead = 0) const
    {
        static Token end;
        return m_pos + ahead < m_tokens.size() ? m_tokens[m_pos + ahead] : end;
    }
    Token Next()
    {
        Token t = Peek();
        if (m_pos < m_tokens.size())
            ++m_pos;
        return t;
    }
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error(Narrow(m_path) + ":" + std::to_string(Peek().line) + ": " + what);
    }
    bool IsWord(const Token& t, const wchar_t* w) const { return t.kind == Tok::Ident && t.text == w; }
    bool IsBegin(const Token& t) const
    {
        return IsWord(t, L"BEGIN") || (t.kind == Tok::Punct && t.text == L"{");
    }
    bool IsEnd(const Token& t) const { return IsWord(t, L"END") || (t.kind == Tok::Punct && t.text == L"}"); }
    void Comma()
    {
        if (Peek().kind == Tok::Punct && Peek().text == L",")
            Next();
    }
    bool Lookup(const std::string& name, long& v) const
    {
        auto it = m_rc.symbols.find(name);
        if (it != m_rc.symbols.end())
        {
            v = it->second;
            return true;
        }
        auto b = BuiltinSymbols().find(name);
        if (b != BuiltinSymbols().end())
        {
            v = b->second;
            return true;
        }
        return false;
    }

    // Counts how deep the parser has gone into nested parentheses or blocks.
    class Nesting
    {
    public:
        explicit Nesting(Parser& p) : m_p(p)
        {
            if (++m_p.m_nesting > kMaxNesting)
                m_p.Fail("nested too deep");
        }
        ~Nesting() { --m_p.m_nesting; }

    private:
        Parser& m_p;
    };

    long Primary()
    {
        Nesting nesting(*this);
        Token t = Next();
        if (t.kind == Tok::Number)
        {
            if (t.number > 0xFFFFFFFFull)
                Fail("number out of range " + Narrow(t.text));
            return Wrap(t.number);
        }
        if (t.kind == Tok::Ident)
        {
            if (t.text == L"NOT")
                return ~Primary();
            long v;
            if (Lookup(Narrow(t.text), v))
                return v;
            Fail("unknown symbol " + Narrow(t.text));
        }
        if (t.kind == Tok::Punct && t.text == L"(")
        {
            long v = Expr();
            if (Next().text != L")")
                Fail("expected )");
            return v;
        }
        if (t.kind == Tok::Punct && t.text == L"-")
            return Wrap(0 - (unsigned long long)Primary());
        Fail("expected a number");
    }

    // "A | B | NOT C": NOT removes bits from what stands before it.
    long Expr()
    {
        long v = 0;
        bool first = true;
        while (true)
        {
            bool neg = false;
            if (IsWord(Peek(), L"NOT"))
            {
                Next();
                neg = true;
            }
            long p = Primary();
            while (Peek().kind == Tok::Punct && (Peek().text == L"+" || Peek().text == L"-"))
            {
                bool plus = Next().text == L"+";
                long q = Primary();
                p = Wrap(plus ? (unsigned long long)p + (unsigned long long)q
                              : (unsigned long long)p - (unsigned long long)q);
            }
            if (neg)
                v &= ~p;
            else
                v = first ? p : (v | p);
            first = false;
            if (Peek().kind == Tok::Punct && Peek().text == L"|")
            {
                Next();
                continue;
            }
            break;
        }
        return v;
    }

    std::wstring String()
    {
        Token t = Next();
        if (t.kind != Tok::String)
            Fail("expected a string");
        // adjacent strings join
        while (Peek().kind == Tok::String)
            t.text += Next().text;
        return t.text;
    }

    void SkipBlock()
    {
        while (Peek().kind != Tok::End && !IsBegin(Peek()))
            Next();
        if (Peek().kind == Tok::End)
            return;
        Next();
        int depth = 1;
        while (depth > 0 && Peek().kind != Tok::End)
        {
            Token t = Next();
            if (IsBegin(t))
                ++depth;
            else if (IsEnd(t))
                --depth;
        }
    }

    void Statement()
    {
        Token first = Peek();
        if (IsWord(first, L"STRINGTABLE"))
        {
            Next();
            StringTable();
            return;
        }
        if (IsWord(first, L"LANGUAGE"))
        {
            Next();
            Expr();
            Comma();
            Expr();
            return;
        }
        Token type = Peek(1);
        if (type.kind != Tok::Ident)
        {
            Fail("unexpected " + Narrow(first.text));
        }
        Token nameTok = Next();
        long id = 0;
        if (nameTok.kind == Tok::Number)
            id = nameTok.number;
        else if (nameTok.kind == Tok::Ident)
        {
            if (!Lookup(Narrow(nameTok.text), id))
                id = 0;
        }
        Next(); // the type
        if (type.text == L"DIALOG" || type.text == L"DIALOGEX")
            Dialog((int)id, type.text == L"DIALOGEX");
        else if (type.text == L"VERSIONINFO")
            Version();
        else if (type.text == L"DLGINIT")
            DlgInit((int)id);
        else if ((type.text == L"ICON" || type.text == L"BITMAP" || type.text == L"CURSOR" ||
                  type.text == L"RCDATA") &&
                 Peek().kind == Tok::String)
            String();
        else
            SkipBlock();
    }

    void StringTable()
    {
        while (!IsBegin(Peek()))
        {
            if (Peek().kind == Tok::End)
                Fail("STRINGTABLE without BEGIN");
            Next();
        }
        Next();
        while (!IsEnd(Peek()))
        {
            if (Peek().kind == Tok::End)
                Fail("STRINGTABLE without END");
            long id = Expr();
            Comma();
            m_rc.strings[(UINT)id] = String();
        }
        Next();
    }

    void Version()
    {
        while (!IsBegin(Peek()))
        {
            if (Peek().kind == Tok::End)
                Fail("VERSIONINFO without BEGIN");
            Next();
        }
        Next();
        VersionBlock(1);
    }

    void VersionBlock(int depth)
    {
        Nesting nesting(*this);
        while (!IsEnd(Peek()))
        {
            if (Peek().kind == Tok::End)
                Fail("VERSIONINFO without END");
            Token t = Next();
            if (IsWord(t, L"BLOCK"))
            {
                String();
                if (!IsBegin(Next()))
                    Fail("expected BEGIN");
                VersionBlock(depth + 1);
            }
            else if (IsWord(t, L"VALUE"))
            {
                std::wstring key = String();
                std::wstring value;
                bool any = false;
                while (Peek().kind == Tok::Punct && Peek().text == L",")
                {
                    Next();
                    if (Peek().kind == Tok::String)
                    {
                        value = String();
                        any = true;
                    }
                    else
                        Expr();
                }
                if (any && !m_rc.version.count(key))
                {
                    while (!value.empty() && value.back() == L'\0')
                        value.pop_back();
                    m_rc.version[key] = value;
                }
            }
        }
        Next();
    }

    void Dialog(int id, bool ex)
    {
        MFC::DialogTemplate d;
        d.id = id;
        d.x = (int)Expr();
        Comma();
        d.y = (int)Expr();
        Comma();
        d.cx = (int)Expr();
        Comma();
        d.cy = (int)Expr();
        if (Peek().text == L",")
        {
            Next();
            Expr();
        }
        d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        while (!IsBegin(Peek()))
        {
            Token t = Next();
            if (t.kind == Tok::End)
                Fail("DIALOG without BEGIN");
            if (IsWord(t, L"STYLE"))
                d.style = (DWORD)Expr();
            else if (IsWord(t, L"EXSTYLE"))
                d.exStyle = (DWORD)Expr();
            else if (IsWord(t, L"CAPTION"))
                d.caption = String();
            else if (IsWord(t, L"FONT"))
            {
                d.fontSize = (int)Expr();
                Comma();
                d.fontName = String();
                while (Peek().text == L",")
                {
                    Next();
                    Expr();
                }
            }
            else if (IsWord(t, L"MENU") || IsWord(t, L"CLASS"))
                Next();
            else if (IsWord(t, L"LANGUAGE"))
            {
                Expr();
                Comma();
                Expr();
            }
            else if (IsWord(t, L"CHARACTERISTICS") || IsWord(t, L"VERSION"))
                Expr();
            else
                Fail("unknown dialog option " + Narrow(t.text));
        }
        Next();
        while (!IsEnd(Peek()))
        {
            if (Peek().kind == Tok::End)
                Fail("DIALOG without END");
            d.items.push_back(Control());
        }
        Next();
        (void)ex;
        m_rc.dialogs[id] = d;
    }

    MFC::DialogItemTemplate Control()
    {
        MFC::DialogItemTemplate c;
        Token t = Next();
        if (t.kind != Tok::Ident)
            Fail("expected a control statement");
        c.statement = t.text;
        const DWORD base = WS_CHILD | WS_VISIBLE;
        struct Kind
        {
            const wchar_t* word;
            const wchar_t* cls;
            DWORD style;
            bool hasText;
        };
        static const Kind kinds[] = {
            {L"DEFPUSHBUTTON", L"Button", 1 | WS_TABSTOP, true},
            {L"PUSHBUTTON", L"Button", 0 | WS_TABSTOP, true},
            {L"CHECKBOX", L"Button", 2 | WS_TABSTOP, true},
            {L"AUTOCHECKBOX", L"Button", 3 | WS_TABSTOP, true},
            {L"RADIOBUTTON", L"Button", 4, true},
            {L"STATE3", L"Button", 5 | WS_TABSTOP, true},
            {L"AUTO3STATE", L"Button", 6 | WS_TABSTOP, true},
            {L"GROUPBOX", L"Button", 7, true},
            {L"AUTORADIOBUTTON", L"Button", 9, true},
            {L"LTEXT", L"Static", 0 | WS_GROUP, true},
            {L"CTEXT", L"Static", 1 | WS_GROUP, true},
            {L"RTEXT", L"Static", 2 | WS_GROUP, true},
            {L"ICON", L"Static", 3, true},
            {L"EDITTEXT", L"Edit", WS_BORDER | WS_TABSTOP, false},
            {L"COMBOBOX", L"ComboBox", WS_TABSTOP, false},
            {L"LISTBOX", L"ListBox", WS_BORDER | 1, false},
            {L"SCROLLBAR", L"ScrollBar", 0, false},
        };
        if (t.text == L"CONTROL")
        {
            c.text = Peek().kind == Tok::String ? String() : std::to_wstring(Expr());
            Comma();
            c.id = (int)Expr();
            Comma();
            c.className = String();
            Comma();
            c.style = ApplyStyle(WS_CHILD | WS_VISIBLE);
            Comma();
            c.x = (int)Expr();
            Comma();
            c.y = (int)Expr();
            Comma();
            c.cx = (int)Expr();
            Comma();
            c.cy = (int)Expr();
            if (Peek().text == L",")
            {
                Next();
                c.exStyle = (DWORD)Expr();
            }
            return c;
        }
        for (const Kind& k : kinds)
        {
            if (t.text != k.word)
                continue;
            c.className = k.cls;
            if (k.hasText)
            {
                c.text = Peek().kind == Tok::String ? String() : std::to_wstring(Expr());
                Comma();
            }
            c.id = (int)Expr();
            Comma();
            c.x = (int)Expr();
            Comma();
            c.y = (int)Expr();
            Comma();
            c.cx = (int)Expr();
            Comma();
            c.cy = (int)Expr();
            c.style = base | k.style;
            if (Peek().text == L",")
            {
                Next();
                // the given style is added to the defaults; NOT takes bits away from them
                c.style = ApplyStyle(c.style);
                if (Peek().text == L",")
                {
                    Next();
                    c.exStyle = (DWORD)Expr();
                }
            }
            return c;
        }
        Fail("unknown control statement " + Narrow(t.text));
    }

    DWORD ApplyStyle(DWORD defaults)
    {
        DWORD v = defaults;
        while (true)
        {
            bool neg = false;
            if (IsWord(Peek(), L"NOT"))
            {
                Next();
                neg = true;
            }
            long p = Primary();
            if (neg)
                v &= ~(DWORD)p;
            else
                v |= (DWORD)p;
            if (Peek().kind == Tok::Punct && Peek().text == L"|")
            {
                Next();
                continue;
            }
            break;
        }
        return v;
    }

    void DlgInit(int dialogId)
    {
        while (!IsBegin(Peek()))
        {
            if (Peek().kind == Tok::End)
                Fail("DLGINIT without BEGIN");
            Next();
        }
        Next();
        auto& init = m_rc.dialogInit[dialogId];
        while (!IsEnd(Peek()))
        {
            if (Peek().kind == Tok::End)
                Fail("DLGINIT without END");
            long control = Expr();
            Comma();
            if (control == 0 && IsEnd(Peek()))
                break;
            Expr(); // the message (CB_ADDSTRING)
            Comma();
            Expr(); // the byte count
            Comma();
            Expr(); // 0
            Comma();
            std::wstring text;
            while (Peek().kind == Tok::String)
            {
                text += Next().text;
                Comma();
            }
            while (!text.empty() && text.back() == L'\0')
                text.pop_back();
            init[(int)control].push_back(text);
        }
        Next();
    }

    MFC::ResourceScript& m_rc;
    std::wstring m_path;
    std::optional<std::string> m_text;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    int m_nesting = 0;
};

struct CacheEntry
{
    std::shared_ptr<MFC::ResourceScript> script;
    long long mtime = 0;
};
std::map<std::wstring, CacheEntry>& Cache()
{
    static std::map<std::wstring, CacheEntry> cache;
    return cache;
}
} // namespace

namespace MFC
{
std::shared_ptr<ResourceScript> ResourceScript::Load(const std::wstring& path)
{
    auto rc = std::make_shared<ResourceScript>();
    rc->m_path = path;
    Parser(*rc, path).Run();
    return rc;
}

std::shared_ptr<ResourceScript> ResourceScript::LoadFromMemory(const std::string& bytes,
                                                               const std::wstring& name)
{
    auto rc = std::make_shared<ResourceScript>();
    rc->m_path = name;
    Parser(*rc, name, bytes).Run();
    return rc;
}

const std::wstring* ResourceScript::String(UINT id) const
{
    auto it = strings.find(id);
    return it == strings.end() ? nullptr : &it->second;
}
const std::wstring* ResourceScript::VersionValue(const std::wstring& name) const
{
    auto it = version.find(name);
    return it == version.end() ? nullptr : &it->second;
}
const DialogTemplate* ResourceScript::Dialog(int id) const
{
    auto it = dialogs.find(id);
    return it == dialogs.end() ? nullptr : &it->second;
}
const std::map<int, std::vector<std::wstring>>* ResourceScript::DialogInit(int dialogId) const
{
    auto it = dialogInit.find(dialogId);
    return it == dialogInit.end() ? nullptr : &it->second;
}
bool ResourceScript::Symbol(const std::string& name, long& value) const
{
    auto it = symbols.find(name);
    if (it == symbols.end())
        return false;
    value = it->second;
    return true;
}

std::wstring ScriptPathForModule(const std::wstring& modulePath)
{
    fs::path p(Win32::NativePath(modulePath));
    p.replace_extension(".rc");
    return Win32::FromNative(p.string());
}

std::shared_ptr<ResourceScript> ResourcesOfFile(const std::wstring& modulePath)
{
    if (modulePath.empty())
        return nullptr;
    std::wstring script = ScriptPathForModule(modulePath);
    struct stat st
    {
    };
    if (stat(Win32::NativePath(script).c_str(), &st) != 0)
        return nullptr;
    long long mtime = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec + st.st_size;
    auto& cache = Cache();
    auto it = cache.find(script);
    if (it != cache.end() && it->second.mtime == mtime)
        return it->second.script;
    auto rc = ResourceScript::Load(script);
    cache[script] = CacheEntry{rc, mtime};
    return rc;
}

std::shared_ptr<ResourceScript> ResourcesOf(HINSTANCE module)
{
    if (!module)
        return nullptr;
    return ResourcesOfFile(Win32::ModulePath(module));
}
} // namespace MFC
