// The summary-table analysis: axes and cell engines, formulas, cell texts, batches and its record.
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "SummaryTestSupport.h"

#include "app/summary_tables/zo_CMeasuresAnalysis.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/data/cases/zo_CCase.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_ValueText.h"
#include "app/formula/functions/zo_CChangeFunctionCommand.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_MFormulaListOwner.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace summary_test;
using formula_test::Call;
using formula_test::Id;

namespace {

// Reads the expected text from formula list 768, so the tests compare default formulas with the
// list's own items instead of spelling them out.
std::string FormulaText(int32_t iItem) {
    zo_CFormula formula;
    formula.SetFromListItem(768, iItem);
    return formula.GetText().ToStdString();
}

std::string TextOf(const zo_CAttributeValue& iValue) {
    zan_CString text;
    iValue.GetText(text);
    return text.ToStdString();
}

// Takes the text form that Call, Id and Node build. Formulas written as a user types them go
// through SetFromKeystrokes instead.
zo_CFormula Formula(const std::string& iText) {
    zo_CFormula formula;
    formula.SetText(zan_CString(iText));
    return formula;
}

/** A collection of 9 cases: g of 3 categories, h of 2, k of 4, numbers v and w; an analysis over it. */
class CTable {
public:
    // Cases count from 0: g = a holds cases 0 and 1, b holds 2 to 4, c holds 5 to 8. h is x in the
    // even cases and y in the odd ones, k runs 1 to 4 and starts over, v is the case index plus 1
    // and w is ten times v. The expected numbers of the tests follow from this.
    CTable() {
        mG = mData.AddTexts("g", {"a", "a", "b", "b", "b", "c", "c", "c", "c"});
        mH = mData.AddTexts("h", {"x", "y", "x", "y", "x", "y", "x", "y", "x"});
        mK = mData.AddTexts("k", {"1", "2", "3", "4", "1", "2", "3", "4", "1"});
        mV = mData.AddNumbers("v", {1, 2, 3, 4, 5, 6, 7, 8, 9});
        mW = mData.AddNumbers("w", {10, 20, 30, 40, 50, 60, 70, 80, 90});
        mAnalysis = std::make_unique<zo_CMeasuresAnalysis>(0);
        mAnalysis->SetSourceAndRebuild(mData.Get());
    }
    // Reads a cell the way it is shown, as formatted text, so formatting is tested along with the
    // value. The column comes before the row, as in zan_CTableCell.
    std::string Cell(int32_t iColumn, int32_t iRow, int32_t iFormula = 0) {
        zan_CString text;
        mAnalysis->GetCellLineText(zan_CTableCell(iColumn, iRow), iFormula, text);
        return text.ToStdString();
    }
    // Axis 1 gives the margin of a row and axis 0 that of a column. The position goes into that
    // axis's coordinate of the cell and the other coordinate stays 0.
    std::string Summary(int32_t iAxis, int32_t iPosition, int32_t iFormula = 0) {
        zan_CString text;
        const zan_CTableCell cell = iAxis == 1 ? zan_CTableCell(0, iPosition) : zan_CTableCell(iPosition, 0);
        mAnalysis->GetSummaryLineText(cell, iFormula, iAxis, text);
        return text.ToStdString();
    }
    // The text starts as "untouched", so a header call that writes nothing cannot pass for one
    // that gave an empty name.
    std::string Header(int32_t iAxis, int32_t iPosition, int32_t iLevel) {
        zan_CString text("untouched");
        // For the column axis the level is the cell's row, and for the row axis it is the cell's
        // column.
        mAnalysis->GetHeaderText(
            iAxis, iAxis == 0 ? zan_CTableCell(iPosition, iLevel) : zan_CTableCell(iLevel, iPosition), text);
        return text.ToStdString();
    }
    // Joins the formulas with "|" in list order, so one comparison checks their number, order and
    // texts.
    std::string Formulas() {
        std::string text;
        for (int16_t i = 0; i < mAnalysis->CountFormulas(); ++i)
            text += (i ? "|" : "") + mAnalysis->GetFormula(i)->GetText().ToStdString();
        return text;
    }
    // Lists where each of the five basic statistics stands among the formulas, with -1 for one
    // that is not there. "0 1 -1 -1 -1" means the first two are formulas 0 and 1.
    std::string Statistics() {
        std::string text;
        for (int32_t k = 0; k < 5; ++k)
            text += (k ? " " : "") + std::to_string(mAnalysis->GetBasicStatisticIndex(k));
        return text;
    }

    // Declared first and so destroyed last: an analysis that goes away withdraws its posted call
    // from the platform, which has to exist at that moment.
    CQuietPlatform mPlatform;
    CTestCollection mData{9};
    zo_CAttributeReference mG;
    zo_CAttributeReference mH;
    zo_CAttributeReference mK;
    zo_CAttributeReference mV;
    zo_CAttributeReference mW;
    // Held by pointer so that a test can replace it with an analysis of another document number,
    // or destroy it while the collection lives on. As the last member it is destroyed first.
    std::unique_ptr<zo_CMeasuresAnalysis> mAnalysis;
};

} // namespace

TEST(MeasuresAnalysis, CategoricalAxesSizeTheTableAndTheCellEngines) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    EXPECT_EQ(analysis.GetRowCount(), 1);
    EXPECT_EQ(analysis.GetColumnCount(), 1);
    EXPECT_EQ(analysis.GetHeaderLevels(0), 1);
    // Without attributes there is still one cell engine, so the product of the two counts is 1 and
    // not 0.
    EXPECT_EQ(analysis.GetWorlds().GetRowCount() * analysis.GetWorlds().GetColumnCount(), 1);
    EXPECT_EQ(analysis.CountFormulas(), 0);

    CTrace trace(analysis, {"FLfi", "Tain"});
    analysis.AddCategoricalAttribute(table.mG, 1);
    // The first attribute placed on an empty table also brings the default formula, and the
    // formula's code goes out before the attribute's.
    EXPECT_EQ(trace.Joined(), "FLfi Tain");
    EXPECT_EQ(analysis.GetRowCount(), 3);
    EXPECT_EQ(analysis.GetHeaderLevels(1), 2);
    EXPECT_EQ(table.Formulas(), FormulaText(10));
    // The three counts are joined into one text: a has 2 cases, b has 3 and c has 4.
    EXPECT_EQ(table.Cell(0, 0) + table.Cell(0, 1) + table.Cell(0, 2), "234");
    EXPECT_EQ(table.Header(1, 2, 0), "g");
    EXPECT_EQ(table.Header(1, 2, 1), "c");

    analysis.AddCategoricalAttribute(table.mH, 1);
    EXPECT_EQ(analysis.GetRowCount(), 5);
    // The engines follow the attributes and not the categories: two row attributes by an empty
    // column axis make 2 by 1, although the table has five rows.
    EXPECT_EQ(analysis.GetWorlds().GetRowCount(), 2);
    EXPECT_EQ(analysis.GetWorlds().GetColumnCount(), 1);
    // Rows 3 and 4 are h's x and y, after g's three rows: five even cases and four odd ones.
    EXPECT_EQ(table.Cell(0, 3) + table.Cell(0, 4), "54");
    analysis.AddCategoricalAttribute(table.mK, 0);
    EXPECT_EQ(analysis.GetRowCount(), 5);
    EXPECT_EQ(analysis.GetColumnCount(), 4);
    EXPECT_EQ(analysis.GetWorlds().GetRowCount(), 2);
    EXPECT_EQ(analysis.GetWorlds().GetColumnCount(), 1);
    // Row h = x (cases 0, 2, 4, 6, 8) by k: 1 -> 0, 4, 8; 3 -> 2, 6.
    EXPECT_EQ(table.Cell(0, 3) + table.Cell(1, 3) + table.Cell(2, 3) + table.Cell(3, 3), "3020");
    EXPECT_EQ(table.Summary(1, 3), "5");
    // Column 0 is k = 1, cases 0, 4 and 8. Each of them stands in a row of g and in a row of h,
    // yet the margin counts it once.
    EXPECT_EQ(table.Summary(0, 0), "3");
    zan_CString total;
    analysis.GetGrandTotalLineText(0, total);
    EXPECT_EQ(total.ToStdString(), "9");

    // Positions of the two row attributes: 4 is h's second category, 5 is nowhere and its cell empty.
    int32_t entry = -9;
    int32_t category = -9;
    int32_t numeric = -1;
    analysis.LocatePosition(1, 4, entry, category, numeric);
    // g takes positions 0 to 2 and h takes 3 and 4, so position 4 is entry 1, category 4 - 3 = 1.
    EXPECT_EQ(entry, 1);
    EXPECT_EQ(category, 1);
    analysis.LocatePosition(1, 5, entry, category, numeric);
    EXPECT_EQ(category, -1);
    EXPECT_EQ(table.Cell(0, 5), "");
    EXPECT_EQ(analysis.GetFirstPositionOfEntry(1, 1), 3);

    // Insertion at 0 moves g to 1; setting at 0 replaces the inserted one; removal of the last.
    analysis.InsertCategoricalAttributeAt(table.mK, 1, 0);
    zo_CAttributeReference reference;
    analysis.GetAttributeRefAt(1, 1, reference);
    EXPECT_EQ(reference, table.mG);
    analysis.SetCategoricalAttributeAt(table.mH, 1, 0);
    analysis.GetAttributeRefAt(1, 0, reference);
    EXPECT_EQ(reference, table.mH);
    // The rows are now h, g, h: 2 + 3 + 2 = 7.
    EXPECT_EQ(analysis.GetRowCount(), 7);
    CTrace removed(analysis, {"Tarm"});
    // kLastPosition removes the last attribute, while a plain -1 and a position past the end do
    // nothing. The single Tarm shows that only the first of the three calls took effect.
    analysis.RemoveAttributeAt(1, zo_CMeasuresAnalysis::kLastPosition);
    analysis.RemoveAttributeAt(1, 7);
    analysis.RemoveAttributeAt(1, -1);
    EXPECT_EQ(removed.Joined(), "Tarm");
    EXPECT_EQ(analysis.GetRowCount(), 5);
    // k is still on the columns; only its place on the rows was overwritten, so the question has
    // to be asked for each axis.
    EXPECT_FALSE(analysis.IsAttributeOnAxis(table.mK, 1));
    // Row g = a (cases 0, 1) by k: 1 -> case 0, 2 -> case 1.
    EXPECT_EQ(table.Cell(0, 2) + table.Cell(1, 2) + table.Cell(2, 2), "110");
}

