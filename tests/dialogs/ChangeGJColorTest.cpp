// The component-colour dialog as the application opens it: the current floor's types with
// their 2D and 3D colours in a tree grid, edited through the host's colour dialog, kept in
// scheme files and applied to the floor drawings, the layer information and the axis
// colour. Three floors: floor 1 open as a document, floors 2 and 3 on disk; each drawing
// has a locked axis layer (ZV_轴网dim) and another locked layer (KL).
#include "CFloorDwg_Control.h"
#include "DialogGlobals.h"
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestDrawings.h"
#include "TestLogs.h"
#include "TestProject.h"
#include "TreeGridDriver.h"
#include "dialogs/CDlg_ChangeGJColor.h"
#include "resource.h"

#include "ComponentService/CSL_GJComTypeTreeManager.h"
#include "CustomEntities/CZvAcEnt3D.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "ObjectARX/AcCmColor.h"
#include "ObjectARX/HostControl.h"
#include "ObjectARX/UserInput.h"
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zvtest;

namespace
{
using Texts = std::vector<std::wstring>;

int Aci(int index)
{
    return (int)(0xC3000000u | (unsigned)index);
}
int True(int r, int g, int b)
{
    return (int)(0xC2000000u | (unsigned)r << 16 | (unsigned)g << 8 | (unsigned)b);
}
// A path of the test's folders from a name the system writes in Chinese.
std::filesystem::path Native(const std::wstring& name)
{
    return std::filesystem::path(Win32::ToUtf8(name));
}

AcCmColor Colour(int value)
{
    AcCmColor c;
    c.setColor((Adesk::UInt32)value);
    return c;
}

const char* const kTrees = R"(<ComTypeTrees><Tree Name="All">
  <Node Name="柱" Id="200" Kind="2"><Node Name="框架柱" Id="201" Kind="3"/></Node>
  <Node Name="梁" Id="300" Kind="2"><Node Name="框架梁" Id="302" Kind="3"/></Node>
  <Node Name="辅助线" Id="1000" Kind="2"><Node Name="轴网" Id="1001" Kind="3"/></Node>
</Tree></ComTypeTrees>)";

const Texts kLayers = {L"KZ",         L"KZ3D",       L"KL",        L"KL3D", L"ZV_轴网",
                       L"ZV_轴网dim", L"ZV_轴网Aid", L"ZV_轴网3D", L"Q"};

// The grid's rows: the groups and their types, the axis grid unlocked and locked.
enum Row
{
    kColumns = 1,
    kFrameColumn,
    kBeams,
    kFrameBeam,
    kAux,
    kAxisUnlocked,
    kAxisLocked
};
} // namespace

