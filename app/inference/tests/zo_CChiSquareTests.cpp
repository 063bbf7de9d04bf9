// "Goodness of Fit" and "Test for Independence": typed tables and collections against mpmath's values,
// the probability column and its balancing row, bad input, the warning and the stored levels.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CChiSquareGoodness.h"
#include "app/inference/zo_CChiSquareInd.h"
#include "app/inference/zo_CChiSquareTableAnalysis.h"
#include "app/inference/zo_CChiSquareTableModel.h"
#include "app/inference/zo_CCreateStatTestCommand.h"
#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_CStatEstimateComponent.h"
#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/zo_ErrorValues.h"
#include "app/summary_tables/zo_CMTLayout.h"
#include "app/summary_tables/zo_CMTRowHeaderLayout.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"

#include "framework/ui/table/zan_CTableCell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace inference_test;

namespace {

// The structs must stand before the include of the reference tables, which are arrays of them. The
// arrays hold six entries, so mCategories may be at most 6.
struct SGoodnessCase {
    int32_t mCategories;
    double mCounts[6];
    // When false, TypedGoodness leaves the likelihood choice alone and mProbabilities is not read.
    bool mTyped;
    double mProbabilities[6];
    double mChiSquare;
    int32_t mDF;
    double mP;
};
// Counts are stored row by row in nine places, so mRows x mColumns may be at most 9.
struct SIndependenceCase {
    int32_t mRows;
    int32_t mColumns;
    double mCounts[9];
    double mChiSquare;
    int32_t mDF;
    double mP;
    // How many cells have an expected count below 5; 0 means that the warning text must be empty.
    int32_t mSmall;
};

#include "reference/ChiSquareReference.inc"

// The tolerance is relative: an expected 10 allows a difference of 1e-8. The floor of 1e-12 keeps
// it above zero for tiny values, so an expected 0 still allows 1e-21.
void ExpectClose(double iActual, double iExpected, const char* iWhat) {
    EXPECT_NEAR(iActual, iExpected, 1e-9 * std::max(std::fabs(iExpected), 1e-12)) << iWhat;
}

double ValueOf(const zo_COperand* iOperand) {
    return iOperand->GetValue().GetDouble();
}

// Compares the code inside the NaN as well, because an empty table gives a NaN too and the tests
// tell the two apart.
bool IsDomainError(const zo_COperand* iOperand) {
    const double x = ValueOf(iOperand);
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

std::string TextValue(const zo_COperand* iOperand) {
    zan_CString text;
    iOperand->GetValue().GetText(text);
    return text.ToStdString();
}

/** A goodness-of-fit test with its table, k typed counts and, when given, the first k - 1 probabilities. */
std::unique_ptr<zo_CChiSquareGoodness> TypedGoodness(const SGoodnessCase& iCase) {
    // The order matters: the category count and a first Compute give the table its rows, then the
    // cells can be typed, and a second Compute takes them into the statistic.
    auto kind = std::make_unique<zo_CChiSquareGoodness>(kDocument);
    kind->ResetEngine();
    kind->GetCategoryCount()->SetIntegerValue(iCase.mCategories);
    kind->Compute();
    zo_CMeasuresAnalysis& analysis = *kind->GetTableModel()->GetAnalysis();
    for (int32_t i = 0; i < iCase.mCategories; ++i)
        analysis.SetEnteredCount(zan_CTableCell(0, i), iCase.mCounts[i]);
    if (iCase.mTyped) {
        // The Probability column exists only after this choice, so it must be set before anything
        // is typed in column 1.
        kind->GetLikelihoodChoice()->SetIntegerValue(1);
        // Stops one row early, because the last probability is what the others leave: with four
        // categories, 0.1, 0.2 and 0.3 are typed and the table supplies 0.4.
        for (int32_t i = 0; i + 1 < iCase.mCategories; ++i)
            analysis.SetEnteredCount(zan_CTableCell(1, i), iCase.mProbabilities[i]);
    }
    kind->Compute();
    return kind;
}

// Sizes the table with a first Compute before typing, as TypedGoodness does. The first category
// count gives the rows and the second the columns.
std::unique_ptr<zo_CChiSquareInd> TypedIndependence(const SIndependenceCase& iCase) {
    auto kind = std::make_unique<zo_CChiSquareInd>(kDocument);
    kind->ResetEngine();
    kind->GetCategoryCount1()->SetIntegerValue(iCase.mRows);
    kind->GetCategoryCount2()->SetIntegerValue(iCase.mColumns);
    kind->Compute();
    zo_CMeasuresAnalysis& analysis = *kind->GetTableModel()->GetAnalysis();
    for (int32_t r = 0; r < iCase.mRows; ++r) {
        // A table cell is named column first, while the reference counts run row by row: in a 2 x
        // 3 table, row 1, column 2 reads mCounts[5].
        for (int32_t c = 0; c < iCase.mColumns; ++c)
            analysis.SetEnteredCount(zan_CTableCell(c, r), iCase.mCounts[r * iCase.mColumns + c]);
    }
    kind->Compute();
    return kind;
}

/** A text attribute of the collection with the texts given to its first cases. */
zo_CAttributeReference AddTexts(zo_CCollection& ioCases, const char* iName,
                                const std::vector<std::string>& iTexts) {
    // No cases are added here, so the collection must already have at least as many as there are
    // texts. Cases beyond the last text are not written.
    zo_CAttributeReference reference;
    ioCases.AddAttribute(reference, zan_CString(iName), 0);
    for (size_t i = 0; i < iTexts.size(); ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(iTexts[i].c_str()));
        ioCases.SetCaseValue(static_cast<int32_t>(i), reference, value);
    }
    return reference;
}

/** The first line of every body cell of the table, row by row, joined by " | ". */
std::string BodyText(const zo_CMTSharedLayout& iLayout) {
    // The separator depends on whether any text was gathered so far, so an empty first cell leaves
    // no mark, while a later empty cell still shows as a separator with nothing after it.
    std::string text;
    for (int32_t row = 0; row < iLayout.GetBodyRowCount(); ++row)
        for (int32_t column = 0; column < iLayout.GetColumnCount(); ++column) {
            zan_CString cell;
            iLayout.GetBodyLineText(zan_CTableCell(column, row), 0, cell);
            text += (text.empty() ? "" : " | ") + cell.ToStdString();
        }
    return text;
}

/** Types the text over the report's nugget of the operand and commits it, as the report view does. */
void TypeInto(zan_CControlText& ioReport, const zo_COperand* iOperand, const char* iText) {
    // The nugget is recognised by the address of its operand, not by its text, so two operands
    // showing the same number can't be confused. Nuggets of other classes are passed over by the
    // dynamic_cast.
    zo_COperandNugget* found = nullptr;
    for (int32_t i = 0; i < ioReport.GetNuggetCount() && found == nullptr; ++i)
        if (auto* nugget = dynamic_cast<zo_COperandNugget*>(ioReport.NuggetAt(i));
            nugget != nullptr && nugget->GetOperand() == iOperand)
            found = nugget;
    // A failed ASSERT leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    ASSERT_NE(found, nullptr);
    // Replaces from 0 to the full length, so nothing of the shown text or placeholder stays in
    // front of or behind the typed value.
    found->ReplaceText(0, found->PeekText().GetLength(), zan_CString(iText));
    ASSERT_TRUE(ioReport.CommitNugget(found));
}

/// The model's kind made a Goodness of Fit with a typed table of three categories; null when it can't be.
zo_CChiSquareGoodness* TypedGoodnessOfFit(zo_CStatModel& ioModel) {
    if (!ioModel.SetKindByName(zan_CString("Goodness of Fit")))
        return nullptr;
    auto* typed = dynamic_cast<zo_CChiSquareGoodness*>(ioModel.GetKind());
    if (typed == nullptr)
        return nullptr;
    typed->GetCategoryCount()->SetIntegerValue(3);
    // Gives the table its three rows; callers type counts or rename a category right after this.
    typed->Recompute();
    return typed;
}

} // namespace

