#pragma once
// What the logic kernel's sources share: opening component entities, and the components
// as the kernel reads them from the project (through its cache while a scope lives).
#include "CustomEntities/CZvAcEntity.h"
#include "MFC/Afx.h"

namespace LogicKernelDetail
{
// Opens a component entity in the mode and hands it to fn; false when it does not open.
template <class Fn> bool WithComponentEntity(AcDbObjectId id, AcDb::OpenMode mode, Fn fn)
{
    CZvAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, mode) != Acad::eOk)
        return false;
    fn(*ent);
    ent->close();
    return true;
}
template <class Fn> bool WithComponentEntity(AcDbObjectId id, Fn fn)
{
    return WithComponentEntity(id, AcDb::kForRead, fn);
}

struct ComponentInfo
{
    bool found = false;
    int comType = 0;
    int floorId = 0;
    CString name;
};
// The component's row, read once per CKckjCacheCtrl scope.
ComponentInfo ReadComponent(int comId);
} // namespace LogicKernelDetail
