// Clear and Cut on the inspector's Measures tab in the running program: the selected measure is deleted
// by the summary tables' delete-measures command, one undo step that brings it back with its formula.
#include "app/collections/inspector/zo_CAttributeListView.h"
#include "app/collections/inspector/zo_CAttributeTableModel.h"
#include "app/collections/inspector/zo_CAttributeTableView.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/zo_CComplexThing.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/tests/ProgramMenuText.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

using programtest::MenuText;

// Drives the inspector through the real program: commands go through the document window by id,
// and clicks arrive as synthetic Qt events at the inspector window. The test builds a collection
// with two measures, opens its inspector, then deletes one measure with Clear and the other with
// Cut, undoing each. The steps depend on each other, since every deletion starts from the state
// that the previous undo restored. Results are read from the measures object itself, not from the
// table on screen.
constexpr std::uint32_t kUndo = 57643;
constexpr std::uint32_t kClear = 57632;
constexpr std::uint32_t kCut = 57635;
constexpr std::uint32_t kInspect = 38983;

// Delivers the event synchronously, so its handler has finished when this returns. iButton is the
// button that changed and iHeld the buttons down after the change: a left press passes left for
// both, its release passes none as held.
void Mouse(QWidget* iWidget, QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld) {
    QMouseEvent event(iType, QPointF(iAt), QPointF(iWidget->mapToGlobal(iAt)), iButton, iHeld, Qt::NoModifier);
    QApplication::sendEvent(iWidget, &event);
}

/// A press and release of the left button at the middle of the cell, then Escape, which keeps its text.
void ClickCell(QWidget* iWindow, zan_CTableView& ioView, const zan_CTableCell& iCell) {
    const zan_SRect rect = ioView.GetTable()->GetGeometry()->GetCellRect(iCell);
    zan_SPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // The cell rectangle is in the view's coordinates, while the events are sent to the window, so
    // the middle point has to be converted.
    ioView.LocalToWindow(at);
    const QPoint point(static_cast<int>(at.h), static_cast<int>(at.v));
    // The release is queued before the press is sent. If handling the press runs an event loop of
    // its own until the button comes up, the timer delivers the release inside that loop;
    // otherwise the processEvents call after the press does.
    QTimer::singleShot(0, iWindow, [=] { Mouse(iWindow, QEvent::MouseButtonRelease, point, Qt::LeftButton, {}); });
    Mouse(iWindow, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(iWindow, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(iWindow, &release);
    QCoreApplication::processEvents();
}

} // namespace

TEST(InspectorMeasuresDelete, ClearAndCutOnTheMeasuresTabDeleteTheClickedMeasureAndUndoBringsItBack) {
    // Both registrations come before the program starts, so the collection and summary table parts
    // are in place when InitInstance runs.
    coltest::Register();
    zo_RegisterSummaryTables();
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    ASSERT_TRUE(child->DoCommand(38952)); // Insert > Collection
    zo_CCollectionFrame* people = nullptr;
    for (const auto& frame : frames.GetFrames())
        if (auto* found = dynamic_cast<zo_CCollectionFrame*>(frame.get()))
            people = found;
    ASSERT_NE(people, nullptr);
    zo_CCollection& collection = *people->GetCollection();
    (void)coltest::AddNumbers(collection, "x", {1, 2, 3, 4});
    zo_CComplexThing* measures = collection.ObtainThing();
    ASSERT_NE(measures, nullptr);
    zo_CAttributeReference mean;
    zo_CAttributeReference spread;
    measures->AddAttribute(mean, zan_CString("m"), 0);
    measures->SetAttributeFormula(mean, coltest::Formula("mean(x)"));
    measures->AddAttribute(spread, zan_CString("s"), 0);
    // Looks the names up in a fixed order, so the result tells which of the two measures exist,
    // not how they are ordered: with "m" deleted it is "s", with neither it is empty.
    const auto names = [&] {
        std::string out;
        zo_CAttributeReference found;
        for (const char* name : {"m", "s"})
            if (measures->FindAttribute(zan_CString(name), found, false))
                out += (out.empty() ? "" : ",") + std::string(name);
        return out;
    };
    ASSERT_EQ(names(), "m,s");

    // The collection must be the current frame before the Inspect command, because the inspector
    // is then looked up by this frame's container entry.
    frames.SetCurrentFrame(people);
    ASSERT_TRUE(child->DoCommand(kInspect));
    zo_CInspectorWindow* window = zo_CInspectorWindow::Find(people->GetContainerEntry());
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    // Lets the activation and other pending events take effect before the tab is switched.
    QCoreApplication::processEvents();
    zo_CInspectorTabView& tabs = *window->GetInspectorFrame()->GetTabView();
    tabs.SelectTab(zo_CInspectorTabView::kMeasures);
    ASSERT_EQ(tabs.GetCurrentTab(), zo_CInspectorTabView::kMeasures);
    window->repaint();
    auto* page = dynamic_cast<zo_CAttributeListView*>(tabs.GetPages().at(zo_CInspectorTabView::kMeasures));
    ASSERT_NE(page, nullptr);
    zan_CTableView& table = *page->GetTableView();

    // Nothing selected: Clear is grey.
    bool enabled = true;
    (void)MenuText(app, *child, kClear, enabled);
    // The flag starts as true, so this passes only if MenuText really reported the item as
    // disabled.
    EXPECT_FALSE(enabled);

    // "m" clicked: Clear deletes it under "Undo Delete Measure"; undo brings it back with its formula.
    ClickCell(window, table, zan_CTableCell(0, 0));
    (void)MenuText(app, *child, kClear, enabled);
    // Fatal on purpose: without a selected measure the deletion and undo steps below would mean
    // nothing.
    ASSERT_TRUE(enabled) << "Clear on a clicked measure";
    ASSERT_TRUE(child->DoCommand(kClear));
    EXPECT_EQ(names(), "s");
    const std::string undo = MenuText(app, *child, kUndo, enabled);
    // Only the word "Measure" is looked for; the rest of the menu text may vary.
    EXPECT_NE(undo.find("Measure"), std::string::npos) << undo;
    ASSERT_TRUE(child->DoCommand(kUndo));
    ASSERT_EQ(names(), "m,s");
    // The measure is looked up again by name, so the check does not rely on the old reference
    // still fitting the restored measure.
    zo_CAttributeReference back;
    ASSERT_TRUE(measures->FindAttribute(zan_CString("m"), back, false));
    ASSERT_NE(measures->GetAttributeFormula(back), nullptr);
    // Checks that some formula text came back, without comparing it with mean(x).
    EXPECT_FALSE(measures->GetAttributeFormula(back)->GetText().IsEmpty());

    // "s" clicked: Cut deletes it too.
    ClickCell(window, table, zan_CTableCell(0, 1));
    ASSERT_TRUE(child->DoCommand(kCut));
    // This also shows that the first undo put "m" back in its old place: had it returned below
    // "s", the click on row 1 would have hit "m" and the result would be "s".
    EXPECT_EQ(names(), "m");
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(names(), "m,s");
    // Closes the inspector while the collection frame and the program it belongs to still exist;
    // app is destroyed at the end of this scope.
    zo_CInspectorWindow::CloseInspector(people->GetContainerEntry());
}
