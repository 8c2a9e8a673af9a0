#pragma once
// What the component manager knows of one component of the open project: its id, type,
// floor and name, as read when it was last asked for.
#include "MFC/Afx.h"

class CComponentInfo
{
public:
    int GetComID() const { return m_nComID; }
    int GetComType() const { return m_nComType; }
    int GetFloorID() const { return m_nFloorID; }
    const CString& GetComName() const { return m_strComName; }

private:
    friend class CSLComponentManager;
    int m_nComID = 0;
    int m_nComType = 0;
    int m_nFloorID = 0;
    CString m_strComName;
};
