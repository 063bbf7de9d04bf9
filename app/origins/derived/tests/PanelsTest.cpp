// The origin panels of samples, measures, scrambles and stacks: their layout, what their controls store,
// their run buttons and the lock.
#include "DerivedTestSupport.h"

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/derived/zo_CMeasuresPanelView.h"
#include "app/origins/derived/zo_CSamplePanelView.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CScramblerModel.h"
#include "app/origins/derived/zo_CScramblerPanelView.h"
#include "app/origins/derived/zo_CStackAttributesOrigin.h"
#include "app/origins/derived/zo_CStackAttributesPanelView.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/controls/zan_CRadioClusterView.h"
#include "framework/ui/views/zan_CTabView.h"
#include "framework/ui/text/zan_CSimpleEditView.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CPopupMenu.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using derivedtest::CollectionOf;

/// The inspector's place for a panel.
class CHostView : public zan_CSuperView {
public:
    // The owner is kept as a plain pointer and not owned, so the component passed in must outlive
    // the host. The host has no parent view; its 300 by 200 bounds match the rectangle the tests
    // give to their panels.
    explicit CHostView(zan_MCommandOwner* iOwner)
        : zan_CSuperView(nullptr, zan_SRect(0, 0, 300, 200), 0), mOwner(iOwner) {}
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return mOwner; }

private:
    zan_MCommandOwner* mOwner;
};

/** A stack origin of the source into the target, with its panel made in a host of the target. */
struct SStackPanel {
    // Members are initialized in the order they are declared, and the panel's initializer uses
    // both the origin and the host, so mPanel has to stay last. A panel of another type leaves
    // mPanel null.
    SStackPanel(zo_CCollectionComponent& ioTarget, zo_CCollectionComponent& iSource)
        : mOrigin(&CollectionOf(ioTarget), iSource.GetReference()), mHost(&ioTarget),
          mPanel(dynamic_cast<zo_CStackAttributesPanelView*>(
              mOrigin.CreatePanel(0, &mHost, zan_SRect(0, 0, 300, 200)))) {
        // With the null check, a wrong panel type gets as far as the test's own ASSERT_NE instead
        // of crashing in this constructor.
        if (mPanel)
            mPanel->FinishCreate();
    }
    // Declared first and so destroyed last: the origin is still there while the host goes away.
    // mPanel is a plain pointer that this struct never deletes.
    zo_CStackAttributesOrigin mOrigin;
    CHostView mHost;
    zo_CStackAttributesPanelView* mPanel;
};

// Turns the out-parameter of GetFrame into a return value so that a frame can be compared in one
// EXPECT_EQ. The view must not be null; it is used unchecked.
zan_SRect FrameOf(const zan_CView* iView) {
    zan_SRect frame;
    iView->GetFrame(frame);
    return frame;
}

class Panels : public derivedtest::CDerivedTest {};

} // namespace

