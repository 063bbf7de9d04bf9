// Column order, hiding, moving, selection kinds and the stored form of a case table's columns.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

using cttest::CTableRecorder;
using Entry = CTableRecorder::SEntry;

namespace {

// Drives a shared layout over a small collection and checks its state together with the messages
// it sends. The layout keeps a list of entries, hidden ones included, and numbers the visible ones
// separately as columns; Order spells out the visible columns by name. Changes to the source's
// attributes are brought in by AddMissingAttributes and RemoveVanishedAttributes. The recorder
// notes watched messages with three numbers, so the expected lists pin position, count and order
// of sending. The last tests write the layout to bytes and read it back, also from altered bytes.
constexpr std::int32_t kUndefined = zo_CCaseTableSharedLayout::kUndefined;

// Starts out with columns a, b, c and d over three cases. mRecorder is declared after mLayout and
// is therefore destroyed before the layout it watches.
class SharedLayoutTest : public cttest::CCaseTableFixture {
protected:
    void SetUp() override {
        CCaseTableFixture::SetUp();
        Fill(4, 3);
        mLayout.SetSource(&mSorter);
        // Watching begins after SetSource, so messages from the first build stay out of mEntries.
        mRecorder.Watch(mLayout, {zo_kCaseTableColumnsInserted, zo_kCaseTableColumnsRemoved,
                                  zo_kCaseTableColumnMoved, zo_kCaseTableAttributeSelection,
                                  zo_kCaseTableSelectionKind});
    }
    void TearDown() override {
        // mLayout is a member and outlives this call, so it lets go of mSorter before the base
        // class takes the fixture down.
        mLayout.SetSource(nullptr);
        CCaseTableFixture::TearDown();
    }
    // Hidden entries have no column index and are left out. An entry whose attribute is gone has
    // an empty name and adds nothing, so the string can be shorter than the column count.
    [[nodiscard]] std::string Order() const {
        std::string order;
        for (std::int32_t c = 0; c < mLayout.GetColumnCount(); ++c) {
            zo_CAttributeReference reference;
            mLayout.GetColumnAttribute(c, reference);
            order += reference.Name().ToStdString();
        }
        return order;
    }
    zo_CCaseTableSharedLayout mLayout;
    CTableRecorder mRecorder;
};

TEST_F(SharedLayoutTest, WithoutAConnectedSourceTheNewColumnAndRowAreTheFirst) {
    zo_CCaseTableSharedLayout lone;
    EXPECT_EQ(lone.GetColumnCount(), 0);
    EXPECT_EQ(lone.GetRowCount(), 0);
    EXPECT_TRUE(lone.IsNewAttributeColumn(0));
    EXPECT_TRUE(lone.IsNewCaseRow(0));
    // A filter with no source of its own gives the same zero counts as having no source.
    zo_CCaseDataFilter unconnected;
    lone.SetSource(&unconnected);
    EXPECT_EQ(lone.GetColumnCount(), 0);
    EXPECT_EQ(lone.GetRowCount(), 0);
}

TEST_F(SharedLayoutTest, RebuildsFromTheSourceAndHonoursALock) {
    EXPECT_EQ(Order(), "abcd");
    EXPECT_EQ(mLayout.GetRowCount(), 3);
    EXPECT_TRUE(mLayout.IsNewAttributeColumn(4));
    EXPECT_TRUE(mLayout.IsNewCaseRow(3));
    // Column 4 and row 3 lie just past the real ones; the lock alone stops them from being the
    // places for a new attribute or case.
    mCollection.SetLocked(true);
    EXPECT_FALSE(mLayout.IsNewAttributeColumn(4));
    EXPECT_FALSE(mLayout.IsNewCaseRow(3));
}

TEST_F(SharedLayoutTest, MovesReportTheirDestination) {
    // The value to is the gap to insert at, counted before the move, and destination is the
    // column's index afterwards. Moving right, taking the column out shifts the gap by one: 0 to 2
    // ends at 1 and 0 to 4 at 3, while 3 to 0 ends at 0.
    struct SCase {
        std::int32_t from, to;
        const char* order;
        std::int32_t destination;
    };
    const SCase cases[] = {
        {1, 1, "abcd", 1}, {1, 2, "abcd", 1}, {0, 2, "bacd", 1}, {3, 0, "dabc", 0}, {0, 4, "bcda", 3},
    };
    for (const SCase& c : cases) {
        zo_CCaseTableSharedLayout layout;
        layout.SetSource(&mSorter);
        CTableRecorder recorder;
        recorder.Watch(layout, {zo_kCaseTableColumnMoved});
        layout.MoveColumn(c.from, c.to);
        std::string order;
        for (std::int32_t i = 0; i < layout.GetColumnCount(); ++i) {
            zo_CAttributeReference reference;
            layout.GetColumnAttribute(i, reference);
            order += reference.Name().ToStdString();
        }
        EXPECT_EQ(order, c.order) << c.from << "->" << c.to;
        // Moves that change nothing, 1 to 1 and 1 to 2, are reported too.
        EXPECT_EQ(recorder.mEntries, (std::vector<Entry>{{zo_kCaseTableColumnMoved, c.from, 1, c.destination}}));
        layout.SetSource(nullptr);
    }
}

TEST_F(SharedLayoutTest, AMoveToTheEndLandsAfterHiddenEntries) {
    EXPECT_EQ(mLayout.HideColumn(3), 3); // d hidden
    // With d hidden the column count is 3. The message gives destination 2, a visible column
    // index, while the entries become b, c, d, a and the moved one is entry 3.
    mLayout.MoveColumn(0, mLayout.GetColumnCount());
    EXPECT_EQ(mRecorder.mEntries.back(), (Entry{zo_kCaseTableColumnMoved, 0, 1, 2}));
    EXPECT_EQ(Order(), "bca");
    zo_CAttributeReference last;
    mLayout.GetEntryAttribute(3, last);
    EXPECT_EQ(last.Name().ToStdString(), "a");
    EXPECT_TRUE(mLayout.IsEntryHidden(2));
}

TEST_F(SharedLayoutTest, HiddenEntriesKeepTheirPlaceAndIndex) {
    const std::int32_t entry = mLayout.HideColumn(1);
    EXPECT_EQ(entry, 1);
    EXPECT_EQ(Order(), "acd");
    EXPECT_EQ(mLayout.CountHiddenColumns(), 1);
    EXPECT_EQ(mLayout.GetColumnOfAttribute(mReferences[1]), kUndefined);
    zo_CAttributeReference hidden;
    mLayout.GetEntryAttribute(entry, hidden);
    EXPECT_TRUE(hidden == mReferences[1]);
    // ShowEntry takes an entry index and returns the column it becomes. Both are 1 here because no
    // entry before b is hidden.
    EXPECT_EQ(mLayout.ShowEntry(entry), 1);
    EXPECT_EQ(Order(), "abcd");
    EXPECT_EQ(mRecorder.mEntries, (std::vector<Entry>{{zo_kCaseTableColumnsRemoved, 1, 1, 0},
                                                      {zo_kCaseTableColumnsInserted, 1, 1, 0}}));
}

TEST_F(SharedLayoutTest, HidingASelectedColumnSendsTheSelectionFirstAndKeepsTheKind) {
    mLayout.SelectColumn(2, true);
    mRecorder.mEntries.clear();
    mLayout.HideColumn(2);
    EXPECT_EQ(mRecorder.mEntries, (std::vector<Entry>{{zo_kCaseTableAttributeSelection, 0, 0, 0},
                                                      {zo_kCaseTableColumnsRemoved, 2, 1, 0}}));
    // Hiding the last selected column empties the selection but stays in kind 3, unlike removing a
    // vanished attribute, which goes back to kind 0.
    EXPECT_EQ(mLayout.GetSelectionKind(), 3);
    EXPECT_TRUE(mLayout.IsAttributeSelectionEmpty());
}

TEST_F(SharedLayoutTest, RemoveAllColumnsCountsHiddenEntries) {
    zo_CCaseTableSharedLayout layout;
    zo_CCollection two{8};
    coltest::AddNumbers(two, "x", {1});
    coltest::AddNumbers(two, "y", {2});
    layout.SetSource(&two);
    layout.HideColumn(0);
    CTableRecorder recorder;
    recorder.Watch(layout, {zo_kCaseTableColumnsRemoved});
    layout.RemoveAllColumns();
    // One of the two columns is visible, yet the count is 2, so a listener must not take it for
    // the number of visible columns.
    EXPECT_EQ(recorder.mEntries, (std::vector<Entry>{{zo_kCaseTableColumnsRemoved, 0, 2, 0}}));
    layout.SetSource(nullptr);
}

TEST_F(SharedLayoutTest, NewAttributesLandBeforeTheirFollowerOrAtTheEnd) {
    // New A, B before an existing C: A's follower B is new too, so A goes to the end; B lands before C.
    zo_CCollection collection{9};
    coltest::AddNumbers(collection, "C", {1});
    zo_CCaseTableSharedLayout layout;
    layout.SetSource(&collection);
    zo_CAttributeReference c;
    layout.GetColumnAttribute(0, c);
    zo_CAttributeReference a, b;
    collection.InsertAttribute(c, a, zan_CString("A"), 0);
    collection.InsertAttribute(c, b, zan_CString("B"), 0);
    CTableRecorder recorder;
    recorder.Watch(layout, {zo_kCaseTableColumnsInserted});
    layout.AddMissingAttributes();
    std::string order;
    for (std::int32_t i = 0; i < layout.GetColumnCount(); ++i) {
        zo_CAttributeReference reference;
        layout.GetColumnAttribute(i, reference);
        order += reference.Name().ToStdString();
    }
    EXPECT_EQ(order, "BCA");
    // The indexes hold at the moment of sending: A goes in after C at 1, then B goes in before C
    // at 0 and pushes both to the right.
    EXPECT_EQ(recorder.mEntries, (std::vector<Entry>{{zo_kCaseTableColumnsInserted, 1, 1, 0},
                                                     {zo_kCaseTableColumnsInserted, 0, 1, 0}}));
    layout.SetSource(nullptr);
}

TEST_F(SharedLayoutTest, AWalkIsPassedOverOnlyWhileNoAttributeFlagOrSourceChanged) {
    // Once a walk left nothing missing, the next may be passed over; every change below, none of them
    // announced to the layout, must still be found, as a layout built afresh finds it.
    const auto expectLikeAFreshLayout = [&](const std::string& iOrder) {
        EXPECT_EQ(Order(), iOrder);
        zo_CCaseTableSharedLayout fresh;
        fresh.SetSource(&mSorter);
        EXPECT_EQ(fresh.GetColumnCount(), mLayout.GetColumnCount());
        fresh.SetSource(nullptr);
    };
    mLayout.AddMissingAttributes();
    // The first call leaves nothing missing, so this second one may be passed over; the changes
    // below start from that state.
    mLayout.AddMissingAttributes();
    expectLikeAFreshLayout("abcd");
    zo_CAttributeReference e;
    mCollection.AddAttribute(e, zan_CString("e"), zo_CAttribute::kAttrNotInTable);
    mLayout.AddMissingAttributes();
    expectLikeAFreshLayout("abcd");
    // The flag is changed on the attribute itself, with no attribute added, and e must still join
    // at the next walk.
    e.GetAttribute()->SetFlags(0);
    mLayout.AddMissingAttributes();
    expectLikeAFreshLayout("abcde");
    zo_CAttributeReference f;
    mCollection.AddAttribute(f, zan_CString("f"), 0);
    mLayout.AddMissingAttributes();
    expectLikeAFreshLayout("abcdef");
    // Here the layout's own list changed and the source did not; a walk passed over at this point
    // would leave the table without columns.
    mLayout.RemoveAllColumns();
    mLayout.AddMissingAttributes();
    expectLikeAFreshLayout("abcdef");
    // Another source behind the layout's own: its attribute joins; the old entries stay until removed.
    zo_CCollection other{8};
    coltest::AddNumbers(other, "z", {1});
    mLayout.AddMissingAttributes();
    mFilter.SetSource(&other);
    mLayout.AddMissingAttributes();
    EXPECT_EQ(Order(), "z");
    // The six old entries still count but no longer give a name, so Order shows z alone while the
    // count is 6 + 1 = 7.
    EXPECT_EQ(mLayout.GetColumnCount(), 7);
    // The collection named other is local to this test, so the filter is put back on mCollection
    // before it is destroyed.
    mFilter.SetSource(&mCollection);
}

TEST_F(SharedLayoutTest, ADeletedAttributeIsEmptyUntilRemovedThenOneRangeIsReported) {
    mLayout.SelectColumn(1, true);
    mCollection.DeleteAttribute(mReferences[1]);
    mCollection.DeleteAttribute(mReferences[3]);
    zo_CAttributeReference gone;
    mLayout.GetColumnAttribute(1, gone);
    // Deleting an attribute leaves its entry in place with a reference that resolves to null, so
    // code reading columns before the removal must check for it.
    EXPECT_EQ(gone.GetAttribute(), nullptr);
    EXPECT_TRUE(gone.Name().IsEmpty());
    mRecorder.mEntries.clear();
    mLayout.RemoveVanishedAttributes();
    EXPECT_EQ(Order(), "ac");
    // The selection went with its column: kind 0, then the removal of both columns as one range.
    EXPECT_EQ(mLayout.GetSelectionKind(), 0);
    ASSERT_FALSE(mRecorder.mEntries.empty());
    // The range gives the first removed column, 1, and the number removed, 2, although b and d
    // were not neighbours.
    EXPECT_EQ(mRecorder.mEntries.back(), (Entry{zo_kCaseTableColumnsRemoved, 1, 2, 0}));
}

TEST_F(SharedLayoutTest, LeavingTheAttributeKindDeselectsCasesThenColumnsThenSendsTheKind) {
    mSorter.SetCasesSelected(0, true, 2);
    mLayout.SelectColumn(0, true);
    mLayout.SelectColumn(1, true);
    EXPECT_EQ(mLayout.CountSelectedAttributes(), 2);
    EXPECT_EQ(mSorter.GetSelectedCount(), 0); // entering kind 3 deselected the cases
    // Selecting on the sorter does not take this layout out of kind 3, so a case and two columns
    // are selected together when the kind changes below.
    mSorter.SetCasesSelected(0, true, 1);
    mLayout.SetTargetCell(zan_CTableCell(1, 0));
    cttest::CTableRecorder cases;
    cases.Watch(mSorter, {zo_kSelectionChanged});
    mRecorder.mEntries.clear();
    mLayout.SetSelectionKind(1);
    EXPECT_EQ(mSorter.GetSelectedCount(), 0);
    EXPECT_GE(cases.Count(zo_kSelectionChanged), 1);
    EXPECT_EQ(mRecorder.mEntries, (std::vector<Entry>{{zo_kCaseTableAttributeSelection, 0, 0, 0},
                                                      {zo_kCaseTableSelectionKind, 0, 0, 0}}));
    EXPECT_FALSE(mLayout.GetTargetCell().IsDefined());
    mRecorder.mEntries.clear();
    // Setting the kind it already has sends nothing.
    mLayout.SetSelectionKind(1);
    EXPECT_TRUE(mRecorder.mEntries.empty());
}

TEST_F(SharedLayoutTest, StreamKeepsOrderAndHiddenFlagsAndSkipsDroppedEntries) {
    mLayout.MoveColumn(3, 0);
    mLayout.HideColumn(2); // b
    mLayout.SelectColumn(0, true);
    // The entries are now d, a, b, c with b hidden at index 2. The selected column is there to
    // show that the selection is not stored.
    const std::vector<std::uint8_t> bytes = coltest::Bytes(mLayout);
    EXPECT_EQ(static_cast<std::int32_t>(bytes.size()), mLayout.GetStreamedSize());

    zo_CCaseTableSharedLayout read;
    read.SetSource(&mSorter);
    cttest::ReadBytes(read, bytes);
    std::string order;
    for (std::int32_t i = 0; i < read.GetColumnCount(); ++i) {
        zo_CAttributeReference reference;
        read.GetColumnAttribute(i, reference);
        order += reference.Name().ToStdString();
    }
    EXPECT_EQ(order, "dac");
    EXPECT_TRUE(read.IsEntryHidden(2));
    EXPECT_EQ(read.CountSelectedAttributes(), 0);

    // Set the drop byte of the first entry: it is neither kept nor counted.
    std::vector<std::uint8_t> dropped = bytes;
    // The layout's own level is the tail of the stream, so its start is the size less
    // GetLevelSize. The first entry's reference begins 5 bytes in; its size and one more byte lead
    // to the drop byte. The assertion below catches a changed format before the wrong byte is
    // altered.
    const std::size_t firstDrop = bytes.size() - static_cast<std::size_t>(mLayout.GetLevelSize()) + 5 +
                                  static_cast<std::size_t>(zo_CAttributeReference(zan_CString("d")).GetStreamedSize()) + 1;
    ASSERT_EQ(dropped[firstDrop], 0);
    dropped[firstDrop] = 1;
    cttest::ReadBytes(read, dropped);
    // Reading replaces the entries from the earlier read: four stored less the dropped one leaves
    // 3, not 7.
    EXPECT_EQ(read.GetEntryCount(), 3);
    read.SetSource(nullptr);
}

TEST_F(SharedLayoutTest, StoredCountsTheBytesCannotHoldAreFormatErrors) {
    const std::vector<std::uint8_t> bytes = coltest::Bytes(mLayout);
    zo_CCaseTableSharedLayout intact;
    // Reading needs no source; the four entries are restored without one.
    cttest::ReadBytes(intact, bytes);
    EXPECT_EQ(intact.GetEntryCount(), 4);
    // The entry count begins one byte into the layout's own level. Its first byte is the top one,
    // so 0x7f makes the count huge, and 0xff makes it negative if taken as signed; both must be
    // refused.
    const std::size_t countAt = bytes.size() - static_cast<std::size_t>(mLayout.GetLevelSize()) + 1;
    for (const std::uint8_t top : {std::uint8_t{0x7f}, std::uint8_t{0xff}}) {
        std::vector<std::uint8_t> bad = bytes;
        bad[countAt] = top;
        zo_CCaseTableSharedLayout read;
        EXPECT_THROW(cttest::ReadBytes(read, bad), zan_XFormatError) << int(top);
    }
}

} // namespace