TEST(MeasuresAnalysis, NumericAttributesChooseWhatTheEmptyArgumentStandsFor) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddNumericAttribute(table.mV, 0);
    // A numeric attribute placed first brings mean() as the default formula, where a categorical
    // one brings count().
    EXPECT_EQ(table.Formulas(), FormulaText(11));
    analysis.AddNumericAttribute(table.mW, 0);
    // The second numeric attribute adds no second mean(): its empty argument stands for the
    // numeric attribute of the column.
    EXPECT_EQ(table.Formulas(), FormulaText(11));
    analysis.AddCategoricalAttribute(table.mG, 1);
    // A categorical attribute on the other axis calls for count(), which is appended, so here
    // mean() is formula 0 and count() is formula 1.
    EXPECT_EQ(table.Formulas(), FormulaText(11) + "|" + FormulaText(10));
    EXPECT_EQ(analysis.GetRowCount(), 3);
    EXPECT_EQ(analysis.GetColumnCount(), 2);
    EXPECT_EQ(analysis.GetWorlds().GetRowCount() * analysis.GetWorlds().GetColumnCount(), 1);
    // Both numeric columns share one engine, which keeps v and w as the attributes that an empty
    // argument can stand for.
    EXPECT_EQ(analysis.GetWorlds().GetEngine(0, 0)->GetPlaceholderAttributes().size(), 2u);
    zan_CTableCell entries;
    zan_CTableCell categories;
    int32_t numeric = -1;
    // Column 1 is the second numeric attribute, so numeric is 1. Row 2 is the third category of g,
    // entry 0 of the rows.
    analysis.LocateCell(zan_CTableCell(1, 2), entries, categories, numeric);
    EXPECT_EQ(entries.row, 0);
    EXPECT_EQ(categories.row, 2);
    EXPECT_EQ(numeric, 1);
    // Category c holds cases 5 to 8: w = 60, 70, 80, 90.
    EXPECT_EQ(table.Cell(1, 2), "75");
    // The same cells with v: (6 + 7 + 8 + 9) / 4 = 7.5. Formula 1 counts the four cases whichever
    // numeric column it stands in.
    EXPECT_EQ(table.Cell(0, 2), "7.5");
    EXPECT_EQ(table.Cell(0, 2, 1), "4");
    EXPECT_EQ(table.Summary(0, 1), "50");
    // A row margin runs across both numeric columns and takes the first attribute: v is 1 and 2 in
    // row a, so the mean is 1.5, where w would give 15.
    EXPECT_EQ(table.Summary(1, 0), "1.5");
    EXPECT_EQ(table.Header(0, 1, 0), "w");

    // A numeric axis on the rows takes the numbers off the columns; categories clear a numeric axis.
    analysis.AddNumericAttribute(table.mV, 1);
    // The mode is -1 for an empty axis, 0 for a numeric one and 1 for a categorical one. Placing v
    // on the rows replaced g there and emptied the columns.
    EXPECT_EQ(analysis.GetAxisMode(0), -1);
    EXPECT_EQ(analysis.GetAxisMode(1), 0);
    analysis.AddCategoricalAttribute(table.mH, 1);
    EXPECT_EQ(analysis.GetAxisMode(1), 1);
    // The list holds h alone: a categorical attribute does not join a numeric axis but takes its
    // place.
    EXPECT_EQ(analysis.GetAxisList(1).GetCount(), 1);
    analysis.AddCategoricalAttribute(table.mG, 0);
    EXPECT_EQ(analysis.GetAxisList(1).GetCount(), 1);
}

// The formulas' empty argument stands for the numeric attribute under its new name, as after reading.
TEST(MeasuresAnalysis, RenamedAttributesKeepTheirCellsAndMarginsComputed) {
    // Within a bracket the codes of the collection are held back and come together at its end, so
    // both ways of learning about the new names are run.
    for (const bool inBracket : {false, true}) {
        SCOPED_TRACE(inBracket ? "in a bracket" : "alone");
        CTable table;
        zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
        analysis.AddNumericAttribute(table.mW, 0);
        analysis.AddCategoricalAttribute(table.mG, 1);
        ASSERT_EQ(table.Cell(0, 2), "75");
        if (inBracket)
            table.mData->BeginBracket();
        // w is named by no formula text: mean() has an empty argument. g is only on the row axis.
        // So the renames reach the analysis through its axes and not through a formula's words.
        table.mData->RenameAttribute(table.mW, zan_CString("wide"));
        table.mData->RenameAttribute(table.mG, zan_CString("group"));
        if (inBracket)
            table.mData->EndBracket();
        // Runs the calls that were posted to the message loop; the texts and values are checked
        // only after that.
        table.mPlatform.RunPosted();
        EXPECT_EQ(table.Cell(0, 2), "75");
        EXPECT_EQ(table.Cell(0, 2, 1), "4");
        EXPECT_EQ(table.Summary(0, 0), "50");
        EXPECT_EQ(table.Header(0, 0, 0), "wide");
        EXPECT_EQ(table.Header(1, 2, 0), "group");
    }
}

// The opposite case to an empty argument: the formula spells the attribute's name, so its own text
// has to change along with the name.
TEST(MeasuresAnalysis, AFormulaNamingARenamedAttributeTakesItsNewName) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    analysis.SetFormula(0, Formula(Call("mean", {Id("v")})), true);
    // Row b holds v = 3, 4 and 5, so the mean is 4. The value must be the same after the rename,
    // because only the name changed.
    ASSERT_EQ(table.Cell(0, 1), "4");
    table.mData->RenameAttribute(table.mV, zan_CString("value"));
    table.mPlatform.RunPosted();
    EXPECT_EQ(table.Formulas(), Call("mean", {Id("value")}));
    EXPECT_EQ(table.Cell(0, 1), "4");
    EXPECT_EQ(table.Summary(1, 0), "1.5");
    // Its undo names the attribute as before, and the formula follows again.
    table.mData->RenameAttribute(table.mV, zan_CString("v"));
    table.mPlatform.RunPosted();
    EXPECT_EQ(table.Formulas(), Call("mean", {Id("v")}));
    EXPECT_EQ(table.Cell(0, 2), "7.5");
}

TEST(MeasuresAnalysis, AFormulaNamingARenamedGlobalValueTakesItsNewName) {
    // The scope is created under this number and the analysis is built with the same one, which is
    // how the formula finds the global value. The next test uses another number, so the two scopes
    // are separate.
    constexpr uint32_t kDocument = 0x5107;
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kDocument);
    zo_CAttributeValue two;
    two.SetDouble(2.0);
    zo_CGlobalValue slider(zan_CString("rate"), two);
    scope.AddGlobal(slider);
    // Parses the formula as typed, so that the expected text after the rename is made by the same
    // path as the original one.
    const auto typed = [](const char* iKeys) {
        zo_CFormula formula;
        formula.SetFromKeystrokes(zan_CString(iKeys));
        return formula;
    };
    {
        // The table lives in an inner block so that the analysis is gone before the global value
        // is removed and its scope destroyed.
        CTable table;
        // This replaces the analysis made by CTable, which had document number 0, so the source
        // has to be set again on the new one.
        table.mAnalysis = std::make_unique<zo_CMeasuresAnalysis>(kDocument);
        zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
        analysis.SetSourceAndRebuild(table.mData.Get());
        analysis.AddCategoricalAttribute(table.mG, 1);
        analysis.SetFormula(0, typed("mean(v)+rate"), true);
        // Row b: the mean of 3, 4 and 5 is 4, plus a rate of 2 gives 6.
        ASSERT_EQ(table.Cell(0, 1), "6");
        slider.SetName(zan_CString("speed"));
        table.mPlatform.RunPosted();
        EXPECT_EQ(table.Formulas(), typed("mean(v)+speed").GetText().ToStdString());
        EXPECT_EQ(table.Cell(0, 1), "6");
        zo_CAttributeValue three;
        three.SetDouble(3.0);
        slider.SetValue(three);
        // The value arrives under the new name and without running the posted calls: 4 + 3 = 7.
        EXPECT_EQ(table.Cell(0, 1), "7");
        // The engines are made again from the formulas' texts, as when an attribute is placed.
        analysis.AddCategoricalAttribute(table.mH, 0);
        EXPECT_EQ(table.Cell(0, 1), "7"); // b and x: 3 and 5
    }
    // The slider is a local object, so it is taken out of the scope before the scope is destroyed
    // and before the slider itself goes.
    scope.RemoveGlobal(slider);
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
}

