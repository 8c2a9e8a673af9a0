// Opening guards, handle conversions and database helpers over the host's drawings.
#include "CadBase/CErrLog.h"
#include "CadBase/CGUtilDb.h"
#include "CadBase/CZvAcDbOpenAction.h"
#include "CadBase/ZvFunCad.h"
#include "CadBase/CDocLock.h"
#include "CommonBase/zvcommon.h"

#include "ObjectARX/AcAp.h"

#include <memory>

// Opens drawing objects under a guard, converts between ids, handles and text, holds document
// write locks, and saves a database or walks its model space. A guard keeps its pointer only once
// the open or the lock has succeeded, so its destructor gives back just what it got. The handle
// conversions work in a local and copy it out after the last check. Str2Handle and then Handle2Id
// lead from text to an id; Id2Handle and then Handle2Str lead back.
CZvAcDbOpenAction::~CZvAcDbOpenAction()
{
    CloseAction();
}

Acad::ErrorStatus CZvAcDbOpenAction::OpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased, const CString& file, int line)
{
    // The old object goes first, even when the new open then fails: the host would refuse to open
    // an id again while it is still held for write.
    CloseAction();
    AcDbObject* opened = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased);
    if (es != Acad::eOk)
    {
        CString text;
        text.Format(_T("%s(%d): 打开对象失败:%s"), file.GetString(), line, acadErrorStatusText(es));
        ZvCls::oth::CErrLog::Instance()->PrintErrorMsg(text, kOpenFailedCode);
        return es;
    }
    m_pObject = opened;
    obj = opened;
    return Acad::eOk;
}

void CZvAcDbOpenAction::CloseAction()
{
    if (m_pObject)
        m_pObject->close();
    // Forgetting the pointer makes a second call harmless, such as the destructor's after an
    // explicit close.
    m_pObject = nullptr;
}

namespace ZvFun
{
namespace cad
{
int Id2Handle(AcDbObjectId id, AcDbHandle& handle)
{
    if (!id.isValid())
        return 0;
    AcDbHandle h = id.handle();
    if (h.isNull())
        return 0;
    handle = h;
    return 1;
}

int Handle2Str(const AcDbHandle& handle, CString& text)
{
    if (handle.isNull())
        return 0;
    // Sixteen hexadecimal digits of a 64-bit handle and the terminator.
    ACHAR buf[17];
    if (!handle.getIntoAsciiBuffer(buf, 17))
        return 0;
    text = buf;
    return 1;
}

int Str2Handle(const CString& text, AcDbHandle& handle)
{
    if (text.IsEmpty() || text.GetLength() > 16)
        return 0;
    AcDbHandle h(text.GetString());
    if (h.isNull())
        return 0;
    handle = h;
    return 1;
}

int Handle2Id(const AcDbHandle& handle, AcDbObjectId& id, AcDbDatabase* db)
{
    if (!db)
        db = acdbHostApplicationServices()->workingDatabase();
    if (!db || handle.isNull())
        return 0;
    AcDbObjectId found;
    // With false the host makes no new id for a handle it does not know, so an unknown handle
    // fails here.
    if (db->getAcDbObjectId(found, false, handle) != Acad::eOk)
        return 0;
    id = found;
    return 1;
}
} // namespace cad

void UIntToAcGeIntArray(const CUIntArray& in, AcGeIntArray& out)
{
    out.removeAll();
    // Values above the int range turn negative: 4294967295 becomes -1.
    for (INT_PTR i = 0; i < in.GetSize(); ++i)
        out.append((int)in[i]);
}

void UIntToStringArray(const CUIntArray& in, CStringArray& out)
{
    out.RemoveAll();
    for (INT_PTR i = 0; i < in.GetSize(); ++i)
        out.Add(zvcommon::CStr((unsigned int)in[i]));
}
} // namespace ZvFun

namespace ZvCls
{
namespace cad
{
CDocLock::CDocLock(AcApDocument* doc)
{
    if (!doc && acDocManager)
        doc = acDocManager->curDocument();
    if (!doc)
        return;
    m_status = acDocManager->lockDocument(doc, AcAp::kWrite);
    // Set only for a lock that was obtained, since the destructor unlocks whatever is set here.
    if (m_status == Acad::eOk)
        m_pDoc = doc;
}

CDocLock::~CDocLock()
{
    if (m_pDoc && acDocManager)
        acDocManager->unlockDocument(m_pDoc);
}
} // namespace cad
} // namespace ZvCls

int CGUtilDb::SaveDb(AcDbDatabase* db)
{
    if (!db)
        return 0;
    const ACHAR* file = nullptr;
    db->getFilename(file);
    if (!file || !*file)
        return 0;
    Acad::ErrorStatus es = db->saveAs(file, true, AcDb::kDHL_CURRENT);
    if (es != Acad::eOk)
    {
        // Failed saves share code 1000 with failed opens; only the text tells them apart.
        ZvCls::oth::CErrLog::Instance()->PrintErrorMsg(
            CString(_T("CGUtilDb::SaveDb ")) + file + _T(":") + acadErrorStatusText(es), 1000);
        return 0;
    }
    return 1;
}

AcDbBlockTableRecordIterator* CGUtilDb::GetModelSpaceRecordIterator(AcDbDatabase* db)
{
    if (!db)
        return nullptr;
    AcDbBlockTable* blocks = nullptr;
    if (db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return nullptr;
    AcDbBlockTableRecord* model = nullptr;
    Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    // Closed before the status is looked at, so that the failure path leaves no table open either.
    blocks->close();
    if (es != Acad::eOk)
        return nullptr;
    AcDbBlockTableRecordIterator* it = nullptr;
    es = model->newIterator(it);
    model->close();
    return es == Acad::eOk ? it : nullptr;
}
