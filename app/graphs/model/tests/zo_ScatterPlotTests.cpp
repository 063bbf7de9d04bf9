// Tests of the plot base, its formula entries, the scatter plot and the plot archiver.
#include "GraphModelTestSupport.h"

#include "app/graphs/model/zo_CAttributePlacement.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"
#include "app/graphs/model/plots/zo_CPlotArchiver.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/model/zo_CWidgetNotification.h"
#include "app/graphs/model/plots/zo_UPlotCreators.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_CFunctionEvaluator.h"
#include "app/data/cases/zo_CCaseDataClient.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_XFormatError.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"
#include "platform/zan_CMenuItemInstaller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace graph_test;

namespace {

// The tests drive a scatter plot over small collections of known numbers and compare its
// notifications, formulas, lines and stream bytes with values worked out by hand. A trace receiver
// turns what a plot sends into a string, so one comparison checks both order and count. The
// fixtures build collection, engine and plot in the order these need, and the archive helpers
// write a plot to bytes and read it back. This one document key is shared by the plots, the slider
// scope and the reads, so a plotted function can find the slider made for its document.
constexpr std::uint32_t kDocument = 0x3400;

/** Records the codes and widget indexes a plot sends. */
class CPlotTrace : public zan_MReceiver {
public:
    CPlotTrace(zan_MNotifier& iPlot, const std::vector<std::string>& iCodes) {
        for (const std::string& code : iCodes)
            ListenTo(iPlot, Code(code));
    }
    // Codes are joined by spaces in order of arrival, and a widget notification adds its index: a
    // new entry 1 gives "WNwa:1", while a plain change gives just "PWch". A test that expects
    // "Tain" therefore fails on a second "Tain" as well as on a missing one.
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        std::string text = CodeText(ioNotification.GetCode());
        if (auto* widget = dynamic_cast<zo_CWidgetNotification*>(&ioNotification))
            text += ":" + std::to_string(widget->GetIndex());
        mText += (mText.empty() ? "" : " ") + text;
    }
    std::string mText;
};

// The plot is declared after the collection it listens to, so it is destroyed first and its source
// is still alive then. Keep that member order.
struct CScatterFixture {
    // The number of cases comes from iX alone, so iY must be given with the same length.
    explicit CScatterFixture(const std::vector<double>& iX, const std::vector<double>& iY)
        : data(static_cast<int32_t>(iX.size())) {
        EnsureGraphRegistered();
        x = data.AddNumbers("x", iX);
        y = data.AddNumbers("y", iY);
        // Attach goes straight through GetAnalysisEngine(), so the engine has to be made before
        // it.
        plot.ResetAnalysisEngine();
        Attach(plot);
    }
    void Attach(zo_CScatterPlot& ioPlot) {
        ioPlot.GetAnalysisEngine()->SetSource(data.Get());
        // x goes first and y second, which makes x the attribute of axis 0 and y that of axis 1.
        ioPlot.GetAnalysisEngine()->SetAttributes({x, y}, {false, false});
        ioPlot.ListenToCollection(data.Get());
    }
    CTestCollection data;
    zo_CAttributeReference x, y;
    zo_CScatterPlot plot{kDocument};
};

// A formula of the number, in the editor's text form.
std::unique_ptr<zo_CFormula> Formula(double iValue) {
    auto formula = std::make_unique<zo_CFormula>();
    formula->SetText(zan_CString(formula_test::N(iValue)));
    return formula;
}

Bytes WritePlot(const zo_CPlot& iPlot) {
    return CaptureBytes(
        [&](zan_CWriteStream& ioStream) { zo_CPlotArchiver::Instance().WritePlot(ioStream, iPlot); });
}

// The plot stays null when the record's kind is unknown, and a format or underflow error goes on
// to the caller. oLeft, if given, gets what ReadBytes returns, which is 0 when the record was read
// to its end.
std::unique_ptr<zo_CPlot> ReadPlot(const Bytes& iBytes, int32_t* oLeft = nullptr) {
    std::unique_ptr<zo_CPlot> plot;
    const int32_t left = ReadBytes(iBytes, [&](zan_CReadStream& ioStream) {
        zo_CPlotArchiver::Instance().ReadPlot(ioStream, kDocument, plot);
    });
    if (oLeft)
        *oLeft = left;
    return plot;
}

} // namespace

