#pragma once
// What the tests and the sample host set and inspect of the host; not part of
// ObjectARX. Everything here is reset when the host starts.
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AcadAutomation.h"
#include "ObjectARX/AcDbSymbolTables.h"

#include <string>
#include <vector>

namespace ArxHost
{
// ---- context and commands ----
// Whether the module is called in application context (true) or in a command's
// context (false, the default: other modules call it from their commands).
void SetApplicationContext(bool applicationContext);
// A command is running in the current document (default: none).
void SetCommandRunning(bool running);
bool IsCommandRunning();
size_t PendingApplicationContextWork();

// What reached the command line, in order.
struct CommandLineRecord
{
    enum Kind
    {
        Posted,   // acedPostCommand
        Sent,     // sendStringToExecute
        Interrupt // sendModelessInterrupt
    } kind;
    std::wstring document; // the document's file name ("" for none)
    std::wstring text;
    bool activate = false;
    bool wrapUpInactiveDoc = false;
    bool echo = false;
};
const std::vector<CommandLineRecord>& CommandLine();
void ClearCommandLine();
// What acutPrintf printed on the command line, all of it in order.
const std::wstring& PrintedText();
void ClearPrintedText();

// ---- documents ----
// What the user does with File > Open: opens a drawing as a document in any context.
AcApDocument* UserOpenDocument(const std::wstring& path, Acad::ErrorStatus* status = nullptr);
// The document's window, a child of the host's frame.
CMDIChildWnd* DocumentWindow(const AcApDocument* doc);
int LockCount(const AcApDocument* doc);
// How often a document iterator was used after a document was opened or closed
// while it lived (the host's iterator would then walk freed documents).
int IteratorMisuses();
// The proxy notices shown (drawings opened with objects of unknown classes while
// "PROXYNOTICE" was 1).
int ProxyNoticesShown();
// References to the automation objects handed out and not yet released.
int OutstandingAutomationReferences();

// ---- failures the host answers with (each applies to the next such call only) ----
void FailNextDocumentOpen(Acad::ErrorStatus status);              // appContextOpenDocument, acedSyncFileOpen
void FailNextDocumentClose(Acad::ErrorStatus status);             // appContextCloseDocument
void FailNextDocumentLock(Acad::ErrorStatus status);              // lockDocument
void FailNextAutomationClose(HRESULT hr);                         // the document stays open
void ThrowOnNextAutomationClose(const std::wstring& description); // a COleDispatchException*
void FailNextAutomationSave(HRESULT hr);
void FailNextWblock(Acad::ErrorStatus status); // AcDbDatabase::wblock
void FailNextInsert(Acad::ErrorStatus status); // AcDbDatabase::insert

// ---- selection and views ----
// The pickfirst selection (acedSSSetFirst), in the order it was given.
AcDbObjectIdArray PickfirstSet();
// Selection sets made and not yet freed.
size_t LiveSelectionSets();
// What the editor shows of the drawing now (its active viewport as displayed).
ArxDb::ViewFields DisplayedView(const AcDbDatabase* db);
// The views given to acedSetCurrentView, in order.
const std::vector<ArxDb::ViewFields>& ViewsMadeCurrent();

// ---- files ----
// Another program holds the file: reading, opening and saving it fail with
// eFileSharingViolation until it lets go.
void HoldFile(const std::wstring& path, bool held = true);

// Every readDwgFile since the host started or the last clear, in order: the path as
// given, the share mode, the value "DEMANDLOAD" had during the read, the status and the
// reader's reason for a refusal.
struct DwgReadRecord
{
    std::wstring path;
    int shareMode = 0;
    long long demandLoad = 0;
    Acad::ErrorStatus status = Acad::eOk;
    std::wstring reason;
};
const std::vector<DwgReadRecord>& DwgReads();
void ClearDwgReads();

// ---- databases ----
// Drawing databases alive in the process now, and the most alive at once since the last
// reset (or the process's start).
int LiveDatabases();
int PeakLiveDatabases();
void ResetPeakLiveDatabases();

// The steps of a save, in order, and how a fault there ends the save: Fail reports an
// I/O error and cleans up; Crash stops on the spot, as if the process died there.
enum class SaveStep
{
    Write,      // the temporary file (half of it is written, then the disk fails)
    Flush,      // fsync of the temporary file
    Backup,     // the previous file kept as "<name>.bak"
    Rename,     // the temporary file renamed into place
    FlushFolder // fsync of the folder
};
enum class FaultKind
{
    Fail,
    Crash
};
// The next save meets the fault at the step.
void InjectSaveFault(SaveStep step, FaultKind kind = FaultKind::Fail);
} // namespace ArxHost
