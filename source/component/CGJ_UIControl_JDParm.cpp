// Node-diagram parameters of the calculation settings, and the schematic parameters that a
// component's parameter set shares with its schematic.
#include "CGJ_UIControl.h"

#include "CVectorViewParm_SLParms.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_ParmValueTable.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CSysCsfvectordiagramTable.h"
#include "UtilityOps/CTiming.h"

#include <memory>

using DiagramField = CSysCsfvectordiagramTable::CFieldInfo;
using VectorField = CProject_VectorParmsTable::CFieldInfo;

namespace
{
// The diagrams that carry the bend options of the 16G edition.
bool Has16GRows(int nodeDiagramId)
{
    return nodeDiagramId == 10101 || nodeDiagramId == 10201 || nodeDiagramId == 11101 ||
           nodeDiagramId == 11301;
}

// The two rows after the diagram's parameters: the values that the XML held for them (the
// user's choice in the diagram dialog), else the defaults.
void Append16GRows(NDataModelDataSet* table, const NDataModelDataSet& stored)
{
    const LPCTSTR rows[][2] = {{_T("useXT16G"), _T("1")}, {_T("wzcd16G"), _T("12*d")}};
    for (const auto& r : rows)
    {
        CString value = r[1];
        // The first stored row of the name wins; without one the default from the table above
        // remains.
        for (int s = 1; s <= stored.GetRowCount(); ++s)
            if (stored.GetAsString(VectorField::parmname, s) == r[0])
            {
                value = stored.GetAsString(VectorField::parmvalue, s);
                break;
            }
        const int row = table->InsertRow(0);
        table->SetAsString(VectorField::parmname, row, r[0]);
        table->SetAsString(VectorField::parmvalue, row, value);
        // UniteParms considers only rows of datatype 2.
        table->SetAsInteger(VectorField::datatype, row, 2);
    }
}
} // namespace

// The XML brings in the stored values and takes back the diagram's full parameter list. On each
// return of 0 it is unchanged.
int CGJ_UIControl::GetJD_VectorParm(int comType, int nodeDiagramId, CString& xml)
{
    CTiming timing(_T("CGJ_UIControl::GetJD_VectorParm"), true, _T("CGJ_UIControl"));
    void* image = nullptr;
    int length = 0;
    const int mode = CSLComponentManager::Instance()->GetProjectGangJinMode();
    if (!CAccessSysData_CsfvectordiagramTable().GetVectorGraph_VectorID(mode, comType, nodeDiagramId, image,
                                                                        length))
        return 0;
    CProject_VectorParmsTable table, stored;
    table.InitFieldStr();
    table.LoadDataSetXMLBuf(xml, 0);
    // A diagram that does not load has no parameters to give: whatever the view showed
    // before must not pass for them.
    if (!ShowVectorImage(image, length))
        return 0;
    stored.InitFieldStr();
    // The copy has to be taken before the view rewrites the table below. Append16GRows later reads
    // the user's values for the two extra rows from it, as the diagram itself need not carry them.
    stored.CopyDataSet(&table, DATASET_LOAD_APPEND);
    CString diagramId;
    diagramId.Format(_T("%d"), nodeDiagramId);
    m_pVectorView->SetValue(diagramId);
    // The stored values go into the view first and the table is then refilled from it. In the
    // reverse order the diagram's own values would replace the stored ones.
    m_pVectorView->SetParmValue_DataSet_GraphSL(&table);
    m_pVectorView->GetVectorDataSet_GraphSL(&table);
    if (Has16GRows(nodeDiagramId))
        Append16GRows(&table, stored);
    // An empty result leaves the XML as it came in.
    if (table.GetRowCount() > 0)
        table.SaveDataSetXMLBuf_NoDelete(xml);
    return 1;
}

// Picks the catalogue row for the type and parameter name, preferring the diagram already set. If
// the matching rows hold ids 7, 8 and 9, a wanted 8 is kept, while a wanted 20 falls back to the
// first and nodeDiagramId becomes 7.
int CGJ_UIControl::TryGetJD_VectorParm(int comType, const CString& parmName, CString& nodeDiagramId,
                                       CString& xml)
{
    std::unique_ptr<CSysCsfvectordiagramTable> catalogue(CAccessSysData_CsfvectordiagramTable().GetDataSet());
    if (!catalogue)
        return 0;
    const int wanted = _wtoi(nodeDiagramId);
    int first = 0, chosen = 0;
    // The loop ends at the exact match, but must otherwise run through the whole table, since the
    // first suitable row is only the fallback.
    for (int row = 1; row <= catalogue->GetRowCount() && !chosen; ++row)
    {
        if (catalogue->GetAsInteger(DiagramField::comtype, row) != comType ||
            catalogue->GetAsString(DiagramField::parmName, row) != parmName)
            continue;
        if (!first)
            first = row;
        if (catalogue->GetAsInteger(DiagramField::valuevectorid, row) == wanted)
            chosen = row;
    }
    if (!first)
        return 0;
    const int row = chosen ? chosen : first;
    // The id is written before the image is loaded, so the choice holds even if the image fails.
    nodeDiagramId.Format(_T("%d"), catalogue->GetAsInteger(DiagramField::valuevectorid, row));
    BYTE* image = nullptr;
    int length = 0;
    catalogue->GetAsBlob(DiagramField::VectorGraph, row, image, length);

    CProject_ParmValueTable table;
    table.InitFieldStr();
    table.LoadDataSetXMLBuf(xml, 0);
    if (!ShowVectorImage(image, length))
        return 1; // the diagram is chosen; without its image its values stay as they were
    m_pVectorView->SetValue(nodeDiagramId);
    m_pVectorView->SetParmValue_DataSet_GraphSL(&table);
    m_pVectorView->GetVectorDataSet_GraphSL(&table);
    if (table.GetRowCount() > 0)
        table.SaveDataSetXMLBuf_NoDelete(xml);
    return 1;
}

