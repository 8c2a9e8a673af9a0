#pragma once
// CadBase's helpers over drawing databases.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

class CGUtilDb
{
public:
    // Saves the database to the file it was read from or last saved to, keeping the
    // previous file as backup, in the host's own drawing version. 1 when saved; 0 when it
    // has no file name or the save failed (the failure is logged).
    static int SaveDb(AcDbDatabase* db);
    // A new iterator over the entities of the database's model space, which the caller
    // deletes; null when the database has no model space.
    static AcDbBlockTableRecordIterator* GetModelSpaceRecordIterator(AcDbDatabase* db);
    // Adds the entity (which belongs to no database) to the model space of db, the host's
    // working database when null, and closes it: eOk with newId. On failure the entity
    // stays the caller's, newId untouched.
    static Acad::ErrorStatus append(AcDbEntity* entity, AcDbObjectId& newId, AcDbDatabase* db = nullptr);
};
