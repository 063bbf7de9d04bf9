// The report view over a real rich edit control: choice picks, shared operands, formula value changes.
#include "InferenceTestSupport.h"

#include "framework/ui/tests/zan_UiTestWindow.h"

#include "app/analysis/tests/AnalysisTestSupport.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"

#include "app/inference/zo_CCategoryChoiceNugget.h"
#include "app/inference/zo_CChangeNuggetFormulaCmd.h"
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CFormulaValueNugget.h"
#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_CReportTemplate.h"
#include "app/inference/zo_CResourceChoiceNugget.h"
#include "app/inference/zo_MFormulaValueEditor.h"
#include "app/inference/zo_RegisterInference.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "framework/ui/text/zan_MControlTextOwner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace inference_test;

namespace {

constexpr uint32_t kViewId = zan_FourCC("STmp");

// Plays the part of a document for the view: commands land in mHistory, where the tests undo them,
// and the nuggets live in mText. Both are handed out as addresses of members, so the view must let
// go of the text before this object is destroyed.
class CTextOwner : public zan_MCommandOwner, public zan_MControlTextOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CControlText* GetControlText() override { return &mText; }
    zan_CUndoHistory mHistory;
    zan_CTableControlText mText;
};

/** Answers a fixed popup choice and a colour preference of its own. */
class CChoosingView : public zo_CControlTextView {
public:
    using zo_CControlTextView::zo_CControlTextView;
    // Returns at once instead of waiting for a user, and keeps the entries for the test to
    // inspect. Picks count from 1, so 3 takes the third entry; 0 picks none.
    int32_t TrackPopup(const std::vector<zan_CString>& iChoices) override
    {
        mOffered = iChoices;
        return mChoice;
    }
    bool UsesColor() const override { return mColor; }
    void RebuildText() override
    {
        // Counts first and then does the real work, so the text on screen stays correct while
        // rebuilds are being counted.
        ++mRebuilds;
        zo_CControlTextView::RebuildText();
    }
    int mRebuilds = 0;
    int32_t mChoice = 0;
    bool mColor = true;
    std::vector<zan_CString> mOffered;
};

/** Applies each of its formulas in turn, then accepts or cancels. */
class CScriptedEditor : public zo_MFormulaValueEditor {
public:
    bool EditFormula(const zan_CView*, zo_CFormula& ioFormula, const zan_CString& iTitle,
                     const std::function<void(const zo_CFormula&)>& iApply) override
    {
        mTitle = iTitle.ToStdString();
        // These calls take effect at once, before the editor accepts or cancels, just as the Apply
        // button does in the real window.
        for (const zo_CFormula* formula : mApplies)
            iApply(*formula);
        // The last applied formula is handed back on acceptance. After a cancel ioFormula stays as
        // it came, yet the applied formulas have already reached the value.
        if (mAccept && !mApplies.empty())
            ioFormula.CopyExpressionFrom(*mApplies.back());
        return mAccept;
    }
    // Borrowed pointers: the formulas must live until the click that runs the editor has returned.
    std::vector<const zo_CFormula*> mApplies;
    bool mAccept = true;
    std::string mTitle;
};

