#pragma once
// The private attributes of components: values a component keeps for itself by name,
// apart from its parameters. When a floor is copied, the components made for the copy
// take the private attributes of the components they were copied from.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

#include <map>
#include <vector>

class CPrivateComOpr
{
public:
    // One attribute of a component; as the key of a copy it stands for the component that
    // takes the attributes (its name and value unused).
    class CPrivateComInfo
    {
    public:
        CPrivateComInfo() = default;
        CPrivateComInfo(int comId, const CString& name = _T(""), const CString& value = _T(""))
            : m_nComId(comId), m_strName(name), m_strValue(value)
        {
        }
        bool operator<(const CPrivateComInfo& other) const
        {
            return m_nComId != other.m_nComId ? m_nComId < other.m_nComId : m_strName < other.m_strName;
        }
        int m_nComId = 0;
        CString m_strName;
        CString m_strValue;
    };
    // For each component that takes attributes, the records it takes (new objects that
    // DelPrivateComInfo frees).
    typedef std::map<CPrivateComInfo, std::vector<CPrivateComInfo*>> CPrivateComInfoMap;

    // The component's attributes in the database, in name order (infos emptied first).
    // 1 done, 0 when the database is not connected or cannot be read.
    static int GetPrivateComInfo(int comId, std::vector<CPrivateComInfo>& infos,
                                 CZvDataBase::DataBaseName db = CZvDataBase::Project);
    // Sets one attribute (an attribute of that name is replaced). 1 done, 0 failed.
    static int SetPrivateComInfo(const CPrivateComInfo& info,
                                 CZvDataBase::DataBaseName db = CZvDataBase::Project);
    // Writes each key's records as attributes of the key's component (attributes of the
    // same name are replaced), all in one transaction: 1 done, 0 when a write failed and
    // nothing was written.
    static int CopyPrivateComInfo(const CPrivateComInfoMap& attributes, CZvDataBase::DataBaseName db);
    // Frees every record of the map and empties it.
    static void DelPrivateComInfo(CPrivateComInfoMap& attributes);
};
