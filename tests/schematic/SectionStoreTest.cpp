// Storing an own-drawn section. Invariants: a stored section is a new pair of own
// schematics holding the drawn document and the description of its VectorInfo; the
// caller gets the id of the current run; nothing stored answers 0 and leaves the id.
#include "SectionFixture.h"

#include "LogicData/CZVVectorEntityInfo.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/ProjectDataServiceDef.h"
#include "SysDataService/CConnectManager.h"

#include <cstdio>

using namespace zvtest;

namespace
{
std::string Hex(const unsigned char* bytes, long length)
{
    std::string out;
    char b[3];
    for (long i = 0; i < length; ++i)
    {
        std::snprintf(b, sizeof b, "%02X", bytes[i]);
        out += b;
    }
    return out;
}
} // namespace

class SectionStore : public SectionFixture
{
protected:
    int Store(int runMode, int outId = -7)
    {
        CZVUI_Context::Instance()->SetSoftRunMode(runMode);
        Outline o = Rectangle();
        EXPECT_EQ(section.CreateOwnDrawVector(o.points, o.bulges, P(150, 250), 1, _T("异形柱"), outId), 1);
        return outId;
    }
};

TEST_F(SectionStore, EachRunGetsItsOwnIdOfTheStoredPair)
{
    EXPECT_EQ(Store(0), OWN_VECTOR_ID_BASE);
    view.GetDocument()->Reset();
    EXPECT_EQ(Store(1), OWN_VECTOR_ID_BASE + 3);
    view.GetDocument()->Reset();
    EXPECT_EQ(Store(2), -7); // neither run: the pair is stored, the id left
    EXPECT_EQ(Query("SELECT vectorid, graphicsid FROM graphmap ORDER BY vectorid"),
              (Rows{{"10000000", "10000001"}, {"10000002", "10000003"}, {"10000004", "10000005"}}));
    EXPECT_EQ(Query("SELECT comtype, name FROM vectorgraph_graphics WHERE vectorid = 10000001"),
              (Rows{{"201", "异形柱"}}));
}

TEST_F(SectionStore, TheStoreHoldsTheDrawnDocumentAndTheDescriptionOfItsText)
{
    Store(0);
    BYTE* image = nullptr;
    long length = 0;
    view.GetDocument()->StoreToBuffer(image, length);
    const std::string document = Hex(image, length);
    delete[] image;

    Outline o = Rectangle();
    CString info;
    CVectorViewParm scratch;
    section.SetVectorPoint(&scratch, 201);
    ASSERT_EQ(section.DrawOwnDrawVector(o.points, o.bulges, P(150, 250), 1, _T(""), info), 1);
    CZVVectorEntityInfo entity;
    ASSERT_EQ(entity.ReadFromDataSet(info), 1);
    unsigned char* described = nullptr;
    entity.WriteToBuffer(described, length);
    const std::string description = Hex(described, length);
    delete[] described;

    EXPECT_EQ(Query("SELECT comtype, name, hex(VectorGraph), hex(vectorinfo) FROM vectorgraph"),
              (Rows{{"201", "异形柱", document, description}}));
    EXPECT_EQ(Query("SELECT hex(VectorGraph) FROM vectorgraph_graphics"), (Rows{{document}}));
    // The stored image opens into what was drawn: the centre, the outline, four labels.
    void* stored = nullptr;
    ASSERT_EQ(CProject_ManageVectorGraph::GetSLVectorData(OWN_VECTOR_ID_BASE, stored, length), 1);
    CGraphicDocument reopened;
    ASSERT_EQ(reopened.OpenDocument(stored, length), 1);
    delete[] static_cast<BYTE*>(stored);
    EXPECT_EQ(reopened.GetDrawableObjs().GetSize(), 2 + 4 * 6);
}

TEST_F(SectionStore, NothingStoredAnswersZeroAndLeavesTheId)
{
    // A rejected outline is not stored.
    int outId = -7;
    Outline flat({P(0, 0), P(100, 0)}, {0, 0});
    EXPECT_EQ(section.CreateOwnDrawVector(flat.points, flat.bulges, P(0, 0), 1, _T("线"), outId), 0);
    EXPECT_EQ(outId, -7);
    EXPECT_TRUE(Query("SELECT vectorid FROM vectorgraph").empty());

    // A store without a project hands back no id.
    project.Close();
    Outline o = Rectangle();
    EXPECT_EQ(section.CreateOwnDrawVector(o.points, o.bulges, P(0, 0), 1, _T("无工程"), outId), 0);
    EXPECT_EQ(outId, -7);
    EXPECT_TRUE(Query("SELECT vectorid FROM vectorgraph").empty());
}
