#pragma once
// The component data service: inserts components with their full data (parameters,
// schematic parameters, rebar note, default bill and quota items) and runs the
// parameter and schematic steps again on existing components. A singleton, UI thread;
// its schematic view is shared by all its members, which are therefore not reentrant.
#include "TZvSingleton.h"
#include "MFC/Afx.h"

#include "LogicData/CQDDE_FJCCManager.h"
#include "LogicData/CQDDE_JSGZManager.h"
#include "LogicData/CQDDE_SWLManager.h"

class CVectorViewParm_SLParms;
class NDataModelDataSet;

class CGJ_UIControl : public TZvSingleton<CGJ_UIControl>
{
    friend class TZvSingleton<CGJ_UIControl>;

public:
    // The column-update hook of another module: called with the id of each new column
    // (types 200-299) after it was inserted; null when none is registered. Other modules
    // call it directly after they changed a column's schematic.
    static int (*m_pCalBack)(int comId);
    // What the hook answers for the component, 0 without a hook.
    static int UpdatePillarGJByRecogn(int comId);
    // Sets the hook, replacing the one before: 1; 0 for a null function (the hook stays).
    static int RegistCallBackFun(int (*fn)(int comId));
    // Clears the hook: 1.
    static int UnRegistCallBackFun();

    // The component container's callback: InsertGJ on the instance.
    static int InsertGJ_Static(int comType, int floorId, CString name, int flag, int& comId);

    // Inserts a component of the type (313 is stored as 302, 314 as 304) on the floor with
    // its parameters, its schematic parameters and, when resumBz is 1, its rebar note.
    // vectorIdGj, when given, is the rebar schematic to take in place of the parameters'
    // "VectorID_Gj" when the "VectorID" schematic has a rebar twin.
    // Result: the row insertion's (1 with comId, 0 when the row could not be made); -1
    // when the parameter set or its "VectorID" row is missing, and 0 after an exception
    // before the project was saved with the component: in those cases the component is
    // taken out of the project again and comId is 0. A failure after the save (the rebar
    // note, the default items, the column hook) is reported and leaves the component.
    int InsertGJ(int comType, int floorId, CString name, int flag, int& comId);
    int InsertGJ(int comType, int floorId, CString name, int flag, int& comId, int resumBz);
    int InsertGJ(int comType, int floorId, CString name, int flag, int& comId, CString vectorIdGj);
    int InsertGJ(int comType, int floorId, CString name, int flag, int& comId, int resumBz,
                 CString vectorIdGj);

    // The parameter and schematic steps of the insertion again on an existing component:
    // 1 done; 0 no such component or no parameter set; -1 no "VectorID" row.
    int ReFreshGJ(int comId);

    // The room refreshes of the component container.
    int ReFreshFangJianComParms_ComID(int comId);
    int ReFreshFangJianComParms_ComID(int comId, NDataModelDataSet* parms);

    // Steps of the insertion that, here, leave their text as given and answer 0. The
    // node-diagram parameter XML of a diagram id:
    int GetJD_VectorParm(int comType, int nodeDiagramId, CString& xml);
    // The special-schematic text of the types 403, 505, 508, 806 and 807:
    int ReSetSpecVectorInfo(int comId, CString vectorId, CString& info);
    // The default bill and quota items of a new component:
    int OnSetDefaultQD(int comId, int comType, int floorId, int flag, CString list);

protected:
    CGJ_UIControl();
    virtual ~CGJ_UIControl();
    CGJ_UIControl(const CGJ_UIControl&) = delete;
    CGJ_UIControl& operator=(const CGJ_UIControl&) = delete;

private:
    int InsertGJ_Run(int comType, int floorId, const CString& name, int& comId, int resumBz,
                     const CString* vectorIdGj);
    // The schematic parameters of a new component from its schematic (or the rebar twin's).
    void StoreNewVectorParms(int comId, const CString& slVectorId, const CString& gjVectorId);
    // The rebar note, the default bill and quota items and the column hook of a new
    // component that the project holds whole.
    void FinishNewComponent(int comId, int comType, int floorId, int resumBz);
    // The schematic parameters of an existing component again, its stored values kept.
    void RefreshVectorParms(int comId, const CString& slVectorId, const CString& gjVectorId);
    // Loads the schematic S, or its rebar twin's image G when S has a twin, into the view
    // under the id loadedId. 1 loaded; 0 when there is no image, and then the view is empty.
    int LoadVectorByTwin(const CString& slVectorId, const CString& gjVectorId, CString& loadedId);
    int AddSpecVectorParm_InsertGJ(int vectorId, NDataModelDataSet* vectorParms);

    CVectorViewParm_SLParms* m_pVectorView = nullptr;
    CQDDE_JSGZManager m_JSGZManager;
    CQDDE_FJCCManager m_FJCCManager;
    CQDDE_SWLManager m_SWLManager;
    CQDDE_FJCCManager m_SwlFJCCManager;
    NDataModelDataSet* m_pJSGZDataSet = nullptr;
    NDataModelDataSet* m_pFJCCDataSet = nullptr;
    NDataModelDataSet* m_pSWLDataSet = nullptr;
    NDataModelDataSet* m_pSwlFJCCDataSet = nullptr;
};
