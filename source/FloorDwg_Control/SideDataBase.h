#pragma once
// The database of a floor drawing as GetDWGFileDataBase hands it out, held for a scope:
// a side database is deleted when the scope ends, on every path out of it; the database
// of an open document is left to its document.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

class CSideDataBaseHolder
{
public:
    CSideDataBaseHolder(AcDbDatabase* db, int sideLoaded) : m_pDb(db), m_bSideLoaded(sideLoaded) {}
    ~CSideDataBaseHolder()
    {
        if (m_bSideLoaded)
            delete m_pDb;
    }
    CSideDataBaseHolder(const CSideDataBaseHolder&) = delete;
    CSideDataBaseHolder& operator=(const CSideDataBaseHolder&) = delete;
    AcDbDatabase* Get() const { return m_pDb; }
    int IsSideLoaded() const { return m_bSideLoaded; }

private:
    AcDbDatabase* m_pDb;
    int m_bSideLoaded;
};

// The database of the floor's drawing as GetDWGFileDataBase hands it out, and the
// drawing's path; null when the floor has no drawing name (the user is told) or the
// drawing cannot be had.
AcDbDatabase* GetFloorDataBase(int floorId, CString& path, int& sideLoaded);