TEST(MeasuresAnalysis, AFormulaFollowsItsGlobalValueGoingAndComingBack) {
    constexpr uint32_t kDocument = 0x5108;
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kDocument);
    zo_CGlobalValue slider(zan_CString("V1"), Num(5.0));
    scope.AddGlobal(slider);
    {
        CTable table;
        table.mAnalysis = std::make_unique<zo_CMeasuresAnalysis>(kDocument);
        zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
        analysis.SetSourceAndRebuild(table.mData.Get());
        analysis.AddCategoricalAttribute(table.mG, 1);
        zo_CFormula formula;
        formula.SetFromKeystrokes(zan_CString("mean(v)*V1"));
        analysis.SetFormula(0, formula, true);
        // As the table does, the cells are read again when the analysis tells of changed values.
        CTrace trace(analysis, {"Ccvl"});
        std::string shown = table.Cell(0, 1);
        // The hook is set after the first reading and reads the cell during the broadcast itself.
        // A value still stale when Ccvl goes out would therefore be shown.
        trace.mHook = [&](uint32_t) { shown = table.Cell(0, 1); };
        ASSERT_EQ(shown, "20"); // b: 3, 4, 5
        scope.RemoveGlobal(slider);
        // While the name has no owner the formula stays in the list and its cell shows the error
        // text.
        EXPECT_EQ(shown, "#Name not recognized#");
        scope.AddGlobal(slider);
        // Putting the same value back is enough to bring the result back, 4 x 5 = 20, without
        // setting the formula again.
        EXPECT_EQ(shown, "20");
        slider.SetValue(Num(2.0));
        EXPECT_EQ(shown, "8");
        // A second change after the return, 4 x 3 = 12, shows that the formula goes on following
        // the value and did not just read it once. No posted call is run in this test.
        slider.SetValue(Num(3.0));
        EXPECT_EQ(shown, "12");
    }
    scope.RemoveGlobal(slider);
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
}

TEST(MeasuresAnalysis, AFormulaNamingARenamedMeasureOfTheCollectionTakesItsNewName) {
    CTable table;
    // A measure belongs to the collection as a whole and not to its cases, so m has one value, 10,
    // in every cell of the table.
    zo_CComplexThing& thing = *table.mData->GetThing();
    zo_CAttributeReference m;
    thing.AddAttribute(m, zan_CString("m"), 0);
    thing.SetNumber(m, 10.0);
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    zo_CFormula typed;
    typed.SetFromKeystrokes(zan_CString("mean(v)+m"));
    analysis.SetFormula(0, typed, true);
    // Row b: the mean of 3, 4 and 5 plus the measure, 4 + 10 = 14.
    ASSERT_EQ(table.Cell(0, 1), "14");
    thing.RenameAttribute(m, zan_CString("offset"));
    table.mPlatform.RunPosted();
    typed.SetFromKeystrokes(zan_CString("mean(v)+offset"));
    // The expected text is parsed from keystrokes with the new name, so the two texts are in the
    // same form.
    EXPECT_EQ(table.Formulas(), typed.GetText().ToStdString());
    EXPECT_EQ(table.Cell(0, 1), "14");
    // The engines are made again from the formulas' texts, as when an attribute is placed.
    analysis.AddCategoricalAttribute(table.mH, 0);
    EXPECT_EQ(table.Cell(0, 1), "14"); // b and x: 3 and 5, and 10
}

TEST(MeasuresAnalysis, DefaultAndBasicStatisticFormulasFollowTheirIndexes) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    analysis.AddNumericAttribute(table.mV, 0);
    const std::string count = FormulaText(10);
    const std::string mean = FormulaText(11);
    // The row attribute brought count() as formula 0 and the numeric column mean() as formula 1;
    // the other three statistics are not in the list.
    EXPECT_EQ(table.Statistics(), "0 1 -1 -1 -1");

    // Only the three missing statistics are appended. count() and mean() keep their places and are
    // not doubled.
    analysis.AddBasicStatistics();
    EXPECT_TRUE(analysis.HasAllBasicStatistics());
    EXPECT_EQ(table.Formulas(),
              count + "|" + mean + "|" + FormulaText(12) + "|" + FormulaText(13) + "|" + FormulaText(14));
    // Inserting at 0 moves every index up; past the end moves none.
    analysis.InsertFormula(0, Formula(Call("sum", {})));
    EXPECT_EQ(table.Statistics(), "1 2 3 4 5");
    analysis.InsertFormula(40, Formula(Call("min", {})));
    EXPECT_EQ(table.Statistics(), "1 2 3 4 5");
    // sum(), the five basic statistics and min() make seven. Index 40 is past the end, so min()
    // was appended and not refused.
    EXPECT_EQ(analysis.CountFormulas(), 7);
    // Emptying formulas 1 and 3 (count() and median()) renumbers the others past both.
    analysis.SetFormula(1, zo_CFormula(), false);
    // The first call passed false, which left the emptied formula in place, so index 3 still means
    // median(). Passing true here removes both empty ones: mean() goes from 2 to 1 and the last
    // two from 4 and 5 to 2 and 3.
    analysis.SetFormula(3, zo_CFormula(), true);
    EXPECT_EQ(table.Statistics(), "-1 1 -1 2 3");
    // The engine holds its own list of the formulas, which has to shrink together with the
    // analysis's list.
    EXPECT_EQ(analysis.GetWorlds().GetEngine(0, 0)->CountFormulas(), 5);

    // Removing the basic statistics brings back what the axes call for, in one bracket.
    CTrace trace(analysis, {"NSbg", "NSen", "FLfr", "FLfi"});
    analysis.RemoveBasicStatistics();
    EXPECT_EQ(trace.mCodes.front(), "NSbg");
    EXPECT_EQ(trace.mCodes.back(), "NSen");
    // Formulas that are not basic statistics keep their order at the front. count() and mean() are
    // appended behind them and so get the indexes 2 and 3.
    EXPECT_EQ(table.Formulas(), Call("sum", {}) + "|" + Call("min", {}) + "|" + count + "|" + mean);
    EXPECT_EQ(table.Statistics(), "2 3 -1 -1 -1");
    EXPECT_EQ(analysis.GetWorlds().GetEngine(0, 0)->CountFormulas(), 4);

    // After mean() is emptied away, the next numeric placement appends it again; another does not.
    analysis.SetFormula(3, zo_CFormula(), true);
    // mean() was emptied with true and so removed at once, while count() keeps index 2 because it
    // stood before it.
    EXPECT_EQ(table.Statistics(), "2 -1 -1 -1 -1");
    analysis.AddNumericAttribute(table.mW, 0);
    analysis.AddNumericAttribute(table.mV, 0);
    EXPECT_EQ(table.Formulas(), Call("sum", {}) + "|" + Call("min", {}) + "|" + count + "|" + mean);
}

// proportion() divides a count by the cases of the whole table, in the cells and in the margins alike: an
// empty cell's share is 0, and a comparison narrows only the count.
TEST(MeasuresAnalysis, ProportionIsTheShareOfAllTheTablesCases) {
    // One table to check. mCells lists three rows one after the other, an empty mRowSummaries
    // skips the row margins, and a null mGrandTotal skips the grand total.
    struct SCase {
        const char* mLabel;
        bool mTwoWay; // g by k, else g alone
        std::string mFormula;
        std::vector<std::string> mCells; // row by row
        std::vector<std::string> mRowSummaries;
        std::vector<std::string> mColumnSummaries;
        const char* mGrandTotal;
    };
    const std::string all = Call("proportion", {});
    // Only the count is narrowed to v > 4: none in a, one in b (v = 5) and four in c. Over all 9
    // cases that is 0, 1/9 and 4/9, with 5/9 in the margin.
    const std::string above4 =
        Call("proportion", {formula_test::Node("greaterthan", {Id("v"), formula_test::N(4)})});
    const std::string ninth = "0.11111111";
    // g: a holds v = 1, 2; b 3, 4, 5; c 6 to 9. By k (1 to 4): a 1 1 0 0, b 1 0 1 1, c 1 1 1 1.
    const SCase cases[] = {
        {"g", false, all, {"0.22222222", "0.33333333", "0.44444444"}, {}, {"1"}, nullptr},
        {"g, v > 4", false, above4, {"0", ninth, "0.44444444"}, {}, {"0.55555556"}, nullptr},
        {"g by k",
         true,
         all,
         {ninth, ninth, "0", "0", ninth, "0", ninth, ninth, ninth, ninth, ninth, ninth},
         {"0.22222222", "0.33333333", "0.44444444"},
         {"0.33333333", "0.22222222", "0.22222222", "0.22222222"},
         "1"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mLabel);
        CTable table;
        zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
        analysis.AddCategoricalAttribute(table.mG, 1);
        if (test.mTwoWay)
            analysis.AddCategoricalAttribute(table.mK, 0);
        // AddFormula gives back the index of the new, still empty formula. SetFormula then fills
        // it, and all readings below use that index because count() already stands at 0.
        int16_t index = 0;
        (void)analysis.AddFormula(index);
        analysis.SetFormula(index, Formula(test.mFormula), true);
        // There are always three rows, so the number of columns follows from the expected cells:
        // 12 / 3 = 4 for g by k and 3 / 3 = 1 for g alone.
        const auto columns = static_cast<int32_t>(test.mCells.size() / 3);
        ASSERT_EQ(analysis.GetColumnCount(), columns);
        std::vector<std::string> cells;
        // Rows run outside and columns inside, the order in which mCells is written.
        for (int32_t row = 0; row < 3; ++row)
            for (int32_t column = 0; column < columns; ++column)
                cells.push_back(table.Cell(column, row, index));
        EXPECT_EQ(cells, test.mCells);
        std::vector<std::string> rowSummaries;
        // The loop does not start when no row margins are expected, and the empty result then
        // equals the empty list.
        for (int32_t row = 0; row < 3 && !test.mRowSummaries.empty(); ++row)
            rowSummaries.push_back(table.Summary(1, row, index));
        EXPECT_EQ(rowSummaries, test.mRowSummaries);
        std::vector<std::string> columnSummaries;
        for (int32_t column = 0; column < columns; ++column)
            columnSummaries.push_back(table.Summary(0, column, index));
        EXPECT_EQ(columnSummaries, test.mColumnSummaries);
        if (test.mGrandTotal) {
            zan_CString total;
            analysis.GetGrandTotalLineText(index, total);
            EXPECT_EQ(total.ToStdString(), test.mGrandTotal);
        }
    }
}

