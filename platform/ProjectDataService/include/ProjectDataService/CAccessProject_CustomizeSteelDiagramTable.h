#pragma once
// Access to the project's customised rebar shape diagrams (connection 0 unless given), on
// the stack for one use.
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_CustomizeSteelDiagramTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_CustomizeSteelDiagramTable
{
public:
    explicit CAccessProject_CustomizeSteelDiagramTable(int dataBase = CZvDataBase::Project)
        : m_nDataBase(dataBase)
    {
    }

    // The image of the diagram whose id the text gives in decimal, as a new[] array that
    // the caller frees with delete[]: 1; or 0 with image null and length 0 when there is
    // no such diagram, it has no bytes, or the text is no id.
    int GetSteelData(const CString& id, BYTE*& image, long& length);

private:
    int m_nDataBase;
};
