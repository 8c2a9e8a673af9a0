// The catalogue's schematic families and their libraries as the galleries read them.
//
// Invariants: a family's rows come by id with every field but the image, narrowed by type,
// key name and rebar mode, and by a filter only to the ids it names, the filter being read
// as data; a picture is found by the row's id, with the type and mode checked when asked;
// every set is the caller's own.
#include "SysDataFixture.h"
#include "SqliteProbe.h"
#include "ScriptedUser.h"
#include "TempDir.h"

#include "SysDataService/CAccessSysData_CsflibTable.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysCsflibTable.h"
#include "SysDataService/CSysCsfvectordiagramTable.h"
#include "SysDataService/CSysDataFile.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using zvtest::Rows;
using Diagram = CSysCsfvectordiagramTable::CFieldInfo;

// SetUp writes a small catalogue whose rows differ from one another in one property at a time, so
// each expected result shows which property was compared. Family reduces a data set to its picture
// numbers for the table of filter cases; the other tests read sets, pictures and libraries
// directly. Sets are held in unique_ptr and picture buffers are freed with delete[], since both
// belong to the caller. The connection comes from the base fixture, which also releases it.
class GalleryTables : public SysDataFixture
{
protected:
    void SetUp() override
    {
        // Ids are inserted out of order, so sorting by id is visible. Row 3 has no image, row 4
        // differs from row 2 in its mode, row 5 has the name in lower case and row 6 another type.
        // The library codes are out of order as well.
        MakeSysData(
            "INSERT INTO csfvectordiagram (id, comtype, parmName, valuevectorid, viewtext, gangjin_mode, "
            "Msg, "
            "VectorGraph) VALUES "
            "(7, 201, 'ZJ', 20103, '三', 0, '第三', X'0303'), (2, 201, 'ZJ', 20101, '一', 0, '第一', X'01'), "
            "(3, 201, 'ZJ', 20102, '二', 0, '', NULL), (4, 201, 'ZJ', 20101, '一', 1, '模式一', X'11'), "
            "(5, 201, 'zj', 20109, '小写', 0, '', X'09'), (6, 202, 'ZJ', 20201, '别型', 0, '', X'22');"
            "INSERT INTO csflib (id, comtype, parmName, libcode, des) VALUES "
            "(1, 201, 'ZJ', '02', '圆形'), (2, 201, 'ZJ', '01', '矩形'), (3, 201, 'ZJ', '0101', '普通'), "
            "(4, 201, 'JD', '01', '别族'), (5, 202, 'ZJ', '01', '别型');");
    }

    // The valuevectorid of every row of the family, in row order.
    std::vector<int> Family(int comType, const wchar_t* name, const wchar_t* filter, int mode)
    {
        std::unique_ptr<CSysCsfvectordiagramTable> set(
            CAccessSysData_CsfvectordiagramTable().GetCSFVectorDiagramDataSet(comType, name, filter, mode));
        std::vector<int> ids;
        // A null set means the read failed, while an empty one is a valid answer. Without the
        // recorded failure, the cases that expect no rows would pass on a null set.
        if (!set)
        {
            ADD_FAILURE() << "no set";
            return ids;
        }
        // Rows of a data set are numbered from 1 to GetRowCount() inclusive.
        for (int r = 1; r <= set->GetRowCount(); ++r)
            ids.push_back(set->GetAsInteger(Diagram::valuevectorid, r));
        return ids;
    }
};