class ChangeGJColor : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;

    void SetUp() override
    {
        std::ofstream(host.SysDataFolder() / "SL_GJComTypeTree.xml") << kTrees;
        std::filesystem::create_directories(host.SysDataFolder() / Native(L"颜色方案"));
        project.AddFloor(1, L"首层", L"1F.dwg", 10)
            .AddFloor(2, L"2层", L"2F.dwg", 20)
            .AddFloor(3, L"3层", L"3F.dwg", 30);
        project.Create();
        for (int floor : {1, 2, 3})
        {
            AddLayerRow(floor, 201, L"KZ", Aci(1), Aci(3));
            AddLayerRow(floor, 302, L"KL", True(255, 0, 0), Aci(5));
            AddLayerRow(floor, 1001, L"ZV_轴网", Aci(2), Aci(6));
            AddLayerRow(floor, 401, L"Q", Aci(4), Aci(4)); // a type the civil tree does not name
            WriteFloorDrawing(project.File(std::to_wstring(floor) + L"F.dwg"), floor == 2);
        }
        TestDrawing all;
        for (const auto& l : {L"KZ3D", L"KL3D", L"ZV_轴网3D"})
            all.Layer(l);
        all.Save(project.File(L"AllFloor.Dwg"));
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetColorOfAxis(std::to_wstring(Aci(8)).c_str()), 1);
        ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(1), 1);
        // opened under the path the project gives its floor drawings
        const std::wstring floor1 =
            std::wstring(CConnectManager::Instance()->GetFileDir(0).GetString()) + L"\\1F.dwg";
        ASSERT_NE(ArxHost::UserOpenDocument(floor1), nullptr);
    }
    void TearDown() override { CSL_GJComTypeTreeManager::Release(); }

    static void AddLayerRow(int floor, int comType, const std::wstring& layer, int color, int showColor)
    {
        CAccessProject_LayerInfoTable::CLayerInfo info;
        info.m_nFloorID = floor;
        info.m_nComType = comType;
        info.m_strLayer = layer.c_str();
        info.m_nColor = color;
        info.m_nShowColor = showColor;
        ASSERT_EQ(CAccessProject_LayerInfoTable().AddLayerInfo(info), 1);
    }
    static void WriteFloorDrawing(const std::filesystem::path& file, bool with3D)
    {
        TestDrawing d;
        for (const auto& l : kLayers)
            d.Layer(l);
        d.LockLayer(L"ZV_轴网dim").LockLayer(L"KL");
        if (with3D)
        {
            auto* body = new CZvAcEnt3D(201, L"KZ1");
            body->setLayer(L"KZ3D");
            d.Append(body);
        }
        d.Save(file);
    }

    CDlg_ChangeGJColor* Show()
    {
        EXPECT_EQ(SL_UIFunction::ShowChangeGjColorDlg(), 1);
        return g_pChangeGjColorDlg;
    }
    DialogDriver User() { return DialogDriver(g_pChangeGjColorDlg->m_hWnd); }
    TreeGridDriver Grid() { return TreeGridDriver(User().Control(IDC_GRID_GJCOLOR)); }
    NDataModelDataSet* Table() { return g_pChangeGjColorDlg->m_gridColor.GetDataSet(); }
    int Cell(int row, const wchar_t* field) { return Table()->GetAsInteger(field, row); }
    struct Buttons
    {
        bool applyFloor, applyProject, save;
        bool operator==(const Buttons& o) const
        {
            return applyFloor == o.applyFloor && applyProject == o.applyProject && save == o.save;
        }
    };
    Buttons ButtonStates()
    {
        DialogDriver d = User();
        return {d.IsEnabled(IDC_BUTTON_APPLYFLOOR), d.IsEnabled(IDC_BUTTON_APPLYPROJECT),
                d.IsEnabled(IDC_BUTTON_SAVESCHEME)};
    }
    // The user double-clicks the colour of a row and picks the colour in the host's dialog.
    void PickColour(int row, int colour)
    {
        ScriptedUser user;
        user.ExpectColorDialog(ArxHost::ColorDialogReply::Picked(Colour(colour)));
        Grid().DoubleClick(row, 1);
    }

    // A layer's colour in a database, or in a drawing file read back.
    static int LayerColour(AcDbDatabase* db, const wchar_t* layer)
    {
        AcDbLayerTable* table = nullptr;
        if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
            return -1;
        AcDbLayerTableRecord* record = nullptr;
        const Acad::ErrorStatus es = table->getAt(layer, record, AcDb::kForRead);
        table->close();
        if (es != Acad::eOk)
            return -1;
        const int value = (int)record->color().color();
        record->close();
        return value;
    }
    int FileLayerColour(const wchar_t* file, const wchar_t* layer)
    {
        AcDbDatabase db(false, true);
        if (db.readDwgFile(ModulePathText(project.File(file)).c_str()) != Acad::eOk)
            return -1;
        return LayerColour(&db, layer);
    }
    AcDbDatabase* OpenFloorDb() { return acDocManager->curDocument()->database(); }
    static std::pair<int, int> LayerRow(int floor, int comType)
    {
        std::unique_ptr<CProject_LayerInfoTable> set(
            CAccessProject_LayerInfoTable().GetFloorID_DataSet(floor));
        for (int r = 1; set && r <= set->GetRowCount(); ++r)
            if (set->GetAsInteger(_T("comtype"), r) == comType)
                return {set->GetAsInteger(_T("color"), r), set->GetAsInteger(_T("showcolor"), r)};
        return {0, 0};
    }
};

