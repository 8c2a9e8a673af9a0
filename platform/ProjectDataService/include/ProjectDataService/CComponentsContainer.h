#pragma once
// The component container of the project data services. A new component is inserted
// with all its parameters through the callback that the user-interface module registers.
#include "MFC/Afx.h"

class NDataModelDataSet;

class CComponentsContainer
{
public:
    typedef int (*InsertGJAllParmCallBack)(int comType, int floorId, CString name, int flag, int& comId);
    // 1 when stored, 0 for a null function; a later registration replaces the earlier one.
    static int RegistInsertGJAllParmCallBack(InsertGJAllParmCallBack fn);
    static int UnRegistInsertGJAllParmCallBack();
    static InsertGJAllParmCallBack GetInsertGJAllParmCallBack();
    // Inserts a component through the registered callback; -1 when none is registered.
    static int InsertGJAllParm(int comType, int floorId, const CString& name, int flag, int& comId);

    // 1 when the quantity takeoff (the civil-quantity run) calculates components of the
    // type: every type of a family (type / 100) but the family headings (multiples of 100)
    // and the rebar components (family 12), which only the rebar run calculates.
    static int CheckComType_CanCalInSL(int comType);

    // ---- single parameters ----
    // The parmvalue of the set's first row named name (exactly); "" for a null set or
    // without such a row.
    static CString GetParmValue(NDataModelDataSet* set, const CString& name);
    // The stored value of the component's parameter (its first row of that name, by the
    // set's order): 1 and value; 0 and value untouched without the component or the row.
    static int GetComAttribute(int comId, const CString& name, CString& value);
    // The same among the rows of the kind (parmtype) first, then among all rows.
    static int GetComAttribute(int comId, int parmType, const CString& name, CString& value);
    // Stores the value into the component's parameter (its first row of that name): 1; 0
    // without the component or the row, or when the write fails.
    static int SetComAttribute(int comId, const CString& name, const CString& value);
    // The same for the row that GetComAttribute of the kind reads: among the rows of the
    // kind (parmtype) first, then among all rows.
    static int SetComAttribute(int comId, int parmType, const CString& name, const CString& value);
    // The value of the component's schematic parameter (its first row of that name): 1
    // and value; 0 and value untouched without it.
    static int GetVectorParm_ParmValue(int comId, const CString& name, CString& value);
    // Recomputes the elevations of a parameter set as a component of comType on the
    // component's floor: with mode 2 the top and bottom elevation rows ("dingbg",
    // "dibg") that hold no value get the floor's top and bottom elevation (mm, as
    // SimpleStr writes them); rows with a value keep it. 1; 0 for a null set, no such
    // component or floor, or another mode.
    static int ReCalComponentBG(int comId, int mode, int comType, NDataModelDataSet* parms);
    static constexpr LPCTSTR TopBGParm = _T("dingbg");
    static constexpr LPCTSTR BottomBGParm = _T("dibg");
    // The elevations of a parameter set after the elevation parmName was entered: the
    // top elevations "lddbg", "jdbg" and "jcdbg" carry their value into the set's top
    // elevation row (TopBGParm), the bottom elevation "jdibg" into its bottom elevation
    // row (BottomBGParm). 1; 0 (nothing changed) for a null set, no such component, or
    // another name.
    static int ReCalComponentDbg_Dibg(int comId, const CString& parmName, NDataModelDataSet* parms);

    // Deletes the component with its parameters, schematic parameters, bill/quota items
    // and own rebar schematic: 1, or 0 (nothing deleted) for no such component or a
    // failed write.
    static int DelComponent_IDNew(int comId);

    // Sums the component's rebar note from its schematic parameters: "name$value" of
    // every row with a value, in the set's order, joined by ";". 1 and note; 0 (note
    // untouched) when there is no such component or its rows cannot be read.
    static int ReSumGJBz_VectorInfo(int comId, CString& note);
    // The component's schematic id: its parameter "VectorID" read as a number; 0 when
    // there is no such component or the row is missing.
    static int GetComParms_VectorID(int comId);

    // Whether the component's section is special-shaped (异形): its quantity schematic (the
    // parameter "VectorID") is an own-drawn one (from OWN_VECTOR_ID_BASE on). 1 and mode 0
    // for a special-shaped section, 1 for a catalogue schematic; 0 and mode untouched when
    // it cannot be told (no such component, no "VectorID" row, no schematic id in it).
    static int CheckVectorMode(int comId, int& mode);

    // What the "$" values of the parameter pick lists stand for, for their display texts:
    // on the component's floor "$cg" its height, "$qzbwdingbg" and "$banding" its top
    // elevation (bottom + height), "$qzbwdibg" its bottom elevation, all mm as SimpleStr
    // writes them; "" for any other value, or without the component or its floor. The
    // parameter's name is the one the value belongs to.
    static CString TransShowParmValue(int comId, const CString& parmName, const CString& value);

    // An entered elevation evaluated against the floor's height: the term "$cg" stands for
    // the height, and the rest is arithmetic only (zvcommon::Calc); 0 for a text that is
    // no such expression.
    static double CalCgExp(const CString& text, int floorHeight);

    // The value of a parameter term: "$name" is the component's parameter of that name
    // (its stored parmvalue, the name without regard to case); any other text, and a
    // term the component lacks, is returned as it is.
    static CString TransComParms_ParmValue(int comId, const CString& value);

    // Room components (type RoomComType) refer to other components through their
    // parameter rows of DataType 7 (parmvalue a component id). The refresh sets every
    // reference to a component the project no longer has to "0".
    // The stored parameters of the room: 1 refreshed (and stored when one changed); 0
    // when the id is no room or its parameters cannot be had.
    static int ReFreshFangJianComParms_ComID(int comId);
    // The given parameter set of the room, which is not stored: 1, or 0 for a null set or
    // an id that is no room.
    static int ReFreshFangJianComParms_ComID(int comId, NDataModelDataSet* parms);
    static constexpr int RoomComType = 701;

private:
    static InsertGJAllParmCallBack s_pInsertGJAllParm;
};
