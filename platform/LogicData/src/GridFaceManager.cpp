#include "LogicData/CGridFaceManager.h"

namespace
{
struct ShippedFace
{
    LPCTSTR name;
    LPCTSTR face;
};

// The faces the application ships, by name.
const ShippedFace kShippedFaces[] = {
    {CGridFaceManager::CalItemNameListData,
     _T("混凝土体积\\TJ;模板面积\\MBMJ;钢筋重量\\GJZL;构件数量\\SL;构件长度\\CD;构件面积\\MJ")},
};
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
    auto it = m_faces.find(name);
    return it == m_faces.end() ? CString() : it->second;
}

void CGridFaceManager::SetGridFace(const CString& name, const CString& face)
{
    if (face.IsEmpty())
        m_faces.erase(name);
    else
        m_faces[name] = face;
}

void CGridFaceManager::ResetGridFaces()
{
    m_faces.clear();
    for (const ShippedFace& f : kShippedFaces)
        m_faces[f.name] = f.face;
}