class ReportView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration comes before the operands and nuggets are made.
        EnsureRegistered();
        zo_RegisterInference();
        zo_CAttributeValue one;
        // Operand values count from 0, so 1 is the middle entry, "is not equal to". A popup pick
        // is one higher than the value it sets.
        one.SetInteger(1);
        mChoice = new zo_COperand(kNames, 32, one, 4, true);
        mAttribute = new zo_COperand(kNames, 3, 843, 1, 0, true);
        mList.AddOperand(mChoice);
        mList.AddOperand(mAttribute);
        mMean = AddFormulaValue(mList, 34, "0");

        mWindow = std::make_unique<zan_test::TestWindow>();
        mWindow->show();
        zan_test::TestFrame& frame = mWindow->AddFrame(zan_SRect(0, 0, 500, 400));
        auto* owner = new zan_test::OwnerView(&frame, zan_SRect(0, 0, 500, 400), &mOwner);
        mView = new CChoosingView(owner, zan_SRect(10, 10, 490, 390), zan_CString(), zan_STextStyle("Arial", 14.0),
                                  zan_CTextAlignment(), kViewId, 0, 0);

        // Three nuggets of the attribute, the two runs of the alternative and the hypothesized mean.
        zo_CReportTemplate report(844, 5, mOwner.mText);
        report.InsertNugget(1, std::make_unique<zo_COperandNugget>(mAttribute, true));
        report.InsertNugget(2, std::make_unique<zo_CFormulaValueNugget>(mMean, true));
        report.InsertNugget(3, std::make_unique<zo_COperandNugget>(mAttribute, true));
        // This nugget and the next read the same operand, one for the relation and one for the
        // wording of the tail, so a single pick must change both runs.
        report.InsertNugget(4, std::make_unique<zo_CResourceChoiceNugget>(mChoice, 843, 2, 3, true));
        report.InsertNugget(5, std::make_unique<zo_CResourceChoiceNugget>(mChoice, 843, 5, 3, true));
        report.InsertNugget(6, std::make_unique<zo_COperandNugget>(mAttribute, true));
        // The view gets the text once the report is filled, and TearDown takes it away again.
        mView->SetControlText(&mOwner.mText, true);
    }
    void TearDown() override
    {
        // The editor is a global setting and a test may have pointed it at an object on its own
        // stack. Clearing it keeps later tests from calling a dead editor and lets the window test
        // open the real one.
        zo_MFormulaValueEditor::Set(nullptr);
        // Detached while view and text both still exist; resetting the window comes after.
        mView->SetControlText(nullptr, false);
        mWindow.reset();
    }
    // Finds the nugget of type T with the given number, counted from 0 in text order. The count
    // goes down just when the cast succeeds, because && skips the decrement otherwise. Nuggets of
    // derived types match too, and null comes back when there are too few.
    template <class T>
    T* Nugget(int32_t iOccurrence)
    {
        for (int32_t i = 0; i < mOwner.mText.GetNuggetCount(); ++i)
            if (auto* found = dynamic_cast<T*>(mOwner.mText.NuggetAt(i)); found && iOccurrence-- == 0)
                return found;
        return nullptr;
    }
    // Clicks one character past the nugget's start, so that the click falls inside it and not on
    // its edge.
    void ClickOn(const zan_CTextNugget* iNugget) { mView->ClickAt(mView->GetNuggetPosition(iNugget) + 1, 1); }
    // Reads the text from the view and not from the nuggets, so a missed rebuild is noticed.
    [[nodiscard]] std::string Shown() const
    {
        zan_CString text;
        mView->GetText(text);
        return text.ToStdString();
    }

    zo_COperandList mList;
    zo_COperand* mChoice = nullptr;
    zo_COperand* mAttribute = nullptr;
    zo_CFormulaValue* mMean = nullptr;
    CTextOwner mOwner;
    std::unique_ptr<zan_test::TestWindow> mWindow;
    // Valid until TearDown resets the window.
    CChoosingView* mView = nullptr;
};

void Key(QWidget* iWidget, int iKey, const QString& iText)
{
    // sendEvent handles the event before it returns and doesn't take ownership, so events on the
    // stack are fine and the effect of a key can be checked right after the call.
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(iWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(iWidget, &release);
}

/** Runs the steps inside the formula editor window's loop once it is open. */
void InEditorWindow(std::function<void(zo_CFormulaEditWindow&)> iSteps)
{
    // The click that opens the editor doesn't return until the window closes, so the steps are
    // queued beforehand and run from the window's own event loop. They must end by closing the
    // window, or that loop keeps waiting. With no window open they don't run at all, which is why
    // the test keeps a flag.
    QTimer::singleShot(0, [steps = std::move(iSteps)] {
        // The test's own window is among the top-level widgets too; the cast passes over it, and
        // the closed check passes over an editor that is already finished.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<zo_CFormulaEditWindow*>(widget); window && !window->IsClosed())
                steps(*window);
    });
}

} // namespace

