#pragma once
// The module's resource script (.rc) read at load time: the string table, the version
// block, dialog templates and their initial combo-box items. A module's script lies
// beside the module's file, with the same name and the extension ".rc".
//
// Scripts are read as resource editors write them: in UTF-8 (with or without its mark),
// UTF-16LE with its mark, or a code page that "#pragma code_page" names (936, 65001);
// with "#include", "#define", "#undef" and conditional blocks ("#if", "#ifdef", "#elif",
// ...) over the script's own names, its headers' and those of the platform's headers.
// Where one resource is given in several languages, the one Windows would load for the
// module's language (Chinese, PRC) is kept, else the neutral one. Resources the module
// does not use (menus, icons, TEXTINCLUDE, ...) are read and passed over. What the reader
// does not understand is an error naming the file, the line and the token.
#include "MFC/CString.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MFC
{
struct DialogItemTemplate
{
    std::wstring statement; // DEFPUSHBUTTON, LTEXT, CONTROL, ...
    std::wstring text;
    std::wstring className; // the window class the item is created with
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate
{
    int id = 0; // 0 for a dialog named by a text
    std::wstring caption;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::wstring fontName;
    int fontSize = 0;
    std::vector<DialogItemTemplate> items;
};

class ResourceScript
{
public:
    // Reads the script; throws std::runtime_error "<file>:<line>: <what> '<token>'" for a
    // script it cannot read.
    static std::shared_ptr<ResourceScript> Load(const std::wstring& path);
    // Reads a script held in memory; name stands for its path in errors and includes.
    static std::shared_ptr<ResourceScript> LoadFromMemory(const std::string& bytes, const std::wstring& name);

    const std::wstring* String(UINT id) const;
    const std::wstring* VersionValue(const std::wstring& name) const; // e.g. "ProductVersion"
    const DialogTemplate* Dialog(int id) const;
    const DialogTemplate* Dialog(const std::wstring& name) const; // named by a text, in any case
    // initial items of a dialog's combo boxes: control id -> texts in order
    const std::map<int, std::vector<std::wstring>>* DialogInit(int dialogId) const;
    const std::map<int, std::vector<std::wstring>>* DialogInit(const std::wstring& dialogName) const;
    bool Symbol(const std::string& name, long& value) const; // a "#define" that stands for a number
    const std::wstring& Path() const { return m_path; }

    std::map<UINT, std::wstring> strings;
    std::map<std::wstring, std::wstring> version;
    std::map<int, DialogTemplate> dialogs;
    std::map<std::wstring, DialogTemplate> namedDialogs; // by the name in capitals
    std::map<int, std::map<int, std::vector<std::wstring>>> dialogInit;
    std::map<std::wstring, std::map<int, std::vector<std::wstring>>> namedDialogInit;
    std::map<std::string, long> symbols;

private:
    std::wstring m_path;
};

// The script of a loaded module (nullptr when the module has none).
std::shared_ptr<ResourceScript> ResourcesOf(HINSTANCE module);
// The script that lies beside a module file.
std::shared_ptr<ResourceScript> ResourcesOfFile(const std::wstring& modulePath);
std::wstring ScriptPathForModule(const std::wstring& modulePath);
} // namespace MFC
