/*
 * Holds the fixed table of component types in a map keyed by type code and answers name and family
 * queries from it. The map keeps the codes ascending, and the family walks rely on that order. A
 * second table gives the short names for numbering, with the display name as the fallback.
 */
#include "ComponentService/CGJType_ListArray.h"
#include "TypeNames.h"

CGJType_ListArray* CGJType_ListArray::m_pInstance = nullptr;

namespace
{
struct TypeName
{
    int comType;
    const wchar_t* name;
};
// The application's type list: each family heading, then its types.
const TypeName kTypes[] = {
    {100, L"基础"},     {101, L"独立基础"},    {102, L"条形基础"}, {103, L"筏板基础"},  {104, L"桩承台"},
    {200, L"柱"},       {201, L"框架柱"},      {202, L"构造柱"},   {203, L"暗柱"},      {204, L"端柱"},
    {300, L"梁"},       {301, L"梁跨"},        {302, L"框架梁"},   {303, L"次梁"},      {304, L"连梁"},
    {305, L"圈梁"},     {306, L"过梁"},        {313, L"基础梁"},   {317, L"异形梁"},    {400, L"墙"},
    {401, L"混凝土墙"}, {402, L"砌体墙"},      {403, L"保温墙"},   {500, L"板"},        {501, L"现浇板"},
    {502, L"预制板"},   {503, L"楼梯"},        {600, L"门窗洞"},   {601, L"门"},        {602, L"窗"},
    {603, L"墙洞"},     {604, L"壁龛"},        {700, L"装饰"},     {701, L"房间"},      {702, L"楼地面"},
    {703, L"天棚"},     {1100, L"零星构件"},   {1101, L"挑檐"},    {1102, L"散水"},     {1200, L"钢筋构件"},
    {1201, L"板筋"},    {1206, L"自定义钢筋"}, {1300, L"土方"},    {1301, L"基坑土方"}, {1302, L"大开挖土方"},
};

// The abbreviations new components of a type are named after in the quantity run.
const TypeName kNamePrefixes[] = {
    {101, L"DJ"},  {102, L"TJ"}, {104, L"CT"}, {201, L"KZ"}, {202, L"GZ"}, {203, L"AZ"}, {204, L"DZ"},
    {302, L"KL"},  {303, L"L"},  {304, L"LL"}, {305, L"QL"}, {306, L"GL"}, {313, L"JL"}, {401, L"Q"},
    {402, L"QTQ"}, {501, L"B"},  {503, L"LT"}, {601, L"M"},  {602, L"C"},  {603, L"DK"}, {701, L"FJ"},
};
} // namespace

// Shared with the rebar type list. On 0 the name is left as it was, and the callers then put in
// the display name.
int ComponentServiceDetail::NamePrefix(int comType, CString& name)
{
    for (const TypeName& t : kNamePrefixes)
        if (t.comType == comType)
        {
            name = t.name;
            return 1;
        }
    return 0;
}

CGJType_ListArray::CGJType_ListArray()
{
    // The map sorts by code, so the order of the table does not matter; a code entered twice would
    // keep its last name.
    for (const TypeName& t : kTypes)
        m_mapName[t.comType] = t.name;
}

CGJType_ListArray* CGJType_ListArray::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CGJType_ListArray;
    return m_pInstance;
}

void CGJType_ListArray::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CGJType_ListArray::GetComTypeName(int comType, CString& name) const
{
    auto it = m_mapName.find(comType);
    if (it == m_mapName.end())
        return 0;
    name = it->second;
    return 1;
}

void CGJType_ListArray::GetAllComTypeArray(CStringArray& types) const
{
    types.RemoveAll();
    for (const auto& [comType, name] : m_mapName)
    {
        CString entry;
        entry.Format(_T("%d|%s"), comType, name.GetString());
        types.Add(entry);
    }
}

void CGJType_ListArray::GetFamilyTypes(int comType, CUIntArray& types) const
{
    const int family = comType / 100;
    // For 317 the family is 3: the walk starts at 300, skips that heading, collects 301 to 306,
    // 313 and 317, and stops at 400. Any code of the family gives the same result.
    for (auto it = m_mapName.lower_bound(family * 100); it != m_mapName.end() && it->first / 100 == family;
         ++it)
        if (it->first % 100 != 0)
            types.Add((UINT)it->first);
}

void CGJType_ListArray::GetFamilies(CUIntArray& families) const
{
    // Families without an entry do not appear: 700 is followed by 1100.
    for (const auto& [code, name] : m_mapName)
        if (code % 100 == 0)
            families.Add((UINT)code);
}

int CGJType_ListArray::GetComponentName(int comType, CString& name) const
{
    // Unknown codes must leave here, since at() below throws for them. 201 gives "KZ"; 103 has no
    // abbreviation and gives its display name.
    if (!m_mapName.count(comType))
        return 0;
    if (!ComponentServiceDetail::NamePrefix(comType, name))
        name = m_mapName.at(comType);
    return 1;
}
