// Tests of the about box: its credits, its balls, their animators, its view and its window.
#include "app/shell/windows/zo_CAboutBoxFrame.h"
#include "app/shell/windows/zo_CAboutBoxMessage.h"
#include "app/shell/windows/zo_CIconAnimator.h"
#include "app/shell/windows/zo_CIconList.h"
#include "app/shell/windows/zo_CMessageAnimator.h"
#include "app/shell/windows/zo_mfc_CAboutBoxWindow.h"
#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CTask.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace {

// Checks the about box from its parts up to the modal window. Clock, random draws and sound are
// passed in as functions, so the tests can fix the time and the order of the draws and work out
// exact positions. The drawing tests compare pixels of off-screen surfaces, and the window tests
// send events straight to the widget. Idle tasks are kept in a list shared by the program, so
// tests that add to it also check or restore it.
zan_CString Credit(std::int32_t iItem) {
    zan_CString text;
    EXPECT_TRUE(zan_CStringList(zo_CAboutBoxMessage::kCreditList).TryGetItem(iItem, text));
    return text;
}

TEST(AboutBoxMessage, CreditsCycleFromTheFirstAfterTheLast) {
    zo_CAboutBoxMessage message;
    zan_CString text;
    message.GetText(text);
    EXPECT_EQ(text, Credit(0));
    EXPECT_EQ(message.GetOffset(), 0.0);
    // Gives the offset a value other than zero, so that the zero expected after the loop shows
    // that NextMessage resets it.
    message.Advance();
    message.Advance();
    EXPECT_EQ(message.GetOffset(), 2.0);
    for (std::int32_t item = 1; item <= zo_CAboutBoxMessage::kLastCredit; ++item) {
        message.NextMessage();
        message.GetText(text);
        EXPECT_EQ(text, Credit(item)) << item;
    }
    // The last credit is one long line over three entries of the table.
    EXPECT_GT(text.GetLength(), 150);
    EXPECT_EQ(message.GetOffset(), 0.0);
    message.NextMessage();
    message.GetText(text);
    EXPECT_EQ(text, Credit(0));
    // GetNextItem is one ahead of the credit on show: credit 0 is displayed while the next item is
    // 1.
    EXPECT_EQ(message.GetNextItem(), 1);
}

/// Uniform draws from a fixed list; 0.5 once the list is used up.
struct CDraws {
    std::deque<double> mValues;
    double operator()() {
        // The fallback 0.5 is a neutral draw: as a velocity it gives 0.5 * 5 - 2.5 = 0, and as a
        // step's draw it adds no ball.
        if (mValues.empty()) {
            return 0.5;
        }
        const double value = mValues.front();
        mValues.pop_front();
        return value;
    }
};

// Left, top, right, bottom: the area is 385 wide and 261 high, the numbers used in the folding
// cases.
const zan_SRect kArea(8, 8, 393, 269);
const zan_SPoint kSource(375, 258);
const zan_SPoint kTarget(108, 68);

TEST(AboutBoxIcons, FoldingMirrorsAtTheWallsAndNeverLeavesTheArea) {
    struct Case {
        zan_SPoint in;
        zan_SPoint out;
    };
    // The last two rows need more than one reflection. 788 mirrors at 393 to -2 and then at 8 to
    // 18. In the final row 403 mirrors at 393 to 383, while -257 mirrors at 8 to 273 and then at
    // 269 to 265.
    const Case cases[] = {
        {{100, 100}, {100, 100}},                  // inside: unchanged
        {{5, 100}, {11, 100}},                     // 3 beyond the left wall
        {{396, 100}, {390, 100}},                  // 3 beyond the right wall
        {{100, 272}, {100, 266}},                  // 3 below the bottom
        {{8 + 385 * 2 + 10, 100}, {18, 100}},      // two widths further: folded twice
        {{8 + 385 + 10, 8 - 261 - 4}, {383, 265}}, // past the top by a height and 4: at the bottom, 4 up
    };
    for (const Case& item : cases) {
        const zan_SPoint folded = zo_CIconList::FoldIntoBounds(kArea, item.in);
        EXPECT_DOUBLE_EQ(folded.h, item.out.h) << item.in.h;
        EXPECT_DOUBLE_EQ(folded.v, item.out.v) << item.in.v;
    }
    // Sweeps both axes in opposite directions, up to about 13 widths and 19 heights away, to show
    // that any number of reflections ends inside the area, edges included.
    for (double h = -5000; h <= 5000; h += 37.3) {
        const zan_SPoint folded = zo_CIconList::FoldIntoBounds(kArea, zan_SPoint(h, -h));
        EXPECT_TRUE(folded.h >= kArea.left && folded.h <= kArea.right) << h;
        EXPECT_TRUE(folded.v >= kArea.top && folded.v <= kArea.bottom) << h;
    }
}

