#pragma once
// The calculation rules of one calculation item, read from the system data's rule table
// "SysDefRule" (connection 1).
#include "MFC/Afx.h"

#include <memory>

class NDataModelDataSet;

// A holder of one item's rule rows: id, parmid (the rule's code), parmname, initype (its
// unit choices, "\" between them), defvalue and listdata.
class CQDDE_JSGZ_Com
{
public:
    CQDDE_JSGZ_Com();
    ~CQDDE_JSGZ_Com();
    CQDDE_JSGZ_Com(const CQDDE_JSGZ_Com&) = delete;
    CQDDE_JSGZ_Com& operator=(const CQDDE_JSGZ_Com&) = delete;

    // Sets up the fields of the holder's set (emptied).
    void InitFieldStr();
    // The holder's set, owned by it.
    NDataModelDataSet* GetDataSet() { return m_pDataSet.get(); }

private:
    std::unique_ptr<NDataModelDataSet> m_pDataSet;
};

class CQDDE_JSGZ_Controler
{
public:
    static CQDDE_JSGZ_Controler* Instance();

    // Fills the set (fields set up as CQDDE_JSGZ_Com's) with the rule rows of the
    // calculation item whose code is the decimal text of itemCode: its own row and those
    // of its sub-items (codes beginning with it), in table order; a sub-item that the
    // rule text ("subitem\rule;" per sub-item) names takes that rule as its defvalue.
    // 1 read (also when the item has no rows); 0 for a null set or a rule table that
    // cannot be read, and then the set is empty.
    int GetJSGZInfo(int itemCode, const CString& ruleText, NDataModelDataSet* set);

private:
    CQDDE_JSGZ_Controler() = default;
};
