// The sample host: what the CAD host and the application's other modules do with the
// module in a short session, on a sample project.
//
//   sample_host [project-folder]
//
// Without a folder the project is made in a temporary folder and removed at the end;
// with one, an existing project there is opened, or a new one is made and kept.
#include "CFloorDwg_Control.h"
#include "SL_UIFunction.h"

#include "CadBase/CErrLog.h"
#include "CustomEntities/CZvAcEntity.h"
#include "DialogKernel/ZVERROR.h"
#include "ObjectARX/AcAp.h"

#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CSysDataFile.h"
#include "SysDataService/ZvDataBaseFile.h"
#include "VectorViewLib/CGraphicDocument.h"

#include "ObjectARX/Host.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/ProjectDataServiceDef.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"
#include "Win32/UserAgent.h"
#include "Win32/ZvFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Runs one scripted session from start to stop: it starts the host in a temporary application
// folder, loads the module, writes small system data, opens or makes a project, then inserts
// components, draws and saves floors, refreshes ids and answers the choosers, printing what comes
// back. The helpers pass little to each other directly; they meet in the project's tables, the
// drawings on disk and singletons that hold the current floor and component. Order therefore
// matters: components must exist before DrawFloors draws them, and drawings before they are
// opened. Teardown closes the project, unloads the module and stops the host before folders are
// deleted.
std::string U(const CString& s)
{
    return Win32::ToUtf8(s.GetString());
}

// mkdtemp replaces the six X characters in place, so it needs a writable copy ending in a null. An
// empty path reports failure, which main tests.
fs::path MakeTempFolder(const char* prefix)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        return fs::path();
    return fs::path(buf.data());
}

fs::path ModuleBesideExecutable()
{
    std::error_code ec;
    // The link names the running program's file. If it cannot be read, the path stays empty and
    // the result is the bare library name.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return exe.parent_path() / "libSLUIControl.so";
}

// A rectangular section schematic w x h with its parameter texts beneath it.
std::vector<BYTE> Schematic(double w, double h,
                            const std::vector<std::pair<const wchar_t*, const wchar_t*>>& parms)
{
    CGraphicDocument doc;
    auto* outline = new CPLine;
    outline->AddVertex(CGePoint2d(0, 0), 0, L"A1");
    outline->AddVertex(CGePoint2d(w, 0), 0, L"A2");
    outline->AddVertex(CGePoint2d(w, h), 0, L"A3");
    outline->AddVertex(CGePoint2d(0, h), 0, L"A4");
    outline->SetColor(Gdiplus::Color::Yellow);
    doc.AddDrawable(outline);
    // The first text stands 80 below the outline's base and each further one 70 lower, so four
    // parameters come at -80, -150, -220 and -290.
    double y = -80;
    for (const auto& [name, value] : parms)
    {
        doc.AddDrawable(new CTextParm(CGePoint2d(0, y), value, name, 50, Gdiplus::Color::Green));
        y -= 70;
    }
    // StoreToBuffer hands back an array that is freed here with delete[], after its bytes have
    // been copied into the vector.
    BYTE* image = nullptr;
    long length = 0;
    doc.StoreToBuffer(image, length);
    std::vector<BYTE> bytes(image, image + length);
    delete[] image;
    return bytes;
}

