// The resource scripts of modules: reading one (ResourceScript*.cpp), what it holds, and
// the script of each loaded module, read again when its file changes.
#include "MFC/Resources.h"
#include "ResourceScriptReader.h"
#include "Win32/Platform.h"
#include "Win32/ZvFile.h"

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
// The module's language, in which Windows would load its resources.
const LANGID kModuleLanguage = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

// Named entries are kept under their name in capitals, so the name asked for is converted first:
// "MainDlg" finds "MAINDLG". The pointer returned leads into the script's own map and is good only
// while that script lives.
template <class T> const T* Find(const std::map<std::wstring, T>& named, const std::wstring& name)
{
    auto it = named.find(MFC::rcscript::NameInCapitals(name));
    return it == named.end() ? nullptr : &it->second;
}

// A script as last read, with the stamp its file had then; a different stamp makes ResourcesOfFile
// read it again.
struct CacheEntry
{
    std::shared_ptr<MFC::ResourceScript> script;
    long long mtime = 0;
};
std::map<std::wstring, CacheEntry>& Cache()
{
    static std::map<std::wstring, CacheEntry> cache;
    return cache;
}
} // namespace

namespace MFC
{
std::shared_ptr<ResourceScript> ResourceScript::Load(const std::wstring& path)
{
    std::string bytes;
    if (!Win32::ReadWholeFile(Win32::NativePath(path), bytes))
        throw std::runtime_error("cannot open resource script " + Win32::NativePath(path));
    return LoadFromMemory(bytes, path);
}

// Preprocess and Parse must share one Files list: a token carries only an index into it, and
// errors turn that index back into a file name.
std::shared_ptr<ResourceScript> ResourceScript::LoadFromMemory(const std::string& bytes,
                                                               const std::wstring& name)
{
    auto rc = std::make_shared<ResourceScript>();
    rc->m_path = name;
    MFC::rcscript::Files files;
    MFC::rcscript::Preprocessed pre = MFC::rcscript::Preprocess(files, name, bytes);
    MFC::rcscript::Parse(*rc, files, pre, kModuleLanguage);
    return rc;
}

const std::wstring* ResourceScript::String(UINT id) const
{
    auto it = strings.find(id);
    return it == strings.end() ? nullptr : &it->second;
}
// Unlike a dialog's name, this one is matched exactly as written, capitals included.
const std::wstring* ResourceScript::VersionValue(const std::wstring& name) const
{
    auto it = version.find(name);
    return it == version.end() ? nullptr : &it->second;
}
const DialogTemplate* ResourceScript::Dialog(int id) const
{
    auto it = dialogs.find(id);
    return it == dialogs.end() ? nullptr : &it->second;
}
const DialogTemplate* ResourceScript::Dialog(const std::wstring& name) const
{
    return Find(namedDialogs, name);
}
const std::map<int, std::vector<std::wstring>>* ResourceScript::DialogInit(int dialogId) const
{
    auto it = dialogInit.find(dialogId);
    return it == dialogInit.end() ? nullptr : &it->second;
}
const std::map<int, std::vector<std::wstring>>*
ResourceScript::DialogInit(const std::wstring& dialogName) const
{
    return Find(namedDialogInit, dialogName);
}
// An unknown name returns false and leaves value untouched.
bool ResourceScript::Symbol(const std::string& name, long& value) const
{
    auto it = symbols.find(name);
    if (it == symbols.end())
        return false;
    value = it->second;
    return true;
}

// Only the last extension is exchanged: tool.exe gives tool.rc, and a name without an extension
// gets .rc added.
std::wstring ScriptPathForModule(const std::wstring& modulePath)
{
    fs::path p(Win32::NativePath(modulePath));
    p.replace_extension(".rc");
    return Win32::FromNative(p.string());
}

// A module with no script beside it yields nullptr rather than an error; a script that is there
// but cannot be opened throws from Load.
std::shared_ptr<ResourceScript> ResourcesOfFile(const std::wstring& modulePath)
{
    if (modulePath.empty())
        return nullptr;
    std::wstring script = ScriptPathForModule(modulePath);
    struct stat st
    {
    };
    if (stat(Win32::NativePath(script).c_str(), &st) != 0)
        return nullptr;
    // The stamp is the modification time in nanoseconds plus the size, so a rewrite within the
    // same clock tick still shows when the length changed.
    long long mtime = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec + st.st_size;
    auto& cache = Cache();
    auto it = cache.find(script);
    if (it != cache.end() && it->second.mtime == mtime)
        return it->second.script;
    // If this throws, the old entry stays with its old stamp and the next call tries again. After
    // a reload, holders of the earlier pointer keep the earlier script alive.
    auto rc = ResourceScript::Load(script);
    cache[script] = CacheEntry{rc, mtime};
    return rc;
}

std::shared_ptr<ResourceScript> ResourcesOf(HINSTANCE module)
{
    if (!module)
        return nullptr;
    return ResourcesOfFile(Win32::ModulePath(module));
}
} // namespace MFC
