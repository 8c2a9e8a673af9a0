// The document manager: documents with their drawings and windows, the current
// document, locks, activation, application context and the command line.
#include "DatabaseImpl.h"
#include "DocumentImpl.h"
#include "HostState.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <cstdarg>

namespace ArxHost
{
namespace
{
// The class name must match between RegisterDocumentWindowClass and the CreateEx call in
// AddDocument, which is why both take it from here.
const wchar_t kDocWindowClass[] = L"AcadDocWnd";

// Cuts after the last separator of either kind: for "C:\work\plan.dwg" the cut is at 7 and the
// title is "plan.dwg". A path without a separator is returned whole.
std::wstring TitleOf(const std::wstring& path)
{
    size_t cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

} // namespace

// A variable that is not in the table reads as 0, so an unset SDI means several documents may be
// open and an unset PROXYNOTICE means no notice. The lookup does not add the name.
long long SysVarValue(const wchar_t* name)
{
    auto& vars = State().sysvars;
    auto it = vars.find(name);
    return it == vars.end() ? 0 : it->second.number;
}

// Moves the current document, the working database and the active window together. A null document
// clears all three. Whatever working database was set before is replaced, even when the document
// was already current.
void MakeCurrent(AcApDocument* doc)
{
    auto& st = State();
    st.current = doc;
    st.workingDatabase = doc ? doc->database() : nullptr;
    // Without a frame the documents have no windows, and only the state above changes.
    if (st.frame)
    {
        CMDIChildWnd* w = doc ? doc->impl().window.get() : nullptr;
        if (w)
            w->MDIActivate();
        else
            st.frame->MDISetActive(nullptr);
    }
}

// Has to run before AddDocument makes a window while there is a frame, because CreateEx there
// names this class.
void RegisterDocumentWindowClass()
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = State().hostInstance;
    wc.lpszClassName = kDocWindowClass;
    AfxRegisterClass(&wc);
}

// Compares addresses and never reads through the pointer, so callers can pass a document that may
// have been closed already. The methods here that take a document from outside test it this way
// before they use it.
bool IsOpenDocument(const AcApDocument* doc)
{
    if (!doc)
        return false;
    for (auto& d : State().documents)
        if (d.get() == doc)
            return true;
    return false;
}

// Takes ownership of the database, which must not be null, since the proxy count is read from it
// below. The new document goes to the end of the list and becomes current.
AcApDocument* AddDocument(const std::wstring& path, std::unique_ptr<AcDbDatabase> db)
{
    auto& st = State();
    std::unique_ptr<AcApDocument> doc(new AcApDocument(AcApDocument::HostKey{}));
    auto& impl = doc->impl();
    impl.fileName = path;
    impl.title = TitleOf(path);
    impl.db = std::move(db);
    impl.serial = ++st.docSerial;
    // The window is made before MakeCurrent runs, which activates it.
    if (st.frame)
    {
        impl.window = std::make_unique<CMDIChildWnd>();
        impl.window->CreateEx(0, kDocWindowClass, impl.title.c_str(),
                              WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, 0, 1200, 700, st.frame->m_hWnd,
                              nullptr);
    }
    // The plain pointer is taken before ownership moves into the list; afterwards doc is null.
    AcApDocument* p = doc.get();
    st.documents.push_back(std::move(doc));
    // Each change of the list moves the generation on, which is how iterators already handed out
    // learn that they are stale.
    ++st.docGeneration;
    MakeCurrent(p);
    // The notice comes once the document is in the list and current, so the message box appears
    // over a finished state. The counter lets a caller learn of the notice without watching for
    // the box.
    if (p->database()->numProxies() > 0 && SysVarValue(L"PROXYNOTICE") == 1)
    {
        ++st.proxyNotices;
        CString text;
        text.Format(_T("此图形包含 %d 个自定义对象, 创建它们的应用程序不可用。"),
                    p->database()->numProxies());
        ::MessageBoxW(st.frame ? st.frame->m_hWnd : nullptr, text, L"代理信息", MB_OK | MB_ICONINFORMATION);
    }
    return p;
}

// The status is set on success and failure alike. The document is added after the read succeeds,
// so a failed read leaves the list, the generation and the current document untouched.
AcApDocument* OpenDocument(const std::wstring& path, Acad::ErrorStatus& status)
{
    auto db = std::make_unique<AcDbDatabase>(false, false);
    status = db->readDwgFile(path.c_str(), _SH_DENYWR);
    if (status != Acad::eOk)
        return nullptr;
    return AddDocument(path, std::move(db));
}

// Does nothing for a document that is not in the list. The caller's pointer is dangling once this
// returns, because the document is destroyed on the way out.
void CloseDocument(AcApDocument* doc)
{
    auto& st = State();
    auto it = std::find_if(st.documents.begin(), st.documents.end(), [&](auto& d) { return d.get() == doc; });
    if (it == st.documents.end())
        return;
    // Ownership moves to a local first, so that the document and its database stay alive after the
    // erase; the lines below still use both.
    std::unique_ptr<AcApDocument> closing = std::move(*it);
    st.documents.erase(it);
    ++st.docGeneration;
    // The closed document has already left the list, so back() is another one: closing C of A, B,
    // C makes B current. Closing a document that is not current leaves the current one alone.
    if (st.current == doc)
        MakeCurrent(st.documents.empty() ? nullptr : st.documents.back().get());
    // The working database may belong to a document that is not current. If that document is the
    // one closing, the pointer would be left dangling, so it falls back to the current document's
    // database.
    if (st.workingDatabase == doc->database())
        st.workingDatabase = st.current ? st.current->database() : nullptr;
    if (closing->impl().window)
        closing->impl().window->DestroyWindow();
}

// Closes from the back. The loop ends because each call takes one document off the list.
void CloseAllDocuments()
{
    auto& st = State();
    while (!st.documents.empty())
        CloseDocument(st.documents.back().get());
}

// Drops the documents directly rather than through CloseDocument, so no other document is made
// current on the way. Pending injected failures are cleared too, so none reaches a later run. The
// document serial is not reset here.
void HostState::ResetDocumentState()
{
    documents.clear();
    current = nullptr;
    docGeneration = 0;
    iteratorMisuses = 0;
    proxyNotices = 0;
    workingDatabase = nullptr;
    appContext = false;
    commandRunning = false;
    work.clear();
    commandLine.clear();
    printed.clear();
    failOpen.reset();
    failClose.reset();
    failLock.reset();
    failAutomationClose.reset();
    throwAutomationClose.reset();
    failAutomationSave.reset();
    saveFault.reset();
    failWblock.reset();
    failInsert.reset();
    heldFiles.clear();
    dwgReads.clear();
}

// Returns the number of items run. An item that queues itself again runs 10000 times, and its last
// copy stays in the queue for the next call.
int RunApplicationContextWork()
{
    auto& st = State();
    int n = 0;
    // Work queued by work runs in the same pass; a bound keeps a self-requeueing item
    // from hanging the host.
    while (!st.work.empty() && n < 10000)
    {
        // The item is copied and taken off before it runs, so that the function may add to the
        // queue.
        AppContextWork w = st.work.front();
        st.work.pop_front();
        // The earlier value is put back rather than false, so a context set through
        // SetApplicationContext survives the pass.
        bool was = st.appContext;
        st.appContext = true;
        w.fn(w.data);
        st.appContext = was;
        ++n;
    }
    return n;
}

// ---- what tests set and inspect ----------------------------------------------------

void SetApplicationContext(bool applicationContext)
{
    State().appContext = applicationContext;
}
void SetCommandRunning(bool running)
{
    State().commandRunning = running;
}
bool IsCommandRunning()
{
    return State().commandRunning;
}
size_t PendingApplicationContextWork()
{
    return State().work.size();
}
const std::vector<CommandLineRecord>& CommandLine()
{
    return State().commandLine;
}
void ClearCommandLine()
{
    State().commandLine.clear();
}
const std::wstring& PrintedText()
{
    return State().printed;
}
void ClearPrintedText()
{
    State().printed.clear();
}

// Opens without the checks of appContextOpenDocument: it needs no application context, ignores SDI
// and leaves a pending open failure unspent. The status pointer may be null.
AcApDocument* UserOpenDocument(const std::wstring& path, Acad::ErrorStatus* status)
{
    Acad::ErrorStatus es = Acad::eOk;
    AcApDocument* doc = OpenDocument(path, es);
    if (status)
        *status = es;
    return doc;
}

// Null for a document that is not open, and for one added while there was no frame.
CMDIChildWnd* DocumentWindow(const AcApDocument* doc)
{
    return IsOpenDocument(doc) ? doc->impl().window.get() : nullptr;
}

int LockCount(const AcApDocument* doc)
{
    return IsOpenDocument(doc) ? doc->impl().locks : 0;
}
int IteratorMisuses()
{
    return State().iteratorMisuses;
}
int ProxyNoticesShown()
{
    return State().proxyNotices;
}

// The failure is spent by whichever comes first, appContextOpenDocument or acedSyncFileOpen.
// Setting another before then replaces it.
void FailNextDocumentOpen(Acad::ErrorStatus status)
{
    State().failOpen = status;
}
void FailNextDocumentClose(Acad::ErrorStatus status)
{
    State().failClose = status;
}
// Spent by the next lockDocument call on an open document, including one made by AcAxDocLock.
void FailNextDocumentLock(Acad::ErrorStatus status)
{
    State().failLock = status;
}
void FailNextAutomationClose(HRESULT hr)
{
    State().failAutomationClose = hr;
}
void ThrowOnNextAutomationClose(const std::wstring& description)
{
    State().throwAutomationClose = description;
}
void FailNextAutomationSave(HRESULT hr)
{
    State().failAutomationSave = hr;
}
void FailNextWblock(Acad::ErrorStatus status)
{
    State().failWblock = status;
}
void FailNextInsert(Acad::ErrorStatus status)
{
    State().failInsert = status;
}

// The path is converted to its native form for holding and releasing alike, so both name the same
// entry.
void HoldFile(const std::wstring& path, bool held)
{
    std::string native = Win32::NativePath(path);
    if (held)
        State().heldFiles.insert(native);
    else
        State().heldFiles.erase(native);
}

void InjectSaveFault(SaveStep step, FaultKind kind)
{
    State().saveFault = SaveFault{step, kind};
}
} // namespace ArxHost