TEST(AboutBoxIcons, ABallStartsAtTheBoxWithTheDrawnVelocityAndBouncesOffAWall) {
    // The first two draws become the velocity, each as draw * 5 - 2.5: 0.0 gives -2.5 and 0.99
    // gives 2.45. The third is used by the step.
    CDraws draws{{0.0, 0.99, 0.9}};
    zo_CIconList list(kArea, kSource, kTarget, std::ref(draws), [] {});
    ASSERT_EQ(list.GetIcons().size(), 1u);
    const zo_CIconList::SIconState& ball = list.GetIcons().front();
    EXPECT_EQ(ball.mPosition.h, kSource.h);
    EXPECT_EQ(ball.mPosition.v, kSource.v);
    EXPECT_DOUBLE_EQ(ball.mVelocity.h, -2.5);
    EXPECT_DOUBLE_EQ(ball.mVelocity.v, 0.99 * 5 - 2.5);
    EXPECT_FALSE(list.WasCaptured());
    // The count starts far above zero, so a new list does not look as if a ball had just been
    // captured.
    EXPECT_EQ(list.GetStepsSinceCapture(), 100);

    // The step draws 0.9: no new ball. The ball moves and is pulled toward the target.
    list.Step();
    ASSERT_EQ(list.GetIcons().size(), 1u);
    // The position moves by the old velocity, 375 - 2.5 = 372.5; the pull changes the velocity for
    // later steps.
    EXPECT_DOUBLE_EQ(list.GetIcons().front().mPosition.h, 372.5);
    // The target at 108 lies to the left of the ball, so the pull must make the leftward speed
    // greater than 2.45.
    EXPECT_LT(list.GetIcons().front().mVelocity.h, -2.5 * 0.98);
    EXPECT_EQ(list.GetStepsSinceCapture(), 101);

    // A ball running into the right wall comes back with its horizontal speed reversed.
    CDraws fast{{0.99, 0.5, 0.9}};
    zo_CIconList wall(kArea, zan_SPoint(392, 100), kTarget, std::ref(fast), [] {});
    wall.Step();
    const zo_CIconList::SIconState& bounced = wall.GetIcons().front();
    // 392 + 2.45 = 394.45 lies 1.45 beyond the wall, so the ball lands at 391.55.
    EXPECT_DOUBLE_EQ(bounced.mPosition.h, 393 - (392 + 2.45 - 393));
    EXPECT_LT(bounced.mVelocity.h, 0.0);
}

