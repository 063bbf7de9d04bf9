// Tests of the radio cluster: geometry, hit testing and the choice a click makes.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/controls/zan_CButtonNotification.h"
#include "framework/ui/trackers/zan_CRadioClusterTracker.h"
#include "framework/ui/controls/zan_CRadioClusterView.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {
// The cluster has no parent view and two items with rows 20 high, so item 0 covers 0 to 20 and
// item 1 covers 20 to 40. The view is 60 high, which leaves its lowest 20 units without an item.
std::unique_ptr<zan_CRadioClusterView> MakeCluster() {
    auto cluster =
        std::make_unique<zan_CRadioClusterView>(nullptr, zan_SRect(0, 0, 200, 60), zan_FourCC("radi"));
    cluster->SetLabels({zan_CString("cases"), zan_CString("until")});
    cluster->SetItemHeight(20.0);
    return cluster;
}
} // namespace

TEST(RadioCluster, GeometryAndHitTesting) {
    auto cluster = MakeCluster();
    // A button is 12 high and stands in the middle of its row: (20 - 12) / 2 = 4, so it runs from
    // 4 to 16. Row 1 adds 20 to both, giving 24 and 36.
    EXPECT_EQ(cluster->GetButtonRect(0), zan_SRect(0.0, 4.0, 12.0, 16.0));
    EXPECT_EQ(cluster->GetButtonRect(1), zan_SRect(0.0, 24.0, 12.0, 36.0));
    const zan_SRect label = cluster->GetLabelRect(1);
    // The label starts 8 units after the button's right edge at 12. Its right edge depends on the
    // measured text, so the test gives it no fixed value.
    EXPECT_EQ(label.left, 20.0);
    EXPECT_GT(label.right, 20.0);
    EXPECT_EQ(cluster->GetItemRect(1).left, 0.0);
    // An index outside the items answers a default rectangle.
    EXPECT_EQ(cluster->GetLabelRect(-1), zan_SRect());
    EXPECT_EQ(cluster->ItemAt({15.0, 10.0}), 0); // the gap between button and label
    EXPECT_EQ(cluster->ItemAt({5.0, 30.0}), 1);
    // An item ends with its label, not with the view: this point lies inside the 200 wide view and
    // in row 1, yet hits nothing.
    EXPECT_EQ(cluster->ItemAt({label.right + 5.0, 30.0}), -1);
    EXPECT_EQ(cluster->ItemAt({5.0, 45.0}), -1); // below the last row

    zan_CRadioClusterView empty(nullptr, zan_SRect(0, 0, 100, 40), 0);
    EXPECT_EQ(empty.ItemAt({1.0, 1.0}), -1);
}

TEST(RadioCluster, AClickChoosesOnlyWhenReleasedOverAnotherItemWhereItBegan) {
    auto cluster = MakeCluster();
    struct Case {
        zan_SPoint press, release;
        bool changed;
        std::int32_t chosen;
    };
    // Together the rows show that press and release must hit the same item, and that this item
    // must differ from the chosen one. The last row releases over item 1 but began at 150, beyond
    // the label, so item 0 stays chosen.
    const Case cases[] = {
        {{5.0, 30.0}, {6.0, 31.0}, true, 1},    // a click on item 1
        {{5.0, 30.0}, {5.0, 10.0}, false, 0},   // released on another item
        {{5.0, 10.0}, {5.0, 10.0}, false, 0},   // the item already chosen
        {{150.0, 30.0}, {5.0, 30.0}, false, 0}, // began on no item
    };
    for (const Case& c : cases) {
        // One cluster serves all the cases, so the choice is put back first; otherwise the first
        // case would leave item 1 chosen for the next.
        cluster->SetChosenIndex(0);
        zan_CRadioClusterTracker tracker(*cluster);
        zan_SPoint kept;
        tracker.OnBegin(kept, c.press);
        // For the press at 150 both sides are -1: a click that begins on no item presses none.
        EXPECT_EQ(cluster->GetPressedIndex(), cluster->ItemAt(c.press));
        tracker.OnContinue(kept, c.press, c.press, c.release);
        // The answer of OnEnd says whether the choice changed, not whether an item was hit.
        EXPECT_EQ(tracker.OnEnd(c.press, c.release), c.changed);
        EXPECT_EQ(cluster->GetChosenIndex(), c.chosen);
        // The pressed item is cleared at the end of every click, also of one that changed nothing.
        EXPECT_EQ(cluster->GetPressedIndex(), -1);
    }
}

namespace {
class ChoiceCounter : public zan_MReceiver {
public:
    // Counts whatever arrives without looking at its code; the code passed to ListenTo names what
    // the test wants to hear.
    void ReceiveNotification(zan_CNotification& /*ioNotification*/) override { ++count; }
    int count = 0;
};
} // namespace

TEST(RadioCluster, AClickThatChangesTheChoiceReportsItOnce) {
    auto window = std::make_unique<TestWindow>();
    window->show();
    QCoreApplication::processEvents();
    TestFrame& frame = window->AddFrame(zan_SRect(0, 0, 400, 300));
    auto* cluster = new zan_CRadioClusterView(&frame, zan_SRect(0, 0, 200, 60), zan_FourCC("radi"));
    cluster->SetLabels({zan_CString("cases"), zan_CString("until")});
    cluster->SetItemHeight(20.0);
    ChoiceCounter counter;
    counter.ListenTo(*cluster, zan_kViewChangedCode);
    // Plays a whole click and returns what DoMouseDown answers. The release is queued before
    // DoMouseDown is called, since the checks after a click expect the choice to be settled on
    // return. Queued later, it could not end the click that DoMouseDown is following.
    const auto click = [&](int iX, int iY, std::uint16_t iClicks) {
        zan_win_SIntPoint screen{iX, iY};
        zan_ClientToScreenPoint(window->GetHandle(), screen);
        // The input state takes the point in screen coordinates, while the message below carries
        // it in client coordinates.
        zan_win_CInputState::Get().PrivSet(zan_win_CInputState::kLeft, 0, screen);
        const zan_win_SMessage message =
            MakeMessage(window->GetHandle(), UM::kLButtonDown, UM::kMkLButton, UM::MakePointParam(iX, iY));
        zan_CMouseEvent press(zan_kEventMouseDown, message, window->GetHandle(), iClicks);
        QWidget* widget = window.get();
        // The lambda copies the point and the widget pointer because it can run after this call
        // has returned. With the widget as its context, the timer is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, widget, [=] {
            SendMouse(*widget, QEvent::MouseButtonRelease, QPoint(iX, iY), Qt::LeftButton, Qt::NoButton);
        });
        return cluster->DoMouseDown(press);
    };
    EXPECT_TRUE(click(5, 30, 1));
    EXPECT_EQ(cluster->GetChosenIndex(), 1);
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(click(5, 30, 1)); // already chosen: nothing reported
    EXPECT_EQ(counter.count, 1);
    // The point lies on item 0 while item 1 is chosen, so a single click here would change the
    // choice; the refusal comes from the click count of 2.
    EXPECT_FALSE(click(5, 10, 2)); // a double click is not handled
    EXPECT_EQ(cluster->GetChosenIndex(), 1);
    // The input state is shared by the whole process, so the pressed button is taken back before
    // other tests run.
    zan_win_CInputState::Get().PrivSet(0, 0, {});
    window.reset();
}
