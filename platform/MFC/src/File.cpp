/*
 * Implements files over POSIX descriptors, files held in memory, and a directory search over the
 * Win32 find calls. CFile maps errno to an exception cause and throws it, except in Open, which
 * reports a failed open by its result and an optional error object. CMemFile keeps capacity,
 * length and position apart and grows its buffer on demand. CFileFind reads one match ahead, so
 * FindFile must be followed by FindNextFile before a name can be asked for.
 */
#include "MFC/File.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
int CauseOf(int err)
{
    switch (err)
    {
    case ENOENT:
        return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EROFS:
        return CFileException::accessDenied;
    case EMFILE:
        return CFileException::tooManyOpenFiles;
    case ENOSPC:
        return CFileException::diskFull;
    default:
        return CFileException::genericException;
    }
}
} // namespace

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

CFile::~CFile()
{
    // Closes directly instead of through Close, which can throw and must not do so from a
    // destructor.
    if (m_fd >= 0)
        ::close(m_fd);
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // An object can be opened again; the old descriptor is closed first, and a failure there is
    // thrown, not returned.
    if (m_fd >= 0)
        Close();
    int flags = 0;
    switch (openFlags & 3)
    {
    case modeRead:
        flags = O_RDONLY;
        break;
    case modeWrite:
        flags = O_WRONLY;
        break;
    default:
        flags = O_RDWR;
        break;
    }
    // Creating also empties an existing file unless modeNoTruncate is given. Without modeCreate a
    // missing file is an error.
    if (openFlags & modeCreate)
    {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    std::string path = Win32::NativePath(fileName);
    // O_CLOEXEC keeps the descriptor out of programs started by exec; the process umask narrows
    // the 0666 permissions.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        if (error)
        {
            error->m_cause = CauseOf(errno);
            error->m_lOsError = errno;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    struct stat st
    {
    };
    // POSIX lets a directory be opened for reading, so it is turned down here. The members are set
    // only after this test.
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
    {
        ::close(fd);
        if (error)
            error->m_cause = CFileException::accessDenied, error->m_strFileName = fileName;
        return FALSE;
    }
    m_fd = fd;
    m_strFileName = fileName;
    return TRUE;
}

void CFile::Close()
{
    if (m_fd >= 0)
    {
        int r = ::close(m_fd);
        // Marked closed before the throw, so that the destructor does not close the same
        // descriptor number again.
        m_fd = -1;
        if (r != 0)
            AfxThrowFileException(CFileException::hardIO, errno, m_strFileName);
    }
}

// Closes like Close but ignores the result, so it does not throw.
void CFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    // A single read may deliver less than asked, so the loop goes on until count is reached or
    // read gives 0 at the end. With 6 bytes left and count 10, it reads 6, then 0, and returns 6.
    // An interrupted call is simply repeated.
    size_t done = 0;
    while (done < count)
    {
        ssize_t r = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
        if (r < 0)
        {
            if (errno == EINTR)
                continue;
            AfxThrowFileException(CFileException::hardIO, errno, m_strFileName);
        }
        if (r == 0)
            break;
        done += (size_t)r;
    }
    return (UINT)done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    // Partial writes are continued from where they stopped. A normal return means that all count
    // bytes were accepted; after a throw, some may already be written.
    size_t done = 0;
    while (done < count)
    {
        ssize_t r = ::write(m_fd, static_cast<const char*>(buffer) + done, count - done);
        if (r < 0)
        {
            if (errno == EINTR)
                continue;
            AfxThrowFileException(CauseOf(errno) == CFileException::diskFull ? CFileException::diskFull
                                                                             : CFileException::hardIO,
                                  errno, m_strFileName);
        }
        done += (size_t)r;
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    // Any origin other than begin or current counts from the end. On a closed file lseek fails and
    // this throws badSeek.
    int whence = from == begin ? SEEK_SET : (from == current ? SEEK_CUR : SEEK_END);
    off_t r = ::lseek(m_fd, (off_t)offset, whence);
    if (r < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return (ULONGLONG)r;
}

ULONGLONG CFile::GetLength() const
{
    struct stat st
    {
    };
    if (m_fd < 0 || fstat(m_fd, &st) != 0)
        return 0;
    return (ULONGLONG)st.st_size;
}

ULONGLONG CFile::GetPosition() const
{
    off_t r = m_fd < 0 ? -1 : ::lseek(m_fd, 0, SEEK_CUR);
    return r < 0 ? 0 : (ULONGLONG)r;
}

void CFile::SetLength(ULONGLONG newLength)
{
    if (m_fd < 0 || ftruncate(m_fd, (off_t)newLength) != 0)
        AfxThrowFileException(CFileException::hardIO, errno, m_strFileName);
}

void CFile::Flush()
{
    if (m_fd >= 0 && fsync(m_fd) != 0)
        AfxThrowFileException(CFileException::hardIO, errno, m_strFileName);
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    struct stat st
    {
    };
    if (!fileName || ::stat(Win32::NativePath(fileName).c_str(), &st) != 0)
        return FALSE;
    status.m_size = (ULONGLONG)st.st_size;
    status.m_attribute = 0;
    if (S_ISDIR(st.st_mode))
        status.m_attribute |= directory;
    // Only the owner's write bit decides: mode 0444 is read-only, 0644 is not.
    if ((st.st_mode & S_IWUSR) == 0)
        status.m_attribute |= readOnly;
    status.m_szFullName = fileName;
    return TRUE;
}

void CFile::Remove(LPCTSTR fileName)
{
    if (::unlink(Win32::NativePath(fileName).c_str()) != 0)
        AfxThrowFileException(CauseOf(errno), errno, fileName);
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (std::rename(Win32::NativePath(oldName).c_str(), Win32::NativePath(newName).c_str()) != 0)
        AfxThrowFileException(CauseOf(errno), errno, oldName);
}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes)
{
    Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile()
{
    Close();
}

void CMemFile::Close()
{
    // Frees only a buffer that Grow has allocated; an attached one is just let go.
    if (m_lpBuffer && m_bAutoDelete)
        std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
}

// Makes room for needed bytes in all, not needed more. A growth step of 0 marks a buffer of fixed
// size, and asking for more than it holds throws.
void CMemFile::Grow(size_t needed)
{
    if (needed <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0)
        AfxThrowMemoryException();
    size_t size = m_nBufferSize ? m_nBufferSize : m_nGrowBytes;
    // Each round takes the larger of doubling and adding one step. From nothing, with a step of
    // 1024 and 3000 needed, size goes 1024, 2048, 4096.
    while (size < needed)
        size = size * 2 > size + m_nGrowBytes ? size * 2 : size + m_nGrowBytes;
    // Kept in p at first, since a failed realloc leaves the old block valid and m_lpBuffer must
    // still point to it.
    BYTE* p = static_cast<BYTE*>(std::realloc(m_lpBuffer, size));
    if (!p)
        AfxThrowMemoryException();
    m_lpBuffer = p;
    m_bAutoDelete = true; // the grown buffer is the file's own
    m_nBufferSize = size;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // Seek may have put the position past the end; without this test the subtraction below would
    // wrap to a huge size.
    if (m_nPosition >= m_nFileSize || count == 0)
        return 0;
    size_t n = std::min<size_t>(count, m_nFileSize - m_nPosition);
    std::memcpy(buffer, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return (UINT)n;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    // Comes first because it may throw, and the contents and position are then still unchanged.
    Grow(m_nPosition + count);
    std::memcpy(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition += count;
    if (m_nPosition > m_nFileSize)
        m_nFileSize = m_nPosition;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = from == begin ? 0 : (from == current ? (LONGLONG)m_nPosition : (LONGLONG)m_nFileSize);
    LONGLONG pos = base + offset;
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek);
    m_nPosition = (size_t)pos;
    return (ULONGLONG)pos;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    Grow((size_t)newLength);
    // Bytes added by lengthening read as zero. Shortening keeps the capacity and pulls a position
    // beyond the new end back to it.
    if (newLength > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, (size_t)newLength - m_nFileSize);
    m_nFileSize = (size_t)newLength;
    if (m_nPosition > m_nFileSize)
        m_nPosition = m_nFileSize;
}

// With growBytes 0 the buffer's size bytes are the file's contents. Otherwise the file starts
// empty with the buffer as spare room, which must come from malloc because Grow hands it to
// realloc.
void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes)
{
    // Must run before the members change, as it needs the old pointer and ownership flag to free
    // the old buffer.
    Close();
    m_lpBuffer = buffer;
    m_nBufferSize = size;
    m_nFileSize = growBytes == 0 ? size : 0;
    m_nGrowBytes = growBytes;
    m_nPosition = 0;
    m_bAutoDelete = false; // the caller's buffer stays the caller's
}

// Passes the buffer to the caller, who must release it with free if Grow allocated it. Close then
// finds a null pointer and frees nothing.
BYTE* CMemFile::Detach()
{
    BYTE* p = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    return p;
}

// ---- CFileFind ----------------------------------------------------------------------

CFileFind::~CFileFind()
{
    Close();
}

BOOL CFileFind::FindFile(LPCTSTR name, DWORD)
{
    Close();
    CString pattern = name && *name ? CString(name) : CString(_T("*.*"));
    // The later of the two kinds of separator ends the root: "C:\dir\*.txt" has it at 6, giving
    // "C:\dir". A bare pattern leaves the root empty.
    const int sep = std::max(pattern.ReverseFind(L'\\'), pattern.ReverseFind(L'/'));
    m_strRoot = sep < 0 ? CString() : pattern.Left(sep);
    HANDLE h = ::FindFirstFileW(pattern, &m_next);
    if (h == INVALID_HANDLE_VALUE)
        return FALSE;
    m_hFind = h;
    m_bHasNext = true;
    return TRUE;
}

// Makes the waiting match current, then fetches the one after it. The result tells whether another
// follows, not whether this call found one: with files a and b, the first call returns TRUE on a,
// the second FALSE on b, and b must still be handled.
BOOL CFileFind::FindNextFile()
{
    if (!m_hFind || !m_bHasNext)
        return FALSE;
    m_current = m_next;
    m_bHasCurrent = true;
    m_bHasNext = ::FindNextFileW(m_hFind, &m_next) != FALSE;
    return m_bHasNext ? TRUE : FALSE;
}

void CFileFind::Close()
{
    if (m_hFind)
        ::FindClose(m_hFind);
    m_hFind = nullptr;
    m_bHasNext = m_bHasCurrent = false;
}

CString CFileFind::GetFileName() const
{
    return m_bHasCurrent ? CString(m_current.cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
    if (!m_bHasCurrent)
        return CString();
    return m_strRoot.IsEmpty() ? GetFileName() : m_strRoot + _T("\\") + GetFileName();
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    // A dot in first place does not start an extension: ".profile" stays whole, "a.tar.gz" gives
    // "a.tar".
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileFind::GetRoot() const
{
    return m_strRoot;
}

BOOL CFileFind::IsDirectory() const
{
    return m_bHasCurrent && (m_current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const
{
    CString name = GetFileName();
    return IsDirectory() && (name == _T(".") || name == _T("..")) ? TRUE : FALSE;
}
