// XML text and byte buffers of a data set. Invariant: what is saved loads back cell
// for cell (Chinese text, empty text versus no value, integers, doubles bit for bit,
// blobs), and a text or buffer that cannot be read leaves the set as it was.
#include "CodecCases.h"

#include "DataSetLib/CConnect_sqlite.h"
#include "DataSetLib/CZV_StorageDataSet.h"
#include "DataSetLib/NDbDataSet.h"
#include "Win32/Platform.h"
#include "Win32/ZvBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace
{
// A table class as the libraries write them.
class CTestParmTable : public CZV_StorageDataSet
{
public:
    // The constructor only names the table. The columns come from InitFieldStr, so each test calls
    // it on a new object before anything else; a set that skipped it would have no fields to fill.
    CTestParmTable() { SetTableName(L"parms"); }
    void InitFieldStr() override
    {
        // The order of the AddField calls fixes the column numbers 0 to 4, and with them the cell
        // names c0 to c4 in the XML text. Adding a field here also changes the field counts of 5
        // and 6 that later tests expect.
        SetFieldPK(AddField(L"id", ftInteger, 0), 1);
        AddField(L"parmname", ftWideString, 50);
        AddField(L"parmvalue", ftWideString, 255);
        AddField(L"ratio", ftFloat, 0);
        AddField(L"image", ftBlob, 0);
    }
};

// One blob with each byte value exactly once, so a coding that loses or stops at some value, zero
// included, shows up. The counter is an int because a BYTE would wrap from 255 to 0 and the loop
// would not end.
std::vector<BYTE> AllBytes()
{
    std::vector<BYTE> b(256);
    for (int i = 0; i < 256; ++i)
        b[(size_t)i] = (BYTE)i;
    return b;
}

// Seven rows of edge cases. The row counts 7 and 8 in the tests below rest on this number, and so
// does the filter on id, which needs some ids above 2 (3, 4 and 2147483647) and some not.
void FillSample(NDataModelDataSet& set)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Sample
    {
        // The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit an
        // int, and the minus is applied only after the literal has its type.
        int id;
        const wchar_t* name; // null: no value
        const wchar_t* value;
        double ratio;
        // Tells a missing ratio from a stored one, since a double has no spare value for it: NaN
        // and -0.0 are samples themselves. Row 4 carries 1.0 / 3.0 but is marked false, so that
        // number is not stored.
        bool hasRatio;
        std::vector<BYTE> image;
        // Row 2 has an empty image with true, row 3 an empty image with false: the first must come
        // back as an empty blob, the second as no value.
        bool hasImage;
    } rows[] = {
        {1, L"首层", L"钢筋 \"HRB400\" <直径> & 'x'", 0.1, true, {0, 1, 2, 0xFF}, true},
        {2, L"", nullptr, -0.0, true, {}, true}, // empty text, missing text, empty blob
        {3, nullptr, L"line1\nline2\ttab\r\n  lead", 1e308, true, {}, false},
        {4, L"  spaced  ", L"", 1.0 / 3.0, false, AllBytes(), true},
        {-2147483647 - 1, L"ȀԀ＀\u00A0\u3000", L"\x01\x1F", nan, true, {0}, true},
        {2147483647, L"<![CDATA[x]]>", L"]]>", -std::numeric_limits<double>::infinity(), true, {'A'}, true},
        {0, L"5e-324", L"x", std::numeric_limits<double>::denorm_min(), true, {1, 2}, true},
    };
    for (const Sample& s : rows)
    {
        // The returned row number addresses the cells below. LoadFlagsAppendOrReplace expects the
        // first sample in row 1, so InsertRow(0) has to add at the end.
        int r = set.InsertRow(0);
        set.SetAsInteger(L"id", r, s.id);
        // Skipping the setter is what leaves a cell without a value. The L"" of row 2 is a
        // non-null pointer, so it is set and becomes empty text.
        if (s.name)
            set.SetAsString(L"parmname", r, s.name);
        if (s.value)
            set.SetAsString(L"parmvalue", r, s.value);
        if (s.hasRatio)
            set.SetAsDouble(L"ratio", r, s.ratio);
        if (s.hasImage)
            set.SetAsBlob(L"image", r, s.image.data(), (int)s.image.size());
    }
}

