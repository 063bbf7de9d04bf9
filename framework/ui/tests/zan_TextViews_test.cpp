// Tests of the small text views (static, popup-menu, rotated, one-line) and of the key pad.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/controls/zan_CButtonNotification.h"
#include "framework/ui/controls/zan_CKeyButtonPaneView.h"
#include "framework/ui/controls/zan_CKeyButtonView.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/text/zan_CRotatedTextView.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_win_CInputState.h"

#include <gtest/gtest.h>

#include <string>

using namespace zan_test;

namespace {

// One style is shared by the views and by the Measure helper, so an expected size comes from the
// same font as the view's own and can be compared for exact equality.
const zan_STextStyle kStyle("Arial", 14.0);

// Gives the width in h and the height in v. Expected sizes are measured at run time instead of
// written as numbers, so they follow whatever font the machine really supplies.
zan_SPoint Measure(const char* iText) {
    return zan_MeasureTextOnScreen(zan_CString(iText), kStyle);
}

zan_SPoint SizeOf(const zan_CView& iView) {
    zan_SPoint size;
    iView.GetSize(size);
    return size;
}

// Keeps a record of each notification it receives, in order. mCodes and mSenders grow together,
// but mIds grows only for button notifications, so an index into mIds need not match the same
// index in the other two.
class Codes : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
        mSenders.push_back(ioNotification.GetSender());
        if (auto* button = dynamic_cast<zan_CButtonNotification*>(&ioNotification))
            mIds.push_back(button->GetViewId());
    }
    std::vector<std::uint32_t> mCodes;
    // Plain pointers that are not owned; compare them only while the views that sent the
    // notifications still exist.
    std::vector<zan_MNotifier*> mSenders;
    std::vector<std::uint32_t> mIds;
};

/// A popup-menu view whose menu answers a set command instead of waiting for the user.
class ChoosingPopup : public zan_CPopupMenuView {
public:
    using zan_CPopupMenuView::zan_CPopupMenuView;
    // The command id the next click will yield; 0 stands for a menu closed without a choice. Set
    // it before calling Click.
    std::uint32_t mChoice = 0;

protected:
    // Returns at once, so a click runs through the whole choosing path without a menu that would
    // block the test.
    std::uint32_t TrackMenu(const zan_SPoint&) override { return mChoice; }
};

// Gives each test a new shown window with one frame of 400 by 300. The tests create their views
// with new, pass the frame as the parent and never delete them themselves.
class TextViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        // The window's container owns the frame, so this pointer is good only until TearDown
        // destroys the window.
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
    }
    void TearDown() override { mWindow.reset(); }
    // Hands a single click straight to the view's DoMouseDown, going round the window's routing
    // and hit testing. The result tells whether the view took the click; the point 0,0 is not
    // aimed at anything.
    bool Click(zan_CView& ioView) {
        zan_win_SMessage message = MakeMessage(mWindow->GetHandle(), zan_win_UMessages::kLButtonDown, 0, 0);
        zan_CMouseEvent event(zan_kEventMouseDown, message, mWindow->GetHandle(), 1);
        return ioView.DoMouseDown(event);
    }

    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
};

} // namespace

TEST_F(TextViewsTest, StaticTextMeasuresLineBreaksAndGrowsOnlyInHeight) {
    auto* view = new zan_CStaticTextView(mFrame, zan_SRect(10, 10, 110, 30), zan_CString("one"), kStyle, 7,
                                         zan_CTextAlignment(), zan_kWindowTextFill);
    zan_SPoint size;
    view->GetTextSize(size);
    EXPECT_EQ(size, Measure("one"));
    view->SetText(zan_CString("one\r\ntwo"));
    view->GetTextSize(size);
    // Measure is used here for the height of one line: the string passed to it holds a line break,
    // yet the view's height is expected to be twice that value.
    EXPECT_EQ(size.v, 2.0 * Measure("one\r\ntwo").v) << "a CR LF makes two lines";
    EXPECT_EQ(SizeOf(*view), zan_SPoint(100, 20)) << "without auto-size nothing moves";

    view->SetAutoSize(true);
    view->SetText(zan_CString("a much longer label than the view is wide"));
    // The text is wider than the view, but the width stays at 100 (110 - 10) and only the height
    // follows the text.
    EXPECT_EQ(SizeOf(*view), zan_SPoint(100, Measure("a much longer label than the view is wide").v));

    view->SetBorderWidth(3.0);
    const zan_SPoint now = SizeOf(*view);
    // The insets are not the same on all sides: with a border of 3 the left, right and bottom
    // edges move in by 6, twice the border, while the top moves in by 3.
    EXPECT_EQ(view->GetTextShape().mBox, zan_SRect(6, 3, now.h - 6, now.v - 6));
}