// The application's system data, small: the defaults and schematics of a column (201,
// with a rebar twin) and a beam (302).
bool MakeSystemData(const fs::path& sysData)
{
    const CString path(Win32::FromNative((sysData / "sysdata.zvdb").string()));
    // Handed to ZvDataBaseFile::Create together with the schema, to put the first rows into the
    // new database; its result tells whether the statements worked.
    auto fill = [](CConnect_sqlite& db)
    {
        struct Default
        {
            int type;
            const wchar_t* name;
            const wchar_t* value;
        };
        // The VectorID texts name rows of the vectorgraph table filled below: 20101 for the column
        // and 30201 for the beam. Changing an id here means changing it there too.
        const Default defaults[] = {{201, L"VectorID", L"20101"},    {201, L"VectorID_Gj", L"20101"},
                                    {201, L"hntdj", L"C30"},         {302, L"VectorID", L"30201"},
                                    {302, L"VectorID_Gj", L"30201"}, {302, L"hntdj", L"C25"}};
        // Once a statement gives 0 the result stays 0, though the statements after it still run.
        int ok = 1;
        for (const Default& d : defaults)
            ok &=
                db.ExecuteSQL(L"INSERT INTO comparamsset (comtype, parmname, parmvalue) VALUES (?1, ?2, ?3)",
                              {d.type, d.name, d.value});
        // The third value links a schematic to its rebar twin: the column points to 20101, the row
        // added to vectorgraph_graphics next, while the beam has 0 and gets no such row.
        ok &= db.ExecuteSQL(L"INSERT INTO vectorgraph (vectorid, comtype, graphicsid, VectorGraph) VALUES "
                            L"(20101, 201, 20101, ?1), (30201, 302, 0, ?2)",
                            {CZVSqlValue(Schematic(400, 600, {{L"B", L"400"}, {L"H", L"600"}})),
                             CZVSqlValue(Schematic(250, 500, {{L"B", L"250"}, {L"H", L"500"}}))});
        ok &= db.ExecuteSQL(
            L"INSERT INTO vectorgraph_graphics (vectorid, comtype, VectorGraph) VALUES (20101, 201, ?1)",
            {CZVSqlValue(Schematic(
                400, 600, {{L"B", L"400"}, {L"H", L"600"}, {L"jbzj", L"4C22"}, {L"gj", L"A8@100/200"}}))});
        return ok;
    };
    // The connection is tried only when the file was made.
    return ZvDataBaseFile::Create(path, CSysDataFile::GetSchemaSQL(), fill) && CSysDataFile::Connect(path);
}

// A new project with three floors.
bool MakeSampleProject(const fs::path& folder)
{
    CString wfolder(Win32::FromNative(folder.string()));
    // Creating comes first and opening second; a failure of either ends the function before a
    // floor is added.
    if (!CProjectFolder::CreateProject(wfolder, _T("示例工程")) || !CProjectFolder::OpenProject(wfolder))
        return false;
    struct Floor
    {
        const wchar_t* name;
        const wchar_t* dwg;
    };
    const Floor floors[] = {{L"首层", L"1F.dwg"}, {L"2层", L"2F.dwg"}, {L"3层", L"3F.dwg"}};
    // Numbers the floors 1, 2, 3 in the order of the list.
    int show = 1;
    for (const auto& f : floors)
    {
        // Each floor starts from FLOOR_ID_NONE. The ids are not collected here, since main reads
        // them back from the floor table.
        int floorId = FLOOR_ID_NONE;
        if (!CAccessProject_FloorTable().AddFloor(floorId, f.name, f.dwg, show++))
            return false;
    }
    return true;
}

// Inserts a component as every module of the application does, through the component
// container's callback, and prints what it got.
void InsertAndShow(int type, int floorId, const wchar_t* name)
{
    int comId = 0;
    const int result = CComponentsContainer::InsertGJAllParm(type, floorId, name, 1, comId);
    std::printf("insert %d %s on floor %d: %d, component %d\n", type, U(name).c_str(), floorId, result,
                comId);
    // A result below 1 means there is no component whose parameters could be read.
    if (result < 1)
        return;
    // The data set comes back through the pointer and belongs to this function, which deletes it
    // after printing. Its rows count from 1.
    NDataModelDataSet* parms = nullptr;
    if (CSLComponentManager::Instance()->GetComParmDataSet(comId, parms))
    {
        std::printf("  parameters:");
        for (int row = 1; row <= parms->GetRowCount(); ++row)
            std::printf(" %s=%s;",
                        U(parms->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row)).c_str(),
                        U(parms->GetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row)).c_str());
        std::printf("\n");
        delete parms;
    }
    // Handled like the set above: filled through the pointer, printed and deleted here.
    CProject_VectorParmsTable* vectorParms = nullptr;
    if (CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, vectorParms))
    {
        std::printf("  schematic parameters:");
        for (int row = 1; row <= vectorParms->GetRowCount(); ++row)
            std::printf(
                " %s=%s;",
                U(vectorParms->GetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, row)).c_str(),
                U(vectorParms->GetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, row)).c_str());
        std::printf("\n");
        delete vectorParms;
    }
    CString note;
    CAccessProject_ComponentsTable().GetComponentBz(comId, note);
    std::printf("  rebar note: %s\n", U(note).c_str());
}

