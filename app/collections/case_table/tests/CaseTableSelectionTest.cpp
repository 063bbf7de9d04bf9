// The body's selection answers from the node's selected cases and the layout's selected columns.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSelection.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "framework/ui/table/zan_CTable.h"

namespace {

class CaseTableSelectionTest : public cttest::CCaseTableFixture {
protected:
    void Show(int iAttributes, int iCases) {
        Fill(iAttributes, iCases);
        mModel = std::make_unique<zo_CCaseTableModel>();
        mModel->SetCaseDataNode(&mSorter);
        mSelection = static_cast<zo_CCaseTableSelection*>(mModel->GetBodyTable()->GetSelection());
    }
    void TearDown() override {
        mModel.reset();
        CCaseTableFixture::TearDown();
    }
    [[nodiscard]] std::vector<zan_CTableRange> Ranges() const {
        std::vector<zan_CTableRange> ranges;
        zan_CTableRange range;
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
    mSorter.SetCasesSelected(2, true, 3);
    mSorter.SetCasesSelected(7, true, 1);
    EXPECT_EQ(mModel->GetSharedLayout()->GetSelectionKind(), 2);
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

TEST_F(CaseTableSelectionTest, ASelectedColumnOfAnEmptyCollectionWalksNoCell) {
    Show(2, 0);
    mModel->GetSharedLayout()->SelectColumn(1, true);
    EXPECT_FALSE(mSelection->IsEmpty());
    EXPECT_TRUE(Ranges().empty());
    EXPECT_TRUE(Cells().empty());
}

TEST_F(CaseTableSelectionTest, SelectingCellsOnlyClearsCasesAndColumns) {
    Show(3, 4);
    mSorter.SetCasesSelected(1, true, 2);
    cttest::CTableRecorder recorder;
    recorder.Watch(*mModel->GetBodyTable(), {zan_kTableSelection});
    mSelection->SelectAllCells();
    EXPECT_EQ(mModel->GetSharedLayout()->GetSelectionKind(), 1);
    EXPECT_EQ(mSorter.GetSelectedCount(), 0);
    EXPECT_TRUE(mSelection->IsEmpty());
    EXPECT_TRUE(Ranges().empty());
    EXPECT_GE(recorder.Count(zan_kTableSelection), 1); // the deselected rows redraw

    mModel->GetSharedLayout()->SelectColumn(2, true);
    mSelection->ExtendToCell(zan_CTableCell(0, 0));
    EXPECT_TRUE(mModel->GetSharedLayout()->IsAttributeSelectionEmpty());
    EXPECT_TRUE(mSelection->IsEmpty());
}

} // namespace
