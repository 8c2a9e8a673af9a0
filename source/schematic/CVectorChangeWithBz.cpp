// The size text of rectangular sections and the rebar description check.
#include "CVectorChangeWithBz.h"

#include "SL_UIFunction.h"
#include "shell/TZvSingleton.inl"

#include "LogicData/CProject_VectorParmsTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "RebarNotationLib/CZvRegOpr.h"

#include <algorithm>
#include <iterator>

template class TZvSingleton<CVectorChangeWithBz>;

namespace
{
// The schematics whose section is a plain rectangle of B by H.
const int kRectangular[] = {10101, 10201, 10301, 10401, 10501, 10601, 11101, 20101,
                            20202, 20401, 60101, 60201, 60301, 60701, 60901};
// The slab-like types whose rebar description is written in the notation.
const int kCheckedTypes[] = {1101, 1102, 1103, 1105, 1106, 1108, 1109, 1110, 1201,
                             1202, 1203, 1204, 1205, 1206, 1208, 1209, 1210};

bool Holds(const int* begin, const int* end, int value)
{
    return std::find(begin, end, value) != end;
}
} // namespace

CVectorChangeWithBz::CVectorChangeWithBz() = default;
CVectorChangeWithBz::~CVectorChangeWithBz() = default;

int CVectorChangeWithBz::GetVectorMode(const int& vectorId)
{
    return Holds(std::begin(kRectangular), std::end(kRectangular), vectorId) ? 1 : 2;
}

int CVectorChangeWithBz::ChangeVector(const int& comId, const CString& text)
{
    const int vectorId = CComponentsContainer::GetComParms_VectorID(comId);
    if (GetVectorMode(vectorId) != 1)
        return 0;
    if (!CZvRegOpr::CheckValue(_T("$500*500$"), text))
        return 3;
    const int star = text.Find(_T('*'));
    if (star < 0)
        return 3;
    const CString b = text.Left(star), h = text.Mid(star + 1);

    using Field = CProject_VectorParmsTable::CFieldInfo;
    CProject_VectorParmsTable* set = nullptr;
    if (!CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, set) || !set)
        return 0;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const CString name = set->GetAsString(Field::parmname, row);
        if (name.CompareNoCase(_T("B")) == 0)
            set->SetAsString(Field::parmvalue, row, b);
        else if (name.CompareNoCase(_T("H")) == 0)
            set->SetAsString(Field::parmvalue, row, h);
    }
    CSLComponentManager::Instance()->SetVectorParmDataSet(comId, set);
    delete set;
    return 0;
}

int CVectorChangeWithBz::CheckGjms(const int& comId, const CString& text)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (!Holds(std::begin(kCheckedTypes), std::end(kCheckedTypes), comType))
        return 1;
    return SL_UIFunction::CheckRegex_RegName(text, _T("A8-500+2B20"));
}
