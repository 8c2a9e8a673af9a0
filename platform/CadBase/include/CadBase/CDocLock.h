#pragma once
// A scoped write lock on a document, released when it ends. Constructed with a null
// document it locks the current one.
#include "MFC/Afx.h"
#include "ObjectARX/AcadStatus.h"

class AcApDocument;

namespace ZvCls
{
namespace cad
{
class CDocLock
{
public:
    explicit CDocLock(AcApDocument* doc = nullptr);
    ~CDocLock();
    CDocLock(const CDocLock&) = delete;
    CDocLock& operator=(const CDocLock&) = delete;
    // eOk when the lock is held, eNoDocument when there was no document to lock.
    Acad::ErrorStatus GetStatus() const { return m_status; }

private:
    AcApDocument* m_pDoc = nullptr;
    Acad::ErrorStatus m_status = Acad::eNoDocument;
};
} // namespace cad
} // namespace ZvCls
