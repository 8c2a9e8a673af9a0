// XML text of a data set (the format is described in NDataModelDataSet.h).
#include "DataSetLib/NDataModelDataSet.h"

#include "DataSetData.h"

#include <pugixml.hpp>

using namespace DataSetLib::detail;

namespace
{
struct StringWriter : pugi::xml_writer
{
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void AppendCellText(std::string& out, const Cell& cell)
{
    switch (cell.index())
    {
    case 1:
        AppendInt(out, std::get<long long>(cell));
        break;
    case 2:
        AppendDouble(out, std::get<double>(cell));
        break;
    case 3:
        AppendUtf8(out, std::get<std::wstring>(cell));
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

std::vector<std::string> CellNames(size_t count)
{
    std::vector<std::string> names;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i)
        names.push_back("c" + std::to_string(i));
    return names;
}

int SaveXml(const DataSetData& d, bool everyRow, CString& xml)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("DataSet");
    root.append_attribute("version").set_value(1);
    pugi::xml_node fields = root.append_child("Fields");
    for (const auto& f : d.fields)
    {
        pugi::xml_node n = fields.append_child("Field");
        n.append_attribute("name").set_value(ToUtf8(f->GetFieldName().GetString()).c_str());
        n.append_attribute("type").set_value(f->GetFieldDataType());
        n.append_attribute("size").set_value(f->GetFieldSize());
        if (f->IsPK())
            n.append_attribute("pk").set_value(1);
    }
    pugi::xml_node rows = root.append_child("Rows");
    const std::vector<std::string> names = CellNames(d.fields.size());
    std::string text;
    auto writeRow = [&](const Row& r)
    {
        pugi::xml_node n = rows.append_child("R");
        for (size_t c = 0; c < r.cells.size(); ++c)
        {
            if (r.cells[c].index() == 0)
                continue; // a missing cell has no attribute
            text.clear();
            AppendCellText(text, r.cells[c]);
            n.append_attribute(names[c].c_str()).set_value(text.c_str(), text.size());
        }
    };
    if (everyRow || !d.filtered)
        for (const auto& r : d.rows)
            writeRow(*r);
    else
        for (const Row* r : d.view)
            writeRow(*r);
    StringWriter w;
    doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);
    wchar_t* p = xml.GetBufferSetLength((int)w.out.size());
    xml.ReleaseBuffer((int)DecodeUtf8(w.out, p));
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