TEST_F(Panels, TheSamplePanelLaysOutItsControlsAndWritesThemIntoTheModel) {
    zo_CCollectionComponent& source = Source("S", 20);
    zo_CCollectionComponent& target = NewCollection();
    // The model is a local that is not installed as the target's origin. It stands before the host
    // so that it outlives the host.
    zo_CSamplerModel model(&CollectionOf(target), source.GetReference());
    CHostView host(&target);
    auto* panel = dynamic_cast<zo_CSamplePanelView*>(model.CreatePanel(0, &host, zan_SRect(0, 0, 300, 200)));
    ASSERT_NE(panel, nullptr);
    panel->FinishCreate();
    // The two boxes share a row of the 300 wide panel: 10 to 145 and 155 to 290, which leaves 10
    // at each side and 10 between them.
    EXPECT_EQ(FrameOf(panel->GetAnimationBox()), zan_SRect(10, 5, 145, 25));
    EXPECT_EQ(FrameOf(panel->GetReplacementBox()), zan_SRect(155, 5, 290, 25));
    EXPECT_EQ(FrameOf(panel->GetCountField()), zan_SRect(25, 67, 125, 87));
    EXPECT_EQ(FrameOf(panel->GetUntilBar()), zan_SRect(20, 110, 290, 145));
    EXPECT_EQ(panel->GetRunButton()->GetTitle().ToStdString(), "Sample More Cases");
    EXPECT_EQ(panel->GetSourceChangeBox()->GetTitle().ToStdString(),
              "Collect new sample when source changes");
    EXPECT_TRUE(panel->GetAnimationBox()->IsChecked());
    EXPECT_TRUE(panel->GetReplacementBox()->IsChecked());

    // Each control writes its setting at once; a count that is not a whole number stores 0.
    panel->GetReplacementBox()->SetState(false);
    // The broadcast plays the part of the user's click; the model is checked straight after it,
    // with no separate step to apply the panel.
    panel->GetReplacementBox()->BroadcastViewChanged();
    EXPECT_FALSE(model.GetWithReplacement());
    panel->GetAnimationBox()->SetState(false);
    panel->GetAnimationBox()->BroadcastViewChanged();
    EXPECT_FALSE(model.GetAnimate());
    panel->GetEmptyFirstBox()->SetState(false);
    panel->GetEmptyFirstBox()->BroadcastViewChanged();
    EXPECT_FALSE(model.GetReplaceCases());
    panel->GetCountField()->SetText(zan_CString("7"));
    panel->GetCountField()->BroadcastCode(zan_kViewChangedCode);
    EXPECT_EQ(model.GetSampleSize(), 7);
    // The model holds 7 at this point, so the 0 shows that unusable text overwrites the old count
    // and is not ignored.
    panel->GetCountField()->SetText(zan_CString("seven"));
    panel->GetCountField()->BroadcastCode(zan_kViewChangedCode);
    EXPECT_EQ(model.GetSampleSize(), 0);
    // Now the other direction: a change made in the model must reach the field, which still shows
    // "seven".
    model.SetSampleSize(4);
    zan_CString shown;
    panel->GetCountField()->GetText(shown);
    EXPECT_EQ(shown.ToStdString(), "4");

    // The run button draws; locked, it is not clickable and a click does nothing.
    model.SetReplaceCases(true);
    // Animation was switched off through its box above, and cases are being replaced, so the
    // target holds exactly the sample size of 4 after the click.
    panel->GetRunButton()->BroadcastViewChanged();
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 4);
    CollectionOf(target).SetLocked(true);
    EXPECT_FALSE(panel->GetRunButton()->IsClickable());
    // The size is raised so that a run slipping past the lock would show as 6 cases; with the size
    // left at 4 it would go unnoticed.
    model.SetSampleSize(6);
    panel->GetRunButton()->BroadcastViewChanged();
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 4);
    CollectionOf(target).SetLocked(false);
    // The same panel follows the lock both ways, without being made again.
    EXPECT_TRUE(panel->GetRunButton()->IsClickable());
}

TEST_F(Panels, TheMeasuresPanelCollectsMoreMeasures) {
    zo_CCollectionComponent& source = Source("S", 5);
    zo_CAttributeReference measure;
    // The measure is added to the collection's thing, not to the attributes of its cases, which
    // gives the model something to collect.
    CollectionOf(source).GetThing()->AddAttribute(measure, zan_CString("n"), 0);
    zo_CCollectionComponent& target = NewCollection();
    zo_CMeasuresModel model(&CollectionOf(target), source.GetReference());
    // The cases are counted right after the click, with nothing in between to drive an animated
    // run.
    model.SetAnimate(false);
    CHostView host(&target);
    auto* panel =
        dynamic_cast<zo_CMeasuresPanelView*>(model.CreatePanel(0, &host, zan_SRect(0, 0, 300, 200)));
    ASSERT_NE(panel, nullptr);
    panel->FinishCreate();
    // There is no replacement box here, so the animation box takes the whole row from 10 to 290.
    EXPECT_EQ(FrameOf(panel->GetAnimationBox()), zan_SRect(10, 5, 290, 25));
    EXPECT_EQ(FrameOf(panel->GetCountField()), zan_SRect(25, 77, 125, 97));
    EXPECT_EQ(FrameOf(panel->GetUntilBar()), zan_SRect(20, 120, 290, 160));
    // Only the top is checked: the button starts 5 below the until bar, which ends at 160.
    EXPECT_EQ(FrameOf(panel->GetRunButton()).top, 165);
    EXPECT_EQ(panel->GetRunButton()->GetTitle().ToStdString(), "Collect More Measures");
    zan_CString shown;
    panel->GetCountField()->GetText(shown);
    EXPECT_EQ(shown.ToStdString(), "5");
    panel->GetRunButton()->BroadcastViewChanged();
    // Matches the default count of 5 that the field showed; the test sets no count of its own.
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 5);
    panel->GetModeCluster()->SetChosenIndex(1);
    // The index of the chosen radio button is what the model stores as its stop mode.
    panel->GetModeCluster()->BroadcastViewChanged();
    EXPECT_EQ(model.GetStopMode(), 1);
}