TEST(ChiSquare, TypedTablesAgreeWithTheReference) {
    RegisterStatKinds();
    for (const SGoodnessCase& c : kGoodnessCases) {
        // The reference rows share one loop, so the trace is what names the failing case.
        SCOPED_TRACE(testing::Message()
                     << "goodness of fit, " << c.mCategories << " categories, typed " << c.mTyped);
        std::unique_ptr<zo_CChiSquareGoodness> kind = TypedGoodness(c);
        ExpectClose(ValueOf(kind->GetChiSquareValue()), c.mChiSquare, "chi-square");
        EXPECT_EQ(ValueOf(kind->GetDF()), c.mDF);
        ExpectClose(ValueOf(kind->GetPValue()), c.mP, "p");
        // Exact equality is intended: the bound of the shaded tail must be the statistic itself,
        // not a value computed a second time.
        EXPECT_EQ(ValueOf(kind->GetUpper()), ValueOf(kind->GetChiSquareValue()))
            << "shaded above the statistic";
        if (c.mTyped) {
            // The table gives a pointer to its own probabilities, and null while all categories
            // are equally likely, hence the check before the last entry is read.
            const std::vector<double>* shares = kind->GetChiSquareTable()->GetProbabilities();
            ASSERT_NE(shares, nullptr);
            EXPECT_NEAR(shares->back(), c.mProbabilities[c.mCategories - 1], 1e-15) << "the balancing row";
            // Going back to choice 0 must make the typed probabilities disappear from the table's
            // answer, even though they were used a moment ago.
            kind->GetLikelihoodChoice()->SetIntegerValue(0);
            kind->Compute();
            EXPECT_EQ(kind->GetChiSquareTable()->GetProbabilities(), nullptr);
        }
    }
    for (const SIndependenceCase& c : kIndependenceCases) {
        SCOPED_TRACE(testing::Message() << "independence " << c.mRows << " x " << c.mColumns);
        std::unique_ptr<zo_CChiSquareInd> kind = TypedIndependence(c);
        ExpectClose(ValueOf(kind->GetChiSquareValue()), c.mChiSquare, "chi-square");
        EXPECT_EQ(ValueOf(kind->GetDF()), c.mDF);
        ExpectClose(ValueOf(kind->GetPValue()), c.mP, "p");
        const std::string warning = TextValue(kind->GetWarning());
        // The warning depends on expected counts, not on the typed ones. Its line breaks are part
        // of the text compared, since the report shows the operand as it is.
        if (c.mSmall == 0) {
            EXPECT_EQ(warning, "");
        } else {
            const std::string cells = std::to_string(c.mRows * c.mColumns);
            EXPECT_EQ(warning, "\nWarning: " + std::to_string(c.mSmall) + " out of " + cells +
                                   " cells have expected values less than 5.\n\n");
        }
    }
}

