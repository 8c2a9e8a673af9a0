// The statements of a resource script: LANGUAGE, STRINGTABLE, DIALOG and DIALOGEX with their
// controls, DLGINIT and VERSIONINFO. Resources the module does not use (menus, accelerators,
// toolbars, TEXTINCLUDE, files and data of any type) are read and passed over whole.
#include "ResourceScriptReader.h"

#include "Win32/CommCtrl.h"
#include "Win32/Windows.h"
#include "Win32/ZvText.h"

#include <algorithm>
#include <tuple>

namespace MFC::rcscript
{
namespace
{
// A resource is named by a number or by a text.
struct ResName
{
    UINT id = 0;
    std::wstring text;
    bool operator<(const ResName& o) const { return std::tie(text, id) < std::tie(o.text, o.id); }
};

// One resource in each language the script gives it in, in the script's order.
template <class T> using Languages = std::vector<std::pair<LANGID, T>>;

using InitItems = std::map<int, std::vector<std::wstring>>;
using VersionValues = std::map<std::wstring, std::wstring>;

struct Collected
{
    std::map<UINT, Languages<std::map<UINT, std::wstring>>> stringBlocks; // sixteen ids a block
    std::map<ResName, Languages<DialogTemplate>> dialogs;
    std::map<ResName, Languages<InitItems>> dialogInit;
    std::map<ResName, Languages<VersionValues>> versions;
};

// The statements of the standard controls: window class, default style, and the bits of
// that style which say the control's kind (replaced when the script gives a kind).
struct ControlKind
{
    const wchar_t* word;
    const wchar_t* className;
    DWORD style;
    DWORD kindMask;
    bool hasText;
};
const ControlKind kControls[] = {
    {L"DEFPUSHBUTTON", WC_BUTTONW, BS_DEFPUSHBUTTON | WS_TABSTOP, BS_TYPEMASK, true},
    {L"PUSHBUTTON", WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, BS_TYPEMASK, true},
    {L"PUSHBOX", WC_BUTTONW, BS_PUSHBOX | WS_TABSTOP, BS_TYPEMASK, true},
    {L"CHECKBOX", WC_BUTTONW, BS_CHECKBOX | WS_TABSTOP, BS_TYPEMASK, true},
    {L"AUTOCHECKBOX", WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP, BS_TYPEMASK, true},
    {L"RADIOBUTTON", WC_BUTTONW, BS_RADIOBUTTON, BS_TYPEMASK, true},
    {L"STATE3", WC_BUTTONW, BS_3STATE | WS_TABSTOP, BS_TYPEMASK, true},
    {L"AUTO3STATE", WC_BUTTONW, BS_AUTO3STATE | WS_TABSTOP, BS_TYPEMASK, true},
    {L"GROUPBOX", WC_BUTTONW, BS_GROUPBOX, BS_TYPEMASK, true},
    {L"AUTORADIOBUTTON", WC_BUTTONW, BS_AUTORADIOBUTTON, BS_TYPEMASK, true},
    {L"LTEXT", WC_STATICW, SS_LEFT | WS_GROUP, SS_TYPEMASK, true},
    {L"CTEXT", WC_STATICW, SS_CENTER | WS_GROUP, SS_TYPEMASK, true},
    {L"RTEXT", WC_STATICW, SS_RIGHT | WS_GROUP, SS_TYPEMASK, true},
    {L"ICON", WC_STATICW, SS_ICON, SS_TYPEMASK, true},
    {L"EDITTEXT", WC_EDITW, ES_LEFT | WS_BORDER | WS_TABSTOP, 0, false},
    {L"COMBOBOX", WC_COMBOBOXW, CBS_SIMPLE | WS_TABSTOP, CBS_DROPDOWNLIST, false},
    {L"LISTBOX", WC_LISTBOXW, LBS_NOTIFY | WS_BORDER, 0, false},
    {L"SCROLLBAR", WC_SCROLLBARW, SBS_HORZ, 0, false},
};

// The messages of DLGINIT entries that add an item: Win16's LB_ADDSTRING and CB_ADDSTRING
// (what resource editors write), MFC's for extended combo boxes, and today's two.
bool AddsAnItem(long message)
{
    return message == 0x0401 || message == 0x0403 || message == 0x1234 || message == LB_ADDSTRING ||
           message == CB_ADDSTRING;
}

class Parser
{
public:
    Parser(const Files& files, const std::vector<Token>& tokens, Collected& out)
        : m_files(files), m_tokens(tokens), m_out(out)
    {
    }