using ArxHost::State;

// ---- documents -------------------------------------------------------------------------

ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocument, AcRxObject)

AcApDocument::AcApDocument(HostKey) : m_pImpl(std::make_unique<Impl>()) {}
AcApDocument::~AcApDocument() = default;

const ACHAR* AcApDocument::fileName() const
{
    return m_pImpl->fileName.c_str();
}
const ACHAR* AcApDocument::docTitle() const
{
    return m_pImpl->title.c_str();
}
AcDbDatabase* AcApDocument::database() const
{
    return m_pImpl->db.get();
}
// The running command belongs to the current document, so every other document counts as quiescent
// while it runs.
bool AcApDocument::isQuiescent() const
{
    return !(State().commandRunning && State().current == this);
}
// The stored mode outlives the last unlock, so the count decides whether it means anything.
AcAp::DocLockMode AcApDocument::myLockMode() const
{
    return m_pImpl->locks ? m_pImpl->lockMode : AcAp::kNotLocked;
}

// ---- the manager -------------------------------------------------------------------------

AcApDocManager::AcApDocManager() = default;
AcApDocManager::~AcApDocManager() = default;

// Saves the handle in use before replacing it. Each push needs a matching popResourceHandle, in
// reverse order, to bring the earlier handle back.
void AcApDocManager::pushResourceHandle(HINSTANCE resource)
{
    m_resourceStack.push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(resource);
}