TEST(AboutBoxIcons, CapturedBallsGoWithOneSoundEachAndANewBallNeedsALowDraw) {
    int sounds = 0;
    // Two balls start on the target itself, a third far from it; the step's draw 0.01 adds a fourth.
    CDraws draws{{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.01, 0.5, 0.5}};
    zo_CIconList list(kArea, kTarget, kTarget, std::ref(draws), [&] { ++sounds; });
    list.AddIcon();
    list.AddIcon();
    ASSERT_EQ(list.GetIcons().size(), 3u);
    // Move the third ball away by hand through the per-ball function.
    struct CMoveThird : zo_CIconList::CDoToEachIconFunc {
        int index = 0;
        void operator()(zan_SPoint& ioPosition, zan_SPoint&) override {
            // Balls are visited in list order, so index 2 is the last one added.
            if (index++ == 2) {
                ioPosition = zan_SPoint(300, 200);
            }
        }
    } third;
    list.DoToEachIcon(third);

    list.Step();
    EXPECT_EQ(sounds, 2);
    EXPECT_TRUE(list.WasCaptured());
    EXPECT_EQ(list.GetStepsSinceCapture(), 0);
    // What remains is the far ball and the new one. The new ball stands on the target as well, yet
    // is not captured in the step that adds it.
    ASSERT_EQ(list.GetIcons().size(), 2u);
    EXPECT_NEAR(list.GetIcons().front().mPosition.h, 300, 5);
    EXPECT_EQ(list.GetIcons().back().mPosition.h, kTarget.h); // the new ball, at the source

    // Next step: the new ball sits on the target and is captured; the far one stays.
    list.Step();
    EXPECT_EQ(sounds, 3);
    // The list of draws is used up by now, so this step draws 0.5 and adds no ball.
    EXPECT_EQ(list.GetIcons().size(), 1u);
    list.Step();
    // The flag speaks of the latest step only, while the counter goes on from the last capture.
    EXPECT_FALSE(list.WasCaptured());
    EXPECT_EQ(list.GetStepsSinceCapture(), 1);
}

/// A root view that counts its invalidations.
class CCountingFrame : public zo_CAboutBoxFrame {
public:
    CCountingFrame() : zo_CAboutBoxFrame(nullptr, zan_SRect(0, 0, 401, 327), zan_CPicture()) {}
    // Replaces the base class's invalidation with a record, so the tests can see which part of the
    // view an animator wants redrawn.
    void InvalidateRect(const zan_SRect& iRect) override { mInvalidated.push_back(iRect); }
    std::vector<zan_SRect> mInvalidated;
};

TEST(AboutBoxAnimators, StepOnlyAfterMoreThanTheIntervalEvenAcrossTheTickWrap) {
    // A start just below the 32-bit limit lets the clock wrap to small values during the test.
    std::uint32_t now = 0xFFFFFFF0u;
    CCountingFrame frame;
    zo_CAboutBoxMessage message;
    const zan_SRect strip(0, 277, 401, 327);
    zo_CMessageAnimator credits(frame, strip, message, 10, [&] { return now; });
    credits.Step();
    // Exactly 10 ms is not enough: the interval must be exceeded, so the offset stays 0.
    now += 10;
    credits.Step();
    EXPECT_EQ(message.GetOffset(), 0.0);
    now += 1; // 11 ms after the last step, past the wrap of the tick count
    // Calls that came too early do not restart the interval. The 10 ms and the 1 ms add up to 11,
    // and the credit moves.
    credits.Step();
    EXPECT_EQ(message.GetOffset(), 1.0);
    ASSERT_EQ(frame.mInvalidated.size(), 1u);
    EXPECT_EQ(frame.mInvalidated.front().top, 277);
    credits.Step();
    EXPECT_EQ(message.GetOffset(), 1.0);
    EXPECT_TRUE(credits.IsPending());
    // An animator refuses to be aborted and stays pending, which keeps it in the idle list when
    // the other tasks are aborted.
    EXPECT_FALSE(credits.Abort());

    CDraws draws{{0.5, 0.5}};
    zo_CIconList balls(kArea, kSource, kTarget, std::ref(draws), [] {});
    zo_CIconAnimator animator(frame, balls, 10, [&] { return now; });
    // The clock goes from 0xFFFFFFFB to 6 here. Unsigned subtraction still gives 11 elapsed, so
    // the step is taken.
    now += 11;
    animator.Step();
    EXPECT_EQ(balls.GetStepsSinceCapture(), 101);
    EXPECT_EQ(frame.mInvalidated.back().bottom, 327); // the whole view
    animator.Step();
    EXPECT_EQ(balls.GetStepsSinceCapture(), 101);
}

