// Tests of the table view and its layout helpers: visible-cell drawing, dividers and in-place editing.
#include "framework/ui/tests/zan_TableTestSupport.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/text/zan_CEditLayoutHelper.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"
#include "framework/ui/table/zan_CTableStorage.h"
#include "framework/ui/table/zan_CTableView.h"

#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Checks that a table view draws just the cells it must, finds dividers near cell edges, and runs
// an edit from opening the editor to storing or dropping its text. MakeTable joins a map-backed
// storage to a table; a layout helper is given the table first and is then handed to the view,
// which needs both before it draws or edits. An accepted edit ends up in the storage, a cancelled
// one leaves it untouched. The last test pins down lifetimes: the window takes the view and its
// editor along, while the helper goes on to serve another view.
class MapStorage : public zan_CTableStorage {
public:
    // The result tells a cell never written from one that holds an empty string: oText is empty in
    // both cases, but only a cell with a map entry gives true. The check after the cancelled edit
    // relies on this.
    bool GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override {
        const auto found = mTexts.find({iCell.column, iCell.row});
        oText = found == mTexts.end() ? zan_CString() : found->second;
        return found != mTexts.end();
    }
    // Stores first and notifies second, so a listener that reads the cell on the notice gets the
    // new text.
    void SetCellText(const zan_CTableCell& iCell, const zan_CString& iText) override {
        mTexts[{iCell.column, iCell.row}] = iText;
        NotifyTable(zan_kTableCellsChanged, zan_CTableRange(iCell));
    }
    std::map<std::pair<int, int>, zan_CString> mTexts;
};

class CountingHelper : public zan_CEditLayoutHelper {
public:
    // Counts the call and then draws as the base does, so the count can be set against the drawn
    // range without changing the picture.
    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override {
        ++mCells;
        zan_CEditLayoutHelper::DrawCell(ioContext, iCell);
    }
    int mCells = 0;
};

std::unique_ptr<zan_CTable> MakeTable(std::int32_t iColumns, std::int32_t iRows,
                                      MapStorage** oStorage = nullptr) {
    auto storage = std::make_unique<MapStorage>();
    // The raw pointer must be taken before the move empties the unique_ptr; the caller borrows it
    // and must not delete it.
    if (oStorage != nullptr)
        *oStorage = storage.get();
    return zan_test::MakeTable(iColumns, iRows, std::move(storage));
}

} // namespace

TEST(TableView, DrawsOnlyTheCellsThatMeetTheDrawnArea) {
    auto table = MakeTable(10, 1000000);
    CountingHelper helper;
    helper.SetTable(table.get());
    helper.SetFlags(true, true);
    zan_CTableView view(nullptr, zan_SRect(0, 0, 200, 100), zan_FourCC("tabl"));
    view.SetTable(table.get());
    view.SetLayoutHelper(&helper);
    zan_SPoint extent;
    view.GetExtent(extent);
    // The extent covers the whole table and not the view's frame: 10 columns of 50 and 1,000,000
    // rows of 16.
    EXPECT_EQ(extent, zan_SPoint(500.0, 16000000.0));

    table->GetSelection()->AddRange({0, 0, 0, 0});
    zan_win_CImageSurface surface(200, 100);
    {
        // The inner scope ends the canvas and the device before the surface's pixels are read.
        zan_win_CDeviceContext device(surface);
        zan_CPaintCanvas canvas(device);
        view.Draw(canvas);
    }
    EXPECT_EQ(view.GetLastDrawnRange(), zan_CTableRange(0, 0, 3, 6)); // 200 / 50 columns, 100 / 16 rows
    // Columns 0 to 3 fill the 200 exactly; 100 / 16 is 6.25, so row 6 shows in part and counts as
    // well. 4 * 7 cells make 28 calls, one for each.
    EXPECT_EQ(helper.mCells, 28);
    const zan_SColor highlight = zan_GetSystemColors().GetHighlightColor();
    EXPECT_EQ(surface.GetPixel(20, 8), highlight.GetValue()); // the selected cell
    // x = 70 lies in column 1, outside the selection, so it keeps the white background.
    EXPECT_EQ(surface.GetPixel(70, 8), 0x00FFFFFFu);

    // A page deep in the table: still only the cells that meet it.
    EXPECT_EQ(view.GetRangeInRect(zan_SRect(60.0, 8000000.0, 160.0, 8000100.0)),
              zan_CTableRange(1, 500000, 3, 500006));
    // The columns end at x = 500, so a rectangle starting at 600 gives an empty range and is not
    // clipped to the last column.
    EXPECT_TRUE(view.GetRangeInRect(zan_SRect(600.0, 0.0, 700.0, 50.0)).IsEmpty());
}