void AcApDocManager::pushAcadResourceHandle()
{
    pushResourceHandle(acedGetAcadResourceInstance());
}

// With nothing pushed, it returns false and leaves the resource handle as it is.
bool AcApDocManager::popResourceHandle()
{
    if (m_resourceStack.empty())
        return false;
    AfxSetResourceHandle(m_resourceStack.back());
    m_resourceStack.pop_back();
    return true;
}

AcApDocument* AcApDocManager::curDocument() const
{
    return State().current;
}
AcApDocument* AcApDocManager::mdiActiveDocument() const
{
    return State().current;
}
int AcApDocManager::documentCount() const
{
    return (int)State().documents.size();
}

// Null for a database that no open document owns, such as one read on the side; the AcAxDocLock
// constructors then report eNoDocument.
AcApDocument* AcApDocManager::document(const AcDbDatabase* db) const
{
    if (!db)
        return nullptr;
    for (auto& d : State().documents)
        if (d->database() == db)
            return d.get();
    return nullptr;
}

// The caller owns the iterator. It remembers the present generation and works until a document is
// opened or closed.
AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator()
{
    auto* it = new AcApDocumentIterator;
    it->m_generation = State().docGeneration;
    return it;
}

// Locks are counted, not compared: a second lock succeeds whatever its mode, and its mode becomes
// the stored one. The names and the prompt flag are ignored.
Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode, const ACHAR*,
                                               const ACHAR*, bool)
{
    auto& st = State();
    if (!ArxHost::IsOpenDocument(doc))
        return Acad::eInvalidInput;
    // The document is checked first, so a call with a bad document does not use up the injected
    // failure.
    if (st.failLock)
    {
        Acad::ErrorStatus es = *st.failLock;
        st.failLock.reset();
        return es;
    }
    ++doc->impl().locks;
    doc->impl().lockMode = mode;
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc)
{
    if (!ArxHost::IsOpenDocument(doc))
        return Acad::eInvalidInput;
    // Keeps the count from going below zero when there are more unlocks than locks.
    if (doc->impl().locks == 0)
        return Acad::eLockViolation;
    --doc->impl().locks;
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* doc, bool)
{
    if (!ArxHost::IsOpenDocument(doc))
        return Acad::eInvalidInput;
    ArxHost::MakeCurrent(doc);
    return Acad::eOk;
}

