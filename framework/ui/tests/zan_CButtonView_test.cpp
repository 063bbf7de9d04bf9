// Tests of the framework-drawn controls: buttons and their tracking, check boxes, the tab strip, the
// tabbed super view, selectable views and toolbar buttons.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/controls/zan_CButtonNotification.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/controls/zan_CKeyButtonPaneView.h"
#include "framework/ui/views/zan_CSelectableView.h"
#include "framework/ui/views/zan_CTabView.h"
#include "framework/ui/views/zan_CTabbedSuperView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "framework/ui/controls/zan_CToolbarButtonView.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_CInputState.h"

#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {

// Keeps the code of every notification it receives, but a view id only for button notifications,
// so mIds can be shorter than mCodes. Nothing clears the two lists, so counts add up over a whole
// test: an expected size includes the clicks checked earlier in the same test.
class Clicks : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
        if (auto* button = dynamic_cast<zan_CButtonNotification*>(&ioNotification)) {
            mIds.push_back(button->GetViewId());
        }
    }
    std::vector<std::uint32_t> mCodes;
    std::vector<std::uint32_t> mIds;
};

class ControlsTest : public ::testing::Test {
protected:
    // Events left over from showing the window are run here, before a test queues its own moves
    // and releases.
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        QCoreApplication::processEvents();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
    }
    // The window goes first, while mClicks is still alive, and timers that have not fired go with
    // it because it is their context object. The input state and the document query are shared by
    // the whole process, so without a reset the next test would start with the left button held.
    void TearDown() override {
        mWindow.reset();
        zan_win_CInputState::Get().PrivSet(0, 0, {});
        zan_CToolbarButtonView::SetDocumentOpenQuery(nullptr);
    }
    // Takes window coordinates. The message carries them as they are, while the input state gets
    // the same point in screen coordinates with the left button down. The event is only built, not
    // delivered: the caller hands it to DoMouseDown.
    zan_CMouseEvent PressAt(int iX, int iY, std::uint16_t iClicks = 1) {
        zan_win_SIntPoint screen{iX, iY};
        zan_ClientToScreenPoint(mWindow->GetHandle(), screen);
        zan_win_CInputState::Get().PrivSet(zan_win_CInputState::kLeft, 0, screen);
        const zan_win_SMessage message =
            MakeMessage(mWindow->GetHandle(), UM::kLButtonDown, UM::kMkLButton, UM::MakePointParam(iX, iY));
        return zan_CMouseEvent(zan_kEventMouseDown, message, mWindow->GetHandle(), iClicks);
    }
    // The move is sent once an event loop runs, which lets it arrive while DoMouseDown is still
    // tracking. It must therefore be queued before that call, and several moves arrive in the
    // order they were queued. The lambda copies the coordinates because this method has returned
    // by then.
    void QueueMove(int iX, int iY) {
        QWidget* window = mWindow.get();
        QTimer::singleShot(0, window, [=] {
            SendMouse(*window, QEvent::MouseMove, QPoint(iX, iY), Qt::NoButton, Qt::LeftButton);
        });
    }
    // Here the left button is the one that changed and none stays down, whereas a queued move
    // reports no change with the left button still held.
    void QueueRelease(int iX, int iY) {
        QWidget* window = mWindow.get();
        QTimer::singleShot(0, window, [=] {
            SendMouse(*window, QEvent::MouseButtonRelease, QPoint(iX, iY), Qt::LeftButton, Qt::NoButton);
        });
    }
    // The release is queued before the press is handled, since a view that tracks the mouse does
    // not return until it sees one. The result is that of DoMouseDown.
    bool Click(zan_CView* iView, int iX, int iY, int iReleaseX, int iReleaseY) {
        zan_CMouseEvent press = PressAt(iX, iY);
        QueueRelease(iReleaseX, iReleaseY);
        return iView->DoMouseDown(press);
    }

    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    Clicks mClicks;
};

/// A text button that logs its state changes.
class LoggingButton : public zan_CTextButtonView {
public:
    using zan_CTextButtonView::zan_CTextButtonView;
    // Logs each call before passing it on, even one that sets the state the button already has, so
    // a redundant call would show up in the list.
    void SetState(bool iState) override {
        mStates.push_back(iState);
        zan_CTextButtonView::SetState(iState);
    }
    std::vector<bool> mStates;
};

