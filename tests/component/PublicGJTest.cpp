// Shared (public) components: a component's data carried to the components of its name
// and type on the other floors, and components imported into a public-component file.
//
// Invariants: each member of a group gets the kind of data asked for and nothing else; a
// room's references follow the name to each floor, -1 where the floor lacks it, and a
// floor that lacks one never spoils another; the import is all or nothing, numbers its
// components above every id of the file, never gives one name twice and leaves both of
// the file's connections closed whatever happens.
#include "ComponentFixture.h"
#include "ScriptedUser.h"
#include "TestTypeTrees.h"
#include "resource.h"

#include "SL_UIFunction.h"

#include "ComponentService/CPublicGJManager.h"
#include "LogicData/CProject_ParmValueTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectSchema.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "SysDataService/ZvDataBaseFile.h"
#include "Win32/Platform.h"

#include <filesystem>
#include <string>
#include <vector>

using zvtest::Rows;

namespace
{
int Insert(int type, int floor, const wchar_t* name)
{
    int comId = 0;
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(type, floor, name, 1, comId), 1);
    return comId;
}

std::string S(int value)
{
    return std::to_string(value);
}

std::vector<UINT> Ids(const CUIntArray& ids)
{
    std::vector<UINT> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(ids.GetAt(i));
    return out;
}

constexpr int IDD_SIMTEXT = 100; // the text dialog of the user-interface library
constexpr int IDC_EDIT_SIMTEXT = 1001;
} // namespace

class PublicGJ : public ComponentFixture
{
protected:
    void SetUp() override
    {
        ComponentFixture::SetUp();
        zvtest::WriteStandardTypeTrees(host.SysDataFolder());
    }
    void AddRow(int id, int type, int floor, const wchar_t* name)
    {
        CString sql;
        sql.Format(_T("INSERT INTO components (id, comtype, floorid, comname) VALUES (%d, %d, %d, '%s')"), id,
                   type, floor, name);
        Exec(sql);
    }
    void SetParm(int comId, const char* name, const std::string& value)
    {
        Exec(CString(("UPDATE comparmsset_comid SET parmvalue = '" + value + "' WHERE comid = " + S(comId) +
                      " AND parmname = '" + name + "'")
                         .c_str()));
    }
    std::string Parm(int comId, const char* name) const
    {
        Rows rows = Query("SELECT parmvalue FROM comparmsset_comid WHERE comid = " + S(comId) +
                          " AND parmname = '" + name + "' ORDER BY id LIMIT 1");
        return rows.empty() ? "<none>" : rows[0][0];
    }
    void AddItem(int comId, const char* name)
    {
        Exec(CString(
            ("INSERT INTO component_qdde_comid (comid, rowtype, sortid) VALUES (" + S(comId) + ", 2, 1)")
                .c_str()));
        Exec(CString(
            (std::string(
                 "INSERT INTO component_qdde_info (id, itemid, name) VALUES (last_insert_rowid(), '01', '") +
             name + "')")
                .c_str()));
    }
    Rows Items(int comId) const
    {
        return Query(
            "SELECT i.name FROM component_qdde_comid c JOIN component_qdde_info i ON i.id = c.id WHERE "
            "c.comid = " +
            S(comId));
    }
};

TEST_F(PublicGJ, ARoomsFinishesFollowTheNameToEachFloorAndAMissingOneSpoilsNoOther)
{
    const int r1 = Insert(701, 1, L"FJ1"), r2 = Insert(701, 2, L"FJ1"), r3 = Insert(701, 3, L"FJ1");
    Insert(701, 2, L"FJ2"); // another name: stays out of the group
    AddRow(900, 702, 1, L"DM1");
    AddRow(903, 702, 3, L"DM1"); // floor 2 has no DM1
    SetParm(r1, "dmzs", "900");
    AddItem(r1, "room-bill");

    ASSERT_EQ(CGJ_UIControl::Instance()->SetPublicGJ(r1), 1);
    EXPECT_EQ(Parm(r1, "dmzs"), "900");
    EXPECT_EQ(Parm(r2, "dmzs"), "-1");
    EXPECT_EQ(Parm(r3, "dmzs"), "903");
    for (int id : {r1, r2, r3})
        EXPECT_EQ(Items(id), (Rows{{"room-bill"}})) << id;

    CUIntArray group;
    ASSERT_TRUE(CPublicGJManager::Instance()->GetRelation_ComID(r3, 701, _T("FJ1"), group));
    EXPECT_EQ(Ids(group), (std::vector<UINT>{(UINT)r2, (UINT)r3, (UINT)r1}));

    // one finish choice carried by itself follows the name the same way
    Exec(CString(("INSERT INTO comparmsset_comid (comid, parmname, parmvalue, DataType) VALUES (" + S(r2) +
                  ", 'ldm', '', 7), (" + S(r3) + ", 'ldm', '', 7), (" + S(r2) + ", 'other', '', 0)")
                     .c_str()));
    CUIntArray targets;
    targets.Add(r2);
    targets.Add(r3);
    EXPECT_EQ(CGJ_UIControl::Instance()->Updata_GJSXParmByComIDArr(r1, targets, _T("ldm"), _T("900")), 1);
    EXPECT_EQ(Parm(r2, "ldm"), "-1");
    EXPECT_EQ(Parm(r3, "ldm"), "903");
    EXPECT_EQ(CGJ_UIControl::Instance()->Updata_GJSXParmByComIDArr(r1, targets, _T("other"), _T("900")), 1);
    EXPECT_EQ(Parm(r2, "other"), "900"); // not a finish choice: as given
}