TEST(TableView, DividersAndEditRectangles) {
    auto table = MakeTable(3, 3);
    zan_CStdLayoutHelper helper;
    helper.SetTable(table.get());
    // Column 0 spans 0 … 50, column 1 50 … 100.
    EXPECT_EQ(helper.ColumnDividerAt({47.0, 5.0}), 0);
    // Both sides of the edge at 50 name column 0, the one to the left of the divider: 47 lies 3
    // before the edge, 50.5 just past it.
    EXPECT_EQ(helper.ColumnDividerAt({50.5, 5.0}), 0);
    EXPECT_EQ(helper.ColumnDividerAt({25.0, 5.0}), zan_CTableCell::kUndefined);
    // The table's own left edge is no divider, as no column lies before it.
    EXPECT_EQ(helper.ColumnDividerAt({0.5, 5.0}), zan_CTableCell::kUndefined);
    EXPECT_EQ(helper.RowDividerAt({5.0, 13.0}), 0);
    zan_SRect rect;
    helper.GetEditRect({1, 1}, rect);
    // Cell 1,1 spans 50 to 100 and 16 to 32; the edit rectangle lies 2 inside the left and right
    // edges, 3 below the top and 1 above the bottom.
    EXPECT_EQ(rect, zan_SRect(52.0, 19.0, 98.0, 31.0));
    EXPECT_FALSE(helper.CanEditCell({0, 0}));
}

TEST(TableView, EditsACellInPlaceAndCommitsOnAccept) {
    auto window = std::make_unique<zan_test::TestWindow>();
    window->show();
    zan_test::TestFrame& frame = window->AddFrame(zan_SRect(0, 0, 400, 300));
    MapStorage* storage = nullptr;
    auto table = MakeTable(3, 5, &storage);
    storage->SetCellText({1, 2}, zan_CString("old"));
    zan_CEditLayoutHelper helper;
    helper.SetTable(table.get());
    auto* view = new zan_CTableView(&frame, zan_SRect(0, 0, 300, 200), zan_FourCC("tabl"));
    view->SetTable(table.get());
    view->SetLayoutHelper(&helper);

    view->BeginEdit({1, 2});
    zan_CTableCell cell;
    ASSERT_TRUE(view->GetEditCell(cell));
    EXPECT_EQ(cell, zan_CTableCell(1, 2));
    zan_CEditView* editor = view->GetCurrentEditView();
    ASSERT_NE(editor, nullptr);
    zan_CString text;
    editor->GetText(text);
    EXPECT_EQ(text.ToStdString(), "old");
    editor->SetText(zan_CString("new"));
    // The code is broadcast from the editor itself, and the edit is over when the call returns, so
    // the checks that follow need no event loop.
    editor->BroadcastCode(zan_kEditAccepted);
    EXPECT_FALSE(view->GetEditCell(cell));
    storage->GetCellText({1, 2}, text);
    EXPECT_EQ(text.ToStdString(), "new");

    // The editor is kept for the view; a cancelled edit stores nothing.
    view->BeginEdit({0, 0});
    EXPECT_EQ(view->GetCurrentEditView(), editor);
    editor->SetText(zan_CString("dropped"));
    editor->BroadcastCode(zan_kEditCancelled);
    // False shows that no entry was made at all; comparing the text with an empty string would not
    // tell the two apart.
    EXPECT_FALSE(storage->GetCellText({0, 0}, text));
    helper.DeleteEditView();
    window.reset();
}

TEST(TableView, AViewThatGoesFirstTakesItsEditorAlongAndTheHelperOutlivesIt) {
    auto window = std::make_unique<zan_test::TestWindow>();
    window->show();
    zan_test::TestFrame& frame = window->AddFrame(zan_SRect(0, 0, 400, 300));
    auto table = MakeTable(2, 2);
    // The helper outlives the view, as a model's layouts outlive the frames that show them.
    auto helper = std::make_unique<zan_CEditLayoutHelper>();
    helper->SetTable(table.get());
    auto* view = new zan_CTableView(&frame, zan_SRect(0, 0, 300, 200), zan_FourCC("tabl"));
    view->SetTable(table.get());
    view->SetLayoutHelper(helper.get());
    view->BeginEdit({1, 1});
    zan_CEditView* first = view->GetCurrentEditView();
    ASSERT_NE(first, nullptr);
    // The weak pointer watches the editor's life token, so its end can be checked without touching
    // the deleted editor.
    const std::weak_ptr<void> firstAlive = first->GetLifeToken();
    window.reset();
    EXPECT_TRUE(firstAlive.expired()) << "the editor went with the view's window";

    // The helper serves a new view with an editor of its own: it neither keeps nor deletes the former one.
    window = std::make_unique<zan_test::TestWindow>();
    window->show();
    zan_test::TestFrame& again = window->AddFrame(zan_SRect(0, 0, 400, 300));
    auto* next = new zan_CTableView(&again, zan_SRect(0, 0, 300, 200), zan_FourCC("tabl"));
    next->SetTable(table.get());
    next->SetLayoutHelper(helper.get());
    next->BeginEdit({0, 1});
    zan_CEditView* second = next->GetCurrentEditView();
    ASSERT_NE(second, nullptr);
    zan_CTableCell cell;
    ASSERT_TRUE(next->GetEditCell(cell));
    EXPECT_EQ(cell, zan_CTableCell(0, 1));
    const std::weak_ptr<void> secondAlive = second->GetLifeToken();
    window.reset();
    EXPECT_TRUE(secondAlive.expired());
    // Nothing is left for the helper to delete (a second delete would be caught by the sanitizer).
    helper.reset();
}
