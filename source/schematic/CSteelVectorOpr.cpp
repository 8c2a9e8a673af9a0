// Rebar shape documents: loading a rebar item's shape diagram and writing its values in.
#include "CSteelVectorOpr.h"

#include "LogicData/CJtBase.h"
#include "ProjectDataService/CAccessProject_CustomizeSteelDiagramTable.h"
#include "SysDataService/CAccessSysData_SteelDiagramTable.h"
#include "VectorViewLib/CGraphicDocument.h"

#include <map>
#include <memory>

CSteelVectorOpr::CSteelVectorOpr() : m_VectorGraphic(&m_CoordTran) {}

CSteelVectorOpr::CSteelVectorOpr(int zoomMargin) : m_VectorGraphic(&m_CoordTran)
{
    m_VectorGraphic.SetZoomAllMargin(zoomMargin);
    m_VectorGraphic.SetZoomByPixs(1);
}

CSteelVectorOpr::~CSteelVectorOpr() = default;

int CSteelVectorOpr::GetSteelVectorDocumentV2(const CJtBase* item, CGraphicDocument* document)
{
    if (item && item->GetDiagramID() == CustomDiagramId)
        return GetCustomSteelVectorDocumentV2(item, document);
    return GetSysDataSteelVectorDocumentV2(item, document);
}

int CSteelVectorOpr::GetSteelVectorDocument(const CJtBase* item, CGraphicDocument*& document)
{
    if (item && item->GetDiagramID() == CustomDiagramId)
        return GetCustomSteelVectorDocument(item, document);
    return GetSysDataSteelVectorDocument(item, document);
}

int CSteelVectorOpr::ReadDiagramImage(const CJtBase* item, BYTE*& image, long& length)
{
    image = nullptr;
    length = 0;
    if (!item)
        return 0;
    const int id = item->GetDiagramID();
    int found = 0;
    if (id > CProject_CustomizeSteelDiagramTable::CFieldInfo::iLogIdBase)
    {
        CString text;
        text.Format(_T("%d"), id);
        found = CAccessProject_CustomizeSteelDiagramTable().GetSteelData(text, image, length);
    }
    else
        found = CAccessSysData_SteelDiagramTable().GetSteeldiagram(id, image, length);
    if (!found || !image || length < 1)
    {
        delete[] image;
        image = nullptr;
        length = 0;
        return 0;
    }
    return 1;
}

int CSteelVectorOpr::LoadInto(const CJtBase* item, CGraphicDocument* document, BYTE* image, long length)
{
    // The memory file only reads the image; the image stays ours and goes with it.
    CMemFile* file = new CMemFile(1024);
    file->Attach(image, (UINT)length);
    CVectorViewCoordTran* previous = document->GetVectorViewCoordTran();
    document->SetVectorViewCoordTran(&m_CoordTran);
    const int opened = document->OpenDocument(file);
    delete file;
    delete[] image;
    if (!opened)
    {
        // A diagram that does not open leaves the document as it was.
        document->SetVectorViewCoordTran(previous);
        return 0;
    }
    return ReplaceParm(item, document);
}

int CSteelVectorOpr::GetSysDataSteelVectorDocumentV2(const CJtBase* item, CGraphicDocument* document)
{
    BYTE* image = nullptr;
    long length = 0;
    if (!document || !ReadDiagramImage(item, image, length))
        return 0;
    return LoadInto(item, document, image, length);
}

int CSteelVectorOpr::GetSysDataSteelVectorDocument(const CJtBase* item, CGraphicDocument*& document)
{
    BYTE* image = nullptr;
    long length = 0;
    if (!ReadDiagramImage(item, image, length))
        return 0;
    auto created = std::make_unique<CGraphicDocument>();
    if (!LoadInto(item, created.get(), image, length))
        return 0;
    document = created.release();
    return 1;
}

int CSteelVectorOpr::GetCustomSteelVectorDocumentV2(const CJtBase*, CGraphicDocument*)
{
    return 1;
}

int CSteelVectorOpr::GetCustomSteelVectorDocument(const CJtBase*, CGraphicDocument*&)
{
    return 1;
}

int CSteelVectorOpr::ReplaceParm(const CJtBase* item, CGraphicDocument* document)
{
    if (!item || !document)
        return 1;
    const std::map<CString, CString> values = item->GetTextParmValues();
    for (CDrawable* d : document->GetDrawableObjs())
    {
        if (!d || !d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            continue;
        CTextParm* text = static_cast<CTextParm*>(d);
        const auto it = values.find(text->GetParmName());
        if (it != values.end())
            text->SetText(it->second);
    }
    return 1;
}
