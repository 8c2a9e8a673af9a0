#pragma once
// The manager of the per-floor drawing documents: opens a floor's drawing, switches to
// it, closes the other drawings and tells whether an open failed. It works in one of two
// open modes: multi-document mode, where every floor drawing is a document of its own,
// and single-document mode, where the one document is replaced by the next drawing.
#include "TZvSingleton.h"
#include "MFC/Afx.h"

#include "ObjectARX/AcDb.h"

class AcApDocument;
class AcDbSymbolTable;
class CProject_CheckLayerCache;

class CFloorDwg_Control : public TZvSingleton<CFloorDwg_Control>
{
    friend class TZvSingleton<CFloorDwg_Control>;

public:
    // The component lists to redraw in one floor's drawing.
    class CUpdataFloorInfo
    {
    public:
        CUIntArray m_arrComId1;
        CUIntArray m_arrComId2;
    };
    // What a floor batch works on: the floors, with one record per floor id.
    class CUpdataInfo
    {
    public:
        CUIntArray m_arrFloorId;
        int m_bUpdateFromDb = 0;
        CArray<CUpdataFloorInfo> m_arrFloorInfo;
    };

    // Opens the drawing or switches to it. 1 when done, or when the open was handed to the
    // host (poll IsOnAsyOpenDoc, then read GetLastError); 0 when it failed.
    int OpenDwgFile(CString path, int activate);
    // OpenDwgFile on the floor's drawing path; 0 when the floor has no drawing name.
    int OpenDWGFile_FloorID(int floorId, int activate);
    // Multi-document mode: closes every open drawing but the one of path (saving them
    // when save is set, never the all-floors drawing) and activates or opens that one.
    // Single-document mode: opens it. 1 when done, 0 on failure.
    int CloseOtherDwgFile(CString path, int save, int activate);
    int CloseOtherDwgFile(CString path, int activate);
    // The floor switch by floor id; 0 when the floor has no drawing name.
    int CloseOtherFloor_DWG(int floorId, int activate);
    // 1 when an open document matches the name (a path, a file name, or a file name
    // without its extension; any letter case).
    int SearchDwgFile(CString name);
    // Activates the first matching document and returns it; null when none matches.
    AcApDocument* SetActiveDocManager(CString name);
    // Maximises the active drawing window and removes its close command.
    void SetCurDocCloseButtonEnable();
    int SetCurDWGActiveModelSpace();
    // The project folder + "\" + the floor's drawing name; 0 (path untouched) when the
    // floor has no drawing name or the name is not a plain file name.
    int GetDWGFilePath_FloorID(int floorId, CString& path);

    // ---- saving ----
    // Saves the current document through the host's automation interface, when there is one.
    void SaveCurDocument();
    // Saves the current floor drawing (never the all-floors drawing), then checks the
    // component ids it carries. 1 when saved or when there is nothing to save (no current
    // floor, the all-floors drawing); 0 without a current document or when the save
    // failed (the drawing on disk is then as it was).
    int SaveAllDWGFile();
    // Saves every open document, the all-floors drawing included. 1 when every save was
    // done, 0 when one failed (the others are saved all the same).
    int ZSSaveAllDWGFile();

    // ---- databases of floor drawings ----
    // The database of the drawing at path (a path, a file name or a file name without its
    // extension names an open document): the open document's (sideLoaded 0, never to be
    // deleted), else the drawing read from the file into a side database that the caller
    // saves when changed and deletes (sideLoaded 1). Null on failure, sideLoaded untouched.
    AcDbDatabase* GetDWGFileDataBase(CString path, int& sideLoaded);
    // The same for the floor's drawing; null when the floor has no drawing name.
    AcDbDatabase* GetDWGFileDataBase_FloorID(int floorId, int& sideLoaded);

    // ---- the floor batch ----
    // Keeps a deep copy of info for the batch and the component-id refresh.
    void SetUpdataAllFloorInfo(CUpdataInfo& info);
    // Opens each floor of the update info in turn, redraws its listed components and
    // saves it, with the click filter on and the axis grid unloaded; the drawing current
    // at the start is current again at the end.
    void UpdataAllFloorDwgFile();
    // Redraws the components of both lists in the current drawing.
    void UpdataDwgFile(CUpdataFloorInfo& info);
    // ClearDataBase_All3DRelation on each floor's drawing; side databases are saved.
    // 1 done, 0 when a save failed.
    int ClearAll3DRelation_FloorIDs(CUIntArray& floorIds);
    // An entity pass over model space that changes nothing; 0 without model space.
    int ClearDataBase_All3DRelation(AcDbDatabase* db);
    void CopyAllFloorDwgFile();
    void CopyDwgFile();

    // ---- queries and picks of component entities ----
    // The ComIds of the component entities in the model space of the floor's drawing,
    // once per entity in model-space order (comIds emptied first); a drawing that is not
    // open is read and let go again. 1 done; 0 when the floor has no drawing name (with a
    // message) or its drawing cannot be had.
    int GetDrawed_GJArray(int floorId, CUIntArray& comIds);
    // The same for the current floor. 1.
    int GetCurFloorDrawed_GJArray(CUIntArray& comIds);
    // Every entity of the current drawing's model space (ids emptied first); 0 without one.
    int GetCurDwg_AllObjectID(AcDbObjectIdArray& ids);
    // The first model-space entity of the component's floor drawing that carries comId,
    // when that drawing is open in the editor; the null id otherwise (a drawing that is not
    // open is let go again, and no id of it may outlive it).
    AcDbObjectId SearchGJ(int comId);
    // The ComId the entity carries and that component's type (comType untouched when it
    // carries none). Non-zero when it carries one.
    int GetComponentInfo(AcDbObjectId id, int& comId, int& comType);
    // The user picks one component entity in the editor (a pick of no component entity is
    // asked again): 1 with its ComId and id; 0 when the user cancelled or pressed Enter,
    // or (with a message) when the entity picked carries no ComId.
    int GetSelectedCadCom(int& comId, AcDbObjectId& id);
    // The user picks several: the ComIds and ids of the component entities picked that
    // carry one are appended, in the order picked (the lists are not emptied). 1; 0 when
    // the user cancelled or picked nothing.
    int GetSelectedCadCom(CUIntArray& comIds, AcDbObjectIdArray& ids);

