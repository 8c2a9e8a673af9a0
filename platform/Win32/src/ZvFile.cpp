// Whole-file read and the crash-safe whole-file write.
#include "Win32/ZvFile.h"

#include "Win32/ZvText.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Replaces a file by filling a hidden temporary beside it, flushing that, running the caller's
// callback, renaming it over the target and flushing the folder, so that the path holds either the
// old or the new content. Reading gathers the bytes of a regular file and, for text, lets a byte
// order mark pick the decoder. A backup is a second hard link to the current file, or a copy where
// links are refused. One injected fault, held under a mutex, is taken by the next write and can
// stop it at a chosen step.
struct Fault
{
    Win32::WriteStep step;
    Win32::WriteFault kind;
};

std::mutex g_faultMutex;
std::optional<Fault> g_fault;

// Reading the fault also clears it under the same lock, so of two writes at once only one can
// receive it.
std::optional<Fault> TakeFault()
{
    std::lock_guard<std::mutex> lock(g_faultMutex);
    std::optional<Fault> f = g_fault;
    g_fault.reset();
    return f;
}

// One run of WriteWholeFile: which step meets the injected fault, and whether it was a crash.
struct Run
{
    std::optional<Fault> fault;
    bool crashed = false;
    int error = 0;
    bool Faulted(Win32::WriteStep step)
    {
        if (!fault || fault->step != step)
            return false;
        crashed = fault->kind == Win32::WriteFault::Crash;
        error = EIO;
        return true;
    }
    // Returns false so that a caller can record the error and give up in one statement.
    bool Failed(int err)
    {
        error = err;
        return false;
    }
};

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size)
    {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // A write that returns 0 sets no errno, so one is supplied for the callers that report
            // it.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        // A short write is normal: if 60 of 100 bytes are accepted, the next round offers the
        // remaining 40.
        data += n;
        size -= (size_t)n;
    }
    return true;
}

// A temporary name in the folder: ".<name>.<random>.<kind>"; the caller makes the file
// and tries again while one of that name exists.
std::string TempName(const std::string& folder, const std::string& name, const char* kind)
{
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937_64 random{std::random_device{}() ^ (std::uint64_t)::getpid()};
    char suffix[40];
    // The counter keeps the names of one process apart, until it wraps after 65536, even if two
    // threads draw the same random number.
    std::snprintf(suffix, sizeof suffix, "%08x%04x", (unsigned)random(), counter++ & 0xFFFF);
    return folder + "/." + name + "." + suffix + "." + kind;
}

// A name no other file in the folder has, made by creating it.
int CreateTemp(const std::string& folder, const std::string& name, std::string& path)
{
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        path = TempName(folder, name, "zvtmp");
        // O_EXCL makes the test for an existing file and its creation one step. Any error but
        // EEXIST goes straight back, with errno intact for the caller.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// A rename is a change to the folder, so the folder itself needs an fsync for the new name to last
// through a power loss.
bool FlushFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Writes and flushes the temporary file; it keeps the mode of the file it replaces.
bool FillTemp(int fd, const std::string& target, std::string_view bytes, Run& run)
{
    struct stat st
    {
    };
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd, st.st_mode & 07777);
    if (run.Faulted(Win32::WriteStep::Write))
    {
        WriteAll(fd, bytes.data(), bytes.size() / 2); // half written, then the disk fails
        return false;
    }
    if (!WriteAll(fd, bytes.data(), bytes.size()))
        return run.Failed(errno);
    if (run.Faulted(Win32::WriteStep::Flush))
        return false;
    if (::fsync(fd) != 0)
        return run.Failed(errno);
    return true;
}
} // namespace

namespace Win32
{
bool ReadWholeFile(const std::string& path, std::string& bytes, int* error)
{
    auto fail = [&](int err)
    {
        if (error)
            *error = err;
        return false;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        int err = S_ISDIR(st.st_mode) ? EISDIR : errno ? errno : EINVAL;
        ::close(fd);
        return fail(err);
    }
    // Cleared only once the file is known to be regular: earlier failures leave the caller's
    // buffer alone, while a later read error leaves it partly filled.
    bytes.clear();
    if (st.st_size > 0)
        bytes.reserve((size_t)st.st_size);
    char buf[65536];
    while (true)
    {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            int err = errno;
            ::close(fd);
            return fail(err);
        }
        if (n == 0)
            break;
        bytes.append(buf, (size_t)n);
    }
    ::close(fd);
    return true;
}