TEST_F(ReportView, ChoosingUpdatesBothRunsAndUndoRestoresThem)
{
    auto* relation = Nugget<zo_CResourceChoiceNugget>(0);
    auto* tail = Nugget<zo_CResourceChoiceNugget>(1);
    EXPECT_NE(Shown().find("is not equal to  with an absolute value"), std::string::npos) << Shown();
    // The third entry sets the operand to 2, which reads "greater than" in one run and "this great
    // or greater" in the other.
    mView->mChoice = 3;
    ClickOn(relation);
    ASSERT_EQ(mView->mOffered.size(), 3U);
    EXPECT_EQ(relation->PeekText().ToStdString(), "greater than");
    EXPECT_EQ(tail->PeekText().ToStdString(), "this great or greater");
    EXPECT_NE(Shown().find("is greater than  this great or greater"), std::string::npos) << Shown();

    // A single undo restores both runs, since the pick changed one operand and not two nuggets.
    mOwner.mHistory.Undo();
    EXPECT_EQ(mChoice->GetIntegerValue(), 1);
    EXPECT_NE(Shown().find("is not equal to  with an absolute value"), std::string::npos) << Shown();
}

TEST(ReportViewPopup, CategoryNamesAreOfferedAsTheyStandAmpersandsAndAll) {
    EnsureRegistered();
    analysis_test::EnsureRegistered();
    zo_RegisterInference();
    analysis_test::CTestCollection data(3);
    zo_CNominalAnalysisEngine engine(0);
    engine.SetSource(data.Get());
    engine.SetCategoryAttribute(data.AddTexts("dept", {"R&D", "Sales & Marketing", "HR"}));
    zo_COperandList list;
    zo_CAttributeValue one;
    one.SetInteger(1);
    auto* index = new zo_COperand(kNames, 61, one, 0, true);
    auto* name = new zo_COperand(kNames, 23, 843, 10, 0, true);
    list.AddOperand(index);
    list.AddOperand(name);
    CTextOwner owner;
    auto* nugget =
        owner.mText.AppendNugget(std::make_unique<zo_CCategoryChoiceNugget>(index, &engine, name, true));
    zan_test::TestWindow window;
    window.show();
    zan_test::TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 500, 400));
    auto* ownerView = new zan_test::OwnerView(&frame, zan_SRect(0, 0, 500, 400), &owner);
    auto* view = new CChoosingView(ownerView, zan_SRect(10, 10, 490, 390), zan_CString(),
                                   zan_STextStyle("Arial", 14.0), zan_CTextAlignment(), kViewId, 0, 0);
    view->SetControlText(&owner.mText, true);

    std::vector<zan_CString> names;
    static_cast<zo_CCategoryChoiceNugget*>(nugget)->GetChoices(names);
    ASSERT_EQ(names.size(), 3U);
    // With no entry picked, the click merely records what the popup would show.
    view->mChoice = 0;
    view->ClickAt(view->GetNuggetPosition(nugget) + 1, 1);
    ASSERT_EQ(view->mOffered.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A menu takes a single & as the mark of a shortcut key, so the view must double it: "R&D"
        // is offered as "R&&D".
        std::string expected;
        for (const char c : names[i].ToStdString())
            expected += c == '&' ? std::string("&&") : std::string(1, c);
        EXPECT_EQ(view->mOffered[i].ToStdString(), expected);
    }
    // The nugget's own list keeps the plain name, so the doubling belongs to the popup. The search
    // doesn't depend on the order of the categories.
    EXPECT_NE(std::find(names.begin(), names.end(), zan_CString("R&D")), names.end());
    view->SetControlText(nullptr, false);
}

TEST_F(ReportView, ANameTypedIntoOneAttributeNuggetShowsInAll)
{
    auto* first = Nugget<zo_COperandNugget>(0);
    ClickOn(first);
    ASSERT_EQ(mView->GetEditNugget(), first);
    // Replaces the whole current text, so nothing of the old name is left around the new one.
    first->ReplaceText(0, first->PeekText().GetLength(), zan_CString("Sleep"));
    // Ending the edit with true accepts it: the name goes to the shared operand and from there to
    // the other nuggets.
    mView->EndNuggetEdit(true);
    // The formula value nugget also passes the cast to zo_COperandNugget and is number 1, so the
    // other two attribute nuggets are 2 and 3.
    for (int32_t i : {1, 2})
        EXPECT_EQ(Nugget<zo_COperandNugget>(i == 1 ? 2 : 3)->PeekText().ToStdString(), "Sleep");
    size_t count = 0;
    for (size_t at = Shown().find("Sleep"); at != std::string::npos; at = Shown().find("Sleep", at + 1))
        ++count;
    EXPECT_EQ(count, 3U);
}

