#pragma once
// A project folder in a fresh temporary directory: the project database with its floors
// and components, and the project ini. It is opened (database connection 0) by Create()
// and closed and removed at the end. Drawings and system data come from their own
// fixtures (TestDrawings.h, TestSystemData.h).
#include "TempDir.h"

#include "MFC/Afx.h"

#include <string>
#include <vector>

namespace zvtest
{
class TestProject
{
public:
    struct Floor
    {
        int id;
        std::wstring name; // "lcmc"
        std::wstring dwg;  // "filename"
        int showId;
    };
    struct Component
    {
        int id;
        int type;
        int floorId;
        std::wstring name;
    };

    TestProject();
    ~TestProject();
    TestProject(const TestProject&) = delete;
    TestProject& operator=(const TestProject&) = delete;

    // Three floors: 1 "首层" 1F.dwg, 2 "2层" 2F.dwg, 3 "3层" 3F.dwg, shown in that order.
    TestProject& WithStandardFloors();
    TestProject& AddFloor(int id, const std::wstring& name, const std::wstring& dwg, int showId);
    // A component row with the given id (ids up to 101 are reserved by the application
    // and used only where a test needs one).
    TestProject& AddComponent(int id, int type, int floorId, const std::wstring& name);
    TestProject& SetIni(const std::wstring& section, const std::wstring& key, const std::wstring& value);
    // The floor's bottom elevation ("ldmbg", mm; a floor below 0 lies under the base floor).
    TestProject& SetFloorBottom(int floorId, double elevation);
    // A row of the rebar run's components table.
    TestProject& AddRebarComponent(int id, int type, int floorId, const std::wstring& name);
    // A row of the public-component file "公共构件.zvdb" beside the project, made and
    // connected (connection 10) when the project is created, disconnected at its close.
    TestProject& AddPublicComponent(int id, int type, int floorId, const std::wstring& name);
    // A record of a component-method folder (the folder above: parentId, 0 the top), after
    // those added before; a folder added twice has two records.
    TestProject& AddComFolder(int folderId, int parentId, const std::wstring& name, int allowOwnerCom = 0);

    // Makes the folder and the database with what was added, and opens the project.
    void Create();
    void Open();
    void Close();

    const std::filesystem::path& Folder() const { return m_dir.path(); }
    std::wstring WFolder() const { return m_dir.wpath(); }
    std::filesystem::path File(const std::wstring& name) const;
    const std::vector<Floor>& Floors() const { return m_floors; }
    const std::vector<Component>& Components() const { return m_components; }

private:
    void OpenPublicFile();
    TempDir m_dir;
    std::vector<Floor> m_floors;
    std::vector<Component> m_components;
    std::vector<std::vector<std::wstring>> m_ini;
    std::vector<std::pair<int, double>> m_floorBottoms;
    std::vector<Component> m_rebarComponents;
    std::vector<Component> m_publicComponents;
    struct ComFolder
    {
        int id, parentId;
        std::wstring name;
        int allowOwnerCom;
    };
    std::vector<ComFolder> m_comFolders;
    static void InsertComFolder(const ComFolder& f);
    bool m_created = false;
};
} // namespace zvtest