    // ---- copies between floor drawings ----
    // Copies those of ids that are model-space entities of the current drawing into the
    // model space of the floor's drawing, with the data of their extension dictionaries;
    // layer "0" is then current there. A drawing that is not open is saved (an open one
    // is changed in memory). 1 done, or nothing to copy (the target untouched); 0 when the
    // floor has no drawing name (with a message), its drawing cannot be had, no drawing is
    // current, or the copy (with an alert) or the save failed (a drawing that is not open
    // is then left as it was on disk).
    int CopyGJToFloor(const AcDbObjectIdArray& ids, int floorId);
    // Copies the model-space entities of source on one of the layers (names compared with
    // their case) into target. 1 done; 0 for a missing database, nothing on the layers, or
    // a failed copy (with an alert).
    int CloneDataBase_Layer(AcDbDatabase* source, AcDbDatabase* target, CStringArray& layers);
    // Makes layer "0" the current layer of db (the flag is not read); 0 when its layer
    // table cannot be opened.
    int ReSetAmLockMode(AcDbDatabase* db, bool);

    // ---- clean-up ----
    // Erases the records of the block, dimension-style, linetype and text-style tables of
    // the current drawing that nothing references.
    void ClearCurDataBase_Trash();
    // Erases every entity of the document's model space (the caller locks the document).
    void ClearDocument_entity(AcApDocument* doc);
    // Turns the active viewport of the working drawing into a plan view and makes a view
    // of it current. 1; 0 when its viewport table or active record cannot be opened
    // (nothing is changed then).
    int PlanZoomCurDWG();

    // ---- the component-id refresh ----
    // Binds the component entities of every floor of the update info again to the
    // components of their name and type on that floor (inserting the missing ones), and
    // each beam support to its beam's component; the drawing current at the start is
    // current again at the end. A floor whose drawing is not open after the open (it
    // failed, or it was handed to the host) is passed over and logged.
    void ReFreshComIDAllFloor();
    void ReFreshAllFloor();
    // The same for db as the drawing of floorId, with the caller's layer cache and under
    // the caller's document lock (the third argument is not used). 1 done, 0 without
    // model space.
    int ReFreshComIDDwgDataBase(AcDbDatabase* db, int floorId, int, CProject_CheckLayerCache* cache);
    // Gives each of the supports the ComId of the beam it is grouped with.
    void RefreshZZComId_DataBase(AcDbDatabase* db, int floorId, AcArray<AcDbObjectId>& supports);

    // ---- the consistency report ----
    // Logs (code 11) one line for each component entity of db, as the drawing of floorId,
    // that disagrees with the components table, and changes nothing. count = the number
    // of lines when there are any (else left as it was). 1 done, 0 without model space.
    int CheckDwgCADGj(int floorId, AcDbDatabase* db, int& count);
    // The report of the current drawing as the current floor's, then of every floor's
    // drawing; the user is shown how many entities are wrong. 1.
    int CheckCurDWG_CADGJ();
    int CheckAllDwgCADGj();

    static int GetLastError();
    static void RemoveLastError();
    int IsOnAsyOpenDoc() const { return m_bAsyOpenDoc; }
    void SetAsyOpenDoc(int asy) { m_bAsyOpenDoc = asy; }
    // Changes the open mode only; the host's "SDI" stays.
    void SetIsOpenForMDI(int mdi) { m_bOpenForMDI = mdi; }

private:
    CFloorDwg_Control();
    ~CFloorDwg_Control();
    CFloorDwg_Control(const CFloorDwg_Control&) = delete;
    CFloorDwg_Control& operator=(const CFloorDwg_Control&) = delete;

    // The application-context callback of the deferred open; owns the path copy.
    static void OpenFloorDoc(void* pathCopy);
    // Erases the records of the table that nothing references; 0 when it cannot be walked.
    int ClearTable_Trash(AcDbDatabase* db, const AcDbSymbolTable* table);
    // The next drawing window among the child windows of the host's main frame, each
    // window visited logged with its caption; null after the last one, and the next call
    // starts over (as it does when the window it stopped at is gone).
    CMDIChildWnd* GetNextMDIChildWnd();
    // The tests reach the private walk through it.
    friend class CFloorDwg_ControlTestPeer;

    // Opens the floor's drawing for the refresh batch and refreshes it.
    void ReFreshFloorOfBatch(int floorId);
    // The refresh of the active document as the drawing of floorId; 1 done, 0 without
    // model space.
    int ReFreshComIDDwgFile(int floorId);
    // Binds the supports of the active document to their beams.
    void RefreshZZComId(int floorId);

    CUpdataInfo* m_pUpdataInfo;
    CUIntArray m_arrCopyFloorId;
    CUIntArray m_arrCopyDwgFloorId;
    int m_bAsyOpenDoc;
    CWnd* m_pLastChildWnd;
    int m_bOpenForMDI;

    static int m_iLastError;
};
