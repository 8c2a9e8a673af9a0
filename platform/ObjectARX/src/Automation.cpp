// The host's automation objects: the application object and wrappers of its documents.
#include "ObjectARX/AcadAutomation.h"
#include "DocumentImpl.h"
#include "HostState.h"
#include "MFC/Exceptions.h"

#include <cwchar>

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IAcadApplication = {
    0x2959C1CC, 0x8577, 0x4EDB, {0xAD, 0xDC, 0x6E, 0xBB, 0xAB, 0x14, 0x79, 0x26}};
// the stand-in's own number for its document interface
const IID IID_IAcadDocument = {0x7A3D0F52, 0x1C4B, 0x4E0A, {0x9B, 0x61, 0x5A, 0x20, 0x7E, 0x31, 0xC4, 0x08}};

using ArxHost::State;

namespace
{
// A document of the editor as the automation interface shows it. It names its document
// by serial number, so that a wrapper outliving its document answers E_FAIL.
class AcadDocument : public IAcadDocument
{
public:
    explicit AcadDocument(unsigned serial) : m_serial(serial) { ++State().automationRefs; }

    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAcadDocument)
        {
            AddRef();
            *out = static_cast<IAcadDocument*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override
    {
        ++State().automationRefs;
        return ++m_refs;
    }
    ULONG Release() override
    {
        --State().automationRefs;
        ULONG n = --m_refs;
        if (n == 0)
            delete this;
        return n;
    }

    HRESULT get_FullName(BSTR* name) override
    {
        AcApDocument* doc = Doc();
        if (!name)
            return E_POINTER;
        if (!doc)
            return E_FAIL;
        size_t n = std::wcslen(doc->fileName());
        *name = new wchar_t[n + 1];
        std::wmemcpy(*name, doc->fileName(), n + 1);
        return S_OK;
    }
    HRESULT get_ActiveSpace(AcActiveSpace* space) override
    {
        AcApDocument* doc = Doc();
        if (!space)
            return E_POINTER;
        if (!doc)
            return E_FAIL;
        *space = doc->database()->tilemode() ? acModelSpace : acPaperSpace;
        return S_OK;
    }
    HRESULT put_ActiveSpace(AcActiveSpace space) override
    {
        AcApDocument* doc = Doc();
        if (!doc)
            return E_FAIL;
        doc->database()->setTilemode(space == acModelSpace);
        return S_OK;
    }
    HRESULT Save() override
    {
        auto& st = State();
        if (st.failAutomationSave)
        {
            HRESULT hr = *st.failAutomationSave;
            st.failAutomationSave.reset();
            return hr;
        }
        AcApDocument* doc = Doc();
        if (!doc)
            return E_FAIL;
        return doc->database()->saveAs(doc->fileName(), true, AcDb::kDHL_CURRENT) == Acad::eOk ? S_OK
                                                                                               : E_FAIL;
    }
    HRESULT Close(VARIANT saveChanges, VARIANT fileName) override
    {
        auto& st = State();
        if (st.throwAutomationClose)
        {
            std::wstring text = *st.throwAutomationClose;
            st.throwAutomationClose.reset();
            AfxThrowOleDispatchException(0, text.c_str());
        }
        if (st.failAutomationClose)
        {
            HRESULT hr = *st.failAutomationClose;
            st.failAutomationClose.reset();
            return hr;
        }
        AcApDocument* doc = Doc();
        if (!doc)
            return E_FAIL;
        if (saveChanges.vt == VT_BOOL && saveChanges.boolVal != VARIANT_FALSE)
        {
            const wchar_t* target =
                fileName.vt == VT_BSTR && fileName.bstrVal ? fileName.bstrVal : doc->fileName();
            if (doc->database()->saveAs(target, true, AcDb::kDHL_CURRENT) != Acad::eOk)
                return E_FAIL;
        }
        ArxHost::CloseDocument(doc);
        return S_OK;
    }

private:
    ~AcadDocument() override = default;
    AcApDocument* Doc() const
    {
        for (auto& d : State().documents)
            if (d->impl().serial == m_serial)
                return d.get();
        return nullptr;
    }
    unsigned m_serial;
    ULONG m_refs = 1;
};

class AcadApplication : public IAcadApplication
{
public:
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAcadApplication)
        {
            AddRef();
            *out = static_cast<IAcadApplication*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The application object lives as long as the host; its count only tells the tests
    // whether every reference handed out came back.
    ULONG AddRef() override { return (ULONG)++State().automationRefs; }
    ULONG Release() override { return (ULONG)--State().automationRefs; }

    HRESULT get_ActiveDocument(IAcadDocument** doc) override
    {
        if (!doc)
            return E_POINTER;
        AcApDocument* active = State().current;
        if (!active)
        {
            *doc = nullptr;
            return E_FAIL;
        }
        *doc = new AcadDocument(active->impl().serial);
        return S_OK;
    }
};

AcadApplication& TheApplication()
{
    static AcadApplication app;
    return app;
}
} // namespace

IDispatch* CAcadWinApp::GetIDispatch(BOOL bAddRef)
{
    IDispatch* disp = &TheApplication();
    if (bAddRef)
        disp->AddRef();
    return disp;
}

namespace ArxHost
{
int OutstandingAutomationReferences()
{
    return State().automationRefs;
}
} // namespace ArxHost
