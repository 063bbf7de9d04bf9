// Tests of the labelled entry field: layout, integer access and the change notification.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/text/zan_CSimpleEditView.h"
#include "framework/ui/zan_UiCodes.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace zan_test;

namespace {

// Tests the labelled entry field over a real edit control. The fixture's Make() builds a field and
// subscribes a code recorder to its changed and rejected notifications; Key() then sends key
// presses to the inner editor. Layout is checked against measured text widths, and the value tests
// compare the integer, the shown text and the recorded codes. An entry has to become the target
// before typed keys form an edit that can be committed.
class Codes : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
    }
    std::vector<std::uint32_t> mCodes;
};

class EditFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
    }
    // Builds a finished field. The width goes one unit up and back, so the field passes through a
    // real resize and still ends at the width asked for. The recorder is shared, so codes of
    // several fields made in one test land in one list.
    zan_CEditFieldView* Make(double iWidth, std::int16_t iMaxChars) {
        auto* field = new zan_CEditFieldView(mFrame, zan_SRect(0, 0, iWidth, 24), 0x6669656C,
                                             zan_CString("n ="), iMaxChars);
        field->FinishCreate();
        field->SetSize(zan_SPoint(iWidth + 1, 24));
        field->SetSize(zan_SPoint(iWidth, 24));
        mCodes.ListenTo(field, zan_kViewChangedCode);
        mCodes.ListenTo(field, zan_kViewValueRejected);
        return field;
    }
    // Sends just the press, synchronously, to the toolkit's editor inside the entry view; the
    // tests here need no release.
    static void Key(zan_CEditFieldView* iField, int iKey, const QString& iText) {
        QWidget* editor = static_cast<zan_mfc_CEditHelper*>(iField->GetEditView()->GetHelper())->GetEditor();
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(editor, &press);
    }

    Codes mCodes;
    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
};

} // namespace

TEST_F(EditFieldTest, TheEntrySitsRightOfTheLabelAsWideAsItsCharactersClippedAtTheEdge) {
    const zan_STextStyle& style = zan_GetStandardTextStyles()[0];
    const double label = zan_MeasureTextOnScreen(zan_CString("n ="), style).h;
    // Six capital Ms, matching the limit of 6 characters passed to Make(): the entry is as wide as
    // that many wide letters.
    const double sample = zan_MeasureTextOnScreen(zan_CString("MMMMMM"), style).h;
    zan_CEditFieldView* wide = Make(200, 6);
    zan_SRect frame;
    wide->GetEditView()->GetFrame(frame);
    EXPECT_DOUBLE_EQ(frame.left, label + 5.0);
    EXPECT_DOUBLE_EQ(frame.right - frame.left, sample);
    EXPECT_DOUBLE_EQ(frame.bottom - frame.top, 24.0);

    // Just 15 units remain after the label and its gap of 5, less than the six-letter sample, so
    // the entry's right edge stops at the field's edge.
    zan_CEditFieldView* narrow = Make(label + 20.0, 6);
    narrow->GetEditView()->GetFrame(frame);
    EXPECT_DOUBLE_EQ(frame.right, label + 20.0);
}

TEST_F(EditFieldTest, ReturnAfterAChangeBroadcastsOnceAndABadTextKeepsTheLastValue) {
    zan_CEditFieldView* field = Make(200, 6);
    field->SetInteger(25);
    zan_CString text;
    field->GetText(text);
    EXPECT_EQ(text, zan_CString("25"));

    // Passing true selects the text, so "4" and "0" replace "25" and the result is 40; the later
    // call with false leaves the text unselected.
    ASSERT_TRUE(field->GetEditView()->BecomeTarget(true));
    Key(field, Qt::Key_4, "4");
    Key(field, Qt::Key_0, "0");
    Key(field, Qt::Key_Return, "\r");
    EXPECT_EQ(mCodes.mCodes, std::vector<std::uint32_t>{zan_kViewChangedCode});
    EXPECT_EQ(field->GetInteger(), 40);
    // Resigning and taking the target again starts a new edit whose starting text is "40", so
    // Return finds nothing changed.
    field->GetEditView()->ResignTarget();
    ASSERT_TRUE(field->GetEditView()->BecomeTarget(false));
    Key(field, Qt::Key_Return, "\r");
    EXPECT_EQ(mCodes.mCodes.size(), 1u) << "an unchanged text passes nothing on";

    // Escape restores the old number and says nothing.
    field->GetEditView()->ResignTarget();
    ASSERT_TRUE(field->GetEditView()->BecomeTarget(true));
    // The old text is selected, so "9" replaces "40" before Escape brings it back.
    Key(field, Qt::Key_9, "9");
    Key(field, Qt::Key_Escape, "\x1b");
    field->GetText(text);
    EXPECT_EQ(text, zan_CString("40"));
    EXPECT_EQ(mCodes.mCodes.size(), 1u);

    // A text that is not a whole number does not read as 0.
    for (const char* bad : {"x", "", "12x"}) {
        SCOPED_TRACE(bad);
        // Cleared for each text, so the comparison below demands exactly one rejection and no
        // change code from this text alone.
        mCodes.mCodes.clear();
        // "12x" matters most here: its leading digits could be read as 12, but the whole text has
        // to be a number, and the field falls back to 40.
        field->SetText(zan_CString(bad));
        EXPECT_EQ(field->GetInteger(), 40);
        field->GetText(text);
        EXPECT_EQ(text, zan_CString("40"));
        EXPECT_EQ(mCodes.mCodes, std::vector<std::uint32_t>{zan_kViewValueRejected});
    }
}

TEST_F(EditFieldTest, EndEditingCommitsOnlyWhenTheEntryIsTheTarget) {
    zan_CEditFieldView* field = Make(200, 6);
    // Nobody has made the entry the target yet, so there is no edit to commit and no code is sent.
    field->EndEditing();
    EXPECT_TRUE(mCodes.mCodes.empty());
    ASSERT_TRUE(field->GetEditView()->BecomeTarget(true));
    Key(field, Qt::Key_7, "7");
    // Does two things at once: it commits the typed "7" and takes the target away from the entry.
    field->EndEditing();
    EXPECT_FALSE(field->GetEditView()->IsTarget());
    EXPECT_EQ(mCodes.mCodes, std::vector<std::uint32_t>{zan_kViewChangedCode});
}
