// CLessonFixture: a test on the running program with the cars data imported and shown in a case table.
#include "CLessonFixture.h"

#include "app/collections/case_table/zo_CCaseTableRowHeaderView.h"
#include "app/collections/inspector/zo_CAttributeListView.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/shell/windows/zo_CTitleBarView.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/shell/components/zo_CFilteredFrame.h"
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CStatContent.h"
#include "app/inference/zo_CStatFrame.h"
#include "app/inference/zo_CStatModel.h"
#include "app/inference/zo_CStatView.h"
#include "app/origins/slider/zo_CSliderFrame.h"
#include "app/origins/slider/zo_CSliderView.h"
#include "app/origins/slider/zo_CThumbView.h"
#include "app/origins/tests/OriginsTestSupport.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/summary_tables/zo_CAttributePanel.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include <X11/keysym.h>

#include <cstdio>
#include <fstream>

// Starts a program for each test and offers the steps a user would take, sent as real input,
// beside direct reads of the program's objects to check the outcome. The import steps fill in the
// collection, frame and table pointers that the column, cell and text helpers dereference, so an
// import has to come before those. Helpers that read objects or work out screen points are meant
// to run inside OnMain, while those that click, type or wait belong on the test's thread and poll
// until the effect is there.
void CLessonFixture::SetUp() {
    mProgram = std::make_unique<CProgramUnderTest>();
    ASSERT_TRUE(mProgram->IsUp()) << "the program's window did not come up on the display";
}

// The object pointers are not cleared here, since googletest builds a new fixture object for each
// test.
void CLessonFixture::TearDown() {
    mProgram.reset();
}

std::string CLessonFixture::FixturePath(const std::string& iName) {
    return std::string(VELTRA_REAL_EVENTS_FIXTURES) + "/" + iName;
}

// The image is encoded before the clipboard is touched, and image/png is the only format offered.
// The clipboard takes ownership of the QMimeData, so it must not be deleted here.
void CLessonFixture::PutImageOnClipboard(const QImage& iImage) {
    OnMain([&] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        iImage.save(&buffer, "PNG");
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), png);
        QGuiApplication::clipboard()->setMimeData(data);
    });
}

void CLessonFixture::SaveQuitAndStartAgain(const std::string& iPath, std::chrono::milliseconds iLimit) {
    // The wait below takes a readable file at this path as the sign of a save, so a leftover from
    // an earlier run would end it at once.
    std::remove(iPath.c_str());
    ASSERT_TRUE(mProgram->Choose(menu_id::kSaveAs));
    ASSERT_TRUE(mProgram->AnswerFileDialog(iPath));
    ASSERT_TRUE(WaitUntil([&] { return std::ifstream(iPath).good(); }, iLimit));
    // The old program must be gone before the next is built. Assigning the new one directly would
    // construct it while the first was still alive.
    mProgram.reset();
    // These pointed into the program just destroyed. Helpers that use them work again only after
    // they have been set anew.
    mCars = nullptr;
    mTableFrame = nullptr;
    mTable = nullptr;
    mProgram = std::make_unique<CProgramUnderTest>();
    ASSERT_TRUE(mProgram->IsUp());
}

// Each step waits for its result before the next menu is opened. A failed ASSERT returns from this
// method only, so a caller that goes on to use the pointers should wrap the call in
// ASSERT_NO_FATAL_FAILURE.
void CLessonFixture::ImportCarsWithTable() {
    CProgramUnderTest& program = *mProgram;
    ASSERT_TRUE(program.Choose(menu_id::kImportFile));
    ASSERT_TRUE(program.AnswerFileDialog(FixturePath("cars.csv")));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() != nullptr; }));
    mCars = OnMain([&] { return FindFrame<zo_CCollectionFrame>()->GetCollection(); });
    ASSERT_NE(mCars, nullptr);
    // A collection frame on the page does not show that its rows have been read, so the import
    // counts as done only at 32 cases.
    ASSERT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() == 32; }));
    ASSERT_TRUE(program.Choose(menu_id::kNewCaseTable));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CTableFrame>() != nullptr; }));
    mTableFrame = OnMain([&] { return FindFrame<zo_CTableFrame>(); });
    mTable = OnMain([&] { return dynamic_cast<zo_CCaseTableView*>(mTableFrame->GetTableView()); });
    // The cast gives null if the frame's view is of another kind.
    ASSERT_NE(mTable, nullptr);
    CProgramUnderTest::Settle(200);
}