    void Run()
    {
        while (Peek().kind != Tok::End)
            Statement();
    }

private:
    // -- tokens (the last is a Tok::End, which Next never passes)

    const Token& Peek() const { return m_tokens[m_pos]; }
    const Token& Next()
    {
        const Token& t = m_tokens[m_pos];
        if (m_pos + 1 < m_tokens.size())
            ++m_pos;
        return t;
    }
    // Keywords are read without regard to case.
    static bool IsWord(const Token& t, const wchar_t* word)
    {
        return t.kind == Tok::Ident && NameInCapitals(t.text) == word;
    }
    static bool IsBegin(const Token& t)
    {
        return IsWord(t, L"BEGIN") || (t.kind == Tok::Punct && t.text == L"{");
    }
    static bool IsEnd(const Token& t)
    {
        return IsWord(t, L"END") || (t.kind == Tok::Punct && t.text == L"}");
    }
    bool Accept(const wchar_t* punct)
    {
        if (Peek().kind != Tok::Punct || Peek().text != punct)
            return false;
        Next();
        return true;
    }
    void Comma() { Accept(L","); } // the resource compiler lets commas out
    [[noreturn]] void Fail(const std::string& what) const { rcscript::Fail(m_files, Peek(), what); }
    [[noreturn]] void FailAt(const Token& t, const std::string& what) const
    {
        rcscript::Fail(m_files, t, what);
    }
    void ExpectBegin(const std::string& of)
    {
        if (!IsBegin(Peek()))
            Fail("expected BEGIN of " + of + ", found");
        Next();
    }
    void NotAtEnd(const std::string& what) const
    {
        if (Peek().kind == Tok::End)
            Fail(what);
    }

    // -- values

    long Value(uint32_t base = 0)
    {
        return (long)Evaluate(m_files, m_tokens, m_pos, ExprMode::Statement, base);
    }
    int Int() { return (int)Value(); }
    UINT Id16(const char* what)
    {
        const Token& at = Peek();
        long v = Value();
        if (v < 0 || v > 0xFFFF)
            FailAt(at, std::string(what) + " out of range:");
        return (UINT)v;
    }
    // One string, or adjacent ones joined.
    std::wstring Text()
    {
        if (Peek().kind != Tok::String)
            Fail("expected a string, found");
        std::wstring s = Next().text;
        while (Peek().kind == Tok::String)
            s += Next().text;
        return s;
    }
    std::wstring TextOrNumber() { return Peek().kind == Tok::String ? Text() : std::to_wstring(Value()); }

    ResName Name()
    {
        const Token& t = Peek();
        ResName n;
        long v = 0;
        if (t.kind == Tok::Punct && t.text != L"(" && t.text != L"-" && t.text != L"~")
            Fail("expected a statement, found");
        if (t.kind == Tok::String || (t.kind == Tok::Ident && !BuiltinValue(Win32::ToUtf8(t.text), v)))
        {
            n.text = NameInCapitals(Next().text);
            if (n.text.empty())
                FailAt(t, "empty resource name");
        }
        else
            n.id = Id16("resource id");
        return n;
    }

    LANGID Language()
    {
        const Token& at = Peek();
        long primary = Value();
        Comma();
        long sub = Value();
        if (primary < 0 || primary > 0x3FF || sub < 0 || sub > 0x3F)
            FailAt(at, "language out of range:");
        return (LANGID)MAKELANGID(primary, sub);
    }