TEST_F(TextViewsTest, StaticTextGrowsToItsWrappedLinesKeepingItsWidth) {
    const char* text = "one two three four five six seven eight nine ten eleven twelve";
    const double line = Measure(text).v;
    auto* view = new zan_CStaticTextView(mFrame, zan_SRect(10, 10, 110, 30), zan_CString(text), kStyle, 7,
                                         zan_CTextAlignment(), zan_kWindowTextFill);
    view->SetBorderWidth(2.0);
    view->GrowToWrappedText();
    const zan_SPoint grown = SizeOf(*view);
    EXPECT_EQ(grown.h, 100.0);
    const zan_SRect& box = view->GetTextShape().mBox;
    // The wrapping width follows from the border: 2.0 doubled is 4 on the left and 4 on the right,
    // so 100 - 8 leaves 92 for the words.
    EXPECT_EQ(box.bottom - box.top, zan_MeasureWrappedTextOnScreen(zan_CString(text), 92.0, kStyle).v);
    EXPECT_GE(box.bottom - box.top, 3.0 * line) << "the words wrap to several lines at 92 wide";
    view->GrowToWrappedText();
    EXPECT_EQ(SizeOf(*view), grown) << "a view that holds its text stays";

    // This view is 290 high (300 - 10), more than the wrapped text needs, so growing has nothing
    // to do and must not pull the bottom edge up.
    auto* tall = new zan_CStaticTextView(mFrame, zan_SRect(10, 10, 110, 300), zan_CString(text), kStyle, 8,
                                         zan_CTextAlignment(), zan_kWindowTextFill);
    tall->GrowToWrappedText();
    EXPECT_EQ(SizeOf(*tall), zan_SPoint(100, 290)) << "never shrinks";
}

TEST_F(TextViewsTest, PopupMenuShowsTheChosenItemTicksItAndTellsItsListeners) {
    auto* view = new ChoosingPopup(mFrame, zan_SRect(10, 10, 160, 32), zan_CPopupMenu::NoMenuId,
                                   zan_CString("Mean"), 8);
    view->AppendItem(zan_CString("Mean"), 101);
    view->AppendItem(zan_CString("Median\tCtrl+M"), 102);
    EXPECT_EQ(view->GetBorderWidth(), 2.0);
    Codes codes;
    // Listening starts after the items are appended, so the counts below cover only the changes of
    // the shown text.
    codes.ListenTo(view, zan_kPopupMenuTextChanged);

    view->mChoice = 102;
    EXPECT_TRUE(Click(*view));
    zan_CString text;
    view->GetText(text);
    EXPECT_EQ(text.ToStdString(), "Median") << "the item's text without its shortcut";
    // Command 102 was appended second, hence index 1. The menu is asked by position while the
    // choice is given by command id.
    EXPECT_EQ(view->GetMenu().GetCheckedItemIndex(), 1);
    EXPECT_EQ(codes.mCodes.size(), 1u);

    view->mChoice = 0; // cancelled
    // The click still counts as taken when the menu is cancelled; only the text, the tick and the
    // listeners are left alone.
    EXPECT_TRUE(Click(*view));
    view->GetText(text);
    EXPECT_EQ(text.ToStdString(), "Median");
    EXPECT_EQ(codes.mCodes.size(), 1u);

    // A text that is no item's is still shown and told; the ticks stay.
    view->SetText(zan_CString("Trimmed mean"));
    view->GetText(text);
    EXPECT_EQ(text.ToStdString(), "Trimmed mean");
    EXPECT_EQ(view->GetMenu().GetCheckedItemIndex(), 1);
    EXPECT_EQ(codes.mCodes.size(), 2u);
    view->SetText(zan_CString("Mean"));
    // SetText finds the item by its text: "Mean" is the first item, so the tick moves from index 1
    // to index 0 without a click.
    EXPECT_EQ(view->GetMenu().GetCheckedItemIndex(), 0) << "only one item is ticked";

    zan_SPoint preferred;
    view->GetPreferredSize(preferred);
    // The width is the text plus 4.0, which matches the 2.0 border on both sides, plus a further
    // 18.0. The height is that of the text alone, with no border added.
    EXPECT_EQ(preferred, zan_SPoint(Measure("Mean").h + 4.0 + 18.0, Measure("Mean").v));
}

