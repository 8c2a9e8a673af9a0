#pragma once
// The fix-ups after a floor was copied: another module deep-clones the entities of the
// source floor's drawing into the new floor's drawing and makes new components for the
// copied ones; this gives every clone the ComId of its new component, unlocks what it
// changed, copies the components' private attributes and lets the component operators do
// their own after-copy work.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class AcDbIdMapping;

class CCopyFloorDWG_Control
{
public:
    // One copied component, filled by the calling module.
    class CCopyGJInfo
    {
    public:
        int m_iSrcComId = 0; // the component on the source floor
        int m_iNewComId = 0; // the component made for it on the new floor
    };

    CCopyFloorDWG_Control() = default;
    CCopyFloorDWG_Control(const CCopyFloorDWG_Control&) = default;
    // The class has no data: assigning copies nothing.
    CCopyFloorDWG_Control& operator=(const CCopyFloorDWG_Control&) { return *this; }

    // Gives each clone of the mapping whose source carries a listed source ComId the new
    // ComId (a source listed twice takes its last new ComId), prints each such clone's
    // handle on the command line, logs the clones of other components above 101, unlocks
    // the clones it changed, then AfterCopyOneFloor_FreshGJ; returns what that returns.
    int AfterCopyOneFloor(CArray<CCopyGJInfo*>& infos, AcDbIdMapping& mapping);
    // AfterCopyOneFloor_FreshGJ_v2 on the project database.
    int AfterCopyOneFloor_FreshGJ(AcDbIdMapping& mapping);
    // Copies the private attributes of the copied components into database db and runs
    // the after-copy step of the operators of kinds 27, -3, 25, 20, 5 and 82. 1.
    int AfterCopyOneFloor_FreshGJ_v2(AcDbIdMapping& mapping, CZvDataBase::DataBaseName db);
};
