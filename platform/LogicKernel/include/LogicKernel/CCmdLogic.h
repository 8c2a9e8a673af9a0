#pragma once
// The logic kernel's command state. It watches the drawings it works on through database
// reactors, which must be detached before a drawing's database goes away.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

#include <map>
#include <memory>

class CCmdLogic
{
public:
    static CCmdLogic* Instance();
    static void Release();

    // Attaches the kernel's reactor to db (once); 1 when attached now or before.
    int AddDbReact(AcDbDatabase* db);
    // Detaches it; 1 when one was attached.
    int RemoveDbReact(AcDbDatabase* db);
    int HasDbReact(const AcDbDatabase* db) const;
    // Databases that were destroyed with the reactor still attached.
    int GetLostDbCount() const { return m_nLostDb; }

private:
    class CDbReactor;
    CCmdLogic();
    ~CCmdLogic();
    CCmdLogic(const CCmdLogic&) = delete;
    CCmdLogic& operator=(const CCmdLogic&) = delete;
    void Lost(const AcDbDatabase* db);

    std::map<const AcDbDatabase*, std::unique_ptr<CDbReactor>> m_reactors;
    int m_nLostDb = 0;
    static CCmdLogic* m_pInstance;
};
