#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"

void CSysComParamsSetTable::InitFieldStr()
{
    // The order is that of the _Index constants.
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    AddField(CFieldInfo::comtype, ftInteger, 0);
    AddField(CFieldInfo::SubComType, ftInteger, 0);
    AddField(CFieldInfo::ParmID, ftInteger, 0);
    AddField(CFieldInfo::parmname, ftWideString, 0);
    AddField(CFieldInfo::parmvalue, ftWideString, 0);
    AddField(CFieldInfo::parmtype, ftInteger, 0);
    AddField(CFieldInfo::InputMode, ftInteger, 0);
    AddField(CFieldInfo::DataType, ftInteger, 0);
    AddField(CFieldInfo::InvalidMsg, ftWideString, 0);
    AddField(CFieldInfo::ListData, ftWideString, 0);
    AddField(CFieldInfo::Hide, ftInteger, 0);
    AddField(CFieldInfo::gangjin_mode, ftInteger, 0);
    AddField(CFieldInfo::TreeNode, ftWideString, 0);
}

void CProject_VectorParmsTable::InitFieldStr()
{
    AddField(CFieldInfo::parmid, ftInteger, 0);
    AddField(CFieldInfo::vectorid, ftInteger, 0);
    AddField(CFieldInfo::parmmode, ftWideString, 0);
    AddField(CFieldInfo::datatype, ftInteger, 0);
    AddField(CFieldInfo::parmname, ftWideString, 0);
    AddField(CFieldInfo::parmvalue, ftWideString, 0);
    AddField(CFieldInfo::msgInfo, ftWideString, 0);
}
