/*
 * Defines the columns of five data tables, each in its own InitFieldStr, which adds the fields one
 * by one with name and type. The position of a field follows from the order of the AddField calls,
 * so a new field belongs at the end unless the index constants are changed with it. Parameter
 * values are text in each of these tables, also where a type column stands beside them.
 */
#include "LogicData/CProject_ParmValueTable.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "LogicData/CProject_QDDE_XMAttTable.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"

void CSysComParamsSetTable::InitFieldStr()
{
    // The order is that of the _Index constants.
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    // The field before this one is the key: the result of its AddField goes straight into
    // SetFieldPK.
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
    // No field is marked as key here, so parmid and vectorid are ordinary columns and this
    // definition does not declare them unique.
    AddField(CFieldInfo::parmid, ftInteger, 0);
    AddField(CFieldInfo::vectorid, ftInteger, 0);
    AddField(CFieldInfo::parmmode, ftWideString, 0);
    AddField(CFieldInfo::datatype, ftInteger, 0);
    AddField(CFieldInfo::parmname, ftWideString, 0);
    AddField(CFieldInfo::parmvalue, ftWideString, 0);
    AddField(CFieldInfo::msgInfo, ftWideString, 0);
}

void CProject_ParmValueTable::InitFieldStr()
{
    // The order is that of the _Index constants.
    AddField(CFieldInfo::SubComType, ftInteger, 0);
    AddField(CFieldInfo::ParmName, ftWideString, 0);
    AddField(CFieldInfo::ParmValue, ftWideString, 0);
    AddField(CFieldInfo::DataType, ftInteger, 0);
    AddField(CFieldInfo::InvalidMsg, ftWideString, 0);
}

void CProject_QDDE_UITable::InitFieldStr()
{
    // The id is text here, unlike the integer keys of the parameter and attribute tables, and is
    // not marked as key. Quantity is text as well, so calculating with it needs a conversion
    // first.
    AddField(CFieldInfo::id, ftWideString, 0);
    AddField(CFieldInfo::name, ftWideString, 0);
    AddField(CFieldInfo::subname, ftWideString, 0);
    AddField(CFieldInfo::ComType, ftInteger, 0);
    AddField(CFieldInfo::Quantity, ftWideString, 0);
    AddField(CFieldInfo::Sections, ftWideString, 0);
    AddField(CFieldInfo::EditMode, ftWideString, 0);
    AddField(CFieldInfo::RationRow, ftInteger, 0);
    AddField(CFieldInfo::Formulas, ftWideString, 0);
    AddField(CFieldInfo::DEID, ftWideString, 0);
    AddField(CFieldInfo::DECode, ftWideString, 0);
    AddField(CFieldInfo::DEName, ftWideString, 0);
    AddField(CFieldInfo::Unit, ftWideString, 0);
    AddField(CFieldInfo::RowType, ftInteger, 0);
    AddField(CFieldInfo::Index_qdtable, ftInteger, 0);
    // The only blob among these tables; it has to be read and written as binary data and not as
    // text.
    AddField(CFieldInfo::ItemCharacter, ftBlob, 0);
    AddField(CFieldInfo::NodeID, ftWideString, 0);
}

void CProject_QDDE_XMAttTable::InitFieldStr()
{
    // An integer key again; the remaining two columns hold a name and its value.
    SetFieldPK(AddField(CFieldInfo::ID, ftInteger, 0), 1);
    AddField(CFieldInfo::ParmName, ftWideString, 0);
    AddField(CFieldInfo::ParmValue, ftWideString, 0);
}