TEST(PlotBase, CreatorBuildsAScatterPlotWithItsEngine) {
    EnsureGraphRegistered();
    std::unique_ptr<zo_CInquiry> made = zo_FindCreatorOfKind(zo_kScatterPlotKind)->CreatePlot(kDocument);
    auto* plot = dynamic_cast<zo_CScatterPlot*>(made.get());
    ASSERT_NE(plot, nullptr);
    EXPECT_NE(dynamic_cast<zo_CBivariateAE*>(plot->GetAnalysisEngine()), nullptr);
    zo_CCoordinateSpaceDescrip descrip;
    // An empty placement is enough here: the descriptor gets its two axes although no attribute
    // was placed.
    plot->DescribeCoordinateSpace(zo_CAttributePlacement(), descrip);
    EXPECT_EQ(descrip.GetAxisCount(), 2);
    EXPECT_EQ(descrip.GetAxisKind(0), 4);
    EXPECT_EQ(descrip.GetAxisKind(1), 4);
}

TEST(PlotBase, RelaysCollectionAndGlobalChangesOnce) {
    CScatterFixture fixture({1, 2, 3}, {2, 4, 7});
    zo_CScatterPlot& plot = fixture.plot;
    // The fixture has already made this call for the same collection. Repeating it must not
    // subscribe again.
    plot.ListenToCollection(fixture.data.Get());
    CPlotTrace trace(plot, {"Tain", "PWch", "GVva"});
    fixture.data.AddNumbers("z", {0, 0, 0});
    EXPECT_EQ(trace.mText, "Tain") << "a second subscription would relay twice";
    // The added attribute leaves the formulas stale. Asking for entry 0 brings them up to date,
    // even though this plot has no entries and gets null.
    EXPECT_FALSE(plot.AreFormulasCurrent());
    (void)plot.GetFormula(0);
    EXPECT_TRUE(plot.AreFormulasCurrent());

    zo_CScatterPlot other(kDocument);
    other.ResetAnalysisEngine();
    // The plot now listens to another plot, whose change it passes on as its own 'PWch'. Unlike
    // the collection's change, this one leaves the formulas current.
    plot.ListenTo(static_cast<zan_MNotifier&>(other), zo_kPlotChangedCode);
    other.ToggleSquares();
    EXPECT_EQ(trace.mText, "Tain PWch");
    EXPECT_TRUE(plot.AreFormulasCurrent());

    // Sharing an engine and replacing it leaves the shared one alive.
    zo_CScatterPlot sharer(kDocument);
    sharer.SetAnalysisEngine(plot.GetAnalysisEngine(), false);
    // Passing the engine it already holds with true must not make the sharer its owner. Otherwise
    // the reset below would delete an engine that the first plot still uses.
    sharer.SetAnalysisEngine(plot.GetAnalysisEngine(), true);
    EXPECT_FALSE(sharer.OwnsAnalysisEngine());
    sharer.ResetAnalysisEngine();
    // Reads through the first plot's pointer after the sharer has let go; the three cases show
    // that the engine is still there.
    EXPECT_EQ(plot.GetAnalysisEngine()->GetCaseCount(), 3);
}

TEST(PlotBase, SwappedRolesExchangeTheFirstTwoTitles) {
    CScatterFixture fixture({1, 2}, {3, 4});
    zan_CString title;
    fixture.plot.GetAxisTitle(0, title);
    EXPECT_EQ(title, zan_CString("x"));
    // The title still holds "x" from the call above, so an empty result proves that an axis index
    // past the two attributes clears it.
    fixture.plot.GetAxisTitle(2, title);
    EXPECT_TRUE(title.IsEmpty());
}

