#pragma once
// CFile over a POSIX file descriptor (paths with "\" are mapped), and CMemFile.
#include "MFC/Exceptions.h"

#include <vector>

// What CFile::GetStatus tells of a file.
struct CFileStatus
{
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0; // CFile::Attribute bits
    CString m_szFullName;
};

class CFile
{
public:
    enum Attribute : BYTE
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeNoTruncate = 0x0100,
        modeCreate = 0x1000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2
    };

    CFile() = default;
    CFile(LPCTSTR fileName, UINT openFlags); // throws CFileException* on failure
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();
    virtual void Abort();
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    void SeekToBegin() { Seek(0, begin); }
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual void Flush();
    CString GetFilePath() const { return m_strFileName; }
    BOOL IsOpen() const { return m_fd >= 0; }

    // TRUE and the file's size and attributes (read-only when its owner may not write it);
    // FALSE when there is no such file.
    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
    static void Remove(LPCTSTR fileName);
    static void Rename(LPCTSTR oldName, LPCTSTR newName);

protected:
    int m_fd = -1;
    CString m_strFileName;
};

class CMemFile : public CFile
{
public:
    explicit CMemFile(UINT growBytes = 1024) : m_nGrowBytes(growBytes) {}
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;

    BOOL Open(LPCTSTR, UINT, CFileException* = nullptr) override { return FALSE; }
    void Close() override;
    void Abort() override { Close(); }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_nFileSize; }
    ULONGLONG GetPosition() const override { return m_nPosition; }
    void SetLength(ULONGLONG newLength) override;
    void Flush() override {}

    // Takes a malloc'ed buffer; with growBytes 0 the file cannot grow past it.
    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // Hands the buffer to the caller, who frees it with free(); the file is empty afterwards.
    BYTE* Detach();

private:
    void Grow(size_t needed);
    BYTE* m_lpBuffer = nullptr;
    size_t m_nBufferSize = 0;
    size_t m_nFileSize = 0;
    size_t m_nPosition = 0;
    UINT m_nGrowBytes = 1024;
    bool m_bAutoDelete = true;
};

// A search of the files that match a name with wildcards (* and ?, in its last part), over
// FindFirstFileW / FindNextFileW. As in MFC, FindFile only starts the search: each
// FindNextFile makes the next match current, and returns 0 when that match is the last one
// (it is still current and can be read).
class CFileFind
{
public:
    CFileFind() = default;
    virtual ~CFileFind();
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // Starts a search of name ("*.*" when null); nonzero when anything matches.
    virtual BOOL FindFile(LPCTSTR name = nullptr, DWORD unused = 0);
    virtual BOOL FindNextFile();
    void Close();

    // Of the current match; "" (FALSE) before the first FindNextFile.
    CString GetFileName() const;  // the name with its extension
    CString GetFilePath() const;  // the folder of the searched name, "\" and the name
    CString GetFileTitle() const; // the name without its extension
    CString GetRoot() const;      // the folder of the searched name, as it was given
    BOOL IsDirectory() const;
    BOOL IsDots() const; // "." or ".."

private:
    HANDLE m_hFind = nullptr;
    bool m_bHasNext = false; // the search holds a match after the current one
    bool m_bHasCurrent = false;
    WIN32_FIND_DATAW m_next{};
    WIN32_FIND_DATAW m_current{};
    CString m_strRoot;
};