TEST_F(ReportView, FormulaValueNuggetChangesItsFormulaAsOneStep)
{
    auto* nugget = Nugget<zo_CFormulaValueNugget>(0);
    // The value can't be typed over in place, so a click leads to the popup and its one entry.
    EXPECT_FALSE(nugget->IsTabStop());
    EXPECT_FALSE(nugget->IsEditable());
    CScriptedEditor editor;
    const zo_CFormula five = TypedFormula(mList, "5");
    const zo_CFormula seven = TypedFormula(mList, "7");
    // Two applies in a row, 5 and then 7. The undo below must go from 7 straight to 0 without
    // stopping at 5.
    editor.mApplies = {&five, &seven};
    zo_MFormulaValueEditor::Set(&editor);
    mView->mChoice = 1;
    ClickOn(nugget);
    ASSERT_EQ(mView->mOffered.size(), 1U);
    EXPECT_EQ(mView->mOffered[0].ToStdString(), "Change formula for value...");
    EXPECT_EQ(editor.mTitle, "Change formula for value");
    EXPECT_EQ(mMean->GetValue().GetDouble(), 7);
    EXPECT_EQ(nugget->PeekText().ToStdString(), "7");

    zan_CString undoText;
    zan_CString redoText;
    mOwner.mHistory.GetMenuTexts(undoText, redoText);
    EXPECT_EQ(undoText.ToStdString(), "&Undo Formula Change");
    mOwner.mHistory.Undo();
    EXPECT_EQ(mMean->GetValue().GetDouble(), 0) << "one step back to the formula before the editor";
    EXPECT_FALSE(mOwner.mHistory.CanUndo());
    mOwner.mHistory.Redo();
    EXPECT_EQ(mMean->GetValue().GetDouble(), 7);

    // Cancelled after an apply: the applied formula stays, and undo still returns.
    editor.mApplies = {&five};
    editor.mAccept = false;
    ClickOn(nugget);
    EXPECT_EQ(mMean->GetValue().GetDouble(), 5);
    mOwner.mHistory.Undo();
    EXPECT_EQ(mMean->GetValue().GetDouble(), 7);

    // With the nuggets gone, undo changes nothing.
    mOwner.mText.RemoveAllNuggets();
    // If this undo still acted, the first change would go back from 7 to 0.
    mOwner.mHistory.Undo();
    EXPECT_EQ(mMean->GetValue().GetDouble(), 7);
}

TEST_F(ReportView, EditableNuggetsAreBlueOnlyWithColour)
{
    auto* relation = Nugget<zo_CResourceChoiceNugget>(0);
    // Blue needs both an editable nugget and the colour preference. The steps below take away one
    // of the two at a time, and either is enough to make the nugget black.
    EXPECT_EQ(mView->GetNuggetColor(*relation), zan_SColor(0, 0, 255));
    mView->mColor = false;
    EXPECT_EQ(mView->GetNuggetColor(*relation), zan_SColor(0, 0, 0));
    relation->SetMode(zan_CTextNugget::kReadOnlyValue);
    mView->mColor = true;
    EXPECT_EQ(mView->GetNuggetColor(*relation), zan_SColor(0, 0, 0));
    mView->mChoice = 1;
    ClickOn(relation);
    EXPECT_TRUE(mView->mOffered.empty()) << "a read-only choice opens no popup";
}