TEST(AboutBoxFrame, AnimationsJoinTheIdleListUntilTheViewGoesAndSurviveAnAbort) {
    zan_CIdleTaskList& tasks = zan_GetIdleTaskList();
    const std::int32_t before = tasks.GetCount();
    std::uint32_t now = 1000;
    {
        CCountingFrame frame;
        EXPECT_EQ(frame.GetIconList(), nullptr);
        frame.StartAnimations({[&] { return now; }, CDraws{{0.5, 0.5}}, [] {}});
        // A second call must neither add tasks nor replace the functions; its empty draw and sound
        // functions would be unusable.
        frame.StartAnimations({[&] { return now; }, {}, {}}); // once per about box
        // One task moves the credits and one moves the balls.
        EXPECT_EQ(tasks.GetCount(), before + 2);
        ASSERT_NE(frame.GetIconList(), nullptr);
        EXPECT_EQ(frame.GetIconList()->GetIcons().size(), 1u);
        tasks.AbortTasks();
        EXPECT_EQ(tasks.GetCount(), before + 2);
        EXPECT_TRUE(frame.GetMessageAnimator()->IsPending());
        // 11 ms exceeds the 10 ms interval, so one run of the task list moves the credit by one.
        now += 11;
        tasks.RunTasks();
        EXPECT_EQ(frame.GetMessage().GetOffset(), 1.0);
    }
    EXPECT_EQ(tasks.GetCount(), before);
}

TEST(AboutBoxFrame, TheVersionStandsAtTheTopLeftAndTheBoxIconOnItsCentre) {
    CCountingFrame frame;
    // Both surfaces get the same picture and only the second gets the icon and the version, so
    // pixels that differ belong to those two.
    zan_win_CImageSurface plain(401, 327);
    zan_win_CImageSurface marked(401, 327);
    {
        zan_win_CDeviceContext device(plain);
        zan_CPaintCanvas canvas(device);
        zan_CViewContext context(canvas, frame);
        frame.DrawPicture(context, zan_SPoint());
    }
    {
        zan_win_CDeviceContext device(marked);
        zan_CPaintCanvas canvas(device);
        zan_CViewContext context(canvas, frame);
        frame.DrawPicture(context, zan_SPoint());
        frame.DrawBoxAndVersion(context);
    }
    // Drawing is ended on both surfaces before their pixels are read, after the device contexts
    // have gone out of scope.
    plain.EndDrawing();
    marked.EndDrawing();
    int nearVersion = 0;
    int nearBox = 0;
    int elsewhere = 0;
    for (int y = 0; y < 327; ++y) {
        for (int x = 0; x < 401; ++x) {
            if (plain.GetPixel(x, y) == marked.GetPixel(x, y)) {
                continue;
            }
            // The version may change pixels only in this small box at the top left, and the icon
            // only in the 32 by 32 square centred on (375, 258). A change outside both fails the
            // test.
            if (x >= 8 && x < 60 && y >= 8 && y < 30) {
                ++nearVersion;
            } else if (x >= 375 - 16 && x < 375 + 16 && y >= 258 - 16 && y < 258 + 16) {
                ++nearBox;
            } else {
                ++elsewhere;
            }
        }
    }
    EXPECT_GT(nearVersion, 0);
    EXPECT_GT(nearBox, 0);
    EXPECT_EQ(elsewhere, 0);

    // The first credit starts just beyond the right edge: nothing of it shows until it moves.
    const auto creditPixels = [&frame, &plain] {
        zan_win_CImageSurface credit(401, 327);
        {
            zan_win_CDeviceContext device(credit);
            zan_CPaintCanvas canvas(device);
            zan_CViewContext context(canvas, frame);
            frame.DrawMessage(context);
        }
        credit.EndDrawing();
        int changed = 0;
        for (int y = 0; y < 327; ++y) {
            for (int x = 0; x < 401; ++x) {
                changed += credit.GetPixel(x, y) != plain.GetPixel(x, y) ? 1 : 0;
                EXPECT_TRUE(y >= 277 || credit.GetPixel(x, y) == plain.GetPixel(x, y)) << x << "," << y;
            }
        }
        return changed;
    };
    EXPECT_EQ(creditPixels(), 0);
    // Sixty steps bring the start of the text in from the right edge, enough for some of it to
    // show.
    for (int i = 0; i < 60; ++i) {
        frame.GetMessage().Advance();
    }
    EXPECT_GT(creditPixels(), 0);
}

