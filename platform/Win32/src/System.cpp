// Local time, last error, files and folders, file search, modules.
#include "Win32/Platform.h"
#include "Win32/ZvFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cwctype>
#include <dirent.h>
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::optional<SYSTEMTIME> g_timeOverride;
thread_local DWORD g_lastError = 0;
std::wstring g_appFolder;

struct ModuleRecord
{
    void* base = nullptr;
    std::wstring path;
};
std::map<void*, std::unique_ptr<ModuleRecord>>& Modules()
{
    static std::map<void*, std::unique_ptr<ModuleRecord>> modules;
    return modules;
}

bool MatchWild(const wchar_t* pat, const wchar_t* s)
{
    if (!*pat)
        return !*s;
    if (*pat == L'*')
        return MatchWild(pat + 1, s) || (*s && MatchWild(pat, s + 1));
    if (!*s)
        return false;
    if (*pat == L'?' || std::towlower(*pat) == std::towlower(*s))
        return MatchWild(pat + 1, s + 1);
    return false;
}

struct FindState
{
    std::vector<fs::directory_entry> entries;
    size_t next = 0;
};

void FillFind(const fs::directory_entry& e, WIN32_FIND_DATAW* data)
{
    *data = WIN32_FIND_DATAW{};
    std::error_code ec;
    bool dir = e.is_directory(ec);
    data->dwFileAttributes = dir ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    if (!dir)
    {
        auto size = e.file_size(ec);
        data->nFileSizeLow = (DWORD)(size & 0xffffffffu);
        data->nFileSizeHigh = (DWORD)(size >> 32);
    }
    std::wstring name = Win32::FromNative(e.path().filename().string());
    std::wcsncpy(data->cFileName, name.c_str(), MAX_PATH - 1);
}
} // namespace

void GetLocalTime(LPSYSTEMTIME out)
{
    if (!out)
        return;
    if (g_timeOverride)
    {
        *out = *g_timeOverride;
        return;
    }
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    out->wYear = (WORD)(tm.tm_year + 1900);
    out->wMonth = (WORD)(tm.tm_mon + 1);
    out->wDayOfWeek = (WORD)tm.tm_wday;
    out->wDay = (WORD)tm.tm_mday;
    out->wHour = (WORD)tm.tm_hour;
    out->wMinute = (WORD)tm.tm_min;
    out->wSecond = (WORD)tm.tm_sec;
    out->wMilliseconds = (WORD)ms;
}

DWORD GetLastError()
{
    return g_lastError;
}
void SetLastError(DWORD error)
{
    g_lastError = error;
}

namespace Win32
{
void SetLocalTimeOverride(std::optional<SYSTEMTIME> time)
{
    g_timeOverride = time;
}
void SetApplicationFolder(const std::wstring& folder)
{
    g_appFolder = folder;
}
std::wstring GetApplicationFolder()
{
    return g_appFolder;
}

HINSTANCE ModuleFromAddress(const void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fbase)
        return nullptr;
    auto& mods = Modules();
    auto it = mods.find(info.dli_fbase);
    if (it == mods.end())
    {
        auto rec = std::make_unique<ModuleRecord>();
        rec->base = info.dli_fbase;
        std::error_code ec;
        fs::path p = info.dli_fname ? fs::path(info.dli_fname) : fs::path();
        fs::path abs = fs::absolute(p, ec);
        rec->path = FromNative((ec ? p : abs).string());
        it = mods.emplace(info.dli_fbase, std::move(rec)).first;
    }
    return reinterpret_cast<HINSTANCE>(it->second.get());
}

std::wstring ModulePath(HINSTANCE module)
{
    for (auto& [base, rec] : Modules())
        if (reinterpret_cast<HINSTANCE>(rec.get()) == module)
            return rec->path;
    return std::wstring();
}

void ForgetModule(HINSTANCE module)
{
    auto& mods = Modules();
    for (auto it = mods.begin(); it != mods.end(); ++it)
        if (reinterpret_cast<HINSTANCE>(it->second.get()) == module)
        {
            mods.erase(it);
            return;
        }
}
} // namespace Win32

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size)
{
    std::wstring path = Win32::ModulePath(module);
    if (!buffer || size == 0)
        return 0;
    DWORD n = (DWORD)std::min<size_t>(path.size(), size - 1);
    std::wmemcpy(buffer, path.data(), n);
    buffer[n] = 0;
    return n;
}

