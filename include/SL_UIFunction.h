#pragma once
// The module's exported free functions for the application's other modules.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcGe.h"
#include "ObjectARX/AcadStatus.h"

#include "ComponentService/CGJTypeRuleManager.h"

class NDataModelDataSet;

namespace SL_UIFunction
{
// ---- logs, messages and version texts ----
// Writes text with its code to CadBase's error log; returns what the log returns.
int sendErrorMsg(CString text, DWORD code);
// Logs text + ",错误代号:" + the host's name of the status, with code 1111.
int PrintCADError(CString text, Acad::ErrorStatus es);
// Appends a dated line to "\prject.log" in the open project's folder; 1 when written,
// 0 when no project is open or the file cannot be created or opened.
int PrintProjectLog(CString text);
// An empty caption shows the short product name; a type without an icon gets the
// warning icon. Returns the button chosen.
int ZVMessageBox(CString text, CString caption, UINT type);
CString GetFullSoftName();
CString GetSimSoftName();
// "major.minor" and "a.b.c.d" from the module's "ProductVersion".
CString GetSoftVersion(int kind = 0);
CString GetFullSoftVersion(int kind = 0);
// A tracing hook for data sets; it has no observable effect.
void TraceDataSet(NDataModelDataSet* dataSet);

// ---- host services ----
enum CursorEnum
{
    CURSOR_WAIT = 0, // the wait cursor
    CURSOR_KEEP = 1  // the cursor stays as it is
};
// Shows the wait cursor (for CURSOR_WAIT) and sets the cursor that was current again
// when it ends; nested guards restore in reverse order.
class ChangeCursorCtl
{
public:
    explicit ChangeCursorCtl(CursorEnum kind);
    ~ChangeCursorCtl();
    ChangeCursorCtl(const ChangeCursorCtl& other) : m_hOldCursor(other.m_hOldCursor) {}
    ChangeCursorCtl& operator=(const ChangeCursorCtl& other)
    {
        m_hOldCursor = other.m_hOldCursor;
        return *this;
    }

private:
    HCURSOR m_hOldCursor;
};

// Queues cmd + "\n" on the current document's command line; with cancelFirst 1 two
// Escapes cancel a running command first. 1 when the host accepted the text, 0 for an
// empty text or a refusal. The command runs later, when the host is idle.
int sendCmdLine(const CString& cmd, int cancelFirst);
// Gives the host's main frame the focus and activates the current document.
void ActiveCADDocument();
// The handle text of a live entity: 1; 0 with text empty for a null or erased id.
int ObjectID2sHandle(AcDbObjectId id, CString& text);
// The id of a handle text in the working database: 1 when it names a live entity.
int sHandle2ObjectID(CString text, AcDbObjectId& id);
// 1 when the id is not null and not erased.
int CheckObjectId(AcDbObjectId id);
// Repaints the whole client area of the host's main frame.
void ReFreshCADUI();
// 1 when a project is open and a current floor is set; else a message and 0.
int CheckCommandCanRun();
// 1 when a project is open and the active document is the current floor's drawing;
// else a message and 0. The command name is not consulted.
int CheckCommandCanRun(const CString& cmdName);
// 0 with comId set; 1 when the entity is not of that type; -1 when the type has no
// component operator or no ComId can be read (comId untouched).
int GetComID_ObjectIDComType(AcDbObjectId id, int comType, int& comId);
// As GetComID_ObjectIDComType, through the operator's own reader; name stays as passed.
int GetComIDComName_ObjectIDComType(AcDbObjectId id, int comType, int& comId, CString& name);

// ---- selection, zoom and view twist of the current drawing ----
// Makes the entities, each with the other members of its group, the host's current
// (pickfirst) selection. Ids that name nothing, or whose entity does not open for write
// (on a locked layer), are left out. 1 when the set became the selection; 0 when an
// entity could not be added (the previous selection then stays) or the host refused it.
int CADSelect_DbEntity(AcArray<AcDbObjectId>& ids);
int CADSelect_DbEntity(AcDbObjectId id);
// Empties the current selection; 1 unless the host refuses.
int CADCancelSelect_DbEntity();
// Zooms the active viewport to the box; a box whose corners lie closer than 1e-4 changes
// nothing. 1 done (or nothing to do); 0 without a working drawing or when its active
// viewport cannot be opened.
int CADZoom_Extents(const AcDbExtents& box);
int CADZoom_Extents(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
// Zooms to the box grown on every side by factor times its width (x) and height (y).
int CADZoom_ExtendExtents(const AcDbExtents& box, double factor);
int CADZoom_ExtendExtents(const AcGePoint3d& corner1, const AcGePoint3d& corner2, double factor);
// The same for the union of the entities' geometric extents; 0 when none could be read.
int CADZoom_ExtendExtents(const AcArray<AcDbObjectId>& ids, double factor);
// Zooms to the union of the components' outlines in plan (an entity without a component
// operator by its own extents), scaled about its centre by factor. Ids that cannot be read
// or do not open for write are left out; with none left the view stays (1).
int CADZoom_Extents(AcArray<AcDbObjectId>& ids, double factor);
int CADZoom_Extents(AcArray<AcDbObjectId>& ids);
int CADZoom_Extents(AcDbObjectId id);
int CADZoom_Extents(AcDbObjectId id, double factor);
// Sends a window zoom to the union of the components' extents, with a margin of (k - 1)
// / 2 of the width and height on each side when k > 1, as a command line; nothing for no
// ids or no extents read.
void ZoomZvEnt(const AcArray<AcDbObjectId>& ids, double k);
// The view twist of the active viewport (radians) as its record holds it: 1; 0 without a
// working drawing or when the record does not open.
int GetCurDWG_ViewTwist(double& twist);
// Makes the active viewport a top view with that twist: 1; 0 as above.
int SetCurDWG_ViewTwist(double twist);

// ---- rule ini files and the notation check ----
// The rules chosen per component type (section "%d") and rule item (key "%d") in the
// system-data folder: the quota rules in "\定额计算规则\" and the bill rules in
// "\清单计算规则\", each in the file (name + ".ini") that the open project names, and the
// physical-quantity bill rules in "\实物量计算规则\实物量清单计算规则.ini".
// When the project names no file (or a name that is not a plain file name) a message says
// so and nothing is read or written.
// Writes: 1 written; 0 when the write failed or the project names no file.
int SetDERuleInfo(int comType, int item, CString value);
int SetQDRuleInfo(int comType, int item, CString value);
int SetSwlRuleInfo(int comType, int item, CString value);
// Reads: the value, at most 999 characters; "" when absent or no file is named.
CString GetDERuleInfo(int comType, int item);
CString GetQDRuleInfo(int comType, int item);
// The three quantity entries of the item: keys keyBase + "01", "02", "03", each written
// key + "\" + value + ";" (an empty value when the key is missing), from the quota rules
// when quotaRules is nonzero, else from the bill rules; "" when no file is named.
CString GetQuantity(int quotaRules, int comType, int keyBase);
// 1 when the value is empty or written in the rebar notation that the sample stands for
// (RebarNotationLib's CZvRegOpr::CheckValue_Face), else 0.
int CheckRegex_RegName(CString value, CString sample);

// ---- text helpers ----
// Splits a run of items separated by ";", each a key and a value joined by "$", and
// appends the keys and values (the arrays are not emptied). 1 when every item was such a
// pair; 0 at the first that was not, with the earlier pairs appended.
int SplitCString(const CString& text, CStringArray& keys, CStringArray& values);
// Appends folder + "\" + name for every entry that the search for folder + "\*." +
// extension finds, in the order found (folders whose names match included).
void GetDirFiles(const CString& folder, const CString& extension, CStringArray& result);

// ---- the floor/component-type chooser ----
// Each asks the user for floors and component types. On OK the arrays floors and types
// are emptied and receive the checked floors, in list order, and the real component
// types that the checked type codes stand for, in tree order (repeats kept); the host is
// refreshed and the result is 1. On cancel the result is 0 and no output is touched.
// Input arrays are only read: removedTypes are taken out of the type tree (a group with
// its types), uncheckedTypes start unchecked. With preselect the current floor and the
// current component's type group start checked; with no current floor every floor and
// type does. The SLCal and V2 choosers keep OK disabled until the calculation process
// is ready; the GJ choosers are the rebar run's.
int Get_SLCal_Choose_Floor_ComType(CString title, CUIntArray& removedTypes, CUIntArray& uncheckedTypes,
                                   CUIntArray& floors, CUIntArray& types, int preselect,
                                   CGJTypeRuleManager::TreeMode mode); // mode has no effect
// byStage: on OK 1 when "按施工段计算" was checked, else 0.
int Get_SLCal_Choose_Floor_ComType(CString title, CUIntArray& floors, CUIntArray& types, int& byStage,
                                   int preselect);
int Get_Choose_Floor_ComType(CString title, CUIntArray& floors, CUIntArray& types, int preselect);
int Get_Choose_Floor_ComType(CString title, CUIntArray& removedTypes, CUIntArray& floors, CUIntArray& types,
                             int preselect);
int Get_GJ_Choose_Floor_ComType(CString title, CUIntArray& removedTypes, CUIntArray& floors,
                                CUIntArray& types, int preselect);
// "应用到私有属性" is shown with the show command showApplyToPrivate; on OK applyToPrivate
// is 1 when it was checked, else 0.
int Get_Choose_Floor_ComType(CString title, CUIntArray& removedTypes, CUIntArray& uncheckedTypes,
                             CUIntArray& floors, CUIntArray& types, int& applyToPrivate, int preselect,
                             int showApplyToPrivate);
int Get_GJ_Choose_Floor_ComTypeV2(CString title, CUIntArray& floors, CUIntArray& types, int preselect);
int Get_GJ_Choose_Floor_ComType(CString title, CUIntArray& floors, CUIntArray& types, int preselect);

// ---- the floor choosers ----
// Each asks the user for floors of the project, listed in display order. On OK the
// output is emptied and receives the checked floors in list order, the host is refreshed
// and the result is 1; on cancel the result is 0 and no argument is touched. Ids that
// name no floor play no part; without a project every list is empty.
// floors: in, the floors that start unchecked (every other one starts checked); out, the
// checked floors.
int Get_Choose_Floor(CString title, CUIntArray& floors);
// hiddenFloors are left out of the list; selectedFloors: in, the floors that start
// checked (every other one starts unchecked); out, the checked floors.
int Get_Choose_Floor_Check(CString title, CUIntArray& hiddenFloors, CUIntArray& selectedFloors);
// As Get_Choose_Floor_Check, with the check box "是否覆盖属性": on OK overwrite is 1 when it
// was checked, else 0.
int Get_Choose_Floor_QUICKCheck(CString title, CUIntArray& hiddenFloors, CUIntArray& selectedFloors,
                                int& overwrite);

// ---- the component-type chooser ----
// Each asks the user for component types (every type starts checked). On OK types is
// emptied and receives the real component types that the checked type codes stand for,
// in tree order (repeats kept), the host is refreshed and the result is 1; on cancel the
// result is 0 and types is untouched. The slab group (500) is shown only while the
// current floor lies under the base floor.
int GetChooseGJ_ComTypeDlg(CString title, CUIntArray& types); // the rebar run's type tree
int GetChooseComTypeDlg_ComTypeArray(CString title, CUIntArray& types);
// removedTypes are taken out of the tree (a group with its types), uncheckedTypes start
// unchecked (a group with its types); mode has no effect.
int GetChooseComTypeDlg_ComTypeArray(CString title, CUIntArray& removedTypes, CUIntArray& uncheckedTypes,
                                     CUIntArray& types, CGJTypeRuleManager::TreeMode mode);

// ---- the component choosers ----
// Each asks the user for components (every one starts checked). On OK ids is emptied and
// receives the ids of the checked components in display order and the result is 1; on
// cancel the result is 0 and ids is untouched. The host is not refreshed.
// The components of a table under their types: treeMode nonzero, the quantity run's type
// tree; 0, the rebar run's; source 0, the project's components (treeMode 0: its rebar
// components); 1, the public components. Any other source gives 0 and shows nothing.
int GetChooseGJDlg(CString title, int treeMode, int source, CUIntArray& ids);
// The components of the floor of one type (comType 0: of every type of the run's type
// groups), as a flat list.
int GetMultiChooseGJ_FloorComType(CString caption, int floorId, int comType, CUIntArray& ids);

// Shows the components of the current floor that have the given component's type, each
// with its section schematic (the run's one: "VectorID" in the quantity run,
// "VectorID_Gj" in the rebar run, none in another run), read-only; the given component
// starts selected. On OK chosenComId is the selected component's id and the result is 1,
// or -1 with the result 0 when no line is selected; on cancel the result is 0 and
// chosenComId is untouched.
int ShowCurComIDVector(int comId, int& chosenComId);
// Shows the schematic vectorId with the values of parmXml (a schematic parameter table
// as data-set XML, "" for none) for the user to edit in place, and lets the user exchange
// it for another schematic of the type and key name through the gallery chooser. On OK
// vectorId and parmXml are the schematic and its values as shown, and the result is 1; on
// cancel the result is 0 and both are untouched. The second argument is not read.
int GetChoose_VectorGraph(int comType, int unusedMode, CString name, int& vectorId, CString& parmXml);

// ---- shared components ----
// Carries one kind of the component's data to the other members of its shared group:
// kind 2 the bill/quota items, 3 the schematic parameters, any other the parameters.
int Updata_PublicGJ(int comId, int kind);

// ---- component data copy ----
// Copies parts of the source component's data to the destination by the flags: 0x01,
// 0x02, 0x04, 0x08 parameter rows of kind 1, kinds 2 and 5, kind 3 (with the own rebar
// schematic), kind 4; 0x10 the schematic (its id rows, the wall thickness of 302-309,
// the sub-kind of 1108 and 1208, the schematic parameters); 0x20 the bill/quota items.
// All of 0x01-0x10 copy the whole parameter set, the schematic parameters, the own
// rebar schematic and the rebar note. 1 done (also for flags 0); 0 when a set is
// missing or the parameter rows do not line up, and then nothing was stored.
int CopyMComParms_Vector2Component(int srcComId, int flags, int dstComId);
// Redraws the components' entities of the current drawing (with the progress dialog)
// or of the given database; the mode is passed on to the redraw.
void UpdataGJ(CUIntArray& comIds, int mode);
void UpdataGJ(AcDbDatabase* database, const CUIntArray& comIds, int mode);
// The bill and the quota library connected again to those the project names.
int ReConnectQDDataBase();
int ReConnectDEDataBase();

// ---- confirmations ----
// Asks whether components of one type at one elevation that overlap are overwritten:
// 1 for "是", 0 for "否", Esc or the close box.
int CreatDialog();

// ---- calculation-setting table editors ----
// Edits a values text over its definition (rows at ';', cells at '$', row 0 the column
// names, a row with "&&" the yes/no setting): the edited text after OK, else values as
// given. specConstCheck 1: the keys stay and every value must be a special value of the
// mode word; 0: a pick list, or for mode "dtsz" rebar notation in the first row.
CString GetJSPZDlg(CString mode, CString values, CString definition, CString pickList, int specConstCheck);
CString GetJSPZDlg(CString mode, CString values, CString definition);
// Edits coded values, shown by the display texts of the code list ("display\code;..."):
// 1 after OK with out the edited text (every row followed by ';'); 0, out untouched,
// otherwise and for a code list that is no such list (nothing shown). mode is not read.
int GetJSPZListDlg(const CString& mode, const CString& values, const CString& definition,
                   const CString& codePairs, CString& out);
// ---- the standard-atlas pickers ----
// Asks for one standard pile cap of the Zhejiang or the Jiangsu atlas; mode 0 shows the
// quantity run's grid faces, 1 the rebar run's, any other no face. On OK vectorId is the
// node's schematic id and the cap's fields (under the names the caller knows them by) and
// their values are appended to names and values, behind what they hold; the result is 1.
// On cancel the result is 0 and nothing is touched.
int Get_Ct_Tj(CString& vectorId, CStringArray& names, CStringArray& values, int mode);

// ---- lap-joint form editor ----
// Edits the lap-joint forms (data-set XML of the floor lap-joint table); the user may
// take the forms the project stores for the component type instead. The set as XML after
// OK, else xml as given.
CString EditDjxs(const CString& xml, int comType);

// ---- condition table editors ----
// Edit a rule text of "condition$value" entries joined by ";" (conditions on the width B
// as the tie-bar rule reads them) over a column definition (its first record the column
// names at "$") and a pick list of values: the edited text after OK, else rule as given.
// pattern is kept but not read. The tie-bar configuration, and the distribution bars of
// slabs (B the slab thickness), each with its own conditions to pick from.
CString GetLJPZDlg(CString pattern, CString rule, CString definition, CString pickList);
CString GetFBJDlg(CString pattern, CString rule, CString definition, CString pickList);

// Asks for one precast slab component of the central-south atlas, of the recently used
// ones or of the user's own (which the user may add, derive, modify and delete there). On a
// choice the six outputs are replaced by its number, length, width, thickness, concrete
// volume and material (cut before its first "("), the recent list and the user's own are
// saved, and the result is 1. On cancel the result is 0 and nothing is touched.
int GetInputFromDlg_Select_Yzb_Gj(CString& number, CString& length, CString& width, CString& height,
                                  CString& volume, CString& material);

// ---- the floor rectify chooser ----
// Asks which floors and component types a whole building's tidy takes, and through
// "设置" which tidy passes it runs. On OK floors and types are replaced by the checked
// floors and the checked type codes of the tree (not expanded into real types; 1006 and
// 1007 are never among them), options by the mask of passes (63, all six, unless the user
// set it), and the result is 1. On cancel the result is 0 and nothing is touched.
int ShowFloorRectifyDlg(CUIntArray& floors, CUIntArray& types, int& options);

// ---- the project template chooser ----
// Asks for a project template: the template files of the system data's template folder,
// grouped by the regions of the system configuration. name is preselected when it is a
// listed file name as it stands (with its extension). On OK name is the chosen file's name
// and path its full path, and the result is 1; on cancel the result is 0 and both are
// untouched. Only a template file can be chosen: "打开" on a region, or with nothing
// selected, asks again.
int GetTemplateInfo(CString& name, CString& path);

// ---- the schematic galleries ----
// Ask for one schematic of a family (a component type and its key name) from the
// catalogue's gallery, vectorId preselected; parmXml is a schematic parameter table as
// data-set XML. On OK (or a double click on a thumbnail) vectorId is the chosen
// schematic's id and parmXml the table with that schematic's parameters written in by
// name (the empty text for a table without rows); the result is 1. On cancel the result
// is 0 and neither is touched. followTree only chooses the library code of a fill, which
// does not narrow the gallery. The filter form shows the schematics the filter names (a
// list of ids separated by "," or ";") in rebar mode 0; the other, the family's in the
// project's rebar mode.
int GetChooseSimVector(int followTree, int comType, CString name, CString filter, int& vectorId,
                       CString& parmXml);
int GetChooseSimVector(int followTree, int comType, CString name, int& vectorId, CString& parmXml);
// The same gallery (always in the project's rebar mode) with the cantilever options of the
// family "xtl": the check "useXT16G" ("1" or "0") and the bend "wzcd16G" (default "12*d"),
// read from parmXml whatever the family and shown for "xtl" only. On OK they are written
// into the table (each into the first row of its name; both appended with datatype 2
// when the table has neither; an emptied bend is not written) and parmXml is the whole
// table; the result is 1. On cancel the result is 0 and neither argument is touched.
int GetChooseSimVector_Extra(int followTree, int comType, CString name, int& vectorId, CString& parmXml);
// Asks for the stirrup limbs of a rectangular section, side by side: for B and for H the
// number of limbs and their layout type. limbs and types are "B*H" texts ("4*3", "2*1");
// a text of fewer than two pieces presets 2*2 limbs or 1*1 types. On OK both are
// rewritten as chosen and the result is 1; on cancel the result is 0 and neither is
// touched.
int GetChoose_KuJinDlg(CString& limbs, CString& types);
// Asks for a column node diagram of the type and key name. On OK vectorId is the chosen
// diagram's id and parmXml the table with its parameters written in by name and, where
// the diagram offers an added node practice and the user ticked it, the bar count in the
// row "JDTAGenShu" (the empty text for a table without rows); the result is 1. On cancel
// the result is 0 and neither is touched.
int GetChooseSimVector_11GZhu(int comType, CString name, int& vectorId, CString& parmXml);

// ---- the modeless dialogs ----
// Closes, destroys and deletes the colour dialog shown before, and shows a new one of the
// current floor's component types and colours, held in g_pChangeGjColorDlg. Always 1.
int ShowChangeGjColorDlg();
// Destroys the back-lookup dialog shown before and shows a new one, over the host's
// maximised frame, of one report line (name, count text, kind) and its entries (each a
// handle text, or several joined by "|"). The last argument is kept and has no effect.
// Always 1.
int ShowCheckDlg(const CString& name, const CString& count, const CString& kind, const CStringArray& handles,
                 const int& extra);
} // namespace SL_UIFunction