TEST(ChiSquare, DegenerateAndOversizedTablesGiveNaNOrDomainErrorsNeverAThrow) {
    RegisterStatKinds();
    // Pairs a typed category count with the rows the table must have. Rows are limited to 0 to
    // 100: -3 gives 0 and 250 gives 100. Halves go to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4, while 2.6 gives 3.
    struct SCase {
        double mCategories;
        int32_t mRows;
    } sizes[] = {{250, 100}, {-3, 0}, {1, 1}, {0, 0}, {2.5, 2}, {2.6, 3}, {3.5, 4}, {1e12, 100}};
    for (const SCase& c : sizes) {
        SCOPED_TRACE(testing::Message() << "numCategories " << c.mCategories);
        zo_CChiSquareGoodness kind(kDocument);
        kind.ResetEngine();
        // Set as a double, since an integer could hold neither 2.5 nor 1e12, and the conversion of
        // such values is what is under test.
        kind.GetCategoryCount()->SetDoubleValue(c.mCategories);
        EXPECT_NO_THROW(kind.Compute());
        // Axis 1 counts rows and axis 0 counts columns, here and in the independence table below.
        EXPECT_EQ(kind.GetTableModel()->GetAnalysis()->GetCellCount(1), c.mRows);
        // With one category or none there is nothing to compare, so the statistic and p are NaN
        // and the degrees of freedom are 0, not -1.
        if (c.mRows <= 1) {
            EXPECT_TRUE(std::isnan(ValueOf(kind.GetChiSquareValue())))
                << "an empty or 1 x 1 table has no statistic";
            EXPECT_TRUE(std::isnan(ValueOf(kind.GetPValue())));
            EXPECT_EQ(ValueOf(kind.GetDF()), 0.0);
        }
    }
    zo_CChiSquareGoodness text(kDocument);
    text.ResetEngine();
    // A text is read as no categories at all: the table is empty and Compute still returns
    // normally.
    text.GetCategoryCount()->SetTextValue(zan_CString("three"));
    EXPECT_NO_THROW(text.Compute());
    EXPECT_EQ(text.GetTableModel()->GetAnalysis()->GetCellCount(1), 0);

    // A probability outside [0, 1], typed or balancing, makes the statistic and p domain errors.
    for (double typed : {-0.2, 1.2, 0.7}) {
        SCOPED_TRACE(testing::Message() << "typed " << typed);
        // Works on a copy, so the shared reference row keeps its numbers for the other tests.
        SGoodnessCase c = kGoodnessCases[1];
        // With 0.5 in the second row, -0.2 leaves 0.7 to the last one, so only the typed entry is
        // out of range. With 1.2 both the typed entry and the balance, -0.7, are.
        c.mProbabilities[0] = typed;
        c.mProbabilities[1] = 0.5; // 0.7 leaves the last row at -0.2
        std::unique_ptr<zo_CChiSquareGoodness> kind = TypedGoodness(c);
        EXPECT_TRUE(IsDomainError(kind->GetChiSquareValue()));
        EXPECT_TRUE(IsDomainError(kind->GetPValue()));
    }

    // A typed count that is no count makes the statistic and p domain errors.
    for (double typed : {-3.0, 2.5, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(testing::Message() << "count " << typed);
        SGoodnessCase goodness = kGoodnessCases[0];
        goodness.mCounts[1] = typed;
        std::unique_ptr<zo_CChiSquareGoodness> fit = TypedGoodness(goodness);
        EXPECT_TRUE(IsDomainError(fit->GetChiSquareValue()));
        EXPECT_TRUE(IsDomainError(fit->GetPValue()));
    }

    // Both sizes exceed the limit of 100, and each axis must be cut by itself.
    zo_CChiSquareInd wide(kDocument);
    wide.ResetEngine();
    wide.GetCategoryCount1()->SetIntegerValue(150);
    wide.GetCategoryCount2()->SetIntegerValue(150);
    wide.Compute();
    EXPECT_EQ(wide.GetTableModel()->GetAnalysis()->GetCellCount(1), 100);
    EXPECT_EQ(wide.GetTableModel()->GetAnalysis()->GetCellCount(0), 100);
    // The same object is shrunk from 100 columns to none, so the results of the larger table must
    // be replaced and not left standing.
    wide.GetCategoryCount2()->SetIntegerValue(-4);
    wide.Compute();
    EXPECT_EQ(wide.GetTableModel()->GetAnalysis()->GetCellCount(0), 0);
    EXPECT_TRUE(std::isnan(ValueOf(wide.GetChiSquareValue())));
    EXPECT_TRUE(std::isnan(ValueOf(wide.GetPValue())));
}

TEST(ChiSquareTable, TheProbabilityColumnBalancesOnTheLastRowOrTheOneBefore) {
    RegisterStatKinds();
    zo_CChiSquareGoodness kind(kDocument);
    kind.ResetEngine();
    kind.GetCategoryCount()->SetIntegerValue(4);
    kind.Compute();
    // This reference is used through all later changes of size and choice, so it relies on the
    // kind keeping the same analysis object.
    zo_CChiSquareTableAnalysis& table = kind.GetChiSquareTable()->GetChiSquareAnalysis();
    const int32_t columns = table.GetColumnCount();
    kind.GetLikelihoodChoice()->SetIntegerValue(1);
    // There is no Compute in between: the table follows the likelihood choice as soon as the
    // operand changes.
    EXPECT_EQ(table.GetColumnCount(), columns + 1);
    ASSERT_TRUE(table.IsProbabilityColumn(1));
    zan_CString text;
    table.GetHeaderText(0, zan_CTableCell(1, 0), text);
    EXPECT_EQ(text.ToStdString(), "Probability");
    // Before anything is typed the probabilities are equal shares, 1/4 for four categories, shown
    // with three decimals.
    table.GetCellLineText(zan_CTableCell(1, 2), 0, text);
    EXPECT_EQ(text.ToStdString(), "0.250");
    table.GetSummaryLineText(zan_CTableCell(1, 0), 0, 0, text);
    EXPECT_EQ(text.ToStdString(), "1.000");
    EXPECT_TRUE(table.IsBodyCellEditable(zan_CTableCell(1, 0)));
    EXPECT_TRUE(table.IsBodyCellEditable(zan_CTableCell(0, 0))) << "typed counts of a one-column table";
    // Started at -1 so that the zeros expected below must have been written by LocatePosition.
    int32_t entry = -1;
    int32_t category = -1;
    int32_t numeric = -1;
    table.LocatePosition(0, 1, entry, category, numeric);
    EXPECT_EQ((std::vector<int32_t>{entry, category, numeric}), (std::vector<int32_t>{0, 0, 0}))
        << "the probability column stands for no category";
    table.LocatePosition(1, 1, entry, category, numeric);
    EXPECT_EQ(category, 1) << "rows keep their categories";

    // The lambda returns a copy of the probabilities as they are at that moment. It dereferences
    // the table's pointer, so it may be called only while the likelihood choice is 1.
    const auto rows = [&] { return *table.GetProbabilities(); };
    const auto type = [&](int32_t iRow, double iValue) {
        table.SetEnteredCount(zan_CTableCell(1, iRow), iValue);
    };
    type(0, 0.1);
    // The last value is written as the same sum in the same order as the table's, because
    // comparing vectors is exact and 0.4 could differ in its last bit.
    EXPECT_EQ(rows(), (std::vector<double>{0.1, 0.25, 0.25, 1 - (0.1 + 0.25 + 0.25)}));
    type(1, 0.2);
    // 0.1 + 0.2 + 0.25 = 0.55, so the last row falls from 0.4 to 0.45.
    EXPECT_DOUBLE_EQ(rows()[3], 0.45);
    type(3, 0.5);
    // A typed last row must keep its 0.5, so the balance moves up one row: 1 - (0.1 + 0.2 + 0.5) =
    // 0.2.
    EXPECT_DOUBLE_EQ(rows()[2], 0.2) << "the row before the last balances once the last is typed";
    EXPECT_EQ(rows()[3], 0.5);
    // Typing the value already there still counts as an entry above the last row and hands the
    // balancing back to the last one.
    type(0, 0.1);
    EXPECT_DOUBLE_EQ(rows()[3], 0.5) << "0.1 + 0.2 + 0.2 leave 0.5 to the last row again";
    table.GetCellLineText(zan_CTableCell(1, 1), 0, text);
    EXPECT_EQ(text.ToStdString(), "0.200");
    // An in-place editor starts with what its cell shows: a probability, not its integer part.
    const zo_CMTLayout& body = kind.GetChiSquareTable()->GetBodyLayout();
    for (const auto& [cell, shown] : {std::pair{zan_CTableCell(1, 3), "0.500"},
                                      {zan_CTableCell(1, 2), "0.200"},
                                      {zan_CTableCell(0, 0), "0"}}) {
        // Reads the cells through the layout, not the analysis, since an editor takes its starting
        // text from there. No count was typed in this table, so its first cell shows "0".
        body.GetCellText(cell, text);
        EXPECT_EQ(text.ToStdString(), shown) << "row " << cell.row << ", column " << cell.column;
    }

    // Off and on again keeps the typed entries; more rows keep the leading ones.
    kind.GetLikelihoodChoice()->SetIntegerValue(0);
    EXPECT_EQ(table.GetProbabilities(), nullptr);
    kind.GetLikelihoodChoice()->SetIntegerValue(1);
    // The vector is compared again after the pointer was null in between, which shows that choice
    // 0 hides the entries without clearing them.
    EXPECT_EQ(rows()[1], 0.2);
    kind.GetCategoryCount()->SetIntegerValue(5);
    kind.Compute();
    ASSERT_EQ(rows().size(), 5u);
    EXPECT_EQ(rows()[0], 0.1);
    // Only the first entry and the total are checked, so how the added row and its neighbours
    // share the rest is left open.
    EXPECT_NEAR(rows()[0] + rows()[1] + rows()[2] + rows()[3] + rows()[4], 1.0, 1e-15);

    kind.GetCategoryCount()->SetIntegerValue(1);
    kind.Compute();
    // With a single row there is no row before the last, so the only row balances and must take
    // the whole 1, whatever was typed there earlier.
    EXPECT_EQ(rows(), std::vector<double>{1.0});
}

TEST_F(CStatFixture, ChiSquareKindsCountTheCollectionsCategories) {
    zo_CCollection& cases = mSleep->GetCollectionContent()->GetCollection();
    // "row" by "column" crosses as 12 18 10 / 8 22 30, five cases empty in both; "colour" holds 10 a,
    // 20 b, 30 c and 45 empty values.
    std::vector<std::string> first;
    // first and second are filled in step, so entry n of both describes the same case; the pairs,
    // not the single lists, make the crossed table.
    std::vector<std::string> second;
    const char* names[] = {"a", "b", "c"};
    // Row totals are 40 and 60 and column totals 20, 40 and 40 out of 100, so the expected counts
    // are 8, 16, 16 and 12, 24, 24, and chi-square is 7.5.
    const int32_t crossed[2][3] = {{12, 18, 10}, {8, 22, 30}};
    for (int32_t j = 0; j < 3; ++j) {
        for (int32_t i = 0; i < 2; ++i) {
            for (int32_t n = 0; n < crossed[i][j]; ++n) {
                first.emplace_back(i == 0 ? "x" : "y");
                second.emplace_back(names[j]);
            }
        }
    }
    // Cases empty in both attributes: they must not add a category or change a total, so the
    // numbers above stay valid with 105 cases.
    for (int32_t n = 0; n < 5; ++n) {
        first.emplace_back("");
        second.emplace_back("");
    }
    // Unlike AddTexts above, this one first lengthens the collection, because 105 texts may need
    // more cases than it has. New cases go to the end, so existing rows keep their numbers.
    const auto add = [&](const char* iName, const std::vector<std::string>& iTexts) {
        zo_CAttributeReference reference;
        cases.AddAttribute(reference, zan_CString(iName), 0);
        if (cases.GetCaseCount() < static_cast<int32_t>(iTexts.size()))
            cases.InsertCases(cases.GetCaseCount(),
                              static_cast<int32_t>(iTexts.size()) - cases.GetCaseCount());
        for (size_t i = 0; i < iTexts.size(); ++i) {
            zo_CAttributeValue value;
            value.SetText(zan_CString(iTexts[i].c_str()));
            cases.SetCaseValue(static_cast<int32_t>(i), reference, value);
        }
    };
    add("row", first);
    add("column", second);
    std::vector<std::string> colour(first.size());
    // Only the first 60 of the 105 entries get a name: indexes 0 to 9 are a, 10 to 29 are b and 30
    // to 59 are c. The other 45 stay empty.
    for (size_t i = 0; i < 60; ++i)
        colour[i] = names[i < 10 ? 0 : i < 30 ? 1 : 2];
    add("colour", colour);

    auto& component = AddStat<zo_CStatTestComponent>();
    zo_CStatModel& model = component.GetStatContent()->GetModel();
    ASSERT_TRUE(model.SetKindByName(zan_CString("Goodness of Fit")));
    const auto drop = [&](const char* iName, int32_t iSlot) { DropAttribute(component, iName, iSlot); };
    drop("colour", 0);
    // The kind is asked from the model again after a drop, here and below, instead of relying on a
    // pointer taken before it.
    auto* goodness = dynamic_cast<zo_CChiSquareGoodness*>(model.GetKind());
    ASSERT_NE(goodness, nullptr);
    ASSERT_EQ(goodness->GetProblem(), 0);
    // Empties the slot again to see that the report goes back to its instructions, then the same
    // attribute is dropped once more for the numbers.
    goodness->ClearSlot(0);
    goodness->ValidateSlots();
    goodness->Recompute();
    EXPECT_NE(TextOf(*model.GetReportText()).find("In order to test for goodness of fit"), std::string::npos);
    drop("colour", 0);
    goodness = dynamic_cast<zo_CChiSquareGoodness*>(model.GetKind());
    EXPECT_EQ(ValueOf(goodness->GetCategoryCount()), 3.0);
    // The 60 named values give an expected 20 for each category: (100 + 0 + 100) / 20 = 10. Had
    // the empty values been counted, the result would differ.
    EXPECT_EQ(ValueOf(goodness->GetChiSquareValue()), 10.0) << "the empty values count nowhere";
    ExpectClose(ValueOf(goodness->GetPValue()), kGoodnessCases[0].mP, "p");
    EXPECT_EQ(TextValue(goodness->GetAttribute()), "colour");
    const std::string report = TextOf(*model.GetReportText());
    EXPECT_NE(report.find("Number of categories: 3"), std::string::npos) << report;
    EXPECT_NE(report.find("The test statistic, chi-square, is 10. There are 2  degrees of freedom"),
              std::string::npos)
        << report;
    // The typed probabilities 0.2 and 0.3 leave 0.5 to c.
    goodness->GetLikelihoodChoice()->SetIntegerValue(1);
    zo_CChiSquareTableAnalysis& table = goodness->GetChiSquareTable()->GetChiSquareAnalysis();
    table.SetEnteredCount(zan_CTableCell(1, 0), 0.2);
    table.SetEnteredCount(zan_CTableCell(1, 1), 0.3);
    // No Compute is called after typing: the statistic follows the table by itself. The expected
    // counts are now 12, 18 and 30, so chi-square is 4/12 + 4/18 + 0, about 0.556.
    ExpectClose(ValueOf(goodness->GetChiSquareValue()), kGoodnessCases[1].mChiSquare, "typed probabilities");
    EXPECT_NE(TextOf(*model.GetReportText()).find("have probabilities different from those given above"),
              std::string::npos);

    ASSERT_TRUE(model.SetKindByName(zan_CString("Test for Independence")));
    drop("row", 0);
    auto* independence = dynamic_cast<zo_CChiSquareInd*>(model.GetKind());
    ASSERT_NE(independence, nullptr);
    // With one of two slots filled the kind reports a problem and must not be read for results
    // yet; the code is 0 once the second attribute is in place.
    EXPECT_EQ(independence->GetProblem(), 1);
    drop("column", 1);
    independence = dynamic_cast<zo_CChiSquareInd*>(model.GetKind());
    ASSERT_EQ(independence->GetProblem(), 0);
    const SIndependenceCase& expected = kIndependenceCases[1];
    EXPECT_EQ(ValueOf(independence->GetCategoryCount1()), 2.0);
    EXPECT_EQ(ValueOf(independence->GetCategoryCount2()), 3.0);
    ExpectClose(ValueOf(independence->GetChiSquareValue()), expected.mChiSquare, "7.5");
    // (2 - 1) x (3 - 1) = 2.
    EXPECT_EQ(ValueOf(independence->GetDF()), 2.0);
    ExpectClose(ValueOf(independence->GetPValue()), expected.mP, "p");
    // The smallest expected count is 8, so no cell falls below 5 and the warning stays empty.
    EXPECT_EQ(TextValue(independence->GetWarning()), "");
    const std::string terse = TextOf(*independence->GetTerseText());
    EXPECT_NE(terse.find("Ho: row is independent of column"), std::string::npos) << terse;

    // A first attribute with no value at all against three categories: df 2, no statistic.
    add("blank", std::vector<std::string>(first.size()));
    // Replaces the attribute in slot 0 and leaves "column" in slot 1, so one side has no
    // categories while the other still has three.
    drop("blank", 0);
    independence = dynamic_cast<zo_CChiSquareInd*>(model.GetKind());
    ASSERT_EQ(independence->GetProblem(), 0);
    EXPECT_EQ(ValueOf(independence->GetCategoryCount1()), 0.0);
    EXPECT_EQ(ValueOf(independence->GetDF()), 2.0);
    EXPECT_TRUE(std::isnan(ValueOf(independence->GetChiSquareValue())));
    EXPECT_TRUE(std::isnan(ValueOf(independence->GetPValue())));
}

TEST(ChiSquareLevels, KeepTheTypedTableAndTheSettings) {
    RegisterStatKinds();
    zo_CStatTestArchiver& archiver = zo_CStatTestArchiver::Get();
    // Writes a kind alone, without a document around it, so two records can be compared byte by
    // byte.
    const auto record = [&](const zo_CStatTest& iKind) {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { archiver.WriteKind(ioOut, iKind); });
    };
    std::unique_ptr<zo_CStatTest> read;
    // Every reading puts its kind in the same pointer and so replaces the one read before; a plain
    // pointer into the earlier kind must not be used afterwards.
    const auto readKind = [&](zan_CReadStream& ioIn) { archiver.ReadKind(ioIn, kDocument, read); };

    std::unique_ptr<zo_CChiSquareGoodness> goodness = TypedGoodness(kGoodnessCases[3]);
    goodness->GetAttribute()->SetTextValue(zan_CString("Colour"));
    goodness->Compute(); // the table takes the name
    const std::vector<uint8_t> bytes = record(*goodness);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "Tcsg");
    // The helper lists the levels after the four-letter code as "code/size" texts, so the checks
    // below cover the declared sizes as well as the order.
    const std::vector<std::string> levels = LevelCodes(bytes, 4);
    ASSERT_EQ(levels.size(), 4u);
    // The expected sizes are asked from the objects, so what must hold is that the announced size
    // and the written size agree.
    EXPECT_EQ(levels[2], "Tchi/" + std::to_string(goodness->GetTableModel()->GetStreamedSize()));
    EXPECT_EQ(levels[3], "Tcsg/" + std::to_string(goodness->GetLevelSize()));
    // The table's analysis level 'CSta': flag 0 (not equally likely), count 4, then 0.1 as a double.
    const uint8_t analysisLevel[] = {'C', 'S', 't', 'a', 0, 37};
    // The level lies inside the table's own record and not at a fixed offset, so it is found by
    // its code and size together.
    const auto at =
        std::search(bytes.begin(), bytes.end(), std::begin(analysisLevel), std::end(analysisLevel));
    ASSERT_NE(at, bytes.end()) << "5 + 8 x 4 bytes";
    // Its body: not equally likely, 4 probabilities, then 0.1, 0.2, 0.3 typed and 1 - 0.6 balancing.
    const uint8_t analysisBody[] = {
        0x00, 0x00, 0x00, 0x00, 0x04,                   // flag, u32 count
        0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A, // 0.1
        0x3F, 0xC9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A, // 0.2
        0x3F, 0xD3, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, // 0.3
        0x3F, 0xD9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x98, // 0.3999999999999999
    };
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), std::begin(analysisBody), std::end(analysisBody)),
              bytes.end());
    EXPECT_EQ(ReadBytes(bytes, readKind), 0);
    auto* again = dynamic_cast<zo_CChiSquareGoodness*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TextValue(again->GetAttribute()), "Colour");
    EXPECT_EQ(again->GetLikelihoodChoice()->GetValue().GetInteger(), 1);
    EXPECT_TRUE(std::isnan(ValueOf(again->GetChiSquareValue()))) << "results are not read";
    // Reading brings back only the typed input and the settings, so a kind just read must be
    // computed before its results mean anything.
    again->Compute();
    ExpectClose(ValueOf(again->GetChiSquareValue()), kGoodnessCases[3].mChiSquare,
                "recomputed from the table");
    // Writing the kind again after Compute must give the same record, which shows that neither
    // reading nor computing alters what is stored.
    EXPECT_EQ(record(*again), bytes);

    // A probability count beyond the bytes left is a format error, never a huge allocation.
    std::vector<uint8_t> bad = bytes;
    // The search for the count starts at the level's code, so equal bytes in earlier levels can't
    // be patched by mistake.
    const size_t count = static_cast<size_t>(
        std::search(bad.begin(), bad.end(), std::begin(analysisLevel), std::end(analysisLevel)) -
        bad.begin());
    // The level's body follows its header entries; find the count by its value 4 after the flag.
    bool patched = false;
    for (size_t i = count; i + 5 < bad.size() && !patched; ++i) {
        // Looks for the flag 0 followed by the count 4, and also asks for 32 more bytes, the room
        // that four doubles need.
        if (bad[i] == 0 && bad[i + 1] == 0 && bad[i + 2] == 0 && bad[i + 3] == 0 && bad[i + 4] == 4 &&
            i + 5 + 32 <= bad.size()) {
            // Changes the highest byte of the count, turning 4 into 2130706436. At 8 bytes each
            // that would be about 17 GB, far beyond the record, so the reader must check before it
            // allocates.
            bad[i + 1] = 0x7f;
            patched = true;
        }
    }
    ASSERT_TRUE(patched);
    EXPECT_ANY_THROW(ReadBytes(bad, readKind));

    std::unique_ptr<zo_CChiSquareInd> independence = TypedIndependence(kIndependenceCases[2]);
    const std::vector<uint8_t> independenceBytes = record(*independence);
    EXPECT_EQ(std::string(independenceBytes.begin(), independenceBytes.begin() + 4), "Tcsi");
    EXPECT_EQ(ReadBytes(independenceBytes, readKind), 0);
    auto* table = dynamic_cast<zo_CChiSquareInd*>(read.get());
    ASSERT_NE(table, nullptr);
    table->Compute();
    ExpectClose(ValueOf(table->GetChiSquareValue()), kIndependenceCases[2].mChiSquare, "2, 3 / 4, 1");
    // The typed 2, 3 / 4, 1 give expected counts of 3, 2, 3 and 2, all below 5. The warning is
    // computed again, not read.
    EXPECT_NE(TextValue(table->GetWarning()).find("4 out of 4"), std::string::npos);
    EXPECT_EQ(record(*table), independenceBytes);
}

