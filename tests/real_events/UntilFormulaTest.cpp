// The stop rule of a simulation through the real window system: Edit Formula (Ctrl+E) pressed while the
// count field of a measures collection's "Collect Measures" panel has the keyboard opens the formula
// editor on the panel's until formula.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/origins/derived/zo_CMeasuresPanelView.h"
#include "app/origins/derived/zo_CSimulationModel.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/text/zan_CTextButtonView.h"

#include <QApplication>

#include <X11/keysym.h>

namespace {

// Builds a measure on the cars, collects measures from them and opens the inspector on the new
// collection, then types an until formula into the editor and reads it back from the simulation
// model. The lookup helpers search again at each call and give null while there is nothing to
// find, so WaitUntil can poll them as windows open and close.
constexpr std::uint32_t kCollectMeasures = 38994;
constexpr std::uint32_t kInspect = 38983;

/// The first view of the kind in the tree under `iView`.
template <class View> View* FindView(zan_CView* iView) {
    // Tests the view itself before its subviews, depth first. A null view fails both casts and
    // gives null, so a caller need not check it.
    if (auto* found = dynamic_cast<View*>(iView))
        return found;
    if (auto* super = dynamic_cast<zan_CSuperView*>(iView))
        for (zan_CView* sub : super->GetSubViews())
            if (View* found = FindView<View>(sub))
                return found;
    return nullptr;
}

class UntilFormula : public CLessonFixture {
protected:
    // Takes the first collection frame that does not show mCars, which is the right one only while
    // the page holds no third collection.
    zo_CCollectionFrame* MeasuresFrame() {
        for (const auto& frame : mProgram->Frames().GetFrames())
            if (auto* collection = dynamic_cast<zo_CCollectionFrame*>(frame.get());
                collection != nullptr && collection->GetCollection() != mCars)
                return collection;
        return nullptr;
    }
    static zo_CMeasuresPanelView* Panel() {
        zo_CInspectorWindow* inspector = zo_CInspectorWindow::FindActiveInspector();
        return inspector != nullptr ? FindView<zo_CMeasuresPanelView>(inspector->GetInspectorFrame())
                                    : nullptr;
    }
    /// The shown formula editor's window; null when none is shown.
    static zo_CFormulaEditWindow* Editor() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* editor = dynamic_cast<zo_CFormulaEditWindow*>(window);
                editor != nullptr && window->isVisible())
                return editor;
        return nullptr;
    }
    static QPoint OkButton(zo_CFormulaEditWindow& iEditor) {
        return Middle(
            *iEditor.GetFrameView()->GetControlView()->GetButton(zo_CFormulaControlView::kOKButton));
    }
    // Reads the formula held by the panel's simulation model. Panel() is dereferenced unchecked,
    // so call this only once the panel has been found.
    static std::string UntilText() {
        zo_CFormula until;
        Panel()->GetSimulationModel().GetUntilFormula(until);
        return until.GetText().ToStdString();
    }
};

} // namespace

TEST_F(UntilFormula, CtrlEInTheCountFieldEditsTheStopRule) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    OnMain([&] {
        // AddAttribute fills in the reference that SetAttributeFormula then needs, so the
        // attribute comes before its formula.
        zo_CComplexThing& thing = *mCars->GetThing();
        zo_CAttributeReference mean;
        thing.AddAttribute(mean, zan_CString("meanMpg"), 0);
        auto formula = std::make_unique<zo_CFormula>();
        formula->SetFromKeystrokes(zan_CString("mean(mpg)"));
        thing.SetAttributeFormula(mean, std::move(formula));
    });
    CXTestInjector& input = mProgram->Input();
    // The type alone finds the cars' box while it is the one collection; after the command
    // MeasuresFrame has to tell two apart.
    input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kCollectMeasures));
    ASSERT_TRUE(WaitUntil([&] { return MeasuresFrame() != nullptr; }));
    CProgramUnderTest::Settle(300);
    input.Click(OnMain([&] { return Middle(*MeasuresFrame()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    // A panel can be in the view tree without being visible, and the click on its count field
    // needs it on the screen.
    ASSERT_TRUE(WaitUntil([&] { return Panel() != nullptr && Panel()->IsVisible(); }));
    CProgramUnderTest::Settle(300);
    // Starting from an empty formula, the comparison at the end cannot pass on one that was
    // already there.
    ASSERT_EQ(OnMain([] { return UntilText(); }), "");

    input.Click(OnMain([&] { return Middle(*Panel()->GetCountField()->GetSubViews().front()); }));
    CProgramUnderTest::Settle(200);
    input.Key(XK_e, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([] { return Editor() != nullptr; })) << "Ctrl+E opened no formula editor";
    // The title tells which formula the key reached; an open editor alone would not.
    EXPECT_EQ(OnMain([] { return Editor()->windowTitle().toStdString(); }), "until formula");
    CProgramUnderTest::Settle(200);
    input.Type("4");
    input.Click(OnMain([] { return OkButton(*Editor()); }));
    ASSERT_TRUE(WaitUntil([] { return Editor() == nullptr; }));
    // The expected text goes through the same SetFromKeystrokes and GetText, so the comparison
    // does not depend on how a formula writes "4".
    zo_CFormula typed;
    typed.SetFromKeystrokes(zan_CString("4"));
    const std::string expected = typed.GetText().ToStdString();
    EXPECT_TRUE(WaitUntil([&] { return UntilText() == expected; })) << OnMain([] { return UntilText(); });
}