// A drawing for each floor that has none yet: one component entity for each of the
// floor's components, beams drawn as beams.
void DrawFloors(const fs::path& folder)
{
    // Both tables are read once, before the loop, and the components are then scanned again for
    // each floor.
    std::unique_ptr<CProject_FloorTable> floors(CAccessProject_FloorTable().GetDataSet());
    std::unique_ptr<CProject_ComponentsTable> components(CAccessProject_ComponentsTable().GetDataSet());
    if (!floors || !components)
        return;
    for (int f = 1; f <= floors->GetRowCount(); ++f)
    {
        const int floorId = floors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, f);
        const CString name = floors->GetAsString(CProject_FloorTable::CFieldInfo::filename, f);
        const fs::path file = folder / Win32::NativePath(name.GetString());
        // An existing drawing is left alone, so a second run on a kept project does not overwrite
        // what an earlier session saved. A floor without a file name has nothing to draw into.
        if (name.IsEmpty() || fs::exists(file))
            continue;
        // The first argument asks for a default drawing, which brings the model space opened
        // below; the second says that no document belongs to the database.
        AcDbDatabase db(true, true);
        AcDbBlockTable* blocks = nullptr;
        AcDbBlockTableRecord* model = nullptr;
        if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
            continue;
        Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        // Closed before the result is looked at, so that the table is not left open when model
        // space cannot be had.
        blocks->close();
        if (es != Acad::eOk)
            continue;
        int drawn = 0;
        for (int c = 1; c <= components->GetRowCount(); ++c)
        {
            // The table holds the components of the whole project, so those of other floors are
            // passed over.
            if (components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::floorid, c) != floorId)
                continue;
            const int type = components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::comtype, c);
            const CString comName = components->GetAsString(CProject_ComponentsTable::CFieldInfo::comname, c);
            // Integer division gives the type group: 302 and 313 both give 3 and become beams,
            // while 201 gives 2 and becomes a plain component entity.
            CZvAcEntity* ent =
                type / 100 == 3 ? new CZvAcLiang(type, comName) : new CZvAcEntity(type, comName);
            ent->SetComId(components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::id, c));
            // After a successful append the database owns the entity, which then only has to be
            // closed. After a failed one it still belongs to this code and is deleted.
            if (model->appendAcDbEntity(ent) == Acad::eOk)
            {
                ent->close();
                ++drawn;
            }
            else
                delete ent;
        }
        // Model space has been open for writing since getAt and is closed before the database is
        // written out.
        model->close();
        if (db.saveAs(CString(Win32::FromNative(file.string()).c_str()), false, AcDb::kDHL_CURRENT) ==
            Acad::eOk)
            std::printf("drew %s with %d component(s)\n", U(name).c_str(), drawn);
    }
}