// Undoing a cut, a clear or an edit to nothing puts the formula back where it stood, before the ones after
// it.
TEST(MeasuresAnalysis, UndoingARemovedFormulaPutsItBackBeforeTheOnesAfterIt) {
    struct CDocument : public zan_MCommandOwner {
        zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
        zan_CUndoHistory mHistory;
    };
    // Gives the same list for whatever key the command asks with, so mList must point to the
    // analysis before the command is posted.
    struct COwner : public zo_MFormulaListOwner {
        zo_MFormulaList* GetFormulaList(int32_t /*iKey*/) override { return mList; }
        zo_MFormulaList* mList = nullptr;
    };
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    // count() is already formula 0, so sum, min and max become 1, 2 and 3, and the one removed
    // below, at index 2, has a formula on both sides.
    for (const char* name : {"sum", "min", "max"}) {
        int16_t index = 0;
        (void)analysis.AddFormula(index);
        analysis.SetFormula(index, Formula(Call(name, {Id("v")})), true);
    }
    const std::string before = table.Formulas();
    // Row c has v = 6 to 9, so this is 30, 6 and 9 joined to "3069". A formula put back at the
    // wrong place would change the order of the numbers.
    const std::string cells = table.Cell(0, 2, 1) + table.Cell(0, 2, 2) + table.Cell(0, 2, 3);
    CDocument document;
    COwner owner;
    owner.mList = &analysis;
    // The same change, an empty formula for index 2, is made under three command numbers, and each
    // round must leave the list as it found it for the next one.
    for (const uint32_t command : {39033U, 39035U, 39032U}) {
        SCOPED_TRACE(command);
        auto* clear = new zo_CChangeFunctionCommand(&document, &owner, 0, 2, zo_CFormula(), command);
        ASSERT_TRUE(clear->Post(true));
        // Setting an empty formula through the command removes it: the four formulas become three.
        EXPECT_EQ(analysis.CountFormulas(), 3);
        document.mHistory.Undo();
        EXPECT_EQ(table.Formulas(), before);
        EXPECT_EQ(table.Cell(0, 2, 1) + table.Cell(0, 2, 2) + table.Cell(0, 2, 3), cells);
        // Redo and a second undo follow, because the place has to be remembered for more than one
        // round.
        document.mHistory.Redo();
        EXPECT_EQ(analysis.CountFormulas(), 3);
        document.mHistory.Undo();
        EXPECT_EQ(table.Formulas(), before);
    }
}

TEST(MeasuresAnalysis, AFormulaReadingACaseOutsideASummaryIsRefused) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    const std::string before = table.Formulas();
    CTrace trace(analysis, {"FLfc", "FLfi", "FLfr"});
    analysis.SetFormula(0, Formula(Id("v")), true);
    analysis.InsertFormula(0, Formula(Id("v")));
    // Both ways of putting in a formula refuse a bare v, which has no single case to read in a
    // table cell, and each shows one alert.
    EXPECT_EQ(table.mPlatform.mAlerts, (std::vector<std::string>{"768/17", "768/17"}));
    EXPECT_EQ(table.Formulas(), before);
    // The refusal comes before anything is changed: the list, the engine's copy and the broadcasts
    // all stay as they were.
    EXPECT_EQ(analysis.GetWorlds().GetEngine(0, 0)->CountFormulas(), 1);
    EXPECT_TRUE(trace.mCodes.empty());
    // Inside a summary function the case attribute is fine.
    analysis.SetFormula(0, Formula(Call("mean", {Id("v")})), true);
    EXPECT_EQ(table.Cell(0, 1), "4");
    EXPECT_EQ(trace.Joined(), "FLfc");
}

TEST(MeasuresAnalysis, LineTextsLabelsExpectedCountsAndHeaderValues) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    zan_CString text;
    zo_CAttributeValue value = Num(12.5);
    analysis.FormatLine(0, value, text);
    // The value passed in is formatted, not one from the table; the index only chooses the label,
    // which counts from 1, so formula 0 becomes S1.
    EXPECT_EQ(text.ToStdString(), "12.5");
    analysis.SetLabelLines(true);
    analysis.FormatLine(0, value, text);
    EXPECT_EQ(text.ToStdString(), "S1 = 12.5");
    analysis.SetLabelLines(false);
    value = Num(2.0 / 3.0);
    analysis.FormatLine(1, value, text);
    // 2/3 is shown with eight decimals, the last one rounded up.
    EXPECT_EQ(text.ToStdString(), "0.66666667");

    // Header values: bare names with one attribute on the axis, "name.category" with several.
    analysis.GetHeaderValue(1, 1, value);
    EXPECT_EQ(TextOf(value), "b");
    analysis.AddCategoricalAttribute(table.mH, 1);
    analysis.GetHeaderValue(1, 1, value);
    EXPECT_EQ(TextOf(value), "g.b");
    analysis.GetHeaderValue(1, 4, value);
    // Position 4 is h's second category, after the three of g. The attribute's name tells it from
    // a category of the same name in g.
    EXPECT_EQ(TextOf(value), "h.y");
    analysis.GetHeaderValue(1, 5, value);
    // The value still held "h.y" from the call before, so a position past the end has to clear it.
    EXPECT_TRUE(value.IsEmpty());

    // Collected cells: rows are named RowCategory, formulas S1, S2.
    analysis.AddFormulaFromList(768, 11);
    // Receives one case for each table cell. The attributes are looked up by name in the case's
    // holder, which shows that the names exist there as well as the values.
    struct CCollect : zo_CMeasuresAnalysis::CDoToEachAnalysisCellFunc {
        void operator()(zo_CCase& iCase) override {
            zo_CCaseDataNode* holder = iCase.GetHolder();
            std::string line;
            for (const char* name : {"RowCategory", "S1"}) {
                zo_CAttributeReference reference;
                // ASSERT_TRUE returns from this call alone: a missing name leaves out this cell's
                // line and the walk goes on to the next cell.
                ASSERT_TRUE(holder->FindAttribute(zan_CString(name), reference, false)) << name;
                zo_CAttributeValue cellValue;
                iCase.GetValue(reference, cellValue);
                zan_CString cellText;
                zo_ValueToTextDefault(cellValue, cellText);
                line += cellText.ToStdString() + " ";
            }
            zo_CAttributeReference second;
            EXPECT_TRUE(holder->FindAttribute(zan_CString("S2"), second, false));
            mLines.push_back(line);
        }
        std::vector<std::string> mLines;
    } collect;
    analysis.DoToEachAnalysisCell(collect);
    // Five rows by one column give five cases in row order, first g's categories and then h's. The
    // row names carry the attribute because there are two on the axis.
    EXPECT_EQ(collect.mLines, (std::vector<std::string>{"g.a 2 ", "g.b 3 ", "g.c 4 ", "h.x 5 ", "h.y 4 "}));
}

TEST(MeasuresAnalysis, ShowExpectedAppendsTheExpectedCount) {
    // Counts 7, 5 / 4, 34: the expected count of (a, x) is 12 x 11 / 50 = 2.64.
    CQuietPlatform platform;
    CTestCollection data(50);
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    // The counts add up to 7 + 5 + 4 + 34 = 50, the size of the collection, so each case gets one
    // r and one c.
    const int counts[2][2] = {{7, 5}, {4, 34}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < counts[r][c]; ++k) {
                rows.push_back(r ? "b" : "a");
                columns.push_back(c ? "y" : "x");
            }
    const zo_CAttributeReference row = data.AddTexts("r", rows);
    const zo_CAttributeReference column = data.AddTexts("c", columns);
    const zo_CAttributeReference v = data.AddNumbers("v", std::vector<double>(50, 1.5));
    zo_CMeasuresAnalysis analysis(0);
    analysis.SetSourceAndRebuild(data.Get());
    analysis.AddCategoricalAttribute(row, 1);
    analysis.AddCategoricalAttribute(column, 0);
    analysis.SetShowExpected(true);
    zan_CString text;
    analysis.GetCellLineText(zan_CTableCell(0, 0), 0, text);
    EXPECT_EQ(text.ToStdString(), "7 (2.6)");
    analysis.GetCellLineText(zan_CTableCell(1, 1), 0, text);
    // Row b has 38 cases and column y has 39, so the expected count is 38 x 39 / 50 = 29.64, shown
    // with one decimal.
    EXPECT_EQ(text.ToStdString(), "34 (29.6)");
    // A value that is not a count leaves the cell empty.
    analysis.InsertFormula(1, Formula(Call("mean", {Id("v")})));
    analysis.InsertFormula(2, Formula(Call("min", {Id("r")})));
    analysis.GetCellLineText(zan_CTableCell(0, 0), 2, text);
    EXPECT_EQ(text.ToStdString(), "");
    analysis.GetCellLineText(zan_CTableCell(0, 0), 1, text);
    // v is 1.5 in every case, so the mean is 1.5. With expected counts shown it appears as 1,
    // because the number is treated as a count.
    EXPECT_EQ(text.ToStdString(), "1 (2.6)");
}

