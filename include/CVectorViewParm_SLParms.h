#pragma once
// The module's schematic parameter view: the parameter view of CommonUiLib that can also
// compose a schematic from a main graph and sub-graphs, each sub-graph carried into the
// slot (a CCombRect of the same vector id) that the main graph keeps for it.
#include "CommonUiLib/CVectorViewParm_Parms.h"

#include <memory>

class NDataModelDataSet;

class CVectorViewParm_SLParms : public CVectorViewParm_Parms
{
    DECLARE_DYNCREATE(CVectorViewParm_SLParms)
public:
    CVectorViewParm_SLParms();
    ~CVectorViewParm_SLParms() override;

    int OnAcceptEditData(CTextParm* parm, CString text) override;

    // Composes the main graph with the sub-graphs, in their order, and appends the result
    // to out: the first sub-graph that fits, the main graph, then the further sub-graphs,
    // every frame and slot (CCombRect) left out. The appended drawables are the caller's.
    // CCombRects that out held before are taken out of it too and stay the caller's.
    // Returns 1.
    int OpenDocument(int comType, int mainVectorId, CUIntArray& subVectorIds, CArray<CDrawable*>& out);
    // The project schematic's first frame, in the view's document, which keeps owning it
    // (the frame lives as long as the document's content): 1 with frame and its corners;
    // 0 with frame null when the schematic has none (the document then holds what was
    // read, or nothing).
    int GetFZInsertPt(CVectorViewParm_SLParms* view, int vectorId, CGePoint2d& p1, CGePoint2d& p2,
                      CCombRect*& frame);
    // Sets nothing: 0.
    int GetZGInsertPt(CVectorViewParm_SLParms* view, CCombRect* frame, int, CGePoint2d& p1, CGePoint2d& p2);
    // Looks up the frame of the schematic in a view of its own and adds nothing: 0.
    int OpenDocument(NDataModelDataSet* set, int, int vectorId);

protected:
    // One sub-graph into out: 1 added; 0 when it has no frame or the main graph no slot
    // for it, and then nothing of it is added.
    int AddVectorViewParm(CArray<CDrawable*>& out, int subVectorId, int kind);
    // Reads the sub-graph of the composition's type and kind into a view of its own:
    // frame its first CCombRect with its corners, or null.
    void GetFZInsertPt(int subVectorId, CGePoint2d& p1, CGePoint2d& p2, CCombRect*& frame, int kind);
    // Reads the main graph (of the current run) into a view of its own and finds the slot
    // of the frame: 1 with the slot's corners; 0 when the main graph has none.
    int GetZGInsertPt(CCombRect* frame, int, CGePoint2d& p1, CGePoint2d& p2);

    CArray<CDrawable*>* m_pSubDrawables = nullptr;  // the drawables of the sub-graph read last
    CArray<CDrawable*>* m_pMainDrawables = nullptr; // the drawables of the main graph read last
    int m_iComType = 0;
    int m_iMainVectorId = 0;
    int m_bMainAdded = 0; // the main graph is in the output of the running composition

private:
    void ReleaseGraphs();
    // The graphs read during a composition; what they still hold when released did not
    // reach the output.
    std::unique_ptr<CVectorViewParm_SLParms> m_pSubView;
    std::unique_ptr<CVectorViewParm_SLParms> m_pMainView;
};