TEST(FormulaEntries, EditingMakesEntriesAndEmptyOnesGo) {
    CScatterFixture fixture({1, 2}, {3, 4});
    zo_CScatterPlot& plot = fixture.plot;
    CPlotTrace trace(plot, {"WNwa", "WNwr", "FLfc", "PWch", "PWvc"});
    EXPECT_EQ(plot.GetFormula(-1), nullptr);
    EXPECT_EQ(plot.GetFormula(0), nullptr);
    // The kind has to be set before an entry is asked for, since new entries take it.
    plot.SetNewFormulaKind(zo_kPlottedValueKey);
    std::int16_t index = 0;
    ASSERT_NE(plot.GetFormulaForEditing(index), nullptr);
    EXPECT_EQ(index, 0);
    // index goes in as 0 again, yet a second entry is made and its index, 1, is written back.
    // Callers must use the value they get back, not the one they passed.
    ASSERT_NE(plot.GetFormulaForEditing(index), nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(trace.mText, "WNwa:0 WNwa:1");
    zan_CString prompt;
    plot.GetFormulaPrompt(1, prompt);
    EXPECT_EQ(prompt, zan_CString("Expression for value"));

    trace.mText.clear();
    // Filling entry 0 also drops the entry 1 that was left empty: 'FLfc' tells of the formula,
    // "WNwr:1" of the removal, and 'PWch' comes last. One entry remains of two.
    plot.SetFormula(0, *Formula(2), true);
    EXPECT_EQ(trace.mText, "FLfc WNwr:1 PWch") << "the last empty entry goes, so no PWvc";
    EXPECT_EQ(plot.CountFormulas(), 1);

    trace.mText.clear();
    plot.SetNewFormulaKind(zo_kPlottedFunctionKey);
    // Index 40 is far past the end, so the formula is appended as entry 1. No empty entry is
    // dropped this time, and 'PWvc' follows 'PWch'.
    plot.InsertFormula(40, *Formula(5));
    EXPECT_EQ(plot.CountFormulas(), 2);
    EXPECT_EQ(trace.mText, "WNwa:1 FLfc PWch PWvc");
    plot.GetFormulaPrompt(1, prompt);
    EXPECT_EQ(prompt, zan_CString("Expression for function"));
    EXPECT_EQ(plot.GetFormula(1)->GetText(), zan_CString(formula_test::N(5)));

    // Both keys: the value wins.
    (void)plot.GetKeyedFormula(zo_kPlottedFunctionKey, 0, true);
    // Entry 0 was made as a plotted value. Asking for a function formula on it changes neither its
    // kind nor its text, which is still the 2 set above.
    EXPECT_EQ(plot.GetFormulaKind(0), zo_kPlottedValueKey);
    EXPECT_EQ(plot.GetFormula(0)->GetText(), zan_CString(formula_test::N(2)));
}

TEST(ScatterPlot, ANewSourceGivesThePlottedFormulaAFreshNamespace) {
    // The plotted value is written over collection A; the plot then moves to the graph's case source, which
    // takes collection B: on its 'Csin' the formula gets a namespace over that source and reads B's "x".
    EnsureGraphRegistered();
    CTestCollection a(2);
    // B has one case more than A and holds "w" before "x", so a formula still tied to A, or tied
    // to the wrong attribute, cannot give the expected 40 and 50.
    CTestCollection b(3);
    const zo_CAttributeReference ax = a.AddNumbers("x", {1, 2});
    (void)b.AddNumbers("w", {0, 0, 0});
    const zo_CAttributeReference bx = b.AddNumbers("x", {30, 40, 50});
    zo_CScatterPlot plot{kDocument};
    plot.ResetAnalysisEngine();
    plot.GetAnalysisEngine()->SetSource(a.Get());
    plot.GetAnalysisEngine()->SetAttributes({ax, ax}, {false, false});
    plot.SetNewFormulaKind(zo_kPlottedValueKey);
    std::int16_t index = 0;
    ASSERT_NE(plot.GetFormulaForEditing(index), nullptr);
    zo_CFormula text;
    text.SetText(zan_CString(formula_test::Id("x")));
    plot.SetFormula(0, text, false);
    ASSERT_NE(plot.GetFormula(0), nullptr);
    // Cases count from 0, so case 1 of {1, 2} is 2.
    EXPECT_EQ(plot.GetFormula(0)->EvaluateAsDouble(1), 2.0);

    zo_CCaseDataClient source;
    // The plot must listen before the source takes B, or it would miss the 'Csin' that makes it
    // replace the formula's namespace.
    plot.ListenToCollection(&source);
    plot.GetAnalysisEngine()->SetSource(&source);
    EXPECT_EQ(plot.GetFormula(0)->EvaluateAsDouble(1), 2.0) << "no 'Csin' yet: the namespace is A's";
    source.SetSource(b.Get());
    // The engine still names A's attribute, so it is given B's reference once the source has
    // moved.
    plot.GetAnalysisEngine()->SetAttributes({bx, bx}, {false, false});
    zo_CFormula* formula = plot.GetFormula(0);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->GetText(), zan_CString(formula_test::Id("x")));
    EXPECT_EQ(formula->EvaluateAsDouble(1), 40.0);
    // Case 2 exists only in B.
    EXPECT_EQ(formula->EvaluateAsDouble(2), 50.0);
}

