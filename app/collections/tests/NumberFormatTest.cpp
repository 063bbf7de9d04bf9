// Tests of the number format command, the Number Format item and its dialog.
#include "CaseEditingTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/zo_CChangeNumberFormatCmd.h"
#include "app/collections/zo_CFormatAttributesHandler.h"
#include "app/collections/zo_win_CNumberFormatDialog.h"
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_LProperty.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QKeyEvent>

namespace {

/// A typed key, as the edit box receives it.
void Type(QWidget* ioWidget, Qt::Key iKey, const QString& iText) {
    // Both events live on the stack, which works because sendEvent delivers them before returning
    // and takes no ownership. A check right after a call therefore sees the edit box and the
    // example already updated.
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(ioWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(ioWidget, &release);
}

constexpr std::uint32_t kFormatItem = zo_CFormatAttributesHandler::kCommandId;
constexpr std::uint32_t kParentheses = zan_CGeneralFormat::kNegativeInParenthesesKey;

/// The handler with the dialog's answer scripted.
class CScriptedHandler : public zo_CFormatAttributesHandler {
public:
    using zo_CFormatAttributesHandler::zo_CFormatAttributesHandler;
    // Records what it was offered before looking at the scripted answer, so a cancelled call is
    // recorded too. When mAnswer is false the list is left as it came; otherwise just base format
    // and digits are written and other properties stay.
    bool AskFormat(zan_CSimplePropertyList& ioFormat) override {
        mOffered.push_back({zan_CGeneralFormat::GetBaseFormat(ioFormat), zan_CGeneralFormat::GetDigits(ioFormat)});
        if (!mAnswer)
            return false;
        zan_CGeneralFormat::SetBaseFormat(ioFormat, mBase);
        zan_CGeneralFormat::SetDigits(ioFormat, mDigits);
        return true;
    }
    bool mAnswer = true;
    std::uint32_t mBase = zan_CGeneralFormat::kFixed;
    std::int32_t mDigits = 2;
    std::vector<std::pair<std::uint32_t, std::int32_t>> mOffered;
};

// Sets up three attributes with one value each; columns 0, 1 and 2 of the layout stand for a, b
// and c. A test picks columns in mLayout, and the handler works out the attributes from that
// selection.
class NumberFormats : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mCollection = &NewCollection();
        mA = coltest::AddNumbers(*mCollection, "a", {1.5});
        mB = coltest::AddNumbers(*mCollection, "b", {2.5});
        mC = coltest::AddNumbers(*mCollection, "c", {3.5});
        mLayout.SetSource(mCollection);
        // Column selection enables the item under this kind; with kind 2 the item is grey.
        mLayout.SetSelectionKind(3);
    }
    void TearDown() override {
        // The layout is a member and outlives this call, so it lets go of the collection before
        // the base fixture takes its own state down.
        mLayout.SetSource(nullptr);
        edittest::CEditFixture::TearDown();
    }
    // Gives the collection's own list, not a copy. Writing through it changes the format directly
    // without a command, so such set-up leaves nothing on the undo history.
    zan_CSimplePropertyList& Format(const zo_CAttributeReference& iAttribute) {
        return *mCollection->GetNumberFormat(iAttribute);
    }

    zo_CCollection* mCollection = nullptr;
    zo_CAttributeReference mA, mB, mC;
    zo_CCaseTableSharedLayout mLayout;
};

} // namespace