    // The memory flags that may follow any type; they mean nothing on this platform.
    void SkipMemoryFlags()
    {
        static const wchar_t* const flags[] = {L"DISCARDABLE", L"MOVEABLE", L"PURE",
                                               L"IMPURE",      L"PRELOAD",  L"LOADONCALL",
                                               L"FIXED",       L"SHARED",   L"NONSHARED"};
        while (std::any_of(std::begin(flags), std::end(flags),
                           [&](const wchar_t* f) { return IsWord(Peek(), f); }))
            Next();
    }

    // LANGUAGE, CHARACTERISTICS and VERSION before a resource's body; gives its language.
    LANGID OptionalStatements()
    {
        LANGID lang = m_language;
        while (true)
        {
            if (IsWord(Peek(), L"LANGUAGE"))
                Next(), lang = Language();
            else if (IsWord(Peek(), L"CHARACTERISTICS") || IsWord(Peek(), L"VERSION"))
                Next(), Value();
            else
                return lang;
        }
    }

    // Passes over BEGIN ... END with whatever it holds, blocks inside it included.
    void SkipBlock()
    {
        const Token& open = Peek();
        ExpectBegin("the block");
        size_t depth = 1;
        while (depth > 0)
        {
            const Token& t = Next();
            if (t.kind == Tok::End)
                FailAt(open, "no END for");
            if (IsBegin(t))
                ++depth;
            else if (IsEnd(t))
                --depth;
        }
    }

    template <class T>
    void Add(Languages<T>& langs, LANGID lang, T&& value, const Token& nameAt, const char* what)
    {
        for (const auto& given : langs)
            if (given.first == lang)
                FailAt(nameAt, std::string(what) + " given twice in one language:");
        langs.emplace_back(lang, std::move(value));
    }

    // -- statements

    void Statement()
    {
        if (IsWord(Peek(), L"LANGUAGE"))
        {
            Next();
            m_language = Language();
            return;
        }
        if (IsWord(Peek(), L"STRINGTABLE"))
        {
            Next();
            return StringTable();
        }
        const Token& nameAt = Peek();
        ResName name = Name();
        const Token& type = Peek();
        if (type.kind == Tok::End || type.kind == Tok::Punct)
            Fail("expected the type of the resource, found");
        Next();
        SkipMemoryFlags();
        if (IsWord(type, L"DIALOG") || IsWord(type, L"DIALOGEX"))
            return Dialog(name, nameAt);
        if (IsWord(type, L"DLGINIT"))
            return DlgInit(name, nameAt);
        if (IsWord(type, L"VERSIONINFO"))
            return VersionInfo(name, nameAt);
        if (IsWord(type, L"TOOLBAR")) // its button size comes first
        {
            Value();
            Comma();
            Value();
        }
        OtherResource(type);
    }

    // A resource the module does not use: a file (its name, one string) or a block.
    void OtherResource(const Token& type)
    {
        OptionalStatements();
        static const wchar_t* const blocks[] = {L"MENU",        L"MENUEX",  L"ACCELERATORS",
                                                L"TEXTINCLUDE", L"TOOLBAR", L"DESIGNINFO"};
        bool block = std::any_of(std::begin(blocks), std::end(blocks),
                                 [&](const wchar_t* b) { return IsWord(type, b); });
        if (!block && Peek().kind == Tok::String)
        {
            Next();
            return;
        }
        if (!block && !IsBegin(Peek()))
            Fail("expected a file name or BEGIN, found");
        SkipBlock();
    }

    void StringTable()
    {
        SkipMemoryFlags();
        LANGID lang = OptionalStatements();
        ExpectBegin("STRINGTABLE");
        while (!IsEnd(Peek()))
        {
            NotAtEnd("STRINGTABLE without END");
            const Token& at = Peek();
            UINT id = Id16("string id");
            Comma();
            std::wstring text = Text();
            auto& blocks = m_out.stringBlocks[id / 16];
            auto block =
                std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.first == lang; });
            if (block == blocks.end())
                block = blocks.insert(blocks.end(), {lang, {}});
            if (!block->second.emplace(id, std::move(text)).second)
                FailAt(at, "string given twice in one language:");
        }
        Next();
    }

