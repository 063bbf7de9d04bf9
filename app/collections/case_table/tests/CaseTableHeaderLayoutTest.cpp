// The column header, row header and corner layouts of a case table: texts, drawing and selection.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderLayout.h"
#include "app/collections/case_table/zo_CCaseTableCornerLayout.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableRowHeaderLayout.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/formula/zo_CFormula.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UMessages.h"

#include <string>

namespace {

// Surface pixels hold colour values as zan_SColor does: red in the low byte.
constexpr std::uint32_t kWhite = zan_SColor(255, 255, 255).GetValue();
constexpr std::uint32_t kGrey = zan_SColor(160, 160, 164).GetValue();

// Drops the top byte, so a system colour compares equal to a surface pixel whatever flags that
// byte carries.
std::uint32_t Rgb(const zan_SColor& iColor) {
    return iColor.GetValue() & 0xFFFFFFu;
}

/// A left-button press with the modifier bits (4 Shift, 8 Ctrl) and the click count.
zan_CMouseEvent Press(std::uintptr_t iModifiers = 0, std::uint16_t iClicks = 1, zan_HWND iWindow = nullptr) {
    zan_win_SMessage message;
    // The click count reaches the event twice, through the message chosen here and as the last
    // constructor argument. A count of exactly 2 picks the double-click message, and every other
    // count picks the plain button-down.
    message.message = iClicks == 2 ? 0x0203 : 0x0201;
    message.wParam = iModifiers;
    return zan_CMouseEvent(1, message, iWindow, iClicks);
}

// Holds two attributes, a and b = a*2, with eight cases behind a table model. In the column
// header, columns 0 and 1 are the attributes and column 2 is "<new>"; row 0 holds names and row 1
// formulas. In the row header, rows 0 to 7 are cases and row 8 is the new-case row.
class CaseTableHeaderLayoutTest : public cttest::CCaseTableFixture {
protected:
    void SetUp() override {
        CCaseTableFixture::SetUp();
        Fill(2, 8);
        mCollection.SetAttributeFormula(mReferences[1], coltest::Formula("a*2"));
        mModel = std::make_unique<zo_CCaseTableModel>();
        mModel->SetCaseDataNode(&mSorter);
    }
    void TearDown() override {
        // The model was handed the address of mSorter, so it must go before the base fixture takes
        // its own state down.
        mModel.reset();
        CCaseTableFixture::TearDown();
    }
    zo_CCaseTableSharedLayout& Layout() const { return *mModel->GetSharedLayout(); }
    zo_CCaseTableColHeaderLayout& Header() const { return *mModel->GetColumnHeaderLayout(); }
    zo_CCaseTableRowHeaderLayout& Rows() const { return *mModel->GetRowHeaderLayout(); }
    // The text starts empty, so a cell for which the layout writes nothing reads as "".
    std::string HeaderText(std::int32_t iColumn, std::int32_t iRow) const {
        zan_CString text;
        Header().GetCellText(zan_CTableCell(iColumn, iRow), text);
        return text.ToStdString();
    }
    // Asks the sorter rather than the layout and gives numbers as the row header shows them, one
    // above the index: indices 0 and 2 selected give "1 3".
    std::string SelectedCases() {
        std::string text;
        for (std::int32_t i = 0; i < mSorter.GetCaseCount(); ++i)
            if (mSorter.IsCaseSelected(i))
                text += (text.empty() ? "" : " ") + std::to_string(i + 1);
        return text;
    }
    // Gives zero-based indices with no separator, so columns 0 and 1 read "01". This is
    // unambiguous only below ten columns.
    std::string SelectedColumns() const {
        std::string text;
        for (std::int32_t c = 0; c < Layout().GetColumnCount(); ++c)
            if (Layout().IsColumnSelected(c))
                text += std::to_string(c);
        return text;
    }
    /// Draws the table's background and every cell through the layout on a white surface.
    static void Draw(zan_CTableLayoutHelper& ioLayout, zan_win_CImageSurface& ioSurface) {
        zan_CBitmapCanvas canvas(nullptr, ioSurface);
        zan_CGraphicsContext context(canvas);
        // The range includes its right and bottom cells, hence the <= in both loops below. A plain
        // < would leave out the "<new>" column and the formula row.
        const zan_CTableRange all = ioLayout.GetTable()->GetBounds();
        // The background has to come first, since drawing it after the cells would paint over
        // them.
        ioLayout.DrawBackground(context, all);
        for (std::int32_t c = all.left; c <= all.right; ++c)
            for (std::int32_t r = all.top; r <= all.bottom; ++r)
                ioLayout.DrawCell(context, zan_CTableCell(c, r));
    }