TEST_F(NumberFormats, TwoSelectedAttributesChangeTogetherAndUndoInOneStep) {
    // a has no digit count and shows negatives in parentheses; c is not selected.
    Format(mA).SetProperty(kParentheses, std::make_unique<zan_CBolFProperty>(true));
    zan_CGeneralFormat::SetDigits(Format(mB), 4);
    mLayout.SelectColumn(0, true);
    mLayout.SelectColumn(1, true);
    coltest::CRecorder recorder;
    // Watching starts after the direct format changes above, so the count further down holds the
    // command's notices alone.
    recorder.Watch(*mCollection, {zo_kAttributeFormatChanged});
    CScriptedHandler handler(&mDocument, mLayout);
    EXPECT_TRUE(edittest::Command(handler, kFormatItem));

    for (const zo_CAttributeReference* attribute : {&mA, &mB}) {
        // Both attributes end with the same base format and count, though b started with four
        // digits and a with none.
        EXPECT_EQ(zan_CGeneralFormat::GetBaseFormat(Format(*attribute)), zan_CGeneralFormat::kFixed);
        EXPECT_EQ(zan_CGeneralFormat::GetDigits(Format(*attribute)), 2);
    }
    // Tests for the key and not the value, since a getter would return a default and hide a
    // property written by mistake.
    EXPECT_FALSE(Format(mC).HasProperty(zan_CGeneralFormat::kBaseFormatKey));
    // The command merges its two properties into the existing format; replacing the whole list
    // would lose this flag.
    EXPECT_TRUE(zan_CGeneralFormat::GetNegativeInParentheses(Format(mA)));
    // One notice for each changed attribute, even though they share a single undo step.
    EXPECT_EQ(recorder.Count(zo_kAttributeFormatChanged), 2);
    EXPECT_EQ(UndoText(), "&Undo Format Change");

    mDocument.mHistory.Undo();
    // Undo must take the keys out again, not store the defaults. The 6 read below is what
    // GetDigits answers when no count is stored.
    EXPECT_FALSE(Format(mA).HasProperty(zan_CGeneralFormat::kDigitsKey));
    EXPECT_FALSE(Format(mA).HasProperty(zan_CGeneralFormat::kBaseFormatKey));
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(Format(mA)), 6);
    EXPECT_TRUE(zan_CGeneralFormat::GetNegativeInParentheses(Format(mA)));
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(Format(mB)), 4);
    // A single Undo has emptied the history, which proves that both attributes were changed in one
    // step.
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
    mDocument.mHistory.Redo();
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(Format(mA)), 2);
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(Format(mB)), 2);
}

TEST_F(NumberFormats, TheDialogStartsFromTheFirstSelectedAttributeAndCancelChangesNothing) {
    zan_CGeneralFormat::SetBaseFormat(Format(mB), zan_CGeneralFormat::kScientific);
    zan_CGeneralFormat::SetDigits(Format(mB), 3);
    // Column 2 is selected before column 1, yet b's format is the one offered: first means column
    // order, not the order of selecting.
    mLayout.SelectColumn(2, true);
    mLayout.SelectColumn(1, true);
    CScriptedHandler handler(&mDocument, mLayout);
    handler.mAnswer = false;
    // A cancelled dialog still counts as a handled command, so the result is true.
    EXPECT_TRUE(edittest::Command(handler, kFormatItem));
    // Leaves only c selected. It has no stored format, so the second offer is the default pair of
    // base format 0 and 6 digits.
    mLayout.SelectColumn(1, false);
    EXPECT_TRUE(edittest::Command(handler, kFormatItem));
    using SOffer = std::pair<std::uint32_t, std::int32_t>;
    EXPECT_EQ(handler.mOffered, (std::vector<SOffer>{{zan_CGeneralFormat::kScientific, 3}, {0, 6}}));
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(Format(mB)), 3);
}

TEST_F(NumberFormats, TheItemIsGreyWithoutASelectedAttributeOrWhileLocked) {
    edittest::CMenu menu({kFormatItem});
    CScriptedHandler handler(&mDocument, mLayout);
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kFormatItem));
    mLayout.SelectColumn(0, true);
    menu.Update(handler);
    EXPECT_TRUE(menu.IsEnabled(kFormatItem));
    mLayout.SetSelectionKind(2); // cases, not attributes
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kFormatItem));
    // Column 0 is selected again after the kind changes back, so the lock is the one remaining
    // reason for the item to be grey.
    mLayout.SetSelectionKind(3);
    mLayout.SelectColumn(0, true);
    mCollection->SetLocked(true);
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kFormatItem));
    // The locked command is refused before the dialog is asked, as the empty list of offers shows.
    EXPECT_FALSE(edittest::Command(handler, kFormatItem));
    EXPECT_TRUE(handler.mOffered.empty());
}

TEST_F(NumberFormats, UndoFindsARecreatedAttributeByName) {
    // The lambda is called on the spot to build a format holding nothing but a digit count of 9.
    auto* command = new zo_CChangeNumberFormatCmd(&mDocument, *mCollection, mC, [] {
        zan_CSimplePropertyList format;
        zan_CGeneralFormat::SetDigits(format, 9);
        return format;
    }());
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(Format(mC)), 9);
    // The attribute is replaced by another of the same name with a format of its own.
    mCollection->DeleteAttribute(mC);
    zo_CAttributeReference again = coltest::AddNumbers(*mCollection, "c", {7});
    // The new attribute gets the same 9 the command had set, so the missing key after the undo can
    // come only from the undo. The old c had no count before the command, and that state is what
    // returns.
    zan_CGeneralFormat::SetDigits(Format(again), 9);
    mDocument.mHistory.Undo();
    EXPECT_FALSE(Format(again).HasProperty(zan_CGeneralFormat::kDigitsKey));
}

