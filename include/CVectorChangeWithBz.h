#pragma once
// The size text of rectangular sections: "B*H" (width times height) written into the "B"
// and "H" parameters of a component's section schematic, and the check of the rebar
// description of slab-like components against the rebar notation.
#include "TZvSingleton.h"
#include "MFC/Afx.h"

class CVectorChangeWithBz : public TZvSingleton<CVectorChangeWithBz>
{
    friend class TZvSingleton<CVectorChangeWithBz>;

public:
    // Writes the size text into the component's schematic parameters when its schematic is
    // rectangular. 0 done, or nothing to do (not a rectangular schematic, no schematic
    // parameters); 3 the text is no size, and nothing changed.
    int ChangeVector(const int& comId, const CString& text);
    // 1 for the rectangular schematics, 2 for every other.
    int GetVectorMode(const int& vectorId);
    // 1 when the rebar description passes for the component's type (an empty one always
    // does; types that are not checked take anything), 0 when it does not.
    int CheckGjms(const int& comId, const CString& text);

protected:
    CVectorChangeWithBz();
    virtual ~CVectorChangeWithBz();
    CVectorChangeWithBz(const CVectorChangeWithBz&) {}
    CVectorChangeWithBz& operator=(const CVectorChangeWithBz&) { return *this; }
};
