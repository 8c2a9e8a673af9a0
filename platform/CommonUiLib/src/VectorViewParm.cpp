/*
 * Edits the parameter texts of a vector drawing in place and exchanges parameter values with data
 * sets. A double click finds the editable text under the point, and StartEditParm lays an edit
 * control over it; Enter or loss of focus ends the edit and offers the text to OnAcceptEditData,
 * while Esc drops it. m_pEditingParm marks a running edit and is shared by the view and the
 * control's callbacks. The value methods walk the document's drawables instead and match the texts
 * by parameter name.
 */
#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "CommonBase/ZvRegex.h"

#include "DataSetLib/NDataModelDataSet.h"

#include <algorithm>
#include <string>
#include <utility>

IMPLEMENT_DYNCREATE(CVectorViewParm, CVectorView)
IMPLEMENT_DYNCREATE(CVectorViewParm_Parms, CVectorViewParm)

void CVectorViewParm::ResetVectorView()
{
    GetDocument()->Reset();
    ZoomAll();
}

namespace CommonUiLibDetail
{
// The in-place editor of a parameter text: it keeps Enter and Esc from the dialog.
class CParmTextEdit : public CEdit
{
public:
    explicit CParmTextEdit(CVectorViewParm_Parms& view) : m_view(view) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A dialog asks this before it translates a key. With DLGC_WANTALLKEYS in the answer,
        // Enter and Esc arrive in OnKeyDown instead of pressing the dialog's default or cancel
        // button.
        if (message == WM_GETDLGCODE)
            return CEdit::WindowProc(message, wParam, lParam) | DLGC_WANTALLKEYS;
        return CEdit::WindowProc(message, wParam, lParam);
    }
    void OnKeyDown(UINT key, UINT, UINT)
    {
        if (key == VK_RETURN)
            m_view.EndEditParm(true);
        else if (key == VK_ESCAPE)
            m_view.EndEditParm(false);
        else
            Default();
    }
    void OnChar(UINT c, UINT, UINT)
    {
        if (c != VK_RETURN && c != VK_ESCAPE) // the key itself ended the edit
            Default();
    }
    void OnKillFocus(CWnd*)
    {
        // The control finishes its own focus handling first, since EndEditParm hides it. When
        // EndEditParm itself caused the focus change, the second call finds no running edit and
        // returns, so an Esc is not turned into an accept here.
        Default();
        m_view.EndEditParm(true);
    }
    DECLARE_MESSAGE_MAP()

private:
    CVectorViewParm_Parms& m_view;
};

BEGIN_MESSAGE_MAP(CParmTextEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()
} // namespace CommonUiLibDetail

namespace
{
constexpr UINT kParmEditId = 0x7F03;
} // namespace

BEGIN_MESSAGE_MAP(CVectorViewParm_Parms, CVectorViewParm)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CVectorViewParm_Parms::CVectorViewParm_Parms() = default;

CVectorViewParm_Parms::~CVectorViewParm_Parms()
{
    // Cleared before the window goes: destroying a focused editor sends WM_KILLFOCUS, and
    // EndEditParm would otherwise walk the document and store a text while the view is being
    // destroyed.
    m_pEditingParm = nullptr;
    if (m_pEdit && m_pEdit->m_hWnd)
        m_pEdit->DestroyWindow();
}

CWnd* CVectorViewParm_Parms::GetParmEditWnd() const
{
    // The control is kept hidden between edits, so its existence alone does not mean that an edit
    // is running; m_pEditingParm decides that.
    return m_pEditingParm && m_pEdit && m_pEdit->m_hWnd ? m_pEdit.get() : nullptr;
}

CTextParm* CVectorViewParm_Parms::HitParmText(CPoint point)
{
    CTextParm* hit = nullptr;
    // The loop does not stop at the first hit: where editable texts overlap, the one latest in the
    // document's list wins.
    for (CDrawable* d : GetDocument()->GetDrawableObjs())
    {
        if (!d || !d->IsKindOf(RUNTIME_CLASS(CTextParm)) || !static_cast<CTextParm*>(d)->IsEditable())
            continue;
        CGePoint2d min, max;
        bool any = false;
        d->AddExtents(min, max, any);
        const POINT a = DrawingToClient(min), b = DrawingToClient(max); // y runs down in the client area
        // The y axis flips, so min maps to the lower left corner and max to the upper right. With
        // a = (10, 120) and b = (60, 100) a hit needs x in 10..60 and y in 100..120, borders
        // included. A text without extents leaves any false and cannot be hit.
        if (any && point.x >= a.x && point.x <= b.x && point.y >= b.y && point.y <= a.y)
            hit = static_cast<CTextParm*>(d);
    }
    return hit;
}