void CLessonFixture::ImportCarsWithWideTable() {
    // Without this check a failed import would carry on to the resize below and dereference a null
    // frame.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    OnMain([&] {
        zan_SPoint size(700, 400);
        mProgram->Frames().SetFrameSize(*mTableFrame, size);
    });
    CProgramUnderTest::Settle(300);
}

std::string CLessonFixture::EditViewText(zan_CEditView& iEditor) {
    return OnMain([&] {
        zan_CString shown;
        iEditor.GetText(shown);
        return shown.ToStdString();
    });
}

std::vector<std::string> CLessonFixture::AttributeNames() {
    return origintest::Names(*mCars);
}

// A missing attribute comes back as text, "(no xyz)" for "xyz", so that a comparison fails with a
// message that explains itself.
std::string CLessonFixture::CaseText(std::int32_t iCase, const std::string& iName) {
    zo_CAttributeReference reference;
    if (!mCars->FindAttribute(zan_CString(iName.c_str()), reference, false))
        return "(no " + iName + ")";
    zo_CAttributeValue value;
    mCars->GetCaseValue(iCase, reference, value);
    zan_CString text;
    value.GetText(text);
    return text.ToStdString();
}

// The column is the attribute's position in the collection, not something read from the header, so
// it holds while the table shows the attributes in that same order. Check for -1 before passing
// the result on, as DragColumnTo does.
std::int32_t CLessonFixture::ColumnOf(const std::string& iName) {
    const std::vector<std::string> names = origintest::Names(*mCars);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == iName)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The header is a view with its own table, addressed here at row 0. The cell's rectangle is in
// that view's coordinates, which Global turns into a screen point: edges at 100 and 160 give 130
// across.
QPoint CLessonFixture::HeaderPoint(std::int32_t iColumn) {
    zo_CCaseTableColHeaderView& header = *mTable->GetColumnHeaderView();
    const zan_SRect cell = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, 0));
    return CProgramUnderTest::Global(header, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

// Nothing here scrolls the table, so choose a cell that is already showing if the point is to be
// clicked.
QPoint CLessonFixture::CellPoint(std::int32_t iColumn, std::int32_t iRow) {
    zan_CTableView& cells = *mTable->GetBodyView();
    const zan_SRect cell = cells.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, iRow));
    return CProgramUnderTest::Global(cells, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

QPoint CLessonFixture::RowHeaderPoint(std::int32_t iRow) {
    zo_CCaseTableRowHeaderView& header = *mTable->GetRowHeaderView();
    const zan_SRect cell = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(0, iRow));
    return CProgramUnderTest::Global(header, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

// The frame comes back through a parameter because the ASSERT macros need a function that returns
// void. It is set before the later steps, so it may be valid even when one of them fails.
void CLessonFixture::EditTheFunctionOfANewFunctionPlot(zo_CGraphFrame*& oGraph) {
    oGraph = NewGraph();
    ASSERT_NE(oGraph, nullptr);
    mProgram->Input().Click(OnMain([&] { return Middle(*oGraph->GetTitleBar()->GetPopupView()); }));
    ASSERT_TRUE(mProgram->ChoosePopupItem("Function Plot"));
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(OnMain([&] { return Middle(*oGraph->GetLayoutView()->GetGraphView()); }));
    ASSERT_TRUE(mProgram->Choose(menu_id::kPlotFunction));
    // The editor is a top-level window and not a frame on the page, so FindFrame cannot find it. A
    // hidden one does not count.
    ASSERT_TRUE(WaitUntil([] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<zo_CFormulaEditWindow*>(window) != nullptr && window->isVisible())
                return true;
        return false;
    })) << "no formula editor";
}

