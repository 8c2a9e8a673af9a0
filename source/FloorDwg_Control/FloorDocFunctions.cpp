// Closing, saving and the model space of floor documents through the host's automation
// interface, and the host variables of the open mode.
#include "FloorDwg_Control/FloorDocFunctions.h"
#include "SL_UIFunction.h"

#include "CadBase/CGUtilDb.h"
#include "LogicKernel/CCmdLogic.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AcadAutomation.h"
#include "ObjectARX/AdsDefs.h"

#include <memory>

namespace
{
// The automation interface's active document, held for a scope: both references are
// released when it ends, also when an automation error leaves it, or at Release.
class CAutomationDocument
{
public:
    // Goes from the application window's IDispatch to IAcadApplication and on to its active
    // document. A failure on the way leaves m_pDoc null, which operator bool shows. Since the
    // active document is what it gets, the functions below activate their document before creating
    // one.
    CAutomationDocument()
    {
        LPDISPATCH pDisp = acedGetAcadWinApp()->GetIDispatch(TRUE);
        if (!pDisp)
            return;
        HRESULT hr = pDisp->QueryInterface(IID_IAcadApplication, reinterpret_cast<void**>(&m_pAcad));
        // QueryInterface takes a reference of its own on success, so the IDispatch one is given
        // back whatever the outcome.
        pDisp->Release();
        if (FAILED(hr) || !m_pAcad)
        {
            m_pAcad = nullptr;
            return;
        }
        m_pAcad->get_ActiveDocument(&m_pDoc);
    }
    ~CAutomationDocument() { Release(); }
    CAutomationDocument(const CAutomationDocument&) = delete;
    CAutomationDocument& operator=(const CAutomationDocument&) = delete;

    explicit operator bool() const { return m_pDoc != nullptr; }
    IAcadDocument* operator->() const { return m_pDoc; }
    void Release()
    {
        if (m_pDoc)
            m_pDoc->Release();
        if (m_pAcad)
            m_pAcad->Release();
        // Clearing both pointers lets the destructor run after an explicit Release without
        // releasing twice.
        m_pDoc = nullptr;
        m_pAcad = nullptr;
    }

private:
    IAcadApplication* m_pAcad = nullptr;
    IAcadDocument* m_pDoc = nullptr;
};

// An automation error is reported with its own message box.
void ReportAutomationError(COleDispatchException* e)
{
    e->ReportError();
    // MFC exceptions caught by pointer belong to the handler, which has to delete them.
    e->Delete();
}
} // namespace

int CloseDoc(AcApDocument* pDocToClose, BOOL i_bSave)
{
    // Copied up front because the message further down needs the name after close attempts on the
    // document.
    CString strFileName = pDocToClose->fileName();
    CCmdLogic::Instance()->RemoveDbReact(pDocToClose->database());
    acDocManager->activateDocument(pDocToClose);

    CString strStep;
    HRESULT hr = S_OK;
    try
    {
        // The step number ends up in the error log and tells which stage raised: 1 getting the
        // document, 2 closing it, 3 releasing the references.
        strStep = _T("1");
        CAutomationDocument pDoc;
        if (!pDoc)
            return 0;

        strStep = _T("2");
        pDoc->put_ActiveSpace(acModelSpace);
        VARIANT vSave;
        vSave.vt = VT_BOOL;
        vSave.boolVal = i_bSave ? VARIANT_TRUE : VARIANT_FALSE;
        VARIANT vFileName;
        // VT_ERROR with DISP_E_PARAMNOTFOUND is Automation's way of leaving out an optional
        // argument, so no file name is passed to Close.
        vFileName.vt = VT_ERROR;
        vFileName.scode = DISP_E_PARAMNOTFOUND;
        hr = pDoc->Close(vSave, vFileName);

        strStep = _T("3");
        pDoc.Release();
    }
    catch (COleDispatchException* e)
    {
        ReportAutomationError(e);
        SL_UIFunction::sendErrorMsg(_T("CloseDoc(AcApDocument *pDocToClose,BOOL i_bSave)") + strStep, 0);
        return 0;
    }

    // The direct close runs only when Close returned a failing HRESULT; an Automation exception
    // has already returned 0 above.
    if (FAILED(hr) && !CloseDocDirect(pDocToClose, i_bSave))
    {
        CString strText;
        strText.Format(_T("注意:关闭文件:%s:发现错误:0x%x"), strFileName.GetString(), (unsigned int)hr);
        AfxMessageBox(strText + _T(",请重新切换楼层"), MB_OK);
        SL_UIFunction::sendErrorMsg(strText, 1000);
    }
    return 1;
}

void LogDwgReadRefused(const CString& path, Acad::ErrorStatus es)
{
    SL_UIFunction::sendErrorMsg(_T("图纸读取失败:") + path + _T(",") + acadErrorStatusText(es) + _T(",") +
                                    acdbLastDwgReadReason(),
                                1000);
}