TEST(NumberFormatDialog, FixedRelabelsTheCountAndTheExampleFollowsEveryKeystroke) {
    zo_win_CNumberFormatDialog dialog;
    EXPECT_EQ(dialog.GetStyleIndex(), 0);
    EXPECT_EQ(dialog.GetDigitsEdit()->text(), "6");
    EXPECT_EQ(dialog.GetDigitsLabel()->text(), "Significant &Digits");
    const QString first = dialog.GetExample()->text();
    EXPECT_FALSE(first.isEmpty());

    // Style 1 keeps the count of 6, now read as decimals, which gives 12345.678901.
    dialog.GetStyleButton(1)->click();
    EXPECT_EQ(dialog.GetDigitsLabel()->text(), "&Decimal Places");
    EXPECT_EQ(dialog.GetExample()->text().toStdString(), "12345.678901");
    dialog.GetStyleButton(2)->click();
    EXPECT_EQ(dialog.GetDigitsLabel()->text(), "Significant &Digits");
    dialog.GetStyleButton(1)->click();

    QLineEdit* edit = dialog.GetDigitsEdit();
    // With the old 6 selected, the first key replaces it instead of being appended.
    edit->selectAll();
    Type(edit, Qt::Key_2, "2");
    EXPECT_EQ(dialog.GetExample()->text().toStdString(), "12345.68");
    // Appended to the 2, this makes 21, one past the largest accepted count, so the example goes
    // blank instead of showing a stale number.
    Type(edit, Qt::Key_1, "1"); // 21
    EXPECT_TRUE(dialog.GetExample()->text().isEmpty());
    // The first backspace turns 21 into 2 and the second empties the box; an empty count gives an
    // empty example as well.
    Type(edit, Qt::Key_Backspace, QString());
    Type(edit, Qt::Key_Backspace, QString());
    EXPECT_TRUE(dialog.GetExample()->text().isEmpty());
    Type(edit, Qt::Key_A, "a"); // digits only
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST(NumberFormatDialog, OkTakesZeroToTwentyAndRefusesTheRestWithTheMessages) {
    struct SCase {
        const char* mText;
        const char* mMessage; // empty: accepted
    };
    // 0 and 20 are the accepted ends of the range. 21 and the empty box fail for different reasons
    // and bring different messages.
    for (const SCase& c : {SCase{"0", ""}, SCase{"20", ""}, SCase{"21", "Please enter an integer between 0 and 20."},
                           SCase{"", "Please enter a positive integer."}}) {
        SCOPED_TRACE(c.mText);
        zo_win_CNumberFormatDialog dialog;
        QString shown;
        // Catches the message in a string. It starts empty, so an accepted case passes only if no
        // text was reported.
        dialog.mReportInvalid = [&shown](const QString& iText) { shown = iText; };
        dialog.GetStyleButton(3)->setChecked(true);
        dialog.GetDigitsEdit()->setText(c.mText);
        dialog.accept();
        EXPECT_EQ(shown.toStdString(), c.mMessage);
        // A refused accept leaves the dialog's result at its initial value, which equals Rejected.
        EXPECT_EQ(dialog.result(), *c.mMessage == 0 ? QDialog::Accepted : QDialog::Rejected);
        if (*c.mMessage == 0) {
            zan_CSimplePropertyList format;
            dialog.ApplyToFormat(format);
            EXPECT_EQ(zan_CGeneralFormat::GetBaseFormat(format), zan_CGeneralFormat::kEngineering);
            EXPECT_EQ(zan_CGeneralFormat::GetDigits(format), std::atoi(c.mText));
            // Just the base format and the digit count are written; a third property would
            // override something the user never chose here.
            EXPECT_EQ(format.GetCount(), 2);
        }
    }
}

TEST(NumberFormatDialog, SetFromFormatChoosesTheStyleAndCount) {
    zo_win_CNumberFormatDialog dialog;
    zan_CSimplePropertyList format;
    zan_CGeneralFormat::SetBaseFormat(format, zan_CGeneralFormat::kFixed);
    zan_CGeneralFormat::SetDigits(format, 3);
    dialog.SetFromFormat(format);
    EXPECT_TRUE(dialog.GetStyleButton(1)->isChecked());
    EXPECT_EQ(dialog.GetDigitsEdit()->text(), "3");
    EXPECT_EQ(dialog.GetDigitsLabel()->text(), "&Decimal Places");
    EXPECT_EQ(dialog.GetExample()->text().toStdString(), "12345.679");
    // An empty list resets the dialog to style 0 and 6 digits; nothing of the earlier Fixed with 3
    // may linger.
    dialog.SetFromFormat(zan_CSimplePropertyList());
    EXPECT_TRUE(dialog.GetStyleButton(0)->isChecked());
    EXPECT_EQ(dialog.GetDigitsEdit()->text(), "6");
}
