#pragma once
// The schematic exchange service: gives a component another section schematic, its
// schematic parameter rows rebuilt from the new schematic with the values the user entered
// carried over by parameter name; and the bare merge of two schematic parameter tables.
// A singleton with one off-screen view of its own; UI thread, not reentrant.
#include "TZvSingleton.h"
#include "MFC/Afx.h"

class CProject_VectorParmsTable;
class CVectorViewParm_SLParms;
class NDataModelDataSet;

class CGraphChange : public TZvSingleton<CGraphChange>
{
    friend class TZvSingleton<CGraphChange>;

public:
    // The schematic of the current run: in the quantity run the rebar twin's image when
    // the schematic has one (its id written into "VectorID_Gj"), else its own; in the
    // rebar run its rebar image. The component's rows are rebuilt from it, the shared
    // values (datatype 2) of oldRows kept, and stored. Without an image that loads the
    // rows stay as they were. 1.
    int ChangeGraph(int comId, int vectorId, NDataModelDataSet* oldRows);
    // ChangeGraphicsGraph1 with the new id; the old one is not read.
    int ChangeGraphicsGraph(int comId, int oldVectorId, int newVectorId, NDataModelDataSet* oldRows);
    // The rebar schematic (31708 drawn from the component's parameters, any other from the
    // store), its quantity schematic's id written into "VectorID": the component's rows
    // rebuilt from it, every value of oldRows of the same name kept, and stored. Without
    // a schematic to show the rows stay as they were. 1.
    int ChangeGraphicsGraph1(int comId, int vectorId, NDataModelDataSet* oldRows);
    // The same with the rebar schematic from the store, in the rebar run only: in any
    // other run nothing is loaded and the rows stay as they were. 1.
    int ChangeGraphicsGraph2(int comId, int vectorId, NDataModelDataSet* oldRows);
    // No effect: 1.
    int ChangeGraphParams(int, NDataModelDataSet*);
    // 1 when the component's type keeps a message with its values (205, 503, 504, 506,
    // 512), else 0.
    int CheckNeedSaveMsgInfo(int comId);
    // Every source row's value into the first target row of the same name and datatype
    // (its message too for the types above); a source row without one is appended whole,
    // logged with code 1 when it is shared (datatype 2). An empty target stays empty. 1.
    int ChangeGraph(int comId, NDataModelDataSet* target, NDataModelDataSet* source);

protected:
    CGraphChange();
    virtual ~CGraphChange();
    CGraphChange(const CGraphChange&) = delete;
    CGraphChange& operator=(const CGraphChange&) = delete;

private:
    // Puts the rebar schematic into the view (see ChangeGraphicsGraph1) and fills table
    // from it when there is one: 1 when the view holds the schematic, 0 (table untouched)
    // when there was none to show.
    int GetVectorDraw_GJParm(int comId, int vectorId, NDataModelDataSet* table);
    // Shows the image under the id and frees it: 1 loaded; 0, and an empty view, without
    // one, so that a schematic shown before never passes for this one.
    int ShowImage(void* image, long length, int vectorId);
    // Fills the component's table from the view, merges the old rows into it with the
    // merge given, and stores it; nothing without a table.
    void RebuildAndStore(int comId, CProject_VectorParmsTable* table, NDataModelDataSet* oldRows,
                         bool sharedOnly);
    // The merges: the first old row of the same name (and datatype 2 for UniteParms) gives
    // its value (and its message for the types above) to each new row (of datatype 2 for
    // UniteParms). 1.
    int UniteParms(int comId, NDataModelDataSet* newRows, NDataModelDataSet* oldRows);
    int UniteGrahpcisParms(int comId, NDataModelDataSet* newRows, NDataModelDataSet* oldRows);
    // The component's "VectorID" (resp. "VectorID_Gj") row set to the id: 1.
    int SetVectorID(int comId, int vectorId);
    int SetGraphicsVectorID(int comId, int vectorId);

    CVectorViewParm_SLParms* m_pVectorView = nullptr;
};