// Finds the id that the catalogue maps to a diagram of the same name in the current mode. An id
// without a name is kept and counts as success; a missing catalogue or no matching row gives 0,
// also with the id unchanged.
int CGJ_UIControl::GetJSSZ_JD_VectorID(int comType, const CString& parmName, CString& nodeDiagramId)
{
    const int mode = CSLComponentManager::Instance()->GetProjectGangJinMode();
    CString name;
    if (!CAccessSysData_CsfvectordiagramTable().GetVectorName(mode, _wtoi(nodeDiagramId), name))
        return 1;
    std::unique_ptr<CSysCsfvectordiagramTable> catalogue(CAccessSysData_CsfvectordiagramTable().GetDataSet());
    if (!catalogue)
        return 0;
    catalogue->ResetFilter(1);
    int matched = 0, mapped = 0;
    // There is no early exit, so the last matching row decides. The separate flag keeps a mapped
    // id of 0 apart from finding nothing.
    for (int row = 1; row <= catalogue->GetRowCount(); ++row)
        if (catalogue->GetAsInteger(DiagramField::comtype, row) == comType &&
            catalogue->GetAsString(DiagramField::parmName, row) == parmName &&
            catalogue->GetAsString(DiagramField::viewtext, row) == name &&
            catalogue->GetAsInteger(DiagramField::gangjin_mode, row) == mode)
        {
            mapped = catalogue->GetAsInteger(DiagramField::valuevectorid, row);
            matched = 1;
        }
    if (matched)
        nodeDiagramId.Format(_T("%d"), mapped);
    return matched;
}

// Returns 1 even when nothing was updated, so the result does not tell whether parameters were
// stored.
int CGJ_UIControl::UpdateVectorParms_Sl2Graphics(int comId, int vectorId, NDataModelDataSet* parms)
{
    CProject_VectorParmsTable* rawVectorParms = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, rawVectorParms);
    std::unique_ptr<CProject_VectorParmsTable> vectorParms(rawVectorParms);
    CString valueId;
    valueId.Format(_T("%d"), vectorId);
    // Without the schematic the stored parameters stay: an empty view would empty them.
    if (!LoadVectorByRunMode(vectorId, valueId) || !vectorParms)
        return 1;
    // The order matters: the view supplies the schematic's parameters, the component's values then
    // overwrite those they share, and only the united set is stored.
    m_pVectorView->GetVectorDataSet_GraphSL(vectorParms.get());
    UniteParms(comId, vectorParms.get(), parms);
    CSLComponentManager::Instance()->SetVectorParmDataSet(comId, vectorParms.get());
    return 1;
}

// Only values in the target change: rows are neither added nor removed, and source rows without a
// partner are ignored. Null on either side does nothing.
void CGJ_UIControl::UniteParms(int, NDataModelDataSet* target, NDataModelDataSet* source)
{
    if (!target || !source)
        return;
    for (int row = 1; row <= target->GetRowCount(); ++row)
    {
        if (target->GetAsInteger(_T("datatype"), row) != 2)
            continue;
        CString name = target->GetAsString(_T("parmname"), row);
        // Both names are lowered in copies, so B and b match while the stored names keep their
        // case.
        name.MakeLower();
        for (int partner = 1; partner <= source->GetRowCount(); ++partner)
        {
            if (source->GetAsInteger(_T("datatype"), partner) != 2)
                continue;
            CString other = source->GetAsString(_T("parmname"), partner);
            other.MakeLower();
            if (other == name)
            {
                target->SetAsString(_T("parmvalue"), row, source->GetAsString(_T("parmvalue"), partner));
                // The first source row of the name supplies the value; later duplicates have no
                // effect.
                break;
            }
        }
    }
}

// The three arrays are appended to in step, so one index describes one parameter, provided they
// have equal lengths on entry.
int CGJ_UIControl::GetVectorInfo_ParmDataSet(void* image, int length, CStringArray& names,
                                             CStringArray& texts, CStringArray& patterns)
{
    // The reset comes before the length test, so even an empty image clears what the view held.
    m_pVectorView->ResetVectorView();
    if (length <= 0 || !m_pVectorView->LoadFile(image, length))
        return 0;
    for (CDrawable* d : m_pVectorView->GetDocument()->GetDrawableObjs())
    {
        if (!d || !d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            continue;
        const CTextParm* parm = static_cast<const CTextParm*>(d);
        names.Add(parm->GetParmName());
        texts.Add(parm->GetText());
        patterns.Add(parm->GetParmRegularExp());
    }
    return 1;
}