std::vector<BYTE> Blob(const NDataModelDataSet& set, int row)
{
    // GetAsBlob hands over an array that the caller must release with delete[], hence the copy
    // into a vector. A null pointer with length 0 gives an empty vector, so this helper cannot
    // tell an empty blob from a missing one; ExpectSameCells compares IsNull first for that.
    BYTE* data = nullptr;
    int length = 0;
    set.GetAsBlob(L"image", row, data, length);
    std::vector<BYTE> out(data, data + length);
    delete[] data;
    return out;
}

// Cell for cell, with empty versus missing and doubles bit for bit.
void ExpectSameCells(const NDataModelDataSet& a, const NDataModelDataSet& b)
{
    // A failing ASSERT leaves only this helper, not the test that called it. Stopping here keeps
    // the loops from asking b for rows or fields it does not have.
    ASSERT_EQ(a.GetRowCount(), b.GetRowCount());
    ASSERT_EQ(a.GetFieldCount(), b.GetFieldCount());
    // Rows count from 1 and columns from 0. The cells of b are found by the field names of a, so
    // the column order of b is not checked, nor are its field types.
    for (int r = 1; r <= a.GetRowCount(); ++r)
        for (int c = 0; c < a.GetFieldCount(); ++c)
        {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            CString name = a.GetFieldName(c);
            ASSERT_EQ(a.IsNull(name, r), b.IsNull(name, r));
            if (a.GetFieldDataType(c) == ftFloat)
            {
                double x = a.GetAsDouble(name, r), y = b.GetAsDouble(name, r);
                // Comparing with == would accept 0.0 for -0.0 and reject NaN against the same NaN.
                // The bytes decide both cases correctly.
                EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << x << " " << y;
            }
            else if (a.GetFieldDataType(c) == ftBlob)
                EXPECT_EQ(Blob(a, r), Blob(b, r));
            else
                EXPECT_EQ(a.GetAsString(name, r), b.GetAsString(name, r));
        }
}

class XmlFixture : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so a filter set on source in one test does
    // not reach the next.
    void SetUp() override
    {
        source.InitFieldStr();
        FillSample(source);
    }
    CTestParmTable source;
};

TEST_F(XmlFixture, XmlRoundTripKeepsEveryCell)
{
    CString xml;
    ASSERT_EQ(source.SaveDataSetXMLBuf(xml), 1);
    ASSERT_FALSE(xml.IsEmpty());

    // First a set whose fields already exist, then one that has none: the two ways a field of the
    // text can meet the set.
    CTestParmTable own;
    own.InitFieldStr();
    ASSERT_EQ(own.LoadDataSetXMLBuf(xml, 0), 1);
    ExpectSameCells(source, own);

    NDataModelDataSet bare; // no fields: they come from the text
    ASSERT_EQ(bare.LoadDataSetXMLBuf(xml, 0), 1);
    ExpectSameCells(source, bare);
    // ExpectSameCells asks only the source for its types and ignores key and blob marks, so what
    // the bare set took from the text is checked here.
    EXPECT_EQ(bare.GetFieldDataType(bare.GetColNum(L"ratio")), ftFloat);
    EXPECT_TRUE(bare.GetField(L"id")->IsPK());
    EXPECT_TRUE(bare.GetField(L"image")->IsUpdateAsBlobFiled());

    CString again;
    bare.SaveDataSetXMLBuf(again);
    EXPECT_EQ(again, xml) << "saving what was loaded gives the same text";
}

// The same document written otherwise than the set writes it (a comment, blanks between
// elements, other escapes) loads into the same set: the set's own text and any other are
// read alike.
TEST_F(XmlFixture, TheSameDocumentWrittenOtherwiseLoadsAlike)
{
    CString xml;
    source.SaveDataSetXMLBuf(xml);
    const std::wstring own(xml.GetString());
    // Replaces each occurrence in a copy, leaving own as it is. The search goes on behind the
    // inserted text because some replacements contain what they replace: "<R " becomes "\n  <R ",
    // and searching from the same place would find it again without end.
    auto replaced = [&](const std::wstring& from, const std::wstring& to)
    {
        std::wstring t = own;
        for (size_t at = t.find(from); at != std::wstring::npos; at = t.find(from, at + to.size()))
            t.replace(at, from.size(), to);
        return t;
    };
    const std::pair<const char*, std::wstring> variants[] = {
        {"a comment after the declaration", replaced(L"?>", L"?><!-- written by hand -->")},
        {"blanks between the rows", replaced(L"<R ", L"\n  <R ")},
        {"no declaration", own.substr(own.find(L"?>") + 2)},
        {"quotes as a numeric escape", replaced(L"&quot;", L"&#34;")},
        {"a control character in hexadecimal", replaced(L"&#01;", L"&#x1;")},
        {"single quotes around the names", replaced(L"name=\"parmname\"", L"name='parmname'")},
    };
    for (const auto& [what, text] : variants)
    {
        SCOPED_TRACE(what);
        // Makes sure the replacement found something. Without this, a change in how the writer
        // spells an escape would turn the variant into the plain text, and the case would pass
        // without testing anything.
        ASSERT_NE(text, own);
        NDataModelDataSet loaded;
        ASSERT_EQ(loaded.LoadDataSetXMLBuf(CString(text.c_str()), 0), 1);
        ExpectSameCells(source, loaded);
        CString again;
        loaded.SaveDataSetXMLBuf(again);
        // The different spelling must not survive loading: the set writes its own form again.
        EXPECT_EQ(again, xml);
    }
}

