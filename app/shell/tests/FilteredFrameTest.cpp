// Filtered frames: the filter bar, the Add/Remove Filter toggle and its undoable command.
#include "ComponentTestKinds.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/shell/components/zo_CFilteredFrame.h"
#include "app/shell/components/zo_CToggleFilterCommand.h"
#include "app/shell/menus/zo_CToggleFilterHandler.h"

#include <gtest/gtest.h>

using namespace comptest;

namespace {

/// The content of a kind that filters the cases of its source.
class CFilterContent : public zo_CContent {
public:
    // These getters are const yet hand out a changeable filter, which is why mFilter is mutable.
    // The content's node and its case data are the same filter; the source node is whatever the
    // filter reads from.
    zo_CCaseDataNode* GetNode() const override { return &mFilter; }
    zo_CCaseDataNode* GetCaseData() const override { return &mFilter; }
    zo_CCaseDataNode* GetSourceNode() const override { return mFilter.GetSource(); }
    void SourceChanged(const zan_CComponentReference&, const zan_CComponentReference& iNew) override {
        mFilter.SetSource(ResolveSourceCollection(iNew));
    }
    mutable zo_CCaseDataFilter mFilter;
};

/// Its frame (`tsFF`), 300 by 245 unless made otherwise.
class CFilteredFrame : public zo_CFilteredFrame {
    ZAN_ARCHIVABLE_CLASS(CFilteredFrame, zo_CFilteredFrame, zan_FourCC("tsFF"))
    using zo_CFilteredFrame::zo_CFilteredFrame;
    // Gives null while the frame has no component. The static_cast holds because CFilteredKind
    // makes a CFilterContent in CreateContent; over another kind of component it would read the
    // wrong object.
    zo_CCaseDataFilter* GetFilter() const override {
        zan_CComponent* component = GetContainerEntry();
        return component != nullptr ? &static_cast<CFilterContent*>(component->GetContent())->mFilter
                                    : nullptr;
    }
    // The level has no fields, so both functions are empty; a field added to one needs its
    // counterpart in the other, in the same order.
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

class CFilteredKind : public zo_CComponent {
    ZAN_ARCHIVABLE_CLASS(CFilteredKind, zo_CComponent, zan_FourCC("tsFK"))
    explicit CFilteredKind(const zan_CStorageSpec& iSpec) : zo_CComponent(iSpec) { InstallHelper(); }
    std::int32_t GetKindNameIndex() const override { return 2; }
    void SetSourceRef(const zan_CComponentReference& iReference) override {
        static_cast<zo_CContent*>(GetContent())->SetSourceRef(iReference);
    }
    zo_CCaseDataFilter& Filter() const { return static_cast<CFilterContent*>(GetContent())->mFilter; }
    zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override {
        // The unique_ptr owns the frame while FinishCreate and RebuildContent run, so an exception
        // frees it. The release hands ownership to the caller with the raw pointer.
        auto frame = std::make_unique<CFilteredFrame>(*this, iWindow, iBounds);
        frame->FinishCreate();
        frame->RebuildContent();
        return frame.release();
    }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    std::unique_ptr<zan_CContent> CreateContent() override { return std::make_unique<CFilterContent>(); }
};

class FilteredFrames : public testing::Test, public CDocumentFixture {
protected:
    void SetUp() override {
        mCollection = &Add<CCollection>("People");
        mKind = &Add<CFilteredKind>();
        mKind->SetSourceRef(mCollection->GetReference());
    }
    // The default rectangle is 310 - 10 = 300 by 255 - 10 = 245, the height from which the checks
    // below count; the bar adds 20 to it.
    CFilteredFrame& MakeFrame(const zan_SRect& iRect = zan_SRect(10, 10, 310, 255)) {
        return static_cast<CFilteredFrame&>(Frame(*mKind, iRect));
    }
    // Returns the first attached handler that dynamic_cast accepts. A frame without one throws, so
    // the test stops here instead of going on with a bad reference.
    static zo_CToggleFilterHandler& ToggleOf(zan_CComponentFrame& iFrame) {
        for (zan_MEventHandler* handler : iFrame.GetAttachedHandlers())
            if (auto* toggle = dynamic_cast<zo_CToggleFilterHandler*>(handler))
                return *toggle;
        throw std::logic_error("no toggle");
    }
    // Sends the menu command straight to the handler, without a key press, and expects the handler
    // to report it as handled.
    void PressCtrlF(zan_CComponentFrame& iFrame) {
        zan_CMenuEvent event = MenuEvent(zo_CToggleFilterHandler::kCommandId);
        EXPECT_TRUE(ToggleOf(iFrame).DoMenuCommand(event));
    }
    static double Height(const zan_CView& iView) {
        zan_SPoint size;
        iView.GetSize(size);
        return size.v;
    }
    static zan_SRect FrameOfBar(const zo_CFilteredFrame& iFrame) {
        zan_SRect rect;
        iFrame.GetFilterBar()->GetFrame(rect);
        return rect;
    }
    zan_CString UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo;
    }