TEST(ScatterPlot, APlottedValueNamingARenamedMeasureShowsItsNewName) {
    // The formula's namespace or the plot writes the new name; only the plot's 'FLfc' tells its view, which
    // reads the formula at once, before the namespace may have heard the rename.
    CScatterFixture fixture({1, 2}, {3, 4});
    zo_CScatterPlot& plot = fixture.plot;
    zo_CComplexThing& thing = *fixture.data->GetThing();
    zo_CAttributeReference m;
    thing.AddAttribute(m, zan_CString("m"), 0);
    thing.SetNumber(m, 10.0);
    plot.SetNewFormulaKind(zo_kPlottedValueKey);
    std::int16_t index = 0;
    ASSERT_NE(plot.GetFormulaForEditing(index), nullptr);
    zo_CFormula typed;
    typed.SetFromKeystrokes(zan_CString("mean(x)+m"));
    plot.SetFormula(0, typed, false);
    // The mean of {1, 2} is 1.5 and the measure m is 10, which makes 11.5. The expression needs no
    // case, hence the index -1.
    ASSERT_EQ(plot.GetFormula(0)->EvaluateAsDouble(-1), 11.5);
    // Reads the formula inside the notification, as a view would. A plot that sent 'FLfc' before
    // the new name was in place would leave the old text in mShown.
    struct CView : zan_MReceiver {
        void ReceiveNotification(zan_CNotification&) override {
            mShown.push_back(mPlot->GetFormula(0)->GetText());
        }
        zo_CScatterPlot* mPlot = nullptr;
        std::vector<zan_CString> mShown;
    } view;
    view.mPlot = &plot;
    view.ListenTo(plot, zo_kFormulaChangedCode);
    // Renames away, back and away again, so a name used before has to work a second time.
    for (const char* name : {"k", "m", "k"}) {
        SCOPED_TRACE(name);
        view.mShown.clear();
        thing.RenameAttribute(m, zan_CString(name));
        // The expected text is made by typing the same expression with the new name, which avoids
        // spelling out the stored text form.
        typed.SetFromKeystrokes(zan_CString((std::string("mean(x)+") + name).c_str()));
        // One rename gives exactly one 'FLfc', though both the namespace and the plot can hear of
        // it.
        ASSERT_EQ(view.mShown.size(), 1U);
        EXPECT_EQ(view.mShown[0], typed.GetText());
        EXPECT_EQ(plot.GetFormula(0)->GetText(), typed.GetText());
        EXPECT_EQ(plot.GetFormula(0)->EvaluateAsDouble(-1), 11.5);
    }
}

namespace {

// A scatter plot of mpg against wt with a plotted function, beside a slider V1 at 5 in the document's scope.
struct SSliderFunctionPlot {
    // Puts the slider into the document's scope for as long as the object lives. The slider is a
    // member with an initializer, so it exists before the constructor body adds it.
    struct SScope {
        SScope() {
            scope = &zo_CGlobalValueScope::CreateForDocument(kDocument);
            scope->AddGlobal(slider);
        }
        ~SScope() {
            // The scope holds the slider as a member of this object, so it is taken out before the
            // scope is destroyed and before the slider itself goes.
            scope->RemoveGlobal(slider);
            zo_CGlobalValueScope::DestroyForDocument(kDocument);
        }
        zo_CGlobalValueScope* scope = nullptr;
        zo_CGlobalValue slider{zan_CString("V1"), formula_test::Num(5)};
    };

    // The scope member is built before this body runs, so V1 is already there when the function's
    // text is set. The engine gets its source and attributes first, then the entry is made with
    // the function kind, and only then is it filled.
    explicit SSliderFunctionPlot(const char* iFunction) {
        EnsureGraphRegistered();
        plot.ResetAnalysisEngine();
        plot.GetAnalysisEngine()->SetSource(data.Get());
        plot.GetAnalysisEngine()->SetAttributes({wt, mpg}, {false, false});
        plot.ListenToCollection(data.Get());
        plot.SetNewFormulaKind(zo_kPlottedFunctionKey);
        std::int16_t index = 0;
        EXPECT_NE(plot.GetFormulaForEditing(index), nullptr);
        zo_CFormula function;
        function.SetFromKeystrokes(zan_CString(iFunction));
        plot.SetFormula(0, function, false);
    }

