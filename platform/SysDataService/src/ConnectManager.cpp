/*
 * Keeps one SQLite connection per number in m_slots, each slot holding the shared connection, its
 * path and a serial. Attach fills or replaces a slot and DisConnectDataBase removes it. The
 * getters look slots up through Find, so an unknown number yields null, 0, an empty string or
 * NotConnectedPath and never creates a slot. Instance makes the single manager on first use, and
 * Release deletes it.
 */
#include "SysDataService/CConnectManager.h"

#include <algorithm>
#include <utility>

CConnectManager* CConnectManager::m_pInstance = nullptr;

CConnectManager* CConnectManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CConnectManager;
    return m_pInstance;
}

void CConnectManager::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CConnectManager::ConnectDataBase(int n, const CString& path)
{
    auto connection = std::make_unique<CConnect_sqlite>();
    // The overload takes ownership only when it succeeds; on failure the unique_ptr still owns the
    // connection and deletes it.
    if (!ConnectDataBase(n, connection.get(), path))
        return 0;
    connection.release(); // the slot owns it now
    return 1;
}

int CConnectManager::DisConnectDataBase(int n)
{
    auto it = m_slots.find(n);
    if (it == m_slots.end())
        return 0;
    // Drops the slot's reference only. A holder of GetConnectShared, such as a running
    // CZvConnectTransaction, keeps the connection alive until it lets go.
    m_slots.erase(it);
    return 1;
}

BOOL CConnectManager::IsConnected(int n) const
{
    return Find(n) ? TRUE : FALSE;
}

CConnect_sqlite* CConnectManager::GetConnectCtrl(int n) const
{
    const Slot* slot = Find(n);
    // The raw pointer carries no ownership and is good only while something still holds the
    // connection; use GetConnectShared to keep it across a disconnect.
    return slot ? slot->connect.get() : nullptr;
}

std::shared_ptr<CConnect_sqlite> CConnectManager::GetConnectShared(int n) const
{
    const Slot* slot = Find(n);
    return slot ? slot->connect : nullptr;
}

CString CConnectManager::GetFilePath(int n) const
{
    const Slot* slot = Find(n);
    return slot ? slot->path : CString(NotConnectedPath);
}

namespace
{
// Position of the last "\" or "/", -1 when there is none.
int LastSeparator(const CString& path)
{
    return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}
} // namespace

CString CConnectManager::GetFileDir(int n) const
{
    const Slot* slot = Find(n);
    if (!slot)
        return CString();
    int sep = LastSeparator(slot->path);
    if (sep < 0)
        return CString(_T(".")); // a bare file name lies in the working folder
    if (sep == 0)
        return slot->path.Left(1); // the root
    return slot->path.Left(sep);
}

CString CConnectManager::GetIniPath(int n) const
{
    const Slot* slot = Find(n);
    if (!slot)
        return CString();
    CString name = slot->path.Mid(LastSeparator(slot->path) + 1);
    int dot = name.ReverseFind(L'.');
    // A dot in first place belongs to the name, so ".zvdb" gives ".zvdb.ini", while
    // "C:\p\project.zvdb" gives "C:\p\project.ini".
    if (dot > 0)
        name = name.Left(dot);
    return GetFileDir(n) + _T("\\") + name + _T(".ini");
}

unsigned CConnectManager::GetConnectSerial(int n) const
{
    const Slot* slot = Find(n);
    return slot ? slot->serial : 0;
}

int CConnectManager::IsDataBase(CConnect_sqlite& connection)
{
    // SQLite reads a file only at the first statement: reading the schema is what tells
    // an SQLite database from any other file.
    CZVSQLTableCtrl* cursor = nullptr;
    if (!connection.GetSQLTableCtrl(_T("SELECT count(*) FROM sqlite_master"), cursor) || !cursor)
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> owned(cursor);
    return owned->TableNextRow() && !owned->HasError() ? 1 : 0;
}

int CConnectManager::Attach(int n, std::shared_ptr<CConnect_sqlite> connection, const CString& path)
{
    Slot slot;
    slot.connect = std::move(connection);
    slot.path = path;
    // Every attach gets a new serial, so a caller that remembers one can tell that the number was
    // reconnected, even to the same path. A counter that wraps to 0 is stepped once more, to 1.
    slot.serial = ++m_nSerial == 0 ? ++m_nSerial : m_nSerial; // 0 stays "not connected"
    m_slots[n] = std::move(slot);                             // the previous connection closes
    return 1;
}

const CConnectManager::Slot* CConnectManager::Find(int n) const
{
    auto it = m_slots.find(n);
    return it == m_slots.end() ? nullptr : &it->second;
}