TEST_F(TextViewsTest, RotatedTextIsCutToItsLengthAlongTheText) {
    const zan_CString label("Distance travelled in kilometres");
    // The frames below are sized from this measured width, so whether the text fits does not
    // depend on the font in use.
    const double full = Measure("Distance travelled in kilometres").h;
    auto* flat = new zan_CRotatedTextView(
        mFrame, zan_SRect(0, 0, full / 2, 20), label, kStyle, zan_STextRotation(), 1,
        zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle), 1, zan_kWindowTextFill, zan_kDefaultPen);
    const std::string cut = flat->GetShownText().ToStdString();
    // Stops the test before the subtraction below: on a string shorter than three characters
    // size() - 3 would wrap round to a huge position and substr would throw.
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    // The view is full / 2 wide and 20 high, so its centre lies at full / 4 and 10.
    EXPECT_EQ(flat->GetTextShape().GetLocation(), zan_SPoint(full / 4, 10)) << "anchored at the centre";
    flat->SetSize(zan_SPoint(full + 10, 20));
    EXPECT_EQ(flat->GetShownText(), label) << "the whole text was kept";

    // Turned, the text is fitted to the height, and its preferred size is turned too.
    auto* turned = new zan_CRotatedTextView(mFrame, zan_SRect(0, 40, 20, 40 + full + 10), label, kStyle,
                                            zan_STextRotation(zan_kRotateUp), 2, zan_CTextAlignment(), 1,
                                            zan_kWindowTextFill, zan_kDefaultPen);
    // The view is only 20 wide, so the label can show whole only if its length is compared with
    // the height, full + 10.
    EXPECT_EQ(turned->GetShownText(), label);
    zan_SPoint preferred;
    turned->GetPreferredSize(preferred);
    // Width and height are swapped: the line height becomes the preferred width and the text's
    // length the preferred height.
    EXPECT_EQ(preferred, zan_SPoint(Measure("Distance travelled in kilometres").v, full));
    // The width stays at 20 and only the height is halved, so it is the height that causes the
    // cut.
    turned->SetSize(zan_SPoint(20, full / 2));
    EXPECT_NE(turned->GetShownText(), label);
    turned->SetText(zan_CString("x"));
    EXPECT_EQ(turned->GetShownText().ToStdString(), "x");
}

TEST_F(TextViewsTest, RotatedTextTakesANewStyleFittingTheWholeTextAgain) {
    const zan_CString label("Distance travelled");
    const zan_STextStyle large("Arial", 28.0);
    const zan_SPoint normal = Measure("Distance travelled");
    const zan_SPoint big = zan_MeasureTextOnScreen(label, large);
    // The test rests on this: the frame is just 5 wider than the normal text, so the large text
    // must exceed it or nothing would be cut.
    ASSERT_GT(big.h, normal.h + 10);
    auto* view = new zan_CRotatedTextView(mFrame, zan_SRect(0, 0, normal.h + 5, 40), label, kStyle,
                                          zan_STextRotation(), 1, zan_CTextAlignment(), 1,
                                          zan_kWindowTextFill, zan_kDefaultPen);
    ASSERT_EQ(view->GetShownText(), label);

    // Measured and cut in the new style; back in the old one the whole text shows again.
    view->SetTextStyle(large);
    zan_SPoint preferred;
    view->GetPreferredSize(preferred);
    // The preferred size belongs to the text as shown, already cut and in the new style, not to
    // the whole label.
    EXPECT_EQ(preferred, zan_MeasureTextOnScreen(view->GetShownText(), large));
    const std::string cut = view->GetShownText().ToStdString();
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    view->SetTextStyle(kStyle);
    EXPECT_EQ(view->GetShownText(), label);
    view->GetPreferredSize(preferred);
    EXPECT_EQ(preferred, normal);
}

TEST_F(TextViewsTest, OneLineTextFitsItsHeightAndNeverNarrows) {
    // The shape starts with an empty text and an empty box; the view gets its size from the
    // SetText calls that follow.
    const zan_CTextBoxShape shape(zan_CString(), zan_SRect(), kStyle, zan_CTextAlignment(), 1,
                                  zan_kWindowTextFill, zan_kDefaultPen);
    auto* view = new zan_COneLineTextView(mFrame, shape, 3);
    view->SetText(zan_CString("y = 2.5x + 1"));
    const zan_SPoint wide = Measure("y = 2.5x + 1");
    // The view takes the measured text plus 4 in each direction.
    EXPECT_EQ(SizeOf(*view), zan_SPoint(wide.h + 4, wide.v + 4));
    view->SetText(zan_CString("r"));
    // Width and height follow different rules: the height is set anew for "r", while the width
    // remains that of the longer text before it.
    EXPECT_EQ(SizeOf(*view), zan_SPoint(wide.h + 4, Measure("r").v + 4)) << "the width stays";
    view->SetBorderWidth(1.0);
    // The expected box lies 4 inside each edge, counted from the size the view had before the
    // border was set.
    EXPECT_EQ(view->GetTextShape().mBox, zan_SRect(4, 4, wide.h + 4 - 4, Measure("r").v + 4 - 4));
}