TEST_F(Panels, TheScramblerPanelListsTheScramblableAttributes) {
    zo_CCollectionComponent& source = Source("S", 5, true);
    // The source has x and y; z is added with a formula. The menu is then expected to hold 2
    // items, so an attribute computed by a formula is not offered.
    SetFormula(CollectionOf(source), "z", "x + y");
    zo_CCollectionComponent& target = NewCollection();
    zo_CScramblerModel model(&CollectionOf(target), source.GetReference());
    CHostView host(&target);
    auto* panel =
        dynamic_cast<zo_CScramblerPanelView*>(model.CreatePanel(0, &host, zan_SRect(0, 0, 300, 200)));
    ASSERT_NE(panel, nullptr);
    panel->FinishCreate();
    zan_CPopupMenuView* menu = panel->GetAttributeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FrameOf(menu), zan_SRect(10, 5, 290, 25));
    EXPECT_EQ(menu->GetMenu().GetItemCount(), 2);
    zan_CString text;
    menu->GetText(text);
    // Nothing has been chosen yet, so the first attribute is shown.
    EXPECT_EQ(text.ToStdString(), "x");
    EXPECT_EQ(panel->GetRunButton()->GetTitle().ToStdString(), "Scramble Attribute Values Again");
    // Setting the menu's text is enough to reach the model, with no broadcast as the check boxes
    // need in these tests.
    menu->SetText(zan_CString("y"));
    model.GetAttributeName(text);
    EXPECT_EQ(text.ToStdString(), "y");
    // A source attribute gone: the choice moves on and the menu is filled again.
    zo_CAttributeReference y;
    ASSERT_TRUE(CollectionOf(source).FindAttribute(zan_CString("y"), y, false));
    // The deleted attribute is the chosen one, so both the list (2 items down to 1) and the choice
    // have to change.
    CollectionOf(source).DeleteAttribute(y);
    EXPECT_EQ(menu->GetMenu().GetItemCount(), 1);
    menu->GetText(text);
    EXPECT_EQ(text.ToStdString(), "x");
}

TEST_F(Panels, TheScramblerPanelListsTheAttributesOfASourceBroughtBackByUndo) {
    // A panel made while the source was deleted stayed "None chosen" after the undo brought the source
    // back, though a scramble used the chosen attribute; one open while it went kept showing the choice.
    zo_CCollectionComponent& source = Source("S", 5, true);
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollectionContent& content = *target.GetCollectionContent();
    auto made = std::make_unique<zo_CScramblerModel>(&CollectionOf(target), source.GetReference());
    // The reference is taken before the pointer is moved into the content. Here the model becomes
    // the target's real origin, unlike in the tests that keep it as a local.
    zo_CScramblerModel& model = *made;
    (void)content.SetOrigin(std::move(made));
    content.SetSourceRef(source.GetReference());
    // The choice is y because x is what an unset choice falls back to; "y" after the undo can then
    // only be the kept choice.
    model.SetAttributeName(zan_CString("y"));
    zan_CComponentFrame* sourceFrame = nullptr;
    // The delete handler works on a frame, so the source's frame is looked up by its component
    // reference.
    for (const auto& frame : mView.GetFrames().GetFrames())
        if (frame->GetComponentReference() == source.GetReference())
            sourceFrame = frame.get();
    ASSERT_NE(sourceFrame, nullptr);
    // Deleting through the handler records the step in the undo history, which the Undo and Redo
    // below depend on.
    zo_CDeleteComponentHandler(&mDocument, mDocument, mView.GetFrames()).DeleteFrameComponent(*sourceFrame);
    ASSERT_EQ(model.GetSourceNode(), nullptr);

    // The panel is made only now, while the source is gone, so it begins with an empty list.
    CHostView host(&target);
    auto* panel =
        dynamic_cast<zo_CScramblerPanelView*>(model.CreatePanel(0, &host, zan_SRect(0, 0, 300, 200)));
    ASSERT_NE(panel, nullptr);
    panel->FinishCreate();
    zan_CPopupMenuView* menu = panel->GetAttributeMenu();
    zan_CString text;
    menu->GetText(text);
    EXPECT_EQ(text.ToStdString(), "None chosen");
    EXPECT_EQ(menu->GetMenu().GetItemCount(), 0);

    // The panel is not made again: the pop-up that is already open must fill itself when the
    // source returns.
    mDocument.GetUndoHistory()->Undo();
    ASSERT_NE(model.GetSourceNode(), nullptr);
    EXPECT_EQ(menu->GetMenu().GetItemCount(), 2);
    menu->GetText(text);
    EXPECT_EQ(text.ToStdString(), "y");

    // Deleted again, the open pop-up lists nothing and shows "None chosen", as one made afresh does; the
    // model keeps the choice for the next undo.
    mDocument.GetUndoHistory()->Redo();
    ASSERT_EQ(model.GetSourceNode(), nullptr);
    EXPECT_EQ(menu->GetMenu().GetItemCount(), 0);
    menu->GetText(text);
    EXPECT_EQ(text.ToStdString(), "None chosen");
    // The name is read from the model, not from the menu, since the two differ on purpose here:
    // the menu shows "None chosen" while the model still holds y.
    model.GetAttributeName(text);
    EXPECT_EQ(text.ToStdString(), "y");
}