TEST(ChiSquare, AnIndependenceTableHasCountsOnlyAndRefusesANegativeOne) {
    RegisterStatKinds();
    // 10, 20 / 30, -3: a typed -3 is no count, whatever the other cells hold.
    SIndependenceCase negative = kIndependenceCases[0];
    // In a 2 x 2 table index 3 is the second row's second cell, the one typed again below as 40.
    negative.mCounts[3] = -3;
    std::unique_ptr<zo_CChiSquareInd> kind = TypedIndependence(negative);
    EXPECT_TRUE(IsDomainError(kind->GetChiSquareValue())) << ValueOf(kind->GetChiSquareValue());
    EXPECT_TRUE(IsDomainError(kind->GetPValue()));
    zo_CMeasuresAnalysis& analysis = *kind->GetTableModel()->GetAnalysis();
    analysis.SetEnteredCount(zan_CTableCell(1, 1), 40);
    kind->Compute();
    // Correcting the one cell is enough: the errors must not stick to the operands once the table
    // is sound again.
    ExpectClose(ValueOf(kind->GetChiSquareValue()), kIndependenceCases[0].mChiSquare, "40 typed over -3");

    // Typed 0 and 1, as sizes and as counts, never bring a Probability column: every column is a count.
    const auto columnHeaders = [&] {
        std::string headers;
        zan_CString text;
        for (int32_t column = 0; column < analysis.GetColumnCount(); ++column) {
            analysis.GetHeaderText(0, zan_CTableCell(column, 0), text);
            headers += text.ToStdString() + "|";
        }
        return headers;
    };
    // A table without categories still shows one column, so mShownColumns is 1 for 0 columns as
    // well. The 2 x 2 entry must come last: the counts typed after the loop need a table of that
    // size.
    struct SSize {
        int32_t mRows;
        int32_t mColumns;
        int32_t mShownColumns;
    } sizes[] = {{2, 1, 1}, {1, 1, 1}, {2, 0, 1}, {0, 0, 1}, {2, 2, 2}};
    for (const SSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.mRows << " x " << size.mColumns);
        kind->GetCategoryCount1()->SetIntegerValue(size.mRows);
        kind->GetCategoryCount2()->SetIntegerValue(size.mColumns);
        kind->Compute();
        EXPECT_EQ(analysis.GetColumnCount(), size.mShownColumns);
        EXPECT_EQ(columnHeaders().find("Probability"), std::string::npos) << columnHeaders();
    }
    // 1, 0 / 0, 1: every expected count is 0.5, so chi-square is 4 x 0.5 = 2 on one degree of freedom.
    for (int32_t cell = 0; cell < 4; ++cell)
        analysis.SetEnteredCount(zan_CTableCell(cell % 2, cell / 2), cell % 3 == 0 ? 1 : 0);
    // The loop above typed 1 where the cell number is 0 or 3, the diagonal, and 0 in the two other
    // cells.
    kind->Compute();
    EXPECT_EQ(analysis.GetColumnCount(), 2);
    EXPECT_EQ(ValueOf(kind->GetChiSquareValue()), 2.0);
    EXPECT_EQ(ValueOf(kind->GetDF()), 1.0);
    EXPECT_NE(TextValue(kind->GetWarning()).find("4 out of 4"), std::string::npos);
}

