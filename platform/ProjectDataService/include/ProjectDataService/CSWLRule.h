#pragma once
// The physical-quantity bill rules (实物量清单计算规则) chosen per component type and rule
// item: the ini file "\实物量计算规则\实物量清单计算规则.ini" of the system-data folder,
// one section per type ("%d"), one key per item ("%d"), the rule text as the value.
#include "MFC/Afx.h"

class CSWLRule
{
public:
    static CString GetRuleFilePath();
    // The rule of the item; "" when the file, section or key is missing.
    static CString GetSwlRuleInfo(int comType, int item);
};