// Cuts the mark off the caller's own view; without a mark the view stays as it was.
TextEncoding TakeBom(std::string_view& bytes)
{
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
    {
        bytes.remove_prefix(3);
        return TextEncoding::Utf8;
    }
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE")
    {
        bytes.remove_prefix(2);
        return TextEncoding::Utf16LE;
    }
    return TextEncoding::None;
}

std::wstring DecodeText(std::string_view bytes, TextEncoding otherwise)
{
    TextEncoding found = TakeBom(bytes);
    // A mark in the data wins over the caller's choice, which counts only when there is none.
    switch (found == TextEncoding::None ? otherwise : found)
    {
    case TextEncoding::Utf16LE:
        return FromUtf16LE(bytes);
    case TextEncoding::Ansi:
        return FromAnsi(bytes);
    default:
        return FromUtf8(bytes);
    }
}

bool ReadTextFile(const std::string& path, std::wstring& text, TextEncoding otherwise, int* error)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error))
        return false;
    text = DecodeText(bytes, otherwise);
    return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, const std::function<bool()>& prepare,
                    int* error)
{
    Run run;
    // Taken before any check, so a run that fails early uses the fault up too.
    run.fault = TakeFault();
    auto done = [&](bool ok)
    {
        if (!ok && error)
            *error = run.error ? run.error : EIO;
        return ok;
    };
    if (path.empty())
        return done(run.Failed(ENOENT));
    std::filesystem::path target(path);
    // A bare file name has no parent path and gets the current folder. The temporary must be in
    // the target's folder because rename cannot cross file systems.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    std::string temp;
    int fd = CreateTemp(folder, target.filename().string(), temp);
    if (fd < 0)
        return done(run.Failed(errno));
    bool ok = FillTemp(fd, path, bytes, run);
    ::close(fd);
    if (ok && run.Faulted(WriteStep::Prepare))
        ok = false;
    else if (ok && prepare)
    {
        // Cleared so that a callback failing without an errno is reported as EIO and not as some
        // older error.
        errno = 0;
        if (!prepare())
            ok = run.Failed(errno ? errno : EIO);
    }
    if (ok && run.Faulted(WriteStep::Rename))
        ok = false;
    else if (ok && ::rename(temp.c_str(), path.c_str()) != 0)
        ok = run.Failed(errno);
    if (!ok)
    {
        // A simulated crash leaves the temporary file behind, as a real one would.
        if (!run.crashed)
            ::unlink(temp.c_str());
        return done(false);
    }
    // From here the new file is in place; a failed folder flush only leaves it less durable.
    if (run.Faulted(WriteStep::FlushFolder))
        return done(false);
    if (!FlushFolder(folder))
        return done(run.Failed(errno));
    return done(true);
}

// link refuses a name that exists, so the link is made under a temporary name and rename then puts
// it over the old backup in one step. WriteWholeFile later renames a new file onto the path and
// does not write into the old one, so the backup keeps its content.
bool KeepBackup(const std::string& path, const std::string& backup)
{
    std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const std::string temp = TempName(folder, target.filename().string(), "zvbak");
        if (::link(path.c_str(), temp.c_str()) == 0)
        {
            if (::rename(temp.c_str(), backup.c_str()) == 0)
                return true;
            // unlink may change errno, so the reason for the failed rename is saved around it.
            const int error = errno;
            ::unlink(temp.c_str());
            errno = error;
            return false;
        }
        if (errno != EEXIST)
            break;
    }
    // A file system without hard links gets a copy.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
        return false;
    std::string previous;
    return ReadWholeFile(path, previous) && WriteWholeFile(backup, previous);
}

void InjectWriteFault(WriteStep step, WriteFault kind)
{
    std::lock_guard<std::mutex> lock(g_faultMutex);
    g_fault = Fault{step, kind};
}

void ClearWriteFault()
{
    std::lock_guard<std::mutex> lock(g_faultMutex);
    g_fault.reset();
}
} // namespace Win32