TEST_F(TextViewsTest, TheKeyPadLaysOutItsRowsBottomUpAndPassesKeyPressesOn) {
    zan_CKeyButtonPaneView::Layout layout;
    for (std::int32_t row = 0; row < 6; ++row) {
        layout.emplace_back();
        // Ids encode the place of a key as 300 + 10 * row + column: 300 is the first key, 312 is
        // row 1, column 2, and 354 is row 5, column 4.
        for (std::int32_t column = 0; column < 5; ++column)
            layout.back().push_back(300 + 10 * row + column);
    }
    auto* pane = new zan_CKeyButtonPaneView(mFrame, zan_SRect(20, 30, 150, 177), layout);
    pane->BuildTree();
    // A missing key is reported as a failure and yields a default rectangle, so the remaining
    // checks still run and nothing is read through a null pointer.
    auto frameOf = [&](std::uint32_t iId) {
        zan_SRect frame;
        zan_CView* key = pane->FindView(iId);
        EXPECT_NE(key, nullptr) << iId;
        if (key != nullptr)
            key->GetFrame(frame);
        return frame;
    };
    // Keys are 20 square and 24 apart: the left edge is 4 + 24 * column and the top is 124 - 24 *
    // row. Row 5, column 4 gives 100 and 4, as the next check expects.
    EXPECT_EQ(frameOf(300), zan_SRect(4, 124, 24, 144)) << "the first row at the bottom";
    EXPECT_EQ(frameOf(354), zan_SRect(100, 4, 120, 24)) << "the last row at the top";
    pane->SetSize(zan_SPoint(200, 300));
    EXPECT_EQ(frameOf(354), zan_SRect(100, 4, 120, 24)) << "resizing keeps the keys where they were";

    Codes codes;
    codes.ListenTo(pane, zan_kViewChangedCode);
    // The cast gives null both for a missing view and for one of another type, so the check after
    // it covers both cases.
    auto* key = dynamic_cast<zan_CKeyButtonView*>(pane->FindView(312));
    ASSERT_NE(key, nullptr);
    zan_CButtonNotification press(312, 0);
    key->Notify(press);
    key->BroadcastCode(zan_FourCC("othr"));
    ASSERT_EQ(codes.mCodes.size(), 1u) << "only key presses are passed on";
    EXPECT_EQ(codes.mIds, std::vector<std::uint32_t>{312});
    // The listener knows only the pane: the key's id travels in the notification, but the sender
    // is the pane, not the key.
    EXPECT_EQ(codes.mSenders[0], static_cast<zan_MNotifier*>(pane));
}

TEST_F(TextViewsTest, AKeyShowsItsAlternateIconWhileControlIsDown) {
    auto* plain = new zan_CKeyButtonView(mFrame, zan_SRect(0, 0, 20, 20), 128, 128, 1);
    auto* alternate = new zan_CKeyButtonView(mFrame, zan_SRect(30, 0, 50, 20), 129, 129, 1);
    // Only this key gets a second icon; the other one serves as the control case.
    alternate->SetAltIcon(257);
    ASSERT_TRUE(alternate->GetShownIcon().IsValid());
    zan_win_CInputState& input = zan_win_CInputState::Get();
    EXPECT_EQ(alternate->GetShownIcon().GetRep()->mId, 129u);
    // The icon is chosen when it is asked for, so changing the input state is enough and the key
    // needs no event or redraw.
    input.PrivSetModifiers(zan_win_CInputState::kControl);
    EXPECT_EQ(alternate->GetShownIcon().GetRep()->mId, 257u);
    EXPECT_EQ(plain->GetShownIcon().GetRep()->mId, 128u) << "a key without one keeps its face";
    // The input state is shared by the whole process; left set, the control key would seem to be
    // held down in the tests that run later.
    input.PrivSetModifiers(0);
    EXPECT_FALSE(plain->IsLatching());
}
