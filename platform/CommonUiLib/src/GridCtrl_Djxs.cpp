/*
 * Shows a data set it owns in a grid and offers a fixed list of joint kinds in the djxs column.
 * InitInputMode sets up the columns that exist when it is called.
 */
#include "CommonUiLib/CGridCtrl_Djxs.h"

#include "DataSetLib/NDataModelDataSet.h"

namespace
{
const LPCTSTR kJoints[] = {_T("绑扎"),       _T("电渣压力焊"), _T("直螺纹连接"),
                           _T("锥螺纹连接"), _T("套管挤压"),   _T("闪光对焊"),
                           _T("单面焊"),     _T("双面焊"),     _T("气压焊")};
}

CGridCtrl_Djxs::CGridCtrl_Djxs() = default;

// The window goes first, while the set it shows is still there.
CGridCtrl_Djxs::~CGridCtrl_Djxs()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

void CGridCtrl_Djxs::SetDataSet(NDataModelDataSet* dataSet)
{
    CGridCtrlForDataSet::SetDataSet(dataSet);
    // The base class already shows the new set when the old one is released. Passing the owned set
    // again must not reset the pointer, which would free the set on display.
    if (dataSet != m_pOwnedSet.get())
        m_pOwnedSet.reset(dataSet);
}

void CGridCtrl_Djxs::InitInputMode()
{
    CStringArray joints;
    for (LPCTSTR joint : kJoints)
        joints.Add(joint);
    for (int c = 0; c < GetColCount(); ++c)
        if (GetFieldName(c).CompareNoCase(_T("djxs")) == 0)
        {
            GetColumn(c)->SetEditStyle(gePickList);
            GetColumn(c)->SetPickList(joints);
        }
}
