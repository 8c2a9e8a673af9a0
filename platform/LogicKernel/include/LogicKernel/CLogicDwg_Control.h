#pragma once
// The logic kernel's access to the floor drawings of the open project. A singleton
// (Instance / Release), UI thread.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

class CLogicDwg_Control
{
public:
    static CLogicDwg_Control* Instance();
    static void Release();

    // The database of the floor's drawing (the project folder + "\" + the floor's drawing
    // name): the database of the open document of that file (sideLoaded 0), else the
    // drawing read from the file into a new database that the caller deletes
    // (sideLoaded 1). Null, with sideLoaded untouched, when the floor has no drawing name,
    // the name is not a plain file name or the file cannot be read.
    AcDbDatabase* GetDWGFileDataBase_FloorID(int floorId, int& sideLoaded);

private:
    CLogicDwg_Control() = default;
    ~CLogicDwg_Control() = default;
    CLogicDwg_Control(const CLogicDwg_Control&) = delete;
    CLogicDwg_Control& operator=(const CLogicDwg_Control&) = delete;
    static CLogicDwg_Control* m_pInstance;
};