bool AcApDocManager::isApplicationContext() const
{
    return State().appContext;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const ACHAR* fileName)
{
    auto& st = State();
    if (!st.appContext)
        return Acad::eInvalidContext;
    // Outside the application context the injected failure is kept for later, but a call with an
    // empty name uses it up, since the name is checked afterwards.
    if (st.failOpen)
    {
        Acad::ErrorStatus es = *st.failOpen;
        st.failOpen.reset();
        return es;
    }
    if (!fileName || !*fileName)
        return Acad::eInvalidInput;
    // In single-document mode an open document makes this call refuse; acedSyncFileOpen replaces
    // the document instead.
    if (ArxHost::SysVarValue(L"SDI") != 0 && !st.documents.empty())
        return Acad::eNotApplicable;
    Acad::ErrorStatus es = Acad::eOk;
    ArxHost::OpenDocument(fileName, es);
    return es;
}

Acad::ErrorStatus AcApDocManager::appContextCloseDocument(AcApDocument* doc)
{
    auto& st = State();
    if (!st.appContext)
        return Acad::eInvalidContext;
    if (!ArxHost::IsOpenDocument(doc))
        return Acad::eInvalidInput;
    if (st.failClose)
    {
        Acad::ErrorStatus es = *st.failClose;
        st.failClose.reset();
        return es;
    }
    ArxHost::CloseDocument(doc);
    return Acad::eOk;
}

// Only queues the call; RunApplicationContextWork runs it later. The data pointer is stored as it
// is, so what it points to must live until then. A null function is ignored.
void AcApDocManager::executeInApplicationContext(void (*fn)(void*), void* data)
{
    if (fn)
        State().work.push_back(ArxHost::AppContextWork{fn, data});
}

bool AcApDocManager::sendModelessInterrupt(AcApDocument* doc)
{
    auto& st = State();
    if (!ArxHost::IsOpenDocument(doc))
        return false;
    ArxHost::CommandLineRecord r{
        ArxHost::CommandLineRecord::Interrupt, doc->fileName(), L"", false, false, false};
    st.commandLine.push_back(r);
    // An interrupt is recorded for any open document, but it ends the running command only when
    // sent to the current one.
    if (st.current == doc)
        st.commandRunning = false;
    return true;
}

// Records the text and flags without running the text or activating the document. A null document
// and a closed one give different errors; null text is recorded as empty.
Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate,
                                                      bool bWrapUpInactiveDoc, bool bEchoString)
{
    if (!doc)
        return Acad::eNoDocument;
    if (!ArxHost::IsOpenDocument(doc))
        return Acad::eInvalidInput;
    ArxHost::CommandLineRecord r{ArxHost::CommandLineRecord::Sent,
                                 doc->fileName(),
                                 text ? text : L"",
                                 activate,
                                 bWrapUpInactiveDoc,
                                 bEchoString};
    State().commandLine.push_back(r);
    return Acad::eOk;
}

AcApDocManager* acDocManagerPtr()
{
    return State().docManager.get();
}

// ---- the iterator ----------------------------------------------------------------------

AcApDocumentIterator::AcApDocumentIterator() = default;
AcApDocumentIterator::~AcApDocumentIterator() = default;

namespace
{
// A document opened or closed since the iterator began: the host's list has changed
// under it.
bool Stale(unsigned generation)
{
    // Every call on an outdated iterator adds to the misuse count. If a loop's body closes a
    // document, the next step() counts one and the done() after it counts another.
    if (generation == State().docGeneration)
        return false;
    ++State().iteratorMisuses;
    return true;
}
} // namespace