TEST(ChiSquareTable, OnlyTheLikelihoodChoiceOfZeroOrOneMovesTheProbabilityColumn) {
    RegisterStatKinds();
    zo_CChiSquareGoodness kind(kDocument);
    kind.ResetEngine();
    kind.GetCategoryCount()->SetIntegerValue(3);
    kind.Compute();
    zo_CChiSquareTableAnalysis& table = kind.GetChiSquareTable()->GetChiSquareAnalysis();
    // An operand the table happens to hear, with the value 1, is not the likelihood choice.
    kind.GetChiSquareTable()->ListenTo(kind.GetCategoryCount(), zan_kValueChangedCode);
    kind.GetCategoryCount()->SetIntegerValue(1);
    EXPECT_TRUE(table.IsEquallyLikely());
    // Back to three categories, so the checks of the choice start from a normal table.
    kind.GetCategoryCount()->SetIntegerValue(3);
    kind.Compute();

    zo_COperand& choice = *kind.GetLikelihoodChoice();
    const auto set = [&](double iValue) { choice.SetDoubleValue(iValue); };
    const auto setText = [&](const char* iText) { choice.SetTextValue(zan_CString(iText)); };
    set(1);
    EXPECT_FALSE(table.IsEquallyLikely());
    // Values other than 0 and 1 must leave the state as it was. They are tried after a 1 here and
    // after a 0 further down, because from one side only, a fixed answer would pass as well.
    for (double other : {2.0, 0.5, -1.0}) {
        set(other);
        EXPECT_FALSE(table.IsEquallyLikely()) << other;
    }
    // The text would read as 0 if converted, so this shows that the type of the value is looked at
    // before the value.
    setText("0");
    EXPECT_FALSE(table.IsEquallyLikely()) << "a text is no choice";
    set(0);
    EXPECT_TRUE(table.IsEquallyLikely());
    set(0.5);
    EXPECT_TRUE(table.IsEquallyLikely());

    // With no categories the Probability column still follows the count column, never takes column 0.
    kind.GetCategoryCount()->SetIntegerValue(0);
    kind.Compute();
    set(1);
    // Column 0 stays the count column even in a table without categories; code that finds the
    // probabilities in column 1 depends on it.
    EXPECT_FALSE(table.IsProbabilityColumn(0));
    EXPECT_TRUE(table.IsProbabilityColumn(1));
}

