/*
 * Drives a gallery window given by its HWND, by reading its CVectorDiagramList object and by
 * sending it mouse input. Queries go through Object(), which finds the C++ object afresh at every
 * call. Clicks first ask Usable, then work out a client point, then hand it to UserMouse, which
 * posts the press and the release and runs the loop.
 */
#include "GalleryDriver.h"
#include "ScriptedUser.h"

#include "VectorViewLib/CDrawable.h"

#include <gtest/gtest.h>

namespace zvtest
{
CVectorDiagramList* GalleryDriver::Object() const
{
    // The permanent map holds just windows attached to a C++ object, so a destroyed or foreign
    // window gives null here and no temporary wrapper.
    auto* gallery = dynamic_cast<CVectorDiagramList*>(CWnd::FromHandlePermanent(m_gallery));
    if (!gallery)
        ADD_FAILURE() << "window " << m_gallery << " is no schematic gallery";
    return gallery;
}

int GalleryDriver::Count() const
{
    CVectorDiagramList* gallery = Object();
    return gallery ? gallery->GetItemCount() : 0;
}

int GalleryDriver::Selected() const
{
    CVectorDiagramList* gallery = Object();
    // A window that is no gallery also gives -1, after the failure Object() has added.
    return gallery ? gallery->GetSelItem() : -1;
}

std::wstring GalleryDriver::ParmValue(int index, const std::wstring& name) const
{
    CVectorDiagramList* gallery = Object();
    const CGraphicDocument* document = gallery ? gallery->GetItemDocument(index) : nullptr;
    if (!document)
        return L"";
    for (const CDrawable* d : document->GetDrawableObjs())
        if (d && d->IsKindOf(RUNTIME_CLASS(CTextParm)) &&
            static_cast<const CTextParm*>(d)->GetParmName() == name.c_str())
            return static_cast<const CTextParm*>(d)->GetText().GetString();
    return L"";
}

bool GalleryDriver::Usable(const char* action) const
{
    if (!::IsWindow(m_gallery) || !::IsWindowVisible(m_gallery) || !::IsWindowEnabled(m_gallery))
    {
        ADD_FAILURE() << "the user cannot " << action << " in the gallery: it is closed, hidden or disabled";
        return false;
    }
    return true;
}

POINT GalleryDriver::ItemPoint(int index) const
{
    CVectorDiagramList* gallery = Object();
    RECT r{};
    if (!gallery || !gallery->GetItemRect(index, r))
    {
        ADD_FAILURE() << "the gallery shows no thumbnail " << index;
        // The negative x is the sign the click methods test for, so that no mouse input follows a
        // failure.
        return POINT{-1, -1};
    }
    gallery->EnsureVisible(index);
    // Scrolling may have moved the thumbnail, so its rectangle is read again before the middle is
    // taken.
    gallery->GetItemRect(index, r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void GalleryDriver::Click(int index)
{
    if (!Usable("click"))
        return;
    const POINT p = ItemPoint(index);
    if (p.x >= 0)
        UserMouse(m_gallery, p, WM_LBUTTONDOWN);
}

void GalleryDriver::DoubleClick(int index)
{
    if (!Usable("double-click"))
        return;
    const POINT p = ItemPoint(index);
    if (p.x < 0)
        return;
    UserMouse(m_gallery, p, WM_LBUTTONDOWN);
    // The first click may have closed the gallery.
    if (::IsWindow(m_gallery))
        UserMouse(m_gallery, p, WM_LBUTTONDBLCLK);
}

void GalleryDriver::ClickBeside()
{
    if (!Usable("click"))
        return;
    RECT area{};
    ::GetClientRect(m_gallery, &area);
    // Right and bottom lie just outside the client area: one of 200 by 100 is clicked at (199,
    // 99).
    UserMouse(m_gallery, POINT{area.right - 1, area.bottom - 1}, WM_LBUTTONDOWN);
}
} // namespace zvtest
