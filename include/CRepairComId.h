#pragma once
// The check and repair of the component ids that floor-drawing entities carry: each
// component entity's ComId, type, floor and name are compared with the components
// table's row of that id; what differs is listed, logged and shown in the modeless
// result dialog.
//
// Four uses: the interactive repair DoCmd, the interactive check CheckComId(), the quick
// check CheckSimpleComId after each save of a floor drawing (it detects and logs only),
// and other modules' own runs of Analyse (floorId, db) followed by ShowResult.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

class CDlgRepairResult;
class CGeoTypeParam;

class CRepairComId
{
public:
    // One entity of a drawing, or one row of the components table.
    class GjInfo
    {
    public:
        int comId = 0;      // the entity's ComId (the row's id for a table row)
        int comType = 0;    // component type
        int floorId = 0;    // for an entity: the floor of the drawing under examination
        CString name;       // component name
        AcDbHandle handle;  // the entity's handle (unset for table rows)
        CString errorText;  // what differs, as the comparison wrote it
        int errorCode = 0;  // error bits, ERROR_*
        int repaired = 0;   // 1 once a repair rule has succeeded
        CString repairText; // which rule succeeded

        // errorText + "(" + repairText + ")"; the brackets stand even without a repair.
        CString GetGjInfoText() const { return errorText + _T("(") + repairText + _T(")"); }
    };

    // Error bits of GjInfo::errorCode, combined by OR.
    enum
    {
        ERROR_NO_ROW = 1, // no row of a type other than 301 has the ComId
        ERROR_FLOOR = 2,  // the row's floor differs from the drawing's
        ERROR_TYPE = 4,   // the row's type differs from the entity's
        ERROR_NAME = 8    // the row's name differs from the entity's
    };

    // Reset, then the floor names of the project.
    CRepairComId();
    // The result dialog stays for the next run.
    ~CRepairComId();

    // The interactive repair: the user chooses floors; each is checked and repaired and
    // the result shown.
    virtual void DoCmd();
    // The floor choice: 1 on OK (the floors ticked, possibly none, are stored), 0 on
    // cancel.
    virtual int DoUI();
    virtual void Reset();

    // The interactive check: as DoCmd, without repairs.
    void CheckComId();
    // The detection pass of one drawing: its errors are appended to the list. 1.
    int CheckComId(int floorId, AcDbDatabase* db);
    // The quick check after a save: detects and logs, shows and repairs nothing. 1.
    int CheckSimpleComId(int floorId, AcDbDatabase* db);
    // The repair pass of one drawing (the caller holds its document's lock): 0 when
    // repairs are not allowed, else 1.
    int Analyse(int floorId, AcDbDatabase* db);
    // Logs the list and shows it in the result dialog; 0 when nothing is shown.
    int ShowResult();
    // "共检测出:" + the number of errors + "个错误,".
    CString GetCheckInfo() const;
    // 0 when no error was found; else 1 with text as GetCheckInfo.
    int HasError(CString& text) const;

    // At module unload: closes, destroys and deletes the result dialog.
    static void ReleaseDlg();
    static CDlgRepairResult* m_pDlgRepairResult;

protected:
    AcArray<int> m_aFloorId;               // the floors to process, as chosen in DoUI
    std::map<int, CString> m_mapFloorName; // floor id to floor name ("lcmc")
    int m_iMode;                   // -1 undecided (ask before the first repair), 0 check only, 1 repair
    int m_bAllowRepair;            // 1 while repairs are allowed; 0 once the user has declined
    CArray<GjInfo> m_arrError;     // the entities found wrong during this run, in the order found
    CArray<GjInfo> m_arrComponent; // the rows of the components table

    // Look-ups in m_arrComponent for the repair rules.
    // 1 when the first row of the id has the entity's type and floor (the name is not compared).
    int CheckComIdAttempt(const GjInfo& info, int comId) const;
    // The id of the first row with the entity's name (exact), type and floor; -1 when none.
    int FindComIdFromName(const GjInfo& info) const;
    // 1 when any row has the id, whatever its type.
    int HasComId(int comId) const;

