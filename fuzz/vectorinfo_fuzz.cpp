// The VectorInfo reader of own-drawn schematics on any text: it reads the text or refuses
// it whole, what it read writes its byte image, a labelled section rebuilds its outline
// from it with the values a view shows, and the rebar module's outline of its section
// entries is built (at most its repeat count's worth); a crash, a hang, undefined behaviour or memory out
// of proportion is a fault.
#include "FuzzTarget.h"

#include "CDrawLableVector.h"
#include "COwnDrawVector.h"

#include "CommonUiLib/CVectorViewParm.h"
#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ObjectARX/AcDbCurves.h"
#include "RebarProjectModule/CreateEntityPubFun.h"
#include "Win32/ZvText.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = Win32::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    CZVVectorEntityInfo info;
    if (info.ReadFromDataSet(CString(text.c_str(), (int)text.size())))
    {
        unsigned char* buffer = nullptr;
        long length = 0;
        info.WriteToBuffer(buffer, length);
        delete[] buffer;
        if (CArray<CZVVectorEntityInfo_SimEnt*>* entries = info.GetVectorDrawInfo())
            for (CZVVectorEntityInfo_SimEnt* entry : *entries)
                if (auto* section = dynamic_cast<CZVVectorEntityInfo_JM*>(entry))
                {
                    AcGePoint3dArray points;
                    AcGeDoubleArray bulges;
                    AcGeVector3d normal(0, 0, 0);
                    CreateEntityPubFun::GetSectionInfo(section->GetBianArr(), 1000000, points, bulges,
                                                       normal);
                }
    }
    static CVectorViewParm* view = []
    {
        auto* v = new CVectorViewParm;
        for (const wchar_t* name : {L"B1", L"B2", L"H1", L"H2", L"N", L"R"})
            v->AddParmText(CGePoint2d(0, 0), L"300", name, 0.0, Gdiplus::Color(0xFF008000), 10, 0);
        return v;
    }();
    CDrawLableVector label;
    AcDbPolyline outline;
    label.BuildPly(view, CString(text.c_str(), (int)text.size()), outline);
    return 0;
}

namespace
{
struct Seed
{
    const char* name;
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    AcGePoint3d insert;
    int comType;
};

// The text an own-drawn section writes for the outline.
std::string SectionText(const Seed& seed)
{
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    for (const AcGePoint3d& p : seed.points)
        points.append(p);
    for (double b : seed.bulges)
        bulges.append(b);
    CVectorViewParm view;
    COwnDrawVector section;
    section.SetVectorPoint(&view, seed.comType);
    CString info;
    if (!section.DrawOwnDrawVector(points, bulges, seed.insert, 1, _T(""), info))
        throw std::runtime_error(std::string("the section draws no text: ") + seed.name);
    return Win32::ToUtf8(std::wstring_view(info.GetString(), (size_t)info.GetLength()));
}
} // namespace

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    const Seed seeds[] = {
        {"rectangle", {{0, 0, 0}, {300, 0, 0}, {300, 500, 0}, {0, 500, 0}}, {0, 0, 0, 0}, {0, 0, 0}, 201},
        {"inserted", {{0, 0, 0}, {300, 0, 0}, {300, 500, 0}, {0, 500, 0}}, {0, 0, 0, 0}, {150, 250, 0}, 201},
        {"arched", {{0, 0, 0}, {400, 0, 0}, {400, 300, 0}, {0, 300, 0}}, {0, 0, 1, 0}, {0, 0, 0}, 504},
        {"lshape",
         {{0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {200, 200, 0}, {200, 500, 0}, {0, 500, 0}},
         {0, 0, -0.3, 0, 0, 0},
         {100, 0, 0},
         608},
    };
    for (const Seed& seed : seeds)
        SaveSeed(dir, std::string(seed.name) + ".txt", SectionText(seed));

    // Sections of circles and repeated edge groups, as the application's other writers give them.
    using Field = CProject_VectorBuildInfoTable::CFieldInfo;
    const std::pair<const char*, const wchar_t*> described[] = {
        {"circle", L"CIRCLE|B1,H1,0;0,0,1;R/2;"},
        {"teeth", L"LINE|0,0,0;B1,0,0;&XHN|B1-100*>N,H1,0;B1-100*>N+50,H1+50*<N,0;|0.25;&LINE|0,H1,0;0,0,0;"},
    };
    for (const auto& [name, edges] : described)
    {
        CProject_VectorBuildInfoTable set;
        set.InitFieldStr();
        const int row = set.InsertRow(0);
        set.SetAsInteger(Field::id, row, 1);
        set.SetAsString(Field::hzxx, row, L"JM");
        set.SetAsString(Field::qdm, row, edges);
        CString xml;
        set.SaveDataSetXMLBuf(xml);
        const CString info = CString(L"B1;H1;0;N;0;A1|A2|;$") + xml;
        SaveSeed(dir, std::string(name) + ".txt",
                 Win32::ToUtf8(std::wstring_view(info.GetString(), (size_t)info.GetLength())));
    }
}