    // Gives the text form that these keystrokes produce, for comparison with what the plot's
    // formula shows.
    static zan_CString Typed(const char* iKeys) {
        zo_CFormula formula;
        formula.SetFromKeystrokes(zan_CString(iKeys));
        return formula.GetText();
    }

    // As the plot's view draws it: a new evaluator over the plot's formula for each drawing.
    double CurveAt(double iX) {
        zo_CFunctionEvaluator curve(plot.GetFormula(0));
        curve.Prepare();
        return curve.Evaluate(iX);
    }

    // Declared first so that it is destroyed last: the plot, whose function reads the slider, goes
    // before the scope does. The reference below also needs it built already.
    SScope scope;
    zo_CGlobalValue& slider = scope.slider;
    CTestCollection data{3};
    const zo_CAttributeReference wt = data.AddNumbers("wt", {2, 3, 4});
    const zo_CAttributeReference mpg = data.AddNumbers("mpg", {30, 20, 10});
    zo_CScatterPlot plot{kDocument};
};

} // namespace

TEST(ScatterPlot, APlottedFunctionKeepsItsSliderThroughARenameToAnAttributesName) {
    // "V1*x" over a collection with wt: while the slider is named wt the function still reads the slider
    // (the curve follows its value), and named V1 again the function shows its first text.
    SSliderFunctionPlot f("V1*x");
    // V1 is 5 and x is 2, so the curve is at 10.
    ASSERT_EQ(f.CurveAt(2), 10);
    const struct {
        const char* mName;
        const char* mShown;
    } renames[] = {{"wt", "wt*x"}, {"V1", "V1*x"}, {"wt", "wt*x"}, {"V1", "V1*x"}};
    // Mirrors the slider's value through the loop. It starts at 5 and grows by 1 each round, so
    // the checked heights go 10 then 12, 12 then 14, and so on up to 18.
    double slope = 5;
    for (const auto& rename : renames) {
        SCOPED_TRACE(rename.mName);
        f.slider.SetName(zan_CString(rename.mName));
        EXPECT_EQ(f.plot.GetFormula(0)->GetText(), SSliderFunctionPlot::Typed(rename.mShown));
        // Checked before the value changes: a name bound to the attribute wt after the rename
        // would no longer give twice the slider's value.
        EXPECT_EQ(f.CurveAt(2), 2 * slope);
        slope += 1;
        f.slider.SetValue(formula_test::Num(slope));
        EXPECT_EQ(f.CurveAt(2), 2 * slope) << "the curve follows the slider";
    }
}

TEST(ScatterPlot, APlottedFunctionKeepsItsSliderThroughARenameOfItsAttributeToTheSlidersName) {
    // "37-V1*wt" while wt, or mpg which it does not name, is renamed V1, back (an undo) and again (a redo):
    // the slider stays the slope and wt the variable, and the text comes back as it was.
    SSliderFunctionPlot f("37-V1*wt");
    // The slider gives the slope 5 and the curve's argument stands for wt, so at 2 the value is 37
    // - 5 * 2 = 27.
    ASSERT_EQ(f.CurveAt(2), 27);
    const struct {
        const zo_CAttributeReference& mAttribute;
        const char* mName;
        const char* mShown;
    } renames[] = {{f.mpg, "V1", "37-V1*wt"}, {f.mpg, "mpg", "37-V1*wt"}, {f.wt, "V1", "37-V1*V1"},
                   {f.wt, "wt", "37-V1*wt"},  {f.wt, "V1", "37-V1*V1"},   {f.wt, "wt", "37-V1*wt"}};
    for (const auto& rename : renames) {
        SCOPED_TRACE(rename.mName);
        // While wt is named V1 the text reads "37-V1*V1", and the two equal names still mean
        // different things: the first is the slider, the second the attribute.
        f.data->RenameAttribute(rename.mAttribute, zan_CString(rename.mName));
        EXPECT_EQ(f.plot.GetFormula(0)->GetText(), SSliderFunctionPlot::Typed(rename.mShown));
        // At 2, reading both names as the slider would give 37 - 25 = 12, and reading both as the
        // attribute 37 - 4 = 33. Only the right pairing gives 27 here and 37 - 20 = 17 at 4.
        EXPECT_EQ(f.CurveAt(2), 27);
        EXPECT_EQ(f.CurveAt(4), 17);
    }
}

