#pragma once
// CGridFaceManager: the named grid faces of the application. A face is a text kept under
// a name: a grid layout (grid XML, for CGridCtrlForDataSet::LoadGridSet) or, for the
// list names, a list string ("display\value;..."). The faces the application ships are
// built in; the host may replace one for a run.
#include "MFC/Afx.h"

#include <map>

class CGridFaceManager
{
public:
    // The calculation-item names of the calculation-item grid (a list string).
    static constexpr LPCTSTR CalItemNameListData = _T("CalItemNameListData");
    // The lap-joint forms of a component type: diameters from and to, and the joint.
    static constexpr LPCTSTR ComponentDJXS = _T("ComponentDJXS");

    static CGridFaceManager* Instance();

    // The face kept under the name (names compare exactly); "" for a name without one.
    CString GetGridFace(const CString& name) const;
    // Keeps the text as the face of the name for this run (an empty text leaves the name
    // without a face).
    void SetGridFace(const CString& name, const CString& face);
    // Back to the faces the application ships.
    void ResetGridFaces();

private:
    CGridFaceManager();
    std::map<CString, CString> m_faces;
};