// Opens the floor's drawing as the application does, draws a column that the project
// does not know, saves the drawing through the module and prints the quick component-id
// check that followed the save.
void SaveFloorAndShowCheck(int floorId)
{
    // Makes this floor the current one before its drawing is opened.
    CSLComponentManager::Instance()->SetCurFloorID(floorId);
    CFloorDwg_Control* floors = CFloorDwg_Control::Instance();
    // The opened drawing is expected to be the current document; a failed opening gives null and
    // ends the function below.
    AcApDocument* doc = floors->OpenDWGFile_FloorID(floorId, 1) ? acDocManager->curDocument() : nullptr;
    if (!doc)
    {
        std::printf("cannot open the drawing of floor %d\n", floorId);
        return;
    }
    {
        // The lock lasts to the end of this block, so the drawing is changed under it and released
        // before the save.
        AcAxDocLock lock;
        AcDbBlockTable* blocks = nullptr;
        AcDbBlockTableRecord* model = nullptr;
        if (doc->database()->getBlockTable(blocks, AcDb::kForRead) == Acad::eOk)
        {
            if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) == Acad::eOk)
            {
                auto* ent = new CZvAcEntity(201, _T("KZ-未登记"));
                // An id far above those of a small project, which gives the check after the save
                // an entity to report.
                ent->SetComId(99999);
                if (model->appendAcDbEntity(ent) == Acad::eOk)
                    ent->close();
                else
                    delete ent;
                model->close();
            }
            blocks->close();
        }
    }
    // Remembers how many entries the log already has, so that only those added by the save are
    // printed: with 3 before and 5 after, the loop prints entries 3 and 4.
    const size_t logged = ZVERROR::Entries().size();
    const int saved = floors->SaveAllDWGFile();
    std::printf("saved %s: %d; the quick component-id check logged:\n", U(doc->fileName()).c_str(), saved);
    const auto entries = ZVERROR::Entries();
    for (size_t i = logged; i < entries.size(); ++i)
        std::printf("  %s\n", U(entries[i].text).c_str());
}

// The component entities of the current floor's drawing that disagree with the
// components table, as the consistency report logs them, printed.
void PrintReport(const char* when)
{
    // Emptied first, so that the count covers this check alone.
    ZvCls::oth::CErrLog::Instance()->Clear();
    CFloorDwg_Control::Instance()->CheckCurDWG_CADGJ();
    int lines = 0;
    // The log may hold other entries too; those with code 11 are the ones printed and counted.
    for (const auto& e : ZvCls::oth::CErrLog::Instance()->Entries())
        if (e.code == 11)
        {
            std::printf("  %s\n", U(e.text).c_str());
            ++lines;
        }
    std::printf("the consistency report %s the refresh: %d wrong entit%s\n", when, lines,
                lines == 1 ? "y" : "ies");
}

