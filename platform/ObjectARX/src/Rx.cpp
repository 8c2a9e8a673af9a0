/*
 * Implements the runtime class registry, the system dictionary with its dynamic linker, and the
 * names of error codes. An AcRxClass enters itself in a map by name when constructed, and
 * isDerivedFrom walks the parent pointers from there. The linker keeps one record per application
 * id, which the lock and MDI calls create on demand and addApplication starts afresh. It is
 * reached through acrxSysRegistry under the key DynamicLinker.
 */
#include "ObjectARX/AcRx.h"

#include <cwctype>

namespace
{
// Converts one character at a time by the C locale, so the length stays the same.
std::wstring UpperCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = (wchar_t)std::towupper(c);
    return text;
}

// A static inside the function exists from the first call on, so classes built during static
// initialization in other sources can already register.
std::map<std::wstring, AcRxClass*>& ClassRegistry()
{
    static std::map<std::wstring, AcRxClass*> reg;
    return reg;
}
} // namespace

AcRxClass::AcRxClass(const wchar_t* name, AcRxClass* parent, AcRxPseudoConstructor ctor)
    : m_name(name ? name : L""), m_parent(parent), m_ctor(ctor)
{
    // The last class constructed under a name wins; an earlier one stays alive but find no longer
    // gives it.
    ClassRegistry()[m_name] = this;
}

// A class counts as derived from itself. A null other gives false, since the loop ends before it
// would compare null.
bool AcRxClass::isDerivedFrom(const AcRxClass* other) const
{
    for (const AcRxClass* c = this; c; c = c->m_parent)
        if (c == other)
            return true;
    return false;
}

AcRxClass* AcRxClass::find(const wchar_t* name)
{
    // The match is exact and case sensitive, and a null name is looked up as the empty one.
    auto it = ClassRegistry().find(name ? name : L"");
    return it == ClassRegistry().end() ? nullptr : it->second;
}

void deleteAcRxClass(AcRxClass* cls)
{
    if (!cls)
        return;
    auto it = ClassRegistry().find(cls->name());
    // The entry goes only if it still points to this class. If a second class took the name,
    // deleting the first must leave the second registered.
    if (it != ClassRegistry().end() && it->second == cls)
        ClassRegistry().erase(it);
    delete cls;
}

AcRxClass* AcRxObject::desc()
{
    // The root has no parent, which is what ends the walk in isDerivedFrom.
    static AcRxClass cls(L"AcRxObject", nullptr);
    return &cls;
}

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDictionary, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)

AcRxObject* AcRxDictionary::at(const wchar_t* key) const
{
    auto it = m_entries.find(key ? key : L"");
    return it == m_entries.end() ? nullptr : it->second.get();
}

AcRxObject* AcRxDictionary::atPut(const wchar_t* key, AcRxObject* value)
{
    // The dictionary takes ownership of value; an object held before under the key is dropped by
    // the reset, so pointers to it from at() must no longer be used.
    auto& slot = m_entries[key ? key : L""];
    slot.reset(value);
    return value;
}

bool AcRxDynamicLinker::unlockApplication(void* appId)
{
    if (!appId)
        return false;
    // The index makes a record for an id not seen before, with an empty module name, so the call
    // succeeds for any non-null id.
    auto& a = m_apps[appId];
    a.appId = appId;
    a.unlocked = true;
    return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId)
{
    if (!appId)
        return false;
    auto& a = m_apps[appId];
    a.appId = appId;
    a.unlocked = false;
    return true;
}

// Takes a full path or a bare file name, in any case. For a module C:\Apps\Tool.arx the last
// separator is at index 7, so file is TOOL.ARX: "tool.arx" matches, "tool" does not. An unknown
// name gives false, the same answer as an unlocked application.
bool AcRxDynamicLinker::isApplicationLocked(const wchar_t* appName) const
{
    if (!appName || !*appName)
        return false;
    const std::wstring name = UpperCase(appName);
    for (const auto& [id, app] : m_apps)
    {
        const std::wstring path = UpperCase(app.moduleName);
        const size_t cut = path.find_last_of(L"\\/");
        const std::wstring file = cut == std::wstring::npos ? path : path.substr(cut + 1);
        // Records made by the lock or MDI calls alone have no path and are passed over.
        if (!path.empty() && (name == path || name == file))
            return !app.unlocked;
    }
    return false;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    if (!appId)
        return false;
    auto& a = m_apps[appId];
    a.appId = appId;
    // Changes this flag alone; the lock state stays as it was.
    a.mdiAware = true;
    return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId)
{
    if (!appId)
        return false;
    auto& a = m_apps[appId];
    a.appId = appId;
    a.mdiAware = false;
    return true;
}

