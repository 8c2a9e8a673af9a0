// The colour-scheme reader on any text: a scheme file's text read into a colour table and
// its colours taken by the rows of a dialog's table, or refused; a crash, a hang,
// undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "dialogs/CDlg_ChangeGJColor.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "Win32/Platform.h"

#include <memory>

namespace
{
// A dialog's table: a group, two types and the axis grid twice.
std::unique_ptr<NDataModelDataSet> DialogTable()
{
    std::unique_ptr<NDataModelDataSet> colors(CDlg_ChangeGJColor::CreateColorDataSet());
    const int types[] = {200, 201, 302, 1001, 1002};
    for (int type : types)
    {
        const int r = colors->InsertRow(0);
        colors->SetAsInteger(_T("comtype"), r, type);
        colors->SetAsInteger(_T("color"), r, (int)(0xC3000000u | (unsigned)(type % 250)));
        colors->SetAsInteger(_T("showcolor"), r, (int)(0xC2000000u | (unsigned)type));
    }
    return colors;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring wide = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const CString text(wide.c_str(), (int)wide.size());
    std::unique_ptr<NDataModelDataSet> scheme(CDlg_ChangeGJColor::CreateColorDataSet());
    if (!CDlg_ChangeGJColor::ReadColorScheme(text, *scheme))
        return 0;
    std::unique_ptr<NDataModelDataSet> colors = DialogTable();
    const int rows = colors->GetRowCount();
    if (CDlg_ChangeGJColor::TakeSchemeColors(colors.get(), *scheme) > rows || colors->GetRowCount() != rows)
        __builtin_trap(); // a scheme changes colours, never rows
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // Schemes as the dialog writes them: its whole table, a table without rows, another
    // data set's text.
    std::unique_ptr<NDataModelDataSet> colors = DialogTable();
    colors->SetAsString(_T("comtypename"), 4, _T("轴网(解锁)"));
    colors->SetAsInteger(_T("iscolorchanged"), 2, 1);
    CString xml;
    colors->SaveDataSetXMLBuf(xml);
    SaveSeed(dir, "scheme.clr", Win32::ToUtf8(xml.GetString()));
    std::unique_ptr<NDataModelDataSet> empty(CDlg_ChangeGJColor::CreateColorDataSet());
    empty->SaveDataSetXMLBuf(xml);
    SaveSeed(dir, "empty.clr", Win32::ToUtf8(xml.GetString()));
    NDataModelDataSet other;
    other.AddField(_T("comtype"), 15, 0);
    other.SetAsString(_T("comtype"), other.InsertRow(0), _T("201x"));
    other.SaveDataSetXMLBuf(xml);
    SaveSeed(dir, "other.clr", Win32::ToUtf8(xml.GetString()));
}
