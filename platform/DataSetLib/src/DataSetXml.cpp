// XML text of a data set (the format is described in NDataModelDataSet.h).
#include "DataSetLib/NDataModelDataSet.h"

#include "DataSetData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

using namespace DataSetLib::detail;

namespace
{
// The XML text of a set, written straight into wide characters: it reads back with pugixml
// and is, character for character, what pugixml writes for the same document (raw format,
// with its declaration): & < and " escaped in values, tab, CR, LF and the other control
// characters as numeric references, a text cut at a NUL, and what UTF-8 cannot carry (a
// lone surrogate half) as U+FFFD. Building a document only to print it costs more than the
// set's own saving.
class XmlText
{
public:
    void Reserve(size_t n) { m_out.reserve(n); }
    void Raw(std::wstring_view text) { m_out += text; }
    void Ascii(std::string_view text)
    {
        const size_t at = m_out.size();
        m_out.resize(at + text.size());
        wchar_t* p = m_out.data() + at;
        for (char c : text)
            *p++ = (wchar_t)(unsigned char)c;
    }
    // An attribute: ' name="value"'; name holds its leading blank and its '="'.
    void Attribute(std::wstring_view name, std::wstring_view value)
    {
        m_out += name;
        Escaped(value);
        m_out += L'"';
    }
    // A number as the data set's text codec writes it (shortest form that reads back).
    template <class Number> void AttributeNumber(std::wstring_view name, Number value)
    {
        char text[40];
        const auto r = std::to_chars(text, text + sizeof text, value);
        AttributeAscii(name, std::string_view(text, (size_t)(r.ptr - text)));
    }
    void AttributeAscii(std::wstring_view name, std::string_view value)
    {
        m_out += name;
        Ascii(value);
        m_out += L'"';
    }
    std::wstring& Out() { return m_out; }

private:
    static bool Plain(wchar_t c)
    {
        return (std::uint32_t)c >= 32 && (std::uint32_t)c < 0xD800 && c != L'&' && c != L'<' && c != L'"';
    }
    void Escaped(std::wstring_view value)
    {
        for (size_t i = 0; i < value.size(); ++i)
        {
            // a run of characters that stand as they are, in one piece
            size_t end = i;
            while (end < value.size() && Plain(value[end]))
                ++end;
            if (end > i)
            {
                m_out.append(value.data() + i, end - i);
                if (end == value.size())
                    return;
                i = end;
            }
            const auto c = (std::uint32_t)value[i];
            if (c >= 0xD800)
            {
                // pairs joined and lone halves replaced, as the trip through UTF-8 does
                const std::wstring same = FromUtf8(ToUtf8(value.substr(i)));
                for (wchar_t w : same)
                    if (!Char(w))
                        return;
                return;
            }
            if (!Char((wchar_t)c))
                return;
        }
    }
    // false at a NUL, which ends the text
    bool Char(wchar_t c)
    {
        switch (c)
        {
        case L'\0':
            return false;
        case L'&':
            m_out += L"&amp;";
            break;
        case L'<':
            m_out += L"&lt;";
            break;
        case L'"':
            m_out += L"&quot;";
            break;
        default:
            if ((std::uint32_t)c < 32)
            {
                m_out += L"&#";
                m_out += (wchar_t)(L'0' + c / 10);
                m_out += (wchar_t)(L'0' + c % 10);
                m_out += L';';
            }
            else
                m_out += c;
        }
        return true;
    }
    std::wstring m_out;
};

// The text of a cell that is not a text: its number or its base64, in ASCII.
void CellAscii(std::string& out, const Cell& cell)
{
    out.clear();
    switch (cell.index())
    {
    case 1:
        AppendInt(out, std::get<long long>(cell));
        break;
    case 2:
        AppendDouble(out, std::get<double>(cell));
        break;
    case 4:
    {
        const Blob& b = std::get<Blob>(cell);
        AppendBase64(out, b.data(), b.size());
        break;
    }
    default:
        break;
    }
}

// ' c0="', ' c1="', ...: what stands before each cell's value.
std::vector<std::wstring> CellNames(size_t count)
{
    std::vector<std::wstring> names;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i)
        names.push_back(L" c" + std::to_wstring(i) + L"=\"");
    return names;
}

