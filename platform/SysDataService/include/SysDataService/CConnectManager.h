#pragma once
// CConnectManager: the numbered SQLite connections of the application (CZvDataBase::
// DataBaseName), one per slot, process-wide, on the UI thread.
//
// - A slot is connected to an existing SQLite database file; connecting never creates
//   a file, and a file that is not an SQLite database is refused.
// - Connecting a connected slot replaces its connection only when the new one opened;
//   a failed connect leaves the slot as it was.
// - The manager owns the connections it holds. Objects that must outlive a disconnect
//   (scoped transactions) share it through GetConnectShared; the file closes when the
//   last of them lets go.
#include "DataSetLib/CConnect_sqlite.h"
#include "SysDataService/CZvDataBase.h"

#include <map>
#include <memory>
#include <type_traits>

class CConnectManager
{
public:
    static CConnectManager* Instance();
    // Disconnects every slot and deletes the instance; the next Instance() starts empty.
    static void Release();

    // 1 when slot n is connected to the database at path, else 0.
    int ConnectDataBase(int n, const CString& path);
    // The same with the caller's connection object: a CConnect_sqlite or a class derived
    // from it, opened through its own OpenDataBase(path, 0) (so that a derived class can
    // check what it opens). On success the manager owns it; on failure the caller still does.
    template <class TConnect> int ConnectDataBase(int n, TConnect* connection, const CString& path);
    // 1 when a connection was closed, 0 when the slot was not connected.
    int DisConnectDataBase(int n);

    BOOL IsConnected(int n) const;
    // The slot's connection, null when it is not connected. Owned by the manager.
    CConnect_sqlite* GetConnectCtrl(int n) const;
    std::shared_ptr<CConnect_sqlite> GetConnectShared(int n) const;

    // The database file as it was connected; the text "error" when the slot is not connected.
    CString GetFilePath(int n) const;
    // The folder of the database file, without a final separator; "" when not connected.
    // For slot 0 this is the open project's folder.
    CString GetFileDir(int n) const;
    // The ini file beside the database: its folder + "\" + its name with ".ini" for the
    // extension ("project.zvdb" -> "project.ini", the project ini); "" when not connected.
    CString GetIniPath(int n) const;
    // A number that changes with every successful connect of the slot, 0 while it is not
    // connected: holders of state tied to one connection (the current floor of a project)
    // tell by it that the slot was reconnected meanwhile.
    unsigned GetConnectSerial(int n) const;

    static constexpr LPCTSTR NotConnectedPath = _T("error");

private:
    struct Slot
    {
        std::shared_ptr<CConnect_sqlite> connect;
        CString path;
        unsigned serial = 0;
    };

    CConnectManager() = default;
    ~CConnectManager() = default;
    CConnectManager(const CConnectManager&) = delete;
    CConnectManager& operator=(const CConnectManager&) = delete;

    static int IsDataBase(CConnect_sqlite& connection);
    int Attach(int n, std::shared_ptr<CConnect_sqlite> connection, const CString& path);
    const Slot* Find(int n) const;

    std::map<int, Slot> m_slots;
    unsigned m_nSerial = 0;
    static CConnectManager* m_pInstance;
};

template <class TConnect>
int CConnectManager::ConnectDataBase(int n, TConnect* connection, const CString& path)
{
    static_assert(std::is_base_of_v<CConnect_sqlite, TConnect>, "a connection is a CConnect_sqlite");
    if (n < 0 || !connection || path.IsEmpty())
        return 0;
    if (!connection->OpenDataBase(path, 0))
        return 0;
    if (!IsDataBase(*connection))
    {
        connection->CloseDataBase();
        return 0;
    }
    // Built from TConnect*, the shared pointer deletes the connection as the caller's class.
    return Attach(n, std::shared_ptr<CConnect_sqlite>(connection), path);
}
