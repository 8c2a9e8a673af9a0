#pragma once
// CVectorViewParm: the schematic view whose parameter texts the user can edit in place.
#include "VectorViewLib/CVectorView.h"

class CVectorViewParm : public CVectorView
{
    DECLARE_DYNCREATE(CVectorViewParm)
public:
    CVectorViewParm() = default;
    ~CVectorViewParm() override = default;

    // Empties the document and forgets the zoom: the view shows nothing.
    void ResetVectorView();
    // 1: parameter texts can be edited (the default); 0: the schematic is only shown.
    void SetEnableEditParm(int enable) { m_nEnableEditParm = enable ? 1 : 0; }
    int GetEnableEditParm() const { return m_nEnableEditParm; }

private:
    int m_nEnableEditParm = 1;
};