// Other graphs may be on the page already, so the count is taken first: with two there, the wait
// ends at three. The last graph in the frame list is then taken as the new one, where FindFrame
// would return the first.
zo_CGraphFrame* CLessonFixture::NewGraph() {
    const int before = OnMain([&] { return CountFrames<zo_CGraphFrame>(); });
    if (!mProgram->Choose(menu_id::kNewGraph) ||
        !WaitUntil([&] { return CountFrames<zo_CGraphFrame>() > before; }))
        return nullptr;
    CProgramUnderTest::Settle(300);
    return OnMain([&] {
        zo_CGraphFrame* last = nullptr;
        for (const auto& frame : mProgram->Frames().GetFrames())
            if (auto* graph = dynamic_cast<zo_CGraphFrame*>(frame.get()))
                last = graph;
        return last;
    });
}

// Waits for the first summary table on the page, not for one more as NewGraph does. Use it on a
// page without one, since an existing table would end the wait and be returned.
zo_CMeasuresTableFrame* CLessonFixture::NewSummaryTable(std::chrono::milliseconds iLimit) {
    if (!mProgram->Choose(menu_id::kNewSummaryTable))
        return nullptr;
    if (!WaitUntil([&] { return FindFrame<zo_CMeasuresTableFrame>() != nullptr; }, iLimit))
        return nullptr;
    CProgramUnderTest::Settle(300);
    return OnMain([&] { return FindFrame<zo_CMeasuresTableFrame>(); });
}

zo_CMeasuresTableFrame* CLessonFixture::NewSummaryTableOfTheNames() {
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    if (summary == nullptr)
        return nullptr;
    // The cars' names are the collection's first attribute, hence index 0.
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    // The drop takes effect some time after the drag, so the model is polled until it has one row
    // for each of the 32 cars.
    const bool shown =
        WaitUntil([&] { return OnMain([&] { return summary->GetModel()->GetRowCount(); }) == 32; });
    return shown ? summary : nullptr;
}

// The keys go to whatever is current in the program, and iFrame is only watched, so make it
// current first. The bar may be null until the filter exists, which is why the pointer is tested
// on each poll.
bool CLessonFixture::AddFilterWithCtrlF(const zo_CFilteredFrame& iFrame) {
    mProgram->Input().Key(XK_f, CXTestInjector::kControl);
    const bool shown =
        WaitUntil([&] { return iFrame.GetFilterBar() != nullptr && iFrame.GetFilterBar()->IsShown(); });
    CProgramUnderTest::Settle(300);
    return shown;
}

// QAction::text returns a copy, so removing the ampersands leaves the menu itself alone: "&Graph"
// counts for "Graph". Entries without a menu are skipped.
int CLessonFixture::CountMenusOnTheBar(const std::string& iTitle) {
    return OnMain([&] {
        int count = 0;
        for (const QAction* action : mProgram->Main().GetShownMenuBar()->actions())
            count += action->menu() != nullptr && action->text().remove('&').toStdString() == iTitle ? 1 : 0;
        return count;
    });
}

// The column is checked before its header point is asked for, so an unknown name fails here and
// not in the geometry. The short pause does not prove that the drop was accepted; the caller
// checks that.
void CLessonFixture::DragColumnTo(const std::string& iName, QPoint iTo) {
    const std::int32_t column = OnMain([&] { return ColumnOf(iName); });
    ASSERT_GE(column, 0) << iName;
    const QPoint from = OnMain([&] { return HeaderPoint(column); });
    mProgram->Input().Drag(from, iTo);
    CProgramUnderTest::Settle(150);
}

