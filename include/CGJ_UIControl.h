#pragma once
// The component data service: inserts components with their full data (parameters,
// schematic parameters, rebar note, default bill and quota items) and runs the
// parameter and schematic steps again on existing components. A singleton, UI thread;
// its schematic view is shared by all its members, which are therefore not reentrant.
#include "TZvSingleton.h"
#include "MFC/Afx.h"
#include "ProjectDataService/ProjectInfoMacro.h"

#include "LogicData/CQDDE_FJCCManager.h"
#include "LogicData/CQDDE_JSGZManager.h"
#include "LogicData/CQDDE_SWLManager.h"

class AcDbPolyline;
class CDrawable;
class CProject_VectorParmsTable;
class CVectorViewParm_SLParms;
class CZVVectorEntityInfo;
class NDataModelDataSet;

class CGJ_UIControl : public TZvSingleton<CGJ_UIControl>
{
    friend class TZvSingleton<CGJ_UIControl>;
    friend class CGJ_UIControlTestPeer;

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

    // ---- the special-schematic text of the types 403, 505, 508, 806 and 807 ----
    // The text ("display&name&value&grid|...") of the template that the component's
    // schematic description carries, every "-1000" cell of its grids computed from its
    // column's formula over the parameters of the schematic in the service's view, and
    // every quantity with a grid row the sum of that row ("%.3f"). 1 and info; 0 and info
    // unchanged when the component has no template (or one under 10 characters) or an
    // item has not four "&" parts (with a message). vectorId is not read.
    int ReSetSpecVectorInfo(int comId, CString vectorId, CString& info);
    // The same after loading the schematic vectorId by the run mode (the rebar twin in
    // the quantity run when it has one) with the component's stored schematic values.
    // Without an image that loads the view is left empty and every name computes as 0.
    int ReCalSpecVectorInfo(int comId, CString vectorId, CString& info);

    // ---- node diagrams and schematic parameters ----
    // The parameter XML of the node diagram of the type in the project's rebar mode: the
    // diagram's parameters with the values that xml held for them (its defaults for the
    // others), and for the diagrams 10101, 10201, 11101 and 11301 two more rows,
    // "useXT16G" and "wzcd16G" (datatype 2), with the values xml held for them, by default
    // "1" and "12*d". 1 and xml (kept when the result has no rows); 0 and xml unchanged
    // when the catalogue has no such diagram or its image does not load.
    int GetJD_VectorParm(int comType, int nodeDiagramId, CString& xml);
    // Picks the diagram of the type and setting (parmName, exact) that nodeDiagramId names,
    // or the first of them when it names none (nodeDiagramId then names that one), in any
    // rebar mode, and builds its XML as GetJD_VectorParm does without the extra rows. 1;
    // 0 (both unchanged) when the type has no diagram for the setting.
    int TryGetJD_VectorParm(int comType, const CString& parmName, CString& nodeDiagramId, CString& xml);
    // Maps the diagram id to the diagram of the same display name (in the project's rebar
    // mode) that the type's setting offers, the last such when several: 1 mapped, or kept
    // when the id has no display name; 0 (id unchanged) when the setting offers none.
    int GetJSSZ_JD_VectorID(int comType, const CString& parmName, CString& nodeDiagramId);
    // The component's schematic parameters read anew from the schematic vectorId (by the
    // run mode, as ReCalSpecVectorInfo loads it), the values shared with parms (datatype 2)
    // taken from parms, stored. Without an image that loads nothing is stored. 1.
    int UpdateVectorParms_Sl2Graphics(int comId, int vectorId, NDataModelDataSet* parms);
    // Every datatype-2 row of target takes the "parmvalue" of the first datatype-2 row of
    // source whose "parmname" is the same but for letter case; rows without a partner keep
    // theirs. The int is not read.
    void UniteParms(int, NDataModelDataSet* target, NDataModelDataSet* source);
    // Appends the name, text and check rule of each parameter text of the schematic image,
    // in drawing order (the arrays are not emptied); the view is emptied first. 1; 0 for
    // an image of no bytes or one that does not load.
    int GetVectorInfo_ParmDataSet(void* image, int length, CStringArray& names, CStringArray& texts,
                                  CStringArray& patterns);

