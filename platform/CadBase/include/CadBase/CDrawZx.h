#pragma once
// The outline drawing tool: the user draws a run of lines in the current drawing, point
// after point at the command line ("\n指定第一点: ", then "\n指定下一点或 [闭合(C)/放弃(U)]: "):
// each point draws a line from the one before; "C" closes the run back to its first point
// (from the second line on) and ends it, "U" takes back the last line, Enter ends it.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

class CDrawZx
{
public:
    CDrawZx() = default;
    CDrawZx(const CDrawZx&) = delete;
    CDrawZx& operator=(const CDrawZx&) = delete;

    // 1 when the user ended the run with at least one line drawn; 0 when cancelled (or
    // the input failed) or ended without a line, and then nothing it drew stays.
    int DoLxDraw();
    // The lines of the last run, in the order they were drawn.
    void getZxIdArr(AcDbObjectIdArray& ids) const;
    // The outline of the last run: the start of every line, straight (bulge 0), closed back
    // to the first; the lines themselves are erased, as the outline now stands for them.
    // Both arrays are emptied first. 1 with at least one point; 0 when nothing is left of
    // the run.
    int GetZxGeo(AcGePoint3dArray& points, AcGeDoubleArray& bulges);

private:
    AcDbObjectIdArray m_ids;
};
