/*
 * Keeps the content of a test project in memory and writes it to a real project folder. An adder
 * first records its row; while the project is open it also writes the row at once, so tests can
 * add content before or after Create(). Create() makes the folder, opens it and replays what was
 * recorded, with m_created telling the adders whether a database is there to write to. Open() on
 * its own replays nothing. Rows go through connections looked up by number in CConnectManager, not
 * through handles held here.
 */
#include "TestProject.h"

#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessProject_Components_GJTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CProjectSchema.h"
#include "SysDataService/ZvDataBaseFile.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

namespace zvtest
{
TestProject::TestProject() : m_dir("zvproject") {}

TestProject::~TestProject()
{
    // The body runs before m_dir is destroyed, so the databases are disconnected before their
    // folder goes away.
    if (m_created)
        Close();
}

TestProject& TestProject::WithStandardFloors()
{
    AddFloor(1, L"首层", L"1F.dwg", 1);
    AddFloor(2, L"2层", L"2F.dwg", 2);
    AddFloor(3, L"3层", L"3F.dwg", 3);
    return *this;
}

TestProject& TestProject::AddFloor(int id, const std::wstring& name, const std::wstring& dwg, int showId)
{
    m_floors.push_back(Floor{id, name, dwg, showId});
    if (m_created)
    {
        // A copy is passed, so the stored floor keeps its id whatever the call does with its
        // argument.
        int floorId = id;
        // EXPECT and not ASSERT: a fatal assertion can only be used in a function returning void,
        // and the adders return *this for chaining.
        EXPECT_EQ(CAccessProject_FloorTable().AddFloor(floorId, name.c_str(), dwg.c_str(), showId), 1);
    }
    return *this;
}

TestProject& TestProject::AddComponent(int id, int type, int floorId, const std::wstring& name)
{
    m_components.push_back(Component{id, type, floorId, name});
    if (m_created)
    {
        EXPECT_EQ(CAccessProject_ComponentsTable().InsertGJ_ComID(id, type, floorId, name.c_str()), 1);
    }
    return *this;
}

namespace
{
// A row with the given id in a components table of a connection.
void InsertComponentRow(int dataBase, LPCTSTR table, const TestProject::Component& c)
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(dataBase);
    ASSERT_NE(connection, nullptr) << dataBase;
    CString sql;
    // Only the table name is formatted in, since SQL cannot bind an identifier. The values are
    // bound, in the order id, type, name, floor, which differs from the member order of Component.
    sql.Format(_T("INSERT INTO \"%s\" (id, comtype, comname, floorid) VALUES (?1, ?2, ?3, ?4)"), table);
    EXPECT_EQ(connection->ExecuteSQL(sql, {c.id, c.type, CString(c.name.c_str()), c.floorId}), 1)
        << Win32::ToUtf8(c.name);
}

void SetBottom(int floorId, double elevation)
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Project);
    ASSERT_NE(connection, nullptr);
    // An UPDATE adds no row, so the floor has to be in the table before its elevation is set.
    EXPECT_EQ(connection->ExecuteSQL(_T("UPDATE floor SET ldmbg = ?2 WHERE id = ?1"), {floorId, elevation}),
              1);
}

const wchar_t* const kPublicFile = L"公共构件.zvdb";
} // namespace

TestProject& TestProject::SetFloorBottom(int floorId, double elevation)
{
    m_floorBottoms.push_back({floorId, elevation});
    if (m_created)
        SetBottom(floorId, elevation);
    return *this;
}

TestProject& TestProject::AddRebarComponent(int id, int type, int floorId, const std::wstring& name)
{
    m_rebarComponents.push_back(Component{id, type, floorId, name});
    if (m_created)
        InsertComponentRow(CZvDataBase::Project, CAccessProject_Components_GJTable::TableName,
                           m_rebarComponents.back());
    return *this;
}

TestProject& TestProject::AddPublicComponent(int id, int type, int floorId, const std::wstring& name)
{
    m_publicComponents.push_back(Component{id, type, floorId, name});
    if (m_created)
    {
        // The public file is made and connected with the first public component, so a project
        // without any has no such file.
        OpenPublicFile();
        InsertComponentRow(CZvDataBase::PublicComponent, CProject_ComponentsTable::CFieldInfo::table_name,
                           m_publicComponents.back());
    }
    return *this;
}