    std::unique_ptr<zo_CCaseTableModel> mModel;
};

} // namespace

// Column 2 lies one past the two attributes and is the "<new>" column. Column 3 has nothing behind
// it and must give an empty text rather than fail.
TEST_F(CaseTableHeaderLayoutTest, HeaderCellsShowNamesAndNewAndOnlyNamesAreEditedWhileUnlocked) {
    EXPECT_EQ(HeaderText(0, 0), "a");
    EXPECT_EQ(HeaderText(1, 0), "b");
    EXPECT_EQ(HeaderText(2, 0), "<new>");
    EXPECT_EQ(HeaderText(0, 1), "");
    EXPECT_EQ(HeaderText(3, 0), "");
    EXPECT_TRUE(Header().CanEditCell(zan_CTableCell(0, 0)));
    EXPECT_TRUE(Header().CanEditCell(zan_CTableCell(2, 0)));
    EXPECT_FALSE(Header().CanEditCell(zan_CTableCell(0, 1)));
    // Null covers two different cases here: an attribute without a formula, as a is, and below it
    // the name row of b, which does have one.
    EXPECT_EQ(Header().GetFormula(zan_CTableCell(0, 1)), nullptr);
    ASSERT_NE(Header().GetFormula(zan_CTableCell(1, 1)), nullptr);
    EXPECT_EQ(Header().GetFormula(zan_CTableCell(1, 0)), nullptr);

    // Typing into "<new>" starts from nothing, a name from the name, neither selected.
    zan_test::TestWindow window;
    zan_test::TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 300, 100));
    auto* view = new zan_CTableView(&frame, zan_SRect(0, 0, 300, 60), zan_FourCC("CTch"));
    view->SetTable(mModel->GetColumnHeaderTable());
    view->SetLayoutHelper(&Header());
    // Deduction for std::pair takes its arguments by value, so "" and "b" both decay to const
    // char* and the list has a single element type.
    for (const auto& [column, expected] : {std::pair{2, ""}, std::pair{1, "b"}}) {
        view->BeginEdit(zan_CTableCell(column, 0));
        zan_CEditView* editor = view->GetCurrentEditView();
        ASSERT_NE(editor, nullptr);
        zan_CString text;
        editor->GetText(text);
        EXPECT_EQ(text.ToStdString(), expected);
        // Closes this round's editor, so the next BeginEdit starts with none open.
        view->EndEdit();
    }
    // The formula row is not edited in place, so asking for an editor directly gives null, in
    // agreement with CanEditCell.
    EXPECT_EQ(Header().CreateEditView(*view, zan_CTableCell(0, 1)), nullptr);

    // Locking the collection takes effect at once on the same layout: names stop being editable
    // and the "<new>" text disappears, leaving a blank cell.
    mCollection.SetLocked(true);
    EXPECT_FALSE(Header().CanEditCell(zan_CTableCell(0, 0)));
    EXPECT_EQ(HeaderText(2, 0), "");
}

