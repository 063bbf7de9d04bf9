// The stacked formula view: one numbered function view per formula, rebuilt on membership changes, one
// view selected at a time.
#include "app/formula_editor/zo_CFunctionView.h"
#include "app/formula_editor/zo_CStackedFormulaView.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One object serves as the list, the list's owner and the notifier, so the test can change
// formulas and announce the change through the same pointer the stack was given.
class COwner : public zo_MFormulaList, public zo_MFormulaListOwner, public zan_MNotifier {
public:
    int16_t CountFormulas() const override { return static_cast<int16_t>(mFormulas.size()); }
    zo_CFormula* GetFormula(int16_t iIndex) override {
        // The pointer refers into the vector's own storage, so a later Add can reallocate and
        // leave it dangling; an index outside the list gives null.
        return iIndex >= 0 && iIndex < CountFormulas() ? &mFormulas[static_cast<size_t>(iIndex)] : nullptr;
    }
    void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool) override {
        mFormulas[static_cast<size_t>(iIndex)].CopyExpressionFrom(iFormula);
    }
    zo_MFormulaList* GetFormulaList(int32_t) override { return this; }
    // Adding sends no broadcast, so callers must send FLfi themselves before expecting the stack
    // to show the new formula.
    void Add(const char* iKeys) {
        mFormulas.emplace_back();
        mFormulas.back().SetFromKeystrokes(zan_CString(iKeys));
    }
    std::vector<zo_CFormula> mFormulas;
};

std::vector<zo_CFunctionView*> Views(const zo_CStackedFormulaView& iStack) {
    std::vector<zo_CFunctionView*> views;
    // A subview of another type would come back as a null entry, keeping positions aligned with
    // the stack's own order.
    for (zan_CView* view : iStack.GetSubViews())
        views.push_back(dynamic_cast<zo_CFunctionView*>(view));
    return views;
}

TEST(StackedFormulaView, NumbersRebuildsAndSelectsOne) {
    COwner owner;
    zo_CStackedFormulaView stack(nullptr, zan_SRect(0, 0, 300, 0), zan_FourCC("STfv"), &owner, 0);
    stack.SetLabelString(1181, 0);
    stack.Rebuild();
    zan_SPoint extent;
    stack.GetExtent(extent);
    EXPECT_TRUE(stack.GetSubViews().empty());
    EXPECT_EQ(extent.v, 0.0) << "an empty list gives an empty column";

    owner.Add("mean(x)");
    owner.Add("x+1");
    owner.BroadcastCode(zan_FourCC("FLfi"));
    std::vector<zo_CFunctionView*> views = Views(stack);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->GetLabelText().ToStdString(), "<new filter>1 = ");
    EXPECT_EQ(views[1]->GetLabelText().ToStdString(), "<new filter>2 = ");
    zan_SPoint first, second;
    views[0]->GetExtent(first);
    views[1]->GetExtent(second);
    stack.GetExtent(extent);
    // The column is exactly as tall as its two views together, with no gap or padding.
    EXPECT_EQ(extent.v, first.v + second.v);
    zan_SRect frame;
    views[1]->GetFrame(frame);
    EXPECT_EQ(frame.top, first.v) << "stacked from the top";

    // Broadcasting the mouse-down code from each view simulates two clicks in turn; the second
    // must also clear the first selection.
    views[0]->BroadcastCode(zan_kSelectableMouseDown);
    views[1]->BroadcastCode(zan_kSelectableMouseDown);
    EXPECT_FALSE(views[0]->IsSelected());
    EXPECT_TRUE(views[1]->IsSelected());

    owner.Add("3");
    owner.BroadcastCode(zan_FourCC("FLfi"));
    ASSERT_EQ(stack.GetSubViews().size(), 3u);
    // Views are fetched again because a rebuild may replace them, and index 2 carries the
    // one-based number 3.
    EXPECT_EQ(Views(stack)[2]->GetLabelText().ToStdString(), "<new filter>3 = ");
}

} // namespace