    // ---- parameter refresh passes ----
    // The node-diagram XML of every calculation-setting row with InputMode 6 of the
    // project's parameter sets of the types, rebuilt from the diagram's defaults; the
    // table is written in one commit. 1.
    int RefreshJdParm();
    // For every component above 101: its global rows take the floor's anchorage and lap
    // values by the project's code edition (where the floor keeps one), its
    // calculation-setting rows the system defaults with their messages (node-diagram rows
    // the diagram's XML over those), and the set is stored. 1.
    int ReFreshComParm_03G11G();

    // ---- the default bill and quota items of a new component ----
    // Copies the bill/quota items of a component of the type to comId: from the first
    // entry of list (a component list, "name\id;" entries; empty: the type's components
    // on the floor) when it has two or more entries, the next one when the first is comId
    // itself; otherwise from the first component of the type on floor 1 of connection 1.
    // 1 when the copy ran (also when the source has no items); 0 for a type the quantity
    // takeoff does not calculate, an id below 101, or no source on connection 1. A list
    // entry without "\" where a source is read throws. flag is not read.
    int OnSetDefaultQD(int comId, int comType, int floorId, int flag, CString list);
    // 0; changes nothing.
    int FindDesQD(int, CString&, CString&);
    // The name of the calculation item with the code in a component's item set: of its
    // row type 1 (bill mode) or 3 (quota mode) by the project's bill mode; "" without one.
    CString GetCalItemName(const CString& itemCode, NDataModelDataSet* set);

    // ---- codes of the calculation rules ----
    // A type code has 3 characters (4 for the types beginning with 1301), a calculation
    // item the type code and two digits, a sub-item the item code and two more digits.
    int IsComType5(const CString& code);      // 1 for 5 or 6 characters: a calculation item
    int IsComType7(const CString& code);      // 1 for 7 or 8 characters: a sub-item
    int Is4ComType(const CString& code);      // 1 when the code begins with 1301
    CString GetComType5(const CString& code); // the code less its last two characters
    CString GetComType3(const CString& code); // the type part of a code
    int CheckComType(int comType);            // 0 for 407, 701, 818 and 1302: no calculation items
    // 0 for 319, 410 and 610, which need no attachment sizes; 1 for every other type.
    static int IsNeedBombox(const CString& comType);

    // ---- calculation items and bills of a component's item set ----
    // The calculation items of the type from the calculation rules, appended as row type 1.
    // A type without a rule block gets a line in the project log.
    void AddNewQdCalItemNoQdComType(int comType, NDataModelDataSet* set);
    void AddNewQdCalItem_NoQd(int comId, NDataModelDataSet* set);
    // On a component without items: its calculation items (row type 1) and the default
    // bills of its type, stored.
    void AddNewQdCalItem(int comId);
    // On an empty set: the calculation items of the type as row type 3 (quota mode).
    void AddNewDeCalItemComType(int comType, NDataModelDataSet* set);
    void AddNewDeCalItem(int comId, NDataModelDataSet* set);
    // Fills row billRow, which the caller inserted, with the library bill billKey under
    // the calculation item of row itemRow and inserts after it one item row per name.
    // When it writes nothing (a precondition unmet, no features for the bill) the row
    // inserted for the bill goes again, if it is still blank.
    void Insert2QdDataSet(NDataModelDataSet* set, CString billKey, int itemRow, int billRow,
                          const CStringArray& itemNames, CString billId);
    // The same with a customised bill (row 1 the bill, further rows its quotas, which go
    // under the first item); nodeId is the bill's node.
    void Insert2QdDataSet(NDataModelDataSet* set, CString nodeId, int itemRow, int billRow,
                          const CStringArray& itemNames, CString billId, NDataModelDataSet* customBill);