TEST_F(PublicGJ, AComponentOnNoOtherFloorIsAGroupOfOne)
{
    const int c = Insert(201, 1, L"KZ7");
    ASSERT_EQ(CGJ_UIControl::Instance()->SetPublicGJ(c), 1);
    CUIntArray group;
    ASSERT_TRUE(CPublicGJManager::Instance()->GetRelation_ComID(c, 201, _T("KZ7"), group));
    EXPECT_EQ(Ids(group), std::vector<UINT>{(UINT)c});
    EXPECT_EQ(VectorRows(c).size(), 4u);
}

struct KindCase
{
    const char* what;
    int kind;
    bool parms, items, vector;
};
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.what;
}

class PublicGJKind : public PublicGJ, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(PublicGJKind, EachKindReachesTheOtherMembersAlone)
{
    const KindCase& c = GetParam();
    const int a = Insert(201, 1, L"KZ1"), b = Insert(201, 2, L"KZ1"), d = Insert(201, 3, L"KZ1");
    ASSERT_EQ(CGJ_UIControl::Instance()->SetPublicGJ(b), 1);
    SetParm(a, "hntdj", "C40");
    AddItem(a, "new-bill");
    Exec(CString(
        ("UPDATE vectorparms_comid SET parmvalue = '999' WHERE parmname = 'B' AND comid = " + S(a)).c_str()));

