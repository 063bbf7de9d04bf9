// Tests of the framework table: cells, ranges, notifications, geometry, selection and its record.
#include "zan_TableTestSupport.h"

#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"
#include "framework/ui/table/zan_CTableStorage.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using zan_test::MakeTable;

namespace {

// Exercises the table and its helpers, from plain cell arithmetic up to whole records. A table
// works with a geometry, a selection and a storage; they follow its inserts, removals and moves,
// which listeners hear between a begin and an end bracket notice. Recorder writes down what is
// heard, while Capture and Replay turn records into bytes and back, so that stored states can be
// compared or damaged on purpose. Two tests run the same edits on a pair of tables, differing in
// who listens or in how appended rows are kept, and require equal results.
constexpr std::int32_t kU = zan_CTableCell::kUndefined;

// A copy of one notice's values, kept because the notice itself is only lent to the receiver
// during the call. For a move, third is the destination index; for an insert it stays undefined.
struct Seen {
    std::uint32_t code;
    std::int32_t first, count, third;
    zan_CTableRange range;
};

// Notes the notices in the order they arrive. Constructing it after the set-up keeps the set-up's
// notices out, so the indexes into seen start at the first edit under test.
class Recorder : public zan_MReceiver {
public:
    explicit Recorder(zan_MNotifier& iNotifier) {
        for (std::uint32_t code :
             {zan_kTableColumnsInserted, zan_kTableRowsInserted, zan_kTableColumnsRemoved,
              zan_kTableRowsRemoved, zan_kTableColumnsMoved, zan_kTableRowsMoved, zan_kTableColumnWidth,
              zan_kTableRowHeight, zan_kTableCellsChanged, zan_kTableSelection, zan_kBracketBeginCode,
              zan_kBracketEndCode})
            ListenTo(iNotifier, code);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        // Bracket notices are not table notifications, so they fail the cast and are noted with
        // their code alone, the other values undefined.
        if (auto* t = dynamic_cast<zan_CTableNotification*>(&ioNotification))
            seen.push_back({t->GetCode(), t->GetFirst(), t->GetCount(), t->GetThird(), t->GetRange()});
        else
            seen.push_back({ioNotification.GetCode(), kU, kU, kU, {}});
    }
    std::vector<Seen> seen;
};

// Holds one text for one cell, which is enough here: setting another cell's text replaces both,
// and reading a cell other than the last one set gives an empty text and false.
class TextStorage : public zan_CTableStorage {
public:
    bool GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override {
        oText = zan_CString();
        if (iCell == mCell) {
            oText = mText;
            return true;
        }
        return false;
    }
    void SetCellText(const zan_CTableCell& iCell, const zan_CString& iText) override {
        mCell = iCell;
        mText = iText;
        NotifyTable(zan_kTableCellsChanged, zan_CTableRange(iCell));
    }
    zan_CTableCell mCell;
    zan_CString mText;
};

// The cast is unchecked and the selection is dereferenced, so this fits only tables built with a
// zan_CTableRangeSelection, not those built with a null selection.
zan_CTableRangeSelection& Sel(zan_CTable& iTable) {
    return static_cast<zan_CTableRangeSelection&>(*iTable.GetSelection());
}

using Bytes = std::vector<unsigned char>;

// Runs iWrite on a stream over a memory sink and returns what it wrote. The sink has one position
// for writing and reading, so it must go back to 0 before the bytes are read out.
Bytes Capture(const std::function<void(zan_CWriteStream&)>& iWrite) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iWrite(stream);
    Bytes bytes(static_cast<size_t>(sink.GetLength()));
    sink.SetPosition(0);
    // With nothing written there is nothing to fetch, and data() of an empty vector may be null.
    if (!bytes.empty())
        sink.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}

// The counterpart of Capture: fills a sink with the bytes and lets iRead read them from the start.
// An exception thrown by iRead passes through to the caller, which the tests of damaged records
// need.
void Replay(const Bytes& iBytes, const std::function<void(zan_CReadStream&)>& iRead) {
    zan_CDequeSink sink;
    if (!iBytes.empty())
        sink.Write(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    sink.SetPosition(0);
    zan_CReadStream stream(sink, true);
    iRead(stream);
}

} // namespace