    // ---- bills from the rules, copied bills and the bill result table ----
    // Appends to the component's item set a bill of its type from the calculation rules
    // (withBill 1: the bill row, with the bill's deid and code, then its items; 0: the
    // items only), under the next bill id; or, when copyMode is not "不复制", the copy of
    // the result table's row sourceRow (AddCopyQDRule). Stored; nothing is stored on an
    // id clash, without rules of the type, for an id naming no component or after an
    // exception (each with its message).
    void AddNewQDRule(int comId, CString billDeid, CString billCode, CString copyMode, int copyArg,
                      int sourceRow, int withBill);
    // Appends a copy of the bill of result row sourceRow (from 1; below 1 nothing) under
    // newId (empty: the bill's own id), with its items when the bill is of the component's
    // type and has as many calculation items as the type's rules, else with the items of
    // the rules. Stored.
    void AddCopyQDRule(int comId, CString billDeid, CString billCode, int sourceRow, int, CString newId);
    // Appends a bill of the calculation item with the sub-items that "\SysData\QDDEConfig.ini"
    // lists for it (section "JSSMTQD"), stored: 1; 0 when the file has no entry for the
    // item, the id names no component, or after an exception.
    int AddNewItemQDRule(int comId, CString itemCode, CString billDeid, CString billCode, CString, int, int,
                         int);
    // The next bill id: one above the largest in the result table, "0001" for an empty one,
    // four digits with leading zeros (more from 10000 on).
    CString GetMaxQDID();
    // Name and unit of the bill number in the bill library: 1; 0 (both unchanged) when the
    // library lacks it.
    int GetQDInfo(CString qdNumber, CString& name, CString& unit);
    // Copies the library's features of the code's first 9 characters into the project
    // under the full code: 1; 0 for a code under 10 characters, and 0 when the project
    // already keeps features for the code (they stay).
    int AddNewXMTZDataSet(CString billCode);
    // Writes the set's rows into the bill result table; the bills (4-character ids) that
    // the table already holds go first, with their blocks, so a replaced bill stands at
    // the end. Nothing for a null set.
    void SaveToQDResult(NDataModelDataSet* set);
    // The name of the rule item with the code: 1; 0 when its type has no rule block or
    // the block has no such code.
    int GetJSGZItemName(CString itemCode, CString& name);

    // ---- rule texts ----
    // The attachment sizes of the item: "parmdisplayname\parmvalue;" for each of its rows of
    // the attachment-size table; "" (with a message unless the type needs none) without.
    CString GetFJCCDataSet_String(CString comType, CString itemCode);
    static CString GetFJCCDataSet_String(NDataModelDataSet* table, CString comType, CString itemCode);
    // The calculation rules of the item: "subitem\rule;" for each of its sub-items, each
    // rule read from the bill-rule (billRules 1) or quota-rule (0) file and filtered by
    // ReFreshRuleInfo; "" on failure.
    CString GetJSGZDataSet_String(CString comType, CString itemCode, int billRules);
    // The same from the physical-quantity rules; the int is not read.
    CString GetSwlDataSet_String(CString comType, CString itemCode, int);
    // Keeps of the ","-separated rule only the choices that defValue and listData offer,
    // each as often as offered; sub-items 01 and 04 keep their rule whole. 1.
    int ReFreshRuleInfo(const CString& parmId, const CString& defValue, const CString& listData,
                        CString& rule);