    EXPECT_EQ(SL_UIFunction::Updata_PublicGJ(a, c.kind), 1) << c.what;
    for (int id : {b, d})
    {
        EXPECT_EQ(Parm(id, "hntdj"), c.parms ? "C40" : "C30") << c.what;
        EXPECT_EQ(Items(id).size(), c.items ? 1u : 0u) << c.what;
        EXPECT_EQ(VectorRows(id)[0][4], c.vector ? "999" : "400") << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PublicGJKind,
                         ::testing::Values(KindCase{"kind 2: items", 2, false, true, false},
                                           KindCase{"kind 3: schematic parameters", 3, false, false, true},
                                           KindCase{"kind 1: parameters", 1, true, false, false},
                                           KindCase{"kind 0: parameters", 0, true, false, false},
                                           KindCase{"kind 9: parameters", 9, true, false, false}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(PublicGJ, OutsideAGroupOrWithAnotherModeNothingIsCopied)
{
    const int a = Insert(201, 1, L"KZ1"), b = Insert(201, 2, L"KZ1");
    SetParm(a, "hntdj", "C40");
    EXPECT_EQ(CGJ_UIControl::Instance()->Updata_PublicGJ(a, CGJ_UIControl::UpdataMode_GJSX), 1);
    EXPECT_EQ(Parm(b, "hntdj"), "C30");
    ASSERT_EQ(CGJ_UIControl::Instance()->SetPublicGJ(b), 1); // b's C30 everywhere
    SetParm(a, "hntdj", "C45");
    EXPECT_EQ(CGJ_UIControl::Instance()->Updata_PublicGJ(a, (CGJ_UIControl::UpdataMode)5), 1);
    EXPECT_EQ(Parm(b, "hntdj"), "C30");
    // a source without schematic parameters: the step's 0
    Exec(CString(("DELETE FROM vectorparms_comid WHERE comid = " + S(a)).c_str()));
    EXPECT_EQ(CGJ_UIControl::Instance()->Updata_PublicGJ(a, CGJ_UIControl::UpdataMode_Vector), 0);
    EXPECT_EQ(VectorRows(b).size(), 4u);
    // a source that is gone copies no items: the targets keep theirs
    AddItem(b, "kept");
    CUIntArray targets;
    targets.Add(b);
    EXPECT_EQ(CGJ_UIControl::Instance()->Updata_QDDEByComIDArr(987654, targets), 1);
    EXPECT_EQ(Items(b), (Rows{{"kept"}}));
    EXPECT_EQ(CGJ_UIControl::Instance()->Updata_GJSXByComIDArr(987654, targets), 0);
}

// ---- the import into a public-component file ----

class PublicImport : public PublicGJ
{
protected:
    CString filePath;
    std::filesystem::path file;

    void SetUp() override
    {
        PublicGJ::SetUp();
        file = project.Folder() / "import.zvdb";
        filePath = (project.WFolder() + L"\\import.zvdb").c_str();
        ASSERT_EQ(ZvDataBaseFile::Create(filePath, CProjectSchema::GetSQL()), 1);
    }
    // SQL on the file, through a connection of its own that is closed afterwards.
    void FileExec(const std::wstring& sql)
    {
        CConnect_sqlite connection;
        ASSERT_TRUE(connection.OpenDataBase(filePath, 0));
        ASSERT_EQ(connection.ExecuteSQL(sql.c_str()), 1) << Win32::ToUtf8(sql);
        connection.CloseDataBase();
    }
    void FillFile()
    {
        FileExec(L"INSERT INTO components (id, comtype, floorid, comname) VALUES (40, 201, 1, 'KZ1'), "
                 L"(12, 302, 1, 'KL9')");
        FileExec(L"INSERT INTO sys_components (id, comtype, floorid, comname, bz, showid) VALUES "
                 L"(1, 201, 1, 'KZ1', 'n1', 1), (2, 201, 1, 'KZ2', 'n2', 2), (3, 302, 1, 'KL9', 'n3', 3), "
                 L"(4, 201, 1, 'KZ5', 'n4', 4), (5, 1101, 1, 'TY1', 'n5', 5)");
        FileExec(L"INSERT INTO sys_component_qdde (comid, qddetext) VALUES (1, 'q1'), (2, 'q2'), (4, 'q4')");
        FileExec(L"INSERT INTO sys_owngangjinvector (comid, image) VALUES (2, x'0102030405')");
    }
    void ExpectSlotsFree()
    {
        EXPECT_FALSE(CConnectManager::Instance()->IsConnected(CZvDataBase::PublicComponent));
        EXPECT_FALSE(CConnectManager::Instance()->IsConnected(CZvDataBase::Extern));
    }
    static zvtest::ScriptedUser::DialogAction Rename(const std::wstring& name)
    {
        return [name](zvtest::DialogDriver& d)
        {
            EXPECT_EQ(d.Caption(), L"名称重复，重新指定构件名称");
            d.Type(IDC_EDIT_SIMTEXT, name);
            d.PressOK();
        };
    }
    Rows FileRows(const std::string& sql) const { return zvtest::ReadRows(file, sql); }
};

TEST_F(PublicImport, ClashesAreRenamedOrSkippedAndIdsContinueAboveTheLargest)
{
    FillFile();
    // the first component's parameters name an own-drawn schematic of the project
    CMemFile document;
    const zvtest::Image image = zvtest::RectSchematic(100, 100, {});
    document.Write(image.data(), (UINT)image.size());
    int own = 0, ownGj = 0;
    ASSERT_EQ(CProject_ManageVectorGraph::InsertVector2Project(201, _T("own"), &document, nullptr, 0, _T(""),
                                                               own, ownGj),
              1);
    {
        CProject_ParmValueTable parms;
        parms.InitFieldStr();
        for (auto [name, value] : {std::pair{L"VectorID", own}, std::pair{L"VectorID_Gj", ownGj}})
        {
            const int row = parms.InsertRow(0);
            parms.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmName, row, name);
            parms.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmValue, row,
                              CString(std::to_wstring(value).c_str()));
        }
        BYTE* blob = nullptr;
        int length = 0;
        ASSERT_EQ(parms.DataSet2Buffer(blob, length), 1);
        CConnect_sqlite connection;
        ASSERT_TRUE(connection.OpenDataBase(filePath, 0));
        ASSERT_EQ(connection.ExecuteSQL(_T("UPDATE sys_components SET comparms = ?1 WHERE id = 1"),
                                        {CZVSqlValue::Blob(blob, length)}),
                  1);
        connection.CloseDataBase();
        delete[] blob;
    }

    zvtest::ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE,
                      [](zvtest::DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"选择要导入的构件");
                          d.PressOK();
                      })
        .ExpectDialog(IDD_SIMTEXT, Rename(L"KZ5")) // KZ1 is the file's
        .ExpectDialog(IDD_SIMTEXT,
                      [](zvtest::DialogDriver& d) { d.PressCancel(); }) // KL9 is the file's: skipped
        .ExpectDialog(IDD_SIMTEXT, Rename(L"KZ6"));                     // KZ5 was given by this import
    ASSERT_EQ(CGJ_UIControl::Instance()->InsertPubilcGJDataBase(filePath), 1);
    ExpectSlotsFree();

    EXPECT_EQ(FileRows("SELECT id, comtype, comname, bz FROM components ORDER BY id"),
              (Rows{{"12", "302", "KL9", ""},
                    {"40", "201", "KZ1", ""},
                    {"41", "201", "KZ5", "n1"},
                    {"42", "201", "KZ2", "n2"},
                    {"43", "201", "KZ6", "n4"}})); // 1101 was not chosen
    EXPECT_EQ(FileRows("SELECT comid, qddetext FROM public_component_qdde ORDER BY comid"),
              (Rows{{"41", "q1"}, {"42", "q2"}, {"43", "q4"}}));
    EXPECT_EQ(FileRows("SELECT comid, length(image) FROM owngangjinvector"), (Rows{{"42", "5"}}));

    // the own-drawn schematic went into the file under the file's ids
    Rows pair = FileRows("SELECT vectorid, graphicsid FROM graphmap");
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_EQ(pair[0][0], "10000000");
    Rows blob = FileRows("SELECT hex(comparms) FROM components WHERE id = 41");
    ASSERT_EQ(blob.size(), 1u);
    EXPECT_FALSE(blob[0][0].empty());
}