// Gives the floor's drawing columns whose ids are wrong (an id of no component, the id of
// another floor's column, no id at all) on the columns' layer of the layer table, prints
// the report, refreshes the component ids of the floor and prints the report again.
void RefreshFloorAndShowReport(int floorId, int otherFloorComId)
{
    CSLComponentManager::Instance()->SetCurFloorID(floorId);
    CFloorDwg_Control* floors = CFloorDwg_Control::Instance();
    // As in SaveFloorAndShowCheck, null stands for a drawing that could not be opened.
    AcApDocument* doc = floors->OpenDWGFile_FloorID(floorId, 1) ? acDocManager->curDocument() : nullptr;
    if (!doc)
    {
        std::printf("cannot open the drawing of floor %d\n", floorId);
        return;
    }
    const CString layer = _T("柱");
    CAccessProject_LayerInfoTable::CLayerInfo info;
    // The row is added only when the layer table has none for this layer, so running again on a
    // kept project does not add another.
    if (!CAccessProject_LayerInfoTable().GetLayerInfo(layer, info))
    {
        info.m_nFloorID = floorId;
        info.m_nComType = 201;
        info.m_strLayer = layer;
        CAccessProject_LayerInfoTable().AddLayerInfo(info);
    }
    {
        // Covers the changes to layers and entities alike, and ends before the report and the
        // refresh work on the same drawing.
        AcAxDocLock lock;
        AcDbDatabase* db = doc->database();
        AcDbLayerTable* layers = nullptr;
        if (db->getLayerTable(layers, AcDb::kForWrite) == Acad::eOk)
        {
            // The layer may already be in a drawing saved earlier. It has to exist before the
            // entities below are put on it by name.
            if (!layers->has(layer))
            {
                auto* rec = new AcDbLayerTableRecord;
                rec->setName(layer);
                // The same ownership rule as for entities: close the record once the table has it,
                // delete it if the table refused it.
                if (layers->add(rec) == Acad::eOk)
                    rec->close();
                else
                    delete rec;
            }
            layers->close();
        }
        struct Wrong
        {
            const wchar_t* name;
            int comId; // 0: none
        };
        // Three ways to be wrong. If main found no KZ2 on the other floor, otherFloorComId is 0
        // and the second entity carries no id either.
        const Wrong wrong[] = {{L"KZ1", 88888}, {L"KZ2", otherFloorComId}, {L"KZ-新", 0}};
        AcDbBlockTable* blocks = nullptr;
        AcDbBlockTableRecord* model = nullptr;
        if (db->getBlockTable(blocks, AcDb::kForRead) == Acad::eOk)
        {
            if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) == Acad::eOk)
            {
                for (const Wrong& w : wrong)
                {
                    auto* ent = new CZvAcEntity(201, w.name);
                    // For 0 the setter is not called, so the entity keeps whatever the constructor
                    // gave it.
                    if (w.comId)
                        ent->SetComId(w.comId);
                    ent->setLayer(layer);
                    if (model->appendAcDbEntity(ent) == Acad::eOk)
                        ent->close();
                    else
                        delete ent;
                }
                model->close();
            }
            blocks->close();
        }
    }
    // Taken before the refresh, to have a count to set against the second report.
    PrintReport("before");

    CFloorDwg_Control::CUpdataInfo update;
    // The two arrays run in parallel: each floor id needs an info entry at the same index.
    update.m_arrFloorId.Add((UINT)floorId);
    update.m_arrFloorInfo.Add(CFloorDwg_Control::CUpdataFloorInfo());
    update.m_bUpdateFromDb = 1;
    // ReFreshComIDAllFloor takes no arguments and works on what was set here, so this call has to
    // come first.
    floors->SetUpdataAllFloorInfo(update);
    floors->ReFreshComIDAllFloor();
    std::printf("refreshed the component ids of floor %d; the components of the floor now:\n", floorId);
    // Read anew after the refresh, so the list shows the table as the refresh left it. The loop
    // also tests the pointer, so a missing data set prints nothing.
    std::unique_ptr<CProject_ComponentsTable> components(CAccessProject_ComponentsTable().GetDataSet());
    for (int c = 1; components && c <= components->GetRowCount(); ++c)
        if (components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::floorid, c) == floorId)
            std::printf("  %d %s\n", components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::id, c),
                        U(components->GetAsString(CProject_ComponentsTable::CFieldInfo::comname, c)).c_str());
    PrintReport("after");
    // The refreshed drawing is saved only after the second report has been printed.
    floors->SaveAllDWGFile();
}

// The quantity run's component-type rule tree of the system data.
bool MakeTypeTree(const fs::path& sysData)
{
    // SampleUser finds tree items by their text, so the names 梁, 装饰 and 房间 here must stay the same
    // as in its click paths.
    return Win32::WriteWholeFile(
        (sysData / "GJTypeTree.xml").string(),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TypeTree>\n"
        "  <Node ComType=\"200\" Name=\"柱\"/>\n  <Node ComType=\"201\" Name=\"框架柱\"/>\n"
        "  <Node ComType=\"300\" Name=\"梁\"/>\n  <Node ComType=\"302\" Name=\"框架梁\"/>\n"
        "  <Node ComType=\"303\" Name=\"次梁\"/>\n  <Node ComType=\"700\" Name=\"装饰\"/>\n"
        "  <Node ComType=\"701\" Name=\"房间\"/>\n</TypeTree>\n");
}

