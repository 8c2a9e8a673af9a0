// The fields of the project's table classes: the columns of sql/project.sql, with the
// types those columns have.
#include "ProjectDataService/CProject_ComParmsSet_ComIdTable.h"
#include "ProjectDataService/CProject_ComponentsTable.h"
#include "ProjectDataService/CProject_CustomizeSteelDiagramTable.h"
#include "ProjectDataService/CProject_EditOtherItemTable.h"
#include "ProjectDataService/CProject_FloorGJXXInfoTable.h"
#include "ProjectDataService/CProject_FloorTable.h"
#include "ProjectDataService/CProject_LayerInfoTable.h"
#include "ProjectDataService/CProjectQD_ResultTable.h"
#include "ProjectDataService/CProjectQDXMAttTable.h"
#include "ProjectDataService/CProject_ProjectCodeTable.h"
#include "ProjectDataService/CProject_ProjectInfoTable.h"
#include "ProjectDataService/CProject_QDDE_ComIdTable.h"
#include "ProjectDataService/CProject_QddeCustomizeTable.h"

namespace
{
// The result of AddField goes straight into SetFieldPK, so the field is declared and marked as
// primary key in one step.
void AddKey(NDataModelDataSet& set, LPCTSTR name)
{
    set.SetFieldPK(set.AddField(name, ftInteger, 0), 1);
}
void AddInt(NDataModelDataSet& set, LPCTSTR name)
{
    set.AddField(name, ftInteger, 0);
}
void AddText(NDataModelDataSet& set, LPCTSTR name)
{
    set.AddField(name, ftWideString, 0);
}
// Used once below, for the floor table's ldmbg; the other numeric columns are integers.
void AddReal(NDataModelDataSet& set, LPCTSTR name)
{
    set.AddField(name, ftFloat, 0);
}
void AddBlob(NDataModelDataSet& set, LPCTSTR name)
{
    set.AddField(name, ftBlob, 0);
}
} // namespace

// OpenSet calls InitFieldStr before it opens the table, so the fields must be complete here
// without any row being read. Note the mixed types: cs and cg are integers, ldmbg is a float, and
// tqd, zdj and sjdj are text.
void CProject_FloorTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddText(*this, CFieldInfo::lcmc);
    AddInt(*this, CFieldInfo::showid);
    AddText(*this, CFieldInfo::filename);
    AddText(*this, CFieldInfo::lcxz);
    AddInt(*this, CFieldInfo::cs);
    AddInt(*this, CFieldInfo::cg);
    AddReal(*this, CFieldInfo::ldmbg);
    AddText(*this, CFieldInfo::tqd);
    AddText(*this, CFieldInfo::zdj);
    AddText(*this, CFieldInfo::sjdj);
    AddText(*this, CFieldInfo::bz);
}

// Settings are held as name and value rows, told apart by floor, component type and edition, so a
// new setting needs a row and not a new field.
void CProject_FloorGJXXInfoTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddInt(*this, CFieldInfo::floorid);
    AddInt(*this, CFieldInfo::comtype);
    AddText(*this, CFieldInfo::edition);
    AddText(*this, CFieldInfo::parmname);
    AddText(*this, CFieldInfo::parmvalue);
}

// CSysComponentsSet inherits this list for the offered components and changes the table name
// alone, so a field added here must exist in that table as well. AllComponentRows names id,
// comtype, comname and floorid in its own SQL; renaming one of them means changing both places.
void CProject_ComponentsTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddInt(*this, CFieldInfo::comtype);
    AddText(*this, CFieldInfo::comname);
    AddInt(*this, CFieldInfo::floorid);
    AddInt(*this, CFieldInfo::volume);
    AddBlob(*this, CFieldInfo::comparms);
    AddBlob(*this, CFieldInfo::qddedata);
    AddBlob(*this, CFieldInfo::vectorparms);
    AddInt(*this, CFieldInfo::showid);
    AddText(*this, CFieldInfo::bz);
    AddInt(*this, CFieldInfo::editmode);
}

