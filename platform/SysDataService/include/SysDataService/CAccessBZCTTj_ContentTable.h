#pragma once
// The atlas tree of the standard pile caps (connection 1 unless given), on the stack for
// one use.
#include "MFC/Afx.h"
#include "SysDataService/CZVContentTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessBZCTTj_ContentTable
{
public:
    explicit CAccessBZCTTj_ContentTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase) {}

    // Every node in table order as a new set that the caller deletes, not bound to the
    // database; null without the system data or when the table cannot be read.
    CZVContentTable* GetDataSet();

private:
    int m_nDataBase;
};
