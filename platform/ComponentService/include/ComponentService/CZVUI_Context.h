#pragma once
// CZVUI_Context: what the application is running now. A singleton (Instance / Release),
// UI thread.
//
// Run mode: 0 the civil-quantity run (SL), in which schematic ids name quantity
// schematics; 1 the rebar run (GJ), in which they name rebar schematics. The application
// sets it when it starts a run; it is 0 until then.
#include "MFC/Afx.h"

class NDataModelDataSet;

class CZVUI_Context
{
public:
    enum SoftRunMode
    {
        RunMode_SL = 0,
        RunMode_GJ = 1
    };

    static CZVUI_Context* Instance();
    static void Release(); // the next Instance() starts in run mode 0

    int GetSoftRunMode() const { return m_nSoftRunMode; }
    // Any value is kept as given: callers treat modes other than 0 and 1 as neither run.
    void SetSoftRunMode(int mode) { m_nSoftRunMode = mode; }

    // The type's display name (CGJType_ListArray); "" for a code that names no type.
    CString GetComTypeName(int comType) const;

    // The real component types that a type code chosen in a type tree stands for, appended
    // to types in this order:
    // - a family heading (a multiple of 100) stands for every type of its family in the
    //   type list (CGJType_ListArray), or for itself when the list holds none;
    // - in the quantity run (slMode nonzero) a room, 701, stands also for its floor and
    //   ceiling finishes, 702 and 703, which are measured with it;
    // - in the rebar run (slMode 0) a cast slab, 501, stands also for its slab rebar,
    //   1201, which is calculated with it;
    // - any other code stands for itself.
    void TransComType(int comType, CUIntArray& types, int slMode);
    // The same for the run the application is in (the quantity run unless it is RunMode_GJ).
    void TransComType(int comType, CUIntArray& types);
    // Replaces every code of the list by the types it stands for, each type once, in the
    // order of their first appearance.
    void TransComType(CUIntArray& types);

    // The component types whose components a list of the type shows, the list emptied
    // first: for a family heading (a multiple of 100) the types of its family in the type
    // list (the heading itself when the list holds none), for any other code the type.
    void GetComTypeArray_ComType(int comType, CUIntArray& types) const;
    // The type groups of the type list, groups emptied first: one group per family, in
    // ascending order, each the codes of the family's types as decimal texts, ascending.
    void GetComType_Array(CArray<CStringArray>& groups) const;

    // Whether the component's own rebar schematic (自定义钢筋) can be applied: 0 when the
    // project has no such component, when a stored schematic does not open as a
    // schematic document, or when the component is an own rebar (1206) without one; 1
    // otherwise.
    int CheckOwnGangJinIsOk(int comId);

    // The component's calculation settings: its complete parameter rows (the fields of
    // CSysComParamsSetTable), so that the set can be stored back as the component's whole
    // parameter set. A new set that the caller deletes; null without the component or
    // when its rows cannot be read.
    NDataModelDataSet* GetComponentJSSZ(int comId);
    static constexpr int OwnGangJinComType = 1206;

    // The types that the civil type tree shows without their components (the types the
    // application draws as floor attachments), in the order the application set them;
    // the array is emptied first. None until the application sets them.
    void GetDisplayToLcfzComTypeArr(CUIntArray& types) const;
    void SetDisplayToLcfzComTypeArr(const CUIntArray& types);

private:
    CZVUI_Context() = default;
    ~CZVUI_Context() = default;
    CZVUI_Context(const CZVUI_Context&) = delete;
    CZVUI_Context& operator=(const CZVUI_Context&) = delete;

    int m_nSoftRunMode = RunMode_SL;
    CUIntArray m_arrDisplayToLcfz;
    static CZVUI_Context* m_pInstance;
};