TEST_F(ReportView, ChangeFormulaOpensTheFormulaEditorWindow)
{
    auto* nugget = Nugget<zo_CFormulaValueNugget>(0);
    mView->mChoice = 1;
    std::vector<double> seenWhileOpen;
    bool windowOpened = false;
    InEditorWindow([&](zo_CFormulaEditWindow& ioWindow) {
        windowOpened = true;
        EXPECT_EQ(ioWindow.windowTitle().toStdString(), "Change formula for value");
        zo_CFormulaControlView* buttons = ioWindow.GetFrameView()->GetControlView();
        // Clears the starting 0 before the 5 is typed.
        Key(&ioWindow, Qt::Key_Backspace, QString(QChar(0x08)));
        Key(&ioWindow, Qt::Key_5, "5");
        buttons->ButtonClicked(zo_CFormulaControlView::kApplyButton);
        seenWhileOpen.push_back(mMean->GetValue().GetDouble());
        EXPECT_FALSE(ioWindow.IsClosed()) << "Apply leaves the window open";
        // Apply keeps the text in the editor, so the 7 is added behind the 5 and the second apply
        // gives 57.
        Key(&ioWindow, Qt::Key_7, "7");
        buttons->ButtonClicked(zo_CFormulaControlView::kApplyButton);
        seenWhileOpen.push_back(mMean->GetValue().GetDouble());
        // OK closes the window and so lets the waiting click return.
        buttons->ButtonClicked(zo_CFormulaControlView::kOKButton);
    });
    ClickOn(nugget);
    // Without this check, steps that had not run would show up as confusing failures further down.
    ASSERT_TRUE(windowOpened);
    EXPECT_EQ(seenWhileOpen, (std::vector<double>{5, 57}));
    EXPECT_EQ(mMean->GetValue().GetDouble(), 57);
    EXPECT_EQ(nugget->PeekText().ToStdString(), "57");
    EXPECT_EQ(zo_CFormulaEditWindow::CountOpenWindows(), 0);
    mOwner.mHistory.Undo();
    EXPECT_EQ(mMean->GetValue().GetDouble(), 0) << "two applies and OK are one step";
    EXPECT_FALSE(mOwner.mHistory.CanUndo());

    // Cancelled: the formula applied before Cancel stays.
    InEditorWindow([](zo_CFormulaEditWindow& ioWindow) {
        Key(&ioWindow, Qt::Key_3, "3");
        ioWindow.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kApplyButton);
        // Escape cancels the window after the apply, so the 3 must survive and a single undo must
        // bring back 0.
        Key(&ioWindow, Qt::Key_Escape, QString(QChar(0x1B)));
    });
    ClickOn(nugget);
    EXPECT_EQ(mMean->GetValue().GetDouble(), 3);
    mOwner.mHistory.Undo();
    EXPECT_EQ(mMean->GetValue().GetDouble(), 0);
}

TEST_F(ReportView, ChangesInsideTheTextsBracketAreShownOnceAtItsEnd)
{
    mView->mRebuilds = 0;
    mChoice->SetIntegerValue(2);
    EXPECT_GE(mView->mRebuilds, 1) << "outside a bracket every change is shown";
    mView->mRebuilds = 0;
    {
        // The bracket is opened on the text, yet it holds back changes that come from three
        // separate operands. It ends with the scope, where the view catches up.
        zan_CNotifierBracketGuard bracket(mOwner.mText);
        mChoice->SetIntegerValue(0);
        mAttribute->SetTextValue(zan_CString("Sleep"));
        mMean->SetFormula(TypedFormula(mList, "8"));
        EXPECT_EQ(mView->mRebuilds, 0);
        // The operands already hold their new values here; just the display still has the old
        // text.
        EXPECT_EQ(Shown().find("Sleep"), std::string::npos);
    }
    // Exactly one rebuild covers the three changes, and the checks below find every one of them in
    // it.
    EXPECT_EQ(mView->mRebuilds, 1);
    EXPECT_NE(Shown().find("is less than  this small or smaller"), std::string::npos) << Shown();
    EXPECT_NE(Shown().find("Sleep"), std::string::npos) << Shown();
    EXPECT_NE(Shown().find('8'), std::string::npos) << Shown();

    // A bracket with no change shows nothing again.
    { zan_CNotifierBracketGuard bracket(mOwner.mText); }
    // Still the one rebuild from before, so closing a bracket doesn't cause one by itself.
    EXPECT_EQ(mView->mRebuilds, 1);
}
