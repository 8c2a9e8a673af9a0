#pragma once
// The project repair and upgrade passes.
#include "TZvSingleton.h"
#include "MFC/Afx.h"

class CRepareProject : public TZvSingleton<CRepareProject>
{
    friend class TZvSingleton<CRepareProject>;

public:
protected:
    CRepareProject();
    virtual ~CRepareProject();
    CRepareProject(const CRepareProject&) {}
    CRepareProject& operator=(const CRepareProject&) { return *this; }
};