TEST(AboutBoxFrame, DrawingShowsTheNextCreditOnceTheTextHasLeftAndTheSparkleForThreeSteps) {
    CCountingFrame frame;
    // Two balls on the logo's ball: captured in the first step.
    frame.StartAnimations({[] { return 0u; }, CDraws{{0.5, 0.5, 0.9, 0.9, 0.9, 0.9}}, [] {}});
    zan_win_CImageSurface surface(401, 327);
    zan_win_CDeviceContext device(surface);
    zan_CPaintCanvas canvas(device);
    frame.Draw(canvas);
    EXPECT_FALSE(frame.DrewSparkle());

    zo_CIconList& balls = *frame.GetIconList();
    struct COnTarget : zo_CIconList::CDoToEachIconFunc {
        void operator()(zan_SPoint& ioPosition, zan_SPoint& ioVelocity) override {
            // With no velocity and a place right on the target, the ball is captured in the next
            // step.
            ioPosition = zo_CAboutBoxFrame::kLogoBall;
            ioVelocity = zan_SPoint();
        }
    } onTarget;
    balls.DoToEachIcon(onTarget);
    // The capture happens in the first step, so the count runs 0, 1, 2, 3: the sparkle shows for
    // the first three values and is gone at 3.
    const bool shown[] = {true, true, true, false};
    for (bool expected : shown) {
        balls.Step();
        frame.Draw(canvas);
        EXPECT_EQ(frame.DrewSparkle(), expected);
    }

    // The credit moves on only after its right end has passed the left edge.
    zo_CAboutBoxMessage& message = frame.GetMessage();
    // 401 steps are the width of the view, so the start of the text reaches the left edge while
    // the rest is still in sight; the credit must stay.
    for (int i = 0; i < 401; ++i) {
        message.Advance();
    }
    frame.Draw(canvas);
    EXPECT_EQ(message.GetNextItem(), 1);
    for (int i = 0; i < 2000; ++i) {
        message.Advance();
    }
    // Draw itself makes the change: next item 2 means that credit 1 is now on show, and its offset
    // starts again at 0.
    frame.Draw(canvas);
    EXPECT_EQ(message.GetNextItem(), 2);
    EXPECT_EQ(message.GetOffset(), 0.0);
}

struct AboutWindowTest : ::testing::Test {
    void SetUp() override {
        // The negative left edge puts part of the owner off the screen, to show that the about box
        // is centred on it without being pushed back into view.
        owner.setGeometry(-300, 40, 800, 600);
        owner.show();
    }
    QMainWindow owner;
};

// Sends a press and a release directly to the widget. sendEvent delivers at once, so the caller
// can check the result on the next line.
void Press(QWidget& ioWindow, Qt::MouseButton iButton) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 300), QPointF(20, 300), iButton, iButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&ioWindow, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 300), QPointF(20, 300), iButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&ioWindow, &release);
}