int CloseDocDirect(AcApDocument* doc, int save)
{
    // A drawing that could not be saved stays open: closing it would drop its changes.
    if (save && !CGUtilDb::SaveDb(doc->database()))
        return 0;
    acDocManager->activateDocument(doc);
    // appContextCloseDocument needs the application context. By this point the drawing may already
    // have been saved and activated, so a 0 from here does not mean that nothing happened.
    if (!acDocManager->isApplicationContext())
        return 0;
    if (acDocManager->appContextCloseDocument(doc) == Acad::eOk)
        return 1;
    CString strText;
    strText.Format(_T("注意:关闭文件A:%s"), doc->fileName());
    AfxMessageBox(strText + _T(",请重新切换楼层"), MB_OK);
    SL_UIFunction::sendErrorMsg(strText, 1000);
    return 0;
}

int SetDocModelSpace(AcApDocument* doc)
{
    acDocManager->activateDocument(doc);
    try
    {
        CAutomationDocument pDoc;
        if (!pDoc)
            return 0;
        pDoc->put_ActiveSpace(acModelSpace);
        return 1;
    }
    catch (COleDispatchException* e)
    {
        ReportAutomationError(e);
        return 0;
    }
}

int SaveDocByAutomation(AcApDocument* doc)
{
    acDocManager->activateDocument(doc);
    HRESULT hr = S_OK;
    try
    {
        CAutomationDocument pDoc;
        if (!pDoc)
            return 0;
        // Save can fail in two ways: an exception shows a message box, while a failing HRESULT is
        // only logged.
        hr = pDoc->Save();
    }
    catch (COleDispatchException* e)
    {
        ReportAutomationError(e);
        return 0;
    }
    if (FAILED(hr))
    {
        CString strText;
        strText.Format(_T("注意:保存文件:%s:发现错误:0x%x"), doc->fileName(), (unsigned int)hr);
        SL_UIFunction::sendErrorMsg(strText, 1000);
        return 0;
    }
    return 1;
}

// Only the document's side is upper-cased here, so the caller must pass an upper-cased name. For
// C:\A\F1.dwg the names C:\A\F1.DWG, F1.DWG and F1 match.
int MatchDocName(AcApDocument* doc, const CString& upperName)
{
    if (!doc || upperName.IsEmpty())
        return 0;
    CString strFull = doc->fileName();
    strFull.MakeUpper();
    CString strFile = strFull;
    int cut = strFull.ReverseFind(_T('\\'));
    if (cut >= 0)
        strFile = strFull.Mid(cut + 1);
    // File names of four characters or fewer give an empty stem, which cannot match because empty
    // names were refused above.
    CString strStem = strFile.GetLength() >= 4 ? strFile.Left(strFile.GetLength() - 4) : CString();
    return upperName == strFull || upperName == strFile || upperName == strStem ? 1 : 0;
}

AcApDocument* FindDoc(const CString& name)
{
    CString strUpper = name;
    strUpper.MakeUpper();
    std::unique_ptr<AcApDocumentIterator> pIter(acDocManager->newAcApDocumentIterator());
    for (; !pIter->done(); pIter->step())
    {
        // MatchDocName answers 0 for a null document, so the iterator's result needs no test here.
        AcApDocument* doc = pIter->document();
        if (MatchDocName(doc, strUpper))
            return doc;
    }
    return nullptr;
}

// Returns 0 for a variable that cannot be read or is not an integer, which a caller cannot tell
// from a stored 0.
int GetHostIntVar(LPCTSTR name)
{
    resbuf rb;
    if (acedGetVar(name, &rb) != RTNORM)
        return 0;
    if (rb.restype == RTLONG)
        return (int)rb.resval.rlong;
    if (rb.restype == RTSHORT)
        return rb.resval.rint;
    return 0;
}

void SetHostIntVar(LPCTSTR name, int value)
{
    resbuf rb;
    // Read first to learn the type the host uses. Anything but RTLONG is written as a short, so
    // 70000 would arrive as 4464.
    if (acedGetVar(name, &rb) != RTNORM)
        return;
    if (rb.restype == RTLONG)
        rb.resval.rlong = value;
    else
    {
        rb.restype = RTSHORT;
        rb.resval.rint = (short)value;
    }
    acedSetVar(name, &rb);
}

// m_saved is declared before m_bSaved, so it already exists when the initializer of m_bSaved has
// acedGetVar fill it.
CHostVarScope::CHostVarScope(LPCTSTR name, int value)
    : m_strName(name), m_bSaved(acedGetVar(name, &m_saved) == RTNORM)
{
    if (m_bSaved)
        SetHostIntVar(name, value);
}

void CHostVarScope::Restore()
{
    // Writes back the whole buffer, type included, instead of going through SetHostIntVar.
    // Clearing the flag afterwards makes a second call, such as the destructor's, do nothing.
    if (m_bSaved)
        acedSetVar(m_strName, &m_saved);
    m_bSaved = false;
}
