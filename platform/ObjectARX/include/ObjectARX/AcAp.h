#pragma once
// The document manager.
#include "MFC/Wnd.h"
#include "ObjectARX/AcadStatus.h"

#include <vector>

class AcApDocument;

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

    virtual AcApDocument* curDocument() const;
    virtual AcApDocument* mdiActiveDocument() const;
    virtual int documentCount() const;

private:
    std::vector<HINSTANCE> m_resourceStack;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()