TEST_F(AboutWindowTest, OpensCentredOnTheOwnerAndDisablesItUntilItCloses) {
    zo_mfc_CAboutBoxWindow window(&owner);
    // The constructor already disables the owner, before Open is called.
    EXPECT_FALSE(owner.isEnabled());
    ASSERT_TRUE(window.Open());
    const QRect frame = owner.frameGeometry();
    // Built from left and width because QRect::right() is one less than their sum, which would
    // shift the centre.
    const int cx = (frame.left() + frame.left() + frame.width()) / 2;
    const int cy = (frame.top() + frame.top() + frame.height()) / 2;
    EXPECT_EQ(window.geometry().size(), QSize(401, 327));
    // The cast cuts toward zero. For an owner without borders the centre is 100, so 100 - 200.5 =
    // -100.5 becomes -100.
    EXPECT_EQ(window.geometry().left(), static_cast<int>(cx - 200.5));
    EXPECT_EQ(window.geometry().top(), static_cast<int>(cy - 163.5));
    EXPECT_LT(window.geometry().left(), 0); // partly off the screen, as the owner is

    // Right and middle clicks and the Alt key alone leave it open.
    Press(window, Qt::RightButton);
    Press(window, Qt::MiddleButton);
    zan_win_SMessage alt;
    alt.message = 0x0105;
    alt.wParam = zan_win_UMessages::kVkMenu;
    // True says that the message was dealt with, not that the window closed, so the next line
    // checks that separately.
    EXPECT_TRUE(window.HandleKeyMessage(alt));
    EXPECT_FALSE(window.IsClosed());

    Press(window, Qt::LeftButton);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(window.GetResult(), 1);
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AboutWindowTest, ADoubleClickClosesItToo) {
    zo_mfc_CAboutBoxWindow window(&owner);
    ASSERT_TRUE(window.Open());
    zan_win_SMessage click;
    click.message = 0x0203; // WM_LBUTTONDBLCLK
    click.hwnd = window.GetHandle();
    EXPECT_TRUE(window.HandleMouseMessage(click));
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(window.GetResult(), 1);
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(AboutWindowTest, TheAltKeyAloneLeavesItOpenAndAnyOtherKeyClosesIt) {
    zo_mfc_CAboutBoxWindow window(&owner);
    ASSERT_TRUE(window.Open());
    // Sent as Qt events, so the path from the widget's key handling is covered as well as the
    // direct call in the earlier test.
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(&window, &altDown);
    EXPECT_FALSE(window.IsClosed()) << "Alt went down";
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(&window, &altUp);
    EXPECT_FALSE(window.IsClosed()) << "Alt came up";

    // A key with Alt held, and F10, are system keys: they leave it open too.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_A, Qt::KeyboardModifiers(Qt::AltModifier)},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::NoModifier)}}) {
        // Only the letter carries text, as a real key press would; F10 has none.
        QKeyEvent down(QEvent::KeyPress, key, modifiers, key == Qt::Key_A ? QStringLiteral("a") : QString());
        QApplication::sendEvent(&window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(&window, &up);
        EXPECT_FALSE(window.IsClosed()) << QKeySequence(key | modifiers).toString().toStdString();
    }

    // Shift alone closes the box, so the exception made for Alt does not cover modifier keys in
    // general.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &shift);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(window.GetResult(), 1);
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(AboutWindowTest, IsAModalDialogOwnedByItsOwnersWindowWhileItIsOpen) {
    // Unowned, the window manager put the box behind its disabled owner at a click there, and the keys
    // went with the activation.
    auto* inner = new QWidget(&owner);
    zo_mfc_CAboutBoxWindow window(inner);
    ASSERT_TRUE(window.Open());
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_EQ(window.windowHandle()->type(), Qt::Dialog) << "X carries no owner for a plain window";
    EXPECT_EQ(QApplication::activeModalWidget(), &window);
    window.Close();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(AboutWindowTest, RunModalStepsIdleTasksAndEndsOnAKey) {
    /// An idle task of the program that counts its steps while the about box is open.
    struct CCounting : zan_CTask {
        int mSteps = 0;
        void Step() override { ++mSteps; }
    } other;
    // The task is a local object and the list keeps its address, so it is removed again below
    // before the test ends.
    zan_GetIdleTaskList().AddTask(&other);
    std::uint32_t now = 0;
    QTimer ticks;
    // Each tick moves the clock by 11, just over the interval of 10, so the animations may step
    // after any tick.
    QObject::connect(&ticks, &QTimer::timeout, [&] { now += 11; });
    ticks.start(1);
    // Once the about box shows and some idle time has passed, a key press ends it.
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // RunModal blocks, so the test goes on from this timer inside its event loop. The first
        // seven calls do nothing, which leaves about 80 ms of idle time before a key is sent.
        if (++polls < 8) {
            return;
        }
        // The window is created inside RunModal and the test has no pointer to it, so it is found
        // by its object name.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("abox") && window->isVisible()) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QApplication::sendEvent(window, &key);
            }
        }
    });
    poll.start(10);
    EXPECT_TRUE(zo_mfc_CAboutBoxWindow::RunModal(&owner, {[&] { return now; }, CDraws{}, [] {}}));
    ticks.stop();
    poll.stop();
    zan_GetIdleTaskList().RemoveTask(&other);
    // The program's other idle tasks must go on running while the box is open.
    EXPECT_GT(other.mSteps, 0);
    EXPECT_TRUE(owner.isEnabled());
}

} // namespace