void CLessonFixture::RetypeCell(const std::string& iAttribute, std::int32_t iRow, const std::string& iValue) {
    const QPoint cell = OnMain([&] { return CellPoint(ColumnOf(iAttribute), iRow); });
    mProgram->Input().Click(cell);
    mProgram->Input().Click(cell);
    // Keys typed before the editor exists would not reach the cell's text.
    ASSERT_TRUE(WaitUntil([&] { return mTable->GetBodyView()->GetCurrentEditView() != nullptr; }))
        << iAttribute;
    // The caret may stand anywhere in the text, so both keys are sent. Six of each clear up to six
    // characters on either side, enough for "21.4" wherever the caret is; a longer text could
    // leave a rest.
    for (int i = 0; i < 6; ++i) {
        mProgram->Input().Key(XK_BackSpace);
        mProgram->Input().Key(XK_Delete);
    }
    // The newline ends the edit. Nothing here waits for the new value, so the caller polls for it.
    mProgram->Input().Type(iValue + "\n");
}

// The slots are joined with single spaces in the order 0, 1, 2: a graph with "mpg" in the first
// alone gives "mpg - -".
std::string CLessonFixture::Placement(const zo_CGraphFrame& iFrame) {
    std::string names;
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        zo_CAttributeReference reference;
        iFrame.GetContent()->GetLayout().GetGraph()->GetAttributeRef(slot, reference);
        zan_CString name;
        reference.GetName(name);
        names += (slot ? " " : "") + (name.IsEmpty() ? std::string("-") : name.ToStdString());
    }
    return names;
}

// Null covers three cases: no active inspector, an inspector without a frame, and a view under the
// page's id that is of another kind.
zo_CAttributeListView* CLessonFixture::InspectorCasesPage() {
    zo_CInspectorWindow* inspector = zo_CInspectorWindow::FindActiveInspector();
    zo_CInspectorFrame* frame = inspector != nullptr ? inspector->GetInspectorFrame() : nullptr;
    return frame != nullptr ? dynamic_cast<zo_CAttributeListView*>(
                                  frame->FindViewInTree(zo_CInspectorTabView::kCasesPageId))
                            : nullptr;
}

// Gives an empty string when the report view has no text object.
std::string CLessonFixture::Report(zo_CStatFrame& iFrame) {
    zan_CString text;
    if (zan_CControlText* shown = iFrame.GetStatView()->GetTextView()->GetControlText())
        shown->GetText(text);
    return text.ToStdString();
}

void CLessonFixture::ChooseStatKind(zo_CStatFrame& ioFrame, const std::string& iKind) {
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(OnMain([&] { return Middle(*ioFrame.GetTitleBar()->GetPopupView()); }));
    ASSERT_TRUE(mProgram->ChoosePopupItem(iKind)) << iKind;
    // SlotPoint dereferences the attribute panel, so it must exist before a column can be dragged
    // to it.
    ASSERT_TRUE(WaitUntil([&] { return ioFrame.GetStatView()->GetAttributePanel() != nullptr; }));
    CProgramUnderTest::Settle(200);
}

// Needs the panel that ChooseStatKind waits for. Slots count from 0.
QPoint CLessonFixture::SlotPoint(zo_CStatFrame& iFrame, std::int32_t iSlot) {
    zo_CAttributePanel& panel = *iFrame.GetStatView()->GetAttributePanel();
    const zan_SRect line = panel.GetLineRect(iSlot);
    return CProgramUnderTest::Global(panel, (line.left + line.right) / 2, (line.top + line.bottom) / 2);
}

// The thumb's rectangle changes as the slider moves, so ask for the point again before each drag.
QPoint CLessonFixture::ThumbPoint(zo_CSliderFrame& iSlider) {
    zo_CThumbView& view = *iSlider.GetSliderView()->GetThumbView();
    const zan_SRect rect = view.GetThumbRect();
    return CProgramUnderTest::Global(view, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void CLessonFixture::DragColumnToSlot(const std::string& iName, zo_CStatFrame& ioFrame) {
    DragColumnTo(iName, OnMain([&] { return SlotPoint(ioFrame, 0); }));
    // The model's first slot is polled, so success means the attribute was taken up and not just
    // that the pointer was released there.
    ASSERT_TRUE(WaitUntil([&] {
        zan_CString name;
        ioFrame.GetStatContent()->GetModel().GetSlotAttributeName(0, name);
        return name.ToStdString() == iName;
    })) << iName;
}
