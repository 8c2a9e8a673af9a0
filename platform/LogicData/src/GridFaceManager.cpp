/*
 * Keeps the column layouts of the application's grids as texts under their names, in one map held
 * by a single manager object. The constructor fills the map through ResetGridFaces, so the
 * built-in faces are there from the first use. Two come from a fixed table, the others are put
 * together by Layout from lists of field and caption pairs. Callers can replace or remove an entry
 * until the next reset.
 */
#include "LogicData/CGridFaceManager.h"

#include <initializer_list>

namespace
{
// A face is kept as plain text and not checked here: one of the two entries is a list of
// "caption\code" pairs split by ";", the other is grid XML.
struct ShippedFace
{
    LPCTSTR name;
    LPCTSTR face;
};

// The faces the application ships, by name.
const ShippedFace kShippedFaces[] = {
    {CGridFaceManager::CalItemNameListData,
     _T("混凝土体积\\TJ;模板面积\\MBMJ;钢筋重量\\GJZL;构件数量\\SL;构件长度\\CD;构件面积\\MJ")},
    {CGridFaceManager::ComponentDJXS,
     _T("<GridSet><GridHeaderFace>")
     _T("<Section Caption=\"最小直径\" ColumnName=\"zjmin\" Width=\"80\" Alignment=\"right\"/>")
     _T("<Section Caption=\"最大直径\" ColumnName=\"zjmax\" Width=\"80\" Alignment=\"right\"/>")
     _T("<Section Caption=\"搭接形式\" ColumnName=\"djxs\" Width=\"120\"/>")
     _T("</GridHeaderFace></GridSet>")},
};
// The field comes first here, while Layout writes the caption first; swapping the two members
// would exchange headings and column names without a compile error.
struct FaceColumn
{
    LPCTSTR field;
    LPCTSTR caption;
};

// A layout of read-only columns, in order.
CString Layout(std::initializer_list<std::initializer_list<FaceColumn>> groups)
{
    // The groups are written one after another into a single header, so {sizes, rebar} gives the
    // size columns followed by the rebar columns. Captions and fields go in unescaped and must not
    // hold quotes, "&" or "<".
    CString xml = _T("<GridSet><GridHeaderFace>");
    for (const auto& group : groups)
        for (const FaceColumn& c : group)
        {
            CString section;
            section.Format(_T("<Section Caption=\"%s\" ColumnName=\"%s\" Width=\"70\" Alignment=\"center\" ")
                           _T("DisEnable=\"TRUE\" Fix=\"FALSE\"/>"),
                           c.caption, c.field);
            xml += section;
        }
    return xml + _T("</GridHeaderFace></GridSet>");
}

// The faces of the pile-cap atlas picker: one per cap kind of each regional atlas, the
// quantity face with the cap's sizes, its rebar twin "<name>_Gj" with the rebar too.
void AddPileCapFaces(std::map<CString, CString>& faces)
{
    // The lists are named variables because an initializer_list only refers to its elements; they
    // have to live until the Layout calls below are done.
    const std::initializer_list<FaceColumn> rebar = {
        {_T("gj1"), _T("1gj")}, {_T("gj2"), _T("2gj")}, {_T("gj3"), _T("3gj")}, {_T("gj4"), _T("4gj")}};
    const std::initializer_list<FaceColumn> zheSizes = {
        {_T("id"), _T("编号")}, {_T("bp"), _T("bp")},   {_T("h1"), _T("H")},
        {_T("h2"), _T("h")},    {_T("zjj"), _T("S")},   {_T("l1"), _T("L1")},
        {_T("l2"), _T("L2")},   {_T("zdbbc"), _T("a")}, {_T("zdbbc2"), _T("b")}};
    // One field can have different captions in the two atlases: h1 is shown as "H" in the list
    // above and as "H1" here, where "H" belongs to field h.
    const std::initializer_list<FaceColumn> jiangSizes = {
        {_T("id"), _T("编号")}, {_T("a"), _T("A")},   {_T("b"), _T("B")},      {_T("h"), _T("H")},
        {_T("fzbc"), _T("D")},  {_T("h1"), _T("H1")}, {_T("h2"), _T("H2")},    {_T("c"), _T("C")},
        {_T("c1"), _T("C1")},   {_T("c2"), _T("C2")}, {_T("zxfzbc"), _T("a")}, {_T("zxfzbc2"), _T("b")}};
    const CString zhe = Layout({zheSizes}), zheGj = Layout({zheSizes, rebar});
    const CString jiang = Layout({jiangSizes}), jiangGj = Layout({jiangSizes, rebar});
    // Each kind gives two names: "CT1" becomes "CT1_Zhe" and "CT1_Zhe_Gj". All kinds of an atlas
    // share the same two texts. The second loop has a kind list of its own, for example "CT31Y",
    // "CT31F" and "CT32" where this one has "CT3".
    for (LPCTSTR kind : {_T("CT1"), _T("CT2"), _T("CT3"), _T("CT4"), _T("CT51"), _T("CT52"), _T("CT6"),
                         _T("CT71"), _T("CT72"), _T("CT81"), _T("CT82"), _T("CT9")})
    {
        faces[CString(kind) + _T("_Zhe")] = zhe;
        faces[CString(kind) + _T("_Zhe_Gj")] = zheGj;
    }
    for (LPCTSTR kind : {_T("CT1"), _T("CT2"), _T("CT31Y"), _T("CT31F"), _T("CT32"), _T("CT4"), _T("CT51"),
                         _T("CT52"), _T("CT6"), _T("CT72"), _T("CT81"), _T("CT82"), _T("CT9")})
    {
        faces[CString(kind) + _T("_JiangSu")] = jiang;
        faces[CString(kind) + _T("_JiangSu_Gj")] = jiangGj;
    }
}

// The face of the precast-slab picker's component grid.
CString PrecastSlabFace()
{
    return Layout({{{_T("tj_bh"), _T("构件编号")},
                    {_T("tj_name"), _T("构件名称")},
                    {_T("length"), _T("长(mm)")},
                    {_T("width"), _T("宽(mm)")},
                    {_T("height"), _T("厚(mm)")},
                    {_T("volume"), _T("砼用量(m3)")},
                    {_T("material"), _T("材料")}}});
}
} // namespace

CGridFaceManager* CGridFaceManager::Instance()
{
    static CGridFaceManager manager;
    return &manager;
}

CGridFaceManager::CGridFaceManager()
{
    ResetGridFaces();
}

CString CGridFaceManager::GetGridFace(const CString& name) const
{
    // An unknown name gives an empty text, the same answer as for a face that was removed. The
    // search does not add an entry, as operator[] would.
    auto it = m_faces.find(name);
    return it == m_faces.end() ? CString() : it->second;
}

void CGridFaceManager::SetGridFace(const CString& name, const CString& face)
{
    // An empty face removes the entry, a built-in one too; that one comes back only with
    // ResetGridFaces.
    if (face.IsEmpty())
        m_faces.erase(name);
    else
        m_faces[name] = face;
}

void CGridFaceManager::ResetGridFaces()
{
    // Clearing first also drops faces that callers added under names of their own, so afterwards
    // the map holds the built-in faces alone.
    m_faces.clear();
    for (const ShippedFace& f : kShippedFaces)
        m_faces[f.name] = f.face;
    AddPileCapFaces(m_faces);
    m_faces[_T("Select_YZB_Gj")] = PrecastSlabFace();
}
