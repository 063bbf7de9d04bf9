// The summary table's shared layout: boundaries, header indexes and ranges, selection, entered edits,
// and the undoable category rename.
#include "SummaryTestSupport.h"

#include "app/summary_tables/zo_CMTSharedLayout.h"
#include "app/summary_tables/zo_CMeasuresAnalysis.h"
#include "app/summary_tables/zo_CRenameCategoryCommand.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

using namespace summary_test;

namespace {

// Hands out its own history, so that a command posted against it can be undone and redone through
// mHistory in the same test.
class CDocument : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

/** Column attributes of 2 and 3 categories, one row attribute of 2. */
class CLayout {
public:
    // The analysis gets its source before the layout gets the analysis. No attribute is placed
    // yet, so each test starts from an empty table and chooses its own axes.
    CLayout() {
        mA = mData.AddTexts("a", {"p", "q", "p", "q"});
        mB = mData.AddTexts("b", {"r", "s", "t", "r"});
        mC = mData.AddTexts("c", {"u", "u", "v", "v"});
        mAnalysis.SetSourceAndRebuild(mData.Get());
        mLayout.SetAnalysis(&mAnalysis);
    }

    // Members are destroyed in reverse order, so the layout goes before the analysis it points to,
    // then the collection, and the platform last.
    CQuietPlatform mPlatform;
    CTestCollection mData{4};
    zo_CAttributeReference mA;
    zo_CAttributeReference mB;
    zo_CAttributeReference mC;
    zo_CMeasuresAnalysis mAnalysis{0};
    zo_CMTSharedLayout mLayout;
};

} // namespace

TEST(MTSharedLayout, BoundariesHeaderIndexesAndRanges) {
    CLayout fixture;
    zo_CMTSharedLayout& layout = fixture.mLayout;
    EXPECT_EQ(layout.GetColumnCount(), 1);
    EXPECT_EQ(layout.GetBodyRowCount(), 1);
    // With no attributes the table still counts one column, one body row and one header row, but
    // its cell has no lines because there are no formulas.
    EXPECT_EQ(layout.GetHeaderRowCount(), 1);
    EXPECT_EQ(layout.GetLineCount(zan_CTableCell(0, 0)), 0);
    layout.ResetHeaderSelection();
    // With no attributes on either axis there is no flag to look up, and the selection queries
    // must still answer false.
    EXPECT_FALSE(layout.IsColumnSelected(0));
    EXPECT_FALSE(layout.IsCellHeaderSelected(zan_CTableCell(0, 0)));

    fixture.mAnalysis.AddCategoricalAttribute(fixture.mA, 0);
    fixture.mAnalysis.AddCategoricalAttribute(fixture.mB, 0);
    fixture.mAnalysis.AddCategoricalAttribute(fixture.mC, 1);
    // The categories of a and b stand side by side, 2 + 3 = 5 columns, under two header rows: the
    // attribute names and, below them, the categories.
    EXPECT_EQ(layout.GetColumnCount(), 5);
    EXPECT_EQ(layout.GetHeaderRowCount(), 2);
    // A boundary is the first column of an attribute: 0 for a and 2 for b. Index 5, one past the
    // last column, is asked for too and is no boundary.
    const bool boundaries[] = {true, false, true, false, false, false};
    for (int32_t c = 0; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(layout.IsColumnBoundary(c), boundaries[c]);
    }
    EXPECT_TRUE(layout.IsRowBoundary(0));
    EXPECT_FALSE(layout.IsRowBoundary(1));
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_EQ(layout.GetHeaderIndex(0, zan_CTableCell(3, r)), 1);
    zan_CTableRange range;
    // Ranges are left, top, right, bottom with both ends included. Attribute 1 covers columns 2 to
    // 4 and header rows 0 to 1; on the row axis the header levels are columns instead.
    layout.GetHeaderRange(0, 1, range);
    EXPECT_EQ(range, zan_CTableRange(2, 0, 4, 1));
    layout.GetHeaderRange(1, 0, range);
    EXPECT_EQ(range, zan_CTableRange(0, 0, 1, 1));
    zan_CString text;
    // Column 3 is b's category 3 - 2 = 1, which is "s".
    layout.GetHeaderCellText(0, zan_CTableCell(3, 1), text);
    EXPECT_EQ(text.ToStdString(), "s");
    // Column 2 is b = r (cases 0 and 3) and row 0 is c = u (cases 0 and 1). Only case 0 is in
    // both, so the count is 1.
    layout.GetBodyLineText(zan_CTableCell(2, 0), 0, text);
    EXPECT_EQ(text.ToStdString(), "1");

    // Three numeric columns: every column is its own attribute.
    fixture.mAnalysis.AddNumericAttribute(fixture.mA, 0);
    fixture.mAnalysis.AddNumericAttribute(fixture.mB, 0);
    fixture.mAnalysis.AddNumericAttribute(fixture.mC, 0);
    for (int32_t c = 0; c < 3; ++c)
        EXPECT_EQ(layout.GetHeaderIndex(0, zan_CTableCell(c, 0)), c);
    // A numeric attribute has one column and no category row, so its header range is a single
    // cell.
    layout.GetHeaderRange(0, 2, range);
    EXPECT_EQ(range, zan_CTableRange(2, 0, 2, 0));
}

