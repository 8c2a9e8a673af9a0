// XML text of a data set (the format is described in NDataModelDataSet.h).
#include "DataSetLib/NDataModelDataSet.h"

#include "DataSetData.h"

#include <pugixml.hpp>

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
            if (cell.index() == 3)
                x.Attribute(names[c], std::get<std::wstring>(cell));
            else
            {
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