TEST_F(CStatFixture, TheTablesOfBothKindsShowTheCategoriesOfTheFirstAttributeDroppedOnThem) {
    // The first drop gives the test its slot before its collection: the table's attribute comes first.
    zo_CCollection& cases = mSleep->GetCollectionContent()->GetCollection();
    (void)AddTexts(cases, "row", {"x", "y", "x", "x"});
    (void)AddTexts(cases, "column", {"a", "a", "b", "b"});
    // Reads the innermost headers of one axis. For columns that is the last header row, with i
    // running across; for rows it is the last header column, with i running down, so the two cell
    // coordinates swap places.
    const auto headers = [](const zo_CMTSharedLayout& iLayout, int32_t iAxis) {
        std::string text;
        const int32_t count = iAxis == 0 ? iLayout.GetColumnCount() : iLayout.GetBodyRowCount();
        const int32_t last = (iAxis == 0 ? iLayout.GetHeaderRowCount() : iLayout.GetHeaderColumnCount()) - 1;
        for (int32_t i = 0; i < count; ++i) {
            zan_CString name;
            iLayout.GetHeaderCellText(iAxis, iAxis == 0 ? zan_CTableCell(i, last) : zan_CTableCell(last, i),
                                      name);
            text += (text.empty() ? "" : " ") + name.ToStdString();
        }
        return text;
    };
    for (const char* kind : {"Goodness of Fit", "Test for Independence"}) {
        auto& component = AddStat<zo_CStatTestComponent>();
        zo_CStatModel& model = component.GetStatContent()->GetModel();
        ASSERT_TRUE(model.SetKindByName(zan_CString(kind)));
        // The number of drops comes from the kind, one for goodness of fit and two for
        // independence, so the loop body serves both.
        for (int32_t slot = 0; slot < model.GetKind()->GetRequiredSlotCount(); ++slot)
            ASSERT_NO_FATAL_FAILURE(DropAttribute(component, slot == 0 ? "row" : "column", slot));
        auto* chiSquare = dynamic_cast<zo_CChiSquare*>(model.GetKind());
        ASSERT_NE(chiSquare, nullptr);
        const zo_CMTSharedLayout& layout = chiSquare->GetTableModel()->GetSharedLayout();
        if (std::string(kind) == "Goodness of Fit") {
            EXPECT_EQ(headers(layout, 1), "x y");
            // "row" holds x, y, x, x: three x and one y.
            EXPECT_EQ(BodyText(layout), "3 | 1");
        } else {
            // The first attribute across, the second down, each cell with its expected count.
            EXPECT_EQ(headers(layout, 0), "x y");
            EXPECT_EQ(headers(layout, 1), "a b");
            // The pairs are xa, ya, xb, xb. The totals are 3 for x, 1 for y and 2 each for a and
            // b, so the expected count of x with a is 3 x 2 / 4 = 1.5.
            EXPECT_EQ(BodyText(layout), "1 (1.5) | 1 (0.5) | 2 (1.5) | 0 (0.5)");
        }
        // The column header is a part of its own beside the body, so it must have been rebuilt
        // with the same number of columns.
        EXPECT_EQ(chiSquare->GetTableModel()->GetColumnHeaderTable().GetColumnCount(),
                  layout.GetColumnCount())
            << kind << ": the table's parts have the cells";
        if (std::string(kind) == "Test for Independence") {
            // The second drop undone empties its slot: its attribute leaves the table, no unnamed one stays.
            mDocument.mHistory.Undo();
            // The table is fetched through the model again, because the reference taken before the
            // undo may belong to a table that is no longer in use.
            const zo_CMTSharedLayout& back =
                dynamic_cast<zo_CChiSquare*>(model.GetKind())->GetTableModel()->GetSharedLayout();
            EXPECT_EQ(headers(back, 0), "x y");
            EXPECT_EQ(back.GetBodyRowCount(), 1);
            // With a single row left the expected counts equal the observed ones: 3 x 4 / 4 = 3
            // and 1 x 4 / 4 = 1.
            EXPECT_EQ(BodyText(back), "3 (3.0) | 1 (1.0)");
            zan_CString summary;
            back.GetSummaryLineText(zan_CTableCell(0, 0), 0, 0, summary);
            EXPECT_EQ(summary.ToStdString(), "3");
        }
    }
}