TEST(MeasuresAnalysis, BatchesDeferAndReplayCodesOnceInAscendingOrder) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    analysis.AddFormulaFromList(768, 11);
    analysis.SetFormula(1, Formula(Call("mean", {Id("v")})), true);
    EXPECT_EQ(table.Cell(0, 2, 1), "7.5");

    CTrace trace(analysis, {"NSbg", "NSen", "Ccvl", "Cacr", "Tain", "Ccin"});
    table.mData->BeginBracket();
    table.mData->SetCaseValue(8, table.mV, Num(13));
    table.mData->SetCaseValue(7, table.mV, Num(12));
    // Within the bracket only its beginning is passed on; the two changed values have not been
    // told yet.
    EXPECT_EQ(trace.Joined(), "NSbg");
    table.mData->EndBracket();
    // Two changed values give a single Ccvl, sent before the end of the bracket.
    EXPECT_EQ(trace.Joined(), "NSbg Ccvl NSen");
    // Row c now holds v = 6, 7, 12 and 13, so the mean is 38 / 4 = 9.5. Kept values from before
    // the bracket would still give 7.5.
    EXPECT_EQ(table.Cell(0, 2, 1), "9.5");
    EXPECT_EQ(table.Summary(1, 2, 1), "9.5");
    zan_CString total;
    analysis.GetGrandTotalLineText(0, total);
    // Formula 0 is count(), which the changed values do not touch.
    EXPECT_EQ(total.ToStdString(), "9");

    // Codes met in any order come out in ascending order: 'Cacr' < 'Ccin' < 'Ccvl' < 'Tain'.
    trace.mCodes.clear();
    // The notification is destroyed at the end of this statement, so an analysis that defers
    // cannot hold on to the object itself.
    analysis.Receive(*std::make_unique<zan_CNotification>(zan_FourCC("NSbg")));
    for (const char* code : {"Tain", "Ccvl", "Cacr", "Ccvl", "Ccin"}) {
        zan_CNotification notification(Code(code));
        analysis.Receive(notification);
    }
    zan_CNotification end(zan_FourCC("NSen"));
    analysis.Receive(end);
    // Ccvl was received twice and comes out once, and Tain, which was received first, comes out
    // last.
    EXPECT_EQ(trace.Joined(), "NSbg Cacr Ccin Ccvl Tain NSen");
}

TEST(MeasuresAnalysis, AnAttributeRemovedInABatchRebuildsFromTheMessageLoop) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    analysis.AddCategoricalAttribute(table.mH, 0);
    CTrace trace(analysis, {"NSbg", "NSen", "Tarm", "MaAr"});
    table.mData->BeginBracket();
    table.mData->DeleteAttribute(table.mH);
    table.mData->EndBracket();
    // The end of the bracket does not rebuild the table at once but posts a single call, so the
    // rebuild happens after the collection has finished its own work.
    EXPECT_EQ(table.mPlatform.mPosted.size(), 1u);
    EXPECT_TRUE(analysis.IsDeferring());
    // MaAr goes through at once, even in the bracket. Tarm and NSen are still owed, and so the
    // analysis stays in its deferring state.
    EXPECT_EQ(trace.Joined(), "NSbg MaAr");
    // Codes that come before the posted call runs are still held back.
    zan_CNotification late(zan_FourCC("Ccvl"));
    analysis.Receive(late);
    table.mPlatform.RunPosted();
    // The removal and the end of the bracket come out when the posted call runs. The late Ccvl
    // does not appear by itself in what listeners receive.
    EXPECT_EQ(trace.Joined(), "NSbg MaAr Tarm NSen");
    EXPECT_FALSE(analysis.IsDeferring());
    EXPECT_EQ(analysis.GetColumnCount(), 1);
    EXPECT_EQ(analysis.GetWorlds().GetColumnCount(), 1);
    // With h gone the cell counts all of row c, cases 5 to 8.
    EXPECT_EQ(table.Cell(0, 2), "4");

    // The posted call of an analysis that is gone is withdrawn and never reaches it.
    table.mData->BeginBracket();
    table.mData->DeleteAttribute(table.mG);
    table.mData->EndBracket();
    EXPECT_EQ(table.mPlatform.mPosted.size(), 1u);
    // Copied before the reset, because destroying the analysis takes its call off the platform's
    // list.
    const auto posted = table.mPlatform.mPosted;
    table.mAnalysis.reset();
    EXPECT_TRUE(table.mPlatform.mPosted.empty());
    // The withdrawn calls are run all the same. One that still went to the destroyed analysis
    // would touch freed memory.
    for (auto& [function, argument] : posted)
        function(argument);
}

TEST(MeasuresAnalysis, EnteredTables) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    zan_CString text;
    analysis.GetEnteredCellText(zan_CTableCell(0, 0), text);
    // The table has categories and its cell (0, 0) counts 2 cases, but no counts were entered, and
    // the entered readings give 0 and not the computed count.
    EXPECT_EQ(text.ToStdString(), "0");
    EXPECT_EQ(analysis.GetEnteredCount(zan_CTableCell(0, 0)), 0.0);

    CTrace trace(analysis, {"TBci", "TBcr", "TBri", "TBrr", "TBcc", "Tanc"});
    analysis.SetEnteredRowCount(3);
    // Setting only the rows also brings the one column a table needs, and the column's code goes
    // out first.
    EXPECT_EQ(trace.Joined(), "TBci TBri");
    EXPECT_TRUE(analysis.IsEnteredTable());
    EXPECT_EQ(analysis.GetRowCount(), 3);
    EXPECT_EQ(analysis.GetColumnCount(), 1);
    analysis.SetEnteredColumnCount(2);
    EXPECT_EQ(analysis.GetColumnCount(), 2);
    EXPECT_EQ(analysis.GetHeaderLevels(0), 2);
    // Rows can be taken away again: from 3 to 2, before the counts are filled in.
    analysis.SetEnteredRowCount(2);
    const double counts[2][2] = {{10, 20}, {30, 40.9}};
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 2; ++c)
            analysis.SetEnteredCount(zan_CTableCell(c, r), counts[r][c]);
    // The fraction of 40.9 is dropped, so the counts are 10, 20, 30 and 40 and add up to 100.
    EXPECT_EQ(analysis.GetEnteredCount(zan_CTableCell(1, 1)), 40.0);
    analysis.SetEnteredColumnName(zan_CString("hair"));
    analysis.SetEnteredCategoryName(1, 0, zan_CString("blue"));
    EXPECT_TRUE(analysis.HasEnteredCategoryName(1, zan_CString("blue")));
    EXPECT_TRUE(analysis.IsTwoWayEnteredTable());
    EXPECT_TRUE(analysis.IsEnteredCategoryNameCell(0, zan_CTableCell(1, 1)));
    // Cell (1, 0) is in the header row that holds the attribute's name, so it is no category cell.
    EXPECT_FALSE(analysis.IsEnteredCategoryNameCell(0, zan_CTableCell(1, 0)));
    // Entered cells show the expected count without SetShowExpected: row total 30 x column total
    // 40 / 100 = 12.
    EXPECT_EQ(table.Cell(0, 0), "10 (12.0)");
    // An entered table has one line in each cell, so a second line is empty.
    EXPECT_EQ(table.Cell(0, 0, 1), "");
    EXPECT_EQ(table.Summary(1, 0) + " " + table.Summary(1, 1), "30 70");
    EXPECT_EQ(table.Summary(0, 0) + " " + table.Summary(0, 1), "40 60");
    analysis.GetGrandTotalLineText(0, text);
    EXPECT_EQ(text.ToStdString(), "100");
    EXPECT_EQ(table.Header(0, 1, 0), "hair");
    EXPECT_EQ(table.Header(1, 0, 1), "blue");
    // Categories without a name of their own are numbered from 1, so index 1 is RowCategory2.
    EXPECT_EQ(table.Header(1, 1, 1), "RowCategory2");
    // The expected counts are 12, 18, 28 and 42, each 2 away from the entered one: 4/12 + 4/18 +
    // 4/28 + 4/42 = 0.79365.
    EXPECT_NEAR(analysis.GetEnteredChiSquare(), 0.7936507936507936, 1e-14);
    // (2 - 1) x (2 - 1) = 1.
    EXPECT_EQ(analysis.GetDegreesOfFreedom(), 1);
    // Made empty first, because the text still holds a header name and the reading below must not
    // pass on old contents.
    text = zan_CString();
    analysis.GetEnteredCellText(zan_CTableCell(1, 1), text);
    EXPECT_EQ(text.ToStdString(), "40");

    // A placement ends the mode and its counts.
    analysis.AddCategoricalAttribute(table.mH, 0);
    EXPECT_FALSE(analysis.IsEnteredTable());
    // The entry table itself is given up, not just switched off, so a caller has to expect a null
    // pointer outside this mode.
    EXPECT_EQ(analysis.GetEntryTable(), nullptr);
    EXPECT_EQ(analysis.GetColumnCount(), 2);

    zo_CMeasuresAnalysis fresh(0);
    fresh.SetEnteredRowCount(0);
    // Zero rows are accepted on a new analysis and leave no cells on either axis.
    EXPECT_EQ(fresh.GetCellCount(0) + fresh.GetCellCount(1), 0);
}

