/*
 * Turns the current view into a plan view, looking straight down the Z axis, while keeping the
 * other view fields of the active viewport.
 */
#include "CustomEntities/CZvAcEnt3D.h"

#include "ObjectARX/AcDbSymbolTables.h"
#include "ObjectARX/AcEd.h"

ACRX_CONS_DEFINE_MEMBERS(CZvAcEnt3D, CZvAcEntity)

void CAcEnt3DEdit::Plane3D()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Writes the viewports' present state to their table records first; otherwise the *Active
    // record could hold an outdated view.
    if (!db || acedVports2VportTableRecords() != Acad::eOk)
        return;
    AcDbViewportTable* table = nullptr;
    if (db->getViewportTable(table, AcDb::kForRead) != Acad::eOk)
        return;
    AcDbViewportTableRecord* active = nullptr;
    const Acad::ErrorStatus es = table->getAt(L"*Active", active, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk)
        return;
    ArxDb::ViewFields fields = active->viewFields();
    active->close();
    fields.viewDirection = AcGeVector3d(0.0, 0.0, 1.0);
    AcDbViewTableRecord* view = new AcDbViewTableRecord;
    view->setViewFields(fields);
    acedSetCurrentView(view, nullptr);
    // The record was never added to a database, so it is still owned here.
    delete view;
}