// The user at the screen, scripted: in the floor/component-type chooser they check the
// floor "2层" and the type "房间", in the floor chooser they uncheck "3层", in the component
// chooser the beams, and press OK; every message box gets its default button.
class SampleUser : public Win32::IUserAgent
{
public:
    int OnMessageBox(const Win32::MessageBoxRecord& box) override
    {
        return Win32::DefaultMessageBoxResult(box.type);
    }
    bool OnModalDialog(HWND dialog) override
    {
        // The dialogs are told apart by their controls. One with control 345 is the component
        // chooser; failing that, one without 352 is the plain floor chooser; one that has 352
        // offers floors in 351 and types in 352.
        if (HWND components = ::GetDlgItem(dialog, 345))
            // the component chooser: every component starts checked; they leave out the beams
            ClickCheckBox(components, {L"所有构件", L"梁"});
        else if (!::GetDlgItem(dialog, 352))
            // the floor chooser: every floor starts checked; they leave out "3层"
            ClickCheckBox(::GetDlgItem(dialog, 351), {L"3层"});
        else
        {
            ClickCheckBox(::GetDlgItem(dialog, 351), {L"2层"});
            ClickCheckBox(::GetDlgItem(dialog, 352), {L"所有构件", L"装饰", L"房间"});
        }
        // The check boxes are clicked first, because OK ends the dialog. The point lies a little
        // inside the button's corner.
        Click(::GetDlgItem(dialog, IDOK), POINT{10, 10});
        return true;
    }

private:
    // The code selects the relation: the root (with a null item), the next sibling or the first
    // child. Null comes back when there is none.
    static HTREEITEM Next(HWND tree, HTREEITEM item, UINT code)
    {
        return reinterpret_cast<HTREEITEM>(
            ::SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
    }
    static std::wstring Text(HWND tree, HTREEITEM item)
    {
        // Starts empty, so an item whose text cannot be fetched gives an empty string. Longer
        // texts are cut to fit the 256 characters, the closing null included.
        wchar_t buf[256] = L"";
        TVITEMW it{};
        it.mask = TVIF_TEXT | TVIF_HANDLE;
        it.hItem = item;
        it.pszText = buf;
        it.cchTextMax = 256;
        ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
        return buf;
    }
    // The item at the end of the path of texts, shown, and a click on its check box.
    static void ClickCheckBox(HWND tree, const std::vector<std::wstring>& path)
    {
        // level is the first item of the row of siblings being searched, item the match in it. For
        // 所有构件 then 梁, the roots are searched first, then the children of the match, and the last
        // match is clicked.
        HTREEITEM level = Next(tree, nullptr, TVGN_ROOT), item = nullptr;
        for (const std::wstring& text : path)
        {
            // Cleared for each text, since the inner loop stops as soon as item is set and would
            // otherwise not search at all.
            item = nullptr;
            for (HTREEITEM h = level; h && !item; h = Next(tree, h, TVGN_NEXT))
                if (Text(tree, h) == text)
                    item = h;
            // When a text is missing nothing is clicked, and the dialog is confirmed with that box
            // as it was.
            if (!item)
                return;
            // Goes one level down. A leaf gives null, so a further text would not be found.
            level = Next(tree, item, TVGN_CHILD);
        }
        ::SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
        // TVM_GETITEMRECT expects the item's handle at the start of the very rectangle it fills.
        // TRUE asks for the text's rectangle only, which is why the item is scrolled into view
        // first.
        RECT r{};
        *reinterpret_cast<HTREEITEM*>(&r) = item;
        ::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
        // The check box is the state icon left of the text, so the click goes half an icon to the
        // left. Were the text to begin at 40 and the icon 16 wide, x would be 32.
        Click(tree, POINT{r.left - ZV_TREE_STATE_ICON / 2, (r.top + r.bottom) / 2});
    }
    static void Click(HWND control, POINT at)
    {
        ::PostMessageW(control, WM_LBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
        ::PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        // The button messages are only posted, so they are dispatched here before the next click;
        // a later click then finds the effect of this one.
        Win32::PumpMessages();
    }
};

// Asks for floors and component types as the application's other modules do, and
// prints what the chooser handed back.
void ChooseFloorsAndTypes(int currentFloor)
{
    // the floor's first beam is the current component: its type group starts checked
    CSLComponentManager::Instance()->SetCurFloorID(currentFloor);
    std::unique_ptr<CProject_ComponentsTable> components(CAccessProject_ComponentsTable().GetDataSet());
    // Stops at the first row that is on this floor and in type group 3. Without one, the current
    // component stays as it was.
    for (int row = 1; components && row <= components->GetRowCount(); ++row)
        if (components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::floorid, row) == currentFloor &&
            components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::comtype, row) / 100 == 3)
        {
            CSLComponentManager::Instance()->SetCurComID(
                components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::id, row));
            break;
        }
    // The agent is a local object, so it must be taken out again before the function returns. It
    // has to be set before the chooser opens, as the call comes back only when the dialog has been
    // answered.
    SampleUser user;
    Win32::SetUserAgent(&user);
    CUIntArray floors, types;
    const int chosen = SL_UIFunction::Get_Choose_Floor_ComType(_T("选择楼层和构件"), floors, types, 1);
    Win32::SetUserAgent(nullptr);
    std::printf("the floor/component-type chooser answered %d: floors", chosen);
    for (UINT f : floors)
        std::printf(" %u", f);
    std::printf("; types");
    for (UINT t : types)
        std::printf(" %u", t);
    std::printf("\n");
}

