/*
 * Gathers in one struct what the host's sources have to agree on: system variables, loaded
 * applications, open documents, queued work, prompts and the failures a test asks for. State()
 * hands out a reference to it, and the free functions below are the shared operations on it. The
 * struct owns the application, frame, document manager and documents through unique_ptr, while
 * current and workingDatabase are plain pointers that keep nothing alive.
 */
#pragma once
// The host's process-wide state, shared by the stand-in's sources.
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AdsDefs.h"
#include "ObjectARX/Host.h"
#include "ObjectARX/HostControl.h"
#include "ObjectARX/AcTransactionManager.h"
#include "ObjectARX/UserInput.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ArxHost
{
// A default one is an RTSHORT holding zero; integers, reals and text each have a field of their
// own.
struct SysVar
{
    int type = RTSHORT;
    long long number = 0;
    double real = 0.0;
    std::wstring text;
};

struct LoadedApp
{
    HINSTANCE instance = nullptr;
    void* library = nullptr;
    std::wstring path;
    AcRx::AppRetCode (*entry)(AcRx::AppMsgCode, void*) = nullptr;
};

class CAcadFrame : public CMDIFrameWnd
{
};

// Pairs the step of a save with the kind of failure wanted there.
struct SaveFault
{
    SaveStep step;
    FaultKind kind;
};

// Holds data as a bare pointer and never frees it, so it must stay valid until fn has run.
struct AppContextWork
{
    void (*fn)(void*);
    void* data;
};

struct HostState
{
    // Members are destroyed in reverse order of declaration: documents still in the vector go
    // before docManager, frame and app.
    bool running = false;
    Options options;
    HINSTANCE hostInstance = nullptr;
    std::unique_ptr<CAcadWinApp> app;
    std::unique_ptr<CAcadFrame> frame;
    std::unique_ptr<AcApDocManager> docManager;
    std::map<std::wstring, SysVar> sysvars;
    std::map<std::wstring, int> sysvarWrites;
    std::vector<AcedFilterWinMsgFn> filters;
    std::vector<LoadedApp> apps;
    int acUiInits = 0;

    // documents, in the order they were opened
    std::vector<std::unique_ptr<AcApDocument>> documents;
    // Points into documents without owning. The vector holds unique_ptrs, so its growth moves no
    // document, but removing one leaves this dangling unless it is changed too.
    AcApDocument* current = nullptr;
    unsigned docGeneration = 0; // changes whenever a document opens or closes
    unsigned docSerial = 0;
    int iteratorMisuses = 0;
    int proxyNotices = 0;
    AcDbDatabase* workingDatabase = nullptr;

    bool appContext = false;
    bool commandRunning = false;
    std::deque<AppContextWork> work;
    std::vector<CommandLineRecord> commandLine;
    std::wstring printed; // acutPrintf

    // failures asked for by the tests
    std::optional<Acad::ErrorStatus> failOpen;
    // As with the other optionals here, an empty value means that no failure is asked for.
    std::optional<Acad::ErrorStatus> failClose;
    std::optional<Acad::ErrorStatus> failLock;
    std::optional<HRESULT> failAutomationClose;
    std::optional<std::wstring> throwAutomationClose;
    std::optional<HRESULT> failAutomationSave;
    std::optional<SaveFault> saveFault;
    std::optional<Acad::ErrorStatus> failWblock;
    std::optional<Acad::ErrorStatus> failInsert;
    std::set<std::string> heldFiles; // native paths
    std::vector<DwgReadRecord> dwgReads;
    int automationRefs = 0;

    // user input (UserInput.cpp)
    std::vector<PromptRecord> prompts;
    int initFlags = 0;
    std::wstring initKeywords;
    std::wstring lastKeyword;
    std::map<long long, AcDbObjectIdArray> selectionSets;
    long long nextSelectionSet = 1;
    std::vector<AcDbObjectId> entityNames; // ads names of entities: index + 1
    AcDbObjectIdArray pickfirst;
    std::vector<ArxDb::ViewFields> viewsMadeCurrent;
    AcTransactionManager transactionManager;
    int graphicsFlushes = 0;
    int displayUpdates = 0;
    std::vector<ColorDialogRecord> colorDialogs;
    std::set<AcDbObjectId> highlighted;

    // Compares the whole path exactly, so another spelling of the same file, in case or
    // separators, does not match.
    bool IsHeld(const std::string& nativePath) const { return heldFiles.count(nativePath) != 0; }
    void ResetDocumentState();
};

HostState& State();
void ResetSystemVariables(HostState& st);
// Runs the work handed to the application context, in application context.
int RunApplicationContextWork();
// Opens or closes a document for the host itself, whatever the context.
AcApDocument* OpenDocument(const std::wstring& path, Acad::ErrorStatus& status);
void CloseDocument(AcApDocument* doc);
bool IsOpenDocument(const AcApDocument* doc);
// Takes db by value: the caller gives up the database with the call.
AcApDocument* AddDocument(const std::wstring& path, std::unique_ptr<AcDbDatabase> db);
void MakeCurrent(AcApDocument* doc);
long long SysVarValue(const wchar_t* name);
void CloseAllDocuments();
void RegisterDocumentWindowClass();
void ResetUserInput(HostState& st);
} // namespace ArxHost