void WriteFields(XmlText& x, const DataSetData& d)
{
    if (d.fields.empty())
    {
        x.Raw(L"<Fields/>");
        return;
    }
    x.Raw(L"<Fields>");
    for (const auto& f : d.fields)
    {
        x.Raw(L"<Field");
        const CString& name = f->GetFieldName();
        x.Attribute(L" name=\"", std::wstring_view(name.GetString(), (size_t)name.GetLength()));
        x.AttributeAscii(L" type=\"", std::to_string(f->GetFieldDataType()));
        x.AttributeAscii(L" size=\"", std::to_string(f->GetFieldSize()));
        if (f->IsPK())
            x.AttributeAscii(L" pk=\"", "1");
        x.Raw(L"/>");
    }
    x.Raw(L"</Fields>");
}

int SaveXml(const DataSetData& d, bool everyRow, CString& xml)
{
    XmlText x;
    x.Reserve(64 + d.rows.size() * (6 + d.fields.size() * 16));
    x.Raw(L"<?xml version=\"1.0\"?><DataSet version=\"1\">");
    WriteFields(x, d);
    const std::vector<std::wstring> names = CellNames(d.fields.size());
    std::string ascii;
    auto writeRow = [&](const Row& r)
    {
        x.Raw(L"<R");
        for (size_t c = 0; c < r.cells.size(); ++c)
        {
            const Cell& cell = r.cells[c];
            if (cell.index() == 0)
                continue; // a missing cell has no attribute
            switch (cell.index())
            {
            case 1:
                x.AttributeNumber(names[c], std::get<long long>(cell));
                break;
            case 2:
                x.AttributeNumber(names[c], std::get<double>(cell));
                break;
            case 3:
                x.Attribute(names[c], std::get<std::wstring>(cell));
                break;
            default:
                CellAscii(ascii, cell);
                x.AttributeAscii(names[c], ascii);
            }
        }
        x.Raw(L"/>");
    };
    const bool all = everyRow || !d.filtered;
    if (all ? d.rows.empty() : d.view.empty())
        x.Raw(L"<Rows/>");
    else
    {
        x.Raw(L"<Rows>");
        if (all)
            for (const auto& r : d.rows)
                writeRow(*r);
        else
            for (const Row* r : d.view)
                writeRow(*r);
        x.Raw(L"</Rows>");
    }
    x.Raw(L"</DataSet>");
    xml = CString(std::move(x.Out()));
    return 1;
}

// "c12" -> 12; -1 for any other name.
int CellIndex(const char* name)
{
    if (name[0] != 'c' || !name[1])
        return -1;
    long v = 0;
    for (const char* p = name + 1; *p; ++p)
    {
        if (*p < '0' || *p > '9' || v > 1000000)
            return -1;
        v = v * 10 + (*p - '0');
    }
    return (int)v;
}

bool ReadCell(Storage s, std::string_view text, Cell& cell)
{
    switch (s)
    {
    case Storage::Integer:
    {
        long long v;
        cell =
            ParseInt(text, v) ? Cell(v) : CellFromText(s, FromUtf8(text)); // hand-edited files read leniently
        return true;
    }
    case Storage::Real:
    {
        double v;
        cell = ParseDouble(text, v) ? Cell(v) : CellFromText(s, FromUtf8(text));
        return true;
    }
    case Storage::Bytes:
    {
        Blob b;
        if (!DecodeBase64(text, b))
            return false;
        cell = std::move(b);
        return true;
    }
    case Storage::Text:
        break;
    }
    std::wstring w;
    AppendFromUtf8(w, text);
    cell = std::move(w);
    return true;
}

// The text SaveXml writes, read straight from its wide characters, without pugixml and
// without the trip through UTF-8: the declaration, the root of version 1, the fields and the
// rows in exactly the shape and order the writer gives them, with only the escapes it uses.
// Any other text (written by hand or by another program, with a comment, a blank between
// elements, other quotes, an escape the writer never gives, a character UTF-8 cannot carry)
// is not ours, and the general reader below reads it; for a text that is ours, both give the
// same set.
class OwnXmlReader
{
public:
    enum class Result
    {
        Loaded,
        Refused, // a field twice or without a name, a cell of bytes that is no base64
        NotOurs,
    };

