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
