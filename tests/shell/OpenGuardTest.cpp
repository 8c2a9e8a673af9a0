// The typed open guard. Invariants: it holds at most one open object; an object of
// another class than T gives 46 with nothing left open and the caller's pointer as it
// was; a failed open passes the host's status through and is logged with the caller's
// source position.
#include "HostSession.h"
#include "TZvAcDbOpenAcTion.h"
#include "TestDrawings.h"

#include "CadBase/CErrLog.h"
#include "CustomEntities/CZvAcEntity.h"

#include <gtest/gtest.h>

using namespace zvtest;

class OpenGuard : public ::testing::Test
{
public:               // the cases name the members
    HostSession host; // the error log lives in its application folder
    TestDrawing drawing;
    AcDbObjectId column, beam, support, door, outline, line;
    void SetUp() override
    {
        column = drawing.Add({ComponentSpec::Entity, 201, 501, L"KZ1", L""});
        beam = drawing.Add({ComponentSpec::Beam, 301, 502, L"KL1", L""});
        support = drawing.Add({ComponentSpec::Support, 301, 502, L"KL1", L""});
        door = drawing.Add({ComponentSpec::Opening, 601, 503, L"M1", L""});
        outline = drawing.Add({ComponentSpec::Outline, 501, 504, L"B1", L""});
        line = drawing.AddLine();
    }
    // Nothing holds the object open: it opens for write.
    static bool Free(AcDbObjectId id)
    {
        AcDbObject* obj = nullptr;
        if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk)
            return false;
        obj->close();
        return true;
    }
    template <class T> Acad::ErrorStatus TryOpen(AcDbObjectId id, bool& untouched, bool& freeAfter)
    {
        T* const sentinel = reinterpret_cast<T*>(0x1);
        T* out = sentinel;
        TZvAcDbOpenAcTion<T> guard;
        Acad::ErrorStatus es = guard.Open(out, id, AcDb::kForRead, false, _T(""), 0);
        untouched = out == sentinel;
        if (es == Acad::eOk)
        {
            EXPECT_EQ(out->objectId(), id);
        }
        freeAfter = Free(id); // open for read by the guard, unless refused
        return es;
    }
};

TEST_F(OpenGuard, OpensOnlyObjectsOfItsClass)
{
    struct Case
    {
        const char* what;
        Acad::ErrorStatus (OpenGuard::*open)(AcDbObjectId, bool&, bool&);
        AcDbObjectId OpenGuard::*id;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {"entity guard on a column", &OpenGuard::TryOpen<CZvAcEntity>, &OpenGuard::column, Acad::eOk},
        {"entity guard on a beam", &OpenGuard::TryOpen<CZvAcEntity>, &OpenGuard::beam, Acad::eOk},
        {"entity guard on a line", &OpenGuard::TryOpen<CZvAcEntity>, &OpenGuard::line,
         Acad::eWrongObjectType},
        {"beam guard on a beam", &OpenGuard::TryOpen<CZvAcLiang>, &OpenGuard::beam, Acad::eOk},
        {"beam guard on a column", &OpenGuard::TryOpen<CZvAcLiang>, &OpenGuard::column,
         Acad::eWrongObjectType},
        {"beam guard on a support", &OpenGuard::TryOpen<CZvAcLiang>, &OpenGuard::support,
         Acad::eWrongObjectType},
        {"support guard on a support", &OpenGuard::TryOpen<CZvAcLiangZZ>, &OpenGuard::support, Acad::eOk},
        {"opening guard on a door", &OpenGuard::TryOpen<CZvAcDwhEnt>, &OpenGuard::door, Acad::eOk},
        {"opening guard on a beam", &OpenGuard::TryOpen<CZvAcDwhEnt>, &OpenGuard::beam,
         Acad::eWrongObjectType},
        {"outline guard on a slab", &OpenGuard::TryOpen<CZvAcDotPolyEnt>, &OpenGuard::outline, Acad::eOk},
        {"outline guard on a column", &OpenGuard::TryOpen<CZvAcDotPolyEnt>, &OpenGuard::column,
         Acad::eWrongObjectType},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        bool untouched = false, freeAfter = false;
        Acad::ErrorStatus es = (this->*c.open)(this->*c.id, untouched, freeAfter);
        EXPECT_EQ(es, c.expected);
        EXPECT_EQ((int)es == 46, c.expected == Acad::eWrongObjectType);
        EXPECT_EQ(untouched, es != Acad::eOk);
        EXPECT_EQ(freeAfter, es != Acad::eOk); // a refused object is not left open
    }
}

TEST_F(OpenGuard, HoldsOneObjectAtATimeAndClosesItAtTheEnd)
{
    CZvAcEntity* ent = nullptr;
    {
        TZvAcDbOpenAcTion<CZvAcEntity> guard;
        ASSERT_EQ(guard.Open(ent, column, AcDb::kForWrite, false, _T(""), 0), Acad::eOk);
        EXPECT_FALSE(Free(column));
        ASSERT_EQ(guard.Open(ent, beam, AcDb::kForWrite, false, _T(""), 0), Acad::eOk);
        EXPECT_TRUE(Free(column)); // the next open closed the first
        EXPECT_FALSE(Free(beam));
        guard.Close();
        EXPECT_TRUE(Free(beam));
        guard.Close(); // nothing held: nothing happens
        ASSERT_EQ(guard.Open(ent, door, AcDb::kForWrite, false, _T(""), 0), Acad::eOk);
        CZvAcEntity* before = ent;
        EXPECT_EQ(guard.Open(ent, line, AcDb::kForRead, false, _T(""), 0), Acad::eWrongObjectType);
        EXPECT_EQ(ent, before);
        EXPECT_TRUE(Free(door)); // the refused open closed what it held, too
        EXPECT_TRUE(Free(line));
        ASSERT_EQ(guard.Open(ent, outline, AcDb::kForWrite, false, _T(""), 0), Acad::eOk);
    }
    EXPECT_TRUE(Free(outline));
}

TEST_F(OpenGuard, AFailedOpenPassesTheStatusAndLogsTheCallersPlace)
{
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, beam, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    ZvCls::oth::CErrLog::Instance()->Clear();

    CZvAcLiang* out = nullptr;
    TZvAcDbOpenAcTion<CZvAcLiang> guard;
    EXPECT_EQ(guard.Open(out, beam, AcDb::kForRead, false, _T(".\\source\\repair\\CRepairComId.cpp"), 214),
              Acad::eWasErased);
    EXPECT_EQ(out, nullptr);
    auto entries = ZvCls::oth::CErrLog::Instance()->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].text.Find(_T(".\\source\\repair\\CRepairComId.cpp(214)")), -1);
    EXPECT_NE(entries[0].text.Find(_T("eWasErased")), -1);
    ASSERT_EQ(guard.Open(out, beam, AcDb::kForRead, true, _T(""), 0), Acad::eOk); // erased on request
    EXPECT_TRUE(out->isErased());
}