void CVectorViewParm_Parms::OnLButtonDblClk(UINT, CPoint point)
{
    if (!GetEnableEditParm())
        return;
    if (CTextParm* parm = HitParmText(point))
        StartEditParm(parm);
}

void CVectorViewParm_Parms::StartEditParm(CTextParm* parm)
{
    // A running edit is accepted first, because the one control is reused and its text is about to
    // be replaced.
    EndEditParm(true);
    if (!m_hWnd)
        return;
    if (!m_pEdit)
    {
        m_pEdit = std::make_unique<CommonUiLibDetail::CParmTextEdit>(*this);
        if (!m_pEdit->Create(_T("Edit"), _T(""), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 0, 0),
                             this, kParmEditId))
        {
            // A control without a window is dropped, so that the next double click tries to create
            // it again.
            m_pEdit.reset();
            return;
        }
    }
    CGePoint2d min, max;
    bool any = false;
    parm->AddExtents(min, max, any);
    const POINT a = DrawingToClient(min), b = DrawingToClient(max);
    m_pEditingParm = parm;
    m_pEdit->SetWindowText(parm->GetText());
    m_pEdit->SetSel(0, -1);
    // The editor covers the text's box but is at least 40 wide and 16 high, so short texts stay
    // editable: a box 25 by 20 gives an editor 40 by 20. The top edge is b.y, the smaller client
    // y.
    m_pEdit->MoveWindow(a.x, b.y, std::max<int>(b.x - a.x, 40), std::max<int>(a.y - b.y, 16), FALSE);
    m_pEdit->ShowWindow(SW_SHOW);
    m_pEdit->SetFocus();
}

void CVectorViewParm_Parms::EndEditParm(bool accept)
{
    // Taking the pointer and clearing the member in one step makes the method safe to re-enter:
    // hiding the control or moving the focus below calls it again through OnKillFocus, and that
    // call returns at once.
    CTextParm* parm = std::exchange(m_pEditingParm, nullptr);
    if (!parm)
        return;
    CString text;
    if (m_pEdit && m_pEdit->m_hWnd)
    {
        m_pEdit->GetWindowText(text);
        // Asked before hiding, which itself takes the focus away. The view takes the focus back
        // only if the editor still had it, as after Enter or Esc; when the user went to another
        // window, the focus stays there.
        const bool hadFocus = ::GetFocus() == m_pEdit->m_hWnd;
        m_pEdit->ShowWindow(SW_HIDE);
        if (hadFocus && m_hWnd)
            SetFocus();
    }
    // The document may have been loaded anew while the editor was open: a text it no
    // longer holds takes nothing.
    bool present = false;
    // Only addresses are compared here; parm may point to a deleted object and must not be
    // dereferenced until it is found in the list.
    for (CDrawable* d : GetDocument()->GetDrawableObjs())
        present = present || d == parm;
    if (accept && present)
        OnAcceptEditData(parm, text);
}

namespace
{
// Calls fn for the document's parameter texts in list order, skipping null entries and other
// drawables. fn returns true to go on and false to end the walk.
template <class Fn> void ForEachParm(CGraphicDocument* document, Fn fn)
{
    for (CDrawable* d : document->GetDrawableObjs())
        if (d && d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            if (!fn(static_cast<CTextParm*>(d)))
                return;
}
} // namespace

CString CVectorViewParm_Parms::GetParmValue(const CString& name) const
{
    CString value;
    ForEachParm(const_cast<CVectorViewParm_Parms*>(this)->GetDocument(),
                [&](CTextParm* parm)
                {
                    // The first text of that name gives the value, whether editable or not. An
                    // unknown name and an empty text both yield "".
                    if (parm->GetParmName() != name)
                        return true;
                    value = parm->GetText();
                    return false;
                });
    return value;
}

int CVectorViewParm_Parms::SetParmValue(const CString& name, const CString& value)
{
    int found = 0;
    ForEachParm(GetDocument(),
                [&](CTextParm* parm)
                {
                    // Every text of that name is set, so repeated parameters stay alike. Neither
                    // IsEditable nor the text's rule is asked, as OnAcceptEditData does for user
                    // input. The result is 1 or 0, not a count.
                    if (parm->GetParmName() == name)
                    {
                        parm->SetText(value);
                        found = 1;
                    }
                    return true;
                });
    return found;
}

int CVectorViewParm_Parms::SetParmValue_DataSet_GraphSL(NDataModelDataSet* set)
{
    if (!set)
        return 0;
    const bool hasMsg = set->GetColNum(_T("msgInfo")) >= 0;
    // Rows count from 1. When two rows bear the same name, the later one overwrites the earlier.
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const CString name = set->GetAsString(_T("parmname"), row);
        // An empty name would match every text that has no parameter name.
        if (name.IsEmpty())
            continue;
        const CString value = set->GetAsString(_T("parmvalue"), row);
        const CString msg = set->GetAsString(_T("msgInfo"), row);
        ForEachParm(GetDocument(),
                    [&](CTextParm* parm)
                    {
                        if (parm->GetParmName() == name)
                        {
                            parm->SetText(value);
                            // Without a msgInfo column the texts keep the messages they have.
                            if (hasMsg)
                                parm->SetMsgInfo(msg);
                        }
                        return true;
                    });
    }
    return 1;
}