HMODULE GetModuleHandleW(LPCWSTR name)
{
    if (!name)
        return nullptr;
    std::wstring wanted = name;
    for (auto& [base, rec] : Modules())
    {
        std::wstring file = Win32::FromNative(fs::path(Win32::NativePath(rec->path)).filename().string());
        if (_wcsicmp(file.c_str(), wanted.c_str()) == 0 || _wcsicmp(rec->path.c_str(), wanted.c_str()) == 0)
            return reinterpret_cast<HMODULE>(rec.get());
    }
    return nullptr;
}

DWORD GetFileAttributesW(LPCWSTR path)
{
    struct stat st
    {
    };
    if (!path || stat(Win32::NativePath(path).c_str(), &st) != 0)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    if (access(Win32::NativePath(path).c_str(), W_OK) != 0)
        a |= FILE_ATTRIBUTE_READONLY;
    return a;
}

BOOL CreateDirectoryW(LPCWSTR path, void*)
{
    if (!path)
        return FALSE;
    if (mkdir(Win32::NativePath(path).c_str(), 0777) == 0)
        return TRUE;
    SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS : ERROR_PATH_NOT_FOUND);
    return FALSE;
}

BOOL RemoveDirectoryW(LPCWSTR path)
{
    return path && rmdir(Win32::NativePath(path).c_str()) == 0;
}
BOOL DeleteFileW(LPCWSTR path)
{
    return path && unlink(Win32::NativePath(path).c_str()) == 0;
}

// The copy replaces the target whole, so that a failed copy leaves the old file as it was.
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists)
{
    if (!from || !to)
        return FALSE;
    const std::string source = Win32::NativePath(from), target = Win32::NativePath(to);
    struct stat st
    {
    };
    if (failIfExists && stat(target.c_str(), &st) == 0)
    {
        SetLastError(ERROR_FILE_EXISTS);
        return FALSE;
    }
    std::string bytes;
    int error = 0;
    if (!Win32::ReadWholeFile(source, bytes, &error))
    {
        SetLastError(error == ENOENT    ? ERROR_FILE_NOT_FOUND
                     : error == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                        : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!Win32::WriteWholeFile(target, bytes, {}, &error))
    {
        SetLastError(error == ENOENT || error == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags)
{
    std::string f = Win32::NativePath(from), t = Win32::NativePath(to);
    struct stat st
    {
    };
    if (!(flags & MOVEFILE_REPLACE_EXISTING) && stat(t.c_str(), &st) == 0)
    {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    return std::rename(f.c_str(), t.c_str()) == 0;
}

DWORD GetTempPathW(DWORD size, LPWSTR buffer)
{
    std::error_code ec;
    std::wstring p = Win32::FromNative(fs::temp_directory_path(ec).string()) + L"/";
    if (!buffer || size <= p.size())
        return (DWORD)p.size() + 1;
    std::wmemcpy(buffer, p.c_str(), p.size() + 1);
    return (DWORD)p.size();
}

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data)
{
    if (!pattern || !data)
        return INVALID_HANDLE_VALUE;
    std::string native = Win32::NativePath(pattern);
    fs::path p(native);
    std::wstring wild = Win32::FromNative(p.filename().string());
    fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    auto state = std::make_unique<FindState>();
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    {
        std::wstring name = Win32::FromNative(it->path().filename().string());
        if (MatchWild(wild.c_str(), name.c_str()))
            state->entries.push_back(*it);
    }
    std::sort(state->entries.begin(), state->entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    if (state->entries.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    FillFind(state->entries[0], data);
    state->next = 1;
    return state.release();
}

BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data)
{
    if (!find || find == INVALID_HANDLE_VALUE)
        return FALSE;
    auto* state = static_cast<FindState*>(find);
    if (state->next >= state->entries.size())
        return FALSE;
    FillFind(state->entries[state->next++], data);
    return TRUE;
}

BOOL FindClose(HANDLE find)
{
    if (!find || find == INVALID_HANDLE_VALUE)
        return FALSE;
    delete static_cast<FindState*>(find);
    return TRUE;
}
