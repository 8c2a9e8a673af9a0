#pragma once
// The catalogue's composite diagrams (table csfvectordiagram of the system data,
// connection 1 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CSysCsfvectordiagramTable;

class CAccessSysData_CsfvectordiagramTable
{
public:
    static constexpr LPCTSTR table_name = _T("csfvectordiagram");

    explicit CAccessSysData_CsfvectordiagramTable(int dataBase = CZvDataBase::Application)
        : m_nDataBase(dataBase)
    {
    }

    // The image of the sub-graph that stands for vectorId in the composition of a type:
    // the first row (by id) of that comtype, valuevectorid and kind (vectortype: "1" for
    // the quantity run, "3" for the rebar run). A new[] array that the caller frees with
    // delete[]: 1; or 0 with image null and length 0 when there is none.
    int GetVectorGraph(int comType, int vectorId, const CString& kind, void*& image, long& length);

    // ---- node diagrams ----
    // The whole catalogue, by id, as a new set (images included) that the caller deletes,
    // not bound to the database; null without the system data.
    CSysCsfvectordiagramTable* GetDataSet();
    // The display name (viewtext) of the first row (by id) of the rebar mode whose
    // valuevectorid is the id, of any type: 1 and name; 0 and name untouched when none.
    int GetVectorName(int gangjinMode, int vectorId, CString& name);
    // The message (Msg) of the first row (by id) whose valuevectorid is the id, of any
    // type and mode: for a catalogue schematic the ids of its quantity and rebar forms,
    // "|" between them. 1 and text; 0 and text untouched when none. The int is not read.
    int GetMsg(int vectorId, int, CString& text);
    // The image of the diagram of the type and rebar mode that stands for the id (the
    // first such row by id): 1 when there is one, with a new[] array that the caller frees
    // with delete[]; 0 with image null and length 0 when the catalogue has no such diagram
    // or it has no image.
    int GetVectorGraph_VectorID(int gangjinMode, int comType, int vectorId, void*& image, int& length);

    // ---- schematic galleries ----
    // The rows of one schematic family, by id: those of the type whose parmName is the
    // key name (compared exactly) and whose gangjin_mode is the rebar mode, every field
    // but the image. A non-empty filter narrows them to the schematics it names: a list
    // of valuevectorid numbers separated by "," or ";" (blanks around them allowed); a
    // piece that is no whole number names none. The filter is read as data here and
    // never becomes part of a statement. A new set that the caller deletes; null
    // without the system data.
    CSysCsfvectordiagramTable* GetCSFVectorDiagramDataSet(int comType, const CString& name,
                                                          const CString& filter, int gangjinMode);
    // The image of the catalogue row of that id (the rows' own id). The last two
    // numbers are not read: the row is found by its id alone. 1 with a new[] array that
    // the caller frees with delete[]; 0 with image null and length 0 without such a
    // row or image.
    int GetVectorGraph(int id, void*& image, long& length, int, int);
    // The same for a row that also is of the type (comType -1: of any type) and of the
    // rebar mode.
    int GetVectorGraph(int id, int comType, int gangjinMode, void*& image, long& length);

private:
    int m_nDataBase;
};