    // ---- component names, parameter write-in, room contents ----
    // The next free name of the type on the floor: the type's naming abbreviation of the
    // current run followed by one above the largest number that names of the type on the
    // floor carry after it ("KZ4" after "KZ1" and "KZ3"), with "1" appended while any
    // component of the floor has that name.
    CString GetNewComponentName(int floorId, int comType);
    // The component of the name and type on the floor, inserted when it is missing (comId
    // its id), takes the given rows' values and messages (fields subcomtype, parmname,
    // parmvalue, invalidmsg): each into the first of its rows of the same name and
    // sub-type; rows without a partner are passed over. 1 stored; 0 when the insertion
    // gave 0, parms is null or the component has no parameter set.
    int SetLiangJZBZ_DataSet(int& comId, int floorId, int comType, CString name, NDataModelDataSet* parms);
    // Appends the component ids that the rooms (701) of the floor refer to (their rows of
    // DataType 7), in component-id and row order, repeats kept. 1; 0 at the first room
    // without a parameter set (what was appended stays).
    int GetZSComID_FangJian(int floorId, CUIntArray& ids);

    // ---- shared components ----
    // The kinds of data a shared component carries to the others of its group.
    enum UpdataMode
    {
        UpdataMode_GJSX = 0,  // parameters
        UpdataMode_QDDE = 1,  // bill/quota items
        UpdataMode_Vector = 2 // schematic parameters
    };
    // The copy steps, from the source to each target in order. The parameters (0 when the
    // source has none); a room's or finish's (7xx) references to other components (its
    // rows of DataType 7) become, on each target's floor, the component of the same name
    // and type there, -1 when the floor has none.
    int Updata_GJSXByComIDArr(int srcComId, CUIntArray& targets);
    // The bill/quota items; without a set of the source the targets keep theirs. 1.
    int Updata_QDDEByComIDArr(int srcComId, CUIntArray& targets);
    // The schematic parameters and the "VectorID" of their schematic: 1; 0 when the
    // source has no schematic parameter rows.
    int Updata_VectorByComIDArr(int srcComId, CUIntArray& targets);
    // One parameter's value, carried to each target's floor when the source is a room or
    // finish and the parameter one of its seven finish choices. 1.
    int Updata_GJSXParmByComIDArr(int srcComId, CUIntArray& targets, CString parmName, CString value);
    // Makes the component and those of its name and type on the other floors one shared
    // group (the component last) and copies its parameters, items and schematic
    // parameters onto all of them. 1.
    int SetPublicGJ(int comId);
    // Copies the kind of data to the other members of the component's group: 1 (also
    // when it is in none, or for another mode); 0 when the copy step gave 0.
    int Updata_PublicGJ(int comId, UpdataMode mode);
    // Imports the offered components of the types the user picks into the public
    // components of the file: new ids above the largest there, a name the file has (or
    // this import gave) renamed by the user or the component skipped, the items as text,
    // the columns' own rebar schematics under the new ids. All of it or nothing: 1 done;
    // 0 cancelled, the file unreadable (with a message when it does not open) or a failed
    // write, and then the file is as it was. The file is disconnected afterwards.
    int InsertPubilcGJDataBase(const CString& path);

    // ---- anchorage and lap lengths ----
    // RefreshMGDJ of every component of the project.
    int RefreshMGDJ();
    // For each component above id 100 whose parameters ask for them ("ZDCMG" "1": the
    // anchorage lengths, "ZDCDJ" "1": the lap lengths), the lengths computed again and
    // stored; a component that asks for neither is not stored. 1.
    int RefreshMGDJ(CUIntArray& comIds);
    // The anchorage (SetMgz) or lap (SetDjz) entries of the set that the set has, each
    // written into its row and appended to the pass result (name, value, SubComType 0).
    void SetMgz(ProjectInfoMacro::GangJinMode mode, int comId, NDataModelDataSet* parms, CStringArray& names,
                CStringArray& values, CUIntArray& subComTypes);
    void SetDjz(ProjectInfoMacro::GangJinMode mode, int comId, NDataModelDataSet* parms, CStringArray& names,
                CStringArray& values, CUIntArray& subComTypes);
    // Writes each pass-result value into every row of its name and SubComType (a later
    // entry over an earlier). 1.
    int Update_ComParmsMgDjComid(int comId, CStringArray& names, CStringArray& values,
                                 const CUIntArray& subComTypes, NDataModelDataSet* parms);
    // Every component's parameter set of the project in the folder, read and stored again
    // through the component manager, then the project saved: 1; 0 when the folder's
    // project cannot be connected, while another project is open, or when the save fails.
    int Updatecomponents_DefaultInfo(CString folder);