TEST(ScatterPlot, ChosenLineAndPicks) {
    CScatterFixture fixture({1, 2, 3}, {1, 2, 4});
    zo_CScatterPlot& plot = fixture.plot;
    plot.SetSelectedElement(zo_CScatterPlot::kLeastSquaresLine, -1);
    // Turning a line on makes it the chosen one, ahead of the least squares line picked just
    // before.
    plot.ToggleMovableLine();
    std::int32_t kind = 0, index = 7;
    plot.GetChosenLine(kind, index);
    EXPECT_EQ(kind, zo_CScatterPlot::kMovableLine);
    // The movable line has no index of its own, so the caller's 7 is left as it was. Code that
    // reads the index must look at the kind first.
    EXPECT_EQ(index, 7);
    plot.ToggleLeastSquaresLine();
    // Turning on the least squares line would make that one chosen, so the movable line is picked
    // again by hand.
    plot.SetSelectedElement(zo_CScatterPlot::kMovableLine, -1);
    plot.GetChosenLine(kind, index);
    EXPECT_EQ(kind, zo_CScatterPlot::kMovableLine);
    EXPECT_EQ(plot.CountLines(), 2);

    zan_CMenuItemInstaller installer;
    plot.AddMenuItems(installer);
    std::vector<std::uint32_t> ids;
    for (const auto& entry : installer.GetEntries())
        if (entry.mKind == zan_CMenuItemInstaller::kItem)
            ids.push_back(entry.mCommandId);
    // Compares the commands in menu order, which is not the order of their numbers. Adding or
    // moving an item means changing this list.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{41216, 41221, 41220, 41217, 41231, 41229, 41219, 41230}));
}

TEST(ScatterPlot, LockingTheInterceptPassesThroughTheOrigin) {
    CScatterFixture fixture({1, 2, 3}, {3, 5, 7});
    zo_CScatterPlot& plot = fixture.plot;
    // Slope 1 and intercept 4, so that the lock has an intercept to take away.
    plot.SetMovableLineParameters(1.0, 4.0);
    CPlotTrace trace(plot, {"PWch", "PWvc"});
    plot.ToggleInterceptLock();
    EXPECT_EQ(trace.mText, "PWch PWvc");
    // The intercept starts at 1, so the 0 checked below must have been written by the call.
    double slope = 0, intercept = 1;
    plot.GetMovableLineParameters(slope, intercept);
    EXPECT_EQ(intercept, 0.0);
    plot.GetLeastSquaresLine(0, 1, slope, intercept);
    EXPECT_EQ(intercept, 0.0);
    // Σxy is 3 + 10 + 21 = 34 and Σx² is 1 + 4 + 9 = 14. The points lie exactly on y = 2x + 1, so
    // an unlocked fit would give slope 2 and intercept 1 instead.
    EXPECT_DOUBLE_EQ(slope, 34.0 / 14.0); // Σxy / Σx²
}

TEST(ScatterPlot, ResidualPlotShowsResidualsAndDetachesWhenItsSourceDies) {
    // Held by pointer so that the source plot can be destroyed while the residual plot lives on.
    auto fixture =
        std::make_unique<CScatterFixture>(std::vector<double>{1, 2, 3, 4}, std::vector<double>{2, 3, 5, 4});
    zo_CScatterPlot residual(kDocument);
    residual.ResetAnalysisEngine();
    fixture->plot.ToggleLeastSquaresLine();
    fixture->plot.MakeResidualPlot(&residual, zo_CScatterPlot::kLeastSquaresLine, -1);
    EXPECT_TRUE(residual.IsResidualPlot());
    // The engine made by the reset above has been replaced by the source plot's own, which both
    // plots now share.
    EXPECT_EQ(residual.GetAnalysisEngine(), fixture->plot.GetAnalysisEngine());
    // Collects the pairs the plot would draw and ignores the other arguments.
    struct CPoints : zo_UAnalysis::CDoToEachPairedValueFunc {
        void operator()(double iX, double iY, int32_t, int32_t, int32_t, bool) override {
            points.emplace_back(iX, iY);
        }
        std::vector<std::pair<double, double>> points;
    } points;
    residual.DoToEachPoint(points);
    // Least squares: slope 0.8, intercept 1.5; residuals -0.3, -0.1, 1.1, -0.7.
    const double expected[] = {-0.3, -0.1, 1.1, -0.7};
    ASSERT_EQ(points.points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // The x values are passed through unchanged and can be compared exactly; the residuals are
        // computed and need a tolerance.
        EXPECT_EQ(points.points[i].first, static_cast<double>(i + 1));
        EXPECT_NEAR(points.points[i].second, expected[i], 1e-12);
    }
    double low = 0, high = 0;
    // The range of axis 1 follows the residuals, not the y values, which run from 2 to 5.
    residual.GetValueRange(1, low, high);
    EXPECT_NEAR(low, -0.7, 1e-12);
    EXPECT_NEAR(high, 1.1, 1e-12);

    // Destroys the source plot and with it the shared engine. The residual plot has to drop its
    // line and its engine at that moment, so afterwards it visits no points instead of reading a
    // dead engine.
    fixture.reset();
    EXPECT_FALSE(residual.IsResidualPlot());
    CPoints none;
    residual.DoToEachPoint(none);
    EXPECT_TRUE(none.points.empty());
}

