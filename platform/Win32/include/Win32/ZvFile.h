#pragma once
// The one whole-file read and the one crash-safe whole-file write of the platform. Paths are
// native (see NativePath).
#include "WinDef.h"

#include <functional>
#include <string>
#include <string_view>

namespace Win32
{
// Reads the whole regular file; false with the errno in *error (EISDIR for a folder).
bool ReadWholeFile(const std::string& path, std::string& bytes, int* error = nullptr);

// How the bytes of a text file are encoded.
enum class TextEncoding
{
    None, // no byte-order mark
    Utf8,
    Utf16LE,
    Ansi // the 8-bit code page
};
// Takes a byte-order mark (UTF-8, UTF-16LE) off the front of bytes and says which it was.
TextEncoding TakeBom(std::string_view& bytes);
// The text of a file's bytes: its byte-order mark decides, else they are read as `otherwise`.
std::wstring DecodeText(std::string_view bytes, TextEncoding otherwise);
// Reads a whole text file, decoded as DecodeText does; false as ReadWholeFile.
bool ReadTextFile(const std::string& path, std::wstring& text, TextEncoding otherwise, int* error = nullptr);

// Replaces the file with bytes, wholly or not at all, whatever fails or wherever the process dies.
// A temporary file with a unique name in the same folder is written and flushed, prepare (when
// given: a backup of the old file; false abandons the write) runs, the temporary file is renamed
// over the target and the folder flushed. On failure the old file is untouched and no temporary
// file is left; false with the errno in *error.
bool WriteWholeFile(const std::string& path, std::string_view bytes,
                    const std::function<bool()>& prepare = {}, int* error = nullptr);

// Keeps the file as it is under a second name, backup, replacing what that held, wholly or
// not at all. Nothing is copied: the backup is the file's own content under another name,
// which stays as it is because no file is written in place (WriteWholeFile gives the path a
// new file), and the flush of the folder that ends the write of the new file makes it
// durable with it. A file system without hard links gets a whole copy written. False with
// errno set.
bool KeepBackup(const std::string& path, const std::string& backup);

// The steps of WriteWholeFile, in order, for failure tests.
enum class WriteStep
{
    Write,      // the temporary file (half of it is written, then the disk fails)
    Flush,      // fsync of the temporary file
    Prepare,    // the caller's step before the rename
    Rename,     // the temporary file renamed over the target
    FlushFolder // fsync of the folder
};
// Fail reports an I/O error and cleans up; Crash stops on the spot, as if the process died.
enum class WriteFault
{
    Fail,
    Crash
};
// The next WriteWholeFile in the process meets the fault at the step.
void InjectWriteFault(WriteStep step, WriteFault kind = WriteFault::Fail);
// Forgets an injected fault that no write has met.
void ClearWriteFault();
} // namespace Win32
