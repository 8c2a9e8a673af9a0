#pragma once
// The manager of the per-floor drawing documents: opens a floor's drawing, switches to
// it, closes the other drawings and tells whether an open failed. It works in one of two
// open modes: multi-document mode, where every floor drawing is a document of its own,
// and single-document mode, where the one document is replaced by the next drawing.
#include "MFC/Afx.h"

class AcApDocument;
class AcDbDatabase;

class CFloorDwg_Control
{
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

    static CFloorDwg_Control* Instance();
    static void Release();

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
    // Saves the current floor drawing (never the all-floors drawing). 1 when done or when
    // there is nothing to save, 0 without a current document or on failure.
    int SaveAllDWGFile();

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

    CUpdataInfo* m_pUpdataInfo;
    CUIntArray m_arrCopyFloorId;
    CUIntArray m_arrCopyDwgFloorId;
    int m_bAsyOpenDoc;
    CWnd* m_pLastChildWnd;
    int m_bOpenForMDI;

    static CFloorDwg_Control* m_pInstance;
    static int m_iLastError;
};
