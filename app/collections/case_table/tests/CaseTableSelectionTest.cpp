// The body's selection answers from the node's selected cases and the layout's selected columns.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSelection.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "framework/ui/table/zan_CTable.h"

#include <algorithm>

namespace {

// Checks that the three answers a body selection gives, the range walk, the cell walk and
// Contains, agree with the cases selected in the data and the columns selected in the shared
// layout. Show fills the fixture's collection and connects a fresh model to its sorter; the tests
// then select through the sorter, the collection or the layout and read the result back through
// mSelection. The layout's selection kind tells which of the two counts, 2 for cases and 3 for
// columns, while kind 1 leaves this selection empty. mSelection is borrowed from the model, so it
// may be used between Show and TearDown.
class CaseTableSelectionTest : public cttest::CCaseTableFixture {
protected:
    // Must run before a test touches mModel or mSelection, which are null until then. The
    // static_cast makes no run-time check, so the body table has to hand out a
    // zo_CCaseTableSelection.
    void Show(int iAttributes, int iCases) {
        Fill(iAttributes, iCases);
        mModel = std::make_unique<zo_CCaseTableModel>();
        mModel->SetCaseDataNode(&mSorter);
        mSelection = static_cast<zo_CCaseTableSelection*>(mModel->GetBodyTable()->GetSelection());
    }
    void TearDown() override {
        // The model goes first because it is connected to mSorter, which belongs to the fixture
        // the base call takes down.
        mModel.reset();
        CCaseTableFixture::TearDown();
    }
    [[nodiscard]] std::vector<zan_CTableRange> Ranges() const {
        std::vector<zan_CTableRange> ranges;
        zan_CTableRange range;
        // The first call tells whether there is a range at all, so an empty selection gives an
        // empty vector.
        for (bool more = mSelection->GetFirstRange(range); more; more = mSelection->GetNextRange(range))
            ranges.push_back(range);
        return ranges;
    }
    [[nodiscard]] std::vector<zan_CTableCell> Cells() const {
        std::vector<zan_CTableCell> cells;
        zan_CTableCell cell;
        for (bool more = mSelection->GetFirstCell(cell); more; more = mSelection->GetNextCell(cell))
            cells.push_back(cell);
        return cells;
    }
    std::unique_ptr<zo_CCaseTableModel> mModel;
    zo_CCaseTableSelection* mSelection = nullptr;
};

TEST_F(CaseTableSelectionTest, SelectedCasesWalkAsFullWidthRuns) {
    Show(3, 9);
    EXPECT_TRUE(mSelection->IsEmpty());
    // The arguments are first row, state and count: rows 2 to 4, then row 7 alone, so the gap must
    // split the walk into two ranges.
    mSorter.SetCasesSelected(2, true, 3);
    mSorter.SetCasesSelected(7, true, 1);
    EXPECT_EQ(mModel->GetSharedLayout()->GetSelectionKind(), 2);
    // A range reads left, top, right, bottom with both ends included: {0, 2, 2, 4} is columns 0 to
    // 2 of rows 2 to 4.
    EXPECT_EQ(Ranges(), (std::vector<zan_CTableRange>{{0, 2, 2, 4}, {0, 7, 2, 7}}));
    std::vector<zan_CTableCell> expected;
    for (int row : {2, 3, 4, 7})
        for (int column = 0; column < 3; ++column)
            expected.emplace_back(column, row);
    EXPECT_EQ(Cells(), expected);
    EXPECT_TRUE(mSelection->Contains(zan_CTableCell(1, 3)));
    EXPECT_FALSE(mSelection->Contains(zan_CTableCell(1, 5)));
}

TEST_F(CaseTableSelectionTest, SelectedColumnsWalkAsRunsDownTheCases) {
    Show(4, 4); // five body rows: four cases and the new-case row
    zo_CCaseTableSharedLayout& layout = *mModel->GetSharedLayout();
    for (int column : {0, 1, 3})
        layout.SelectColumn(column, true);
    EXPECT_EQ(Ranges(), (std::vector<zan_CTableRange>{{0, 0, 1, 3}, {3, 0, 3, 3}}));
    const std::vector<zan_CTableCell> cells = Cells();
    ASSERT_EQ(cells.size(), 12u);
    // This walk goes down a column before moving right: indexes 0 to 3 are column 0, 4 to 7 column
    // 1, and 8 starts column 3 because column 2 is not selected.
    EXPECT_EQ(cells[4], zan_CTableCell(1, 0));
    EXPECT_EQ(cells[8], zan_CTableCell(3, 0));
    EXPECT_EQ(cells.back(), zan_CTableCell(3, 3));
}

TEST_F(CaseTableSelectionTest, TheNewColumnAndNewCaseRowAreNeverSelected) {
    Show(2, 3);
    mSorter.SetCasesSelected(0, true, 3);
    EXPECT_FALSE(mSelection->Contains(zan_CTableCell(2, 0))); // "<new>"
    EXPECT_FALSE(mSelection->Contains(zan_CTableCell(0, 3))); // new-case row
    zo_CCaseTableSharedLayout& layout = *mModel->GetSharedLayout();
    layout.SelectColumn(0, true);
    EXPECT_TRUE(mSelection->Contains(zan_CTableCell(0, 1)));
    EXPECT_FALSE(mSelection->Contains(zan_CTableCell(0, 3)));

    // The highlight is filled from the range walk, so both walks keep to the cells that Contains answers.
    const auto walkedCells = [this] {
        std::vector<zan_CTableCell> cells;
        for (const zan_CTableRange& range : Ranges())
            for (int row = range.top; row <= range.bottom; ++row)
                for (int column = range.left; column <= range.right; ++column)
                    cells.emplace_back(column, row);
        return cells;
    };
    // The cases pass starts with column 0 still selected from above, so it also covers the change
    // from columns to cases. Both passes must give the same 2 x 3 = 6 cells.
    for (const bool byColumns : {false, true}) {
        SCOPED_TRACE(byColumns ? "all columns" : "all cases");
        if (byColumns) {
            layout.SelectColumn(0, true);
            layout.SelectColumn(1, true);
        } else {
            mSorter.SetCasesSelected(0, true, 3);
        }
        for (const std::vector<zan_CTableCell>& walked : {walkedCells(), Cells()}) {
            EXPECT_EQ(walked.size(), 6u);
            for (const zan_CTableCell& cell : walked)
                EXPECT_TRUE(mSelection->Contains(cell)) << cell.column << "," << cell.row;
        }
    }
}

TEST_F(CaseTableSelectionTest, ACaseSelectedWhileTheFilterHidItShowsAsTheTableHighlightsIt) {
    // Column a selected, then case 7 selected elsewhere while the filter hides it; the filter then
    // changes. Every cell Contains answers must be in the filled ranges, and no other.
    struct SCase {
        const char* mName;
        void (*mChange)(zo_CCaseDataFilter&);
        // Without a filter in force the 8 cases and the new-case row make 9. An active formula
        // leaves just the passing cases: "a > 5" gives 2 rows, with case 7 at row 1, and "a < 6"
        // gives 6.
        std::int32_t mRows;   // body rows after the change
        std::int32_t mRowOf7; // -1 while case 7 is hidden
    };
    const SCase cases[] = {
        {"filter off", [](zo_CCaseDataFilter& f) { f.SetFilterEnabled(false); }, 9, 7},
        {"formula cleared", [](zo_CCaseDataFilter& f) { f.SetFilterFormula(nullptr); }, 9, 7},
        {"formula passes it", [](zo_CCaseDataFilter& f) { f.SetFilterFormula(coltest::Formula("a > 5")); }, 2,
         1},
        {"formula still hides it",
         [](zo_CCaseDataFilter& f) { f.SetFilterFormula(coltest::Formula("a < 6")); }, 6, -1},
    };
    Show(2, 8); // a = 0 ... 7
    zo_CCaseTableSharedLayout& layout = *mModel->GetSharedLayout();
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mName);
        mCollection.ClearSelection();
        mFilter.SetFilterEnabled(true);
        mFilter.SetFilterFormula(coltest::Formula("a < 4"));
        layout.SelectColumn(0, true);
        // Selected in the collection, where the index is the case's own; the filtered view has
        // four cases, rows 0 to 3, and cannot address it.
        mCollection.SetCasesSelected(7, true, 1);
        ASSERT_TRUE(mSelection->Contains(zan_CTableCell(0, 0)));