TEST_F(ChangeGJColor, OpensWithTheNamedTypesOfTheCurrentFloorTheAxisGridTwiceAndTheButtonsOff)
{
    Show();
    DialogDriver d = User();
    EXPECT_EQ(d.Caption(), L"构件颜色");
    EXPECT_TRUE(::IsWindowVisible(d.Handle()));
    EXPECT_EQ(d.ComboItems(IDC_COMBO_COLORMODE), (Texts{L"二维", L"三维"}));
    EXPECT_EQ(d.Text(IDC_COMBO_COLORMODE), L"二维");
    EXPECT_EQ(d.Text(IDC_STATIC_SCHEME), L"");
    EXPECT_EQ(ButtonStates(), (Buttons{false, false, false}));
    EXPECT_TRUE(d.IsEnabled(IDC_BUTTON_OPENSCHEME) && d.IsEnabled(IDC_BUTTON_SAVESCHEMEAS) &&
                d.IsEnabled(IDCANCEL));

    TreeGridDriver g = Grid();
    const Texts names = {L"构件类型", L"柱",     L"框架柱",     L"梁",
                         L"框架梁",   L"辅助线", L"轴网(解锁)", L"轴网(上锁)"};
    for (int r = 0; r < (int)names.size(); ++r)
    {
        EXPECT_EQ(g.CellText(r, 0), names[(size_t)r]) << r;
        EXPECT_EQ(g.CellText(r, 1), r == 0 ? L"二维颜色" : L"") << r;
    }
    CTreeGridCtrl* grid = g.Object();
    EXPECT_EQ(grid->GetRowCount(), 8); // the unnamed type 401 and its group are left out
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(grid->GetTreeLevel(r), r == kColumns || r == kBeams || r == kAux ? 1 : 2) << r;

    // the colour column of the type rows in the 2D colours; groups and header keep the grid's
    struct Paint
    {
        int row;
        COLORREF bk;
    };
    const COLORREF plain = g.CellBackground(kColumns, 1);
    EXPECT_EQ(g.CellBackground(kColumns, 0), plain);
    for (const Paint& p : {Paint{kFrameColumn, acedGetRGB(1)}, Paint{kFrameBeam, 0x0000FF},
                           Paint{kAxisUnlocked, acedGetRGB(2)}, Paint{kAxisLocked, acedGetRGB(8)},
                           Paint{kBeams, plain}, Paint{kAux, plain}})
        EXPECT_EQ(g.CellBackground(p.row, 1), p.bk) << p.row;
    // the unlocked axis row shows its 2D colour in 3D too; the locked one the project's colour
    EXPECT_EQ(Cell(kAxisUnlocked, L"showcolor"), Aci(2));
    EXPECT_EQ(Cell(kAxisLocked, L"comtype"), 1002);
    EXPECT_EQ(Table()->GetAsString(_T("layer"), kAxisLocked), L"ZV_轴网");
    EXPECT_EQ(Cell(kAxisLocked, L"color"), Aci(8));

    // the 3D mode paints the 3D colours; rows with equal colours stay as they were
    d.SelectCombo(IDC_COMBO_COLORMODE, 1);
    EXPECT_EQ(g.CellText(0, 1), L"三维颜色");
    EXPECT_EQ(g.CellBackground(kFrameColumn, 1), acedGetRGB(3));
    EXPECT_EQ(g.CellBackground(kFrameBeam, 1), acedGetRGB(5));
    EXPECT_EQ(g.CellBackground(kAxisUnlocked, 1), acedGetRGB(2));
    EXPECT_EQ(g.CellBackground(kAxisLocked, 1), acedGetRGB(8));
    d.SelectCombo(IDC_COMBO_COLORMODE, 0);
    EXPECT_EQ(g.CellText(0, 1), L"二维颜色");
    EXPECT_EQ(g.CellBackground(kFrameBeam, 1), 0x0000FFu);
    // clicks select no cell
    g.Click(kFrameBeam, 0);
    EXPECT_FALSE(grid->IsSelectable());
}