TEST(TableCellAndRange, UndefinedEmptyAndStepping) {
    EXPECT_FALSE(zan_CTableCell().IsDefined());
    EXPECT_FALSE(zan_CTableCell(-1, 0).IsDefined());
    EXPECT_TRUE(zan_CTableCell(0, 0).IsDefined());

    zan_CTableCell cell(2, 0);
    // The two numbers are the first and last column. A step from column 2, the last, goes to
    // column 0 of the next row, and the step back returns to column 2 of the row above.
    cell.StepForwards(0, 2);
    EXPECT_EQ(cell, zan_CTableCell(0, 1));
    cell.StepBackwards(0, 2);
    EXPECT_EQ(cell, zan_CTableCell(2, 0));

    EXPECT_TRUE(zan_CTableRange().IsEmpty());
    // One undefined side is enough to make a range empty, and so is a left side beyond the right,
    // as 3 and 2 in the next check.
    EXPECT_TRUE(zan_CTableRange(0, 0, kU, 3).IsEmpty());
    EXPECT_TRUE(zan_CTableRange(3, 0, 2, 3).IsEmpty());
    const zan_CTableRange range(1, 1, 3, 2);
    EXPECT_TRUE(range.Contains({1, 1}));
    // Right and bottom belong to the range, so its last cell is contained and column 4 is the
    // first one outside.
    EXPECT_TRUE(range.Contains({3, 2}));
    EXPECT_FALSE(range.Contains({4, 2}));
    // The larger of the left and top sides and the smaller of the right and bottom ones remain: 2
    // of 1 and 2, 1 of 1 and 0, 3 of 3 and 9, 1 of 2 and 1.
    EXPECT_EQ(range.Intersect({2, 0, 9, 1}), zan_CTableRange(2, 1, 3, 1));
    EXPECT_TRUE(range.Intersect({5, 5, 6, 6}).IsEmpty());
}

TEST(Table, InsertRemoveAndMoveBroadcastFirstAndCount) {
    auto table = MakeTable(0, 0);
    Recorder recorder(*table);
    // Edits that change nothing must be silent altogether, without even a pair of bracket notices.
    table->InsertColumns(0, 0);
    table->InsertRows(0, 0);
    table->RemoveRows(0, 0);
    table->MoveColumns(0, 0, 1);
    EXPECT_TRUE(recorder.seen.empty());

    table->InsertColumns(0, 3);
    table->InsertRows(0, 10);
    table->RemoveRows(8, 5); // clipped to the last row
    table->MoveColumns(0, 2, 1);
    // Four edits of three notices each: begin, the change, end. The changes therefore stand at
    // indexes 1, 4, 7 and 10.
    ASSERT_EQ(recorder.seen.size(), 12u);
    EXPECT_EQ(recorder.seen[0].code, zan_kBracketBeginCode);
    const Seen& ci = recorder.seen[1];
    EXPECT_EQ(ci.code, zan_kTableColumnsInserted);
    EXPECT_EQ(ci.first, 0);
    EXPECT_EQ(ci.count, 3);
    EXPECT_EQ(ci.third, kU);
    EXPECT_EQ(ci.range.left, kU);
    EXPECT_EQ(recorder.seen[2].code, zan_kBracketEndCode);
    EXPECT_EQ(recorder.seen[4].code, zan_kTableRowsInserted);
    const Seen& rr = recorder.seen[7];
    EXPECT_EQ(rr.code, zan_kTableRowsRemoved);
    EXPECT_EQ(rr.first, 8);
    // Of the five rows asked for, only 8 and 9 exist, and listeners are told the clipped count.
    EXPECT_EQ(rr.count, 2);
    const Seen& cm = recorder.seen[10];
    EXPECT_EQ(cm.code, zan_kTableColumnsMoved);
    EXPECT_EQ(cm.first, 0);
    EXPECT_EQ(cm.count, 1);
    // Third carries the index the column moved to.
    EXPECT_EQ(cm.third, 2);
    EXPECT_EQ(table->GetColumnCount(), 3);
    EXPECT_EQ(table->GetRowCount(), 8);
    EXPECT_EQ(table->GetBounds(), zan_CTableRange(0, 0, 2, 7));

    // Setting a count removes or adds the difference: rows go from 8 to 3, columns from 3 to 5.
    table->SetRowCount(3);
    EXPECT_EQ(table->GetRowCount(), 3);
    table->SetColumnCount(5);
    EXPECT_EQ(table->GetColumnCount(), 5);
    EXPECT_TRUE(table->IsValidCell({4, 2}));
    EXPECT_FALSE(table->IsValidCell({5, 2}));
    // Indexes start at 0, so with 5 columns and 3 rows the last valid cell is 4,2; a range with
    // bottom 3 reaches one row too far.
    EXPECT_FALSE(table->IsValidRange({0, 0, 4, 3}));
}

