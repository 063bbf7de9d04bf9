// Tests of the streamable string vector and integer table.
#include "AssertionRecorder.h"

#include "framework/core/zan_C2DLongVector.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringVector.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns the bytes written and checks that the announced size agrees with them, so every
// exact-bytes test below covers the size computation as well.
Bytes Record(const zan_MStreamable& iObject) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iObject.Write(stream);
    EXPECT_EQ(iObject.GetStreamedSize(), static_cast<std::int32_t>(sink.GetBytes().size()));
    return sink.GetBytes();
}

void ReadRecord(const Bytes& iBytes, zan_MStreamable& oObject) {
    zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    zan_CReadStream stream(sink, true);
    oObject.Read(stream);
    // The whole record must be consumed; a reader that stopped short would leave the next object
    // in a stream at the wrong place.
    EXPECT_EQ(sink.GetPosition(), static_cast<std::int32_t>(iBytes.size()));
}

// Numbers the cells 1 to 6 along the rows, {1, 2, 3} and {4, 5, 6}. All values differ, so swapped
// rows and columns show up, and the total of 21 serves as a fingerprint in later tests.
zan_C2DLongVector Table2x3() {
    zan_C2DLongVector table;
    table.Resize(2, 3);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            table.Set(row, column, row * 3 + column + 1);
        }
    }
    return table;
}

TEST(zan_CStringVector, RecordIsByteExactAndReadsBack) {
    const Bytes emptyRecord = {
        0x00, 0x00, 0x00, 0x01,             // word 0, one level
        'S',  't',  'V',  'c',  0x00, 0x04, // StVc, 4 bytes
        0x00, 0x00, 0x00, 0x00,             // count 0
    };
    EXPECT_EQ(Record(zan_CStringVector()), emptyRecord);

    zan_CStringVector vector;
    vector.Append(zan_CString("ab"));
    vector.Append(zan_CString());
    const Bytes record = {
        0x00, 0x00, 0x00, 0x01,             // word 0, one level
        'S',  't',  'V',  'c',  0x00, 0x08, // StVc, 8 bytes
        0x00, 0x00, 0x00, 0x02,             // count 2
        0x02, 0x61, 0x62,                   // "ab"
        0x00,                               // ""
    };
    // The level's 8 bytes are 4 for the count, 3 for "ab" with its length byte, and 1 for the
    // empty string, which is a length byte of 0 and nothing more.
    EXPECT_EQ(Record(vector), record);

    zan_CStringVector back;
    // Reading has to replace the content; appending would give a count of 3.
    back.Append(zan_CString("stale"));
    ReadRecord(record, back);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back[0], zan_CString("ab"));
    EXPECT_TRUE(back[1].IsEmpty());
}

TEST(zan_CStringVector, BadCountsInTheLevel) {
    AssertionRecorder recorder;
    zan_CStringVector vector;
    vector.Append(zan_CString("stale"));
    // A negative count reads no strings.
    ReadRecord({0x00, 0x00, 0x00, 0x01, 'S', 't', 'V', 'c', 0x00, 0x04, 0xFF, 0xFF, 0xFF, 0xFF}, vector);
    // The count is -1. The level is accepted, and the earlier string is dropped all the same.
    EXPECT_EQ(vector.GetCount(), 0);

    // 0x7FFFFFFF strings announced in a 5-byte level: refused before any is made.
    const Bytes huge = {0x00, 0x00, 0x00, 0x01, 'S', 't', 'V', 'c', 0x00, 0x05, 0x7F, 0xFF, 0xFF, 0xFF, 0x00};
    // The sink is set up here rather than through ReadRecord, because its position has to be
    // looked at after the exception.
    zan_CMemorySink sink(huge.data(), static_cast<std::int32_t>(huge.size()));
    zan_CReadStream stream(sink, true);
    EXPECT_THROW(vector.Read(stream), zan_XFormatError);
    // The position is 15, the 10 header bytes plus the 5-byte level, although reading threw. A
    // caller that catches the error finds the stream at the end of the bad level and not in the
    // middle of it.
    EXPECT_EQ(sink.GetPosition(), static_cast<std::int32_t>(huge.size())); // the level was drained
    EXPECT_TRUE(recorder.Texts().empty());
}