TEST_F(Panels, EditFormulaIsOnInAPanelThatShowsItsUntilBarOnly) {
    zo_CCollectionComponent& source = Source("S", 5, true);
    zo_CCollectionComponent& target = NewCollection();
    // Both models share a target and a source. Neither is run; only their panels matter here.
    zo_CMeasuresModel measures(&CollectionOf(target), source.GetReference());
    zo_CScramblerModel scrambler(&CollectionOf(target), source.GetReference());
    CHostView host(&target);
    zan_CView* measuresPanel = measures.CreatePanel(0, &host, zan_SRect(0, 0, 300, 200));
    zan_CView* scramblerPanel = scrambler.CreatePanel(0, &host, zan_SRect(0, 0, 300, 200));
    measuresPanel->FinishCreate();
    scramblerPanel->FinishCreate();
    // The chain starts at a control of the panel, as when the count field has the keyboard.
    const auto editFormulaOn = [](zan_CView& iPanel) {
        auto* menu = new zan_CMenu(1, zan_CString("Edit")); // the bar's
        menu->AppendItem(zan_CString("Edit Formula"), zo_CFormulaBarView::kEditFormulaCommand);
        zan_CMenuBar bar;
        bar.AddMenu(menu);
        // Starting from a disabled item means that an enabled one at the end was switched on by
        // the command chain.
        menu->EnableItem(0, false);
        auto& panel = dynamic_cast<zo_CSimulationPanelView&>(iPanel);
        // The count field is the starting point for both panels, so a different answer comes from
        // the panels and not from where the chain begins.
        panel.GetCountField()->UpdateMenuAlongChain(&bar);
        return menu->IsItemEnabled(0);
    };
    EXPECT_TRUE(editFormulaOn(*measuresPanel));
    EXPECT_FALSE(editFormulaOn(*scramblerPanel)) << "the scrambler panel does not show its until bar";
}

TEST_F(Panels, TheStackPanelStoresTheNamesAsTypedAndStacksAgain) {
    zo_CCollectionComponent& source = Source("S", 3, true);
    zo_CCollectionComponent& target = NewCollection();
    SStackPanel stack(target, source);
    zo_CStackAttributesOrigin& origin = stack.mOrigin;
    zo_CStackAttributesPanelView* panel = stack.mPanel;
    ASSERT_NE(panel, nullptr);
    zan_CString text;
    panel->GetGroupField()->GetText(text);
    EXPECT_EQ(text.ToStdString(), "Group");
    panel->GetGroupField()->SetText(zan_CString("Which one"));
    // The typed text has not been announced by any broadcast of its own; the button's click has to
    // fetch it from the field before stacking.
    panel->GetStackButton()->BroadcastViewChanged();
    EXPECT_EQ(origin.GetGroupName().ToStdString(), "Which one");
    // The origin keeps the name as typed, while the attribute made from it loses the space: "Which
    // one" gives "Whichone".
    EXPECT_EQ(origintest::Names(CollectionOf(target)), (std::vector<std::string>{"Whichone", "Value"}));
    // 3 source cases times 2 attributes, x and y, make 6 stacked cases.
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 6);
    CollectionOf(target).SetLocked(true);
    EXPECT_FALSE(panel->GetStackButton()->IsClickable());
    // The new text makes a leak visible: if the click got past the lock, the origin's value name
    // would become "V" instead of staying "Value".
    panel->GetValueField()->SetText(zan_CString("V"));
    panel->GetStackButton()->BroadcastViewChanged();
    EXPECT_EQ(origin.GetValueName().ToStdString(), "Value");
}

