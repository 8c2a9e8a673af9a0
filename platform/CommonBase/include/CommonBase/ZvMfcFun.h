#pragma once
// CommonBase's string, file and module helpers.
#include "MFC/Afx.h"

namespace ZvMfc
{
namespace Fun
{
// The text in the 8-bit code page as a new zero-terminated array; the caller frees
// it with delete[].
char* ZV_T2A(const CString& text);
// 8-bit code-page text to a CString.
CString ZV_A2T(const char* text);
// The full path of a loaded module's file.
CString GetFilePath(HINSTANCE module);
// 1 when a file (not a folder) exists at the path, else 0.
int CheckFile(const CString& path);
// 1 when a folder exists at the path.
int CheckFolder(const CString& path);
// Splits at the separator; where the text ends with the separator, the empty text
// after it is no element. An empty text gives no element.
void SplitCString(const CString& text, const CString& separator, CStringArray& out);
// The value with exactly digits decimals (0 to 15), rounded as printf rounds; a value that
// rounds to zero is written without a sign ("0.000", never "-0.000").
CString DoubleToString(double value, int digits);
// The application folder (the one with "SysData" beneath it), without a final "\".
CString GetAppPath();
// The application folder as the application's own files (its project templates in
// "\工程模板库") are found from it: the same folder, without a final "\".
CString GetAppPath_v2();
// The system-data folder: the application folder + "\SysData".
CString GetSysDataPath();
// The system-data folder of the application that loaded the module: every module of
// one application shares it.
CString GetSysDataPath(HINSTANCE module);

// Copies the file wholly or not at all (a failed copy leaves the target as it was);
// failIfExists nonzero refuses to replace a target that exists. 1 copied, else 0.
int CopySimFile(const CString& source, const CString& target, int failIfExists);

// The value of the key in the section of the ini file: 1 and the value (an empty value
// is read as the empty text); 0 and the value untouched when the file, the section or
// the key is missing.
int ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file);
// The number a hexadecimal text writes ("F23336", "0xF23336", "#F23336"; blanks around
// it are passed over), read up to its first other character and its eighth digit; 0 for
// an empty text or one without a leading digit. Colours are written so (0x00BBGGRR).
DWORD CStringToHex(const CString& text);
// Writes the value (creating the file, the section or the key as needed): 1 done; 0 for
// an empty file path or a failed write.
int WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file);
} // namespace Fun
} // namespace ZvMfc