TEST_F(CStatFixture, AKindOfOneSlotChosenAfterOneOfTwoCountsTheCategoriesOfTheSlotItShows) {
    // The model hands a new kind its first two slots; a kind of one slot counts the first one only.
    zo_CCollection& cases = mSleep->GetCollectionContent()->GetCollection();
    (void)AddTexts(cases, "row", {"x", "y", "x", "x"});
    // "column" has three categories and "row" only two, so the names alone show which slot was
    // counted.
    const zo_CAttributeReference column = AddTexts(cases, "column", {"a", "a", "b", "c"});
    struct SChange {
        bool mEstimate;
        const char* mFrom;
        const char* mTo;
    };
    for (const SChange& change : {SChange{false, "Test for Independence", "Goodness of Fit"},
                                  SChange{false, "Test for Independence", "Test Proportion"},
                                  SChange{true, "Difference of Proportions", "Estimate Proportion"}}) {
        // The two branches give references to different classes. Casting one to the common base
        // lets the other convert to it, so the conditional has a single type.
        zo_CStatComponent& component =
            change.mEstimate ? static_cast<zo_CStatComponent&>(AddStat<zo_CStatEstimateComponent>())
                             : AddStat<zo_CStatTestComponent>();
        zo_CStatModel& model = component.GetStatContent()->GetModel();
        ASSERT_TRUE(model.SetKindByName(zan_CString(change.mFrom)));
        for (int32_t slot = 0; slot < 2; ++slot)
            ASSERT_NO_FATAL_FAILURE(DropAttribute(component, slot == 0 ? "row" : "column", slot));
        (void)(new zo_CCreateStatTestCommand(&component, &model, zan_CString(change.mTo)))->Post(true);
        // Asks the model for its engine at each call, so the answer is right after a change of
        // kind, a deletion and an undo. An engine of another class gives an empty text, which
        // fails the comparison.
        const auto categories = [&model] {
            auto* engine = dynamic_cast<zo_CNominalAnalysisEngine*>(model.GetKind()->GetEngine());
            std::string names;
            for (int32_t i = 0; engine != nullptr && i < engine->GetCategoryCount(); ++i) {
                zan_CString name;
                engine->GetCategoryName(i, name);
                names += (names.empty() ? "" : " ") + name.ToStdString();
            }
            return names;
        };
        EXPECT_EQ(categories(), "x y") << change.mTo;
        if (auto* goodness = dynamic_cast<zo_CChiSquareGoodness*>(model.GetKind())) {
            // Three x and one y: the table itself must have dropped the second attribute, not only
            // the engine.
            EXPECT_EQ(BodyText(goodness->GetTableModel()->GetSharedLayout()), "3 | 1");
        }

        // The second slot's attribute deleted from the collection leaves the first one counted.
        auto* cut = new zo_CDeleteAttributesCommand(&mDocument, cases, 0);
        cut->AddAttribute(column);
        cut->Post(true);
        EXPECT_EQ(categories(), "x y") << change.mTo << " without the second slot's attribute";
        // Also puts the attribute back in the collection, where the next pass of the loop needs it
        // for its drops.
        mDocument.mHistory.Undo();
        EXPECT_EQ(categories(), "x y") << change.mTo << " after the undo";
    }
}

TEST_F(CStatFixture, TheUndoOfTheFirstDropOnATypedGoodnessOfFitGivesBackItsTypedTable) {
    zo_CCollection& cases = mSleep->GetCollectionContent()->GetCollection();
    (void)AddTexts(cases, "row", {"x", "y", "x", "x"});
    auto& component = AddStat<zo_CStatTestComponent>();
    zo_CStatModel& model = component.GetStatContent()->GetModel();
    zo_CChiSquareGoodness* typed = TypedGoodnessOfFit(model);
    ASSERT_NE(typed, nullptr);
    // Types 5, 6 and 7, counts that no arrangement of the four cases could give, so typed and
    // counted tables can't be mistaken for one another.
    for (int32_t i = 0; i < 3; ++i)
        typed->GetTableModel()->GetAnalysis()->SetEnteredCount(zan_CTableCell(0, i), 5 + i);
    typed->Recompute();
    const auto table = [&model] {
        return BodyText(dynamic_cast<zo_CChiSquare*>(model.GetKind())->GetTableModel()->GetSharedLayout());
    };
    ASSERT_EQ(table(), "5 | 6 | 7");
    // Kept before the drop, so the undone report is compared as a whole with what was really
    // shown.
    const std::string report = TextOf(*model.GetReportText());

    ASSERT_NO_FATAL_FAILURE(DropAttribute(component, "row", 0));
    ASSERT_EQ(table(), "3 | 1");
    // Undo: the typed counts and their report, where one empty cell and "#Evaluation error#" came back.
    mDocument.mHistory.Undo();
    EXPECT_EQ(table(), "5 | 6 | 7");
    EXPECT_EQ(TextOf(*model.GetReportText()), report);
    EXPECT_EQ(model.GetStoredSlotCount(), 1) << "the slot keeps its place";
    // The redo must return to the counted table, which shows that the undo kept the typed one
    // without losing the drop.
    mDocument.mHistory.Redo();
    EXPECT_EQ(table(), "3 | 1");
}

TEST_F(CStatFixture, UndoingATypedChangeOfTheCategoryCountGivesBackTheRowsItTookAway) {
    // 11, 7 and 14 typed over three categories, then two typed for the count: its undo, where the third
    // row came back empty and a typed probability balanced in place of another.
    const struct {
        const char* mName;
        bool mTypedProbabilities;
        const char* mTable;
        double mChiSquare;
    } kCases[] = {
        {"equal shares", false, "11 | 7 | 14", 2.3125},
        {"typed shares", true, "11 | 0.500 | 7 | 0.250 | 14 | 0.250", 6.1875},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mName);
        auto& component = AddStat<zo_CStatTestComponent>();
        zo_CStatModel& model = component.GetStatContent()->GetModel();
        ASSERT_TRUE(model.SetKindByName(zan_CString("Goodness of Fit")));
        auto* kind = dynamic_cast<zo_CChiSquareGoodness*>(model.GetKind());
        ASSERT_NE(kind, nullptr);
        zan_CControlText& report = *model.GetReportText();
        // The commit in TypeInto needs an owner to reach the document's undo history. The link is
        // taken away again at the end of the pass.
        report.SetOwner(&component);
        ASSERT_NO_FATAL_FAILURE(TypeInto(report, kind->GetCategoryCount(), "3"));
        zo_CMeasuresAnalysis& analysis = *kind->GetTableModel()->GetAnalysis();
        const double counts[] = {11, 7, 14};
        for (int32_t i = 0; i < 3; ++i)
            analysis.SetEnteredCount(zan_CTableCell(0, i), counts[i]);
        if (c.mTypedProbabilities) {
            // Must come before the two entries below, which go to the column it adds. The third
            // share, 0.25, is the balance.
            kind->GetLikelihoodChoice()->SetIntegerValue(1);
            analysis.SetEnteredCount(zan_CTableCell(1, 0), 0.5);
            analysis.SetEnteredCount(zan_CTableCell(1, 1), 0.25);
        }
        kind->Recompute();
        const auto table = [&] { return BodyText(kind->GetTableModel()->GetSharedLayout()); };
        ASSERT_EQ(table(), c.mTable);
        ExpectClose(ValueOf(kind->GetChiSquareValue()), c.mChiSquare, "before");

        ASSERT_NO_FATAL_FAILURE(TypeInto(report, kind->GetCategoryCount(), "2"));
        // The smaller table is recorded as found and not checked against fixed values; the redo
        // has only to reproduce it exactly.
        const std::string two = table();
        const double twoChiSquare = ValueOf(kind->GetChiSquareValue());
        // Each pass is one undo and one redo and ends with two categories again, so the second
        // pass starts where the first did and tests an undo that follows a redo.
        for (const char* pass : {"undone", "redone and undone again"}) {
            SCOPED_TRACE(pass);
            mDocument.mHistory.Undo();
            EXPECT_EQ(ValueOf(kind->GetCategoryCount()), 3.0);
            EXPECT_EQ(table(), c.mTable);
            ExpectClose(ValueOf(kind->GetChiSquareValue()), c.mChiSquare, "undone");
            mDocument.mHistory.Redo();
            EXPECT_EQ(ValueOf(kind->GetCategoryCount()), 2.0);
            EXPECT_EQ(table(), two);
            EXPECT_EQ(ValueOf(kind->GetChiSquareValue()), twoChiSquare);
        }
        report.SetOwner(nullptr);
    }

    // A test for independence whose typed columns go from 3 to 2.
    auto& component = AddStat<zo_CStatTestComponent>();
    zo_CStatModel& model = component.GetStatContent()->GetModel();
    ASSERT_TRUE(model.SetKindByName(zan_CString("Test for Independence")));
    auto* kind = dynamic_cast<zo_CChiSquareInd*>(model.GetKind());
    ASSERT_NE(kind, nullptr);
    zan_CControlText& report = *model.GetReportText();
    report.SetOwner(&component);
    // Both sizes are typed through the report, as a user would, so the history holds them as steps
    // of their own and the later undo takes back only the last one.
    ASSERT_NO_FATAL_FAILURE(TypeInto(report, kind->GetCategoryCount1(), "2"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(report, kind->GetCategoryCount2(), "3"));
    // Numbers the cells 4 to 9 row by row, with i % 3 as the column and i / 3 as the row. All six
    // differ, so a cell restored in the wrong place changes the text.
    for (int32_t i = 0; i < 6; ++i)
        kind->GetTableModel()->GetAnalysis()->SetEnteredCount(zan_CTableCell(i % 3, i / 3), 4 + i);
    kind->Recompute();
    const std::string three = BodyText(kind->GetTableModel()->GetSharedLayout());
    const double chiSquare = ValueOf(kind->GetChiSquareValue());
    ASSERT_NO_FATAL_FAILURE(TypeInto(report, kind->GetCategoryCount2(), "2"));
    // Axis 0 is the columns. This confirms that the third column really went, since otherwise the
    // undo below would have nothing to prove.
    ASSERT_EQ(kind->GetTableModel()->GetAnalysis()->GetCellCount(0), 2);
    mDocument.mHistory.Undo();
    EXPECT_EQ(BodyText(kind->GetTableModel()->GetSharedLayout()), three);
    EXPECT_EQ(ValueOf(kind->GetChiSquareValue()), chiSquare);
    report.SetOwner(nullptr);
}