void PrintIds(const char* what, int answer, const CUIntArray& ids)
{
    std::printf("%s answered %d:", what, answer);
    for (UINT id : ids)
        std::printf(" %u", id);
    std::printf("\n");
}

// Asks for floors, and for components under their types, as the application's other
// modules do, and prints the ids handed back.
void ChooseFloorsAndComponents()
{
    // One agent serves both dialogs, since OnModalDialog works out which one it has been given.
    SampleUser user;
    Win32::SetUserAgent(&user);
    CUIntArray floors, components;
    const int floorAnswer = SL_UIFunction::Get_Choose_Floor(_T("选择楼层"), floors);
    const int componentAnswer = SL_UIFunction::GetChooseGJDlg(_T("选择构件"), 1, 0, components);
    Win32::SetUserAgent(nullptr);
    PrintIds("the floor chooser", floorAnswer, floors);
    PrintIds("the component chooser", componentAnswer, components);
}

// The column's rebar schematic as a picture in the project folder.
void WriteSchematicPicture(const fs::path& folder)
{
    void* image = nullptr;
    // Stays 0 when no schematic comes back; the document is then not opened and no picture is
    // written.
    long length = 0;
    CProject_ManageVectorGraph::GetGJVectorData(20101, image, length);
    CGraphicDocument doc;
    const bool opened = length > 0 && doc.OpenDocument(image, length);
    // The picture below is written from doc alone, so the bytes can go now. Deleting a null
    // pointer does nothing.
    delete[] static_cast<BYTE*>(image);
    const fs::path svg = folder / "20101.svg";
    if (opened && doc.SaveSvgFile(CString(Win32::FromNative(svg.string()))))
        std::printf("wrote the column's rebar schematic to %s\n", svg.c_str());
}
} // namespace