    CCollection* mCollection = nullptr;
    CFilteredKind* mKind = nullptr;
};

} // namespace

TEST_F(FilteredFrames, CtrlFShowsTheBarLengthensTheFrameAndStartsEditing) {
    CFilteredFrame& frame = MakeFrame();
    zo_CFormulaBarView& bar = *frame.GetFilterBar();
    EXPECT_FALSE(bar.IsShown());
    // The bar is 265 - 245 = 20 high and already lies where it will be shown, so its rectangle
    // stays the same below while the frame grows by 20 to take it in.
    EXPECT_EQ(FrameOfBar(frame), zan_SRect(0, 245, 300, 265)); // hidden just below the frame
    EXPECT_EQ(bar.GetShownText(), zan_CString("<new filter>"));

    PressCtrlF(frame);
    EXPECT_TRUE(mKind->Filter().IsFilterEnabled());
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(Height(frame), 265.0);
    EXPECT_EQ(FrameOfBar(frame), zan_SRect(0, 245, 300, 265));
    EXPECT_TRUE(bar.IsEditing());
    EXPECT_EQ(UndoText(), zan_CString("&Undo Add Filter"));

    // The second press is a step of its own in the history, so two undos follow: the first brings
    // back the bar at 265, the second returns to the bare 245.
    PressCtrlF(frame);
    EXPECT_FALSE(bar.IsShown());
    EXPECT_EQ(Height(frame), 245.0);
    EXPECT_EQ(UndoText(), zan_CString("&Undo Remove Filter"));

    mDocument.mHistory.Undo();
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(Height(frame), 265.0);
    mDocument.mHistory.Undo();
    EXPECT_FALSE(bar.IsShown());
    EXPECT_EQ(Height(frame), 245.0);
}

TEST_F(FilteredFrames, TheBarShowsTheNewNameOfAnAttributeItsFormulaNames) {
    // The bar keeps a copy of the filter's formula to edit: after a rename it must not offer the old name,
    // which an accepted edit would make the filter's again.
    zo_RegisterDataModel();
    zo_RegisterFormulaLanguage();
    zo_CCollection& people = mCollection->Collection();
    zo_CAttributeReference age;
    people.AddAttribute(age, zan_CString("age"), 0);
    people.AppendCases(2);
    // With ages 2 and 7, age>3 passes just the second case. The count of 1 after the rename shows
    // that the formula still evaluates, not merely that its text changed.
    people.SetCaseDouble(0, age, 2.0);
    people.SetCaseDouble(1, age, 7.0);
    CFilteredFrame& frame = MakeFrame();
    PressCtrlF(frame);
    // The expected texts come from formulas built from keystrokes in the same way, so the checks
    // don't depend on how keystrokes become displayed text.
    const auto formula = [](const char* iKeys) {
        auto made = std::make_unique<zo_CFormula>();
        made->SetFromKeystrokes(zan_CString(iKeys));
        return made;
    };
    mKind->Filter().SetFilterFormula(formula("age>3"));
    zo_CFormulaBarView& bar = *frame.GetFilterBar();
    ASSERT_EQ(bar.GetShownText(), formula("age>3")->GetText());
    ASSERT_EQ(mKind->Filter().GetCaseCount(), 1);
    people.RenameAttribute(age, zan_CString("years"));
    EXPECT_EQ(bar.GetShownText(), formula("years>3")->GetText());
    EXPECT_EQ(mKind->Filter().GetFilterFormula()->GetText(), formula("years>3")->GetText());
    EXPECT_EQ(mKind->Filter().GetCaseCount(), 1);
    // So with a measure of the collection.
    zo_CComplexThing& thing = *people.GetThing();
    zo_CAttributeReference least;
    thing.AddAttribute(least, zan_CString("least"), 0);
    // With least at 3 the ages 2 and 7 again leave one case, before and after the measure is
    // renamed.
    thing.SetNumber(least, 3.0);
    mKind->Filter().SetFilterFormula(formula("years>least"));
    ASSERT_EQ(mKind->Filter().GetCaseCount(), 1);
    thing.RenameAttribute(least, zan_CString("floor"));
    EXPECT_EQ(bar.GetShownText(), formula("years>floor")->GetText());
    EXPECT_EQ(mKind->Filter().GetFilterFormula()->GetText(), formula("years>floor")->GetText());
    EXPECT_EQ(mKind->Filter().GetCaseCount(), 1);
}

