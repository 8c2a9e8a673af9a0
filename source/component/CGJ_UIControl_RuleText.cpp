// The rule texts of a calculation item: its calculation rules (sub-items with the rules
// chosen in the rule ini files) and its attachment sizes.
#include "CGJ_UIControl.h"
#include "SL_UIFunction.h"

#include "CommonBase/ZvMfcFun.h"
#include "ComponentService/CZVUI_Context.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CSWLRule.h"
#include "UtilityOps/CTiming.h"

namespace
{
// A code begins with another when its first characters, as many as the other has, equal it.
bool BeginsWith(const CString& code, const CString& prefix)
{
    return code.GetLength() >= prefix.GetLength() && code.Left(prefix.GetLength()) == prefix;
}

int BlockStart(NDataModelDataSet* table, const CString& comType)
{
    return UIFunction::FindInt_DataSet(table, _T("id"), _wtoi(comType) * 100 + 1, 0);
}

void ShowMessage(const CString& text)
{
    UIFunction::ZVMessageBox(text, _T(""), 0);
}
} // namespace

CString CGJ_UIControl::GetFJCCDataSet_String(CString comType, CString itemCode)
{
    return GetFJCCDataSet_String(m_pFJCCDataSet, comType, itemCode);
}

CString CGJ_UIControl::GetFJCCDataSet_String(NDataModelDataSet* table, CString comType, CString itemCode)
{
    CTiming timing(_T("CGJ_UIControl::GetFJCCDataSet_String"), true, _T("CGJ_UIControl"), false);
    CString step = _T("1");
    CString text;
    try
    {
        const int first = BlockStart(table, comType);
        if (first == -1)
        {
            if (IsNeedBombox(comType))
                ShowMessage(_T("获取附件尺寸出错!"));
            return CString();
        }
        step = _T("2");
        bool seen = false;
        for (int row = first; row <= table->GetRowCount(); ++row)
        {
            const CString code = table->GetAsString(_T("comtype"), row);
            if (BeginsWith(code, itemCode))
            {
                seen = true;
                // The item's own heading row adds nothing.
                if (code != itemCode)
                    text += table->GetAsString(_T("parmdisplayname"), row) + _T("\\") +
                            table->GetAsString(_T("parmvalue"), row) + _T(";");
            }
            else if (seen)
                break;
        }
    }
    catch (CException* e)
    {
        e->Delete();
        ShowMessage(_T("GetFJCCDataSet_String出错!") + step);
    }
    catch (...)
    {
        ShowMessage(_T("GetFJCCDataSet_String出错!") + step);
    }
    return text;
}

CString CGJ_UIControl::GetJSGZDataSet_String(CString comType, CString itemCode, int billRules)
{
    CTiming timing(_T("CGJ_UIControl::GetJSGZDataSet_String"), true, _T("CGJ_UIControl"), false);
    return BuildRuleText(m_pJSGZDataSet, comType, itemCode, billRules, false);
}

CString CGJ_UIControl::GetSwlDataSet_String(CString comType, CString itemCode, int)
{
    return BuildRuleText(m_pSWLDataSet, comType, itemCode, 0, true);
}

CString CGJ_UIControl::BuildRuleText(NDataModelDataSet* table, const CString& comType,
                                     const CString& itemCode, int billRules, bool physical)
{
    CString step = _T("1");
    CString text;
    try
    {
        const int first = BlockStart(table, comType);
        if (first == -1)
        {
            ShowMessage(_T("查找计算规则出错!"));
            return CString();
        }
        step = _T("2");
        bool seen = false;
        for (int row = first; row <= table->GetRowCount(); ++row)
        {
            const CString parmId = table->GetAsString(_T("parmid"), row);
            // Only the item's sub-items; a heading row after them ends the item too.
            if (!BeginsWith(parmId, itemCode) || parmId == itemCode)
            {
                if (seen)
                    break;
                continue;
            }
            seen = true;
            const CString defValue = table->GetAsString(_T("defvalue"), row);
            const CString listData = table->GetAsString(_T("listdata"), row);
            if (parmId.GetLength() < 3)
            {
                ShowMessage((physical ? _T("构件计算项目长度过断") : _T("构件计算项目长度过短")) + parmId);
                return CString();
            }
            const int type = _wtoi(GetComType3(parmId));
            const int item = _wtoi(parmId);
            CString rule = physical    ? CSWLRule::GetSwlRuleInfo(type, item)
                           : billRules ? SL_UIFunction::GetQDRuleInfo(type, item)
                                       : SL_UIFunction::GetDERuleInfo(type, item);
            if (rule.IsEmpty() && parmId.Right(2) == _T("01"))
            {
                CString message;
                message.Format(_T("错误:构件类型:%s,%d,计算项目:%s,默认计算方式没有找到!"),
                               CZVUI_Context::Instance()->GetComTypeName(type).GetString(), type,
                               parmId.GetString());
                ShowMessage(message);
            }
            ReFreshRuleInfo(parmId, defValue, listData, rule);
            text += parmId + _T("\\") + rule + _T(";");
        }
    }
    catch (CException* e)
    {
        e->Delete();
        ShowMessage(_T("GetJSGZDataSet_String出错!") + step);
    }
    catch (...)
    {
        ShowMessage(_T("GetJSGZDataSet_String出错!") + step);
    }
    return text;
}

int CGJ_UIControl::ReFreshRuleInfo(const CString& parmId, const CString& defValue, const CString& listData,
                                   CString& rule)
{
    const int subItem = _wtoi(parmId.Right(2));
    if (subItem == 1 || subItem == 4)
        return 1;
    CStringArray allowed, listed, items;
    ZvMfc::Fun::SplitCString(defValue, _T(","), allowed);
    ZvMfc::Fun::SplitCString(listData, _T(","), listed);
    allowed.Append(listed);
    ZvMfc::Fun::SplitCString(rule, _T(","), items);
    rule.Empty();
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        for (INT_PTR a = 0; a < allowed.GetSize(); ++a)
        {
            if (allowed.GetAt(a) != items.GetAt(i))
                continue;
            // The separator goes by the item's place in the rule as read, so a rule whose
            // last item is dropped ends with a comma.
            rule += items.GetAt(i);
            if (i != items.GetSize() - 1)
                rule += _T(",");
            allowed.RemoveAt(a); // a repeated choice needs a repeated offer
            break;
        }
    return 1;
}
