#pragma once
// The question whether components of one type at one elevation that overlap are to be
// overwritten: "是" ends it with IDOK, "否" with IDCANCEL.
#include "MFC/Afx.h"

class CDiang_ISCOVER : public CDialog
{
public:
    explicit CDiang_ISCOVER(CWnd* parent = nullptr);
    ~CDiang_ISCOVER() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