namespace {

/// A storage that notes, for each row insertion it follows, whether its table was inside a bracket.
class BracketNotingStorage : public TextStorage {
public:
    void RowsInserted(std::int32_t /*iAt*/, std::int32_t /*iCount*/) override {
        // The flag must be read during the call, since the bracket is closed again by the time the
        // insert returns.
        inBracket.push_back(GetTable()->IsInBracket());
    }
    std::vector<bool> inBracket;
};

/// Each row's top and bottom, then the selection's corners.
std::vector<double> RowsAndSelection(const zan_CTable& iTable) {
    std::vector<double> shape;
    for (std::int32_t r = 0; r < iTable.GetRowCount(); ++r) {
        double top = 0.0;
        double bottom = 0.0;
        // Comparing both edges of each row catches a wrong height as well as a wrong offset, where
        // a total alone could hide two errors that cancel out.
        iTable.GetGeometry()->GetRowExtent(r, top, bottom);
        shape.insert(shape.end(), {top, bottom});
    }
    const zan_CTableRange range = static_cast<zan_CTableRangeSelection&>(*iTable.GetSelection()).GetRange();
    // The corners become doubles so that rows and selection fit in one vector and a single
    // comparison covers both.
    shape.insert(shape.end(),
                 {double(range.left), double(range.top), double(range.right), double(range.bottom)});
    return shape;
}

} // namespace

TEST(Table, RowsInsertedWithNobodyListeningLeaveWhatHeardInsertsLeave) {
    // One table is heard, one is not: after the same inserts (at the end, at the top, inside the selection,
    // clipped, empty) rows, sizes and selection agree, each helper followed inside the bracket, and both
    // bracket flags are down.
    const struct {
        // The selection starts at rows 1 to 2. The insert at 0 makes it 2 to 3, two rows at 3 grow
        // it to 2 to 5, and the insert at -4, clipped to 0, moves it to 3 to 6. The insert at 99
        // is clipped to the end, and counts of 0 and -1 do nothing.
        std::int32_t at;
        std::int32_t count;
    } inserts[] = {{3, 1}, {4, 1}, {0, 1}, {3, 2}, {-4, 1}, {99, 1}, {1, 0}, {8, -1}, {10, 1}};
    std::vector<std::unique_ptr<zan_CTable>> tables;
    std::vector<BracketNotingStorage*> storages;
    for (int k = 0; k < 2; ++k) {
        auto storage = std::make_unique<BracketNotingStorage>();
        // Borrowed before the move below hands the storage to its table.
        storages.push_back(storage.get());
        tables.push_back(std::make_unique<zan_CTable>(std::make_unique<zan_CTableHeteroGeometry>(50.0, 16.0),
                                                      std::make_unique<zan_CTableRangeSelection>(),
                                                      std::move(storage)));
        tables.back()->AppendColumns(2);
        tables.back()->AppendRows(3);
        tables.back()->GetGeometry()->SetRowHeight(1, 31.5);
        Sel(*tables.back()).AddRange({0, 1, 1, 2});
        // Drops whatever the set-up noted, so that what remains comes from the inserts under test.
        storages.back()->inBracket.clear();
    }
    // Listens to the second table only; the first stays unheard until the late recorder below.
    Recorder recorder(*tables[1]);
    for (const auto& insert : inserts) {
        for (auto& table : tables)
            table->InsertRows(insert.at, insert.count);
        // Compared after each insert, so a difference shows at the step that caused it and cannot
        // be evened out by a later one.
        EXPECT_EQ(RowsAndSelection(*tables[0]), RowsAndSelection(*tables[1]));
        EXPECT_FALSE(tables[0]->IsInBracket());
        EXPECT_FALSE(tables[1]->IsInBracket());
    }
    // Seven of the nine inserts take effect and add 8 rows to the first 3, one of them adding two.
    EXPECT_EQ(tables[0]->GetRowCount(), 11);
    EXPECT_EQ(Sel(*tables[0]).GetRange(), zan_CTableRange(0, 3, 1, 6));
    EXPECT_EQ(storages[0]->inBracket, std::vector<bool>(7, true));
    EXPECT_EQ(storages[1]->inBracket, storages[0]->inBracket);
    // Seven effective inserts of three notices each make 21. Index 19 is thus the change notice of
    // the last one, which put row 10 after the ten rows there were.
    ASSERT_EQ(recorder.seen.size(), 21u);
    EXPECT_EQ(recorder.seen[19].code, zan_kTableRowsInserted);
    EXPECT_EQ(recorder.seen[19].first, 10);
    EXPECT_EQ(recorder.seen[19].count, 1);

    // Once somebody listens, to every code or to the insertion notice alone, the inserts are heard again.
    Recorder late(*tables[0]);
    tables[0]->InsertRows(tables[0]->GetRowCount(), 1);
    ASSERT_EQ(late.seen.size(), 3u);
    EXPECT_EQ(late.seen[1].code, zan_kTableRowsInserted);
    EXPECT_EQ(late.seen[1].first, 11);
    // Listens to a single code, so neither bracket notices nor other changes reach it and one
    // insert must leave exactly one entry.
    struct RowsOnly : zan_MReceiver {
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            codes.push_back(ioNotification.GetCode());
        }
        std::vector<std::uint32_t> codes;
    } rowsOnly;
    rowsOnly.ListenTo(*tables[1], zan_kTableRowsInserted);
    // Leaves rowsOnly as the only listener on this table, so the insert cannot be heard merely
    // because the recorder still listens.
    recorder.StopListeningToAllNotifiers();
    tables[1]->InsertRows(0, 2);
    EXPECT_EQ(rowsOnly.codes, std::vector<std::uint32_t>{zan_kTableRowsInserted});
}

