/*
 * Checks a typed text against a built-in number sample first, then against the samples registered
 * for its mode. One shared manager holds these lists; RegistSpecConst appends to them and
 * ResetSpecConst empties them for all modes.
 */
#include "CommonUiLib/CConst_RegManager.h"

#include "RebarNotationLib/CZvRegOpr.h"

#include "Win32/WinBase.h"

CSpecConst_RegManager* CSpecConst_RegManager::Instance()
{
    static CSpecConst_RegManager manager;
    return &manager;
}

int CSpecConst_RegManager::CheckString_SpecConst(int, const CString& mode, const CString& text,
                                                 double& number) const
{
    if (CZvRegOpr::CheckValue_Face(_T("($shishu$)"), text))
    {
        number = _wtof(text);
        return 1;
    }
    auto it = m_samples.find(mode);
    if (it == m_samples.end())
        return 0;
    // One matching sample is enough, and number stays as the caller left it.
    for (const CString& sample : it->second)
        if (CZvRegOpr::CheckValue_Face(sample, text))
            return 1;
    return 0;
}

void CSpecConst_RegManager::RegistSpecConst(const CString& mode, const CString& sample)
{
    if (!sample.IsEmpty())
        m_samples[mode].push_back(sample);
}

void CSpecConst_RegManager::ResetSpecConst()
{
    m_samples.clear();
}