// Columns are 60 pixels wide and rows 20 high, so a covers x 0 to 59, b 60 to 119 and "<new>" 120
// to 179, while the formula row covers y 20 to 39. The sampled points follow from these numbers.
TEST_F(CaseTableHeaderLayoutTest, NamesSitOnButtonFaceNewAndFormulasOnWhiteAndNoFormulaIsAGreyCheckerboard) {
    zan_win_CImageSurface surface(200, 40);
    Draw(Header(), surface);
    const std::uint32_t face = Rgb(zan_GetSystemColors().GetButtonFaceColor());
    EXPECT_EQ(surface.GetPixel(2, 2), face) << "the name row of a";
    EXPECT_EQ(surface.GetPixel(178, 2), kWhite) << "the name row of <new>";
    EXPECT_EQ(surface.GetPixel(150, 30), kWhite) << "the formula row of <new>";
    // a has no formula: alternating grey and white, one pixel short of the right and bottom edges.
    const std::uint32_t first = surface.GetPixel(30, 30);
    // Which of the two colours comes first is left open. The pixel to the right must differ, and
    // the pixel below must match that right neighbour, which tells a checkerboard from stripes in
    // either direction.
    const std::uint32_t next = surface.GetPixel(31, 30);
    EXPECT_TRUE((first == kGrey && next == kWhite) || (first == kWhite && next == kGrey)) << first << " " << next;
    EXPECT_EQ(surface.GetPixel(30, 31), next);
    EXPECT_EQ(surface.GetPixel(59, 30), kWhite);
    // b's formula a*2 is drawn in black somewhere inside its cell, nothing grey.
    bool inked = false;
    bool grey = false;
    // The scan runs over x 62 to 117 and y 21 to 38, two pixels inside the cell's sides and one
    // inside its top and bottom, so lines along the edges don't count as ink.
    for (int x = 62; x < 118; ++x)
        for (int y = 21; y < 39; ++y) {
            const std::uint32_t pixel = surface.GetPixel(x, y);
            // Any colour besides white and the checkerboard grey counts as ink, so the smoothed
            // edges of letters count too.
            inked = inked || (pixel != kWhite && pixel != kGrey);
            grey = grey || pixel == kGrey;
        }
    EXPECT_TRUE(inked);
    EXPECT_FALSE(grey);
}

// The steps share one selection and each starts from what the step before it left, so they can't
// be reordered or run alone.
TEST_F(CaseTableHeaderLayoutTest, PressesSelectAttributeColumnsPlainKeepsShiftAndCtrlToggle) {
    struct SStep {
        std::int32_t mColumn;
        std::uintptr_t mModifiers;
        const char* mSelected;
    };
    const SStep steps[] = {
        {0, 0, "0"},  // a plain press selects the column alone
        {1, 8, "01"}, // Ctrl adds
        {0, 0, "01"}, // a plain press on a selected column keeps the selection
        {0, 4, "1"},  // Shift toggles it off
        {2, 0, ""},   // "<new>" clears
    };
    for (const SStep& step : steps) {
        zan_CMouseEvent event = Press(step.mModifiers);
        // Shift and Ctrl arrive merged into one flag, so a column press can't tell them apart;
        // either one toggles the column. The row header takes them separately.
        Header().SelectColumnOnClick(zan_CTableCell(step.mColumn, 0), event.IsShiftDown() || event.IsControlDown());
        EXPECT_EQ(SelectedColumns(), step.mSelected) << step.mColumn << " " << step.mModifiers;
    }
    // A case selection has to exist first, or the empty case list checked at the end would prove
    // nothing.
    mSorter.SetCasesSelected(3, true, 1);
    Header().SelectColumnOnClick(zan_CTableCell(1, 0), false);
    // The selection kind reads 3 once attribute columns are selected; the case number test expects
    // 2 after selecting cases.
    EXPECT_EQ(Layout().GetSelectionKind(), 3);
    EXPECT_EQ(SelectedCases(), "") << "selecting attributes deselects the cases";
}

namespace {

/// Records the commands sent to it with the target cell the shared layout names meanwhile.
class CCommandWindow : public zan_test::TestWindow {
public:
    // The layout names a target cell only while the command is being sent, so it must be read here
    // and not after the click. Forwarding to the base keeps its own handling and return value.
    bool DoMenuCommand(std::uint16_t iId) override {
        mTargets.push_back(mLayout != nullptr ? mLayout->GetTargetCell() : zan_CTableCell());
        return zan_test::TestWindow::DoMenuCommand(iId);
    }
    // Borrowed, and null until the test sets it; a command arriving before that records a default
    // cell.
    zo_CCaseTableSharedLayout* mLayout = nullptr;
    std::vector<zan_CTableCell> mTargets;
};

} // namespace

