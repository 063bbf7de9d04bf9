// Tests of the control text view over a real rich edit control: how nuggets are shown, and editing a
// nugget in place through keys and clicks, committed as an undoable value change.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_LNotifyingValue.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextView.h"
#include "framework/ui/text/zan_CNotifyingChoiceNugget.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"
#include "framework/ui/text/zan_CNotifyingStringNugget.h"
#include "framework/ui/text/zan_MControlTextOwner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace zan_test;

namespace {

/// The owner of the shown text, as a component is: the view's command owner and the text's owner.
class TextOwner : public zan_MCommandOwner, public zan_MControlTextOwner {
public:
    // Value changes made by the view are posted to this history, which is why the tests can undo a
    // committed nugget and read the menu texts from here.
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CControlText* GetControlText() override { return &mText; }
    zan_CUndoHistory mHistory;
    zan_CControlText mText;
};

/// A view whose pop-up answers a fixed choice instead of waiting for the user.
class ChoosingView : public zan_CControlTextView {
public:
    using zan_CControlTextView::zan_CControlTextView;
    // Answers at once and notes how many choices were offered. The answer counts from 1: 3 picks
    // the item of index 2, and 0 stands for a dismissed menu.
    std::int32_t TrackPopup(const std::vector<zan_CString>& iChoices) override {
        mOffered = iChoices.size();
        return mChoice;
    }
    std::int32_t mChoice = 0;
    std::size_t mOffered = 0;
};

class ControlTextViewTest : public ::testing::Test {
protected:
    // Builds the whole text before handing it to the view, so SetControlText shows all the nuggets
    // together. The owner view sits between frame and text view and puts mOwner on the view's
    // command chain.
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        auto* owner = new OwnerView(mFrame, zan_SRect(0, 0, 400, 300), &mOwner);
        mView =
            new ChoosingView(owner, zan_SRect(10, 10, 390, 200), zan_CString(), zan_STextStyle("Arial", 14.0),
                             zan_CTextAlignment(), 0, 0x7C00, zan_kEditAcceptsReturn | zan_kEditAutoScroll);
        zan_CControlText& text = mOwner.mText;
        text.AppendStaticText(zan_CString("name: "));
        mName = text.AppendNugget(std::make_unique<zan_CNotifyingStringNugget>(&mWord, true));
        text.AppendStaticText(zan_CString("mean "));
        mMean = text.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&mValue, false));
        mAge = text.AppendNugget(std::make_unique<zan_CNotifyingStringNugget>(&mOther, true));
        mChoiceNugget = text.AppendNugget(std::make_unique<zan_CNotifyingChoiceNugget>(&mIndex, 129, 4, 3));
        mView->SetControlText(&text, true);
    }
    // Parts the view from the text while both still exist, then destroys the window. The text and
    // the values the nuggets point to are fixture members and outlive both steps.
    void TearDown() override {
        mView->SetControlText(nullptr, false);
        mWindow.reset();
    }
    [[nodiscard]] std::string Shown() const {
        zan_CString text;
        mView->GetText(text);
        return text.ToStdString();
    }
    [[nodiscard]] QTextCharFormat FormatAt(std::int32_t iPosition) const {
        auto* editor =
            static_cast<QTextEdit*>(static_cast<zan_mfc_CEditHelper*>(mView->GetHelper())->GetEditor());
        // A separate cursor on the document, so reading a format moves neither the editor's caret
        // nor its selection.
        QTextCursor cursor(editor->document());
        cursor.setPosition(iPosition + 1); // the format of the character before the cursor
        return cursor.charFormat();
    }
    // sendEvent delivers before it returns, so a test can check the result on its next line, and
    // the events may live on the stack. The release follows the press so that the key does not
    // count as still held.
    void Key(int iKey, const QString& iText = QString(), Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QWidget* editor = static_cast<zan_mfc_CEditHelper*>(mView->GetHelper())->GetEditor();
        QKeyEvent press(QEvent::KeyPress, iKey, iModifiers, iText);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers, iText);
        QApplication::sendEvent(editor, &release);
    }
    [[nodiscard]] std::string UndoText() const {
        zan_CString undo;
        zan_CString redo;
        mOwner.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    // The values are declared before mOwner because members are destroyed in reverse order: the
    // text with its nuggets goes first, and the values their pointers refer to go after it.
    zan_LNotifyingValue<zan_CString> mWord{zan_CString("blue")};
    zan_LNotifyingValue<zan_CString> mOther{zan_CString("x")};
    zan_LNotifyingValue<double> mValue{2.5};
    zan_LNotifyingValue<std::int32_t> mIndex{1};
    TextOwner mOwner;
    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    ChoosingView* mView = nullptr;
    zan_CTextNugget* mName = nullptr;
    zan_CTextNugget* mMean = nullptr;
    zan_CTextNugget* mAge = nullptr;
    zan_CTextNugget* mChoiceNugget = nullptr;
};

} // namespace

