/*
 * Builds small schematic images and fills a system database with them and with parameter defaults.
 * The image helpers draw into a CGraphicDocument and return its stored bytes, which the adders
 * take as plain values. The adders only record rows in memory; Create() writes them all in one
 * pass and then connects the file, so anything added after Create() never reaches the database.
 * All kinds of schematic share one list, where the table name in the record picks the INSERT
 * statement.
 */
#include "TestSystemData.h"

#include "LogicData/CZVVectorEntityInfo.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysDataFile.h"
#include "SysDataService/ZvDataBaseFile.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

namespace zvtest
{
Image MakeSchematic(const std::function<void(CGraphicDocument&)>& draw)
{
    // The document lives only for this call: draw fills it, and what remains is the byte image.
    // The callbacks in this file hand their drawables to AddDrawable() and do not delete them.
    CGraphicDocument document;
    draw(document);
    BYTE* bytes = nullptr;
    long length = 0;
    document.StoreToBuffer(bytes, length);
    // The buffer filled by StoreToBuffer() belongs to the caller, so the bytes are copied into the
    // vector before delete[] frees them.
    Image image(bytes, bytes + length);
    delete[] bytes;
    return image;
}

Image SpecInfoImage(const std::wstring& spec)
{
    CZVVectorEntityInfo info;
    // The length is passed along, so the text is taken whole and not just up to a first null
    // character.
    info.SetVectorSpecInfo(CString(spec.c_str(), (int)spec.size()));
    unsigned char* bytes = nullptr;
    long length = 0;
    info.WriteToBuffer(bytes, length);
    Image image(bytes, bytes + length);
    delete[] bytes;
    return image;
}

Image RectSchematic(double w, double h, const std::vector<ParmText>& parms)
{
    // For w = 400, h = 600 and the parameters B and H, the corners are (0, 0), (400, 0), (400,
    // 600) and (0, 600), labelled A1 to A4, with B written at y = -100 and H at y = -180. The
    // lambda may capture by reference because MakeSchematic() calls it before returning.
    return MakeSchematic(
        [&](CGraphicDocument& doc)
        {
            auto* outline = new CPLine;
            outline->AddVertex(CGePoint2d(0, 0), 0, L"A1");
            outline->AddVertex(CGePoint2d(w, 0), 0, L"A2");
            outline->AddVertex(CGePoint2d(w, h), 0, L"A3");
            outline->AddVertex(CGePoint2d(0, h), 0, L"A4");
            outline->SetColor(Gdiplus::Color::Yellow);
            doc.AddDrawable(outline);
            double y = -100;
            for (const ParmText& p : parms)
            {
                // CTextParm takes the value before the name, the reverse of ParmText.
                doc.AddDrawable(new CTextParm(CGePoint2d(0, y), p.value.c_str(), p.name.c_str(), 60,
                                              Gdiplus::Color::Green, L"", p.msg.c_str(), p.dataType));
                y -= 80;
            }
        });
}

namespace
{
// A sub-graph: its frame from (0, 0) to (200, 100) for the slot name, and a line and a
// parameter text inside.
Image SubGraph(const wchar_t* slot, const wchar_t* parm, bool withFrame = true)
{
    // The frame is 200 x 100, the size of the slots in MainGraph(). Moved by (1000, 0) it covers
    // slot "S" exactly, and its line then runs from (1010, 10) to (1190, 10).
    return MakeSchematic(
        [&](CGraphicDocument& doc)
        {
            // The frame is the sole carrier of the slot name; without it the image does not hold
            // the name at all.
            if (withFrame)
                doc.AddDrawable(
                    new CCombRect(CGePoint2d(0, 0), CGePoint2d(200, 100), slot, Gdiplus::Color::White));
            doc.AddDrawable(new CLine(CGePoint2d(10, 10), CGePoint2d(190, 10), Gdiplus::Color::White));
            doc.AddDrawable(new CTextParm(CGePoint2d(20, 50), L"1", parm, 30, Gdiplus::Color::Green));
        });
}

// The main graph: an outline, its slots "S" at (1000, 0) and "X" at (0, 2000), a text.
Image MainGraph(const wchar_t* title)
{
    return MakeSchematic(
        [&](CGraphicDocument& doc)
        {
            doc.AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(1000, 0), Gdiplus::Color::Yellow));
            doc.AddDrawable(
                new CCombRect(CGePoint2d(1000, 0), CGePoint2d(1200, 100), L"S", Gdiplus::Color::White));
            doc.AddDrawable(
                new CCombRect(CGePoint2d(0, 2000), CGePoint2d(200, 2100), L"X", Gdiplus::Color::White));
            doc.AddDrawable(new CText(CGePoint2d(0, -100), title, 50, Gdiplus::Color::White));
        });
}
} // namespace

