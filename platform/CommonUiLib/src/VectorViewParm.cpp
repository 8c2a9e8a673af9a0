#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "CommonBase/ZvRegex.h"

#include "DataSetLib/NDataModelDataSet.h"

#include <string>

IMPLEMENT_DYNCREATE(CVectorViewParm, CVectorView)
IMPLEMENT_DYNCREATE(CVectorViewParm_Parms, CVectorViewParm)

void CVectorViewParm::ResetVectorView()
{
    GetDocument()->Reset();
    ZoomAll();
}

namespace
{
template <class Fn> void ForEachParm(CGraphicDocument* document, Fn fn)
{
    for (CDrawable* d : document->GetDrawableObjs())
        if (d && d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            if (!fn(static_cast<CTextParm*>(d)))
                return;
}
} // namespace

CString CVectorViewParm_Parms::GetParmValue(const CString& name) const
{
    CString value;
    ForEachParm(const_cast<CVectorViewParm_Parms*>(this)->GetDocument(),
                [&](CTextParm* parm)
                {
                    if (parm->GetParmName() != name)
                        return true;
                    value = parm->GetText();
                    return false;
                });
    return value;
}

int CVectorViewParm_Parms::SetParmValue(const CString& name, const CString& value)
{
    int found = 0;
    ForEachParm(GetDocument(),
                [&](CTextParm* parm)
                {
                    if (parm->GetParmName() == name)
                    {
                        parm->SetText(value);
                        found = 1;
                    }
                    return true;
                });
    return found;
}

int CVectorViewParm_Parms::SetParmValue_DataSet_GraphSL(NDataModelDataSet* set)
{
    if (!set)
        return 0;
    const bool hasMsg = set->GetColNum(_T("msgInfo")) >= 0;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const CString name = set->GetAsString(_T("parmname"), row);
        if (name.IsEmpty())
            continue;
        const CString value = set->GetAsString(_T("parmvalue"), row);
        const CString msg = set->GetAsString(_T("msgInfo"), row);
        ForEachParm(GetDocument(),
                    [&](CTextParm* parm)
                    {
                        if (parm->GetParmName() == name)
                        {
                            parm->SetText(value);
                            if (hasMsg)
                                parm->SetMsgInfo(msg);
                        }
                        return true;
                    });
    }
    return 1;
}

int CVectorViewParm_Parms::GetVectorDataSet_GraphSL(NDataModelDataSet* set)
{
    if (!set)
        return 0;
    set->Reset();
    const int vectorId = _wtoi(m_strVectorId);
    CStringArray names;
    ForEachParm(GetDocument(),
                [&](CTextParm* parm)
                {
                    if (!parm->IsEditable())
                        return true; // a label is no parameter of the schematic
                    for (const CString& seen : names)
                        if (seen == parm->GetParmName())
                            return true;
                    names.Add(parm->GetParmName());
                    const int row = set->InsertRow(0);
                    set->SetAsInteger(_T("parmid"), row, row);
                    set->SetAsInteger(_T("vectorid"), row, vectorId);
                    set->SetAsString(_T("parmmode"), row, _T("Text"));
                    set->SetAsInteger(_T("datatype"), row, parm->GetDataType());
                    set->SetAsString(_T("parmname"), row, parm->GetParmName());
                    set->SetAsString(_T("parmvalue"), row, parm->GetText());
                    set->SetAsString(_T("msgInfo"), row, parm->GetMsgInfo());
                    return true;
                });
    return 1;
}

int CVectorViewParm_Parms::GetVectorDataSet(NDataModelDataSet* set)
{
    if (!GetVectorDataSet_GraphSL(set))
        return 0;
    const int vectorId = _wtoi(m_strVectorId);
    auto addEdge = [&](LPCTSTR mode, const CString& name, const CString& option)
    {
        if (name.IsEmpty())
            return;
        const int row = set->InsertRow(0);
        set->SetAsInteger(_T("parmid"), row, row);
        set->SetAsInteger(_T("vectorid"), row, vectorId);
        set->SetAsString(_T("parmmode"), row, mode);
        set->SetAsInteger(_T("datatype"), row, 0);
        set->SetAsString(_T("parmname"), row, name);
        set->SetAsString(_T("parmvalue"), row, option);
        set->SetAsString(_T("msgInfo"), row, _T(""));
    };
    for (CDrawable* d : GetDocument()->GetDrawableObjs())
    {
        if (!d)
            continue;
        if (d->IsKindOf(RUNTIME_CLASS(CPLine)))
        {
            const CPLine* line = static_cast<const CPLine*>(d);
            for (INT_PTR i = 0; i < line->GetEdgeNames().GetSize(); ++i)
                addEdge(_T("PLine"), line->GetEdgeNames()[i],
                        i < line->GetEdgeOptions().GetSize() ? line->GetEdgeOptions()[i] : CString());
        }
        else if (d->IsKindOf(RUNTIME_CLASS(CLine)))
        {
            const CLine* line = static_cast<const CLine*>(d);
            addEdge(_T("Line"), line->GetParmName(), line->GetParmOption());
        }
        else if (d->IsKindOf(RUNTIME_CLASS(CArc)))
            addEdge(_T("Arc"), static_cast<const CArc*>(d)->GetParmName(), CString());
        else if (d->IsKindOf(RUNTIME_CLASS(CCircle)))
            addEdge(_T("Circle"), static_cast<const CCircle*>(d)->GetParmName(), CString());
    }
    return 1;
}

int CVectorViewParm_Parms::OnAcceptEditData(CTextParm* parm, CString text)
{
    if (!parm || !GetEnableEditParm() || !parm->IsEditable())
        return 0;
    const CString& rule = parm->GetParmRegularExp();
    if (!rule.IsEmpty())
    {
        // a rule that is no pattern accepts nothing
        if (zvcommon::RegexFullMatch(rule, text) != 1)
            return 0;
    }
    parm->SetText(text);
    return 1;
}