TEST(Table, RowsKeptAsACountLeaveWhatRowsToldAtOnceLeave) {
    // Two tables nobody listens to, one keeping the rows inserted one after another as a count: after the
    // same edits they show and store the same rows, sizes and selection, and helpers follow inside the
    // bracket flag. Each case's edits run before the tables are read.
    using Edit = std::function<void(zan_CTable&)>;
    // Makes an edit of iTimes single-row inserts, each placed iFromEnd rows before the end at that
    // moment. On 3 rows, five inserts with iFromEnd 1 go in at 2, 3, 4, 5 and 6, so the former
    // last row stays last.
    const auto append = [](int iTimes, std::int32_t iFromEnd = 0) {
        return Edit([=](zan_CTable& ioTable) {
            for (int k = 0; k < iTimes; ++k)
                ioTable.InsertRows(ioTable.GetRowCount() - iFromEnd, 1);
        });
    };
    const auto make = [](bool iKeeps) {
        auto table = std::make_unique<zan_CTable>(std::make_unique<zan_CTableHeteroGeometry>(50.0, 16.0),
                                                  std::make_unique<zan_CTableRangeSelection>(),
                                                  std::make_unique<BracketNotingStorage>());
        table->AppendColumns(2);
        table->AppendRows(3);
        table->GetGeometry()->SetRowHeight(1, 31.5);
        Sel(*table).AddRange({0, 1, 1, 2});
        // With the selection kept, Write stores it too, so the byte comparison below covers the
        // selection as well as rows and sizes.
        table->SetKeepSelection(true);
        table->SetKeepsUnheardAppends(iKeeps);
        return table;
    };
    // A record of five rows with heights 16, 31.5, 16, 16 and 22. Reading it replaces the rows
    // appended before, including those held just as a count.
    const Bytes fiveRows = Capture([&](zan_CWriteStream& s) {
        auto table = make(false);
        table->AppendRows(2);
        table->GetGeometry()->SetRowHeight(4, 22.0);
        table->Write(s);
    });
    // Each case mixes single-row appends with an edit that has to see them. Where appends come
    // after that edit as well, keeping a count must also start again correctly.
    const struct {
        const char* name;
        std::vector<Edit> edits;
    } cases[] = {
        {"appended", {append(4), [](zan_CTable& t) { t.InsertRows(t.GetRowCount(), 2); }}},
        {"before a last row", {append(5, 1)}},
        {"then a row elsewhere", {append(3), [](zan_CTable& t) { t.InsertRows(0, 1); }, append(2)}},
        {"one of them removed", {append(4), [](zan_CTable& t) { t.RemoveRows(t.GetRowCount() - 2, 1); }}},
        {"every row removed",
         {append(3), [](zan_CTable& t) { t.RemoveRows(0, t.GetRowCount()); }, append(2)}},
        {"the last moved to the top",
         {append(3), [](zan_CTable& t) { t.MoveRows(t.GetRowCount() - 1, 0, 1); }}},
        {"selected among them",
         {append(3),
          [](zan_CTable& t) {
              // Six rows exist by now, so 4 and 5 are among the appended ones. The selection grows
              // from rows 1 to 2 to rows 1 to 5, and the two inserts that follow, at 5 and 6,
              // widen it to 1 to 7.
              Sel(t).AddRange({0, 4, 1, 5});
          },
          append(2, 1)}},
        {"sized among them",
         {append(3), [](zan_CTable& t) { t.GetGeometry()->SetRowHeight(4, 40.0); }, append(2)}},
        {"a column inserted", {append(2), [](zan_CTable& t) { t.InsertColumns(0, 1); }, append(1)}},
        {"a record read over them",
         {append(3), [&](zan_CTable& t) { Replay(fiveRows, [&](zan_CReadStream& s) { t.Read(s); }); },
          append(1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<zan_CTable>> tables;
        std::vector<BracketNotingStorage*> storages;
        // Index 0 is the table that keeps no count and serves as the model, index 1 the one that
        // does.
        for (const bool keeps : {false, true}) {
            tables.push_back(make(keeps));
            storages.push_back(static_cast<BracketNotingStorage*>(tables.back()->GetStorage()));
            storages.back()->inBracket.clear();
        }
        for (const Edit& edit : c.edits)
            for (auto& table : tables)
                edit(*table);
        EXPECT_EQ(tables[1]->GetRowCount(), tables[0]->GetRowCount());
        EXPECT_EQ(Capture([&](zan_CWriteStream& s) { tables[1]->Write(s); }),
                  Capture([&](zan_CWriteStream& s) { tables[0]->Write(s); }));
        EXPECT_EQ(RowsAndSelection(*tables[1]), RowsAndSelection(*tables[0]));
        for (BracketNotingStorage* storage : storages) {
            // Without this, the count of false entries below would be 0 for a storage that was
            // never told of an insert.
            EXPECT_FALSE(storage->inBracket.empty());
            EXPECT_EQ(std::count(storage->inBracket.begin(), storage->inBracket.end(), false), 0);
        }
        EXPECT_FALSE(tables[1]->IsInBracket());

        // Once somebody listens, the next insert is heard as from a table that kept nothing.
        append(2)(*tables[1]);
        append(2)(*tables[0]);
        std::vector<std::unique_ptr<Recorder>> recorders;
        for (auto& table : tables) {
            recorders.push_back(std::make_unique<Recorder>(*table));
            table->InsertRows(table->GetRowCount(), 1);
        }
        // Begin, one insertion, end: the earlier rows are neither announced late nor added to the
        // new insert's count.
        ASSERT_EQ(recorders[1]->seen.size(), 3u);
        EXPECT_EQ(recorders[1]->seen[1].code, zan_kTableRowsInserted);
        // Equal positions show that the rows inserted before are counted in, although their
        // insertion was not heard.
        EXPECT_EQ(recorders[1]->seen[1].first, recorders[0]->seen[1].first);
        EXPECT_EQ(recorders[1]->seen[1].count, 1);
        EXPECT_EQ(RowsAndSelection(*tables[1]), RowsAndSelection(*tables[0]));
    }
}

TEST(Table, HelperNotificationsAreSentAgainFromTheTable) {
    auto storage = std::make_unique<TextStorage>();
    TextStorage* texts = storage.get();
    zan_CTable table(std::make_unique<zan_CTableHeteroGeometry>(50.0, 16.0),
                     std::make_unique<zan_CTableRangeSelection>(), std::move(storage));
    table.AppendColumns(2);
    table.AppendRows(2);
    Recorder recorder(table);
    table.GetGeometry()->SetColumnWidth(1, 80.0);
    table.GetGeometry()->SetColumnWidth(1, 80.0); // unchanged: silent
    table.GetGeometry()->SetRowHeight(0, 20.0);
    texts->SetCellText({1, 1}, zan_CString("x"));
    table.GetSelection()->SelectAllCells();
    // One notice for each effective change. The recorder listens to the bracket codes too, so the
    // number also shows that these changes come without a bracket.
    ASSERT_EQ(recorder.seen.size(), 4u);
    EXPECT_EQ(recorder.seen[0].code, zan_kTableColumnWidth);
    EXPECT_EQ(recorder.seen[0].first, 1);
    EXPECT_EQ(recorder.seen[0].count, 1);
    EXPECT_EQ(recorder.seen[1].code, zan_kTableRowHeight);
    EXPECT_EQ(recorder.seen[2].code, zan_kTableCellsChanged);
    EXPECT_EQ(recorder.seen[2].range, zan_CTableRange(1, 1, 1, 1));
    EXPECT_EQ(recorder.seen[3].code, zan_kTableSelection);
    // Selecting all cells of a table of 2 columns and 2 rows announces the range from 0,0 to 1,1.
    EXPECT_EQ(recorder.seen[3].range, zan_CTableRange(0, 0, 1, 1));
}

TEST(TableGeometry, CellAtPointAndPointOfCellWithVariedSizes) {
    auto table = MakeTable(3, 4);
    zan_CTableGeometry& g = *table->GetGeometry();
    g.SetColumnWidth(0, 10.0);
    g.SetColumnWidth(1, 30.0);
    g.SetRowHeight(1, 0.0);
    g.SetRowHeight(2, 40.0);
    // widths 10, 30, 50; heights 16, 0, 40, 16
    EXPECT_EQ(g.GetTotalWidth(), 90.0);
    EXPECT_EQ(g.GetTotalHeight(), 72.0);
    struct Case {
        double x, y;
        std::int32_t column, row;
    };
    // A cell owns its left and top edge but not its right and bottom one, so x = 10 already hits
    // column 1. Past the end the answer is the count, 3 and 4 here, while before the start it is
    // undefined.
    const Case cases[] = {
        {0.0, 0.0, 0, 0},   {9.99, 15.9, 0, 0},   {10.0, 16.0, 1, 2}, // the zero-height row is never hit
        {39.9, 55.9, 1, 2}, {40.0, 56.0, 2, 3},   {89.9, 71.9, 2, 3},
        {90.0, 72.0, 3, 4}, {500.0, 900.0, 3, 4}, {-0.1, -1.0, kU, kU},
    };
    for (const Case& c : cases) {
        const zan_CTableCell cell = g.GetCellAt({c.x, c.y});
        EXPECT_EQ(cell, zan_CTableCell(c.column, c.row)) << c.x << "," << c.y;
    }
    EXPECT_EQ(g.GetCellRect({1, 2}), zan_SRect(10.0, 16.0, 40.0, 56.0));
    // Columns 3 and 4 do not exist and count as 50 wide: 90 + 50 gives the left edge 140. Rows 4
    // and 5 count as 16 high: 72 + 16 gives the top 88.
    EXPECT_EQ(g.GetCellRect({4, 5}), zan_SRect(140.0, 88.0, 190.0, 104.0)); // default extent past the end
    EXPECT_EQ(g.GetRangeRect({1, 0, 2, 2}), zan_SRect(10.0, 0.0, 90.0, 56.0));
    EXPECT_EQ(g.GetColumnWidth(7), 50.0);

    zan_CTable empty(std::make_unique<zan_CTableHeteroGeometry>(50.0, 16.0), nullptr, nullptr);
    // Without rows the answer is undefined, unlike a point below existing rows, which gives the
    // row count.
    EXPECT_EQ(empty.GetGeometry()->GetRowAt(5.0), kU);

    // Inserting and moving keep each size with its column.
    table->InsertColumns(1, 1);
    // The widths are now 10, 50, 30, 50: the new column has the default and the later ones moved
    // up. Moving column 0 to index 3 then gives 50, 30, 50, 10.
    EXPECT_EQ(g.GetColumnWidth(1), 50.0);
    EXPECT_EQ(g.GetColumnWidth(2), 30.0);
    table->MoveColumns(0, 3, 1);
    EXPECT_EQ(g.GetColumnWidth(3), 10.0);
    EXPECT_EQ(g.GetColumnWidth(0), 50.0);
}

TEST(TableGeometry, StoredSizesBeyondAnyFrameAreRefused) {
    // This geometry belongs to no table and only reads the level; the other one, inside a table,
    // supplies the bytes.
    zan_CTableHeteroGeometry geometry(50.0, 16.0);
    zan_CTable table(std::make_unique<zan_CTableHeteroGeometry>(50.0, 16.0), nullptr, nullptr);
    table.AppendColumns(1);
    table.GetGeometry()->SetColumnWidth(0, 123.0);
    const auto* written = static_cast<const zan_CTableHeteroGeometry*>(table.GetGeometry());
    const Bytes good = Capture([&](zan_CWriteStream& s) { written->WriteLevel(s); });
    const Bytes width = Capture([](zan_CWriteStream& s) { s.WriteDouble(123.0); });
    // Finds the stored width by its byte pattern, so the test need not know the layout of the
    // level. If the pattern is absent, search gives the end and the next check stops the test.
    const auto at = std::search(good.begin(), good.end(), width.begin(), width.end()) - good.begin();
    ASSERT_LT(static_cast<std::size_t>(at), good.size());
    for (const double stored : {1e300, std::numeric_limits<double>::infinity(), 32768.0}) {
        SCOPED_TRACE(stored);
        Bytes bytes = good;
        const Bytes value = Capture([&](zan_CWriteStream& s) { s.WriteDouble(stored); });
        // The new value has as many bytes as the old one, so the level keeps its length and only
        // the size can be the reason for the refusal.
        std::copy(value.begin(), value.end(), bytes.begin() + at);
        EXPECT_THROW(Replay(bytes, [&](zan_CReadStream& s) { geometry.ReadLevel(s); }), zan_XFormatError);
    }
    // The undamaged bytes must still be read by the same geometry after three refused reads.
    Replay(good, [&](zan_CReadStream& s) { geometry.ReadLevel(s); });
    EXPECT_EQ(geometry.GetColumnWidth(0), 123.0);
}

TEST(TableRangeSelection, SelectExtendDeselectAndWalk) {
    auto table = MakeTable(4, 5);
    zan_CTableRangeSelection& s = Sel(*table);
    Recorder recorder(*table);
    zan_CTableCell cell;
    EXPECT_FALSE(s.GetFirstCell(cell));
    // Without a selection the cell comes back undefined as well as the result being false.
    EXPECT_FALSE(cell.IsDefined());

    s.ExtendToCell({1, 1}); // none yet: the cell
    EXPECT_EQ(s.GetRange(), zan_CTableRange(1, 1, 1, 1));
    s.ExtendToCell({2, 3}); // shift-extend
    EXPECT_EQ(s.GetRange(), zan_CTableRange(1, 1, 2, 3));
    s.AddRange({0, 2, 0, 2});
    // One range is all this selection holds, so adding a cell outside it gives the smallest range
    // around both: columns 0 to 2, rows 1 to 3, though not each cell in it was added.
    EXPECT_EQ(s.GetRange(), zan_CTableRange(0, 1, 2, 3));
    ASSERT_EQ(recorder.seen.size(), 3u);
    s.AddRange({1, 1, 1, 1}); // inside: no change, no broadcast
    EXPECT_EQ(recorder.seen.size(), 3u);

    std::vector<zan_CTableCell> walked;
    for (bool more = s.GetFirstCell(cell); more; more = s.GetNextCell(cell))
        walked.push_back(cell);
    // Three columns by three rows, walked row by row: entries 0 to 2 lie in row 1, and entry 3
    // begins row 2 at column 0.
    ASSERT_EQ(walked.size(), 9u);
    EXPECT_EQ(walked[1], zan_CTableCell(1, 1));
    EXPECT_EQ(walked[3], zan_CTableCell(0, 2));
    zan_CTableRange range;
    EXPECT_TRUE(s.GetFirstRange(range));
    EXPECT_FALSE(s.GetNextRange(range));
    // There is no second range, and the failed step also empties the range passed in.
    EXPECT_TRUE(range.IsEmpty());

    // Deselecting: a covered side goes, an inner hole leaves it, all of it empties it.
    struct Case {
        zan_CTableRange before, cut, after;
    };
    // A cut shrinks the range only if it spans a whole side: rows 1 to 3 lose row 1 to a cut over
    // columns 0 to 9, but a cut of cell 1,2 alone would leave a hole that one range cannot
    // express, so nothing changes.
    const Case cases[] = {
        {{0, 1, 2, 3}, {0, 1, 9, 1}, {0, 2, 2, 3}}, {{0, 1, 2, 3}, {0, 3, 2, 3}, {0, 1, 2, 2}},
        {{0, 1, 2, 3}, {0, 0, 0, 9}, {1, 1, 2, 3}}, {{0, 1, 2, 3}, {2, 1, 2, 3}, {0, 1, 1, 3}},
        {{0, 1, 2, 3}, {1, 2, 1, 2}, {0, 1, 2, 3}}, {{0, 1, 2, 3}, {0, 0, 9, 9}, {}},
        {{0, 1, 2, 3}, {}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // AddRange joins with what is there, so the former case's result has to go first; the
        // record is cleared after both calls to leave just the cut's notice.
        s.DeselectAll();
        s.AddRange(c.before);
        recorder.seen.clear();
        s.DeselectRange(c.cut);
        EXPECT_EQ(s.GetRange(), c.after);
        if (c.after == c.before) {
            EXPECT_TRUE(recorder.seen.empty());
        } else {
            ASSERT_EQ(recorder.seen.size(), 1u);
            EXPECT_EQ(recorder.seen[0].range, c.before); // the former range is redrawn
        }
    }
    s.SelectAllCells();
    EXPECT_EQ(s.GetRange(), table->GetBounds());
    s.DeselectAll();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(TableRangeSelection, FollowsInsertedRemovedAndMovedRows) {
    auto table = MakeTable(4, 10);
    zan_CTableRangeSelection& s = Sel(*table);
    s.AddRange({1, 3, 2, 5});
    table->InsertRows(0, 2);
    // Two rows put in above move the range down by two, from rows 3 to 5 to rows 5 to 7.
    EXPECT_EQ(s.GetRange(), zan_CTableRange(1, 5, 2, 7));
    table->InsertRows(6, 1); // inside: grows
    EXPECT_EQ(s.GetRange(), zan_CTableRange(1, 5, 2, 8));
    table->RemoveRows(4, 3); // cuts off the top
    // Rows 4 to 6 go, among them the selected 5 and 6. The remaining 7 and 8 move up by three to 4
    // and 5.
    EXPECT_EQ(s.GetRange(), zan_CTableRange(1, 4, 2, 5));
    table->RemoveColumns(0, 2); // cuts off the left
    // Of the selected columns 1 and 2 only the second survives, and it becomes column 0.
    EXPECT_EQ(s.GetRange(), zan_CTableRange(0, 4, 0, 5));
    table->RemoveRows(4, 2);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(Table, RecordRoundTripsAndStoresTheSelectionOnlyWhenKept) {
    auto table = MakeTable(2, 3);
    table->GetGeometry()->SetColumnWidth(1, 75.5);
    table->GetGeometry()->SetRowHeight(2, 30.0);
    Sel(*table).AddRange({0, 1, 1, 2});

    // The same table is written twice, with only the keep flag differing, so the difference in
    // length is the selection's record.
    const Bytes plain = Capture([&](zan_CWriteStream& s) { table->Write(s); });
    table->SetKeepSelection(true);
    const Bytes kept = Capture([&](zan_CWriteStream& s) { table->Write(s); });
    // The size must be asked while the flag is still set, because it has to include the selection.
    EXPECT_EQ(static_cast<std::int32_t>(kept.size()), table->GetStreamedSize());

    // The level body of the kept record: counts, then the geometry's record.
    // header: word 0, 1 level, 'Tabl', size
    ASSERT_GE(kept.size(), 18u);
    const Bytes head(kept.begin(), kept.begin() + 18);
    // Numbers are stored with the high byte first. The level's size counts what follows the 10
    // header bytes; its high byte is expected to be 0, which holds while the body is shorter than
    // 256 bytes.
    const Bytes expectedHead = {0x00, 0x00, 0x00, 0x01, 'T',
                                'a',  'b',  'l',  0x00, static_cast<unsigned char>(kept.size() - 10),
                                0x00, 0x00, 0x00, 0x02,  // 2 columns
                                0x00, 0x00, 0x00, 0x03}; // 3 rows
    EXPECT_EQ(head, expectedHead);
    // The selection record: word and level count, three level headers (TbHl, TbSl, TbRS), the range.
    EXPECT_EQ(kept.size() - plain.size(), 4u + 3u * 6u + 16u);

    auto copy = MakeTable(0, 0);
    Replay(kept, [&](zan_CReadStream& s) { copy->Read(s); });
    EXPECT_EQ(copy->GetColumnCount(), 2);
    EXPECT_EQ(copy->GetRowCount(), 3);
    EXPECT_TRUE(copy->GetKeepSelection());
    EXPECT_EQ(copy->GetGeometry()->GetColumnWidth(1), 75.5);
    EXPECT_EQ(copy->GetGeometry()->GetRowHeight(2), 30.0);
    // Heights 16, 16 and 30: the total shows that offsets follow the sizes read, not the defaults.
    EXPECT_EQ(copy->GetGeometry()->GetTotalHeight(), 62.0);
    EXPECT_EQ(Sel(*copy).GetRange(), zan_CTableRange(0, 1, 1, 2));

    auto other = MakeTable(0, 0);
    Replay(plain, [&](zan_CReadStream& s) { other->Read(s); });
    EXPECT_TRUE(Sel(*other).IsEmpty());
    EXPECT_FALSE(other->GetKeepSelection());
}

TEST(Table, DamagedRecordsRaiseTheFormatError) {
    auto table = MakeTable(2, 3);
    Bytes bytes = Capture([&](zan_CWriteStream& s) { table->Write(s); });
    Bytes negative = bytes;
    // Byte 10 is the high byte of the column count, straight after the header, so 0xFF sets the
    // sign.
    negative[10] = 0xFF; // column count −…
    auto copy = MakeTable(0, 0);
    EXPECT_THROW(Replay(negative, [&](zan_CReadStream& s) { copy->Read(s); }), zan_XFormatError);

    // A geometry whose width count claims far more doubles than the record holds.
    Bytes huge = bytes;
    const std::size_t widthCount = 18 + 4 + 2 * 6; // the geometry record: word, level count, 2 level headers
    // 18 bytes of table header and counts plus 16 of geometry headers put the count at 34. A high
    // byte of 0x7F claims over two billion widths.
    huge[widthCount] = 0x7F;
    // Any exception will do here, as the read may fail on the count or at the end of the data.
    EXPECT_ANY_THROW(Replay(huge, [&](zan_CReadStream& s) { copy->Read(s); }));
}
