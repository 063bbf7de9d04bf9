// Tests of the toolbar: its buttons and tooltips, the tool it selects and announces, and its band.
#include "ComponentTestKinds.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_CToolbarFrame.h"
#include "app/shell/windows/zo_CToolbarWindow.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/mfc/zan_win_CToolTips.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/controls/zan_CToolbarButtonView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

/// Counts the toolbar's tool changes.
class CToolChanges : public zan_MReceiver {
public:
    // Listens for the one code, so mCount leaves out whatever else the toolbar sends. Changes made
    // before the counter exists are not counted.
    explicit CToolChanges(zo_CToolbarFrame& ioToolbar) {
        ListenTo(&ioToolbar, zo_CToolbarFrame::kToolChangedCode);
    }
    void ReceiveNotification(zan_CNotification&) override { ++mCount; }
    int mCount = 0;
};

// The answer given to the toolbar's document query. It stands at namespace scope so that the
// captureless lambda in SetUp can read it, and a test sets it to false to play a program with no
// document.
bool sDocumentOpen = true;

// Holds a toolbar window without a main window around it; the installed query takes the place of
// real document windows.
struct ToolbarTest : ::testing::Test {
    void SetUp() override {
        // The variable outlives each test, and one test leaves it false, so it is set again here.
        sDocumentOpen = true;
        // The query is static and so shared by the whole process. TearDown clears it; otherwise
        // the tests below that start the real program would get their answer from sDocumentOpen.
        zo_CToolbarFrame::SetDocumentOpenQuery([] { return sDocumentOpen; });
        window.resize(1024, 35);
        // A fatal failure in SetUp keeps the test body from running, so no test works with the
        // null toolbar pointer.
        ASSERT_EQ(window.MakeFrameView(), 1);
        toolbar = window.GetToolbarFrame();
    }
    void TearDown() override { zo_CToolbarFrame::SetDocumentOpenQuery(nullptr); }

    /// A press on the tool's button as the button makes it: pressed if it was not, then announced.
    void Press(std::uint32_t iTool) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        auto* button = dynamic_cast<zan_CToolbarButtonView*>(toolbar->FindView(iTool));
        ASSERT_NE(button, nullptr);
        // With no document the helper itself sends nothing. To reach the toolbar's own check a
        // test has to call ToolButtonClicked directly.
        if (sDocumentOpen && !button->GetState()) {
            // The state is set before the announcement, so a listener that asks the button finds
            // it already down.
            button->SetState(true);
            button->BroadcastViewChanged();
        }
    }

    // Owns the view that the toolbar pointer refers to, so nothing here deletes that pointer.
    zo_CToolbarWindow window;
    zo_CToolbarFrame* toolbar = nullptr;
};

// One code serves both to find the button with FindView and as the value of GetCurrentTool.
constexpr std::uint32_t kGraph = zan_FourCC("tfgb");
constexpr std::uint32_t kText = zan_FourCC("tftx");