    // -- dialogs

    void Dialog(const ResName& name, const Token& nameAt)
    {
        DialogTemplate d;
        d.id = name.text.empty() ? (int)name.id : 0;
        Rectangle(d);
        if (Accept(L",")) // the help id
            Value();
        d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        LANGID lang = DialogOptions(d);
        ExpectBegin("the dialog");
        while (!IsEnd(Peek()))
        {
            NotAtEnd("DIALOG without END");
            d.items.push_back(Control());
        }
        Next();
        Add(m_out.dialogs[name], lang, std::move(d), nameAt, "dialog");
    }

    LANGID DialogOptions(DialogTemplate& d)
    {
        LANGID lang = m_language;
        while (!IsBegin(Peek()))
        {
            NotAtEnd("DIALOG without BEGIN");
            const Token& t = Next();
            if (IsWord(t, L"STYLE"))
                d.style = (DWORD)Value();
            else if (IsWord(t, L"EXSTYLE"))
                d.exStyle = (DWORD)Value();
            else if (IsWord(t, L"CAPTION"))
                d.caption = Text();
            else if (IsWord(t, L"FONT"))
                Font(d);
            else if (IsWord(t, L"MENU"))
                Name();
            else if (IsWord(t, L"CLASS"))
                TextOrNumber();
            else if (IsWord(t, L"LANGUAGE"))
                lang = Language();
            else if (IsWord(t, L"CHARACTERISTICS") || IsWord(t, L"VERSION"))
                Value();
            else
                FailAt(t, "unknown dialog option");
        }
        return lang;
    }

    // FONT size, "name" [, weight, italic, charset]
    void Font(DialogTemplate& d)
    {
        d.fontSize = Int();
        Comma();
        d.fontName = Text();
        while (Accept(L","))
            Value();
    }

    DialogItemTemplate Control()
    {
        const Token& t = Next();
        if (t.kind != Tok::Ident)
            FailAt(t, "expected a control, found");
        DialogItemTemplate c;
        c.statement = NameInCapitals(t.text);
        if (c.statement == L"CONTROL")
            GenericControl(c);
        else
            StandardControl(c, KindOf(t));
        if (IsBegin(Peek())) // the control's data
            SkipBlock();
        return c;
    }

    const ControlKind& KindOf(const Token& t) const
    {
        for (const ControlKind& k : kControls)
            if (IsWord(t, k.word))
                return k;
        FailAt(t, "unknown control statement");
    }

    // CONTROL text, id, class, style, x, y, cx, cy [, exstyle [, help id]]
    void GenericControl(DialogItemTemplate& c)
    {
        c.text = TextOrNumber();
        Comma();
        c.id = Int();
        Comma();
        c.className = ClassName();
        Comma();
        c.style = (DWORD)Value(WS_CHILD | WS_VISIBLE);
        Comma();
        Rectangle(c);
        ExtendedStyle(c);
    }

    // KIND [text,] id, x, y, cx, cy [, style [, exstyle [, help id]]]; an ICON's size may be left out.
    void StandardControl(DialogItemTemplate& c, const ControlKind& kind)
    {
        c.className = kind.className;
        if (kind.hasText)
        {
            c.text = TextOrNumber();
            Comma();
        }
        c.id = Int();
        Comma();
        Rectangle(c, std::wstring(kind.word) == L"ICON");
        const DWORD defaults = WS_CHILD | WS_VISIBLE | kind.style;
        c.style = defaults;
        if (!Accept(L","))
            return;
        // the given style adds to the defaults; NOT takes bits away from them
        c.style = (DWORD)Value(defaults & ~kind.kindMask);
        if ((c.style & kind.kindMask) == 0)
            c.style |= defaults & kind.kindMask;
        ExtendedStyle(c);
    }