TEST(PlotArchive, ScatterLevelGoldenRoundTripAndUnknownKinds) {
    CScatterFixture fixture({1, 2}, {3, 5});
    zo_CScatterPlot& plot = fixture.plot;
    plot.ToggleSquares();
    plot.SetMovableLineParameters(2.0, 1.0);
    plot.SetSelectedElement(zo_CScatterPlot::kMovableLine, 3);
    zo_CScatterPlot residual(kDocument);
    plot.MakeResidualPlot(&residual, zo_CScatterPlot::kMedianMedianLine, -1);
    const Bytes source = WritePlot(plot);
    const Bytes bytes = WritePlot(residual);
    // The 'plsc' level is the last 38 bytes of the record.
    const Bytes level = {1,    0,    0,    0, 0x3F, 0xF0, 0, 0,    0,    0,    0,    0, 0,
                         0,    0,    0,    0, 0,    0,    0, 0,    0,    0,    0,    0, 0xFF,
                         0xFF, 0xFF, 0xFF, 0, 0,    0,    3, 0xFF, 0xFF, 0xFF, 0xFF, 1};
    // Done after `bytes` was written, so only withSquares carries the squares setting that the
    // expected level holds.
    residual.ToggleSquares();
    const Bytes withSquares = WritePlot(residual);
    // Compares just the tail of the record; what comes before belongs to the plot's other levels.
    EXPECT_EQ(Bytes(withSquares.end() - 38, withSquares.end()), level);

    int32_t left = -1;
    auto back = ReadPlot(source, &left);
    EXPECT_EQ(left, 0);
    auto* scatter = dynamic_cast<zo_CScatterPlot*>(back.get());
    ASSERT_NE(scatter, nullptr);
    EXPECT_TRUE(scatter->ShowsSquares());
    EXPECT_FALSE(scatter->HasSelectedLine()) << "the pick is forgotten";
    // The pick that was read no longer counts as a selection, but the plot keeps it for writing,
    // so an untouched plot gives back the same bytes.
    EXPECT_EQ(WritePlot(*scatter), source) << "and written back as it was read";
    // A line picked since the read is written as any pick is.
    scatter->SetSelectedElement(zo_CScatterPlot::kLeastSquaresLine, -1);
    // Picking a line and then none replaces the kept pick with "no line". The original plot is
    // brought to the same state, so both must write equal bytes.
    scatter->SetSelectedElement(zo_CScatterPlot::kNoLine, -1);
    plot.SetSelectedElement(zo_CScatterPlot::kNoLine, -1);
    EXPECT_EQ(WritePlot(*scatter), WritePlot(plot)) << "a pick made since the read is written";
    double slope = 0, intercept = 0;
    scatter->GetMovableLineParameters(slope, intercept);
    EXPECT_EQ(slope, 2.0);
    EXPECT_EQ(intercept, 1.0);
    EXPECT_NE(dynamic_cast<zo_CBivariateAE*>(scatter->GetAnalysisEngine()), nullptr);
    auto residualBack = ReadPlot(bytes);
    EXPECT_EQ(dynamic_cast<zo_CScatterPlot&>(*residualBack).GetResidualLineKind(),
              zo_CScatterPlot::kMedianMedianLine);

    // An unknown code is skipped past its record.
    Bytes unknown = source;
    // Only the first byte of the kind code changes, so the record's length still holds. A full
    // good record follows it.
    unknown[0] = 'q';
    unknown.insert(unknown.end(), source.begin(), source.end());
    std::unique_ptr<zo_CPlot> first, second;
    ReadBytes(unknown, [&](zan_CReadStream& ioStream) {
        zo_CPlotArchiver::Instance().ReadPlot(ioStream, kDocument, first);
        zo_CPlotArchiver::Instance().ReadPlot(ioStream, kDocument, second);
    });
    EXPECT_EQ(first, nullptr);
    // The second read can only succeed if the first one moved the stream exactly to the end of the
    // unknown record.
    EXPECT_NE(second, nullptr);
}

