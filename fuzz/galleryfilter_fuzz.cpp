// A schematic gallery's filter of any bytes (read as UTF-8), as another module hands it in:
// the catalogue is queried with it. Only the rows of the family whose valuevectorid the
// filter names may come back, in id order; the catalogue itself never changes. A crash, a
// hang or undefined behaviour is a fault.
#include "FuzzTarget.h"

#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysCsfvectordiagramTable.h"
#include "SysDataService/CSysDataFile.h"
#include "Win32/Platform.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
CString Text(const fs::path& p)
{
    return CString(Win32::FromNative(p.string()).c_str());
}

// The system data with one family of five rows (ids 1-5 standing for 101-105) and one of
// another type, connected once for every input.
bool Connected()
{
    static const bool connected = []
    {
        std::string pattern = (fs::temp_directory_path() / "zvgalleryfilter-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data()))
            return false;
        const fs::path file = fs::path(buf.data()) / "sysdata.zvdb";
        if (!CSysDataFile::Create(Text(file)) || !CSysDataFile::Connect(Text(file)))
            return false;
        CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(1);
        int ok = 1;
        for (int i = 1; i <= 5; ++i)
            ok &=
                db->ExecuteSQL(L"INSERT INTO csfvectordiagram (id, comtype, parmName, valuevectorid) VALUES "
                               L"(?1, 201, 'ZJ', ?2)",
                               {i, 100 + i});
        ok &= db->ExecuteSQL(L"INSERT INTO csfvectordiagram (id, comtype, parmName, valuevectorid) VALUES "
                             L"(6, 202, 'ZJ', 103)");
        return ok == 1;
    }();
    return connected;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!Connected())
        throw std::runtime_error("no system data");
    const std::wstring wide = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const CString filter(wide.c_str(), (int)wide.size());
    std::unique_ptr<CSysCsfvectordiagramTable> set(
        CAccessSysData_CsfvectordiagramTable().GetCSFVectorDiagramDataSet(201, L"ZJ", filter, 0));
    if (!set)
        __builtin_trap(); // the catalogue is always there
    CString trimmed = filter;
    trimmed.Trim();
    int last = 0;
    for (int r = 1; r <= set->GetRowCount(); ++r)
    {
        const int id = set->GetAsInteger(CSysCsfvectordiagramTable::CFieldInfo::id, r);
        const int vectorId = set->GetAsInteger(CSysCsfvectordiagramTable::CFieldInfo::valuevectorid, r);
        if (id <= last || id > 5 || vectorId != 100 + id)
            __builtin_trap(); // another family's row, out of order, or one twice
        last = id;
        CString number;
        number.Format(L"%d", vectorId);
        if (!trimmed.IsEmpty() && filter.Find(number) < 0)
            __builtin_trap(); // a row the filter does not name
    }
    std::unique_ptr<CSysCsfvectordiagramTable> all(
        CAccessSysData_CsfvectordiagramTable().GetCSFVectorDiagramDataSet(201, L"ZJ", L"", 0));
    if (!all || all->GetRowCount() != 5)
        __builtin_trap(); // the catalogue changed
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    SaveSeed(dir, "one", "101");
    SaveSeed(dir, "list", "101, 103;105");
    SaveSeed(dir, "blanks", " 102 ; ; ");
    SaveSeed(dir, "words", "101,abc,-5,");
    SaveSeed(dir, "sql", "101) OR (1=1");
    SaveSeed(dir, "empty", "");
}
