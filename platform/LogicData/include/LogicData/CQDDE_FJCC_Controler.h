#pragma once
// The standard attachment sizes of the items, from the system data's rule tables
// "QDDE_FJCC" (the rebar run's) and "Swl_QDDE_FJCC" (the civil run's), connection 1.
#include "MFC/Afx.h"

class CProject_QDDE_FJCCTable;

class CQDDE_FJCC_Controler
{
public:
    static CQDDE_FJCC_Controler* Instance();

    // Fills the table (fields set up by the caller) with the sizes of the item: the rows
    // of the rule table whose code begins with the key, the item's own heading row (code
    // equal to the key) left out, in table order. ruleTable names the rule table; empty
    // for "QDDE_FJCC". 1 read (also when the item has no sizes); 0 for an empty key, a
    // table that is none of the two, or a rule table that cannot be read: table empty.
    int GetFJCCInfo(const CString& key, const CString& ruleTable, CProject_QDDE_FJCCTable* table);
    // The sizes as their standard text: "name\value;" per row, in order. 1; 0 for no table.
    int GetFJCC_String(CProject_QDDE_FJCCTable* table, CString& text);

private:
    CQDDE_FJCC_Controler() = default;
};