TEST_F(ControlTextViewTest, ShowsEveryNuggetInItsColourAndFace) {
    EXPECT_TRUE(mView->IsReadOnly());
    EXPECT_EQ(mOwner.mText.GetOwner(), static_cast<zan_MCommandOwner*>(&mOwner));
    // "name: " is 6 bytes long, so the first nugget starts at 6. The spaces after "blue" and after
    // "x" are in neither of the two fixed pieces appended in SetUp.
    EXPECT_EQ(Shown(), "name: blue mean 2.5000x &Redo Clear Text");
    struct Case {
        std::int32_t position;
        QColor colour;
        bool bold;
    };
    const std::int32_t name = mView->GetNuggetPosition(mName);
    const std::int32_t mean = mView->GetNuggetPosition(mMean);
    EXPECT_EQ(name, 6);
    // The cases separate colour from weight: a value is bold whether or not it can be edited, and
    // blue marks the editable one.
    for (const Case& c : {Case{0, QColor(0, 0, 0), false},      // fixed text
                          Case{name, QColor(0, 0, 255), true},  // editable value
                          Case{mean, QColor(0, 0, 0), true}}) { // read-only value
        const QTextCharFormat format = FormatAt(c.position);
        EXPECT_EQ(format.foreground().color(), c.colour) << c.position;
        EXPECT_EQ(format.fontWeight() == QFont::Bold, c.bold) << c.position;
    }
    // A value change outside the view shows at once.
    mValue.SetValue(3.0);
    EXPECT_EQ(Shown(), "name: blue mean 3.0000x &Redo Clear Text");
}

TEST_F(ControlTextViewTest, TypingEditsOnlyTheClickedNuggetAndReturnCommitsAnUndoableChange) {
    ASSERT_TRUE(mView->BecomeTarget(false));
    const std::int32_t name = mView->GetNuggetPosition(mName);
    // The nugget starts at 6 and "blue" has 4 bytes, so the caret lands at 10, which still belongs
    // to the nugget although it is just past its last letter.
    mView->ClickAt(name + 4, 1); // after "blue"
    EXPECT_EQ(mView->GetEditNugget(), mName);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_A, "a");
    Key(Qt::Key_unknown, QString::fromUtf8("\xC3\xA9")); // é, two bytes
    // The nugget carries the text being typed: "blue" loses two letters, then gains "a" and the
    // two-byte letter, which makes 5 bytes. The value behind it changes at the commit.
    EXPECT_EQ(mName->PeekText().ToStdString(), "bla\xC3\xA9");
    EXPECT_EQ(Shown(), "name: bla\xC3\xA9 mean 2.5000x &Redo Clear Text");
    EXPECT_EQ(mWord.GetValue().ToStdString(), "blue") << "nothing is committed while typing";

    // Backspace at the nugget's start never reaches the fixed text before it.
    mView->ClickAt(name, 1);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "name: bla\xC3\xA9 mean 2.5000x &Redo Clear Text");

    Key(Qt::Key_Return);
    EXPECT_EQ(mWord.GetValue().ToStdString(), "bla\xC3\xA9");
    EXPECT_EQ(mView->GetEditNugget(), nullptr);
    EXPECT_EQ(UndoText(), "&Undo Value Change");
    // Undo sets the value back and the shown text follows by the same route as a change from
    // outside, with no help from the test.
    mOwner.mHistory.Undo();
    EXPECT_EQ(mWord.GetValue().ToStdString(), "blue");
    EXPECT_EQ(Shown(), "name: blue mean 2.5000x &Redo Clear Text");
    mOwner.mHistory.Redo();
    EXPECT_EQ(Shown(), "name: bla\xC3\xA9 mean 2.5000x &Redo Clear Text");

    // Moving the caret out of an edited nugget commits it.
    mView->ClickAt(name + 2, 1);
    // The caret is after "bl", so the nugget becomes "blx" plus two more characters. Two Right
    // keys reach its end and the rest of the six carry the caret out, which triggers the commit.
    Key(Qt::Key_X, "x");
    for (int i = 0; i < 6; ++i)
        Key(Qt::Key_Right);
    EXPECT_EQ(mView->GetEditNugget(), nullptr);
    EXPECT_EQ(mWord.GetValue().ToStdString(), "blxa\xC3\xA9");

    // Clicks on fixed or read-only text edit nothing; typing there is ignored.
    mView->ClickAt(mView->GetNuggetPosition(mMean), 1);
    EXPECT_EQ(mView->GetEditNugget(), nullptr);
    // With no nugget in edit the letter has nowhere to go, so the view has to swallow it before
    // the rich edit control inserts it.
    Key(Qt::Key_Z, "z");
    EXPECT_EQ(Shown(), "name: blxa\xC3\xA9 mean 2.5000x &Redo Clear Text");
}