    // x, y, cx, cy of a dialog or a control
    template <class T> void Rectangle(T& r, bool sizeMayLack = false)
    {
        r.x = Int();
        Comma();
        r.y = Int();
        if (sizeMayLack && !Accept(L","))
            return;
        Comma();
        r.cx = Int();
        Comma();
        r.cy = Int();
    }

    void ExtendedStyle(DialogItemTemplate& c)
    {
        if (!Accept(L","))
            return;
        c.exStyle = (DWORD)Value();
        if (Accept(L",")) // the help id
            Value();
    }

    std::wstring ClassName()
    {
        const Token& t = Peek();
        if (t.kind == Tok::String)
            return Text();
        const wchar_t* name =
            t.kind == Tok::Ident ? BuiltinClassName(Win32::ToUtf8(NameInCapitals(t.text))) : nullptr;
        if (!name)
            Fail("unknown window class");
        Next();
        return name;
    }

    // -- dialog init data

    // Entries "control, message, count, 0" (the count's low and high words), then the
    // count's bytes; one "0" ends them.
    void DlgInit(const ResName& name, const Token& nameAt)
    {
        LANGID lang = OptionalStatements();
        ExpectBegin("DLGINIT");
        InitItems items;
        while (!IsEnd(Peek()))
        {
            NotAtEnd("DLGINIT without END");
            const Token& at = Peek();
            int control = Int();
            Comma();
            if (control == 0 && IsEnd(Peek()))
                break;
            long message = Value();
            Comma();
            uint32_t count = Id16("DLGINIT count");
            Comma();
            count |= Id16("DLGINIT count") << 16;
            Comma();
            std::string bytes = InitData(count, at);
            if (!AddsAnItem(message))
                FailAt(at, "unknown DLGINIT message for control");
            items[control].push_back(InitText(bytes));
        }
        Next();
        Add(m_out.dialogInit[name], lang, std::move(items), nameAt, "DLGINIT");
    }

    // Words (two bytes each, the low first) and strings (their bytes in the 8-bit code page,
    // as the resource compiler writes them), as many bytes as the count says.
    std::string InitData(uint32_t count, const Token& entry)
    {
        std::string bytes;
        while (bytes.size() < count)
        {
            const Token& t = Peek();
            if (t.kind == Tok::String)
            {
                bool lost = false;
                bytes += Win32::ToCodePage(CP_ACP, Next().text, &lost);
                if (lost)
                    FailAt(t, "text outside the 8-bit code page:");
            }
            else if (t.kind == Tok::Number || (t.kind == Tok::Punct && (t.text == L"(" || t.text == L"-")))
            {
                long word = Value();
                if (word < 0 || word > 0xFFFF)
                    FailAt(t, "DLGINIT word out of range:");
                bytes += (char)(word & 0xFF);
                bytes += (char)(word >> 8);
            }
            else
                FailAt(entry, "DLGINIT data shorter than its count, for control");
            Comma();
        }
        if (bytes.size() > (size_t)count + 1) // a last word may carry one byte of padding
            FailAt(entry, "DLGINIT data longer than its count, for control");
        bytes.resize(count);
        return bytes;
    }

    static std::wstring InitText(const std::string& bytes)
    {
        return Win32::FromCodePage(CP_ACP, std::string_view(bytes).substr(0, bytes.find('\0')));
    }

    // -- version information

    void VersionInfo(const ResName& name, const Token& nameAt)
    {
        FixedInfo();
        ExpectBegin("VERSIONINFO");
        VersionValues values;
        int depth = 1;
        while (depth > 0)
        {
            NotAtEnd("VERSIONINFO without END");
            const Token& t = Next();
            if (IsWord(t, L"BLOCK"))
            {
                Text();
                if (++depth > kMaxNesting)
                    FailAt(t, "blocks nested too deep at");
                ExpectBegin("the BLOCK");
            }
            else if (IsWord(t, L"VALUE"))
                VersionValue(values);
            else if (IsEnd(t))
                --depth;
            else
                FailAt(t, "unexpected in VERSIONINFO:");
        }
        Add(m_out.versions[name], m_language, std::move(values), nameAt, "VERSIONINFO");
    }

