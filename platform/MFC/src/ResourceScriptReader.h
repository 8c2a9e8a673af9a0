#pragma once
// The reader behind MFC::ResourceScript. Preprocessing (each file's encoding, includes,
// defines, conditional blocks) turns a script into tokens; the parser reads its statements
// into resources of each language, of which the script keeps the one Windows would load.
#include "MFC/Resources.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace MFC::rcscript
{
enum class Tok
{
    End,
    Ident,
    Number,
    String,
    Punct
};

struct Token
{
    Tok kind = Tok::End;
    std::wstring text;     // the identifier, the punctuator, a string's text, a number as written
    uint64_t number = 0;   // a number's value
    bool overflow = false; // the number does not fit in 64 bits
    bool wide = false;     // an L"" string
    int file = 0;          // index into Files::names
    int line = 0;
    int column = 0;
};

// The files read for one script, named in its errors.
struct Files
{
    std::vector<std::wstring> names;
};

// Throws std::runtime_error "<file>:<line>: <what> '<token>'".
[[noreturn]] void Fail(const Files& files, const Token& at, const std::string& what);

struct Macro
{
    std::vector<Token> body;
    bool function = false; // a function-like macro: refused where it is used
};

struct Preprocessed
{
    std::vector<Token> tokens; // the active text with its macros expanded
    std::map<std::string, Macro> macros;
    std::map<std::string, long> values; // of the macros that stand for a number
};

// Reads the script of these bytes, which stands at path, with what it includes.
Preprocessed Preprocess(Files& files, const std::wstring& path, const std::string& bytes);

// How far parentheses, blocks, macros and includes may nest, so that no script can
// exhaust the stack.
constexpr int kMaxNesting = 64;

// Evaluates an expression of tokens from pos on and leaves pos after it. The preprocessor
// takes C's operators on 64 bits, an unknown name standing for 0; a statement takes the
// resource compiler's ("A | B | NOT C" on top of base), 32 bits wide, every name known.
enum class ExprMode
{
    Preprocessor,
    Statement
};
int64_t Evaluate(const Files& files, const std::vector<Token>& tokens, size_t& pos, ExprMode mode,
                 uint32_t base = 0);

// The value of a name of the Win32 headers (ids, styles, languages, resource types).
bool BuiltinValue(const std::string& name, long& value);
// The window class a name of a CONTROL statement stands for (BUTTON, WC_LISTVIEW, ...).
const wchar_t* BuiltinClassName(const std::string& name);
// A header of the platform whose names are built in, and which is not read.
bool IsPlatformHeader(const std::wstring& includeName);

// A resource's name as it is kept and looked up: in capitals, as the resource compiler keeps it.
std::wstring NameInCapitals(std::wstring name);

// Reads the statements into rc, keeping of each resource the language nearest to preferred.
void Parse(ResourceScript& rc, const Files& files, const Preprocessed& pre, LANGID preferred);
} // namespace MFC::rcscript