TEST(MeasuresAnalysis, RecordRoundTripsAndDamageIsRefused) {
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    analysis.AddCategoricalAttribute(table.mG, 1);
    analysis.AddNumericAttribute(table.mV, 0);
    analysis.SetLabelLines(true);
    analysis.SetShowExpected(true);
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { analysis.Write(s); });
    // The size is told apart from the writing, so the two have to agree to the byte. A field added
    // to Write has to be added to GetStreamedSize as well.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), analysis.GetStreamedSize());

    zo_CMeasuresAnalysis read(0);
    // The reading starts from an entered table, so that Read is seen to end that mode.
    read.SetEnteredRowCount(2);
    CTrace trace(read, {"FLfi", "FLfr"});
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    // The number of formulas goes from 0 to 2 and is told once, as an insertion.
    EXPECT_EQ(trace.Joined(), "FLfi");
    EXPECT_TRUE(read.HasLabelLines());
    EXPECT_TRUE(read.GetShowExpected());
    EXPECT_FALSE(read.IsEnteredTable());
    // A record without an entry table keeps the one there is.
    EXPECT_NE(read.GetEntryTable(), nullptr);
    // The indexes of the basic statistics are part of the record: mean() was placed second and is
    // found at 1 again.
    EXPECT_EQ(read.GetBasicStatisticIndex(1), 1);
    // Reading into a new analysis and writing it again must give the same bytes, which also covers
    // fields that have no getter here.
    EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) {
                  zo_CMeasuresAnalysis copy(0);
                  (void)ReadBytes(bytes, [&](zan_CReadStream& r) { copy.Read(r); });
                  copy.Write(s);
              }),
              bytes);
    read.RefreshSource();
    // A record brings back the axes and formulas; the cells can be computed once the source is set
    // and the table rebuilt.
    read.SetSourceAndRebuild(table.mData.Get());
    // Both settings came from the record. They are switched off so that the line is the bare
    // value, without label and expected count.
    read.SetLabelLines(false);
    read.SetShowExpected(false);
    zan_CString text;
    read.GetCellLineText(zan_CTableCell(0, 2), 1, text);
    EXPECT_EQ(text.ToStdString(), "7.5");

    // Fewer formulas than before: 'FLfr'.
    zo_CMeasuresAnalysis empty(0);
    const Bytes none = CaptureBytes([&](zan_CWriteStream& s) { empty.Write(s); });
    trace.mCodes.clear();
    (void)ReadBytes(none, [&](zan_CReadStream& s) { read.Read(s); });
    // The record of an empty analysis takes the formulas from 2 to 0, which is told as a removal.
    EXPECT_EQ(trace.Joined(), "FLfr");

    // Damaged records are read into a new analysis each time. One that is accepted must also stand
    // a rebuild and the reading of its lines, since damage may show only there.
    const auto [ok, refused] = FuzzRecord([&](zan_CWriteStream& s) { analysis.Write(s); },
                                          [&](zan_CReadStream& s) {
                                              zo_CMeasuresAnalysis target(0);
                                              target.Read(s);
                                              target.SetSourceAndRebuild(table.mData.Get());
                                              zan_CString line;
                                              for (int32_t r = 0; r < target.GetRowCount(); ++r)
                                                  for (int16_t k = 0; k < target.CountFormulas(); ++k)
                                                      target.GetCellLineText(zan_CTableCell(0, r), k, line);
                                          },
                                          3939);
    // Both outcomes have to occur. With records that were all refused, the rebuild and the lines
    // would never have been tried.
    EXPECT_GT(ok, 0);
    EXPECT_GT(refused, 0);
}

TEST(MeasuresAnalysis, TheOtherAxisAndTheConflictingKind) {
    // Each row gives an input, the other axis and the opposite kind. 0 and 1 change places, and a
    // value outside them, above or below, gives -1 from both functions.
    const int32_t cases[][3] = {{0, 1, 1}, {1, 0, 0}, {2, -1, -1}, {-1, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(zo_OtherAxisIndex(c[0]), c[1]);
        EXPECT_EQ(zo_OppositeAxisKind(c[0]), c[2]);
    }
}

TEST(MeasuresAnalysis, ATypedValueReachesTheCellsOfAFormulaColumnOncePerBracket) {
    // y = 2 x is a formula column; the rows break down g, the columns h; mean(y) in every cell.
    CTable table;
    zo_CMeasuresAnalysis& analysis = *table.mAnalysis;
    const zo_CAttributeReference y =
        table.mData.AddFormula("y", formula_test::Node("times", {formula_test::N(2), Id("v")}));
    analysis.AddCategoricalAttribute(table.mG, 1);
    analysis.AddCategoricalAttribute(table.mH, 0);
    // Put in at 1 because the default count() is formula 0; the readings below use index 1.
    analysis.InsertFormula(1, Formula(Call("mean", {Id("y")})));
    ASSERT_EQ(analysis.CountFormulas(), 2);
    // (c, y) holds cases 5 and 7: v = 6 and 8.
    EXPECT_EQ(table.Cell(1, 2, 1), "14");
    // (c, x) holds cases 6 and 8, v = 7 and 9, so y is 14 and 18 and its mean 16. In (c, y), y is
    // 12 and 16, which gives the 14 above.
    EXPECT_EQ(table.Cell(0, 2, 1), "16");

    CTrace trace(analysis, {"NSbg", "NSen", "Ccvl"});
    table.mData->BeginBracket();
    table.mData->SetCaseValue(7, table.mV, Num(18));
    table.mData->SetCaseValue(7, table.mV, Num(28));
    table.mData->EndBracket();
    // Two values typed into the same case within one bracket reach the listeners as one Ccvl.
    EXPECT_EQ(trace.Joined(), "NSbg Ccvl NSen");
    // The last typed value counts: v = 28 makes y = 56, and (12 + 56) / 2 = 34.
    EXPECT_EQ(table.Cell(1, 2, 1), "34");
    EXPECT_EQ(table.Cell(0, 2, 1), "16");
    // The whole row c has y = 12, 14, 56 and 18, so the margin is 100 / 4 = 25.
    EXPECT_EQ(table.Summary(1, 2, 1), "25");

    // Outside a bracket each typed value passes on at once.
    trace.mCodes.clear();
    table.mData->SetCaseValue(5, table.mV, Num(0));
    EXPECT_EQ(trace.Joined(), "Ccvl");
    // v = 0 in case 5 makes y = 0, so the mean is (0 + 56) / 2 = 28.
    EXPECT_EQ(table.Cell(1, 2, 1), "28");
}

TEST(MeasuresAnalysis, MissingAndTextValuesKeepTheirMeaningInCellsComputedTogether) {
    // g: a a b b c c; x: 1, 3, "t", 5, missing, 8. Cells computed in one pass read x in one block.
    CQuietPlatform platform;
    CTestCollection data(6);
    const auto g = data.AddTexts("g", {"a", "a", "b", "b", "c", "c"});
    const auto x = data.AddValues("x", {Num(1), Num(3), Text("t"), Num(5), zo_CAttributeValue(), Num(8)});
    zo_CMeasuresAnalysis analysis(0);
    analysis.SetSourceAndRebuild(data.Get());
    analysis.AddCategoricalAttribute(g, 1);
    analysis.InsertFormula(1, Formula(Call("mean", {Id("x")})));
    analysis.InsertFormula(2, Formula(Call("count", {Id("x")})));
    // Returns the value and not its text, so that an error can be told by its code.
    auto line = [&](int32_t iRow, int32_t iFormula) {
        zo_CAttributeValue value;
        analysis.EvaluateCell(value, iFormula, zan_CTableCell(0, iRow));
        return value;
    };
    // Row a has no special values: (1 + 3) / 2 = 2.
    EXPECT_EQ(line(0, 1).GetDouble(), 2.0);
    // The text in row b makes the mean a type error, although the other case is a number. It must
    // stay in that cell and not spread to the neighbours computed with it.
    EXPECT_EQ(formula_test::ErrorCode(line(1, 1)), formula_test::ErrorCode(Num(zo_TypeErrorValue())));
    // The missing value in row c is left out, so the mean is 8 / 1 and not 8 / 2.
    EXPECT_EQ(line(2, 1).GetDouble(), 8.0);
    EXPECT_EQ(line(2, 2).GetDouble(), 1.0);
    // count(x) counts a text as a value, so b has 2, while the missing value leaves c with 1.
    EXPECT_EQ(line(1, 2).GetDouble(), 2.0);
}

namespace {

/** A value with its number's exact bits, so that two results compare bit for bit. */
std::string ExactText(const zo_CAttributeValue& iValue) {
    if (iValue.IsNumber()) {
        // The shown text is rounded and would hide a difference in the last bits. The whole
        // pattern, written as an integer, shows it.
        const uint64_t bits = std::bit_cast<uint64_t>(iValue.GetDouble());
        return "#" + std::to_string(bits);
    }
    return TextOf(iValue);
}

/** Every cell, margin and grand total of every formula, as a repaint reads them. */
std::string Everything(zo_CMeasuresAnalysis& ioAnalysis) {
    std::string text;
    const int32_t rows = ioAnalysis.GetRowCount();
    const int32_t columns = ioAnalysis.GetColumnCount();
    // The size comes first, so that tables of different shapes cannot give the same text by
    // chance.
    text += std::to_string(rows) + "x" + std::to_string(columns) + ":";
    for (int32_t formula = 0; formula < ioAnalysis.CountFormulas(); ++formula) {
        zo_CAttributeValue value;
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c) {
                ioAnalysis.EvaluateCell(value, formula, zan_CTableCell(c, r));
                text += ExactText(value) + " ";
            }
        for (int32_t r = 0; r < rows; ++r) {
            // Margins are evaluated after the cells of the same formula. The letters r, c and t
            // keep the figures of rows, columns and the grand total apart in the text.
            ioAnalysis.EvaluateSummary(1, value, formula, r);
            text += "r" + ExactText(value) + " ";
        }
        for (int32_t c = 0; c < columns; ++c) {
            ioAnalysis.EvaluateSummary(0, value, formula, c);
            text += "c" + ExactText(value) + " ";
        }
        // The grand total is read as shown text, so it is compared to the shown digits and not bit
        // for bit.
        zan_CString total;
        ioAnalysis.GetGrandTotalLineText(formula, total);
        text += "t" + total.ToStdString() + "|";
    }
    return text;
}

} // namespace