TEST_F(CaseTableHeaderLayoutTest, ADoubleClickInASelectedFormulaCellSendsEditFormulaWithTheTargetCell) {
    CCommandWindow window;
    window.mLayout = &Layout();
    zan_test::TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 300, 100));
    auto* view = new zan_CTableView(&frame, zan_SRect(0, 0, 300, 60), zan_FourCC("CTch"));
    view->SetTable(mModel->GetColumnHeaderTable());
    view->SetLayoutHelper(&Header());
    // The formula cell of b, column 1 and row 1. The point (70, 30) used in the presses lies
    // inside it, as it spans x 60 to 119 and y 20 to 39.
    const zan_CTableCell formula(1, 1);
    zan_CMouseEvent once = Press(0, 1, window.GetHandle());
    // The single press comes first so that the double press finds the column already selected. On
    // its own it sends no command.
    Header().ClickCell(*view, once, zan_SPoint(70, 30), formula);
    EXPECT_TRUE(window.mMenuCommands.empty());
    zan_CMouseEvent twice = Press(0, 2, window.GetHandle());
    Header().ClickCell(*view, twice, zan_SPoint(70, 30), formula);
    EXPECT_EQ(window.mMenuCommands, (std::vector<std::uint16_t>{39032}));
    EXPECT_EQ(window.mTargets, (std::vector<zan_CTableCell>{formula}));
    // The target is back to the default cell once the command has been handled, so a later command
    // can't pick up a stale one.
    EXPECT_EQ(Layout().GetTargetCell(), zan_CTableCell());

    mCollection.SetLocked(true);
    Header().ClickCell(*view, twice, zan_SPoint(70, 30), formula);
    // The one command counted here is the one sent before the lock.
    EXPECT_EQ(window.mMenuCommands.size(), 1u) << "nothing while locked";
    EXPECT_EQ(Layout().GetTargetCell(), zan_CTableCell());
}

// Case 2 holds 2 in a, so b = a*2 starts at 4. With the formula 7 on a, the two read 7 and 14, and
// undo must bring back the typed 2.
TEST_F(CaseTableHeaderLayoutTest, AFormulaEditedInTheHeaderIsAnUndoableChange) {
    coltest::CDocument document;
    const std::unique_ptr<zo_MFormula> typed = coltest::Formula("7");
    // Casting to a reference throws std::bad_cast on a wrong type instead of giving null. The
    // reference points into typed, which must therefore outlive its uses below.
    const auto& formula = dynamic_cast<const zo_CFormula&>(*typed);
    Header().SetFormula(zan_CTableCell(0, 1), formula, &document);
    ASSERT_TRUE(mReferences[0].GetAttribute()->HasFormula());
    zo_CAttributeValue value;
    mSorter.GetCaseValue(2, mReferences[0], value);
    EXPECT_EQ(value.GetDouble(), 7.0);
    mSorter.GetCaseValue(2, mReferences[1], value);
    EXPECT_EQ(value.GetDouble(), 14.0) << "b = a*2 follows";
    ASSERT_TRUE(document.mHistory.CanUndo());
    zan_CString undo;
    zan_CString redo;
    document.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo.ToStdString(), "&Undo Formula Change");
    document.mHistory.Undo();
    EXPECT_FALSE(mReferences[0].GetAttribute()->HasFormula());
    mSorter.GetCaseValue(2, mReferences[0], value);
    EXPECT_EQ(value.GetDouble(), 2.0) << "the typed values come back";

    // The name row and the "<new>" column take no formula.
    Header().SetFormula(zan_CTableCell(0, 0), formula, &document);
    Header().SetFormula(zan_CTableCell(2, 1), formula, &document);
    EXPECT_FALSE(mReferences[0].GetAttribute()->HasFormula());
}