TestSystemData::TestSystemData(std::filesystem::path sysDataFolder) : m_folder(std::move(sysDataFolder)) {}

TestSystemData::~TestSystemData()
{
    // Connection 1 is released only if this object connected it; after a Create() that failed or
    // was never called it is left alone.
    if (m_connected)
        CConnectManager::Instance()->DisConnectDataBase(1);
}

TestSystemData& TestSystemData::WithStandardCatalogue()
{
    // column 201
    AddDefault({201, L"VectorID", L"20101"});
    AddDefault({201, L"VectorID_Gj", L"20101"});
    // The fields after the value are InputMode 6, DataType 0 and the InvalidMsg text.
    AddDefault({201, L"JDSZ", L"10101", 6, 0, L"<stale/>"});
    AddDefault({201, L"DJXS", L""});
    AddDefault({201, L"hntdj", L"C30"});
    // The last argument is the twin, stored in graphicsid. It equals the vectorid of the rebar
    // schematic below; the two live in different tables, so the equal numbers do not clash.
    AddQuantitySchematic(20101, 201, RectSchematic(400, 600, {{L"B", L"400", 2}, {L"H", L"600", 2}}), 20101);
    AddRebarSchematic(
        20101, 201,
        RectSchematic(
            400, 600,
            {{L"B", L"400", 2}, {L"H", L"600", 2}, {L"jbzj", L"4C22", 0, L"角筋"}, {L"gj", L"A8@100/200"}}));
    // No default row names 20102, so it is in the catalogue as a second choice for column 201 and
    // not as its preset.
    AddRebarSchematic(20102, 201,
                      RectSchematic(500, 500, {{L"B", L"500", 2}, {L"H", L"500", 2}, {L"zj", L"12C20"}}));
    // beam 302 (313 is folded into it)
    AddDefault({302, L"VectorID", L"30201"});
    // Names 30201 for rebar too, although that number has a schematic only in the quantity table.
    AddDefault({302, L"VectorID_Gj", L"30201"});
    AddDefault({302, L"DJXS", L""});
    // Type 304 points to a schematic stored under comtype 302, so its number and its own type
    // together match no row.
    AddDefault({304, L"VectorID", L"30201"});
    AddQuantitySchematic(30201, 302, RectSchematic(250, 500, {{L"B", L"250", 2}, {L"H", L"500", 2}}));
    // room 701, its schematic has no image
    AddDefault({701, L"VectorID", L"70101"});
    // The 0 and 7 at the end are InputMode and DataType.
    AddDefault({701, L"dmzs", L"0", 0, 7});
    // type 1206 in both rebar modes
    for (int mode : {0, 1})
    {
        // The two passes write the same rows except for gangjin_mode, 0 and then 1. The schematics
        // below carry no mode, so both modes share them.
        AddDefault({1206, L"VectorID", L"120601", 0, 0, L"", mode});
        AddDefault({1206, L"VectorID_Gj", L"120601", 0, 0, L"", mode});
    }
    AddQuantitySchematic(120601, 1206, RectSchematic(300, 300, {{L"d", L"12"}}), 120601);
    AddRebarSchematic(120601, 1206, RectSchematic(300, 300, {{L"d", L"12"}, {L"wzcd6", L"35*d"}}));
    // composition of type 317
    AddQuantitySchematic(31701, 317, MainGraph(L"SL"));
    // Same number and slots as the quantity form; the title "GJ" instead of "SL" shows which table
    // a picture was read from.
    AddRebarSchematic(31701, 317, MainGraph(L"GJ"));
    // Sub-graphs 1 and 2 are stored twice under the same numbers and differ by kind. Their
    // parameter names, such as S1 in kind "1" and GS1 in kind "3", tell which one was taken.
    AddSubGraph(317, 1, L"1", SubGraph(L"S", L"S1"));
    AddSubGraph(317, 2, L"1", SubGraph(L"X", L"X1"));
    AddSubGraph(317, 1, L"3", SubGraph(L"S", L"GS1"));
    AddSubGraph(317, 2, L"3", SubGraph(L"X", L"GX1"));
    // Drawn without a frame, so the "Y" passed here does not get into the image.
    AddSubGraph(317, 3, L"1", SubGraph(L"Y", L"Y1", false));
    // Has a frame, but its slot "Z" does not occur in the main graph, which offers only "S" and
    // "X".
    AddSubGraph(317, 4, L"1", SubGraph(L"Z", L"Z1"));
    return *this;
}

