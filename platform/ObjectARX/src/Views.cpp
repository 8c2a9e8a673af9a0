// The views the editor shows: the display of the active viewport, copied to and from the
// "*Active" record of the working database, and the view made current.
#include "DatabaseImpl.h"
#include "HostState.h"
#include "ObjectARX/AcEd.h"

namespace
{
// Opens the working database's "*Active" record, the table opened and closed again.
Acad::ErrorStatus OpenActive(AcDbDatabase*& db, AcDbViewportTableRecord*& record, AcDb::OpenMode mode)
{
    db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return Acad::eNoDatabase;
    AcDbViewportTable* table = nullptr;
    Acad::ErrorStatus es = db->getViewportTable(table, AcDb::kForRead);
    if (es != Acad::eOk)
        return es;
    es = table->getAt(L"*Active", record, mode);
    table->close();
    return es;
}
} // namespace

Acad::ErrorStatus acedVports2VportTableRecords()
{
    AcDbDatabase* db = nullptr;
    AcDbViewportTableRecord* record = nullptr;
    Acad::ErrorStatus es = OpenActive(db, record, AcDb::kForWrite);
    if (es != Acad::eOk)
        return es;
    record->setViewFields(db->impl().display);
    record->close();
    return Acad::eOk;
}

Acad::ErrorStatus acedVportTableRecords2Vports()
{
    AcDbDatabase* db = nullptr;
    AcDbViewportTableRecord* record = nullptr;
    Acad::ErrorStatus es = OpenActive(db, record, AcDb::kForRead);
    if (es != Acad::eOk)
        return es;
    db->impl().display = record->viewFields();
    record->close();
    return Acad::eOk;
}

Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* vp)
{
    if (!view || vp)
        return Acad::eInvalidInput;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return Acad::eNoDatabase;
    db->impl().display = view->viewFields();
    ArxHost::State().viewsMadeCurrent.push_back(view->viewFields());
    return Acad::eOk;
}

namespace ArxHost
{
ArxDb::ViewFields DisplayedView(const AcDbDatabase* db)
{
    return db ? db->impl().display : ArxDb::ViewFields();
}

const std::vector<ArxDb::ViewFields>& ViewsMadeCurrent()
{
    return State().viewsMadeCurrent;
}
} // namespace ArxHost