int main(int argc, char** argv)
{
    // A folder given by the user is kept at the end; one made here is removed.
    bool keepProject = argc > 1;
    fs::path projectFolder = keepProject ? fs::absolute(argv[1]) : MakeTempFolder("sample-project");
    fs::path appFolder = MakeTempFolder("sample-app");
    if (projectFolder.empty() || appFolder.empty())
    {
        std::fprintf(stderr, "cannot make the temporary folders\n");
        return 1;
    }
    // These folders are made before the host starts, and MakeSystemData and MakeTypeTree write
    // into SysData without creating it.
    fs::create_directories(appFolder / "SysData");
    fs::create_directories(appFolder / "Log");

    ArxHost::Options options;
    options.applicationFolder = Win32::FromNative(appFolder.string());
    ArxHost::Start(options);
    std::printf("host started; application folder %s\n", appFolder.c_str());

    std::wstring error;
    fs::path module = ModuleBesideExecutable();
    HINSTANCE app = ArxHost::LoadApplication(Win32::FromNative(module.string()), &error);
    if (!app)
    {
        std::fprintf(stderr, "cannot load %s: %s\n", module.c_str(), Win32::ToUtf8(error).c_str());
        ArxHost::Stop();
        return 1;
    }
    std::printf("loaded %s\n", module.c_str());

    // The type tree is written only if the database was made and connected. Both come before the
    // inserts and choosers further down.
    if (MakeSystemData(appFolder / "SysData") && MakeTypeTree(appFolder / "SysData"))
        std::printf("made the system data in %s\n", (appFolder / "SysData").c_str());

    fs::create_directories(projectFolder);
    CString wproject(Win32::FromNative(projectFolder.string()));
    // Opening is tried only where a project file exists. A folder without one, or with one that
    // does not open, goes on to MakeSampleProject.
    bool opened = fs::exists(projectFolder / "project.zvdb") && CProjectFolder::OpenProject(wproject);
    if (!opened && !MakeSampleProject(projectFolder))
    {
        std::fprintf(stderr, "cannot make a project in %s\n", projectFolder.c_str());
        ArxHost::Stop();
        return 1;
    }
    std::printf("%s project %s\n", opened ? "opened" : "made the sample", projectFolder.c_str());

    // Parallel arrays: names[i] belongs to floor ids[i].
    CUIntArray ids;
    CStringArray names;
    CAccessProject_FloorTable().GetFloorInfo_FloorID_LCMC(ids, names);
    std::printf("floors:");
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        std::printf(" %u %s;", ids[i], U(names[i]).c_str());
    std::printf("\n");

    std::printf("product: %s (%s), version %s, full version %s\n",
                U(SL_UIFunction::GetFullSoftName()).c_str(), U(SL_UIFunction::GetSimSoftName()).c_str(),
                U(SL_UIFunction::GetSoftVersion(0)).c_str(), U(SL_UIFunction::GetFullSoftVersion(0)).c_str());

    // Only a newly made project gets components, so a kept one does not collect more with each
    // run. KZ1 and KL1 go on the first floor and KZ2 on the second, with id 1 as the fallback when
    // the list is too short.
    if (!opened)
    {
        InsertAndShow(201, ids.GetSize() ? (int)ids[0] : 1, L"KZ1");
        InsertAndShow(313, ids.GetSize() ? (int)ids[0] : 1, L"KL1");
        InsertAndShow(201, ids.GetSize() > 1 ? (int)ids[1] : 1, L"KZ2");
        WriteSchematicPicture(projectFolder);
    }

    // Comes after the inserts, because a drawing is made once, from the components present at that
    // moment.
    DrawFloors(projectFolder);
    if (ids.GetSize())
        SaveFloorAndShowCheck((int)ids[0]);
    if (ids.GetSize() > 1)
    {
        // Stays 0 if KZ2 is not found, which RefreshFloorAndShowReport takes as no id.
        int otherColumn = 0;
        CAccessProject_ComponentsTable().FindComponent_ComName(_T("KZ2"), 201, otherColumn, (int)ids[1]);
        RefreshFloorAndShowReport((int)ids[0], otherColumn);
    }

    if (ids.GetSize())
        ChooseFloorsAndTypes((int)ids[0]);
    // Needs no floor id, so it runs even when the floor list is empty.
    ChooseFloorsAndComponents();

    if (SL_UIFunction::PrintProjectLog(_T("示例宿主: 会话开始")))
        std::printf("wrote a line to %s\n", (projectFolder / "prject.log").c_str());

    // The project is closed while the module is still loaded, and the host stops last, after the
    // database connection has been dropped.
    CProjectFolder::CloseProject();
    ArxHost::UnloadApplication(app);
    CConnectManager::Instance()->DisConnectDataBase(1);
    std::printf("unloaded the module\n");
    ArxHost::Stop();
    std::printf("host stopped\n");

    // Errors in deleting are ignored, so a leftover file does not change the exit code.
    std::error_code ec;
    fs::remove_all(appFolder, ec);
    if (!keepProject)
        fs::remove_all(projectFolder, ec);
    return 0;
}