TEST_F(ChangeGJColor, ColourConversionForThePaint)
{
    struct Case
    {
        int value;
        COLORREF screen;
    };
    const Case cases[] = {
        {True(255, 0, 0), 0x0000FF},
        {True(0, 0, 255), 0xFF0000},
        {True(0x12, 0x34, 0x56), 0x563412},
        {Aci(1), acedGetRGB(1)},
        {Aci(7), 0xFFFFFF},
        {Aci(250), acedGetRGB(250)},
        {7, acedGetRGB(7)},
        {(int)0xC1000000u, acedGetRGB(0)}, // by block: index 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGridCtrlForGjChangeColor::ScreenColour(c.value), c.screen) << std::hex << c.value;
    EXPECT_EQ(acedGetRGB(1), 0x0000FFu);
    EXPECT_EQ(acedGetRGB(5), 0xFF0000u);
}

TEST_F(ChangeGJColor, DoubleClicksEditOnlyTheColourOfATypeRow)
{
    Show();
    TreeGridDriver g = Grid();
    {
        ScriptedUser user; // no colour dialog for the header, a group row or the name column
        g.DoubleClick(0, 1);
        g.DoubleClick(kBeams, 1);
        g.DoubleClick(kFrameColumn, 0);
    }
    EXPECT_TRUE(ArxHost::ColorDialogs().empty());
    EXPECT_EQ(Cell(kFrameColumn, L"iscolorchanged"), 0);

    // cancelled: the colour stays, the flag of the mode is set, the buttons stay off
    {
        ScriptedUser user;
        user.ExpectColorDialog(ArxHost::ColorDialogReply::Cancel());
        g.DoubleClick(kFrameColumn, 1);
    }
    ASSERT_EQ(ArxHost::ColorDialogs().size(), 1u);
    const ArxHost::ColorDialogRecord& shown = ArxHost::ColorDialogs()[0];
    EXPECT_EQ((int)shown.initial.color(), Aci(1));
    EXPECT_EQ((int)shown.curLayerColor.color(), Aci(1));
    EXPECT_FALSE(shown.allowMetaColor);
    EXPECT_EQ(shown.tabs, 7);
    EXPECT_EQ(Cell(kFrameColumn, L"color"), Aci(1));
    EXPECT_EQ(Cell(kFrameColumn, L"iscolorchanged"), 1);
    EXPECT_EQ(Cell(kFrameColumn, L"isshowcolorchanged"), 0);
    EXPECT_EQ(ButtonStates(), (Buttons{false, false, false}));

    // OK: the colour is stored and painted, both applies come on; without a scheme no save
    PickColour(kFrameColumn, True(1, 2, 3));
    EXPECT_EQ(Cell(kFrameColumn, L"color"), True(1, 2, 3));
    EXPECT_EQ(g.CellBackground(kFrameColumn, 1), 0x030201u);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false}));

    // in 3D the 3D colour is edited and its flag set
    User().SelectCombo(IDC_COMBO_COLORMODE, 1);
    PickColour(kFrameBeam, Aci(40));
    EXPECT_EQ(Cell(kFrameBeam, L"showcolor"), Aci(40));
    EXPECT_EQ(Cell(kFrameBeam, L"color"), True(255, 0, 0));
    EXPECT_EQ(Cell(kFrameBeam, L"isshowcolorchanged"), 1);
    EXPECT_EQ(Cell(kFrameBeam, L"iscolorchanged"), 0);
    EXPECT_EQ(g.CellBackground(kFrameBeam, 1), acedGetRGB(40));
}

