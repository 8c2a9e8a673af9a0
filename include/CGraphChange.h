#pragma once
// The schematic exchange service.
#include "TZvSingleton.h"
#include "MFC/Afx.h"

class CGraphChange : public TZvSingleton<CGraphChange>
{
    friend class TZvSingleton<CGraphChange>;

public:
protected:
    CGraphChange();
    virtual ~CGraphChange();
    CGraphChange(const CGraphChange&) {}
    CGraphChange& operator=(const CGraphChange&) { return *this; }
};