void CProject_ProjectCodeTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddText(*this, CFieldInfo::qdnumber);
    AddText(*this, CFieldInfo::code);
}

void CProject_QDDE_ComIdTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddInt(*this, CFieldInfo::comid);
    AddInt(*this, CFieldInfo::rowtype);
    AddInt(*this, CFieldInfo::sortid);
}

// parmvalue is text even for numeric settings, which is why GetColorOfAxis and GetProjectQDMode
// convert what they read.
void CProject_ProjectInfoTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddText(*this, CFieldInfo::parmname);
    AddText(*this, CFieldInfo::parmvalue);
    AddText(*this, CFieldInfo::listdata);
}

void CProject_LayerInfoTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddInt(*this, CFieldInfo::floorid);
    AddInt(*this, CFieldInfo::comtype);
    AddText(*this, CFieldInfo::layer);
    AddInt(*this, CFieldInfo::color);
    AddInt(*this, CFieldInfo::showcolor);
}

// parmvalue is text whatever the parameter holds, with parmtype and DataType stored beside it as
// integers. The lookup of a component's "VectorID" converts such a text to a number itself.
void CProject_ComParmsSet_ComIdTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddInt(*this, CFieldInfo::comid);
    AddInt(*this, CFieldInfo::comtype);
    AddInt(*this, CFieldInfo::SubComType);
    AddInt(*this, CFieldInfo::ParmID);
    AddText(*this, CFieldInfo::parmname);
    AddText(*this, CFieldInfo::parmvalue);
    AddInt(*this, CFieldInfo::parmtype);
    AddInt(*this, CFieldInfo::InputMode);
    AddInt(*this, CFieldInfo::DataType);
    AddText(*this, CFieldInfo::InvalidMsg);
    AddText(*this, CFieldInfo::ListData);
    AddInt(*this, CFieldInfo::Hide);
    AddInt(*this, CFieldInfo::gangjin_mode);
    AddText(*this, CFieldInfo::TreeNode);
}

// Attributes are name and value rows under a qdnumber, which is text here as in the project code
// table.
void CProjectQDXMAttTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddText(*this, CFieldInfo::qdnumber);
    AddText(*this, CFieldInfo::parmname);
    AddText(*this, CFieldInfo::parmvalue);
}

// Unlike the other tables here, id is a text field and no primary key is marked, so code that
// relies on an integer key cannot be used on this set.
void CProjectQD_ResultTable::InitFieldStr()
{
    AddText(*this, CFieldInfo::id);
    AddInt(*this, CFieldInfo::comtype);
    AddText(*this, CFieldInfo::name);
    AddText(*this, CFieldInfo::deid);
    AddText(*this, CFieldInfo::dename);
    AddText(*this, CFieldInfo::decode);
    AddText(*this, CFieldInfo::unit);
    AddInt(*this, CFieldInfo::rationrow);
}

// The formula and the other item columns are plain text; the key is the one integer.
void CProject_EditOtherItemTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddText(*this, CFieldInfo::calitemname);
    AddText(*this, CFieldInfo::transformula);
    AddText(*this, CFieldInfo::mainmode);
    AddText(*this, CFieldInfo::itemcharacter);
}

// nodeid is text, so it cannot be compared as a number with the integer id of the row.
void CProject_QddeCustomizeTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddText(*this, CFieldInfo::nodeid);
    AddText(*this, CFieldInfo::qdde_code);
    AddText(*this, CFieldInfo::qdde_name);
    AddText(*this, CFieldInfo::qdde_unit);
    AddText(*this, CFieldInfo::qdde_att_content);
}

// The drawing is kept as a blob, so it has to be read with GetAsBlob and not as a string.
void CProject_CustomizeSteelDiagramTable::InitFieldStr()
{
    AddKey(*this, CFieldInfo::id);
    AddText(*this, CFieldInfo::name);
    AddBlob(*this, CFieldInfo::diagram);
}