// Row r shows r + 1, so rows 0 and 7 read "1" and "8". Row 8 lies past the eight cases.
TEST_F(CaseTableHeaderLayoutTest, RowNumbersCountFromOneAndTheNewCaseRowIsBlankAndWhite) {
    zan_CString text;
    Rows().GetCellText(zan_CTableCell(0, 0), text);
    EXPECT_EQ(text.ToStdString(), "1");
    Rows().GetCellText(zan_CTableCell(0, 7), text);
    EXPECT_EQ(text.ToStdString(), "8");
    // The same string still holds "8" from the call above, so this also shows that the layout
    // clears the text rather than leaving it alone.
    Rows().GetCellText(zan_CTableCell(0, 8), text);
    EXPECT_EQ(text.ToStdString(), "");

    // Nine rows of 20 pixels, eight cases and the new-case row, fill the 180 pixels. The point y =
    // 170 falls in row 8, which covers 160 to 179, and x = 39 is the last pixel of the width.
    zan_win_CImageSurface surface(40, 180);
    Draw(Rows(), surface);
    const std::uint32_t face = Rgb(zan_GetSystemColors().GetButtonFaceColor());
    EXPECT_EQ(surface.GetPixel(2, 2), face);
    EXPECT_EQ(surface.GetPixel(10, 170), kWhite) << "the new-case row";
    EXPECT_EQ(surface.GetPixel(39, 170), kGrey) << "its grey right edge while there are columns";

    zan_CString corner;
    mModel->GetCornerLayout()->GetCellText(zan_CTableCell(0, 0), corner);
    EXPECT_EQ(corner.ToStdString(), "");
    // Corner row 1 stands beside the formula row of the column header, and row 0 beside the names.
    mModel->GetCornerLayout()->GetCellText(zan_CTableCell(0, 1), corner);
    EXPECT_EQ(corner.ToStdString(), "=");
}

// As with the columns, the steps build on one another. A press on a selected case is handled as
// such before Shift is treated as extending, which is why Shift on case 4 removes it instead of
// filling a range.
TEST_F(CaseTableHeaderLayoutTest, PressesOnCaseNumbersSelectToggleAndExtendFromTheLowestSelected) {
    struct SStep {
        std::int32_t mRow;
        std::uintptr_t mModifiers;
        const char* mSelected;
    };
    const SStep steps[] = {
        {4, 0, "5"},         // a plain press selects the case alone
        {5, 4, "5 6"},       // Shift extends from the lowest selected case
        {6, 4, "5 6 7"},     //
        {1, 4, "2 3 4 5 6 7"}, // Shift on 2 with 5 to 7 selected: 2 to 7
        {3, 4, "2 3 5 6 7"}, // Shift on a selected case deselects it alone
        {3, 8, "2 3 4 5 6 7"}, // Ctrl toggles
        {6, 0, "2 3 4 5 6 7"}, // a plain press on a selected case keeps the selection
        {0, 0, "1"},         // a plain press elsewhere selects that case alone
        {8, 4, "1"},         // Shift on the new-case row changes nothing
        {8, 0, ""},          // a plain press there deselects every case
        {2, 4, "3"},         // Shift with nothing selected selects the case alone
    };
    for (const SStep& step : steps) {
        zan_CMouseEvent event = Press(step.mModifiers);
        // Shift and Ctrl are passed apart because they differ here: Shift can select a range,
        // while Ctrl changes the pressed case alone.
        Rows().SelectCaseOnClick(zan_CTableCell(0, step.mRow), event.IsShiftDown(), event.IsControlDown());
        EXPECT_EQ(SelectedCases(), step.mSelected) << step.mRow << " " << step.mModifiers;
    }
    EXPECT_EQ(Layout().GetSelectionKind(), 2);

    // A case press clears an attribute selection.
    Layout().SetSelectionKind(3);
    // Sets up column 0 as an attribute selection; the press on row 1 must then both drop it and
    // select case 2.
    Layout().SelectColumn(0, true);
    Rows().SelectCaseOnClick(zan_CTableCell(0, 1), false, false);
    EXPECT_EQ(SelectedColumns(), "");
    EXPECT_EQ(SelectedCases(), "2");
}