// A stale iterator reports that it is done, so a loop over it ends instead of walking a changed
// list.
bool AcApDocumentIterator::done() const
{
    return Stale(m_generation) || m_index >= State().documents.size();
}

void AcApDocumentIterator::step()
{
    if (!Stale(m_generation))
        ++m_index;
}

AcApDocument* AcApDocumentIterator::document()
{
    if (Stale(m_generation) || m_index >= State().documents.size())
        return nullptr;
    return State().documents[m_index].get();
}

// ---- the scoped lock ---------------------------------------------------------------------

AcAxDocLock::AcAxDocLock()
{
    Lock(acDocManager ? acDocManager->curDocument() : nullptr);
}

AcAxDocLock::AcAxDocLock(const AcDbObjectId& id, DocLockType)
{
    Lock(acDocManager ? acDocManager->document(id.database()) : nullptr);
}

AcAxDocLock::AcAxDocLock(AcDbDatabase* db, DocLockType)
{
    Lock(acDocManager ? acDocManager->document(db) : nullptr);
}

// The document is remembered only when the lock succeeded, so the destructor never gives back a
// lock that this object did not take.
void AcAxDocLock::Lock(AcApDocument* doc)
{
    if (!doc)
    {
        m_status = Acad::eNoDocument;
        return;
    }
    m_status = acDocManager->lockDocument(doc, AcAp::kWrite);
    if (m_status == Acad::eOk)
        m_pDoc = doc;
}

// If the document was closed while locked, unlockDocument finds it missing from the list and
// returns without touching it.
AcAxDocLock::~AcAxDocLock()
{
    if (m_pDoc && acDocManager)
        acDocManager->unlockDocument(m_pDoc);
}

// ---- the command line and the synchronous open -----------------------------------------

bool acedPostCommand(const ACHAR* text)
{
    auto& st = State();
    std::wstring t = text ? text : L"";
    ArxHost::CommandLineRecord r{ArxHost::CommandLineRecord::Posted,
                                 st.current ? st.current->fileName() : L"",
                                 t,
                                 false,
                                 false,
                                 false};
    st.commandLine.push_back(r);
    // An escape character anywhere in the text cancels the running command, as typing it would.
    // The text is still recorded in full, escape included.
    if (t.find(L'\x1b') != std::wstring::npos)
        st.commandRunning = false;
    return true;
}

// Output is appended to what was printed before and stays until ClearPrintedText. A null format
// adds nothing.
int acutPrintf(const ACHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format ? format : L"", args);
    va_end(args);
    State().printed += text.GetString();
    return RTNORM;
}

int acedAlert(const ACHAR* message)
{
    auto& st = State();
    ::MessageBoxW(st.frame ? st.frame->m_hWnd : nullptr, message ? message : L"", st.options.appName,
                  MB_OK | MB_ICONEXCLAMATION);
    return RTNORM;
}

Acad::ErrorStatus acedSyncFileOpen(const ACHAR* fileName, const wchar_t*)
{
    auto& st = State();
    if (st.failOpen)
    {
        Acad::ErrorStatus es = *st.failOpen;
        st.failOpen.reset();
        return es;
    }
    if (!fileName || !*fileName)
        return Acad::eInvalidInput;
    // The new drawing is read first: a failed open leaves the editor as it was.
    auto db = std::make_unique<AcDbDatabase>(false, false);
    Acad::ErrorStatus es = db->readDwgFile(fileName, _SH_DENYWR);
    if (es != Acad::eOk)
        return es;
    // The old document is replaced only in single-document mode; otherwise the new one is added
    // beside it.
    if (ArxHost::SysVarValue(L"SDI") != 0 && st.current)
    {
        AcApDocument* old = st.current;
        // The question is asked only when the drawing's modified flag is set. It has to come
        // before CloseDocument, which destroys the name and database used here.
        if (old->database()->impl().dbmod != 0)
        {
            CString text = CString(_T("是否将改动保存到 ")) + old->fileName() + _T("?");
            if (::MessageBoxW(st.frame ? st.frame->m_hWnd : nullptr, text, st.options.appName,
                              MB_YESNO | MB_ICONQUESTION) == IDYES)
                old->database()->saveAs(old->fileName(), true, AcDb::kDHL_CURRENT);
        }
        ArxHost::CloseDocument(old);
    }
    ArxHost::AddDocument(fileName, std::move(db));
    return Acad::eOk;
}