TEST_F(FilteredFrames, TheContentKeepsItsPlaceWhileTheBarComesAndGoes) {
    CFilteredFrame& frame = MakeFrame();
    zo_CTitleBarView title(&frame, zan_SRect(0, 0, 300, 22), zan_FourCC("tstt"), mKind);
    // A fixed top with a following bottom makes the title stretch with its frame. Had the bar's 20
    // units been passed on to the subviews, the title would be 42 high instead of 22.
    title.SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindRightFollows | zan_kBindBottomFollows);
    PressCtrlF(frame);
    EXPECT_EQ(Height(title), 22.0);
    PressCtrlF(frame);
    EXPECT_EQ(Height(title), 22.0);
    // An ordinary resize still moves the subviews by their bindings.
    frame.SetSize(zan_SPoint(300, 265));
    // The frame goes from 245 to 265, and the title's bottom edge follows: 22 + 20 = 42.
    EXPECT_EQ(Height(title), 42.0);
}

TEST_F(FilteredFrames, ACollapsedFrameIsFirstExpanded) {
    CFilteredFrame& frame = MakeFrame();
    frame.Collapse();
    ASSERT_TRUE(frame.IsCollapsedPending());
    PressCtrlF(frame);
    EXPECT_FALSE(frame.IsCollapsedPending());
    zan_SPoint size;
    frame.GetSize(size);
    // The frame was made 245 high but expands to 250, so the result is 250 + 20 = 270, not 265.
    EXPECT_EQ(size, zan_SPoint(300.0, 270.0)); // 300 by 250, then the bar
}

TEST_F(FilteredFrames, AFrameBuiltWithTheFilterOnShowsTheBarInside) {
    // The filter is switched on directly, before the frame exists, so no command runs that would
    // lengthen the frame.
    mKind->Filter().SetFilterEnabled(true);
    CFilteredFrame& frame = MakeFrame();
    EXPECT_TRUE(frame.GetFilterBar()->IsShown());
    // Here the bar takes the lowest 20 units of the frame, from 245 - 20 = 225, and the height
    // stays as made.
    EXPECT_EQ(FrameOfBar(frame), zan_SRect(0, 225, 300, 245));
    EXPECT_EQ(Height(frame), 245.0);
}

TEST_F(FilteredFrames, TheItemNamesTheStateAndNeedsACollectionUpstream) {
    CFilteredFrame& frame = MakeFrame();
    zo_CToggleFilterHandler& toggle = ToggleOf(frame);
    zan_CString text;
    EXPECT_TRUE(toggle.IsEnabled());
    ASSERT_TRUE(toggle.GetItemText(true, text));
    EXPECT_EQ(text, zan_CString("Add &Filter"));
    // The state changes without the toggle's help, yet the next text follows it: the text has to
    // come from the filter's present state, not from the last command.
    mKind->Filter().SetFilterEnabled(true);
    ASSERT_TRUE(toggle.GetItemText(true, text));
    EXPECT_EQ(text, zan_CString("Remove &Filter"));

    // An empty reference leaves the filter without a collection to draw cases from, and the item
    // goes disabled.
    mKind->SetSourceRef(zan_CComponentReference());
    EXPECT_FALSE(toggle.IsEnabled());
}

TEST_F(FilteredFrames, AToggleToTheCurrentStateIsNotUndoable) {
    CFilteredFrame& frame = MakeFrame();
    // The filter starts off, so a command asking for off would change nothing and must not become
    // an undo step. Neither command is run; the question is put to them as constructed.
    zo_CToggleFilterCommand same(&mDocument, mKind->Filter(), *frame.GetFilterBar(), false);
    EXPECT_FALSE(same.IsUndoable());
    zo_CToggleFilterCommand other(&mDocument, mKind->Filter(), *frame.GetFilterBar(), true);
    EXPECT_TRUE(other.IsUndoable());
}