        test.mChange(mFilter);
        const std::int32_t rows = mModel->GetBodyTable()->GetRowCount();
        ASSERT_EQ(rows, test.mRows);
        const std::vector<zan_CTableRange> ranges = Ranges();
        for (std::int32_t row = 0; row < rows; ++row) {
            for (std::int32_t column = 0; column < 2; ++column) {
                const zan_CTableCell cell(column, row);
                const bool filled = std::any_of(ranges.begin(), ranges.end(),
                                                [&](const zan_CTableRange& r) { return r.Contains(cell); });
                EXPECT_EQ(mSelection->Contains(cell), filled) << column << "," << row;
            }
        }
        // Case 7 shown selected takes the place of the column, as selecting it in view would; a change
        // that keeps it out of view leaves the column selected.
        const bool shown = test.mRowOf7 != -1;
        if (shown) {
            // Column 1 was not selected, so this cell can be selected through case 7 alone.
            EXPECT_TRUE(mSelection->Contains(zan_CTableCell(1, test.mRowOf7)));
        }
        EXPECT_EQ(layout.IsColumnSelected(0), !shown);
        // Drops the column selection that remains when case 7 stays hidden, so the next round
        // starts without it.
        layout.SetSelectionKind(0);
    }
}

TEST_F(CaseTableSelectionTest, ASelectedColumnOfAnEmptyCollectionWalksNoCell) {
    Show(2, 0);
    mModel->GetSharedLayout()->SelectColumn(1, true);
    // A selected column makes the selection non-empty even with no cases to cover, so IsEmpty
    // being false does not promise that a walk yields anything.
    EXPECT_FALSE(mSelection->IsEmpty());
    EXPECT_TRUE(Ranges().empty());
    EXPECT_TRUE(Cells().empty());
}

TEST_F(CaseTableSelectionTest, SelectingCellsOnlyClearsCasesAndColumns) {
    Show(3, 4);
    mSorter.SetCasesSelected(1, true, 2);
    cttest::CTableRecorder recorder;
    recorder.Watch(*mModel->GetBodyTable(), {zan_kTableSelection});
    // Kind 1 takes over from the cases but adds no cells to this selection, which is why it is
    // empty afterwards.
    mSelection->SelectAllCells();
    EXPECT_EQ(mModel->GetSharedLayout()->GetSelectionKind(), 1);
    EXPECT_EQ(mSorter.GetSelectedCount(), 0);
    EXPECT_TRUE(mSelection->IsEmpty());
    EXPECT_TRUE(Ranges().empty());
    EXPECT_GE(recorder.Count(zan_kTableSelection), 1); // the deselected rows redraw

    mModel->GetSharedLayout()->SelectColumn(2, true);
    // Extending to a cell drops selected columns the same way SelectAllCells dropped the cases.
    mSelection->ExtendToCell(zan_CTableCell(0, 0));
    EXPECT_TRUE(mModel->GetSharedLayout()->IsAttributeSelectionEmpty());
    EXPECT_TRUE(mSelection->IsEmpty());
}

} // namespace