TestSystemData& TestSystemData::AddDefault(const DefaultRow& row)
{
    m_defaults.push_back(row);
    return *this;
}

TestSystemData& TestSystemData::AddQuantitySchematic(int vectorId, int comType, const Image& image, int twin)
{
    // The record lists table, vectorId, comType, image, twin and kind by position; the members
    // left out keep their defaults. A twin of 0 is written to graphicsid as 0.
    m_schematics.push_back({L"vectorgraph", vectorId, comType, image, twin, L""});
    return *this;
}

TestSystemData& TestSystemData::AddRebarSchematic(int vectorId, int comType, const Image& image)
{
    m_schematics.push_back({L"vectorgraph_graphics", vectorId, comType, image, 0, L""});
    return *this;
}

TestSystemData& TestSystemData::AddSubGraph(int comType, int vectorId, const std::wstring& kind,
                                            const Image& image)
{
    // The record takes vectorId before comType, the other way round from this method's parameters.
    m_schematics.push_back({L"csfvectordiagram", vectorId, comType, image, 0, kind});
    return *this;
}

TestSystemData& TestSystemData::AddSteelDiagram(int id, const Image& image)
{
    // The diagram id travels in vectorId. The comType of 0 is a filler, since the INSERT for
    // steeldiagram does not use it.
    m_schematics.push_back({L"steeldiagram", id, 0, image, 0, L""});
    return *this;
}

TestSystemData& TestSystemData::AddNodeDiagram(int comType, const std::wstring& parmName, int vectorId,
                                               const std::wstring& viewText, int gangjinMode,
                                               const Image& image)
{
    // Goes into the same table as the sub-graphs, but with an empty kind and with a parameter
    // name, display text and rebar mode.
    Schematic diagram{L"csfvectordiagram", vectorId, comType, image, 0, L""};
    diagram.parmName = parmName;
    diagram.viewText = viewText;
    diagram.gangjinMode = gangjinMode;
    m_schematics.push_back(diagram);
    return *this;
}

TestSystemData& TestSystemData::AddGalleryDiagram(int comType, const std::wstring& name, int vectorId,
                                                  int gangjinMode, const std::wstring& msg,
                                                  const Image& image)
{
    // Like a node diagram, with a hint in msg and no view text.
    Schematic diagram{L"csfvectordiagram", vectorId, comType, image, 0, L""};
    diagram.parmName = name;
    diagram.gangjinMode = gangjinMode;
    diagram.msg = msg;
    m_schematics.push_back(diagram);
    return *this;
}

TestSystemData& TestSystemData::AddGalleryLibrary(int comType, const std::wstring& name,
                                                  const std::wstring& code, const std::wstring& text)
{
    m_libraries.push_back({comType, name, code, text});
    return *this;
}

