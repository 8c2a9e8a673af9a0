/*
 * Turns component type codes into the lists of types they stand for, keeps the list of types
 * chosen for display, and answers a few questions about single components. A code divisible by 100
 * stands for a family, whose types come from CGJType_ListArray; another code stands for itself
 * and, depending on the run mode, for some companion types. The TransComType overloads build on
 * each other: the one for a list calls the one for a code, which adds the run mode.
 */
#include "ComponentService/CZVUI_Context.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "VectorViewLib/CGraphicDocument.h"
#include "ComponentService/CGJType_ListArray.h"

#include <algorithm>

CZVUI_Context* CZVUI_Context::m_pInstance = nullptr;

CZVUI_Context* CZVUI_Context::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CZVUI_Context;
    return m_pInstance;
}

void CZVUI_Context::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CZVUI_Context::GetDisplayToLcfzComTypeArr(CUIntArray& types) const
{
    types.RemoveAll();
    types.Copy(m_arrDisplayToLcfz);
}

void CZVUI_Context::SetDisplayToLcfzComTypeArr(const CUIntArray& types)
{
    m_arrDisplayToLcfz.Copy(types);
}

CString CZVUI_Context::GetComTypeName(int comType) const
{
    CString name;
    CGJType_ListArray::Instance()->GetComTypeName(comType, name);
    return name;
}

// Appends to types without clearing it or looking for duplicates. With slMode set, 701 adds 701,
// 702 and 703; without it, 501 adds 501 and 1201.
void CZVUI_Context::TransComType(int comType, CUIntArray& types, int slMode)
{
    if (comType % 100 == 0)
    {
        const INT_PTR before = types.GetSize();
        CGJType_ListArray::Instance()->GetFamilyTypes(comType, types);
        // A family without listed types stands for itself, so the caller gets at least one code.
        if (types.GetSize() == before)
            types.Add((UINT)comType);
        return;
    }
    types.Add((UINT)comType);
    if (slMode && comType == 701)
    {
        types.Add(702);
        types.Add(703);
    }
    else if (!slMode && comType == 501)
        types.Add(1201);
}

void CZVUI_Context::TransComType(int comType, CUIntArray& types)
{
    TransComType(comType, types, m_nSoftRunMode != RunMode_GJ ? 1 : 0);
}

// Expands the list in place, working from a copy because the list is emptied first. Types keep the
// order in which they first appear: outside RunMode_GJ, 701 and 702 become 701, 702, 703.
void CZVUI_Context::TransComType(CUIntArray& types)
{
    CUIntArray codes;
    codes.Copy(types);
    types.RemoveAll();
    CUIntArray part;
    for (UINT code : codes)
    {
        part.RemoveAll();
        TransComType((int)code, part);
        for (UINT t : part)
            if (std::find(types.begin(), types.end(), t) == types.end())
                types.Add(t);
    }
}

// Unlike TransComType, this replaces the list and adds no companions: 701 gives just 701.
void CZVUI_Context::GetComTypeArray_ComType(int comType, CUIntArray& types) const
{
    types.RemoveAll();
    if (comType % 100 == 0)
        CGJType_ListArray::Instance()->GetFamilyTypes(comType, types);
    if (types.IsEmpty())
        types.Add((UINT)comType);
}

void CZVUI_Context::GetComType_Array(CArray<CStringArray>& groups) const
{
    groups.RemoveAll();
    CUIntArray families;
    CGJType_ListArray::Instance()->GetFamilies(families);
    for (UINT family : families)
    {
        CUIntArray types;
        CGJType_ListArray::Instance()->GetFamilyTypes((int)family, types);
        CStringArray group;
        for (UINT type : types)
        {
            CString code;
            code.Format(_T("%u"), type);
            group.Add(code);
        }
        // A family without types gets no group, so a group's index need not match its family's.
        if (!group.IsEmpty())
            groups.Add(group);
    }
}

int CZVUI_Context::CheckOwnGangJinIsOk(int comId)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType <= 0)
        return 0;
    void* image = nullptr;
    long length = 0;
    // Without a stored drawing, only a component of OwnGangJinComType fails the check.
    if (!CAccessProject_OwnGangjinVectorTable().GetOwnGangjinVector(comId, image, length))
        return comType == OwnGangJinComType ? 0 : 1;
    CGraphicDocument document;
    const int opened = document.OpenDocument(image, length);
    // The image is ours to free, whether or not the document opened.
    delete[] static_cast<BYTE*>(image);
    return opened ? 1 : 0;
}

// Null when the lookup reports failure, whatever it left in the pointer.
NDataModelDataSet* CZVUI_Context::GetComponentJSSZ(int comId)
{
    NDataModelDataSet* set = nullptr;
    return CSLComponentManager::Instance()->GetComParmDataSet(comId, set) ? set : nullptr;
}