TEST_F(ControlTextViewTest, TabWrapsThroughTabStopsAndEscapePutsBackTheText) {
    ASSERT_TRUE(mView->BecomeTarget(false));
    mView->ClickAt(mView->GetNuggetPosition(mName) + 1, 1);
    Key(Qt::Key_X, "x");
    // Escape takes the nugget back to the value's text and clears its modified mark, so the Tab
    // that follows has no change to commit.
    Key(Qt::Key_Escape);
    EXPECT_EQ(mName->PeekText().ToStdString(), "blue");
    EXPECT_FALSE(mName->IsModified());

    // Goes from the name straight to the third nugget, since the mean between them is read-only
    // and no tab stop.
    Key(Qt::Key_Tab);
    EXPECT_EQ(mView->GetEditNugget(), mAge);
    std::int32_t start = 0;
    std::int32_t end = 0;
    mView->GetSelection(start, end);
    EXPECT_EQ(end - start, 1) << "the next tab stop's text is selected";
    Key(Qt::Key_Q, "q"); // replaces the selection
    Key(Qt::Key_Tab);    // commits it and wraps past the choice nugget to the first tab stop
    EXPECT_EQ(mOther.GetValue().ToStdString(), "q");
    EXPECT_EQ(mView->GetEditNugget(), mName);
    // From the first tab stop backwards wraps to the last one, again passing over the choice
    // nugget.
    Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    Key(Qt::Key_Shift); // released: the input state forgets it
    EXPECT_EQ(mView->GetEditNugget(), mAge);
}

TEST_F(ControlTextViewTest, AClickOnAChoiceNuggetTakesThePoppedUpChoice) {
    const std::int32_t choice = mView->GetNuggetPosition(mChoiceNugget);
    mView->mChoice = 0; // dismissed: nothing changes
    mView->ClickAt(choice + 1, 1);
    // The three items are offered even when the user then dismisses the menu, so the count proves
    // that the pop-up was reached.
    EXPECT_EQ(mView->mOffered, 3u);
    EXPECT_EQ(mIndex.GetValue(), 1);
    mView->mChoice = 3; // the choices are the items of indexes 0 to 2
    mView->ClickAt(choice + 1, 1);
    EXPECT_EQ(mIndex.GetValue(), 2);
    // Both menu-like phrases are simply the nugget's texts for index 1 and index 2; they have no
    // link to the history, whose own undo text is checked on the next line.
    EXPECT_EQ(Shown(), "name: blue mean 2.5000x &Undo Move");
    EXPECT_EQ(UndoText(), "&Undo Value Change");
}