TestSystemData& TestSystemData::SetEntityInfo(int vectorId, const Image& info)
{
    // Only noted here; the bytes reach the row through an UPDATE once the schematics are inserted.
    m_entityInfos.emplace_back(vectorId, info);
    return *this;
}

TestSystemData& TestSystemData::AddSQL(const std::wstring& sql)
{
    m_sql.push_back(sql);
    return *this;
}

void TestSystemData::Create()
{
    // Also succeeds when the folder is already there.
    std::filesystem::create_directories(m_folder);
    const CString path(Win32::FromNative(File().string()));
    // Passed to ZvDataBaseFile::Create() to write the rows, whose tables come from the schema
    // given in the same call.
    auto fill = [&](CConnect_sqlite& db)
    {
        // Results are combined with a bitwise and, so a single 0 keeps ok at 0 (1 & 0 & 1 is 0),
        // while the remaining statements still run.
        int ok = 1;
        for (const DefaultRow& d : m_defaults)
            ok &= db.ExecuteSQL(
                L"INSERT INTO comparamsset (comtype, parmname, parmvalue, InputMode, DataType, "
                L"InvalidMsg, gangjin_mode) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                {d.comType, d.name, d.value, d.inputMode, d.dataType, d.invalidMsg, d.gangjinMode});
        for (const Schematic& s : m_schematics)
        {
            // The last branch below takes any table name not tested before it, which for the
            // adders here means csfvectordiagram. That branch alone replaces an empty image with a
            // default CZVSqlValue; the others bind the image as it is.
            const CZVSqlValue image(s.image);
            if (s.table == L"vectorgraph")
                ok &= db.ExecuteSQL(L"INSERT INTO vectorgraph (vectorid, comtype, graphicsid, VectorGraph) "
                                    L"VALUES (?1, ?2, ?3, ?4)",
                                    {s.vectorId, s.comType, s.twin, image});
            else if (s.table == L"steeldiagram")
                ok &= db.ExecuteSQL(L"INSERT INTO steeldiagram (id, diagram) VALUES (?1, ?2)",
                                    {s.vectorId, image});
            else if (s.table == L"vectorgraph_graphics")
                ok &= db.ExecuteSQL(
                    L"INSERT INTO vectorgraph_graphics (vectorid, comtype, VectorGraph) VALUES (?1, ?2, ?3)",
                    {s.vectorId, s.comType, image});
            else
                ok &= db.ExecuteSQL(
                    L"INSERT INTO csfvectordiagram (comtype, valuevectorid, vectortype, parmName, viewtext, "
                    L"gangjin_mode, VectorGraph, Msg) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                    {s.comType, s.vectorId, s.kind, s.parmName, s.viewText, s.gangjinMode,
                     s.image.empty() ? CZVSqlValue() : image, s.msg});
        }
        for (const Library& l : m_libraries)
            ok &=
                db.ExecuteSQL(L"INSERT INTO csflib (comtype, parmName, libcode, des) VALUES (?1, ?2, ?3, ?4)",
                              {l.comType, l.name, l.code, l.text});
        // Has to follow the schematics, because it updates rows of vectorgraph. A number without
        // such a row changes nothing, and rebar schematics are not touched.
        for (const auto& [vectorId, info] : m_entityInfos)
            ok &= db.ExecuteSQL(L"UPDATE vectorgraph SET vectorinfo = ?1 WHERE vectorid = ?2",
                                {CZVSqlValue(info), vectorId});
        // Last and in the order added, so a test's statements can change or delete any row written
        // above.
        for (const std::wstring& sql : m_sql)
            ok &= db.ExecuteSQL(sql.c_str());
        return ok;
    };
    ASSERT_EQ(ZvDataBaseFile::Create(path, CSysDataFile::GetSchemaSQL(), fill), 1);
    // The file is connected under its number only after it has been filled.
    ASSERT_EQ(CSysDataFile::Connect(path), 1);
    // Reached only when both assertions hold, since a failed ASSERT returns from Create(); the
    // destructor relies on this.
    m_connected = true;
}
} // namespace zvtest
