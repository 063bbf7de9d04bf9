// More of the summary table in the running program: frequencies typed into an entered table after a real
// press on the cell, the "S&ummary" menu coming and going with the table's activation, and Collect
// Measures grey while the table has no source.
#include "SummaryTableWindowSupport.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"

using namespace summarywindow;

namespace {

// Drives a started program with real clicks, keys and menu commands, then reads the outcome from
// the table's model, the menu bar, the recorded alerts and the undo history. SetUp makes one empty
// summary table with Ctrl+U, and the helpers work on the child frame and table it stores, so they
// are usable only once it has succeeded. Typing goes from a cell's geometry to a window point, a
// click, the opened editor and Return. Menu checks first bring the bar up to date through the
// child frame, so the table has to be activated by a click beforehand.
class SummaryTableRunning : public SummaryTableWindow {
protected:
    void SetUp() override {
        SummaryTableWindow::SetUp();
        // Each alert is kept as "list/item", so a refusal can be compared as plain text and an
        // empty vector means no alert was raised.
        zo_GetComponentDialogs().mAlertInfoFromList = [this](std::int32_t iList, std::int32_t iItem) {
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
        };
        mApp.mPromptFileName = [](bool, const std::string&) { return std::string(); };
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        mView = mChild->GetView();
        // The table is made through the accelerator, which also puts its creation on the undo
        // history; the deletion test later undoes that creation too.
        ASSERT_TRUE(mApp.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
        mFrame = FindSummaryFrame(*mChild->GetView());
        ASSERT_NE(mFrame, nullptr);
        mFrame->SetLocation(zan_SPoint(20, 20));
        // Clicks are aimed from the views' geometry, so pending events and a repaint come before a
        // test computes its first point.
        QCoreApplication::processEvents();
        mChild->GetView()->repaint();
    }
    /** Whether the item is enabled once the menus are brought up to date, as opening a menu does. */
    bool Enabled(std::uint32_t iId) {
        zan_CMenuBar& bar = *mApp.GetMenuBar();
        // The item is greyed first, so a true result has to come from UpdateMenus and not from a
        // state left by an earlier call.
        bar.EnableItem(iId, false);
        mChild->UpdateMenus(bar);
        int position = -1;
        // False has two causes, a grey item or an item that no menu on the bar holds. A test that
        // means grey should also check that the menu is shown.
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        return menu != nullptr && menu->IsItemEnabled(position);
    }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mChild->GetDocument().GetUndoHistory()->GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    // Looks for the table's own menu object on the bar, not for its title, so another menu with
    // the same text would not count.
    bool SummaryMenuShown() {
        const auto& menus = mApp.GetMenuBar()->GetMenus();
        return std::find(menus.begin(), menus.end(), mFrame->GetSummaryMenu()) != menus.end();
    }
    /** The centre of the part of the cell the view shows, in window coordinates. */
    static QPoint ShownCellPoint(const zan_CTableView& iView, const zan_CTableCell& iCell) {
        zan_SRect cell = iView.GetTable()->GetGeometry()->GetCellRect(iCell);
        zan_SRect shown;
        iView.GetLocalBounds(shown);
        // Cutting the cell to the view's bounds before halving keeps the press inside the view. A
        // cell from 80 to 160 in a view that ends at 100 is pressed at 90, while its full centre,
        // 120, would miss the view.
        cell.Intersect(shown);
        zan_SPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        iView.LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    /** A press and release on the cell, a second one when the first only selected it, then the text and
        Return typed into the editor that opened. */
    void TypeInto(zan_CTableView& ioView, const zan_CTableCell& iCell, const std::string& iText) {
        Click(ShownCellPoint(ioView, iCell));
        if (ioView.GetCurrentEditView() == nullptr)
            Click(ShownCellPoint(ioView, iCell));
        ASSERT_NE(ioView.GetCurrentEditView(), nullptr);
        // Clears what the cell already held, so that the new text replaces it. Eight presses cover
        // the short counts used here; a longer value would need more.
        for (int i = 0; i < 8; ++i)
            Key(Qt::Key_Backspace);
        Type(iText);
        Key(Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
    // Set once in SetUp and not refreshed, so a test that deletes the table has to find the frame
    // again.
    zo_CMeasuresTableFrame* mFrame = nullptr;
    std::vector<std::string> mAlerts;
};

} // namespace

TEST_F(SummaryTableRunning, FrequenciesTypedAfterARealPressAreWholeCountsAndNegativeOnesAreRefused) {
    zo_CMTModel& model = *mFrame->GetModel();
    // Two categories each way give the table, which has no source, body cells that can be typed
    // into, among them the one at (0, 1).
    model.SetRowCategoryCount(2);
    model.SetColumnCategoryCount(2);
    QCoreApplication::processEvents();
    mChild->GetView()->repaint();
    zan_CTableView& body = *mFrame->GetTableView()->GetBodyView();
    const zan_CTableCell cell(0, 1);

    TypeInto(body, cell, "7.6");
    // The fraction is cut, not rounded: 7.6 rounded would be 8.
    EXPECT_EQ(model.GetSharedLayout().GetCellValue(cell), 7.0);
    EXPECT_EQ(UndoText(), "Undo Frequency Change");
    EXPECT_TRUE(mAlerts.empty());

    TypeInto(body, cell, "-1");
    // The whole list is compared, so -1 must raise exactly one alert and the earlier 7.6 none.
    EXPECT_EQ(mAlerts, std::vector<std::string>{"771/1"});
    EXPECT_EQ(model.GetSharedLayout().GetCellValue(cell), 7.0);
    // Text, an overflowing or a hexadecimal number changes nothing either.
    for (const char* text : {"abc", "1e999", "0x10"}) {
        TypeInto(body, cell, text);
        EXPECT_EQ(model.GetSharedLayout().GetCellValue(cell), 7.0) << text;
    }
    // A single undo must lead from 7 straight back to 0. Had a refused entry left a step of its
    // own, this undo would take back that step and the cell would still show 7.
    ASSERT_TRUE(mChild->DoCommand(kUndo));
    EXPECT_EQ(model.GetSharedLayout().GetCellValue(cell), 0.0);
}

TEST_F(SummaryTableRunning, TheSummaryMenuFollowsActivationAndCollectMeasuresWantsASource) {
    // Active without a source: the menu is there, Collect Measures is grey.
    Click(Centre(*mFrame->GetTableView()->GetBodyView()));
    EXPECT_TRUE(SummaryMenuShown());
    EXPECT_FALSE(Enabled(38994));

    // A click on a collection's frame deactivates the table and takes its menu off the bar.
    ASSERT_TRUE(mChild->DoCommand(38952));
    zo_CCollectionFrame* people = nullptr;
    // The loop keeps the last collection frame it meets, and stays null if the command made none.
    for (const auto& each : mChild->GetView()->GetFrames().GetFrames())
        if (auto* frame = dynamic_cast<zo_CCollectionFrame*>(each.get()))
            people = frame;
    ASSERT_NE(people, nullptr);
    // Moved well to the right of the table at (20, 20), so that the next click lands on the
    // collection and not on the table.
    people->SetLocation(zan_SPoint(600, 20));
    QCoreApplication::processEvents();
    mChild->GetView()->repaint();
    zan_SRect bounds = people->GetFrameRect();
    // Five units below the top edge hits the frame itself rather than the middle of its content.
    Click(QPoint(static_cast<int>((bounds.left + bounds.right) / 2), static_cast<int>(bounds.top + 5)));
    EXPECT_FALSE(SummaryMenuShown());

    // The table reading the collection, active again: the menu is back and Collect Measures enabled.
    mFrame->GetMeasuresComponent()->SetSourceRef(people->GetComponentReference());
    QCoreApplication::processEvents();
    Click(Centre(*mFrame->GetTableView()->GetBodyView()));
    EXPECT_TRUE(SummaryMenuShown());
    EXPECT_TRUE(Enabled(38994));
}

// The steps alternate between no table and a table: gone after the deletion, back after its undo,
// gone when the creation is undone, back when it is redone, and so on until the last undo leaves
// one. The frames are checked after each step, so a frame restored without its container entry or
// with a zero key is reported with the step's name.
TEST_F(SummaryTableRunning, EveryFrameNamesItsComponentThroughDeletionsCreationsAndTheirUndoAndRedo) {
    auto frames = [this] { return &mChild->GetView()->GetFrames(); };
    auto check = [&](const char* iStep) {
        for (const auto& frame : frames()->GetFrames()) {
            EXPECT_NE(frame->GetContainerEntry(), nullptr) << iStep;
            EXPECT_NE(frame->GetComponentReference().GetComponentKey(), 0u) << iStep;
        }
    };
    constexpr std::uint32_t kDeleteObject = 34305;
    const struct {
        std::uint32_t mCommand;
        const char* mStep;
    } steps[] = {{kDeleteObject, "delete"},       {kUndo, "undo the deletion"},
                 {kUndo, "undo the table"},       {kRedo, "redo the table"},
                 {kRedo, "redo the deletion"},    {kUndo, "undo the deletion again"},
                 {kDeleteObject, "delete again"}, {kUndo, "undo the second deletion"}};
    for (const auto& step : steps) {
        if (step.mCommand == kDeleteObject) {
            // The frame is looked up before each deletion because an undo may have replaced the
            // object, and it is made current because the delete command works on the current
            // frame.
            zo_CMeasuresTableFrame* table = FindSummaryFrame(*mChild->GetView());
            ASSERT_NE(table, nullptr) << step.mStep;
            frames()->SetCurrentFrame(table);
        }
        (void)mChild->DoCommand(step.mCommand);
        QCoreApplication::processEvents();
        check(step.mStep);
    }
    // Saving comes last, so that it has to write a table that has been through all the deletions
    // and undos. The prompt hook is replaced first to supply the path.
    const std::string path = testing::TempDir() + "/summary_frames.vlt";
    mApp.mPromptFileName = [path](bool, const std::string&) { return path; };
    ASSERT_TRUE(mApp.OnFileSaveAs());
    std::remove(path.c_str());
}

TEST_F(SummaryTableRunning, ATableMadeEmptyTakesItsDataItemsFromTheSourceADropGivesIt) {
    // A collection of heights in a case table; the empty table made before it.
    ASSERT_TRUE(mChild->DoCommand(38952));
    cdc_COverlapFrameContainer& frames = mChild->GetView()->GetFrames();
    zo_CCollectionFrame* people = nullptr;
    for (const auto& each : frames.GetFrames())
        if (auto* frame = dynamic_cast<zo_CCollectionFrame*>(each.get()))
            people = frame;
    ASSERT_NE(people, nullptr);
    people->SetLocation(zan_SPoint(700, 20));
    (void)coltest::AddNumbers(*people->GetCollection(), "Height",
                              std::vector<double>(std::begin(kHeights), std::end(kHeights)));
    ASSERT_TRUE(mChild->DoCommand(38953));
    zo_CTableFrame* caseFrame = nullptr;
    for (const auto& each : frames.GetFrames())
        if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
            caseFrame = table;
    ASSERT_NE(caseFrame, nullptr);
    caseFrame->SetLocation(zan_SPoint(300, 20));
    // The case table must show the collection before an attribute can be dragged out of it, so it
    // gets the source here if it has not taken one by itself.
    if (caseFrame->GetContent()->GetSourceNode() == nullptr)
        caseFrame->GetContent()->SetSourceRef(people->GetContainerEntry()->GetReference());
    auto* cases = dynamic_cast<zo_CCaseTableView*>(caseFrame->GetTableView());
    ASSERT_NE(cases, nullptr);
    QCoreApplication::processEvents();
    mChild->GetView()->repaint();

    constexpr std::uint32_t kRenameCollection = 38920;
    constexpr std::uint32_t kNewCases = 38972;
    constexpr std::uint32_t kRerandomize = 38976;
    constexpr std::uint32_t kLockCollection = 38977;
    // Clicks the summary table first, so that the items are judged with it active, then gives one
    // digit for each id in the listed order. "0100" would mean that New Cases alone is enabled.
    const auto tableItems = [&] {
        Click(Centre(*mFrame->GetTableView()->GetBodyView()));
        std::string states;
        for (const std::uint32_t id : {kRenameCollection, kNewCases, kRerandomize, kLockCollection})
            states += Enabled(id) ? '1' : '0';
        return states;
    };
    EXPECT_EQ(tableItems(), "0000");

    zo_CMTView& table = *mFrame->GetTableView();
    // The source must come from the drop on the column header; this test never sets it on the
    // summary table directly.
    DragAttribute(*cases, 0, *table.GetColumnHeaderView(), Centre(*table.GetColumnHeaderView()));
    QCoreApplication::processEvents();
    ASSERT_NE(mFrame->GetMeasuresComponent()->GetDataSource(), nullptr);
    EXPECT_EQ(tableItems(), "1111") << "rename, new cases, rerandomize, lock";

    // One undo has to take the source away again along with the dropped attribute, and the four
    // items turn grey with it.
    ASSERT_TRUE(mChild->DoCommand(kUndo));
    QCoreApplication::processEvents();
    ASSERT_EQ(mFrame->GetMeasuresComponent()->GetDataSource(), nullptr);
    EXPECT_EQ(tableItems(), "0000") << "rename, new cases, rerandomize, lock";
}
