// Formulas over a collection while typed values go through the undo history: formula columns, aggregates
// and filters follow each change, its undo and its redo.
#include "FormulaTestSupport.h"

#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CUndoAction.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

#include <gtest/gtest.h>

#include <vector>

using namespace formula_test;

namespace {

// Types values into a collection through undoable commands and checks that two formula columns and
// a filter follow each change, undo and redo. Type posts a command to the document below, whose
// history later takes it back or repeats it; the test itself never asks for a recalculation.
// ExpectFollows works out the expected results from plain x values. One column depends on its own
// case and the other on the mean of all cases, so a stale result of either sort shows.
class CDocument : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

/** Types a text into a case of an attribute; a case one past the last is a new case. */
class CTypeValueCommand : public zan_CCommand {
public:
    CTypeValueCommand(zan_MCommandOwner* iOwner, zo_CCollection& iCollection, int32_t iCase,
                      const zo_CAttributeReference& iAttribute, const char* iText)
        : zan_CCommand(iOwner, zan_CUndoAction::kCommand, true, true), mCollection(iCollection), mCase(iCase), mAttribute(iAttribute)
    {
        // Converted once, so that a redo writes the same value as the first run.
        zo_TextToValue(zan_CString(iText), mNew);
        SetUndoRedoText(zan_CString("Undo Typing"), zan_CString("Redo Typing"));
    }
    void DoIt() override
    {
        // Decided at each run, before anything is inserted. With five cases, typing into case 5
        // adds one; after its undo the count is 5 again, so the redo adds it again.
        mAdds = mCase == mCollection.GetCaseCount();
        if (mAdds)
            mCollection.InsertCases(mCase, 1);
        else
            mCollection.GetCaseValue(mCase, mAttribute, mOld);
        mCollection.SetCaseValue(mCase, mAttribute, mNew);
    }
    void UndoIt() override
    {
        // An added case is removed whole, since no old value was read for it; otherwise the value
        // saved by DoIt goes back.
        if (mAdds)
            mCollection.RemoveCases(mCase, 1);
        else
            mCollection.SetCaseValue(mCase, mAttribute, mOld);
    }
    void RedoIt() override { DoIt(); }

private:
    // Held by reference, so the collection must exist whenever the command is run, undone or
    // redone.
    zo_CCollection& mCollection;
    int32_t mCase;
    zo_CAttributeReference mAttribute;
    zo_CAttributeValue mNew;
    zo_CAttributeValue mOld;
    bool mAdds = false;
};

class UndoHistoryFormulas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCollectionFormulasRegistered();
        mCollection.AddAttribute(mX, zan_CString("x"), 0);
        // Each text goes in at the current count and so adds a case. These five commands stay in
        // the history, where the test later undoes them too.
        for (const char* text : {"1", "2", "3", "4", "5"})
            Type(mCollection.GetCaseCount(), text);
        Formula(mY, "y", Node("plus", {Node("times", {N(2), Id("x")}), N(1)}));
        // The mean is negated and added: for 1 to 5 it is 3, and the column reads -2 to 2.
        Formula(mCentred, "centred", Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})}));
        mFilter.SetSource(&mCollection);
        // The formula takes ownership of the namespace passed to its constructor, so nothing here
        // deletes it.
        auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, &mCollection));
        formula->SetText(zan_CString(Node("greaterthan", {Id("x"), N(3)})));
        mFilter.SetFilterFormula(std::move(formula));
    }
    // The filter lets go of the collection while both still exist.
    void TearDown() override { mFilter.SetSource(nullptr); }

    void Type(int32_t iCase, const char* iText)
    {
        // Not deleted here: the history has to undo and redo the command after Post returns.
        EXPECT_TRUE((new CTypeValueCommand(&mDocument, mCollection, iCase, mX, iText))->Post(true));
    }
    void Formula(zo_CAttributeReference& oReference, const char* iName, const std::string& iText)
    {
        mCollection.AddAttribute(oReference, zan_CString(iName), 0);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(iText));
        mCollection.SetAttributeFormula(oReference, std::move(formula));
    }
    std::vector<double> Column(const zo_CAttributeReference& iReference)
    {
        std::vector<double> values;
        for (int32_t i = 0; i < mCollection.GetCaseCount(); ++i)
            values.push_back(mCollection.GetCaseDouble(i, iReference));
        return values;
    }
    // Reports the passing cases by their index in the collection: x values 1 to 5 give 3 and 4,
    // not 0 and 1.
    std::vector<int32_t> Passing()
    {
        std::vector<int32_t> cases;
        for (int32_t i = 0; i < mFilter.GetCaseCount(); ++i)
            cases.push_back(mFilter.ToSourceIndex(i));
        return cases;
    }
    /** y, centred and the filter as the x values give them. */
    void ExpectFollows(const std::vector<double>& iX)
    {
        // Stops the helper on a mismatch, so the indexing by iX below stays within the columns.
        ASSERT_EQ(Column(mX), iX);
        double mean = 0;
        for (double x : iX)
            mean += x / static_cast<double>(iX.size());
        std::vector<double> y;
        std::vector<int32_t> passing;
        for (size_t i = 0; i < iX.size(); ++i) {
            y.push_back(2 * iX[i] + 1);
            // This mean is summed from shares and may differ in its last bits from the formula's,
            // hence the tolerance; the y values typed here are exact in a double and are compared
            // as such.
            EXPECT_NEAR(Column(mCentred)[i], iX[i] - mean, 1e-12) << "case " << i;
            if (iX[i] > 3)
                passing.push_back(static_cast<int32_t>(i));
        }
        EXPECT_EQ(Column(mY), y);
        EXPECT_EQ(Passing(), passing);
    }

    CDocument mDocument;
    zo_CCollection mCollection{0};
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    zo_CAttributeReference mCentred;
    zo_CCaseDataFilter mFilter;
};

} // namespace

TEST_F(UndoHistoryFormulas, TypedValuesUndoAndRedoCarryFormulasAndTheFilter)
{
    ExpectFollows({1, 2, 3, 4, 5});
    // A new x typed into a new case, then a changed x: y follows its own case, centred every case.
    Type(5, "10");
    ExpectFollows({1, 2, 3, 4, 5, 10});
    Type(0, "7.5");
    ExpectFollows({7.5, 2, 3, 4, 5, 10});
    // Seven commands are in the history by now: five from SetUp and the two typed above.
    zan_CUndoHistory& history = mDocument.mHistory;
    history.Undo();
    ExpectFollows({1, 2, 3, 4, 5, 10});
    history.Undo();
    ExpectFollows({1, 2, 3, 4, 5});
    history.Redo();
    ExpectFollows({1, 2, 3, 4, 5, 10});
    history.Redo();
    ExpectFollows({7.5, 2, 3, 4, 5, 10});
    // Back to the five typed cases, and further: every typed case undone leaves no case.
    for (int k = 0; k < 7; ++k)
        history.Undo();
    EXPECT_EQ(mCollection.GetCaseCount(), 0);
    EXPECT_EQ(mFilter.GetCaseCount(), 0);
    // Redoes just the five from SetUp; the added 10 and the 7.5 stay undone.
    for (int k = 0; k < 5; ++k)
        history.Redo();
    ExpectFollows({1, 2, 3, 4, 5});
}