TEST_F(ChangeGJColor, SchemesSavedReopenedReadOnlyAndUnreadable)
{
    Show();
    PickColour(kFrameColumn, Aci(30));
    const std::filesystem::path folder = host.SysDataFolder() / Native(L"颜色方案");
    const std::wstring folderText = std::wstring(ZvMfc::Fun::GetSysDataPath().GetString()) + L"\\颜色方案";

    // save as: the whole table into the file named in the scheme folder
    {
        ScriptedUser user;
        user.ExpectFileDialog(
            [&](const Win32::FileDialogRecord& f)
            {
                EXPECT_FALSE(f.open);
                EXPECT_EQ(f.initialDir, folderText);
                EXPECT_EQ(f.defaultExt, L"clr");
                EXPECT_EQ(f.filter, L"构件颜色配置文件(*.clr)|*.clr|所有文件(*.*)|*.*|");
                EXPECT_EQ(f.flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), 6u);
                return L"方案一";
            });
        User().Click(IDC_BUTTON_SAVESCHEMEAS);
    }
    ASSERT_TRUE(std::filesystem::exists(folder / Native(L"方案一.clr")));
    EXPECT_EQ(User().Text(IDC_STATIC_SCHEME), L""); // save as changes no scheme path
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false}));

    // another colour, then the scheme opened again: its colours come back, every matched row
    // is changed in both modes, the save waits for the next change
    PickColour(kFrameColumn, Aci(31));
    PickColour(kAxisLocked, Aci(60));
    {
        ScriptedUser user;
        user.ExpectFileDialog(
            [&](const Win32::FileDialogRecord& f)
            {
                EXPECT_TRUE(f.open);
                EXPECT_EQ(f.initialDir, folderText);
                return L"方案一.clr";
            });
        User().Click(IDC_BUTTON_OPENSCHEME);
    }
    EXPECT_EQ(User().Text(IDC_STATIC_SCHEME), L"方案一");
    EXPECT_EQ(Cell(kFrameColumn, L"color"), Aci(30));
    EXPECT_EQ(Cell(kAxisLocked, L"color"), Aci(8));
    for (int r = kColumns; r <= kAxisLocked; ++r)
    {
        EXPECT_EQ(Cell(r, L"iscolorchanged"), 1) << r; // group rows too
        EXPECT_EQ(Cell(r, L"isshowcolorchanged"), 1) << r;
    }
    EXPECT_EQ(Grid().CellBackground(kFrameColumn, 1), acedGetRGB(30));
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false}));

    // a change now can go to the scheme: saving writes it and turns the save off
    PickColour(kFrameBeam, Aci(90));
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, true}));
    User().Click(IDC_BUTTON_SAVESCHEME);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false}));
    {
        std::unique_ptr<NDataModelDataSet> file(CDlg_ChangeGJColor::CreateColorDataSet());
        CString text;
        ASSERT_EQ(zvcommon::GetFileContent(ModulePathText(folder / Native(L"方案一.clr")).c_str(), text), 1);
        ASSERT_EQ(file->LoadDataSetXMLBuf(text, 0), 1);
        ASSERT_EQ(file->GetRowCount(), 7);
        EXPECT_EQ(file->GetAsInteger(_T("color"), kFrameBeam), Aci(90));
        EXPECT_EQ(file->GetAsString(_T("comtypename"), kAxisLocked), L"轴网(上锁)");
    }

    // a read-only scheme is never offered for saving
    std::filesystem::permissions(folder / Native(L"方案一.clr"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    PickColour(kFrameBeam, Aci(91));
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false}));

    // a scheme that cannot be read or parsed is not taken: path, title and buttons stay
    std::ofstream(folder / Native(L"坏.clr")) << "<DataSet version=\"1\"><Fields>";
    for (const wchar_t* name : {L"坏.clr", L"没有.clr"})
    {
        ScriptedUser user;
        user.ExpectFileDialog(name);
        User().Click(IDC_BUTTON_OPENSCHEME);
        EXPECT_EQ(User().Text(IDC_STATIC_SCHEME), L"方案一");
        EXPECT_EQ(Cell(kFrameBeam, L"color"), Aci(91));
        EXPECT_EQ(ButtonStates(), (Buttons{true, true, false}));
        EXPECT_TRUE(
            Logged(CString(_T("构件颜色: 颜色方案不能读取: ")) + folderText.c_str() + _T("\\") + name, 1000));
    }
    EXPECT_EQ(g_pChangeGjColorDlg->m_strSchemePath, CString((folderText + L"\\方案一.clr").c_str()));

    // cancelled file dialogs change nothing
    {
        ScriptedUser user;
        user.ExpectFileDialog(L"").ExpectFileDialog(L"");
        User().Click(IDC_BUTTON_OPENSCHEME);
        User().Click(IDC_BUTTON_SAVESCHEMEAS);
    }
    EXPECT_EQ(User().Text(IDC_STATIC_SCHEME), L"方案一");
}

