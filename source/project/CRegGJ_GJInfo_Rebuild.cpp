// Own sections drawn anew from the section entity of their component.
#include "CGJ_UIControl.h"
#include "COwnDrawVectorofInsertPt.h"
#include "CRegGJ_GJInfo.h"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CAccessProject_GraphMapTable.h"
#include "ProjectDataService/CAccessProject_VectorGraphGraphicsTable.h"
#include "ProjectDataService/CAccessProject_VectorGraphTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

#include <cstdlib>
#include <memory>

// Works in stages: read the component's section polyline, draw it on the view, then write the
// result back as a parameter set and as a file image. The early failures return 0 before any of
// these stores, and a catalogue id returns 1 with nothing drawn. After drawing, the 1 comes from
// the second image store.
int CRegGJ_GJInfo::ReBuildOwnVectorFile(int comId)
{
    CVectorViewParm_Parms* view = ParmView();
    view->ResetVectorView();
    CString idText;
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::SL_ParmType,
                                               CComParmsSet_ParmName::VectorID, idText))
        return 0;
    const int vectorId = _wtoi(idText);
    if (vectorId < OWN_VECTOR_ID_BASE)
        return 1; // a catalogue schematic is not drawn from the section

    const CZVVectorEntityInfo* info = CSLComponentManager::Instance()->GetVectorEntityInfo(comId);
    AcDbPolyline* raw = nullptr;
    if (!info || !CGJ_UIControl::Instance()->GetVectorInfo_PolyLine(info, raw) || !raw)
    {
        // The call can report failure with raw already filled, and no unique_ptr owns it yet;
        // delete on a null pointer does nothing.
        delete raw;
        return 0;
    }
    std::unique_ptr<AcDbPolyline> outline(raw);
    const unsigned int n = outline->numVerts();
    if (n == 0)
        return 0;
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    for (unsigned int i = 0; i < n; ++i)
    {
        AcGePoint3d point;
        double bulge = 0.0;
        outline->getPointAt(i, point);
        outline->getBulgeAt(i, bulge);
        points.append(point);
        bulges.append(bulge);
    }
    // A closed polyline does not repeat its first vertex, so the closing side is spelled out for
    // the builder: vertices A, B, C, D become the five points A, B, C, D, A, and the bulges grow
    // by one to stay in step.
    if (outline->isClosed())
    {
        points.append(points[0]);
        bulges.append(bulges[0]);
    }
    outline.reset();

    COwnDrawVectorofInsertPt builder;
    builder.SetVectorPoint(view, CSLComponentManager::Instance()->GetComType(comId));
    CString drawn;
    if (!builder.DrawOwnDrawVector(points, bulges, AcGePoint3d(0, 0, 0), 0, _T(""), drawn))
        return 0;

    view->SetValue(idText);
    {
        std::unique_ptr<CProject_VectorParmsTable> set(new CProject_VectorParmsTable);
        set->InitFieldStr();
        view->GetVectorDataSet(set.get());
        CSLComponentManager::Instance()->SetVectorParmDataSet(comId, set.get());
    }

    CMemFile file(1024);
    view->GetDocument()->StoreToMemFile(&file);
    const long length = (long)file.GetLength();
    BYTE* bytes = file.Detach();
    CAccessProject_VectorGraphTable().SetVectorGraph_VectorID(vectorId, bytes, length);
    int result = 0;
    if (CAccessProject_GraphMapTable().GetGraphicsVectorID(vectorId) >= 1)
        result = CAccessProject_VectorGraphGraphicsTable().SetVectorGraph_VectorID(vectorId, bytes, length)
                     ? 1
                     : 0;
    // Detach hands the buffer over to this function. CMemFile allocates with the C runtime, hence
    // free and not delete, and both stores above read the same bytes, so it must come after them.
    free(bytes);
    return result;
}