void AcRxDynamicLinker::addApplication(void* appId, const std::wstring& moduleName)
{
    if (!appId)
        return;
    AcRxAppInfo& a = m_apps[appId];
    // Resets the lock and MDI flags left under this id, so it has to run before the application
    // sets them, or their values are lost.
    a = AcRxAppInfo{};
    a.appId = appId;
    a.moduleName = moduleName;
}

// Points into the linker's own table, so the result must not be used after forget() for the same
// id.
const AcRxAppInfo* AcRxDynamicLinker::appInfo(void* appId) const
{
    auto it = m_apps.find(appId);
    return it == m_apps.end() ? nullptr : &it->second;
}

void AcRxDynamicLinker::forget(void* appId)
{
    m_apps.erase(appId);
}

AcRxDictionary* acrxSysRegistry()
{
    // Built once, on the first call, and never deleted, so it can still be used while other
    // statics are destroyed.
    static AcRxDictionary* reg = []
    {
        auto* d = new AcRxDictionary;
        d->atPut(L"DynamicLinker", new AcRxDynamicLinker);
        return d;
    }();
    return reg;
}

const wchar_t* acadErrorStatusText(Acad::ErrorStatus status)
{
    using namespace Acad;
    switch (status)
    {
// ZV_ES(eOk) becomes a case that returns L"eOk", so the text cannot drift from the enumerator's
// name. The results are literals and must not be freed.
#define ZV_ES(x)                                                                                             \
    case x:                                                                                                  \
        return L## #x;
        ZV_ES(eOk)
        ZV_ES(eNotImplementedYet)
        ZV_ES(eNotApplicable)
        ZV_ES(eInvalidInput)
        ZV_ES(eAmbiguousInput)
        ZV_ES(eAmbiguousOutput)
        ZV_ES(eOutOfMemory)
        ZV_ES(eBufferTooSmall)
        ZV_ES(eInvalidOpenState)
        ZV_ES(eEntityInInactiveLayout)
        ZV_ES(eDuplicateHandle)
        ZV_ES(eNullHandle)
        ZV_ES(eBrokenHandle)
        ZV_ES(eUnknownHandle)
        ZV_ES(eHandleInUse)
        ZV_ES(eNullObjectPointer)
        ZV_ES(eNullObjectId)
        ZV_ES(eNullBlockName)
        ZV_ES(eContainerNotEmpty)
        ZV_ES(eNullEntityPointer)
        ZV_ES(eIllegalEntityType)
        ZV_ES(eKeyNotFound)
        ZV_ES(eDuplicateKey)
        ZV_ES(eInvalidIndex)
        ZV_ES(eDuplicateIndex)
        ZV_ES(eAlreadyInDb)
        ZV_ES(eOutOfDisk)
        ZV_ES(eDeletedEntry)
        ZV_ES(eNegativeValueNotAllowed)
        ZV_ES(eInvalidExtents)
        ZV_ES(eInvalidAdsName)
        ZV_ES(eInvalidSymbolTableName)
        ZV_ES(eInvalidKey)
        ZV_ES(eWrongObjectType)
        ZV_ES(eNotOpenForRead)
        ZV_ES(eNotOpenForWrite)
        ZV_ES(eNotThatKindOfClass)
        ZV_ES(eInvalidDwgVersion)
        ZV_ES(eFileAccessErr)
        ZV_ES(eFileSharingViolation)
        ZV_ES(eFileNotFound)
        ZV_ES(eFilerError)
        ZV_ES(eFileLockedByOther)
        ZV_ES(eWasErased)
        ZV_ES(eWasNotErased)
        ZV_ES(ePermanentlyErased)
        ZV_ES(eWasOpenForRead)
        ZV_ES(eWasOpenForWrite)
        ZV_ES(eWasOpenForUndo)
        ZV_ES(eWasNotifying)
        ZV_ES(eWasOpenForNotify)
        ZV_ES(eOnLockedLayer)
        ZV_ES(eMustOpenThruOwner)
        ZV_ES(eSubentitiesStillOpen)
        ZV_ES(eAtMaxReaders)
        ZV_ES(eIsWriteProtected)
        ZV_ES(eIsXRefObject)
        ZV_ES(eNotAnEntity)
        ZV_ES(eHadMultipleReaders)
        ZV_ES(eNotInDatabase)
        ZV_ES(eNoDatabase)
        ZV_ES(eLockViolation)
        ZV_ES(eLockConflict)
        ZV_ES(eDatabaseObjectsOpen)
        ZV_ES(eLockChangeInProgress)
        ZV_ES(eNoDocument)
        ZV_ES(eNotFromThisDocument)
        ZV_ES(eDocumentSwitchDisabled)
        ZV_ES(eInvalidContext)
        ZV_ES(eCreateFailed)
        ZV_ES(eCreateInvalidName)
        ZV_ES(eSaveFailed)
#undef ZV_ES
    }
    // Reached for a value without a case above, so the result is never null.
    return L"eUnknownError";
}
