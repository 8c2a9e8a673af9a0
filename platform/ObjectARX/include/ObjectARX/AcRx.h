#pragma once
// Runtime classes, the system registry and the dynamic linker.
#include "ObjectARX/AcadStatus.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AcRx
{
enum AppMsgCode
{
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
    kSuspendMsg = 16
};
enum AppRetCode
{
    kRetOK = 0,
    kRetError = 3
};
} // namespace AcRx

class AcRxObject;
typedef AcRxObject* (*AcRxPseudoConstructor)();

// A runtime class descriptor: a name and a parent, as the host's class tree has them.
class AcRxClass
{
public:
    AcRxClass(const wchar_t* name, AcRxClass* parent, AcRxPseudoConstructor ctor = nullptr);
    const wchar_t* name() const { return m_name.c_str(); }
    AcRxClass* myParent() const { return m_parent; }
    bool isDerivedFrom(const AcRxClass* other) const;
    AcRxObject* create() const { return m_ctor ? m_ctor() : nullptr; }
    // the class registered under a name (for reading objects back from files)
    static AcRxClass* find(const wchar_t* name);

private:
    std::wstring m_name;
    AcRxClass* m_parent;
    AcRxPseudoConstructor m_ctor;
};

// The class's application unloads: the class is forgotten (drawings read from then on
// keep its objects as proxies) and the descriptor deleted.
void deleteAcRxClass(AcRxClass* cls);

class AcRxObject
{
public:
    virtual ~AcRxObject() = default;
    static AcRxClass* desc();
    virtual AcRxClass* isA() const { return desc(); }
    bool isKindOf(const AcRxClass* cls) const { return cls && isA()->isDerivedFrom(cls); }
    static AcRxObject* cast(const AcRxObject* obj) { return const_cast<AcRxObject*>(obj); }
    // A new object of the same class and content that the caller owns; null for a class
    // that cannot be copied.
    virtual AcRxObject* clone() const { return nullptr; }
};

// Declares desc(), isA() and cast() of a runtime class; ACRX_*_DEFINE_MEMBERS defines them.
#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                                                     \
    static AcRxClass* desc();                                                                                \
    AcRxClass* isA() const override                                                                          \
    {                                                                                                        \
        return desc();                                                                                       \
    }                                                                                                        \
    static CLASS_NAME* cast(const AcRxObject* obj)                                                           \
    {                                                                                                        \
        return (obj && obj->isKindOf(CLASS_NAME::desc()))                                                    \
                   ? const_cast<CLASS_NAME*>(static_cast<const CLASS_NAME*>(obj))                            \
                   : nullptr;                                                                                \
    }

#define ACRX_DEFINE_MEMBERS_WITH_CTOR(CLASS_NAME, PARENT_CLASS, CTOR)                                        \
    AcRxClass* CLASS_NAME::desc()                                                                            \
    {                                                                                                        \
        static AcRxClass cls(L## #CLASS_NAME, PARENT_CLASS::desc(), CTOR);                                   \
        return &cls;                                                                                         \
    }
#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS)                                                \
    ACRX_DEFINE_MEMBERS_WITH_CTOR(CLASS_NAME, PARENT_CLASS, nullptr)
#define ACRX_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS)                                                   \
    ACRX_DEFINE_MEMBERS_WITH_CTOR(CLASS_NAME, PARENT_CLASS,                                                  \
                                  []() -> AcRxObject* { return new CLASS_NAME(); })

class AcRxDictionary : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcRxDictionary)
    AcRxObject* at(const wchar_t* key) const;
    AcRxObject* atPut(const wchar_t* key, AcRxObject* value); // takes ownership

private:
    std::map<std::wstring, std::unique_ptr<AcRxObject>> m_entries;
};

// What the host knows of a loaded application.
struct AcRxAppInfo
{
    void* appId = nullptr;
    std::wstring moduleName; // the path the host loaded it from
    bool unlocked = false;   // may be unloaded; an application is locked until it unlocks itself
    bool mdiAware = false;   // works with several documents open
};

class AcRxDynamicLinker : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker)
    bool unlockApplication(void* appId);
    bool lockApplication(void* appId);
    // Whether the application loaded from this file (its path or file name, in any letter
    // case) is locked; false for one that is not loaded.
    bool isApplicationLocked(const wchar_t* appName) const;
    bool registerAppMDIAware(void* appId);
    bool registerAppNotMDIAware(void* appId);
    // The host's records: an application it loads, and forgets when it unloads it.
    void addApplication(void* appId, const std::wstring& moduleName);
    const AcRxAppInfo* appInfo(void* appId) const; // nullptr when unknown
    void forget(void* appId);

private:
    std::map<void*, AcRxAppInfo> m_apps;
};

AcRxDictionary* acrxSysRegistry();
#define acrxDynamicLinker (static_cast<AcRxDynamicLinker*>(acrxSysRegistry()->at(L"DynamicLinker")))

// The API version of this host; an application reports its own through an exported
// "acrxGetApiVersion", and the host refuses one built for another version.
#define ACRX_API_VERSION 18