TEST(MTSharedLayout, OneClickLeavesOneAttributeSelected) {
    CLayout fixture;
    zo_CMTSharedLayout& layout = fixture.mLayout;
    fixture.mAnalysis.AddCategoricalAttribute(fixture.mA, 0);
    fixture.mAnalysis.AddCategoricalAttribute(fixture.mB, 0);
    fixture.mAnalysis.AddCategoricalAttribute(fixture.mC, 1);
    layout.ResetHeaderSelection();
    CTrace trace(layout, {"ATsc", "ATcs", "ATrs"});
    // Mode 0 comes first because setting the mode already in force keeps the flags: without it, a
    // second click on the same axis would leave two attributes selected.
    auto select = [&](int32_t iAxis, int32_t iPosition) {
        layout.SetSelectionMode(0);
        layout.SetSelectionMode(iAxis == 0 ? 1 : 2);
        layout.SetHeaderSelected(iPosition, iAxis, true);
    };
    select(0, 1);
    // Position 1 on the columns is b, so columns 2 to 4 count as selected and a's columns 0 and 1
    // do not.
    EXPECT_TRUE(layout.IsColumnSelected(3));
    EXPECT_FALSE(layout.IsColumnSelected(1));
    EXPECT_TRUE(layout.IsCellHeaderSelected(zan_CTableCell(4, 0)));
    select(1, 0);
    // The first click sends ATsc for mode 1 and ATcs for the flag. The second sends ATsc twice,
    // for modes 0 and 2, and then ATrs.
    EXPECT_EQ(trace.Joined(), "ATsc ATcs ATsc ATsc ATrs");
    EXPECT_TRUE(layout.NoColumnSelected());
    EXPECT_TRUE(layout.IsRowSelected(1));
    int32_t axis = -9;
    int32_t position = -9;
    layout.GetSelectedItem(axis, position);
    EXPECT_EQ(axis, 1);
    EXPECT_EQ(position, 0);
    zo_CAttributeReference reference;
    layout.GetSelectedAttribute(reference);
    EXPECT_EQ(reference, fixture.mC);
    // A flag past the attributes is never written.
    trace.mCodes.clear();
    layout.SetHeaderSelected(5, 1, true);
    EXPECT_TRUE(trace.mCodes.empty());
    layout.ClearHeaderSelection();
    EXPECT_TRUE(layout.IsNothingSelected());
    EXPECT_EQ(layout.GetSelectionMode(), 0);
    layout.GetSelectedItem(axis, position);
    // With nothing selected the axis is -1 but the position is 0, so a caller has to look at the
    // axis to know whether there is an item.
    EXPECT_EQ(axis, -1);
    EXPECT_EQ(position, 0);
}

