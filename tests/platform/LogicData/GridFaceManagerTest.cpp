// The named grid faces: one manager for the run, the shipped faces by their names, a face
// replaced for a run and the shipped ones back.
#include "LogicData/CGridFaceManager.h"

#include <gtest/gtest.h>

TEST(GridFaceManager, ShipsTheCalculationItemNamesAndKeepsAReplacedFaceUntilReset)
{
    CGridFaceManager* faces = CGridFaceManager::Instance();
    ASSERT_EQ(faces, CGridFaceManager::Instance());
    faces->ResetGridFaces();
    const CString shipped = faces->GetGridFace(CGridFaceManager::CalItemNameListData);
    EXPECT_FALSE(shipped.IsEmpty());
    EXPECT_EQ(shipped.Find(_T('\\')) > 0, true); // a list string of display and value pairs
    EXPECT_EQ(faces->GetGridFace(_T("calitemnamelistdata")), CString()); // names compare exactly
    EXPECT_EQ(faces->GetGridFace(_T("NoSuchFace")), CString());

    faces->SetGridFace(_T("Select_Test"), _T("<GridSet/>"));
    faces->SetGridFace(CGridFaceManager::CalItemNameListData, _T(""));
    EXPECT_EQ(faces->GetGridFace(_T("Select_Test")), CString(_T("<GridSet/>")));
    EXPECT_EQ(faces->GetGridFace(CGridFaceManager::CalItemNameListData), CString());

    faces->ResetGridFaces();
    EXPECT_EQ(faces->GetGridFace(_T("Select_Test")), CString());
    EXPECT_EQ(faces->GetGridFace(CGridFaceManager::CalItemNameListData), shipped);
}

TEST(GridFaceManager, ShipsTheAtlasPickersFaces)
{
    CGridFaceManager* faces = CGridFaceManager::Instance();
    faces->ResetGridFaces();
    struct Case
    {
        LPCTSTR name;
        LPCTSTR shows; // a field the face binds
        bool rebar;    // binds the rebar fields too
    };
    const Case cases[] = {
        {_T("CT1_Zhe"), _T("zdbbc2"), false},       {_T("CT1_Zhe_Gj"), _T("zdbbc2"), true},
        {_T("CT9_Zhe"), _T("h2"), false},           {_T("CT72_JiangSu"), _T("zxfzbc"), false},
        {_T("CT31F_JiangSu_Gj"), _T("fzbc"), true}, {_T("Select_YZB_Gj"), _T("tj_bh"), false},
    };
    for (const Case& c : cases)
    {
        const CString face = faces->GetGridFace(c.name);
        EXPECT_EQ(face.Left(9), CString(_T("<GridSet>"))) << c.name;
        EXPECT_GE(face.Find(CString(_T("ColumnName=\"")) + c.shows + _T("\"")), 0) << c.name;
        EXPECT_EQ(face.Find(_T("ColumnName=\"gj4\"")) >= 0, c.rebar) << c.name;
    }
    // no Jiangsu face numbered 71, no Zhejiang face 13
    EXPECT_EQ(faces->GetGridFace(_T("CT71_JiangSu")), CString());
    EXPECT_EQ(faces->GetGridFace(_T("CT13_Zhe")), CString());
}