int CVectorViewParm_Parms::GetVectorDataSet_GraphSL(NDataModelDataSet* set)
{
    if (!set)
        return 0;
    set->Reset();
    const int vectorId = _wtoi(m_strVectorId);
    CStringArray names;
    ForEachParm(GetDocument(),
                [&](CTextParm* parm)
                {
                    if (!parm->IsEditable())
                        return true; // a label is no parameter of the schematic
                    // One row per name: a name shown in several editable texts is reported with
                    // the value of the first.
                    for (const CString& seen : names)
                        if (seen == parm->GetParmName())
                            return true;
                    names.Add(parm->GetParmName());
                    const int row = set->InsertRow(0);
                    set->SetAsInteger(_T("parmid"), row, row);
                    set->SetAsInteger(_T("vectorid"), row, vectorId);
                    set->SetAsString(_T("parmmode"), row, _T("Text"));
                    set->SetAsInteger(_T("datatype"), row, parm->GetDataType());
                    set->SetAsString(_T("parmname"), row, parm->GetParmName());
                    set->SetAsString(_T("parmvalue"), row, parm->GetText());
                    set->SetAsString(_T("msgInfo"), row, parm->GetMsgInfo());
                    return true;
                });
    return 1;
}

int CVectorViewParm_Parms::GetVectorDataSet(NDataModelDataSet* set)
{
    // This call empties the set and writes the text rows, so it must come before the edge rows are
    // added.
    if (!GetVectorDataSet_GraphSL(set))
        return 0;
    const int vectorId = _wtoi(m_strVectorId);
    // Adds a row for a named edge, with the option as its value and the row number as parmid.
    // Unnamed edges are left out, and unlike texts, edges that share a name each get a row.
    auto addEdge = [&](LPCTSTR mode, const CString& name, const CString& option)
    {
        if (name.IsEmpty())
            return;
        const int row = set->InsertRow(0);
        set->SetAsInteger(_T("parmid"), row, row);
        set->SetAsInteger(_T("vectorid"), row, vectorId);
        set->SetAsString(_T("parmmode"), row, mode);
        set->SetAsInteger(_T("datatype"), row, 0);
        set->SetAsString(_T("parmname"), row, name);
        set->SetAsString(_T("parmvalue"), row, option);
        set->SetAsString(_T("msgInfo"), row, _T(""));
    };
    for (CDrawable* d : GetDocument()->GetDrawableObjs())
    {
        if (!d)
            continue;
        if (d->IsKindOf(RUNTIME_CLASS(CPLine)))
        {
            const CPLine* line = static_cast<const CPLine*>(d);
            // Names and options pair by index, and the options may be fewer. Names "a", "", "b"
            // with the single option "1" give the rows a = "1" and b = "".
            for (INT_PTR i = 0; i < line->GetEdgeNames().GetSize(); ++i)
                addEdge(_T("PLine"), line->GetEdgeNames()[i],
                        i < line->GetEdgeOptions().GetSize() ? line->GetEdgeOptions()[i] : CString());
        }
        else if (d->IsKindOf(RUNTIME_CLASS(CLine)))
        {
            const CLine* line = static_cast<const CLine*>(d);
            addEdge(_T("Line"), line->GetParmName(), line->GetParmOption());
        }
        else if (d->IsKindOf(RUNTIME_CLASS(CArc)))
            addEdge(_T("Arc"), static_cast<const CArc*>(d)->GetParmName(), CString());
        else if (d->IsKindOf(RUNTIME_CLASS(CCircle)))
            addEdge(_T("Circle"), static_cast<const CCircle*>(d)->GetParmName(), CString());
    }
    return 1;
}

int CVectorViewParm_Parms::OnAcceptEditData(CTextParm* parm, CString text)
{
    // Editing may have been switched off while the editor was open, so it is asked again here.
    if (!parm || !GetEnableEditParm() || !parm->IsEditable())
        return 0;
    // An empty rule admits any text, the empty one included. Otherwise the whole text must match,
    // or the parameter keeps its old text and 0 is returned.
    const CString& rule = parm->GetParmRegularExp();
    if (!rule.IsEmpty())
    {
        // a rule that is no pattern accepts nothing
        if (zvcommon::RegexFullMatch(rule, text) != 1)
            return 0;
    }
    parm->SetText(text);
    return 1;
}
