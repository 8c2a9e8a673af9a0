#pragma once
// Access to the project's bill features (connection 0 unless given), on the stack for
// one use. The sets it hands out are bound to the connection: their changes reach the
// table through DoSqlUpdate. The caller deletes them.
#include "MFC/Afx.h"
#include "ProjectDataService/CProjectQDXMAttTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_QDXMAttTable
{
public:
    explicit CAccessProject_QDXMAttTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // Every row in id order; null without the table.
    CProjectQDXMAttTable* GetDataSet();
    // The features kept for the bill code, in id order; null when the project keeps none.
    CProjectQDXMAttTable* GetQDXMTZ_Dataset(const CString& qdNumber);

private:
    int m_nDataBase;
};