TEST_F(ToolbarTest, NineButtonsFromTheLeftWithTheirTooltips) {
    const zan_win_CToolTips* tips = toolbar->GetToolTips();
    ASSERT_NE(tips, nullptr);
    // The texts stand in the order of GetTools: the same index picks the tool, its tooltip and its
    // place in the row.
    const char* const texts[] = {"Selection Tool",      "New Collection",    "New Case Table",
                                 "New Graph",           "New Summary Table", "New Estimate",
                                 "New Hypothesis Test", "New Slider",        "New Text"};
    ASSERT_EQ(tips->GetTools().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const std::uint32_t code = zo_CToolbarFrame::GetTools()[i].mCode;
        zan_CView* button = toolbar->FindView(code);
        ASSERT_NE(button, nullptr) << i;
        zan_SRect frame;
        button->GetFrame(frame);
        // Buttons are 36 wide and start every 40, which leaves gaps of 4. The Graph tool, index 3,
        // runs from 124 to 160.
        EXPECT_EQ(frame.left, 4 + 40 * i) << i;
        EXPECT_EQ(frame.right, 40 + 40 * i) << i;
        // A button 36 high centred in the window's height of 35 sticks out by half a unit above
        // and below.
        EXPECT_EQ(frame.top, -0.5);
        EXPECT_EQ(frame.bottom, 35.5);
        EXPECT_EQ(tips->GetTools()[i].text, zan_CString(texts[i])) << i;
        // At the start only the first button, the selection tool, is down.
        EXPECT_EQ(toolbar->IsToolButtonPressed(code), i == 0) << i;
    }
    EXPECT_EQ(toolbar->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
}

TEST_F(ToolbarTest, PressingAToolSelectsItOnceAndTheBackgroundGoesBack) {
    CToolChanges changes(*toolbar);
    Press(kGraph);
    EXPECT_EQ(toolbar->GetCurrentTool(), kGraph);
    EXPECT_TRUE(toolbar->IsToolButtonPressed(kGraph));
    EXPECT_FALSE(toolbar->IsToolButtonPressed(zo_CToolbarFrame::kPointerTool));
    // The graph button going down and the selection button coming up together make one
    // announcement, not two.
    EXPECT_EQ(changes.mCount, 1);
    Press(kGraph); // already pressed: nothing
    EXPECT_EQ(changes.mCount, 1);
    // The tool's code and the code of the component it makes differ. The size is the one a placed
    // graph gets in the placing tests below.
    EXPECT_EQ(toolbar->GetToolClassCode(), zan_FourCC("graf"));
    EXPECT_EQ(toolbar->GetToolSize().h, 300);
    EXPECT_EQ(toolbar->GetToolSize().v, 245);

    Press(zo_CToolbarFrame::kPointerTool);
    EXPECT_EQ(toolbar->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
    EXPECT_FALSE(toolbar->IsToolButtonPressed(kGraph));
    EXPECT_EQ(changes.mCount, 2);
    // The selection tool makes no component, so its class code and its size are both zero.
    EXPECT_EQ(toolbar->GetToolClassCode(), 0u);
    EXPECT_EQ(toolbar->GetToolSize().h, 0);

    // This press brings the count from 2 to 3, and the return to the selection tool below brings
    // it to 4.
    Press(kText);
    zan_win_SMessage message;
    zan_CMouseEvent event(zan_kEventMouseDown, message, nullptr, 1);
    // The event goes to the toolbar view itself and not to a button, which makes it a click on the
    // background.
    EXPECT_TRUE(toolbar->DoMouseDown(event));
    EXPECT_EQ(toolbar->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
    EXPECT_EQ(changes.mCount, 4);
    // Selecting the current tool announces nothing; SelectTool never announces.
    toolbar->SetTool(zo_CToolbarFrame::kPointerTool);
    // The result tells whether the tool changed: true for the first call, false when the same tool
    // is chosen again.
    EXPECT_TRUE(toolbar->SelectTool(kText));
    EXPECT_FALSE(toolbar->SelectTool(kText));
    EXPECT_EQ(changes.mCount, 4);
}

TEST_F(ToolbarTest, WithoutADocumentTheToolsIgnorePresses) {
    CToolChanges changes(*toolbar);
    sDocumentOpen = false;
    Press(kGraph);
    // Press sent nothing above, so this call is the one that makes the toolbar refuse a tool.
    toolbar->ToolButtonClicked(kText);
    EXPECT_EQ(toolbar->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
    EXPECT_TRUE(toolbar->IsToolButtonPressed(zo_CToolbarFrame::kPointerTool));
    EXPECT_EQ(changes.mCount, 0);
}

// The table holds seven of the nine tools; the graph and selection tools are checked in the
// pressing test above.
TEST_F(ToolbarTest, EveryToolHasItsKindAndSize) {
    struct Case {
        std::uint32_t tool;
        std::uint32_t kind;
        double width;
        double height;
    };
    const Case cases[] = {{zan_FourCC("tfcl"), zan_FourCC("DCol"), 60, 56},
                          {zan_FourCC("tftb"), zan_FourCC("TblC"), 300, 245},
                          {zan_FourCC("tfmt"), zan_FourCC("StTb"), 250, 150},
                          {zan_FourCC("tfes"), zan_FourCC("stes"), 265, 270},
                          {zan_FourCC("tfht"), zan_FourCC("stts"), 265, 270},
                          {zan_FourCC("tfsl"), zan_FourCC("slid"), 210, 80},
                          {zan_FourCC("tftx"), zan_FourCC("text"), 175, 50}};
    for (const Case& item : cases) {
        // SelectTool changes the tool without a button or an announcement, so each row stands
        // alone.
        toolbar->SelectTool(item.tool);
        EXPECT_EQ(toolbar->GetToolClassCode(), item.kind) << item.tool;
        EXPECT_EQ(toolbar->GetToolSize().h, item.width) << item.tool;
        EXPECT_EQ(toolbar->GetToolSize().v, item.height) << item.tool;
    }
    // The placing tool is a state of the toolbar with no component kind of its own, hence the
    // zero.
    toolbar->SelectTool(zo_CToolbarFrame::kPlacingTool);
    EXPECT_EQ(toolbar->GetToolClassCode(), 0u);
}

/// Starts the program and shows its main window at the size; null when it did not start.
zo_mfc_CMainFrame* StartShown(zo_mfc_CLoomfieldApp& ioApp, int iWidth, int iHeight) {
    if (!ioApp.InitInstance({}, false)) {
        return nullptr;
    }
    zo_mfc_CMainFrame* frame = ioApp.GetMainFrame();
    frame->resize(iWidth, iHeight);
    frame->show();
    // Lets Qt deliver the pending show, resize and layout events; sizes read before that could be
    // stale.
    QApplication::processEvents();
    return frame;
}

// Uses the real program, so the band, the toolbar view and the document windows are those of the
// main window.
TEST(ToolbarBand, SpansTheMainWindowAndReturnsToTheSelectionToolWhenTheProgramIsLeft) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CMainFrame* frame = StartShown(app, 900, 600);
    ASSERT_NE(frame, nullptr);
    zo_CToolbarWindow* band = frame->GetToolbarWindow();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->height(), zo_CToolbarWindow::kHeight);
    const int width = band->width();
    frame->resize(1100, 700);
    QApplication::processEvents();
    EXPECT_EQ(band->height(), zo_CToolbarWindow::kHeight);
    EXPECT_GT(band->width(), width);
    zan_SPoint size;
    frame->GetToolbarFrame()->GetSize(size);
    // The toolbar view has to follow the band's width, while the buttons in it must not move.
    EXPECT_EQ(size.h, band->width());
    zan_CView* first = frame->GetToolbarFrame()->FindView(zo_CToolbarFrame::kPointerTool);
    zan_SRect buttonFrame;
    first->GetFrame(buttonFrame);
    EXPECT_EQ(buttonFrame.left, 4); // the buttons keep their place from the left

    zo_CToolbarFrame* toolbar = frame->GetToolbarFrame();
    CToolChanges changes(*toolbar);
    toolbar->SetTool(kGraph);
    // Tells the frame that the program is no longer the active one. SetTool made the first
    // announcement and this return makes the second, so unlike SelectTool both are heard.
    frame->OnActivateApp(false);
    EXPECT_EQ(toolbar->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
    EXPECT_EQ(changes.mCount, 2);

    // Without a document window the tools ignore presses.
    for (QMdiSubWindow* window : frame->GetMdiArea()->subWindowList()) {
        window->close();
    }
    // Closed windows are deleted through deferred delete events. No event loop is running here to
    // deliver them, so they are sent by hand before the list of child frames is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(zo_mfc_CChildFrame::GetAll().empty());
    // This time the answer about open documents does not come from sDocumentOpen, as the fixture
    // clears its query after each test.
    toolbar->ToolButtonClicked(kGraph);
    EXPECT_EQ(toolbar->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
    frame->hide();
}

/// The mouse, held down, moves to the point of the view and is let go there.
void DragEndsAt(QWidget* ioView, const QPointF& iPoint) {
    // A move has no button of its own but reports the left one as held; the release below names
    // the left button and reports none held. sendEvent returns only after the view has handled the
    // event.
    QMouseEvent move(QEvent::MouseMove, iPoint, ioView->mapToGlobal(iPoint), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(ioView, &move);
    QMouseEvent up(QEvent::MouseButtonRelease, iPoint, ioView->mapToGlobal(iPoint), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ioView, &up);
}

/// Where the page's first frame stands (window coordinates); empty without a frame.
zan_SRect FirstFrameOnPage(const CLoomfieldView& iView) {
    zan_SRect rect;
    if (const zan_CComponentFrame* frame = iView.GetFrames().GetFirstFrame()) {
        frame->GetFrameInWindow(rect);
    }
    return rect;
}

// Plays press and drag as separate steps, so the state between them can be checked.
TEST(ToolbarPlacing, APressedToolPlacesItsComponentWhereTheMouseIsReleasedOnThePage) {
    comptest::RegisterKinds();
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CMainFrame* frame = StartShown(app, 1000, 800);
    ASSERT_NE(frame, nullptr);
    zo_CToolbarFrame* toolbar = frame->GetToolbarFrame();
    zo_mfc_CChildFrame* child = frame->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    // Made after start-up, so that only changes caused by this test are counted.
    CToolChanges changes(*toolbar);

    // The press on the Graph tool: the button goes down and says so; the page starts placing.
    auto* button = dynamic_cast<zan_CToolbarButtonView*>(toolbar->FindView(kGraph));
    ASSERT_NE(button, nullptr);
    // The same two steps as Press, written out because this test has no fixture.
    button->SetState(true);
    button->BroadcastViewChanged();
    EXPECT_EQ(changes.mCount, 1);
    // No mouse event has reached the page yet: the button's announcement alone must start the
    // placing.
    EXPECT_TRUE(view->IsPlacing());

    // The drag reaches the page and ends there.
    DragEndsAt(view, QPointF(152, 98));

    CLoomfieldDoc& document = child->GetDocument();
    EXPECT_EQ(document.CountOfClass(zan_FourCC("graf")), 1);
    // The release at (152, 98) lands on (150, 100); adding the graph's 300 by 245 gives 450 and
    // 345.
    EXPECT_EQ(FirstFrameOnPage(*view), zan_SRect(150, 100, 450, 345)); // at the release point on the grid
    // Placing ends with the selection tool, without a second announcement; one undo step made it.
    EXPECT_EQ(toolbar->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
    EXPECT_TRUE(toolbar->IsToolButtonPressed(zo_CToolbarFrame::kPointerTool));
    EXPECT_EQ(changes.mCount, 1);
    EXPECT_TRUE(document.GetUndoHistory()->CanUndo());
    frame->hide();
}

TEST(ToolbarPlacing, APressOnAToolDraggedOntoThePageWhileTheButtonIsHeld) {
    comptest::RegisterKinds();
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CMainFrame* frame = StartShown(app, 1000, 800);
    ASSERT_NE(frame, nullptr);
    zo_CToolbarWindow* band = frame->GetToolbarWindow();
    CLoomfieldView* view = frame->GetActiveChildFrame()->GetView();
    // While the Graph button is held, the mouse moves onto the page and is let go there.
    QTimer::singleShot(30, [view] { DragEndsAt(view, QPointF(252, 148)); });
    // Index 3 starts at 4 + 40 * 3 = 124, and 142 is the middle of its 36 units.
    const QPointF onGraph(142, 17); // the Graph tool: 124 to 160
    // The press goes to the band widget and not to the button view, so finding the button under
    // the mouse is tested as well.
    QMouseEvent press(QEvent::MouseButtonPress, onGraph, band->mapToGlobal(onGraph), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The drag is timed before this call because the test runs no event loop of its own: the timer
    // can fire only in one that runs while the press is handled. The checks below count on the
    // drag being over when sendEvent returns.
    QApplication::sendEvent(band, &press);

    CLoomfieldDoc& document = frame->GetActiveChildFrame()->GetDocument();
    EXPECT_EQ(document.CountOfClass(zan_FourCC("graf")), 1);
    EXPECT_EQ(FirstFrameOnPage(*view), zan_SRect(250, 150, 550, 395));
    EXPECT_EQ(frame->GetToolbarFrame()->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
    frame->hide();
}

} // namespace