    void FixedInfo()
    {
        static const wchar_t* const words[] = {L"FILEVERSION", L"PRODUCTVERSION", L"FILEFLAGSMASK",
                                               L"FILEFLAGS",   L"FILEOS",         L"FILETYPE",
                                               L"FILESUBTYPE"};
        while (!IsBegin(Peek()))
        {
            const Token& t = Next();
            if (!std::any_of(std::begin(words), std::end(words),
                             [&](const wchar_t* w) { return IsWord(t, w); }))
                FailAt(t, "unknown VERSIONINFO statement");
            Value();
            while (Accept(L","))
                Value();
        }
    }

    // VALUE "name", "text" (or numbers, as the translations are); the first of a name holds.
    void VersionValue(VersionValues& values)
    {
        std::wstring key = Text();
        std::wstring text;
        bool any = false;
        while (Accept(L","))
        {
            if (Peek().kind == Tok::String)
                text = Text(), any = true;
            else
                Value();
        }
        while (!text.empty() && text.back() == L'\0')
            text.pop_back();
        if (any)
            values.emplace(key, text);
    }

    const Files& m_files;
    const std::vector<Token>& m_tokens;
    Collected& m_out;
    size_t m_pos = 0;
    // what the resource compiler takes when no LANGUAGE statement comes first
    LANGID m_language = (LANGID)MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
};

// How near a language is to the one preferred: the very language, that language with no
// sublanguage, a neutral one; any other when nothing nearer is given.
int Distance(LANGID lang, LANGID preferred)
{
    if (lang == preferred)
        return 0;
    if (lang == MAKELANGID(PRIMARYLANGID(preferred), SUBLANG_NEUTRAL))
        return 1;
    return PRIMARYLANGID(lang) == LANG_NEUTRAL ? 2 : 3;
}

template <class T> const T& Nearest(const Languages<T>& langs, LANGID preferred)
{
    const auto* best = &langs.front();
    for (const auto& given : langs)
        if (Distance(given.first, preferred) < Distance(best->first, preferred))
            best = &given;
    return best->second;
}

template <class T>
void KeepNearest(const std::map<ResName, Languages<T>>& in, LANGID preferred, std::map<int, T>& byId,
                 std::map<std::wstring, T>& byName)
{
    for (const auto& [name, langs] : in)
    {
        if (name.text.empty())
            byId[(int)name.id] = Nearest(langs, preferred);
        else
            byName[name.text] = Nearest(langs, preferred);
    }
}

void Keep(ResourceScript& rc, const Collected& in, LANGID preferred)
{
    for (const auto& [block, langs] : in.stringBlocks)
        for (const auto& [id, text] : Nearest(langs, preferred))
            rc.strings[id] = text;
    KeepNearest(in.dialogs, preferred, rc.dialogs, rc.namedDialogs);
    KeepNearest(in.dialogInit, preferred, rc.dialogInit, rc.namedDialogInit);
    // the module's version block is VS_VERSION_INFO; another only when it is missing
    auto version = in.versions.find(ResName{VS_VERSION_INFO, {}});
    if (version == in.versions.end())
        version = in.versions.begin();
    if (version != in.versions.end())
        rc.version = Nearest(version->second, preferred);
}
} // namespace

std::wstring NameInCapitals(std::wstring name)
{
    for (wchar_t& c : name)
        if (c >= L'a' && c <= L'z')
            c = (wchar_t)(c - L'a' + L'A');
    return name;
}

void Parse(ResourceScript& rc, const Files& files, const Preprocessed& pre, LANGID preferred)
{
    Collected collected;
    Parser(files, pre.tokens, collected).Run();
    Keep(rc, collected, preferred);
    rc.symbols = pre.values;
}
} // namespace MFC::rcscript