    explicit OwnXmlReader(std::wstring_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    Result Read(DataSetData& source, std::vector<std::unique_ptr<Row>>& rows)
    {
        if (!Literal(L"<?xml version=\"1.0\"?><DataSet version=\"1\">"))
            return Result::NotOurs;
        if (Result r = Fields(source); r != Result::Loaded)
            return r;
        if (Result r = Rows(source, rows); r != Result::Loaded)
            return r;
        return Literal(L"</DataSet>") && m_p == m_end ? Result::Loaded : Result::NotOurs;
    }

private:
    Result Fields(DataSetData& source)
    {
        if (Literal(L"<Fields/>"))
            return Result::Loaded;
        if (!Literal(L"<Fields>"))
            return Result::NotOurs;
        while (Literal(L"<Field name=\""))
        {
            std::wstring_view name;
            int type = 0, size = 0;
            if (!Value(name))
                return Result::NotOurs;
            const std::wstring nameText(name);
            if (!Literal(L" type=\"") || !Number(type) || !Literal(L" size=\"") || !Number(size))
                return Result::NotOurs;
            const bool pk = Literal(L" pk=\"1\"");
            if (!Literal(L"/>"))
                return Result::NotOurs;
            const int expected = (int)source.fields.size();
            if (source.AddField(nameText.c_str(), type, size) != expected)
                return Result::Refused;
            source.fields.back()->SetPK(pk);
        }
        return Literal(L"</Fields>") ? Result::Loaded : Result::NotOurs;
    }

    Result Rows(const DataSetData& source, std::vector<std::unique_ptr<Row>>& rows)
    {
        if (Literal(L"<Rows/>"))
            return Result::Loaded;
        if (!Literal(L"<Rows>"))
            return Result::NotOurs;
        const size_t width = source.fields.size();
        while (Literal(L"<R"))
        {
            auto row = std::make_unique<Row>();
            row->cells.resize(width);
            size_t next = 0; // the writer gives the cells in order, each once
            while (Literal(L" c"))
            {
                size_t c = 0;
                if (!Index(c) || c < next || c >= width || !Literal(L"=\""))
                    return Result::NotOurs;
                next = c + 1;
                std::wstring_view value;
                if (!Value(value))
                    return Result::NotOurs;
                if (Result r = ReadCell(source.storage[c], value, row->cells[c]); r != Result::Loaded)
                    return r;
            }
            if (!Literal(L"/>"))
                return Result::NotOurs;
            rows.push_back(std::move(row));
        }
        return Literal(L"</Rows>") ? Result::Loaded : Result::NotOurs;
    }

    // A cell as the general reader makes it from the same value.
    static Result ReadCell(Storage s, std::wstring_view value, Cell& cell)
    {
        if (s == Storage::Text)
        {
            cell = std::wstring(value);
            return Result::Loaded;
        }
        // numbers and base64 are ASCII
        const bool ascii =
            std::all_of(value.begin(), value.end(), [](wchar_t ch) { return (std::uint32_t)ch < 0x80; });
        if (s == Storage::Bytes)
        {
            if (!ascii)
                return Result::NotOurs;
            Blob b;
            if (!DecodeBase64(std::string(value.begin(), value.end()), b))
                return Result::Refused;
            cell = std::move(b);
            return Result::Loaded;
        }
        // a number the writer gives is short
        char number[64];
        if (!ascii || value.size() > sizeof number)
        {
            cell = CellFromText(s, std::wstring(value));
            return Result::Loaded;
        }
        std::copy(value.begin(), value.end(), number);
        const std::string_view text(number, value.size());
        if (s == Storage::Integer)
        {
            long long v;
            cell = ParseInt(text, v) ? Cell(v) : CellFromText(s, std::wstring(value));
        }
        else
        {
            double v;
            cell = ParseDouble(text, v) ? Cell(v) : CellFromText(s, std::wstring(value));
        }
        return Result::Loaded;
    }

    template <size_t N> bool Literal(const wchar_t (&text)[N])
    {
        constexpr size_t n = N - 1;
        if ((size_t)(m_end - m_p) < n)
            return false;
        for (size_t i = 0; i < n; ++i)
            if (m_p[i] != text[i])
                return false;
        m_p += n;
        return true;
    }

    // The digits of a cell's name, as CellIndex takes them.
    bool Index(size_t& c)
    {
        const wchar_t* start = m_p;
        c = 0;
        while (m_p < m_end && *m_p >= L'0' && *m_p <= L'9' && m_p - start < 7)
            c = c * 10 + (size_t)(*m_p++ - L'0');
        return m_p > start;
    }

    // A whole number as the writer gives it ("-12"), then its closing quote.
    bool Number(int& v)
    {
        const bool negative = m_p < m_end && *m_p == L'-';
        if (negative)
            ++m_p;
        const wchar_t* start = m_p;
        long long n = 0;
        while (m_p < m_end && *m_p >= L'0' && *m_p <= L'9' && m_p - start < 9)
            n = n * 10 + (*m_p++ - L'0');
        if (m_p == start || m_p == m_end || *m_p != L'"')
            return false;
        ++m_p;
        v = (int)(negative ? -n : n);
        return true;
    }

    // An attribute's value up to its closing quote, unescaped: in the text itself when it
    // holds no escape, else in m_value.
    bool Value(std::wstring_view& value)
    {
        const wchar_t* start = m_p;
        while (m_p < m_end && Plain(*m_p))
            ++m_p;
        if (m_p == m_end)
            return false;
        if (*m_p == L'"')
        {
            value = std::wstring_view(start, (size_t)(m_p++ - start));
            return true;
        }
        m_value.assign(start, m_p);
        while (m_p < m_end)
        {
            const wchar_t ch = *m_p;
            if (ch == L'"')
            {
                ++m_p;
                value = m_value;
                return true;
            }
            if (Plain(ch))
                m_value += ch, ++m_p;
            else if (ch != L'&' || !Escape())
                return false;
        }
        return false;
    }

    // A character that stands for itself in a value the writer gives.
    static bool Plain(wchar_t ch)
    {
        const auto c = (std::uint32_t)ch;
        return c >= 0x20 && c != L'"' && c != L'&' && c != L'<' &&
               (c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF));
    }