TEST(MeasuresAnalysis, KeptCellsAndMarginsEqualAFreshAnalysisUnderEditsInsertsDeletesAndUndo) {
    CQuietPlatform platform;
    // The seed is fixed and the generator's sequence is defined by the standard, so a failing step
    // comes back at the same place in each run.
    std::mt19937 random(61);
    // Ten rows, so that a row's cases are few enough to be merged from its cells, and three columns.
    constexpr int32_t kCases = 60;
    CTestCollection data(kCases);
    const char* groups[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    const char* sides[] = {"x", "y", "z"};
    std::vector<std::string> g;
    std::vector<std::string> h;
    // Doubles near 1e16 are 2 apart: adding 1 to 1e16 and then taking 1e16 away gives 0, not 1.
    // Sums updated that way would not match the fresh ones bit for bit.
    std::vector<double> x;
    for (int32_t i = 0; i < kCases; ++i) {
        g.emplace_back(groups[random() % 10]);
        h.emplace_back(sides[random() % 3]);
        // Magnitudes far apart, so that a running total kept by adding and taking away would drift.
        x.push_back(random() % 4 == 0 ? 1e16 : static_cast<double>(random() % 1000) / 7.0);
    }
    const auto gRef = data.AddTexts("g", g);
    const auto hRef = data.AddTexts("h", h);
    const auto xRef = data.AddNumbers("x", x);
    const std::vector<std::string> formulas = {Call("mean", {Id("x")}), Call("sum", {Id("x")}),
                                               Call("count", {Id("x")}), Call("min", {Id("x")})};
    // Builds an analysis over the collection as it is at the moment of the call. It has nothing
    // kept from earlier states and so serves as the measure for the live one.
    const auto make = [&] {
        auto analysis = std::make_unique<zo_CMeasuresAnalysis>(0);
        analysis->SetSourceAndRebuild(data.Get());
        analysis->AddCategoricalAttribute(gRef, 1);
        analysis->AddCategoricalAttribute(hRef, 0);
        for (size_t k = 0; k < formulas.size(); ++k)
            analysis->InsertFormula(static_cast<int16_t>(k + 1), Formula(formulas[k]));
        return analysis;
    };
    // This one analysis lives through all the steps and must keep its figures right from what the
    // collection tells it.
    auto live = make();
    // What each change undoes: the cases it took away or put in, or the value it replaced.
    struct SUndo {
        int32_t mKind = 0; // 0 value, 1 inserted, 2 removed
        int32_t mFirst = 0;
        int32_t mCount = 0;
        zo_CAttributeReference mAttribute;
        // One array for each case, with the values of g, h and x in that order. An inserted entry
        // needs none, since undoing it only removes cases.
        std::vector<std::array<zo_CAttributeValue, 3>> mValues;
    };
    std::vector<SUndo> undo;
    // Copies the values out of the collection, so it has to be called before the change that would
    // overwrite or remove them.
    const auto valuesOf = [&](int32_t iFirst, int32_t iCount) {
        std::vector<std::array<zo_CAttributeValue, 3>> values(static_cast<size_t>(iCount));
        for (int32_t k = 0; k < iCount; ++k) {
            data->GetCaseValue(iFirst + k, gRef, values[static_cast<size_t>(k)][0]);
            data->GetCaseValue(iFirst + k, hRef, values[static_cast<size_t>(k)][1]);
            data->GetCaseValue(iFirst + k, xRef, values[static_cast<size_t>(k)][2]);
        }
        return values;
    };
    // The cases are inserted first and filled value by value, so the live analysis passes through
    // states where a case has no category yet or only one.
    const auto insertWith = [&](int32_t iAt, const std::vector<std::array<zo_CAttributeValue, 3>>& iValues) {
        data->InsertCases(iAt, static_cast<int32_t>(iValues.size()));
        for (size_t k = 0; k < iValues.size(); ++k) {
            const int32_t i = iAt + static_cast<int32_t>(k);
            data->SetCaseValue(i, gRef, iValues[k][0]);
            data->SetCaseValue(i, hRef, iValues[k][1]);
            data->SetCaseValue(i, xRef, iValues[k][2]);
        }
    };
    // Both agree before the first change, so that a later difference comes from a step. The
    // reading also fills what the live analysis keeps.
    ASSERT_EQ(Everything(*live), Everything(*make()));
    // What the steps did, so that the table is known to hold every kind of change.
    std::set<std::string> seen;
    for (int32_t step = 0; step < 150; ++step) {
        const int32_t n = data->GetCaseCount();
        // 0 to 3 change x, 4 changes a category, 5 inserts, 6 removes, and 7 removes every case
        // when the step is a multiple of 5. The rest undo. With no cases left, all kinds but 5
        // fall through to the undo branch.
        const uint32_t kind = random() % 10;
        std::string what;
        if (kind <= 3 && n > 0) {
            // A value of x: a number, missing, or text in the numeric column.
            const int32_t i = static_cast<int32_t>(random() % static_cast<uint32_t>(n));
            // The old values are taken here, before SetCaseValue below replaces them.
            SUndo entry{0, i, 1, xRef, valuesOf(i, 1)};
            // 0 gives a missing value, 1 a text, 2 the large number 1e16, and 3 or 4 an ordinary
            // one.
            const uint32_t form = random() % 5;
            const zo_CAttributeValue value = form == 0   ? zo_CAttributeValue()
                                             : form == 1 ? Text("t")
                                             : form == 2 ? Num(1e16)
                                                         : Num(static_cast<double>(random() % 1000) / 3.0);
            data->SetCaseValue(i, xRef, value);
            seen.insert(form == 0 ? "missing" : form == 1 ? "text" : "number");
            undo.push_back(std::move(entry));
            what = "x of " + std::to_string(i);
        } else if (kind == 4 && n > 0) {
            // A category: the case moves to another cell.
            const int32_t i = static_cast<int32_t>(random() % static_cast<uint32_t>(n));
            SUndo entry{0, i, 1, gRef, valuesOf(i, 1)};
            data->SetCaseValue(i, gRef, Text(groups[random() % 10]));
            undo.push_back(std::move(entry));
            what = "g of " + std::to_string(i);
        } else if (kind == 5) {
            // The n + 1 possible places include the end, and an empty collection gives 0 without
            // dividing by zero.
            const int32_t at = static_cast<int32_t>(random() % static_cast<uint32_t>(n + 1));
            std::vector<std::array<zo_CAttributeValue, 3>> values(1 + random() % 3);
            for (auto& value : values)
                value = {Text(groups[random() % 10]), Text(sides[random() % 3]),
                         Num(static_cast<double>(random() % 100))};
            insertWith(at, values);
            undo.push_back(SUndo{1, at, static_cast<int32_t>(values.size()), {}, {}});
            what = "insert at " + std::to_string(at);
        } else if ((kind == 6 || (kind == 7 && step % 5 == 0)) && n > 0) {
            // Some cases, or now and then every case.
            const int32_t first = kind == 7 ? 0 : static_cast<int32_t>(random() % static_cast<uint32_t>(n));
            // The count is cut at the end of the collection: at first = n - 1 only one case goes,
            // whatever was drawn.
            const int32_t count = kind == 7 ? n : std::min<int32_t>(n - first, 1 + random() % 3);
            SUndo entry{2, first, count, {}, valuesOf(first, count)};
            data->RemoveCases(first, count);
            // A small collection can lose its last cases by kind 6 as well, so the label goes by
            // the count and not by the kind.
            seen.insert(count == n ? "every case removed" : "removed");
            undo.push_back(std::move(entry));
            what = "remove " + std::to_string(count) + " at " + std::to_string(first);
        } else if (!undo.empty()) {
            // Entries are taken from the back. The stored positions hold only for the collection
            // as it was right after that change, so undoing in another order would hit the wrong
            // cases.
            SUndo entry = std::move(undo.back());
            undo.pop_back();
            if (entry.mKind == 0) {
                // Single values are changed only in g and in x, so the column in the saved array
                // is 0 or 2.
                const size_t column = entry.mAttribute == gRef ? 0 : 2;
                data->SetCaseValue(entry.mFirst, entry.mAttribute, entry.mValues[0][column]);
            } else if (entry.mKind == 1) {
                data->RemoveCases(entry.mFirst, entry.mCount);
            } else {
                insertWith(entry.mFirst, entry.mValues);
            }
            what = "undo of kind " + std::to_string(entry.mKind);
            seen.insert(what);
        } else {
            // There is nothing to undo and so nothing has changed; the step is left without a
            // comparison.
            continue;
        }
        // Stops at the first difference, since the later steps would only repeat it. The step and
        // what it did are in the message.
        ASSERT_EQ(Everything(*live), Everything(*make())) << "step " << step << ": " << what;
    }
    // All eight kinds must have come up. Another seed, fewer steps or other odds could lose one,
    // and this would show it.
    EXPECT_EQ(seen, (std::set<std::string>{"every case removed", "missing", "number", "removed", "text",
                                           "undo of kind 0", "undo of kind 1", "undo of kind 2"}));
}

// A case entering or leaving the cells changes the base of every cell's proportion(), and one moving
// between cells changes its lines' totals: the kept cells and margins follow as a fresh table shows them.
TEST(MeasuresAnalysis, ProportionsAndLineFiguresFollowCasesEnteringLeavingAndMovingBetweenCells) {
    CQuietPlatform platform;
    // proportion() depends on the cases of the whole table; the other two depend on the totals of
    // the cell's lines. So one moved case changes figures in cells it was never in.
    for (const std::string& formula : {Call("proportion", {}), Id("expected"), Id("columnProportion")}) {
        SCOPED_TRACE(formula);
        CTestCollection data(8);
        const auto gRef = data.AddTexts("g", {"a", "a", "b", "b", "a", "b", "a", "b"});
        const auto hRef = data.AddTexts("h", {"x", "y", "x", "y", "x", "y", "y", "x"});
        // Case 3 lies in no cell.
        data->SetCaseValue(3, gRef, zo_CAttributeValue());
        const auto make = [&] {
            auto analysis = std::make_unique<zo_CMeasuresAnalysis>(0);
            analysis->SetSourceAndRebuild(data.Get());
            analysis->AddCategoricalAttribute(gRef, 1);
            analysis->AddCategoricalAttribute(hRef, 0);
            analysis->InsertFormula(1, Formula(formula));
            return analysis;
        };
        auto live = make();
        // Reads everything once, so that the live analysis has figures to keep before the first
        // step.
        ASSERT_EQ(Everything(*live), Everything(*make()));
        // The steps run in this order and build on each other. Case 0 leaves in the second and
        // returns in the last; the insertion at 2 moves the later cases up by one, so the case
        // removed at 5 was case 4 before.
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"into a cell", [&] { data->SetCaseValue(3, gRef, Text("a")); }},
            {"out of every cell", [&] { data->SetCaseValue(0, hRef, zo_CAttributeValue()); }},
            {"to another cell", [&] { data->SetCaseValue(1, gRef, Text("b")); }},
            {"inserted, then given its cell",
             [&] {
                 // The inserted case has no categories and lies in no cell. Reading everything now
                 // makes the live analysis keep figures for that state, which the next two values
                 // must replace.
                 data->InsertCases(2, 1);
                 (void)Everything(*live);
                 data->SetCaseValue(2, gRef, Text("b"));
                 data->SetCaseValue(2, hRef, Text("y"));
             }},
            {"removed", [&] { data->RemoveCases(5, 1); }},
            {"back into its cell", [&] { data->SetCaseValue(0, hRef, Text("x")); }},
        };
        for (const auto& [what, step] : steps) {
            step();
            EXPECT_EQ(Everything(*live), Everything(*make())) << what;
        }
    }
}