TEST_F(PublicImport, EveryWayOutLeavesBothSlotsFreeAndTheFileAsItWas)
{
    FillFile();
    const Rows before = FileRows("SELECT id, comname FROM components ORDER BY id");
    {
        zvtest::ScriptedUser user; // the chooser is cancelled
        user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE, [](zvtest::DialogDriver& d) { d.PressCancel(); });
        EXPECT_EQ(CGJ_UIControl::Instance()->InsertPubilcGJDataBase(filePath), 0);
        ExpectSlotsFree();
    }
    {
        // a file that is no database: the message, and nothing stays connected
        const std::filesystem::path bad = project.Folder() / "bad.zvdb";
        FILE* f = std::fopen(bad.c_str(), "wb");
        std::fputs("not a database", f);
        std::fclose(f);
        zvtest::ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE, [](zvtest::DialogDriver& d) { d.PressOK(); })
            .ExpectMessageBox(L"您选择的公共构件数据库无法打开!");
        EXPECT_EQ(
            CGJ_UIControl::Instance()->InsertPubilcGJDataBase((project.WFolder() + L"\\bad.zvdb").c_str()),
            0);
        ExpectSlotsFree();
    }
    {
        // a failed write (the items' table is gone): nothing of the import stays
        FileExec(L"DROP TABLE public_component_qdde");
        zvtest::ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE, [](zvtest::DialogDriver& d) { d.PressOK(); })
            .ExpectDialog(IDD_SIMTEXT, Rename(L"KZ5"));
        EXPECT_EQ(CGJ_UIControl::Instance()->InsertPubilcGJDataBase(filePath), 0);
        ExpectSlotsFree();
        EXPECT_EQ(FileRows("SELECT id, comname FROM components ORDER BY id"), before);
        EXPECT_TRUE(FileRows("SELECT comid FROM owngangjinvector").empty());
    }
    {
        // a file that offers nothing (no table of offered components)
        FileExec(L"DROP TABLE sys_components");
        zvtest::ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE, [](zvtest::DialogDriver& d) { d.PressOK(); });
        EXPECT_EQ(CGJ_UIControl::Instance()->InsertPubilcGJDataBase(filePath), 0);
        ExpectSlotsFree();
    }
}

TEST_F(PublicImport, AnEmptyPublicTableNumbersFromOne)
{
    FileExec(L"INSERT INTO sys_components (id, comtype, floorid, comname) VALUES (7, 201, 1, 'KZ1'), "
             L"(8, 302, 1, 'KL1')");
    zvtest::ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE, [](zvtest::DialogDriver& d) { d.PressOK(); });
    ASSERT_EQ(CGJ_UIControl::Instance()->InsertPubilcGJDataBase(filePath), 1);
    EXPECT_EQ(FileRows("SELECT id, comname FROM components ORDER BY id"), (Rows{{"1", "KZ1"}, {"2", "KL1"}}));
    ExpectSlotsFree();
}