// Texts close to the set's own that hold what its writer never gives: each cell reads as
// XML means it.
TEST(DataSetXml, WhatTheWriterNeverGivesReadsAsXmlMeansIt)
{
    // A cell is named after the position of its field in this list: c0 belongs to t and c1 to n.
    const std::wstring head = L"<?xml version=\"1.0\"?><DataSet version=\"1\"><Fields><Field name=\"t\" "
                              L"type=\"15\" size=\"0\"/><Field name=\"n\" type=\"3\" size=\"0\"/></Fields>";
    const struct
    {
        const char* what;
        const wchar_t* rows;
        const wchar_t* text; // of the first row; null: no value
        // Null means no value here too. The number is compared as text, so "12abc" has to give
        // exactly "12". In the case by number, 20013 is hexadecimal 4E2D, the character 中, and x41
        // is A.
        const wchar_t* number;
    } cases[] = {
        {"the writer's own", L"<Rows><R c0=\"a&amp;b&lt;c&quot;\" c1=\"7\"/></Rows>", L"a&b<c\"", L"7"},
        {"&gt; and &apos;", L"<Rows><R c0=\"&gt;&apos;\" c1=\"1\"/></Rows>", L">'", L"1"},
        {"a character by number", L"<Rows><R c0=\"&#20013;&#x41;\"/></Rows>", L"中A", nullptr},
        {"a raw tab, which XML reads as a blank", L"<Rows><R c0=\"a\tb\"/></Rows>", L"a b", nullptr},
        {"cells out of order", L"<Rows><R c1=\"5\" c0=\"x\"/></Rows>", L"x", L"5"},
        {"a cell of no field", L"<Rows><R c0=\"x\" c9=\"y\" other=\"z\"/></Rows>", L"x", nullptr},
        {"a number that is not one", L"<Rows><R c1=\"12abc\"/></Rows>", nullptr, L"12"},
        {"a row written whole", L"<Rows><R c0=\"x\"></R></Rows>", L"x", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        NDataModelDataSet set;
        ASSERT_EQ(set.LoadDataSetXMLBuf(CString((head + c.rows + L"</DataSet>").c_str()), 0), 1);
        ASSERT_EQ(set.GetRowCount(), 1);
        // Checked in each case, also when the row names no such cell: a cell absent from the text
        // must have no value, not an empty text or a zero.
        EXPECT_EQ(set.IsNull(L"t", 1), c.text == nullptr);
        if (c.text)
        {
            EXPECT_EQ(set.GetAsString(L"t", 1), CString(c.text));
        }
        EXPECT_EQ(set.IsNull(L"n", 1), c.number == nullptr);
        if (c.number)
        {
            EXPECT_EQ(set.GetAsString(L"n", 1), CString(c.number));
        }
    }
}

TEST_F(XmlFixture, ByteBufferRoundTripKeepsEveryCell)
{
    BYTE* buffer = nullptr;
    int length = 0;
    ASSERT_EQ(source.DataSet2Buffer(buffer, length), 1);
    ASSERT_GT(length, 0);
    CTestParmTable loaded;
    loaded.InitFieldStr();
    // The result is kept and the buffer released before the ASSERT, since a failing ASSERT returns
    // at once and would leak the array.
    int ok = loaded.Buffer2DataSet(buffer, length, 0);
    delete[] buffer;
    ASSERT_EQ(ok, 1);
    ExpectSameCells(source, loaded);
}

TEST_F(XmlFixture, SaveWritesWhatTheFilterShowsAndNoDeleteWritesEveryRow)
{
    // The filter is set first and applied by DoFilter; from then on GetRowCount counts the shown
    // rows only.
    source.SetFilter(L"id", L">", L"2");
    source.DoFilter();
    const int shown = source.GetRowCount();
    // If the filter hid nothing, both ways of saving would give the same rows and the test would
    // prove nothing.
    ASSERT_LT(shown, 7);

    CString filtered, everything;
    source.SaveDataSetXMLBuf(filtered);
    source.SaveDataSetXMLBuf_NoDelete(everything);
    NDataModelDataSet a, b;
    a.LoadDataSetXMLBuf(filtered, 0);
    b.LoadDataSetXMLBuf(everything, 0);
    EXPECT_EQ(a.GetRowCount(), shown);
    EXPECT_EQ(b.GetRowCount(), 7);
    // The source is still filtered here, so its shown rows are compared with the loaded ones.
    ExpectSameCells(source, a);
}

TEST_F(XmlFixture, LoadFlagsAppendOrReplace)
{
    CString xml;
    source.SaveDataSetXMLBuf(xml);

    CTestParmTable target;
    target.InitFieldStr();
    // A sixth field that the text does not know. Its value 77 marks the row that was there before
    // loading.
    target.AddField(L"own", ftInteger, 0);
    target.SetAsInteger(L"own", target.InsertRow(0), 77);

    ASSERT_EQ(target.LoadDataSetXMLBuf(xml, DATASET_LOAD_APPEND), 1);
    // One row of its own plus the seven loaded, which follow it: row 1 keeps 77 and row 2, the
    // first loaded, has no value in this field.
    EXPECT_EQ(target.GetRowCount(), 8);
    EXPECT_EQ(target.GetAsInteger(L"own", 1), 77);
    EXPECT_TRUE(target.IsNull(L"own", 2));

    ASSERT_EQ(target.LoadDataSetXMLBuf(xml, DATASET_LOAD_REPLACE), 1);
    EXPECT_EQ(target.GetRowCount(), 7);
    EXPECT_EQ(target.GetFieldCount(), 6) << "its own fields stay";

    // a set that lacks some of the text's fields: flag 0 passes them over, flag 1 adds them
    NDataModelDataSet narrow;
    // Written in capitals while the text says parmname: field names match without regard to case.
    narrow.AddField(L"PARMNAME", ftWideString, 0);
    ASSERT_EQ(narrow.LoadDataSetXMLBuf(xml, 0), 1);
    EXPECT_EQ(narrow.GetFieldCount(), 1);
    EXPECT_EQ(narrow.GetAsString(0, 1), CString(L"首层"));
    // Flag 1 adds the four missing fields, 1 + 4 = 5, and also drops the old rows, so there are 7
    // and not 14.
    ASSERT_EQ(narrow.LoadDataSetXMLBuf(xml, 1), 1);
    EXPECT_EQ(narrow.GetFieldCount(), 5);
    EXPECT_EQ(narrow.GetRowCount(), 7);
}

TEST_F(XmlFixture, EmptyTextIsASetWithoutRows)
{
    CTestParmTable target;
    target.InitFieldStr();
    target.InsertRow(0);
    // Empty text counts as success, not as an error. Flag 0 then leaves the one row alone, while
    // flag 1 removes it and keeps the five fields.
    EXPECT_EQ(target.LoadDataSetXMLBuf(CString(), 0), 1);
    EXPECT_EQ(target.GetRowCount(), 1);
    EXPECT_EQ(target.LoadDataSetXMLBuf(CString(), 1), 1);
    EXPECT_EQ(target.GetRowCount(), 0);
    EXPECT_EQ(target.GetFieldCount(), 5);

    CTestParmTable empty;
    empty.InitFieldStr();
    CString xml;
    empty.SaveDataSetXMLBuf(xml);
    NDataModelDataSet loaded;
    ASSERT_EQ(loaded.LoadDataSetXMLBuf(xml, 0), 1);
    EXPECT_EQ(loaded.GetRowCount(), 0);
    EXPECT_EQ(loaded.GetFieldCount(), 5) << "a set without rows keeps its fields in the text";
}

TEST_F(XmlFixture, TextThatCannotBeReadLeavesTheSetAsItWas)
{
    CString good;
    source.SaveDataSetXMLBuf(good);
    // The faults lie at different depths: no XML, an unclosed element, a wrong root, a field
    // without a name, two names that differ only in case, and a cell that cannot be decoded. The
    // last one shows only after the fields have been read, so a loader must not change the set
    // before the whole text has proved readable.
    const wchar_t* bad[] = {
        L"not xml at all",
        L"<DataSet><Fields><Field name=\"a\" type=\"15\"/>", // cut short
        L"<Other/>",                                         // not a data set
        L"<DataSet><Fields><Field name=\"\" type=\"3\"/></Fields></DataSet>",
        L"<DataSet><Fields><Field name=\"a\"/><Field name=\"A\"/></Fields></DataSet>",
        L"<DataSet><Fields><Field name=\"b\" type=\"12\"/></Fields><Rows><R c0=\"**\"/></Rows></DataSet>",
    };
    for (const wchar_t* text : bad)
    {
        SCOPED_TRACE(Win32::ToUtf8(text));
        CTestParmTable target;
        target.InitFieldStr();
        target.LoadDataSetXMLBuf(good, 0);
        // Flag 1 is the harder choice, because it replaces the rows: a loader that cleared them
        // before reading would return 0 with an empty set, and the comparison would fail.
        EXPECT_EQ(target.LoadDataSetXMLBuf(CString(text), 1), 0);
        ExpectSameCells(source, target);
    }
}

TEST_F(XmlFixture, BuffersThatCannotBeReadLeaveTheSetAsItWas)
{
    BYTE* buffer = nullptr;
    int length = 0;
    source.DataSet2Buffer(buffer, length);
    std::vector<BYTE> good(buffer, buffer + length);
    delete[] buffer;

    // The offsets follow the layout of the buffer: bytes 0 to 3 hold the magic, byte 4 the version
    // and bytes 5 to 8 the field count. Four times 0xFF claims 4294967295 fields, far more than
    // the bytes behind it can hold.
    std::vector<std::pair<const char*, std::function<void(std::vector<BYTE>&)>>> damages = {
        {"wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"wrong version", [](auto& b) { b[4] = 9; }},
        {"cut in the middle", [](auto& b) { b.resize(b.size() / 2); }},
        {"cut by one byte", [](auto& b) { b.pop_back(); }},
        {"bytes after the end", [](auto& b) { b.push_back(0); }},
        {"huge field count", [](auto& b) { b[5] = b[6] = b[7] = b[8] = 0xFF; }},
    };
    for (auto& [what, damage] : damages)
    {
        SCOPED_TRACE(what);
        // Each damage works on a fresh copy, so the cases do not add up and good stays whole for
        // the prefixes below.
        std::vector<BYTE> bytes = good;
        damage(bytes);
        CTestParmTable target;
        target.InitFieldStr();
        target.Buffer2DataSet(good.data(), (int)good.size(), 0);
        EXPECT_EQ(target.Buffer2DataSet(bytes.data(), (int)bytes.size(), 1), 0);
        ExpectSameCells(source, target);
    }

    // every prefix of a good buffer is refused, never read past its end
    for (size_t n = 1; n < good.size(); n += 7)
    {
        // The lengths tried are 1, 8, 15 and so on. Length 0 is left out because an empty buffer
        // is accepted as a set without rows, as the end of this test shows.
        CTestParmTable target;
        target.InitFieldStr();
        std::vector<BYTE> prefix(good.begin(), good.begin() + (long)n); // exact size, for the sanitizer
        EXPECT_EQ(target.Buffer2DataSet(prefix.data(), (int)n, 1), 0) << n;
    }

    // a set without fields holds nothing in its rows: its buffer keeps none, and a buffer
    // of no fields that claims rows (here four thousand million in 13 bytes) is refused
    {
        CZV_StorageDataSet fieldless;
        fieldless.InsertRow(0);
        fieldless.InsertRow(0);
        fieldless.DataSet2Buffer(buffer, length);
        const std::vector<BYTE> kept(buffer, buffer + length);
        delete[] buffer;
        // The 13 bytes are the magic (4), the version (1), a field count of 0 (4) and a row count
        // of 0 (4), although two rows were inserted.
        EXPECT_EQ(kept, (std::vector<BYTE>{'Z', 'V', 'D', 'S', 1, 0, 0, 0, 0, 0, 0, 0, 0}));
        std::vector<BYTE> claims = kept;
        // Bytes 9 to 12 are the row count. Rows without fields take no bytes, so comparing the
        // count with the bytes left cannot expose the false claim; it has to be refused because
        // there are no fields.
        claims[9] = claims[10] = claims[11] = claims[12] = 0xFF;
        CZV_StorageDataSet loaded;
        EXPECT_EQ(loaded.Buffer2DataSet(claims.data(), (int)claims.size(), 1), 0);
        EXPECT_EQ(loaded.Buffer2DataSet(kept.data(), (int)kept.size(), 1), 1);
        EXPECT_EQ(loaded.GetRowCount(), 0);
    }

    CTestParmTable target;
    target.InitFieldStr();
    target.InsertRow(0);
    EXPECT_EQ(target.Buffer2DataSet(nullptr, 0, 0), 1) << "an empty buffer is a set without rows";
    EXPECT_EQ(target.GetRowCount(), 1);
    EXPECT_EQ(target.Buffer2DataSet(nullptr, 0, 1), 1);
    EXPECT_EQ(target.GetRowCount(), 0);
}

TEST(DataSetText, BytesOfABufferOrTheDatabaseDecodeAsEverywhereInThePlatform)
{
    // a buffer of one text field and one row, its cell holding the bytes as they are
    auto viaBuffer = [](const std::string& utf8)
    {
        // Written by hand so that the cell can hold any bytes, not only those the set would write
        // itself. The order of the calls is the format: magic, version, field count, the field's
        // description, row count, then the cell. It must change together with what Buffer2DataSet
        // reads.
        Win32::ByteWriter w;
        w.Raw("ZVDS", 4);
        w.U8(1);
        w.U32(1);
        w.Str(L"t");
        w.U32(ftWideString);
        w.U32(0);
        w.U8(0);
        w.U32(1);
        w.U8(3);
        w.Sized(utf8.data(), utf8.size());
        CZV_StorageDataSet set;
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // lambda that returns a string.
        EXPECT_EQ(set.Buffer2DataSet(w.Data(), (int)w.Size(), 1), 1);
        return std::wstring(set.GetAsString(L"t", 1));
    };
    CConnect_sqlite db;
    ASSERT_EQ(db.OpenDataBase(L":memory:"), 1);
    auto viaDatabase = [&](const std::string& utf8)
    {
        // The bytes travel as an SQLite blob literal, so the SQL text itself stays plain ASCII: C3
        // A9 becomes X'C3A9', and the CAST makes text of the same bytes.
        std::wstring hex;
        // The unsigned type matters: a negative char would widen to something like FFFFFFC3, too
        // long for the buffer of four, which is meant for two digits and the end mark.
        for (unsigned char c : utf8)
        {
            wchar_t b[4];
            std::swprintf(b, 4, L"%02X", c);
            hex += b;
        }
        // The caller owns the cursor. It starts as null so that the delete does nothing if the
        // query gives none; the text then stays empty.
        CZVSQLTableCtrl* cursor = nullptr;
        CString text;
        if (db.GetSQLTableCtrl((L"SELECT CAST(X'" + hex + L"' AS TEXT) AS t").c_str(), cursor) &&
            cursor->TableNextRow())
            cursor->GetAsString(L"t", text);
        delete cursor;
        return std::wstring(text);
    };
    for (const auto& c : zvtest::kUtf8Cases)
    {
        EXPECT_EQ(viaBuffer(c.utf8), c.text) << c.what << " through a buffer";
        EXPECT_EQ(viaDatabase(c.utf8), c.text) << c.what << " through the database";
    }
}

TEST_F(XmlFixture, BufferOfOneSetFillsAnotherByFieldName)
{
    // the features blob of one table read into a table class with other fields
    NDataModelDataSet features;
    // Differs from the table class in three ways: the order of the fields, the case of the name,
    // and id as text instead of an integer.
    features.AddField(L"ParmValue", ftWideString, 0);
    features.AddField(L"id", ftWideString, 0);
    int r = features.InsertRow(0);
    features.SetAsString(L"ParmValue", r, L"C30");
    features.SetAsString(L"id", r, L"12");
    CZV_StorageDataSet storage;
    storage.CopyDataSet(&features, 0);
    BYTE* buffer = nullptr;
    int length = 0;
    storage.DataSet2Buffer(buffer, length);

    CTestParmTable table;
    table.InitFieldStr();
    int ok = table.Buffer2DataSet(buffer, length, 0);
    delete[] buffer;
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.GetAsString(L"parmvalue", 1), CString(L"C30"));
    // The text "12" is converted to the type of the receiving field, which stays an integer.
    EXPECT_EQ(table.GetAsInteger(L"id", 1), 12);
    // A field that the buffer lacks gets no value in the new row, rather than an empty text.
    EXPECT_TRUE(table.IsNull(L"parmname", 1));
}
} // namespace
