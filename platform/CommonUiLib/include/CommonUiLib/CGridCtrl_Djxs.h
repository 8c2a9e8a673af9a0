#pragma once
// CGridCtrl_Djxs: the grid of a component type's lap-joint forms (the floor lap-joint
// table's rows: diameters from and to, and the joint). The set bound to it is its own
// from then on: it is freed when another set is bound or the grid goes, once.
#include "GridControlLib/CGridCtrlForDataSet.h"

#include <memory>

class CGridCtrl_Djxs : public CGridCtrlForDataSet
{
public:
    CGridCtrl_Djxs();
    ~CGridCtrl_Djxs() override;

    using CGridCtrlForDataSet::SetDataSet;
    void SetDataSet(NDataModelDataSet* dataSet) override;
    // The joint column picks from the joints the application knows; the diameters are
    // typed.
    void InitInputMode();

private:
    std::unique_ptr<NDataModelDataSet> m_pOwnedSet;
};