TEST(MTSharedLayout, EnteredTablesAreEditedAndRenamesUndo) {
    CLayout fixture;
    zo_CMTSharedLayout& layout = fixture.mLayout;
    fixture.mAnalysis.SetEnteredRowCount(1);
    // One entered row without a second row or column does not open the cells or the category names
    // to editing.
    EXPECT_FALSE(layout.CanEditBodyCell(zan_CTableCell(0, 0)));
    EXPECT_FALSE(layout.CanEditCategory(1, zan_CTableCell(1, 0)));
    fixture.mAnalysis.SetEnteredRowCount(2);
    fixture.mAnalysis.SetEnteredColumnCount(3);
    EXPECT_TRUE(layout.CanEditBodyCell(zan_CTableCell(0, 0)));
    // Header row 1 holds the category names. Row 0 holds the attribute's name, which cannot be
    // edited as a category.
    EXPECT_TRUE(layout.CanEditCategory(0, zan_CTableCell(2, 1)));
    EXPECT_FALSE(layout.CanEditCategory(0, zan_CTableCell(2, 0)));
    EXPECT_EQ(layout.GetLineCount(zan_CTableCell(0, 0)), 1);
    layout.SetCellValue(zan_CTableCell(2, 1), 2.9);
    // An entered count drops its fraction: 2.9 is kept as 2, not rounded to 3.
    EXPECT_EQ(layout.GetCellValue(zan_CTableCell(2, 1)), 2.0);
    zan_CString text("old");
    layout.GetBodyCellText(zan_CTableCell(2, 1), text);
    EXPECT_EQ(text.ToStdString(), "2");

    CDocument document;
    CTrace trace(fixture.mAnalysis, {"TBcc"});
    auto* command = new zo_CRenameCategoryCommand(&document, &layout, 0, 2, zan_CString("wide"));
    EXPECT_TRUE(command->Post(true));
    EXPECT_TRUE(layout.HasCategoryName(0, zan_CString("wide")));
    zan_CString undo;
    zan_CString redo;
    document.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo.ToStdString(), "Undo Category Change");
    document.mHistory.Undo();
    layout.GetHeaderCellText(0, zan_CTableCell(2, 1), text);
    // Default names count from 1, so category index 2 gets back the name "ColumnCategory3".
    EXPECT_EQ(text.ToStdString(), "ColumnCategory3");
    document.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(redo.ToStdString(), "Redo Category change");
    document.mHistory.Redo();
    layout.GetHeaderCellText(0, zan_CTableCell(2, 1), text);
    EXPECT_EQ(text.ToStdString(), "wide");
    // Posting, undoing and redoing the rename each broadcast TBcc once.
    EXPECT_EQ(trace.Joined(), "TBcc TBcc TBcc");
}

TEST(MTSharedLayout, SelectionModesKeepOrClearTheFlags) {
    CLayout fixture;
    zo_CMTSharedLayout& layout = fixture.mLayout;
    EXPECT_TRUE(layout.NoColumnSelected());
    EXPECT_TRUE(layout.IsNothingSelected());
    fixture.mAnalysis.AddCategoricalAttribute(fixture.mA, 0);
    fixture.mAnalysis.AddCategoricalAttribute(fixture.mC, 1);
    layout.ResetHeaderSelection();
    layout.SetSelectionMode(1);
    layout.SetHeaderSelected(0, 0, true);
    CTrace trace(layout, {"ATsc", "ATcs", "ATrs"});
    // The same mode: no broadcast, flags kept; an index at the flags' size: nothing.
    layout.SetSelectionMode(1);
    layout.SetHeaderSelected(1, 0, true);
    EXPECT_TRUE(trace.mCodes.empty());
    EXPECT_FALSE(layout.NoColumnSelected());
    layout.SetHeaderSelected(0, 1, true);
    layout.SetSelectionMode(3);
    EXPECT_TRUE(layout.IsNothingSelected());
    // Setting a row flag while in mode 1 is accepted and sends ATrs. The change to mode 3 then
    // sends one ATsc and clears the flags of both axes.
    EXPECT_EQ(trace.Joined(), "ATrs ATsc");
}