    // ---- the shape of a component against its entity ----
    // Writes the entity's section into the component of its ComId: nonzero when written or
    // when there is nothing to write.
    int RepairShape(AcDbObjectId id) const;
    // Nonzero when the entity has the section of the component, or is of a kind that is
    // not compared.
    int IsShapeSame(AcDbObjectId id, int comId) const;
    int RepairLiang(AcDbObjectId id) const;
    int RepairDwh(AcDbObjectId id) const;
    int RepairPole(AcDbObjectId id) const;
    int IsShapeSameLiang(AcDbObjectId id, int comId) const;
    int IsShapeSameDwh(AcDbObjectId id, int comId) const;
    int IsShapeSamePole(AcDbObjectId id, int comId) const;
    // Registers the catalogue section of the shape for the component: 1 registered.
    int SetVector(int comId, int comType, const CGeoTypeParam& param) const;

private:
    void InitFloor();
    // Every chosen floor through the detection pass (checkOnly) or the repair pass. 1.
    int Analyse(int checkOnly);
    // m_arrComponent from the components table, rows in table order.
    void FillGjInfo();
    // The comparison of one entity with its row: 1 no difference, 0 difference (text and
    // code tell it).
    int CheckComId(AcDbDatabase* db, const GjInfo& info, CString& text, int& code) const;
    int CheckComId(AcDbDatabase* db, const GjInfo& info) const;
    // Copies of the records of m_arrError that a rule repaired, in order.
    void GetErrorRepaired(CArray<GjInfo>& out) const;

    // ---- the repair rules ----
    // Restores the removed row of the entity's ComId when it has the entity's floor and
    // type and its name + "_del": nonzero when restored.
    int RepairFromTable_ComponentDel(const GjInfo& info) const;
    // Inserts a component of the entity's type, floor and name: its new ComId, negative
    // when none was made.
    int CreateComIdFrom(const GjInfo& info) const;
    // Binds the supports to their beams and redraws those whose name disagrees with the
    // beam's; db and floorId are not used.
    void RefreshZZComId_DataBase(AcDbDatabase* db, int floorId, const AcArray<AcDbObjectId>& supports);
    // The component name the beam supports of the entity's group give: the first support's
    // name up to its first "(", or its first word without one; "" when there is none.
    CString GetComNameFromZZ(AcDbObjectId id) const;

    // The component entities of a drawing that the passes examine; the beam supports
    // taken out of them go to supports when asked.
    static void GetCheckEntities(AcDbDatabase* db, AcDbObjectIdArray& ids, AcDbObjectIdArray* supports);
    // The detection over the entities of one drawing against m_arrComponent as loaded.
    void DetectDrawing(int floorId, AcDbDatabase* db);
    // The record of an entity as the passes build it: 0 when it does not open or is a
    // beam support.
    static int ReadEntity(AcDbObjectId id, int floorId, GjInfo& info);
    // The lists of one drawing's repair pass: (old ComId, new ComId) of each component
    // that rule 5 inserted, in order; the new components still without a section.
    struct DrawingLists
    {
        std::vector<std::pair<int, int>> remap;
        std::vector<int> pending;
    };
    // The repair rules for the entity, whose record is the last of m_arrError.
    void RepairEntity(AcDbObjectId id, const GjInfo& info, DrawingLists& lists);
    // Saves the drawing of the floor after a repair pass; a failed save is logged.
    void SaveRepaired(int floorId, AcDbDatabase* db) const;
    // Empties m_arrComponent and its look-ups.
    void ClearComponents();
    // Appends a row to m_arrComponent, keeping the look-ups by id.
    void AddComponent(const GjInfo& row);
    // Enters the row at pos into the look-ups by id (the first row of an id stays).
    void IndexComponent(INT_PTR pos);

    // Positions in m_arrComponent: the first row of each id, and the first row of each id
    // whose type is not 301. The table holds one row per id; the look-ups by id would
    // otherwise walk every row for every entity.
    std::unordered_map<int, INT_PTR> m_mapFirstRow;
    std::unordered_map<int, INT_PTR> m_mapFirstRowNot301;
};