TEST_F(CStatFixture, AnUndoThatReadsATestBackBringsItsTableBackWithItsCells) {
    // The undo of an attribute's deletion, and of a change of kind, reads the test back from what the
    // command kept: its table, read back, had no cells.
    zo_CCollection& cases = mSleep->GetCollectionContent()->GetCollection();
    const zo_CAttributeReference row = AddTexts(cases, "row", {"x", "y", "x", "x"});
    const zo_CAttributeReference column = AddTexts(cases, "column", {"a", "a", "b", "b"});
    for (const char* kind : {"Test for Independence", "Goodness of Fit"}) {
        auto& component = AddStat<zo_CStatTestComponent>();
        zo_CStatModel& model = component.GetStatContent()->GetModel();
        ASSERT_TRUE(model.SetKindByName(zan_CString(kind)));
        const int32_t slots = model.GetKind()->GetRequiredSlotCount();
        for (int32_t slot = 0; slot < slots; ++slot)
            ASSERT_NO_FATAL_FAILURE(DropAttribute(component, slot == 0 ? "row" : "column", slot));
        // Only goodness of fit has this column. With 0.6 typed for x, the balance for y is 0.4, so
        // the text compared later holds typed and derived values.
        if (auto* goodness = dynamic_cast<zo_CChiSquareGoodness*>(model.GetKind())) {
            goodness->GetLikelihoodChoice()->SetIntegerValue(1);
            goodness->GetChiSquareTable()->GetChiSquareAnalysis().SetEnteredCount(zan_CTableCell(1, 0), 0.6);
        }
        // The cells of the table of the kind the undo left.
        const auto body = [&] {
            return BodyText(
                dynamic_cast<zo_CChiSquare*>(model.GetKind())->GetTableModel()->GetSharedLayout());
        };
        const std::string before = body();
        ASSERT_EQ(before, slots == 2 ? "1 (1.5) | 1 (0.5) | 2 (1.5) | 0 (0.5)" : "3 | 0.600 | 1 | 0.400")
            << kind;
        auto* cut = new zo_CDeleteAttributesCommand(&mDocument, cases, 0);
        // Takes the second of two attributes or the only one of one, so in both cases a slot in
        // use loses its attribute.
        cut->AddAttribute(slots == 2 ? column : row);
        cut->Post(true);
        mDocument.mHistory.Undo();
        EXPECT_EQ(body(), before) << kind;
        // A second round, because an undo after a redo works from what the command kept then, not
        // from its first run.
        mDocument.mHistory.Redo();
        mDocument.mHistory.Undo();
        EXPECT_EQ(body(), before) << kind << ", undone again";
        // The kind changed through the title bar's command and the change undone reads the test back too.
        (void)(new zo_CCreateStatTestCommand(&component, &model, zan_CString("Test Mean")))->Post(true);
        // Shows that the kind did change; without it, a command that did nothing would pass the
        // check after the undo.
        ASSERT_EQ(dynamic_cast<zo_CChiSquare*>(model.GetKind()), nullptr);
        mDocument.mHistory.Undo();
        ASSERT_NE(dynamic_cast<zo_CChiSquare*>(model.GetKind()), nullptr);
        EXPECT_EQ(body(), before) << kind << ", its kind changed and back";
    }
}

TEST_F(CStatFixture, ARenamedCategoryOfATypedTableReadBackByAnUndoTakesTheUndoAndRedo) {
    // The undo of a change of kind reads the test back, with a new table: the rename's undo and redo that
    // follow reach the table the test has then.
    auto& component = AddStat<zo_CStatTestComponent>();
    zo_CStatModel& model = component.GetStatContent()->GetModel();
    zo_CChiSquareGoodness* typed = TypedGoodnessOfFit(model);
    ASSERT_NE(typed, nullptr);
    // The return type is spelled out so that the layout comes back by reference; with a deduced
    // type it would be returned by value. It is fetched anew for each use, since the test may have
    // another table by then.
    const auto rows = [&model]() -> zo_CMTRowHeaderLayout& {
        return dynamic_cast<zo_CChiSquare*>(model.GetKind())->GetTableModel()->GetRowHeaderLayout();
    };
    // The category names stand in the last header column; this is the first of them. Only the
    // position is kept, so it can be used with any later table of the same shape.
    const zan_CTableCell cell(rows().GetSharedLayout()->GetHeaderColumnCount() - 1, 0);
    ASSERT_TRUE(rows().CanEditCell(cell));
    const auto name = [&] {
        zan_CString text;
        rows().GetCellText(cell, text);
        return text.ToStdString();
    };
    const std::string before = name();
    // The component is passed along so that the rename becomes a step in the document's history,
    // in front of the change of kind that follows.
    rows().CommitText(cell, zan_CString("top"), &component);
    ASSERT_EQ(name(), "top");

    (void)(new zo_CCreateStatTestCommand(&component, &model, zan_CString("Test Mean")))->Post(true);
    mDocument.mHistory.Undo();
    ASSERT_NE(dynamic_cast<zo_CChiSquare*>(model.GetKind()), nullptr);
    EXPECT_EQ(name(), "top") << "the kind changed and back";
    // The history now holds the rename and the change of kind. The change is already undone, so
    // this step reaches the rename, which was made on an earlier table object.
    mDocument.mHistory.Undo();
    EXPECT_EQ(name(), before) << "the rename undone";
    mDocument.mHistory.Redo();
    EXPECT_EQ(name(), "top") << "the rename redone";
    // Redoes the change of kind and undoes it, so the table is read back once more; the last undo
    // must then find the rename's target in that newest table.
    mDocument.mHistory.Redo();
    mDocument.mHistory.Undo();
    mDocument.mHistory.Undo();
    EXPECT_EQ(name(), before) << "the rename undone after the kind's change was redone and undone";
}
