/*
 * Reads the parameter texts of a schematic view and edits them as a user would. Lookups walk the
 * drawable objects of the view's document, and a text's extents give the point to double click. An
 * edit runs in a fixed order: the double click opens the editor, Type fills it, and Enter is
 * pressed last.
 */
#include "VectorViewDriver.h"

#include "ScriptedUser.h"

#include "Win32/Platform.h"

#include <gtest/gtest.h>

namespace zvtest
{
CVectorView* VectorViewDriver::Object() const
{
    auto* view = dynamic_cast<CVectorView*>(CWnd::FromHandlePermanent(m_view));
    if (!view)
        ADD_FAILURE() << "the window is no schematic view";
    return view;
}

std::vector<std::pair<std::wstring, std::wstring>> VectorViewDriver::ParmTexts() const
{
    std::vector<std::pair<std::wstring, std::wstring>> texts;
    if (CVectorView* view = Object())
        for (CDrawable* d : view->GetDocument()->GetDrawableObjs())
            if (d && d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            {
                // The cast is sound because IsKindOf has just confirmed the class; it accepts
                // derived classes too.
                const auto* parm = static_cast<const CTextParm*>(d);
                texts.emplace_back(parm->GetParmName().GetString(), parm->GetText().GetString());
            }
    return texts;
}

// Gives the document's own object, not a copy. When several texts share the name, the first in
// drawing order wins.
const CTextParm* VectorViewDriver::FindParm(const std::wstring& name) const
{
    if (CVectorView* view = Object())
        for (CDrawable* d : view->GetDocument()->GetDrawableObjs())
            if (d && d->IsKindOf(RUNTIME_CLASS(CTextParm)) &&
                static_cast<const CTextParm*>(d)->GetParmName() == name.c_str())
                return static_cast<const CTextParm*>(d);
    ADD_FAILURE() << "the schematic shows no text " << Utf8(name);
    return nullptr;
}

std::wstring VectorViewDriver::ParmText(const std::wstring& name) const
{
    const CTextParm* parm = FindParm(name);
    return parm ? std::wstring(parm->GetText().GetString()) : std::wstring();
}

bool VectorViewDriver::IsEditing() const
{
    auto* view = dynamic_cast<CVectorViewParm_Parms*>(Object());
    CWnd* edit = view ? view->GetParmEditWnd() : nullptr;
    // An editor window that exists but is hidden does not count as editing.
    return edit && ::IsWindowVisible(edit->m_hWnd);
}

void VectorViewDriver::DoubleClickParm(const std::wstring& name)
{
    const CTextParm* parm = FindParm(name);
    if (!parm)
        return;
    CGePoint2d min, max;
    bool any = false;
    parm->AddExtents(min, max, any);
    // The middle is taken in drawing units and then converted: extents from (0, 0) to (10, 4) give
    // (5, 2) before the view maps it to client pixels.
    const POINT at = Object()->DrawingToClient(CGePoint2d((min.x + max.x) / 2, (min.y + max.y) / 2));
    UserMouse(m_view, at, WM_LBUTTONDOWN);
    UserMouse(m_view, at, WM_LBUTTONDBLCLK);
    UserMouse(m_view, at, WM_LBUTTONUP);
}

void VectorViewDriver::Type(const std::wstring& text)
{
    if (!IsEditing())
    {
        ADD_FAILURE() << "the user cannot type into the schematic: no editor is open";
        return;
    }
    // IsEditing has just made the same cast and found the editor, so neither pointer is null here.
    UserTypeInto(dynamic_cast<CVectorViewParm_Parms*>(Object())->GetParmEditWnd()->m_hWnd, text);
}

void VectorViewDriver::PressKey(UINT key)
{
    ::keybd_event((BYTE)key, 0, 0, 0);
    ::keybd_event((BYTE)key, 0, KEYEVENTF_KEYUP, 0);
    Win32::PumpMessages();
}

void VectorViewDriver::EditParm(const std::wstring& name, const std::wstring& text)
{
    DoubleClickParm(name);
    // Returning here also keeps the Enter from reaching whatever else has the focus.
    if (!IsEditing())
    {
        ADD_FAILURE() << "no editor opened over the text " << Utf8(name);
        return;
    }
    Type(text);
    PressKey(VK_RETURN);
}
} // namespace zvtest
