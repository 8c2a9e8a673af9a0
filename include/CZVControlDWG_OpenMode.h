#pragma once
// A scoped switch of the floor drawings' open mode: mode 1 selects single-document mode
// for the guard's lifetime, any other value multi-document mode. At its end the mode the
// host had at its start ("SDI" 0: multi-document) is set again, on the floor-drawing
// manager and in "SDI".
#include "Win32/WinDef.h"

class CZVControlDWG_OpenMode
{
public:
    explicit CZVControlDWG_OpenMode(int mode);
    CZVControlDWG_OpenMode(const CZVControlDWG_OpenMode& other) : m_bWasMDI(other.m_bWasMDI) {}
    CZVControlDWG_OpenMode& operator=(const CZVControlDWG_OpenMode& other)
    {
        m_bWasMDI = other.m_bWasMDI;
        return *this;
    }
    virtual ~CZVControlDWG_OpenMode();

private:
    int m_bWasMDI; // "SDI" was 0 at construction
};