    // ---- schematic parameters from the schematic store ----
    // The component's schematic parameters again from the schematic of the current run
    // (in the quantity run its rebar twin's image when it has one): 1 (stored when the
    // component has a schematic parameter set); 0, nothing stored, when no image loads.
    int UpdataVectorParms(int comId, int vectorId);
    // A new schematic parameter set of the schematic, which the caller deletes; without
    // rows when no image loads.
    CProject_VectorParmsTable* GetVectorParmsTable(int vectorId);

    // ---- schematic geometry ----
    // The closed outline of the description's section (its first entry), in the plane of
    // the section's normal (the XY plane when the edges give none), which the caller
    // deletes: 1; 0 and outline null without a section entry or when it cannot be made.
    int GetVectorInfo_PolyLine(const CZVVectorEntityInfo* info, AcDbPolyline*& outline);
    // The drawables of the schematic image, appended to out, which owns them: 1; 0 for a
    // null image, no bytes, or an image that does not load.
    int GetVector_Drawables(void* image, int length, CArray<CDrawable*>& out);
    // The main schematic composed with the four side views that parms names (S, X, Y, Z
    // of the current run, the last row of a name counting; 0 without one), appended to
    // out, which owns them. A null set names none. The int is not read. 1.
    int GetVector_Drawables(NDataModelDataSet* parms, int comType, int, int mainVectorId,
                            CArray<CDrawable*>& out);
    // The schematic of type 317 composed from the main and sub-schematics takes the values
    // of parms, and parms the rows of the composed schematic. The view keeps the composed
    // drawables until its next reset. A null set reads as empty. 1.
    int Fresh_RfqVectorParm(int mainVectorId, CUIntArray& subVectorIds, NDataModelDataSet* parms);
    // The component's cover ("bhc"), its own rebar schematic (image and length, a new[]
    // array the caller frees, set as soon as read) and its section outline in the XY
    // plane: 1 when the outline was made; 0 otherwise (logged where the cover or the
    // section cannot be had).
    int GetOwnGanJinVectorInfo(int comId, double& cover, AcDbPolyline*& outline, void*& image, long& length);
    // Matches the description's edge names with the named lines, arcs and polyline edges
    // of the schematic image and joins them into a closed outline: 1 with outline; 0 when
    // not every name matched exactly once (outline untouched). Every drawable but the
    // matched lines and arcs (deleted) and the polylines (left in the view) is appended to
    // out, which owns them.
    int GetVector_PolyLine_Drawables(void* image, int length, const CZVVectorEntityInfo* info,
                                     AcDbPolyline*& outline, CArray<CDrawable*>& out);
    // The section outline of the component of that type and name on the floor
    // (FLOOR_ID_NONE: the current floor): 1 with outline and comId; 0 (comId -1 when there
    // is no such component).
    int GetGJDrawVectorPolyLine(int comType, const CString& name, AcDbPolyline*& outline, int& comId,
                                int floorId);
    // The catalogue schematic's form among the ids its catalogue message lists: id kept
    // when it is one of them, else the first. 1; 0 (id unchanged) when none is listed.
    int TranCSFVector_2SLGJVector(int vectorId, int& id);
    // The type's parameter set of the project with the values of floor n, a new set the
    // caller deletes (null without the project).
    NDataModelDataSet* GetComTypeParm(int n, int comType);

protected:
    CGJ_UIControl();
    virtual ~CGJ_UIControl();
    CGJ_UIControl(const CGJ_UIControl&) = delete;
    CGJ_UIControl& operator=(const CGJ_UIControl&) = delete;