TestProject& TestProject::AddComFolder(int folderId, int parentId, const std::wstring& name,
                                       int allowOwnerCom)
{
    m_comFolders.push_back(ComFolder{folderId, parentId, name, allowOwnerCom});
    if (m_created)
        InsertComFolder(m_comFolders.back());
    return *this;
}

void TestProject::InsertComFolder(const ComFolder& f)
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Project);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(
        connection->ExecuteSQL(_T("INSERT INTO comfolder (comfolderid, parentid, foldername, allowownercom) ")
                               _T("VALUES (?1, ?2, ?3, ?4)"),
                               {f.id, f.parentId, CString(f.name.c_str()), f.allowOwnerCom}),
        1)
        << Win32::ToUtf8(f.name);
}

void TestProject::OpenPublicFile()
{
    // Each added public component may come through here; an existing connection is kept.
    if (CConnectManager::Instance()->IsConnected(CZvDataBase::PublicComponent))
        return;
    const CString path = (WFolder() + L"\\" + kPublicFile).c_str();
    // A file left from an earlier Open() and Close() of the same project is connected again with
    // its rows, not made anew. It gets the same schema as the project database.
    if (!std::filesystem::exists(File(kPublicFile)))
    {
        ASSERT_EQ(ZvDataBaseFile::Create(path, CProjectSchema::GetSQL()), 1);
    }
    ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(CZvDataBase::PublicComponent, path), 1);
}

TestProject& TestProject::SetIni(const std::wstring& section, const std::wstring& key,
                                 const std::wstring& value)
{
    // Stored as section, key, value; Create() reads them back as i[0], i[1] and i[2].
    m_ini.push_back({section, key, value});
    if (m_created)
        ::WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(),
                                     CConnectManager::Instance()->GetIniPath(0));
    return *this;
}

void TestProject::Create()
{
    // Refuses a second call while the project is open, which would insert the recorded rows twice.
    ASSERT_FALSE(m_created);
    ASSERT_EQ(CProjectFolder::CreateProject(WFolder().c_str(), _T("测试工程")), 1);
    // Has to come before the rows: the inserts below use the connections that opening sets up, and
    // the ini path is also asked for by connection number.
    Open();
    for (const auto& f : m_floors)
    {
        int floorId = f.id;
        ASSERT_EQ(CAccessProject_FloorTable().AddFloor(floorId, f.name.c_str(), f.dwg.c_str(), f.showId), 1)
            << Win32::ToUtf8(f.name);
    }
    for (const auto& c : m_components)
        ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ_ComID(c.id, c.type, c.floorId, c.name.c_str()), 1)
            << Win32::ToUtf8(c.name);
    for (const auto& i : m_ini)
        ::WritePrivateProfileStringW(i[0].c_str(), i[1].c_str(), i[2].c_str(),
                                     CConnectManager::Instance()->GetIniPath(0));
    // Runs after the floors are inserted, because SetBottom() updates existing rows.
    for (const auto& [floorId, elevation] : m_floorBottoms)
        SetBottom(floorId, elevation);
    for (const auto& c : m_rebarComponents)
        InsertComponentRow(CZvDataBase::Project, CAccessProject_Components_GJTable::TableName, c);
    for (const auto& f : m_comFolders)
        InsertComFolder(f);
    // Connects the public file once, ahead of the loop that writes to connection PublicComponent.
    if (!m_publicComponents.empty())
        OpenPublicFile();
    for (const auto& c : m_publicComponents)
        InsertComponentRow(CZvDataBase::PublicComponent, CProject_ComponentsTable::CFieldInfo::table_name, c);
}

void TestProject::Open()
{
    // A failed assertion returns from here, so m_created stays false and the destructor closes
    // nothing.
    ASSERT_EQ(CProjectFolder::OpenProject(WFolder().c_str()), 1);
    m_created = true;
}

void TestProject::Close()
{
    // The public file has its own connection, so it is disconnected here in addition to closing
    // the project.
    CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::PublicComponent);
    CProjectFolder::CloseProject();
    m_created = false;
}

std::filesystem::path TestProject::File(const std::wstring& name) const
{
    return m_dir.path() / Win32::NativePath(name);
}
} // namespace zvtest
