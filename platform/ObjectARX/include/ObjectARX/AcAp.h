#pragma once
// The document manager: the open drawings of the editor, the current one, locks,
// activation, opening and closing in application context, work handed to the
// application context, and the command line of each document.
//
// Application context is where the host runs between commands; a command's code runs in
// the context of its document. Documents are opened and closed only in application
// context. Work handed over with executeInApplicationContext runs when the host gets
// there (ArxHost::Pump).
#include "MFC/Wnd.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcadStatus.h"

#include <memory>
#include <vector>

class AcApDocument;
class AcApDocumentIterator;
class AcTransactionManager;

namespace AcAp
{
enum DocLockMode
{
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40
};
} // namespace AcAp

class AcApDocument : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcApDocument)
    ~AcApDocument() override;
    AcApDocument(const AcApDocument&) = delete;
    AcApDocument& operator=(const AcApDocument&) = delete;

    // The drawing file's path as it was opened.
    const ACHAR* fileName() const;
    // The file name without its folder.
    const ACHAR* docTitle() const;
    AcDbDatabase* database() const;
    // No command is running in the document.
    bool isQuiescent() const;
    AcAp::DocLockMode myLockMode() const;
    // The document's transaction manager (ObjectARX/AcTransactionManager.h).
    AcTransactionManager* transactionManager() const;

    // The stand-in's own.
    struct Impl;
    Impl& impl() const { return *m_pImpl; }

    // Documents are made by the host only.
    struct HostKey
    {
    };
    explicit AcApDocument(HostKey);

private:
    std::unique_ptr<Impl> m_pImpl;
};

class AcApDocManager
{
public:
    AcApDocManager();
    virtual ~AcApDocManager();
    AcApDocManager(const AcApDocManager&) = delete;
    AcApDocManager& operator=(const AcApDocManager&) = delete;

    // The resource-handle stack: push makes the handle MFC's current resource handle,
    // pop restores the one before.
    void pushResourceHandle(HINSTANCE resource);
    void pushAcadResourceHandle();
    bool popResourceHandle();
    size_t resourceStackDepth() const { return m_resourceStack.size(); }

    // The document the current command works in (nullptr when none is open).
    virtual AcApDocument* curDocument() const;
    virtual AcApDocument* mdiActiveDocument() const;
    virtual int documentCount() const;
    // The document whose database this is (nullptr for a side database).
    virtual AcApDocument* document(const AcDbDatabase* db) const;
    // A new iterator over the open documents in the order they were opened; the caller
    // deletes it. Opening or closing a document while it lives ends it early.
    virtual AcApDocumentIterator* newAcApDocumentIterator();

    virtual Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                           const ACHAR* globalCmdName = nullptr,
                                           const ACHAR* localCmdName = nullptr, bool prompt = true);
    virtual Acad::ErrorStatus unlockDocument(AcApDocument* doc);
    // Makes the document the active (and current) one.
    virtual Acad::ErrorStatus activateDocument(AcApDocument* doc, bool bPassScript = false);

    virtual bool isApplicationContext() const;
    // Opens a drawing as a new document that becomes current; application context only
    // (eInvalidContext otherwise). eNotApplicable when the editor is in single-document
    // mode ("SDI" not 0) with a document open, eFileNotFound for a missing file, and the
    // statuses of AcDbDatabase::readDwgFile.
    virtual Acad::ErrorStatus appContextOpenDocument(const ACHAR* fileName);
    // Closes a document without saving it; application context only.
    virtual Acad::ErrorStatus appContextCloseDocument(AcApDocument* doc);
    // Runs fn(data) when the host next reaches application context.
    virtual void executeInApplicationContext(void (*fn)(void*), void* data);
    // Cancels the command running in the document.
    virtual bool sendModelessInterrupt(AcApDocument* doc);
    // Queues text on the document's command line, to run when the host is idle.
    virtual Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate = true,
                                                  bool bWrapUpInactiveDoc = false, bool bEchoString = true);

private:
    std::vector<HINSTANCE> m_resourceStack;
};

class AcApDocumentIterator
{
public:
    virtual ~AcApDocumentIterator();
    virtual bool done() const;
    virtual void step();
    virtual AcApDocument* document();

private:
    friend class AcApDocManager;
    AcApDocumentIterator();
    size_t m_index = 0;
    unsigned m_generation = 0;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// A scoped write lock on a document: the current one, or the one whose database holds
// an id or is given. A side database has no document: lockStatus() is eNoDocument.
class AcAxDocLock
{
public:
    enum DocLockType
    {
        kNormal = 0,
        kCurDocSwitch = 1
    };
    AcAxDocLock();
    explicit AcAxDocLock(const AcDbObjectId& id, DocLockType type = kNormal);
    explicit AcAxDocLock(AcDbDatabase* db, DocLockType type = kNormal);
    ~AcAxDocLock();
    AcAxDocLock(const AcAxDocLock&) = delete;
    AcAxDocLock& operator=(const AcAxDocLock&) = delete;
    Acad::ErrorStatus lockStatus() const { return m_status; }

private:
    void Lock(AcApDocument* doc);
    AcApDocument* m_pDoc = nullptr;
    Acad::ErrorStatus m_status = Acad::eNoDocument;
};