TEST_F(ChangeGJColor, TheCurrentFloorApplyWritesTheOpenDrawingTheLayerRowsAndTheAxisColour)
{
    Show();
    const int kzBefore = FileLayerColour(L"1F.dwg", L"KZ");
    PickColour(kFrameColumn, Aci(30));
    PickColour(kFrameBeam, True(9, 8, 7)); // its layer KL is locked: recoloured all the same
    PickColour(kAxisUnlocked, Aci(40));
    PickColour(kAxisLocked, Aci(50));
    User().SelectCombo(IDC_COMBO_COLORMODE, 1);
    PickColour(kFrameBeam, Aci(70));
    PickColour(kAxisUnlocked, Aci(41));
    const int flushes = ArxHost::GraphicsFlushes(), updates = ArxHost::DisplayUpdates();
    User().Click(IDC_BUTTON_APPLYFLOOR);

    AcDbDatabase* db = OpenFloorDb();
    EXPECT_EQ(LayerColour(db, L"KZ"), Aci(30));
    EXPECT_EQ(LayerColour(db, L"KL"), True(9, 8, 7));
    EXPECT_EQ(LayerColour(db, L"KL3D"), Aci(70));
    EXPECT_EQ(LayerColour(db, L"KZ3D"), Aci(7)); // its 3D colour was not changed
    // the unlocked axis row: its 2D change goes first and gives its 3D colour too, so
    // that the 3D change picked is applied as the 2D colour
    EXPECT_EQ(LayerColour(db, L"ZV_轴网"), Aci(40));
    EXPECT_EQ(LayerColour(db, L"ZV_轴网Aid"), Aci(40));
    EXPECT_EQ(LayerColour(db, L"ZV_轴网dim"), Aci(7)); // locked: kept
    EXPECT_EQ(Cell(kAxisUnlocked, L"color"), Aci(40));
    EXPECT_EQ(Cell(kAxisUnlocked, L"showcolor"), Aci(40));
    // the locked axis row: only the project's axis colour
    EXPECT_EQ(CAccessProject_ProjectInfoTable().GetColorOfAxis(), Aci(50));
    EXPECT_EQ(Cell(kAxisLocked, L"showcolor"), Aci(50));
    // the layer rows of every floor
    for (int floor : {1, 2, 3})
    {
        EXPECT_EQ(LayerRow(floor, 201), (std::pair<int, int>{Aci(30), Aci(3)})) << floor;
        EXPECT_EQ(LayerRow(floor, 302), (std::pair<int, int>{True(9, 8, 7), Aci(70)})) << floor;
        EXPECT_EQ(LayerRow(floor, 1001), (std::pair<int, int>{Aci(40), Aci(6)})) << floor;
    }
    for (int r = kColumns; r <= kAxisLocked; ++r)
        EXPECT_EQ(Cell(r, L"iscolorchanged") + Cell(r, L"isshowcolorchanged"), 0) << r;
    EXPECT_EQ(ButtonStates(), (Buttons{false, true, false}));
    EXPECT_GT(ArxHost::GraphicsFlushes(), flushes);
    EXPECT_GT(ArxHost::DisplayUpdates(), updates);
    // open as a document: changed in place, not saved
    EXPECT_EQ(FileLayerColour(L"1F.dwg", L"KZ"), kzBefore);
    EXPECT_FALSE(std::filesystem::exists(project.File(L"1F.bak")));
}

TEST_F(ChangeGJColor, TheCurrentFloorApplyOfAFloorReadFromFileSavesItWithABackup)
{
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    Show();
    PickColour(kFrameColumn, Aci(33));
    User().Click(IDC_BUTTON_APPLYFLOOR);
    EXPECT_EQ(FileLayerColour(L"2F.dwg", L"KZ"), Aci(33));
    EXPECT_TRUE(std::filesystem::exists(project.File(L"2F.bak")));
    EXPECT_EQ(ButtonStates(), (Buttons{false, true, false}));

    // a floor whose drawing cannot be had: nothing applied, the flag and the button stay
    std::filesystem::remove(project.File(L"2F.dwg"));
    PickColour(kFrameColumn, Aci(34));
    {
        ScriptedUser user;
        user.TolerateMessageBoxes(); // the drawing manager reports the failed read itself
        User().Click(IDC_BUTTON_APPLYFLOOR);
    }
    EXPECT_EQ(Cell(kFrameColumn, L"iscolorchanged"), 1);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false}));
    EXPECT_TRUE(Logged(_T("构件颜色: 本层没有图纸, 未应用"), 1000));
}

