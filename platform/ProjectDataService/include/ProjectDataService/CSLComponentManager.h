#pragma once
// CSLComponentManager: the open project's current floor and current component, and
// component lookups by id. A singleton (Instance / Release), UI thread.
//
// The current floor and component belong to one connection of the project: after the
// project is closed or another is connected they read as none again.
#include "MFC/Afx.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

class CSLComponentManager
{
public:
    static CSLComponentManager* Instance();
    static void Release();

    // The current floor, FLOOR_ID_NONE when there is none.
    int GetCurFloorID();
    // 1 when the floor is now current: it exists in the open project, or is
    // FLOOR_ID_NONE (no current floor). 0, and nothing changes, for any other id.
    int SetCurFloorID(int floorId);
    // The current component, 0 when there is none.
    int GetCurComID();
    // 1 when the component is now current (it exists, or comId is 0 for none), else 0.
    int SetCurComID(int comId);

    // The component's type; 0 when the project has no such component.
    int GetComType(int comId);
    // 1 and the component's floor (name), or 0 and the reference untouched.
    int GetFloorId(int comId, int& floorId);
    int GetComName(int comId, CString& name);
    CString GetComName(int comId); // "" when there is none

private:
    CSLComponentManager() = default;
    ~CSLComponentManager() = default;
    CSLComponentManager(const CSLComponentManager&) = delete;
    CSLComponentManager& operator=(const CSLComponentManager&) = delete;

    void ForgetStale(); // clears the current floor and component of an earlier connection

    int m_nCurFloorID = FLOOR_ID_NONE;
    int m_nCurComID = 0;
    unsigned m_nConnectSerial = 0; // the connection of the project they belong to
    static CSLComponentManager* m_pInstance;
};