class Pages : public zan_CTabbedSuperView {
public:
    using zan_CTabbedSuperView::zan_CTabbedSuperView;
    zan_CTabView* CreateTabView(const zan_SRect& iRect) override {
        auto* tabs = new zan_CTabView(this, iRect, 0x74616273);
        for (const char* text : {"Cases", "Measures", "Comments"}) {
            tabs->AddTab(zan_CString(text));
        }
        return tabs;
    }
    // Page ids follow the tab index: 100, 101 and 102 for the three tabs.
    zan_CView* CreatePage(std::int32_t iIndex, const zan_SRect& iRect) override {
        return new zan_CView(this, iRect, static_cast<std::uint32_t>(100 + iIndex));
    }
};

} // namespace

TEST_F(ControlsTest, AMomentaryButtonNotifiesOnAReleaseOverItAndPopsBackUp) {
    auto* button = new LoggingButton(mFrame, zan_SRect(10, 10, 110, 40), 0x6F6B2020, zan_CString("OK"));
    mClicks.ListenTo(button, zan_kViewChangedCode);
    EXPECT_TRUE(Click(button, 20, 20, 30, 25));
    EXPECT_EQ(mClicks.mIds, std::vector<std::uint32_t>{0x6F6B2020});
    EXPECT_FALSE(button->GetState());
    // True comes from the press, false from the button popping back up after the release at (30,
    // 25), which is still inside it.
    EXPECT_EQ(button->mStates, (std::vector<bool>{true, false}));

    // Out and back in while held, then released outside: the state follows the pointer, nothing is sent.
    button->mStates.clear();
    zan_CMouseEvent press = PressAt(20, 20);
    QueueMove(200, 200);
    QueueMove(30, 30);
    QueueMove(200, 200);
    QueueRelease(200, 200);
    // The press gives true, (200, 200) false, (30, 30) true and (200, 200) false again. The
    // release at that last point adds no further change.
    EXPECT_FALSE(button->DoMouseDown(press));
    EXPECT_EQ(button->mStates, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(mClicks.mIds.size(), 1u);

    // A double click is ignored while single-click is set.
    zan_CMouseEvent twice = PressAt(20, 20, 2);
    // No release is queued, so this call has to return without tracking the mouse.
    EXPECT_FALSE(button->DoMouseDown(twice));
    // The title width is the measured text width plus a fifth: a text 20 wide gives 24.
    EXPECT_DOUBLE_EQ(button->GetTitleWidth(),
                     zan_MeasureTextOnScreen(zan_CString("OK"), button->GetTextStyle()).h * 1.2);
}

TEST_F(ControlsTest, AButtonThatTakesNoClicksShowsItsTitleGreyed) {
    auto* button =
        new zan_CTextButtonView(mFrame, zan_SRect(0, 0, 100, 24), 0x62747420, zan_CString("Import"));
    // The darkest pixel of the title, inside the button's bevel.
    const auto darkest = [&] {
        zan_win_CImageSurface surface(100, 24);
        {
            // The inner block ends the canvas before drawing on the surface is finished and its
            // pixels are read.
            zan_CBitmapCanvas canvas(nullptr, surface);
            (void)button->DrawIfVisible(canvas);
        }
        surface.EndDrawing();
        // Starts at white, the largest possible sum of the three channels (765), so any darker
        // pixel replaces it.
        int least = 3 * 255;
        for (int y = 4; y < 20; ++y)
            for (int x = 8; x < 92; ++x) {
                const QColor pixel = surface.GetImage().pixelColor(x, y);
                least = std::min(least, pixel.red() + pixel.green() + pixel.blue());
            }
        return least;
    };
    EXPECT_LT(darkest(), 3 * 40) << "a black title";
    button->SetClickable(false);
    const zan_SColor grey = zan_GetSystemColors().GetButtonShadowColor();
    // Allows 8 per channel below the system grey: for a grey of 128, 128, 128 the darkest pixel
    // must reach 384 - 24 = 360.
    EXPECT_GE(darkest(), grey.GetRed() + grey.GetGreen() + grey.GetBlue() - 3 * 8)
        << "greyed, as the unclickable Import Again";
    button->SetClickable(true);
    EXPECT_LT(darkest(), 3 * 40);
}

TEST_F(ControlsTest, ACheckBoxFlipsOnEachClickAndSaysSo) {
    auto* box = new zan_CCheckBoxView(mFrame, zan_SRect(10, 10, 150, 30), 0x63686B20, zan_CString("Show"));
    mClicks.ListenTo(box, zan_kViewChangedCode);
    EXPECT_TRUE(Click(box, 15, 15, 15, 15));
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(Click(box, 15, 15, 15, 15));
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(mClicks.mCodes.size(), 2u);
}

TEST_F(ControlsTest, TheTabStripTakesItsTextsFromAListAndAClickPicksATab) {
    auto* tabs = new zan_CTabView(mFrame, zan_SRect(0, 0, 300, 20), 0, 2, 132, 12);
    EXPECT_EQ(tabs->GetTabCount(), 2);
    EXPECT_EQ(tabs->GetTabText(1), zan_CString("&Copy Text"));
    tabs->SetCurrentIndex(9);
    EXPECT_EQ(tabs->GetCurrentIndex(), 9) << "not clamped";
    // Listening starts after SetCurrentIndex, so the single code counted below can only come from
    // the click.
    mClicks.ListenTo(tabs, zan_kViewChangedCode);
    const zan_SRect second = tabs->GetTabRect(1);
    // The strip and the frame both start at (0, 0), so the tab's rectangle serves directly as a
    // window position. No release is queued: the tab is picked on the press itself.
    zan_CMouseEvent press = PressAt(static_cast<int>(second.left) + 3, 5);
    EXPECT_TRUE(tabs->DoMouseDown(press));
    EXPECT_EQ(tabs->GetCurrentIndex(), 1);
    EXPECT_EQ(mClicks.mCodes.size(), 1u);
}

TEST_F(ControlsTest, TheTabbedViewShowsThePageOfTheCurrentTab) {
    auto* view = new Pages(mFrame, zan_SRect(0, 0, 200, 150), 0);
    view->FinishCreate();
    zan_SRect pages;
    view->GetPageBounds(pages);
    // The pages are inset by 1 at the left, right and bottom of the 200 by 150 view, and start at
    // 22 below the tabs.
    EXPECT_EQ(pages, zan_SRect(1, 22, 199, 149));
    ASSERT_EQ(view->GetPages().size(), 3u);
    // One digit per page in tab order, 1 for a shown page, so a single comparison also proves that
    // the other pages are hidden.
    const auto shown = [&] {
        std::string out;
        for (zan_CView* page : view->GetPages()) {
            out += page->IsShown() ? "1" : "0";
        }
        return out;
    };
    EXPECT_EQ(shown(), "100");
    // Unlike the bare tab strip, which keeps an index of 9, the tabbed view limits the index to
    // its last page: 7 becomes 2.
    view->SelectPage(7);
    EXPECT_EQ(shown(), "001");
    const zan_SRect second = view->GetTabView()->GetTabRect(1);
    zan_CMouseEvent press = PressAt(static_cast<int>(second.left) + 3, 5);
    view->GetTabView()->DoMouseDown(press);
    EXPECT_EQ(shown(), "010");
}

TEST_F(ControlsTest, ASelectableViewInvalidatesOnChangesAndPassesClicksOn) {
    struct Counting : zan_CSelectableView {
        using zan_CSelectableView::zan_CSelectableView;
        // Only counts and does not call the base class.
        void Invalidate() override { ++mInvalidations; }
        int mInvalidations = 0;
    };
    auto* view = new Counting(mFrame, zan_SRect(10, 10, 50, 50), 0);
    view->SetSelected(true);
    // Selecting a view that is already selected must not invalidate it again, so the count stays
    // at 1.
    view->SetSelected(true);
    EXPECT_EQ(view->mInvalidations, 1);
    // Making the view unselectable also drops its selection, which is the second invalidation.
    view->SetSelectable(false);
    EXPECT_FALSE(view->IsSelected());
    EXPECT_EQ(view->mInvalidations, 2);
    mClicks.ListenTo(view, zan_kSelectableMouseDown);
    zan_CMouseEvent press = PressAt(20, 20);
    // The press is reported to listeners even though the view is now unselectable, and false is
    // returned.
    EXPECT_FALSE(view->DoMouseDown(press));
    EXPECT_EQ(mClicks.mCodes, std::vector<std::uint32_t>{zan_kSelectableMouseDown});
}

TEST_F(ControlsTest, AToolbarButtonPressesOnceReleasesAfterHoldingAndSurvivesBeingDeletedWhileHeld) {
    auto* button =
        new zan_CToolbarButtonView(mFrame, zan_SRect(10, 10, 34, 34), 0x74627574, -1, -1, 0, false, true);
    mClicks.ListenTo(button, zan_kViewChangedCode);

    zan_CToolbarButtonView::SetDocumentOpenQuery([] { return false; });
    // The click still counts as handled, although no notification is sent.
    EXPECT_TRUE(Click(button, 15, 15, 15, 15));
    EXPECT_TRUE(mClicks.mCodes.empty()) << "nothing happens without a document";
    zan_CToolbarButtonView::SetDocumentOpenQuery(nullptr);

    // Released far outside: the button still comes back up.
    EXPECT_TRUE(Click(button, 15, 15, 300, 250));
    // The text button sends nothing when released outside; this one has notified although (300,
    // 250) is far from its rectangle.
    EXPECT_EQ(mClicks.mCodes.size(), 1u);
    EXPECT_FALSE(button->GetState());

    // A button that is already pressed does not announce itself again.
    auto* mode =
        new zan_CToolbarButtonView(mFrame, zan_SRect(40, 10, 64, 34), 0x6D6F6465, -1, -1, 0, true, false);
    mClicks.ListenTo(mode, zan_kViewChangedCode);
    zan_CMouseEvent first = PressAt(45, 15);
    // No release is queued for this button, so the call must return while the button stays
    // pressed.
    EXPECT_TRUE(mode->DoMouseDown(first));
    zan_CMouseEvent second = PressAt(45, 15);
    EXPECT_TRUE(mode->DoMouseDown(second));
    // One code from the earlier click on the first button and one from the first press here; the
    // second press adds none.
    EXPECT_EQ(mClicks.mCodes.size(), 2u);
    EXPECT_TRUE(mode->GetState());

    // Something run while the button is held deletes it; the click ends without touching it.
    zan_CMouseEvent press = PressAt(15, 15);
    // Queued ahead of the release, so the button is deleted while its own DoMouseDown is still
    // running.
    QTimer::singleShot(0, mWindow.get(), [button] { delete button; });
    QueueRelease(15, 15);
    EXPECT_TRUE(button->DoMouseDown(press));
    // Looked up by id because the pointer is dangling by now; the frame must no longer list the
    // deleted view.
    EXPECT_EQ(mFrame->FindView(0x74627574), nullptr);
}

TEST_F(ControlsTest, AKeyPadPassesOnEachPressOfAKeyAndNothingForAPressReleasedOutside) {
    auto* pane = new zan_CKeyButtonPaneView(mFrame, zan_SRect(0, 0, 130, 147),
                                            zan_CKeyButtonPaneView::Layout{{268, 269}, {270, 271}});
    // The keys are looked up only after this call; each is found under its number in the layout.
    pane->BuildTree();
    // The clicks go to a key but the listener is on the pane, so an id arrives only if the pane
    // passes it on, and it is the key's id.
    mClicks.ListenTo(pane, zan_kViewChangedCode);
    zan_CView* key = pane->FindView(268); // first row, first key: bottom left, at (4, 28)
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(Click(key, 10, 34, 12, 36));
    EXPECT_EQ(mClicks.mIds, std::vector<std::uint32_t>{268});
    zan_CMouseEvent away = PressAt(10, 34);
    QueueMove(200, 200);
    QueueRelease(200, 200);
    EXPECT_FALSE(key->DoMouseDown(away)) << "released outside the key";
    EXPECT_EQ(mClicks.mIds.size(), 1u);
    // A double click is two presses.
    zan_CMouseEvent second = PressAt(10, 34, 2);
    QueueRelease(10, 34);
    EXPECT_TRUE(key->DoMouseDown(second));
    // Only the second press of the double click is played here, so it adds one id to the one from
    // the first click.
    EXPECT_EQ(mClicks.mIds, (std::vector<std::uint32_t>{268, 268}));
}
