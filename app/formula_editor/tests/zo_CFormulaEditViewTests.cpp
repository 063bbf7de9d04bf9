// The formula edit view driven through real Qt key and mouse events: its notifications, the keys it
// translates for the editor library, and the font set it edits with.
#include "app/formula_editor/zo_CFormulaEditView.h"

#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/zo_CFormulaFontSet.h"

#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_ElementInfo.h"

#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zan_test;

namespace {

// Short names for the three codes, as the tests compare whole sequences of them.
constexpr std::uint32_t kCh = zo_CFormulaEditView::kChanged;
constexpr std::uint32_t kAc = zo_CFormulaEditView::kAccepted;
constexpr std::uint32_t kDe = zo_CFormulaEditView::kDeselected;

// Keeps every code in the order of arrival, since the order is part of what the tests check.
class CListener : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
    }
    std::vector<std::uint32_t> mCodes;
};

// Puts the view under test in a real window beside a second view that can take the target away
// from it. Keys are sent to the window, which passes them on to whichever view is the target.
class FormulaEditView : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mView = new zo_CFormulaEditView(mFrame, zan_SRect(10, 10, 310, 60), zo_CFormulaEditView::kViewId,
                                        zo_CFormula(), true);
        mOther = new RecordingView(mFrame, zan_SRect(10, 100, 100, 140));
        // Without this the second view could not become the target, and the tests could not make
        // the edit view lose it.
        mOther->mWantsTarget = true;
        for (std::uint32_t code : {kCh, kAc, kDe})
            mListener.ListenTo(mView, code);
        // Keys sent to the window reach the view only while it is the target. A fatal failure in
        // SetUp keeps the test body from running at all.
        ASSERT_TRUE(mView->BecomeTarget(false));
    }
    // Ends the window while mListener, a member of the fixture, still exists for any last
    // notification.
    void TearDown() override { mWindow.reset(); }

    void Key(int iKey, const QString& iText = QString(), Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, iKey, iModifiers, iText);
        QApplication::sendEvent(mWindow.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers, iText);
        QApplication::sendEvent(mWindow.get(), &release);
    }
    // ASCII letters get their Qt key code, so c is Key_A + 2. Everything else is sent as an
    // unknown key, and the view has to go by the event's text.
    void Type(const QString& iText) {
        for (const QChar c : iText)
            Key(c.isLetter() && c.unicode() < 0x80 ? Qt::Key_A + (c.toUpper().unicode() - u'A') : Qt::Key_unknown,
                QString(c));
    }
    // Hands over the codes and empties the list in one step, so each check covers only what came
    // since the last one.
    std::vector<std::uint32_t> Heard() { return std::exchange(mListener.mCodes, {}); }
    std::string Text() { return mView->GetEditedFormula().GetText().ToStdString(); }
    const ME_Node* Root() { return mView->GetEditedFormula().GetExpression().GetEditor()->root; }

    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    zo_CFormulaEditView* mView = nullptr;
    RecordingView* mOther = nullptr;
    CListener mListener;
};

// Follows the three codes through a caret move, an edit accepted by Enter, and edits that end when
// another view becomes the target.
TEST_F(FormulaEditView, NotificationsOfKeysTypingAndTargetChanges) {
    Key(Qt::Key_Right);
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(Heard(), (std::vector<std::uint32_t>{kCh})) << "a caret move is no edit: Enter accepts nothing";
    EXPECT_FALSE(mView->HasChangedSinceAccept());

    Type("x");
    EXPECT_EQ(Heard(), (std::vector<std::uint32_t>{kCh}));
    // Only the press is sent, without a release, so the acceptance can have come from nothing but
    // the press.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(mWindow.get(), &enter);
    EXPECT_EQ(Heard(), (std::vector<std::uint32_t>{kAc})) << "Enter accepts on its key-down";
    EXPECT_EQ(Text(), "string[(**)\"x\"]");

    // Losing the target accepts a pending edit before it deselects, so the order is changed,
    // accepted, deselected.
    Type("y");
    ASSERT_TRUE(mOther->BecomeTarget(false));
    EXPECT_EQ(Heard(), (std::vector<std::uint32_t>{kCh, kAc, kDe}));
    // Coming back sends no code. With nothing typed in between, leaving again has nothing to
    // accept.
    ASSERT_TRUE(mView->BecomeTarget(false));
    ASSERT_TRUE(mOther->BecomeTarget(false));
    EXPECT_EQ(Heard(), (std::vector<std::uint32_t>{kDe})) << "leaving without an edit only deselects";
}

// With the caret at the start and nothing selected, Delete is carried out as a move right followed
// by the key itself, and each of the two sends its own change.
TEST_F(FormulaEditView, DeleteWithoutSelectionMovesRightFirst) {
    Type("ab");
    Key(Qt::Key_Home);
    (void)Heard();
    // Accepts the typed letters, so that the changed state seen afterwards can come only from
    // Delete. This is also the kAc at the head of the expected codes.
    Key(Qt::Key_Return);
    ASSERT_FALSE(mView->HasChangedSinceAccept());
    Key(Qt::Key_Delete);
    EXPECT_EQ(Heard(), (std::vector<std::uint32_t>{kAc, kCh, kCh})) << "the move right, then the key";
    EXPECT_TRUE(mView->HasChangedSinceAccept()) << "the move right counts as an edit";
}

