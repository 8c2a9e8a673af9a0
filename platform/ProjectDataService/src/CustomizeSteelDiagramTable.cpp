#include "ProjectDataService/CAccessProject_CustomizeSteelDiagramTable.h"

#include "TableAccess.h"

#include <climits>
#include <cwctype>
#include <cwchar>

using namespace ProjectDataServiceDetail;

int CAccessProject_CustomizeSteelDiagramTable::GetSteelData(const CString& id, BYTE*& image, long& length)
{
    image = nullptr;
    length = 0;
    // Only a whole decimal number names a diagram.
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(id.GetString(), &end, 10);
    if (id.IsEmpty() || !std::iswdigit(id[0]) || !end || *end != L'\0' || value <= 0 || value > INT_MAX)
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase), _T("SELECT diagram FROM customize_steeldiagram WHERE id = ?1"),
              {(int)value});
    if (!cursor || !cursor->TableNextRow())
        return 0;
    BYTE* data = nullptr;
    int size = 0;
    if (!cursor->GetAsBlob(_T("diagram"), data, size) || !data || size <= 0)
    {
        delete[] data;
        return 0;
    }
    image = data;
    length = size;
    return 1;
}