TEST_F(Panels, TheStackPanelShowsItsWholeExplanationAndKeepsTheRestBelowIt) {
    zo_CCollectionComponent& source = Source("S", 3, true);
    zo_CCollectionComponent& target = NewCollection();
    SStackPanel stack(target, source);
    ASSERT_NE(stack.mPanel, nullptr);
    auto* intro = dynamic_cast<zan_CStaticTextView*>(stack.mPanel->FindViewById(zan_FourCC("Intr")));
    ASSERT_NE(intro, nullptr);
    const zan_CTextBoxShape& shape = intro->GetTextShape();
    EXPECT_EQ(shape.GetText().ToStdString(),
              "Stacking produces a collection with a Group attribute (names of the source attributes) and a "
              "Value attribute (values of the source attributes).");
    EXPECT_TRUE(intro->IsAutoSize());

    // The lines the text breaks into at the box's width, word by word, each one line high.
    const double width = shape.mBox.right - shape.mBox.left;
    // Measures with the box's own text style, so the lines worked out below use the same font as
    // the text shown. In the result h is the width and v the height of a line.
    const auto measure = [&](const std::string& iLine) {
        return zan_MeasureTextOnScreen(zan_CString(iLine.c_str()), shape.GetTextStyle());
    };
    std::istringstream words(shape.GetText().ToStdString());
    std::vector<std::string> lines;
    for (std::string word; words >> word;) {
        // A word joins the last line if that line, a space and the word still fit the width;
        // otherwise it starts a new line. The check for an empty list comes first because back()
        // needs at least one line, so the first word always starts one.
        if (!lines.empty() && measure(lines.back() + " " + word).h <= width)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    // With a single line the test would say nothing about wrapping, so at least two are required.
    ASSERT_GE(lines.size(), 2u);
    // Lines times line height: 4 lines of 12, for example, need a box at least 48 high.
    const double needed = static_cast<double>(lines.size()) * measure(lines.front()).v;
    EXPECT_GE(shape.mBox.bottom - shape.mBox.top, needed) << lines.size() << " lines, last: " << lines.back();

    const zan_SRect introFrame = FrameOf(intro);
    EXPECT_EQ(introFrame.left, 4);
    EXPECT_EQ(introFrame.right, 240);
    EXPECT_GE(introFrame.bottom, 50) << "never shorter than its place";
    // The remaining controls are placed from the bottom of the text, so the checks hold for any
    // font. With a bottom of 50, the group label runs from 58 to 76 and its field from 80 to 98,
    // the value label from 106 to 124 and its field from 128 to 146, and the button from 150 to
    // 174.
    const double below = introFrame.bottom;
    EXPECT_EQ(FrameOf(stack.mPanel->FindViewById(zan_FourCC("GrSt"))),
              zan_SRect(4, below + 8, 240, below + 26));
    EXPECT_EQ(FrameOf(stack.mPanel->GetGroupField()), zan_SRect(4, below + 30, 240, below + 48));
    EXPECT_EQ(FrameOf(stack.mPanel->FindViewById(zan_FourCC("VlSt"))),
              zan_SRect(4, below + 56, 240, below + 74));
    EXPECT_EQ(FrameOf(stack.mPanel->GetValueField()), zan_SRect(4, below + 78, 240, below + 96));
    EXPECT_EQ(FrameOf(stack.mPanel->GetStackButton()), zan_SRect(150, below + 100, 250, below + 124));
}

TEST_F(Panels, ATypedStackNameMarksTheDocumentChangedOnlyWhenItDiffers) {
    zo_CCollectionComponent& source = Source("S", 3, true);
    zo_CCollectionComponent& target = NewCollection();
    SStackPanel stack(target, source);
    zo_CStackAttributesOrigin& origin = stack.mOrigin;
    zo_CStackAttributesPanelView* panel = stack.mPanel;
    ASSERT_NE(panel, nullptr);
    // Clears whatever the setup may have marked, so that the flag tells only about the edits that
    // follow.
    mDocument.ClearModified();
    // The field is accepted with its text untouched; the panel has to compare the names and not
    // mark the document for every accepted edit.
    panel->GetValueField()->BroadcastCode(zan_kEditAccepted);
    EXPECT_FALSE(mDocument.IsModified()) << "the names as they were";
    panel->GetValueField()->SetText(zan_CString("Measure"));
    // Accepting the edit stores the name by itself; the stack button is not pressed in this test.
    panel->GetValueField()->BroadcastCode(zan_kEditAccepted);
    EXPECT_EQ(origin.GetValueName().ToStdString(), "Measure");
    EXPECT_TRUE(mDocument.IsModified()) << "the document keeps the names";
}

TEST_F(Panels, AnInspectorOpenWhileItsCollectionIsReadAgainShowsThePanelOfTheOriginRead) {
    // Reading the collection's record again (Revert Collection) installs a new origin and deletes the
    // old one; the inspector's panel kept the old one, and its next control read freed memory.
    using FMake =
        std::function<std::unique_ptr<zo_CSimulationModel>(zo_CCollection*, const zan_CComponentReference&)>;
    // Each case carries a factory and not a finished model, because a model is built for one
    // target and every round makes a new target.
    struct SCase {
        const char* mKind;
        FMake mMake;
    };
    const SCase cases[] = {
        {"sample",
         [](zo_CCollection* iCases, const zan_CComponentReference& iSource) {
             return std::make_unique<zo_CSamplerModel>(iCases, iSource);
         }},
        {"measures",
         [](zo_CCollection* iCases, const zan_CComponentReference& iSource) {
             return std::make_unique<zo_CMeasuresModel>(iCases, iSource);
         }},
    };
    // One spec serves both the writing and the reading, so the record is read in the format it was
    // written in.
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);
    zo_CCollectionComponent& source = Source("S", 5);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mKind);
        zo_CCollectionComponent& target = NewCollection();
        zo_CCollectionContent& content = *target.GetCollectionContent();
        (void)content.SetOrigin(c.mMake(&CollectionOf(target), source.GetReference()));
        content.SetSourceRef(source.GetReference());
        // Opened before the record is read again: the test is about an inspector that already
        // shows the old origin's panel.
        zo_CInspectorWindow* inspector = zo_CInspectorWindow::InspectComponent(mView.GetHandle(), target);
        ASSERT_NE(inspector, nullptr);
        zo_CInspectorTabView& tabs = *inspector->GetInspectorFrame()->GetTabView();
        // The origin's panel adds one tab after the standard ones, so its index is kStandardTabs.
        ASSERT_EQ(tabs.GetTabView()->GetTabCount(), zo_CInspectorTabView::kStandardTabs + 1);
        const zan_CString title = tabs.GetTabView()->GetTabText(zo_CInspectorTabView::kStandardTabs);

        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        target.WriteTo(out, spec);
        // Writing leaves the position at the end of the record; reading has to start from the
        // beginning.
        sink.SetPosition(0);
        zan_CReadStream in(sink, true);
        // Kept only to compare addresses. Revert deletes the origin it points to, so it must not
        // be dereferenced afterwards.
        const zo_CCollectionOrigin* before = &content.GetOrigin();
        target.Revert(in, spec);
        // Fetched again after Revert, since a reference taken earlier would belong to the deleted
        // origin.
        auto& read = dynamic_cast<zo_CSimulationModel&>(content.GetOrigin());
        ASSERT_NE(&read, before) << "the record's origin is a new one";

        // One panel, for the origin read, in the tab it had.
        ASSERT_EQ(tabs.GetTabView()->GetTabCount(), zo_CInspectorTabView::kStandardTabs + 1);
        EXPECT_EQ(tabs.GetTabView()->GetTabText(zo_CInspectorTabView::kStandardTabs), title);
        EXPECT_EQ(tabs.GetOrigin(), &read);
        // The origin's tab comes last, so its panel is the last page.
        auto* panel = dynamic_cast<zo_CSimulationPanelView*>(tabs.GetPages().back());
        ASSERT_NE(panel, nullptr);
        // Animation has to be on at first; otherwise the false below would not prove that the
        // click reached the origin just read.
        ASSERT_TRUE(read.GetAnimate());
        panel->GetAnimationBox()->SetState(false);
        panel->GetAnimationBox()->BroadcastViewChanged();
        EXPECT_FALSE(read.GetAnimate());
        // Closes this round's inspector so that none stays open on its target when the next round
        // begins.
        zo_CInspectorWindow::CloseInspectorsOf(target);
    }
}
