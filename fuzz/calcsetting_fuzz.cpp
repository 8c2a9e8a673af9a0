// The calculation-setting text forms on any bytes, read as UTF-8 and cut at the first
// three line breaks into a definition, a values text and a code list: the table built
// from the definition, the values (plain and coded) read over it and written back, and
// the code list parsed. A crash, a hang, undefined behaviour or memory out of proportion
// is a fault, and so is a written form with another number of rows than the table.
#include "FuzzTarget.h"

#include "dialogs/CalcSettingText.h"

#include "DataSetLib/NDbDataSet.h"
#include "Win32/Platform.h"

#include <string>

namespace
{
CString Part(const std::wstring& text, size_t& from)
{
    const size_t end = std::min(text.find(L'\n', from), text.size());
    CString part(text.c_str() + from, (int)(end - from));
    from = end < text.size() ? end + 1 : end;
    return part;
}

// No cell, key or caption holds a ";": each came from a text cut at ";".
int Separators(const CString& written)
{
    int n = 0;
    for (int i = 0; i < written.GetLength(); ++i)
        n += written[i] == _T(';');
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring wide = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    size_t at = 0;
    const CString definition = Part(wide, at);
    const CString values = Part(wide, at);
    const CString codeList = Part(wide, at);

    CStringArray defRows, valueRows, colNames, display, codes;
    CalcSettingText::Rows(definition, defRows);
    CalcSettingText::Rows(values, valueRows);
    const int pairs = CalcSettingText::ParseCodePairs(codeList, display, codes);
    if (display.GetSize() != codes.GetSize() || (pairs == 0) != display.IsEmpty())
        __builtin_trap();

    for (bool checkRows : {true, false})
    {
        NDbDataSet table;
        bool wantsCheck = false;
        colNames.RemoveAll();
        if (!CalcSettingText::BuildTable(defRows, checkRows, colNames, table, wantsCheck))
            continue;
        if (checkRows)
        {
            CString caption;
            bool checked = false;
            CalcSettingText::ReadValues(valueRows, (int)defRows.GetSize() - 1, colNames, table, caption,
                                        checked);
            const CString written =
                CalcSettingText::WriteValues(valueRows, colNames, table, wantsCheck, caption, checked);
            const int rows = table.GetRowCount();
            if (Separators(written) != (wantsCheck ? 1 : 0) + (rows > 0 ? rows - 1 : 0))
                __builtin_trap(); // one row written for each table row
        }
        else
        {
            CalcSettingText::ReadCodes(valueRows, colNames, table, display, codes);
            const CString written = CalcSettingText::WriteCodes(colNames, table, display, codes);
            if (Separators(written) != table.GetRowCount())
                __builtin_trap(); // one row written for each table row, each with its ";"
        }
    }
    CStringArray texts;
    CalcSettingText::PickListTexts(codeList, texts);
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // The forms the other modules store: a definition, its values and a code list.
    SaveSeed(dir, "plain", "a$b$c;r1$1$2;r2$3$4\nr1$5$6;r2$7$8\nA\\1;B\\0");
    SaveSeed(dir, "check", "a$b$c;r1$1$2;r2$3$4;&&x\n&&按规范$1;r1$5$6;r2$7$8\n是\\1;否\\0;");
    SaveSeed(dir, "short", "k$v;r1$0;r2$X\nr1$7\nA\\1;B");
    SaveSeed(dir, "one", "k$v\n\n");
}