TEST_F(FormulaEditView, KeysTheLibraryGetsForControlAndNonAsciiCharacters) {
    struct SCase {
        int mKey;
        QString mText;
        Qt::KeyboardModifiers mModifiers;
        int mRootKind;
    };
    // Ctrl turns < and > into the or-equal signs, but with Alt held too the character is typed as
    // it is. The root sign builds a square root, while é means nothing to the library and leaves
    // the empty formula's prompt.
    const SCase cases[] = {
        {Qt::Key_Less, "<", Qt::ControlModifier | Qt::ShiftModifier, ME_KIND_leq},
        {Qt::Key_Greater, ">", Qt::ControlModifier | Qt::ShiftModifier, ME_KIND_geq},
        {Qt::Key_unknown, QString::fromUtf8("\u221A"), Qt::NoModifier, ME_KIND_sqrt},
        {Qt::Key_unknown, QString::fromUtf8("\u00E9"), Qt::NoModifier, ME_KIND_prompt},
        {Qt::Key_Less, "<", Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, ME_KIND_lessthan},
    };
    for (const SCase& c : cases) {
        // Each case starts from an empty formula, so the kind of the root tells what the single
        // key made.
        mView->SetFormula(zo_CFormula());
        Key(c.mKey, c.mText, c.mModifiers);
        EXPECT_EQ(Root()->kind, c.mRootKind) << c.mText.toStdString();
    }
    mView->SetFormula(zo_CFormula());
    // Unlike the root sign, π becomes an ordinary character node.
    Key(Qt::Key_unknown, QString::fromUtf8("\u03C0"));
    EXPECT_EQ(Root()->kind, ME_KIND_char) << "pi";
}

// A click may move the caret but must neither notify nor count as an edit.
TEST_F(FormulaEditView, MouseClicksMarkNoChange) {
    Type("ab");
    // Leaving the view accepts the typed letters, and coming back starts from an unchanged state.
    // The codes heard on the way are then thrown away.
    ASSERT_TRUE(mOther->BecomeTarget(false));
    ASSERT_TRUE(mView->BecomeTarget(false));
    (void)Heard();
    // The release waits in the queue for the tracker, which runs until the button is up.
    PostMouse(*mWindow, QEvent::MouseButtonRelease, QPoint(12, 30), Qt::LeftButton, Qt::NoButton);
    SendMouse(*mWindow, QEvent::MouseButtonPress, QPoint(12, 30), Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(mView->HasChangedSinceAccept());
}

// The name is far wider than the view, so the view has to scroll to keep the caret visible after
// every kind of move.
TEST_F(FormulaEditView, TheCaretStaysInTheViewBesideANameWiderThanIt) {
    mView->SetSize(zan_SPoint(200, 80));
    zan_SRect view;
    mView->GetFrameInWindow(view);
    // The ending XYZW occurs once, which lets the test find the exact place of a character typed
    // there later.
    const std::string name = "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijXYZW";
    Type(QString::fromStdString("1+" + name + "+5"));
    zan_win_CImageSurface surface(400, 300);
    // Draws the frame into an image before asking for the caret, so that its rectangle is the one
    // of a drawn view. It is compared in window coordinates. A failed ASSERT leaves only this
    // lambda, and the steps after it still run.
    const auto caretInside = [&](const char* iWhat) {
        zan_win_CDeviceContext device(surface);
        zan_CPaintCanvas canvas(device);
        (void)mFrame->DrawIfVisible(canvas);
        ASSERT_TRUE(mView->IsCaretShown()) << iWhat;
        const zan_SRect caret = mView->GetCaretRect();
        EXPECT_GE(caret.left, view.left) << iWhat;
        EXPECT_LE(caret.right, view.right) << iWhat;
        EXPECT_GE(caret.top, view.top) << iWhat;
        EXPECT_LE(caret.bottom, view.bottom) << iWhat;
    };
    caretInside("after typing");
    // The caret starts behind the 5. Three moves left take it before the 5, before the plus sign,
    // and then between the Z and the W of the name.
    for (const char* step : {"Left onto the 5", "Left after the name", "Left into the name"}) {
        Key(Qt::Key_Left);
        caretInside(step);
    }
    Type("Q");
    caretInside("a character typed in the name");
    // The Q went in between Z and W, so the caret drawn there was also the place of the edit.
    EXPECT_NE(Text().find("XYZQW"), std::string::npos) << Text();
    // A click on the scrolled name puts the caret under the mouse.
    const zan_SRect typed = mView->GetCaretRect();
    // A point 40 to the left of the caret and at its middle height, which still lies on the
    // visible part of the name.
    const QPoint click(static_cast<int>(typed.left) - 40, static_cast<int>(typed.top + typed.bottom) / 2);
    PostMouse(*mWindow, QEvent::MouseButtonRelease, click, Qt::LeftButton, Qt::NoButton);
    SendMouse(*mWindow, QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    caretInside("a click on the name");
    // The caret can stand only between characters, so it has to be near the mouse and not exactly
    // under it.
    EXPECT_NEAR(mView->GetCaretRect().left, click.x(), 6.0);
    Key(Qt::Key_End);
    caretInside("End");
    Key(Qt::Key_Home);
    caretInside("Home");
    // Scrolling must be undone completely, with the caret back at the view's left edge and not
    // merely somewhere inside the view.
    EXPECT_LE(mView->GetCaretRect().left, view.left + 2) << "back at the start";
}

// The font set is chosen on each call from the size the plain style has at that moment, so a
// change takes effect without a new view.
TEST(FormulaEditViewFonts, LargeSetWhenThePlainStyleIsEnlarged) {
    // A reference to the style the whole program shares; the old size is put back at the end
    // because later tests measure with it.
    zan_STextStyle& plain = zan_GetDefaultTextStyles().GetPlainStyle();
    const double size = plain.mSize;
    EXPECT_EQ(&zo_CFormulaEditView::GetFontSet(), &zo_CFormulaFontSet::GetNormal());
    plain.mSize = 18.0;
    EXPECT_EQ(&zo_CFormulaEditView::GetFontSet(), &zo_CFormulaFontSet::GetLarge());
    plain.mSize = size;
}

} // namespace