    // Appends to the 9-digit library code and to the name the next bill serial of the code
    // in the bill result table: one above the largest in use ("001" for none), three
    // digits, more from 1000 on. 1.
    int GetQDNum(CString& code, CString& name);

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
    // The stored parameter set blob with an own-drawn schematic (VectorID above 9999999)
    // made one of the public-component file's, its ids rewritten; a new[] blob in out.
    int ReSetSysVectorGraphInfo(int, void* parms, long length, void*& out, unsigned long& outLength);
    // Shows the image in the view and frees it; the view's document is emptied first, so
    // that a schematic shown before never passes for this one. 1 when the image loaded.
    int ShowVectorImage(void* image, long length);
    // Loads the schematic by the run mode: in the quantity run its rebar twin's image when
    // it has one, else its own; in the rebar run its rebar image; in any other run none.
    // The view shows it under valueId. 1 loaded; 0 and an empty view otherwise.
    int LoadVectorByRunMode(int vectorId, const CString& valueId);

    // The steps of the special-schematic text. The template of the component's schematic:
    // 1 and its special-text description; 0 when it has no description. The int is not read.
    int GetVectorParmInfo(int comId, int, CString& specInfo);
    // The one-row grid table of a grid text ("caption\name\formula;...$value;...").
    int SpecVector_CalChildTable(CString gridText, NDataModelDataSet* table);
    // The value of a formula over the view's parameters, three decimals; below 0.0001 is 0.
    int SpecVector_CalVectorParms(CString formula, CString& value);
    // The grid text with the table's values: columns + "$" + "value;" per field.
    int SpecVector_SaveChildTable(CString gridText, NDataModelDataSet* table, CString& out);

    // The unit of the bill or item row taken from the unit list ("initype") of the first
    // sub-item of its calculation item, kept when it is one of them or the list is empty.
    // Nothing for a null set or a row out of range.
    void ReSetQDDECurRow_Unit(int comType, NDataModelDataSet* set, int row);
    // 1 when the bill of result row `row` has as many calculation items as the rules
    // from ruleRow on give its type, else 0.
    int CheckQD_Result(NDataModelDataSet* result, int row, int ruleRow);
    // The steps of the bill operations, each inside the caller's catch-all.
    void AddNewQDRule_Run(int comId, const CString& billDeid, const CString& billCode, int withBill,
                          const CString& newId, CString& step);
    void AddCopyQDRule_Run(int comId, const CString& billDeid, const CString& billCode, int sourceRow,
                           const CString& newId, CString& step);
    int AddNewItemQDRule_Run(int comId, const CString& itemCode, const CString& billDeid,
                             const CString& billCode, const CString& items, CString& step);
    // The type part of a rule code as the walks compare it: "" for a sub-item.
    CString RuleTypePart(const CString& code);

    // The calculation items of the type appended to the set (the item operations' common
    // walk): 1; 0 for a type without items; -1 when the rules have no block for the type.
    int AppendCalItems(int comType, NDataModelDataSet* set, int rowType, int billRules, bool withIndex);
    void AddDefaultQDs(int comType, NDataModelDataSet* set);
    int FillBillRow(NDataModelDataSet* set, int itemRow, int billRow, const CString& billId,
                    const CString& node, const CString& code, const CString& name, const CString& unit,
                    const BYTE* features, int featuresLength);
    int InsertBillItems(NDataModelDataSet* set, int billRow, const CStringArray& itemNames,
                        const CString& billId, NDataModelDataSet* customBill);
    int InsertCustomQuotas(NDataModelDataSet* set, int itemRow, int position, NDataModelDataSet* customBill);
    CString UnitFromRules(const CString& comType, const CString& billId);
    CString BuildRuleText(NDataModelDataSet* table, const CString& comType, const CString& itemCode,
                          int billRules, bool physical);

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