TEST(zan_C2DLongVector, RecordIsByteExactAndReadsBack) {
    const zan_C2DLongVector table = Table2x3();
    // Two 4-byte counts and six 4-byte cells make 32, written as 0x20 in the level's size field.
    EXPECT_EQ(table.GetLevelSize(), 32);
    const Bytes record = {
        0x00, 0x00, 0x00, 0x01,                                                 // word 0, one level
        '2',  'D',  'L',  'V',  0x00, 0x20,                                     // 2DLV, 32 bytes
        0x00, 0x00, 0x00, 0x02,                                                 // 2 rows
        0x00, 0x00, 0x00, 0x03,                                                 // 3 columns
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, // row 0
        0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06, // row 1
    };
    EXPECT_EQ(Record(table), record);

    zan_C2DLongVector back;
    // A different shape with a marked cell, so a read that kept the old dimensions would be
    // noticed.
    back.Resize(5, 1);
    back.Set(4, 0, 99);
    ReadRecord(record, back);
    ASSERT_EQ(back.GetRowCount(), 2);
    ASSERT_EQ(back.GetColumnCount(), 3);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(back.Get(row, column), table.Get(row, column));
        }
    }
}

TEST(zan_C2DLongVector, SumsResizeAndValidity) {
    zan_C2DLongVector table = Table2x3();
    EXPECT_EQ(table.GetRowSum(1), 15);
    EXPECT_EQ(table.GetColumnSum(0), 5);
    EXPECT_EQ(table.GetTotal(), 21);
    // Counts are exclusive upper bounds: in a table of 2 rows and 3 columns the last valid cell is
    // (1, 2).
    EXPECT_FALSE(table.IsValidCell(-1, 0));
    EXPECT_FALSE(table.IsValidCell(2, 0));
    EXPECT_FALSE(table.IsValidCell(0, 3));
    EXPECT_TRUE(table.IsValidCell(1, 2));

    // Cells keep their row and column, not their place in a flat array, which would give {1, 2},
    // {3, 4}, {5, 6}. The third column is dropped and the new row is filled with zeros.
    table.Resize(3, 2);
    const int expected[3][2] = {{1, 2}, {4, 5}, {0, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(table.Get(row, column), expected[row][column]) << row << "," << column;
        }
    }
    // The flag picks the dimension: true sets the columns, false the rows.
    table.SetCount(true, 3);
    EXPECT_EQ(table.GetColumnCount(), 3);
    // The cell held 6 before the table was narrowed; growing again yields 0 and does not bring the
    // old value back.
    EXPECT_EQ(table.Get(1, 2), 0);
    table.SetCount(false, 1);
    EXPECT_EQ(table.GetRowCount(), 1);
    // What is left is the row {1, 2, 0}.
    EXPECT_EQ(table.GetTotal(), 3);

    // Sums are 32-bit and wrap.
    zan_C2DLongVector big;
    big.Resize(1, 2);
    big.Set(0, 0, INT32_MAX);
    big.Set(0, 1, 1);
    EXPECT_EQ(big.GetRowSum(0), INT32_MIN);
    EXPECT_EQ(big.GetTotal(), INT32_MIN);
}

TEST(zan_C2DLongVector, CountsThatDisagreeWithTheLevelAreFormatErrors) {
    AssertionRecorder recorder;
    struct SCase {
        const char* name;
        Bytes level; // the 2DLV body
    };
    // Apart from the last, each body is two counts and room for one cell. The largest counts are
    // both 0x7FFFFFFF, and their product wraps to 1 in 32 bits, which would match that single
    // cell. The comparison with the level therefore needs more than a 32-bit product.
    const SCase cases[] = {
        {"negative rows", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"negative columns", {0x00, 0x00, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"one cell more than the level",
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x07}},
        {"2^31 x 2^31 cells", {0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x07}},
        {"level without counts", {0x00, 0x00, 0x00}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Just the low byte of the level size is filled in, which is enough because the longest
        // body is 12 bytes.
        Bytes record = {0x00, 0x00, 0x00, 0x01, '2',
                        'D',  'L',  'V',  0x00, static_cast<std::uint8_t>(c.level.size())};
        record.insert(record.end(), c.level.begin(), c.level.end());
        zan_C2DLongVector table = Table2x3();
        zan_CMemorySink sink(record.data(), static_cast<std::int32_t>(record.size()));
        zan_CReadStream stream(sink, true);
        EXPECT_THROW(table.Read(stream), zan_XFormatError);
        // The table is filled anew for each case, so 21 shows that the counts were checked before
        // any resize or cell write.
        EXPECT_EQ(table.GetTotal(), 21); // refused before the table changed
    }
    EXPECT_TRUE(recorder.Texts().empty());
}

} // namespace