TEST_F(ChangeGJColor, TheWholeProjectApplyWritesEveryFloorThe3DLayersAndTheAllFloorsDrawing)
{
    Show();
    PickColour(kFrameColumn, Aci(30));
    User().SelectCombo(IDC_COMBO_COLORMODE, 1);
    PickColour(kFrameBeam, Aci(70));
    PickColour(kAxisLocked, Aci(80));
    User().Click(IDC_BUTTON_APPLYPROJECT);

    for (const wchar_t* file : {L"2F.dwg", L"3F.dwg"})
    {
        SCOPED_TRACE(Utf8(std::wstring(file)));
        EXPECT_EQ(FileLayerColour(file, L"KZ"), Aci(30));
        EXPECT_EQ(FileLayerColour(file, L"KZ3D"), Aci(3)); // every row's 3D layer, changed or not
        EXPECT_EQ(FileLayerColour(file, L"KL3D"), Aci(70));
        EXPECT_EQ(FileLayerColour(file, L"ZV_轴网3D"), Aci(80)); // the locked axis row's 3D layer
        EXPECT_EQ(FileLayerColour(file, L"KL"), Aci(7));         // its 2D colour not changed
    }
    EXPECT_TRUE(std::filesystem::exists(project.File(L"2F.bak")));
    EXPECT_EQ(LayerColour(OpenFloorDb(), L"KZ3D"), Aci(3));
    EXPECT_EQ(LayerColour(OpenFloorDb(), L"KL3D"), Aci(70));
    // the 3D display is taken away before the colours
    for (const DrawnEntity& e : ModelSpaceOfFile(project.File(L"2F.dwg")))
        EXPECT_TRUE(e.className != L"CZvAcEnt3D" || e.erased);
    // the all-floors drawing took the 3D colours of the first pass, saved in place
    EXPECT_EQ(FileLayerColour(L"AllFloor.Dwg", L"KL3D"), Aci(70));
    EXPECT_EQ(FileLayerColour(L"AllFloor.Dwg", L"KZ3D"), Aci(3));
    EXPECT_EQ(FileLayerColour(L"AllFloor.Dwg", L"ZV_轴网3D"), Aci(80));
    // the layer rows: every 3D colour once; the axis rows through the axis handling
    EXPECT_EQ(LayerRow(3, 201), (std::pair<int, int>{Aci(30), Aci(3)}));
    EXPECT_EQ(LayerRow(3, 302), (std::pair<int, int>{True(255, 0, 0), Aci(70)}));
    EXPECT_EQ(LayerRow(3, 1001), (std::pair<int, int>{Aci(2), Aci(6)}));
    EXPECT_EQ(CAccessProject_ProjectInfoTable().GetColorOfAxis(), Aci(80));
    EXPECT_EQ(Cell(kAxisLocked, L"color"), Aci(80));
    for (int r = kColumns; r <= kAxisLocked; ++r)
        EXPECT_EQ(Cell(r, L"iscolorchanged") + Cell(r, L"isshowcolorchanged"), 0) << r;
    EXPECT_EQ(ButtonStates(), (Buttons{true, false, false}));
}

TEST_F(ChangeGJColor, AWholeProjectApplyStoppedByAFloorWithoutDrawingIsNotPassedOffAsDone)
{
    project.AddFloor(4, L"夹层", L"", 15); // shown between 首层 and 2层, without a drawing
    Show();
    PickColour(kFrameColumn, Aci(30));
    User().Click(IDC_BUTTON_APPLYPROJECT);
    EXPECT_EQ(LayerColour(OpenFloorDb(), L"KZ"), Aci(30)); // floor 1 was handled
    EXPECT_EQ(FileLayerColour(L"2F.dwg", L"KZ"), Aci(7));  // the floors after the stop were not
    EXPECT_EQ(Cell(kFrameColumn, L"iscolorchanged"), 1);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false}));
    EXPECT_TRUE(Logged(_T("构件颜色: 楼层没有图纸, 应用到整个工程中止于楼层 4"), 1000));
}

TEST_F(ChangeGJColor, ANewShowReplacesTheDialogShownBefore)
{
    CDlg_ChangeGJColor* first = Show();
    const HWND firstWindow = first->m_hWnd;
    PickColour(kFrameColumn, Aci(30));
    CDlg_ChangeGJColor* second = Show();
    EXPECT_FALSE(::IsWindow(firstWindow));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(::IsWindowVisible(second->m_hWnd));
    EXPECT_EQ(Cell(kFrameColumn, L"color"), Aci(1)); // a fresh table
    // cancel ends the dialog but keeps it held
    User().PressCancel();
    EXPECT_EQ(g_pChangeGjColorDlg, second);
}
