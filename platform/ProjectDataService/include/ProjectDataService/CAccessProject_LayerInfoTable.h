#pragma once
// Access to the layer information of a project connection (0 unless given), on the
// stack for one use: which component type a drawing layer holds, and its colours.
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_LayerInfoTable.h"
#include "ProjectDataService/ProjectDataServiceDef.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_LayerInfoTable
{
public:
    // One row of the table.
    class CLayerInfo
    {
    public:
        int m_nFloorID = FLOOR_ID_NONE;
        int m_nComType = 0;
        CString m_strLayer;
        int m_nColor = 7; // 32-bit AutoCAD colour values, bit for bit
        int m_nShowColor = 7;
    };

    explicit CAccessProject_LayerInfoTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // The record of a layer (its name compared without regard to ASCII case): the current
    // floor's row when it has one, else the first row by id. Nonzero for a known layer.
    int GetLayerInfo(const CString& layer, CLayerInfo& info);
    // The floor's rows (FLOOR_ID_NONE: the current floor's); new, caller deletes.
    CProject_LayerInfoTable* GetFloorID_DataSet(int floorId);
    // Adds a row (its floor FLOOR_ID_NONE: the current floor). 1 done.
    int AddLayerInfo(const CLayerInfo& info);

private:
    int m_nDataBase;
};