    // The escapes the writer gives: &amp; &lt; &quot; and &#N; for a control character.
    bool Escape()
    {
        const wchar_t named = Literal(L"&amp;")    ? L'&'
                              : Literal(L"&lt;")   ? L'<'
                              : Literal(L"&quot;") ? L'"'
                                                   : 0;
        if (named)
        {
            m_value += named;
            return true;
        }
        if (!Literal(L"&#"))
            return false;
        std::uint32_t c = 0;
        const wchar_t* start = m_p;
        while (m_p < m_end && *m_p >= L'0' && *m_p <= L'9' && m_p - start < 2)
            c = c * 10 + (std::uint32_t)(*m_p++ - L'0');
        if (m_p == start || c == 0 || c >= 0x20 || !Literal(L";"))
            return false;
        m_value += (wchar_t)c;
        return true;
    }

    const wchar_t* m_p;
    const wchar_t* m_end;
    std::wstring m_value;
};
} // namespace

int NDataModelDataSet::SaveDataSetXMLBuf(CString& xml) const
{
    return SaveXml(Data(), false, xml);
}
int NDataModelDataSet::SaveDataSetXMLBuf_NoDelete(CString& xml) const
{
    return SaveXml(Data(), true, xml);
}

int NDataModelDataSet::LoadDataSetXMLBuf(const CString& xml, int flag)
{
    DataSetData& target = Data();
    {
        DataSetData source;
        std::vector<std::unique_ptr<Row>> rows;
        switch (OwnXmlReader(std::wstring_view(xml.GetString(), (size_t)xml.GetLength())).Read(source, rows))
        {
        case OwnXmlReader::Result::Loaded:
            MergeInto(target, source, std::move(rows), flag);
            return 1;
        case OwnXmlReader::Result::Refused:
            return 0;
        case OwnXmlReader::Result::NotOurs:
            break;
        }
    }
    std::string utf8 = ToUtf8(std::wstring_view(xml.GetString(), (size_t)xml.GetLength()));
    if (utf8.find_first_not_of(" \t\r\n") == std::string::npos)
    {
        // the empty text is a set without rows
        if (flag == DATASET_LOAD_REPLACE)
            target.ClearRows();
        return 1;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8))
        return 0;
    pugi::xml_node root = doc.child("DataSet");
    if (!root)
        return 0;

    DataSetData source;
    for (pugi::xml_node f : root.child("Fields").children("Field"))
    {
        std::wstring name = FromUtf8(f.attribute("name").value());
        const int expected = (int)source.fields.size();
        if (source.AddField(name.c_str(), f.attribute("type").as_int(ftWideString),
                            f.attribute("size").as_int(0)) != expected)
            return 0; // a field without a name or given twice
        source.fields.back()->SetPK(f.attribute("pk").as_int(0) != 0);
    }
    const size_t width = source.fields.size();
    std::vector<std::unique_ptr<Row>> rows;
    for (pugi::xml_node r : root.child("Rows").children("R"))
    {
        auto row = std::make_unique<Row>();
        row->cells.resize(width);
        for (pugi::xml_attribute a : r.attributes())
        {
            int c = CellIndex(a.name());
            if (c < 0 || (size_t)c >= width)
                continue; // not a cell of a known field
            const char* v = a.value();
            if (!ReadCell(source.storage[(size_t)c], std::string_view(v), row->cells[(size_t)c]))
                return 0;
        }
        rows.push_back(std::move(row));
    }
    MergeInto(target, source, std::move(rows), flag);
    return 1;
}