TEST_F(GalleryTables, AFamilyComesByIdNarrowedByTypeNameModeAndFilter)
{
    struct Case
    {
        int comType;
        const wchar_t* name;
        const wchar_t* filter;
        int mode;
        std::vector<int> ids;
    };
    // A comma or a semicolon separates ids, blanks around them are ignored, and a piece that is
    // not a number is dropped: "20101,abc," leaves 20101. When the filter has text but no usable
    // id, as with "abc", the result is empty rather than the whole family.
    const Case cases[] = {
        {201, L"ZJ", L"", 0, {20101, 20102, 20103}}, // by id, the picture-less row too
        {201, L"ZJ", L"", 1, {20101}},
        {201, L"zj", L"", 0, {20109}}, // the name compares exactly
        {202, L"ZJ", L"", 0, {20201}},
        {201, L"ZJ", L"20103,20101", 0, {20101, 20103}}, // the rows' order, not the filter's
        {201, L"ZJ", L" 20102 ; 99999 ", 0, {20102}},
        {201, L"ZJ", L"20101,abc,", 0, {20101}},
        {201, L"ZJ", L"abc", 0, {}},
        {201, L"ZJ", L"0 OR 1=1", 0, {}},
        {201, L"ZJ", L"1) OR (1=1", 0, {}},
        {201, L"ZJ", L"  ", 0, {20101, 20102, 20103}}, // blanks are no filter
        {203, L"ZJ", L"", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Family(c.comType, c.name, c.filter, c.mode), c.ids)
            << c.comType << " " << zvtest::Utf8(std::wstring(c.name)) << " filter "
            << zvtest::Utf8(std::wstring(c.filter)) << " mode " << c.mode;

    std::unique_ptr<CSysCsfvectordiagramTable> set(
        CAccessSysData_CsfvectordiagramTable().GetCSFVectorDiagramDataSet(201, L"ZJ", L"", 0));
    ASSERT_TRUE(set);
    // Row 1 is the row with id 2, though the row with id 7 was inserted first.
    EXPECT_EQ(set->GetAsInteger(Diagram::id, 1), 2);
    EXPECT_EQ(set->GetAsString(Diagram::Msg, 1), CString(L"第一"));
    EXPECT_EQ(set->GetAsString(Diagram::viewtext, 3), CString(L"三"));
    EXPECT_EQ(set->GetAsString(Diagram::VectorGraph, 1), CString()); // images are fetched one by one
    // The row leaves the caller's set in memory; the table still counts six.
    set->DeleteRow(1);
    EXPECT_EQ(zvtest::ReadRows(sysData, "SELECT count(*) FROM csfvectordiagram"), (Rows{{"6"}}));
}

TEST_F(GalleryTables, APictureIsFoundByItsRowsIdWithTypeAndModeCheckedWhenAsked)
{
    CAccessSysData_CsfvectordiagramTable catalogue;
    struct Case
    {
        int id;
        int comType;
        int mode;
        std::vector<BYTE> bytes; // empty: none
    };
    // A type of -1 switches the type check off, but the mode is still compared: id 7 is found with
    // type -1 and mode 0 and refused with mode 1. Id 3 exists without an image and id 99 does not
    // exist; both give 0.
    const Case byType[] = {
        {7, 201, 0, {3, 3}}, {7, -1, 0, {3, 3}}, {7, 202, 0, {}}, {7, 201, 1, {}},
        {4, -1, 1, {0x11}},  {3, 201, 0, {}},    {99, -1, 0, {}},
    };
    for (const Case& c : byType)
    {
        // Both outputs start with junk, so a failed lookup has to reset the pointer itself. Were
        // it left at 1, the range below would be built from a bad address.
        void* image = reinterpret_cast<void*>(1);
        long length = -1;
        const int found = catalogue.GetVectorGraph(c.id, c.comType, c.mode, image, length);
        EXPECT_EQ(found, c.bytes.empty() ? 0 : 1) << c.id << " " << c.comType << " " << c.mode;
        const BYTE* bytes = static_cast<const BYTE*>(image);
        // A null image gives the empty range from null to null, equal to a case without bytes.
        EXPECT_EQ(std::vector<BYTE>(bytes, bytes + (bytes ? length : 0)), c.bytes) << c.id;
        // The buffer is the caller's and was made with new[]; delete[] on null does nothing.
        delete[] static_cast<BYTE*>(image);
    }
    // by id alone: the other numbers are not read
    for (int mode : {0, 5})
    {
        void* image = nullptr;
        long length = 0;
        // Row 4 has type 201 and mode 1, and neither 0 nor 5 matches those, yet its one-byte
        // picture is found both times.
        EXPECT_EQ(catalogue.GetVectorGraph(4, image, length, mode, mode), 1);
        EXPECT_EQ(length, 1);
        delete[] static_cast<BYTE*>(image);
    }
    void* image = reinterpret_cast<void*>(1);
    long length = -1;
    // The row exists but its image is NULL: this counts as not found, and both junk outputs are
    // overwritten.
    EXPECT_EQ(catalogue.GetVectorGraph(3, image, length, 0, 0), 0);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(length, 0);
}

TEST_F(GalleryTables, LibrariesOfAFamilyComeByCode)
{
    std::unique_ptr<CSysCsflibTable> libs(CAccessSysData_CsflibTable().GetLibDataSet(201, L"ZJ"));
    ASSERT_TRUE(libs);
    std::vector<std::wstring> rows;
    for (int r = 1; r <= libs->GetRowCount(); ++r)
        rows.push_back((libs->GetAsString(CSysCsflibTable::CFieldInfo::libcode, r) + L" " +
                        libs->GetAsString(CSysCsflibTable::CFieldInfo::des, r))
                           .GetString());
    // Codes sort as text: "01" comes before "0101", of which it is a prefix, and both before "02".
    // The rows of family JD and of type 202 are left out.
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"01 矩形", L"0101 普通", L"02 圆形"}));
    libs->DeleteRow(1);
    EXPECT_EQ(zvtest::ReadRows(sysData, "SELECT count(*) FROM csflib"), (Rows{{"5"}}));

    std::unique_ptr<CSysCsflibTable> none(CAccessSysData_CsflibTable().GetLibDataSet(203, L"ZJ"));
    // An unknown family gives an empty set; null is what a missing connection gives, as the next
    // test shows.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetRowCount(), 0);
}

TEST_F(GalleryTables, WithoutTheSystemDataEveryReadGivesNothing)
{
    // Drops the connection made in SetUp. TearDown calls Release once more, so a repeated call has
    // to be harmless.
    CConnectManager::Release();
    EXPECT_EQ(CAccessSysData_CsfvectordiagramTable().GetCSFVectorDiagramDataSet(201, L"ZJ", L"", 0), nullptr);
    EXPECT_EQ(CAccessSysData_CsflibTable().GetLibDataSet(201, L"ZJ"), nullptr);
    void* image = nullptr;
    long length = 0;
    EXPECT_EQ(CAccessSysData_CsfvectordiagramTable().GetVectorGraph(7, 201, 0, image, length), 0);
}