TEST(MeasuresAnalysis, TheFirstChangedValueAfterABuildReevaluatesOnlyTheMarginsOverItsCell) {
    CQuietPlatform platform;
    CTestCollection data(6);
    const auto gRef = data.AddTexts("g", {"a", "a", "b", "b", "c", "c"});
    const auto hRef = data.AddTexts("h", {"x", "y", "x", "y", "x", "y"});
    const auto xRef = data.AddNumbers("x", {1, 2, 3, 4, 5, 6});
    zo_CMeasuresAnalysis analysis(0);
    analysis.SetSourceAndRebuild(data.Get());
    analysis.AddCategoricalAttribute(gRef, 1);
    analysis.AddCategoricalAttribute(hRef, 0);
    analysis.InsertFormula(1, Formula(Call("mean", {Id("x")})));
    analysis.InsertFormula(2, Formula(Call("sum", {Id("x")})));
    // This first reading evaluates every margin, so that the count taken after it covers the build
    // alone.
    const std::string before = Everything(analysis);
    const int32_t built = analysis.GetSummaryEvaluationCount();

    // Case 2 lies in row b and column x: that row's and column's margins and the grand totals go.
    data->SetCaseValue(2, xRef, Num(30));
    const std::string after = Everything(analysis);
    // Makes sure the change is visible at all: otherwise an analysis that ignored it would pass
    // the count below.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Everything(*[&] {
                  auto fresh = std::make_unique<zo_CMeasuresAnalysis>(0);
                  fresh->SetSourceAndRebuild(data.Get());
                  fresh->AddCategoricalAttribute(gRef, 1);
                  fresh->AddCategoricalAttribute(hRef, 0);
                  fresh->InsertFormula(1, Formula(Call("mean", {Id("x")})));
                  fresh->InsertFormula(2, Formula(Call("sum", {Id("x")})));
                  return fresh;
              }()));
    const int32_t formulas = analysis.CountFormulas();
    // count(), mean() and sum() each evaluate one row margin, one column margin and the grand
    // total again: 3 x 3 = 9. All margins would be 3 rows, 2 columns and the total, 18
    // evaluations.
    EXPECT_EQ(analysis.GetSummaryEvaluationCount() - built, formulas * 3);
}

TEST(MeasuresAnalysis, KeptLineTextsEqualAFreshAnalysisAfterEveryKindOfChange) {
    // Every body line read twice (the second read gives what was kept), against an analysis made anew.
    CTable table;
    zo_CMeasuresAnalysis& live = *table.mAnalysis;
    // Each cell's lines are joined with "/" and the cells parted by a space, so a line that moves
    // to another cell changes the text.
    const auto lines = [](zo_CMeasuresAnalysis& ioAnalysis) {
        std::string text;
        zan_CString line;
        for (int32_t pass = 0; pass < 2; ++pass)
            for (int32_t r = 0; r < ioAnalysis.GetRowCount(); ++r)
                for (int32_t c = 0; c < ioAnalysis.GetColumnCount(); ++c)
                    for (int32_t k = 0; k < ioAnalysis.GetCellLineCount(); ++k) {
                        ioAnalysis.GetCellLineText(zan_CTableCell(c, r), k, line);
                        text += line.ToStdString() + (k + 1 < ioAnalysis.GetCellLineCount() ? "/" : " ");
                    }
        return text;
    };
    // These five variables describe the table that fresh() builds. A step that changes the live
    // analysis has to change them too, or the two would differ for that reason alone.
    std::vector<zo_CAttributeReference> rows{table.mG};
    std::vector<zo_CAttributeReference> columns{table.mH};
    std::vector<std::string> formulas{Call("mean", {Id("v")})};
    bool labels = false;
    bool expected = false;
    // Places the attributes and formulas in the order of the lists and reads the lines before the
    // local analysis is destroyed.
    const auto fresh = [&] {
        zo_CMeasuresAnalysis analysis(0);
        analysis.SetSourceAndRebuild(table.mData.Get());
        for (const auto& reference : rows)
            analysis.AddCategoricalAttribute(reference, 1);
        for (const auto& reference : columns)
            analysis.AddCategoricalAttribute(reference, 0);
        for (size_t k = 0; k < formulas.size(); ++k)
            analysis.InsertFormula(static_cast<int16_t>(k + 1), Formula(formulas[k]));
        analysis.SetLabelLines(labels);
        analysis.SetShowExpected(expected);
        return lines(analysis);
    };
    for (const auto& reference : rows)
        live.AddCategoricalAttribute(reference, 1);
    for (const auto& reference : columns)
        live.AddCategoricalAttribute(reference, 0);
    live.InsertFormula(1, Formula(formulas[0]));
    // The first comparison also fills the kept lines that the steps below have to make invalid.
    ASSERT_EQ(lines(live), fresh());

    // The steps add up: each one starts from the lines kept after the one before, with its labels,
    // formulas and attributes still in force.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"a value", [&] { table.mData->SetCaseValue(7, table.mV, Num(28)); }},
        {"a value to text", [&] { table.mData->SetCaseValue(0, table.mV, Text("t")); }},
        {"a category", [&] { table.mData->SetCaseValue(3, table.mG, Text("a")); }},
        {"a new category", [&] { table.mData->SetCaseValue(4, table.mH, Text("z")); }},
        {"values in a bracket, read inside it",
         [&] {
             table.mData->BeginBracket();
             // The lines are read after each of the two values, while the codes are still held
             // back. What was kept by the first reading must be right again after the second value
             // and the end of the bracket.
             table.mData->SetCaseValue(8, table.mV, Num(-3));
             (void)lines(live);
             table.mData->SetCaseValue(2, table.mV, Num(100));
             (void)lines(live);
             table.mData->EndBracket();
         }},
        {"labels", [&] { live.SetLabelLines(labels = true); }},
        {"expected counts", [&] { live.SetShowExpected(expected = true); }},
        {"expected counts off", [&] { live.SetShowExpected(expected = false); }},
        {"a formula replaced",
         [&] {
             // formulas[0] is formula 1 of the analysis, because the default count() stands at 0.
             // The same shift by one applies to the other formula steps.
             formulas[0] = Call("sum", {Id("w")});
             live.SetFormula(1, Formula(formulas[0]), false);
         }},
        {"a formula added",
         [&] {
             formulas.push_back(Call("count", {}));
             live.InsertFormula(2, Formula(formulas[1]));
         }},
        {"a formula replaced by a mean",
         [&] {
             formulas[0] = Call("mean", {Id("w")});
             live.SetFormula(1, Formula(formulas[0]), false);
         }},
        {"a value of the mean", [&] { table.mData->SetCaseValue(6, table.mW, Num(-4)); }},
        {"an attribute added",
         [&] {
             // k joins g on the rows, three rows and then four more, so lines kept by position
             // would no longer belong to the same cells.
             rows.push_back(table.mK);
             live.AddCategoricalAttribute(table.mK, 1);
         }},
        {"a value after the attribute", [&] { table.mData->SetCaseValue(5, table.mW, Num(1)); }},
        {"cases removed", [&] { table.mData->RemoveCases(1, 2); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // Stops at the first step that differs, because the steps after it start from what this
        // one left.
        ASSERT_EQ(lines(live), fresh()) << what;
    }
}
