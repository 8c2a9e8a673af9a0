#pragma once
// A schematic gallery (CVectorDiagramList) as the user sees and works it: its thumbnails,
// which one is selected, and clicks on them. A click scrolls the thumbnail into view
// first, as the user would, then presses the mouse on its middle; the loop runs after
// each step.
#include "CommonUiLib/CVectorDiagramList.h"

#include <string>

namespace zvtest
{
class GalleryDriver
{
public:
    explicit GalleryDriver(HWND gallery) : m_gallery(gallery) {}
    HWND Handle() const { return m_gallery; }
    CVectorDiagramList* Object() const; // fails the test when the window is no gallery

    int Count() const;
    int Selected() const; // below 0 when none is
    // The value of the named parameter text in thumbnail index's picture; "" without one.
    std::wstring ParmValue(int index, const std::wstring& name) const;

    void Click(int index);
    void DoubleClick(int index);
    // A click beside every thumbnail (past the last one).
    void ClickBeside();

private:
    POINT ItemPoint(int index) const; // fails the test for an index outside the thumbnails
    bool Usable(const char* action) const;
    HWND m_gallery;
};
} // namespace zvtest