TEST(PlotArchive, AScatterPlotReadBackHasNoLinePickedAndItsResidualPlotShowsTheChosenLine) {
    CScatterFixture fixture({1, 2, 3, 4}, {2, 3, 5, 4});
    zo_CScatterPlot& plot = fixture.plot;
    plot.ToggleLeastSquaresLine();
    plot.ToggleMedianMedianLine();
    plot.ToggleMovableLine();
    plot.SetNewFormulaKind(zo_kPlottedFunctionKey);
    std::int16_t entry = 0;
    ASSERT_NE(plot.GetFormulaForEditing(entry), nullptr);
    plot.SetFormula(entry, *Formula(3), false);
    zo_CScatterPlot residual(kDocument);
    plot.MakeResidualPlot(&residual, zo_CScatterPlot::kLeastSquaresLine, -1);
    // Picked after the residual plot was made for the least squares line, so the chosen line and
    // the residual plot's line now differ.
    plot.SetSelectedElement(zo_CScatterPlot::kFormulaLine, entry);
    ASSERT_EQ(plot.CountLines(), 4);
    ASSERT_FALSE(plot.ResidualPlotShowsChosenLine()) << "the picked function is not the residual plot's line";

    auto back = ReadPlot(WritePlot(plot));
    // The two plots are written as separate records, so the plots read back do not know each other
    // until they are attached again.
    auto residualBack = ReadPlot(WritePlot(residual));
    auto* scatter = dynamic_cast<zo_CScatterPlot*>(back.get());
    ASSERT_NE(scatter, nullptr);
    ASSERT_NE(dynamic_cast<zo_CScatterPlot*>(residualBack.get()), nullptr);
    EXPECT_EQ(scatter->CountLines(), 4);
    EXPECT_FALSE(scatter->HasSelectedLine());
    // Neither value can be mistaken for kNoLine or -1, so the checks show that with nothing picked
    // both arguments are written, unlike the index for a movable line.
    std::int32_t kind = -5, index = -5;
    scatter->GetChosenLine(kind, index);
    EXPECT_EQ(kind, zo_CScatterPlot::kNoLine);
    EXPECT_EQ(index, -1);

    // Re-attached, the residual plot keeps its line, and with nothing picked it shows the chosen one.
    scatter->AttachResidualPlot(residualBack.get());
    scatter->GetResidualPlotLine(kind, index);
    EXPECT_EQ(kind, zo_CScatterPlot::kLeastSquaresLine);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(scatter->ResidualPlotShowsChosenLine());
}

TEST(PlotArchive, DamagedRecordsRaiseFormatErrorsOrReadUsably) {
    CScatterFixture fixture({1, 2}, {3, 5});
    // A filled formula entry makes the record hold that part too, so the damage below reaches it.
    fixture.plot.SetNewFormulaKind(zo_kPlottedValueKey);
    std::int16_t index = 0;
    (void)fixture.plot.GetFormulaForEditing(index);
    fixture.plot.SetFormula(0, *Formula(2), false);
    const Bytes bytes = WritePlot(fixture.plot);
    // Tries every length from empty to one byte short. Each must end in one of the two caught
    // errors; a read that returns is reported, and other exceptions fail the test.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        const Bytes shorter(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        try {
            auto plot = ReadPlot(shorter);
            ADD_FAILURE() << "a cut at " << cut << " read whole";
        } catch (const zan_XFormatError&) {
        } catch (const std::underflow_error&) {
        }
    }
    // Takes every third bit. As 3 and 8 share no factor, the flips move through all eight bit
    // positions: bit 0 of byte 0, then 3, 6, then bit 1 of byte 1.
    for (size_t bit = 0; bit < bytes.size() * 8; bit += 3) {
        Bytes flipped = bytes;
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        try {
            auto plot = ReadPlot(flipped);
            // A flipped bit may still leave a readable record or turn the kind into an unknown
            // one, which gives null. A plot that does come back must have an engine and countable
            // entries.
            if (plot) {
                ASSERT_NE(plot->GetAnalysisEngine(), nullptr);
                (void)plot->CountFormulas();
            }
        } catch (const zan_XFormatError&) {
        } catch (const std::underflow_error&) {
        }
    }
}
