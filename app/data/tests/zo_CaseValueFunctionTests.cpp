// Dragging the values of selected cases, and the test for numeric attributes.
#include "DataTestSupport.h"

#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "app/data/cases/zo_UCaseValueFunctions.h"
#include "app/data/cases/zo_CCaseDataNotification.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_MReceiver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

/** Counts the brackets and value changes a node announces. */
class CCounter : public zan_MReceiver {
public:
    // Subscribes to the two bracket codes and nothing else, so ReceiveNotification can take
    // whatever is not a begin for an end. Value changes therefore leave no mark in mLog.
    explicit CCounter(zan_MNotifier& iNotifier) {
        ListenTo(iNotifier, zan_kBracketBeginCode);
        ListenTo(iNotifier, zan_kBracketEndCode);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mLog += ioNotification.GetCode() == zan_kBracketBeginCode ? "[" : "]";
    }
    std::string mLog;
};

/** A collection with attributes x (0, 10, ..., 90) and y (1, 2, ..., 10), and the order of cases 2, 5, 7. */
class CaseValueFunctions : public ::testing::Test {
protected:
    // x is filled with integers and y with doubles on purpose: the test of fractional shifts
    // starts from a column of whole numbers in x.
    void SetUp() override {
        EnsureDataModelRegistered();
        mCollection.AddAttribute(mX, zan_CString("x"), 0);
        mCollection.AddAttribute(mY, zan_CString("y"), 0);
        mCollection.InsertCases(0, 10);
        for (int32_t i = 0; i < 10; ++i) {
            mCollection.SetCaseValue(i, mX, MakeInt(i * 10));
            mCollection.SetCaseValue(i, mY, MakeDouble(i + 1));
        }
        zan_CRunSet chosen;
        for (int32_t i : {2, 5, 7})
            chosen.Add(i);
        // The run set hands over its members ascending, so mCases lists 2, 5, 7 in case order.
        // Tests that need another order append rows to a list of their own.
        mCases.SetFromRunSet(mCollection, chosen);
    }
    // Each value is cut to its whole part, so 8.25 shows as 8. A test that cares about fractions
    // must read GetCaseDouble as well.
    std::string Column(const zo_CAttributeReference& iAttribute) {
        std::string text;
        for (int32_t i = 0; i < 10; ++i)
            text +=
                (i ? " " : "") + std::to_string(static_cast<int>(mCollection.GetCaseDouble(i, iAttribute)));
        return text;
    }

    zo_CCollection mCollection{3};
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    zo_CCollectionOrder mCases;
};

} // namespace

TEST_F(CaseValueFunctions, ShiftMovesTheListedCasesInOneBracket) {
    CCounter counter(mCollection);
    double delta = 5;
    // The distance goes in by reference because the call reports through it: it keeps its value
    // when the attribute could move and comes back as 0 when it could not.
    zo_ShiftCaseValues(mCollection, mX, delta, mCases);
    EXPECT_EQ(delta, 5);
    EXPECT_EQ(Column(mX), "0 10 25 30 40 55 60 75 80 90");
    EXPECT_EQ(counter.mLog, "[]");

    double dx = -5;
    double dy = 2;
    // The -5 undoes the first shift, so x is back at its starting values, while y gains 2 in the
    // listed cases: 3 to 5, 6 to 8 and 8 to 10.
    zo_ShiftCaseValuePairs(mCollection, mX, mY, dx, dy, mCases);
    EXPECT_EQ(Column(mX), "0 10 20 30 40 50 60 70 80 90");
    EXPECT_EQ(Column(mY), "1 2 5 4 5 8 7 10 9 10");
    // The log is not cleared between the calls, so the second pair of brackets belongs to the pair
    // shift: moving two attributes still opens one bracket.
    EXPECT_EQ(counter.mLog, "[][]");
}

TEST_F(CaseValueFunctions, ASelectionShiftsWithOneChangeOfItsStretchPerAttribute) {
    // Writes each value change as first+count between the brackets, which shows how many
    // announcements a shift makes and which cases each one covers.
    class CChanges : public zan_MReceiver {
    public:
        explicit CChanges(zan_MNotifier& iNotifier) {
            ListenTo(iNotifier, zan_kBracketBeginCode);
            ListenTo(iNotifier, zan_kBracketEndCode);
            ListenTo(iNotifier, zo_kCaseValuesChanged);
        }
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            if (ioNotification.GetCode() != zo_kCaseValuesChanged) {
                mLog += ioNotification.GetCode() == zan_kBracketBeginCode ? "[" : "]";
                return;
            }
            // The cast relies on the test above: of the three codes listened to, the bracket ones
            // have already returned, so what arrives here is a change of case values.
            const auto& change = static_cast<const zo_CCaseDataNotification&>(ioNotification);
            mLog += " " + std::to_string(change.GetFirst()) + "+" + std::to_string(change.GetCount()) + " ";
        }
        std::string mLog;
    };
    CChanges changes(mCollection);
    double dx = 1;
    double dy = 0;
    zo_ShiftCaseValuePairs(mCollection, mX, mY, dx, dy, mCases);
    // With dx at 0 the horizontal attribute must stay out of the log too, so this call adds a
    // single change, the one for y.
    dx = 0;
    dy = 3;
    zo_ShiftCaseValuePairs(mCollection, mX, mY, dx, dy, mCases);
    double delta = -1;
    zo_ShiftCaseValues(mCollection, mY, delta, mCases);
    EXPECT_EQ(Column(mX), "0 10 21 30 40 51 60 71 80 90");
    EXPECT_EQ(Column(mY), "1 2 5 4 5 8 7 10 9 10");
    // The change 2+6 starts at case 2 and spans six cases, 2 to 7. It covers the whole stretch
    // from the first listed case to the last, including 3, 4 and 6, which did not move.
    EXPECT_EQ(changes.mLog, "[ 2+6 ][ 2+6 ][ 2+6 ]");

    // The same attribute in both directions ends at the vertical move, as when each case is set in turn.
    changes.mLog.clear();
    dx = 100;
    dy = 1;
    // y is 5, 8 and 10 in the listed cases. The result is 6, 9 and 11, so the 100 does not
    // survive, yet both directions announce their stretch inside the one bracket.
    zo_ShiftCaseValuePairs(mCollection, mY, mY, dx, dy, mCases);
    EXPECT_EQ(Column(mY), "1 2 6 4 5 9 7 11 9 10");
    EXPECT_EQ(changes.mLog, "[ 2+6  2+6 ]");

    // A list that is not in case order moves case by case.
    zo_CCollectionOrder backwards;
    for (int32_t i : {7, 5, 2})
        backwards.InsertRows(&mCollection, i, 1, backwards.GetCount());
    changes.mLog.clear();
    delta = 2;
    zo_ShiftCaseValues(mCollection, mX, delta, backwards);
    EXPECT_EQ(Column(mX), "0 10 23 30 40 53 60 73 80 90");
    // The changes come in the order of the list, 7, 5, 2, each for one case, and one bracket still
    // encloses them all.
    EXPECT_EQ(changes.mLog, "[ 7+1  5+1  2+1 ]");
}

TEST_F(CaseValueFunctions, AShiftLeavesTextAndMissingValuesAsTheyAre) {
    // Each value as a number, 'text' or - for a missing value.
    const auto values = [this](const zo_CAttributeReference& iAttribute) {
        std::string text;
        zo_CAttributeValue value;
        for (int32_t i = 0; i < 10; ++i) {
            mCollection.GetCaseValue(i, iAttribute, value);
            zan_CString caption;
            value.GetText(caption);
            text += i ? " " : "";
            // Emptiness is asked first so that a missing value shows as a dash before its kind is
            // looked at, and NaN is caught before the cast to int, which is undefined for it.
            if (value.IsEmpty())
                text += "-";
            else if (!value.IsNumber())
                text += "'" + caption.ToStdString() + "'";
            else if (std::isnan(value.GetDouble()))
                text += "nan";
            else
                text += std::to_string(static_cast<int>(value.GetDouble()));
        }
        return text;
    };
    zo_CCollectionOrder backwards;
    for (int32_t i : {7, 5, 2})
        backwards.InsertRows(&mCollection, i, 1, backwards.GetCount());
    // The odd values are spread so that each attribute keeps one movable case among the three
    // listed: case 2 in x and case 5 in y.
    mCollection.SetCaseValue(5, mX, MakeText("five"));
    mCollection.SetCaseValue(7, mX, zo_CAttributeValue());
    mCollection.SetCaseValue(2, mY, MakeText("three"));
    mCollection.SetCaseValue(7, mY, zo_CAttributeValue());
    // Rows of one node in order move in one call; a list out of order moves case by case.
    for (const zo_CCollectionOrder* cases : {&mCases, &backwards}) {
        SCOPED_TRACE(cases == &mCases ? "in order" : "out of order");
        double delta = 3;
        zo_ShiftCaseValues(mCollection, mX, delta, *cases);
        // One movable case is enough for the distance to be kept. Skipped texts and missing values
        // do not turn it to 0.
        EXPECT_EQ(delta, 3);
        EXPECT_EQ(values(mX), "0 10 23 30 40 'five' 60 - 80 90");
        // The -3 takes x of case 2 from 23 back to 20, so the next pass of the loop finds x as
        // this one did.
        double dx = -3;
        double dy = 2;
        zo_ShiftCaseValuePairs(mCollection, mX, mY, dx, dy, *cases);
        EXPECT_EQ(dx, -3);
        EXPECT_EQ(dy, 2);
        EXPECT_EQ(values(mX), "0 10 20 30 40 'five' 60 - 80 90");
        EXPECT_EQ(values(mY), "1 2 'three' 4 5 8 7 - 9 10");
        // y of case 5 went from 6 to 8. Without putting the 6 back, the second pass would end at
        // 10 and miss the expected text.
        mCollection.SetCaseValue(5, mY, MakeDouble(6));
    }

    // Numbers with a missing value, kept packed.
    zo_CAttributeReference z;
    mCollection.AddAttribute(z, zan_CString("z"), 0);
    for (int32_t i = 0; i < 10; ++i)
        mCollection.SetCaseValue(i, z, i == 5 ? zo_CAttributeValue() : MakeDouble(i * 10));
    // An empty cell does not stop a column from counting as numbers only. The assertion makes sure
    // that the shift below really meets a column stored that way.
    ASSERT_TRUE(z.GetAttribute()->AsCaseAttribute()->HoldsOnlyNumbers());
    double delta = 1;
    zo_ShiftCaseValues(mCollection, z, delta, mCases);
    EXPECT_EQ(values(z), "0 10 21 30 40 - 60 71 80 90");
}

TEST_F(CaseValueFunctions, AFractionalShiftOfWholeNumbersKeepsEachValueAndItsKind) {
    // x is kept as packed integers until a shift makes some of them fractional.
    double dx = 0.5;
    double dy = 0.25;
    zo_ShiftCaseValuePairs(mCollection, mX, mY, dx, dy, mCases);
    // Halves and quarters are exact in binary, so the sums can be compared with plain equality: 20
    // + 0.5 is 20.5 with no rounding.
    const double xs[] = {0, 10, 20.5, 30, 40, 50.5, 60, 70.5, 80, 90};
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(mCollection.GetCaseDouble(i, mX), xs[i]) << i;
    // The listed values are now 3.25, 6.25 and 8.25, which Column cuts to 3, 6 and 8. The next
    // line looks at the fraction itself.
    EXPECT_EQ(Column(mY), "1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(mCollection.GetCaseDouble(7, mY), 8.25);
    zo_CAttributeValue value;
    mCollection.GetCaseValue(0, mX, value);
    // The flag word tells the two kinds of number apart: 2 for the whole number 0 in case 0, which
    // was not listed, and 3 for the 20.5 in case 2.
    EXPECT_EQ(value.GetFlagWord(), 2) << "an unmoved whole number stays one";
    mCollection.GetCaseValue(2, mX, value);
    EXPECT_EQ(value.GetFlagWord(), 3);
}

TEST_F(CaseValueFunctions, LockedOrComputedAttributesStay) {
    mCollection.SetLocked(true);
    double delta = 5;
    zo_ShiftCaseValues(mCollection, mX, delta, mCases);
    double dx = 1;
    double dy = 1;
    zo_ShiftCaseValuePairs(mCollection, mX, mY, dx, dy, mCases);
    // A refusal is reported by setting the distance to 0. For the pair both distances go to 0, as
    // the lock holds for the collection and not for one attribute.
    EXPECT_EQ(delta, 0);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(Column(mX), "0 10 20 30 40 50 60 70 80 90");
    mCollection.SetLocked(false);

    // A formula now supplies y, so y cannot be dragged, while x stays free. That lets the pair
    // call below refuse one direction and carry out the other.
    mCollection.SetAttributeFormula(
        mY, std::make_unique<CTestFormula>(
                "x", [](zo_CAttributeValue& oValue, int32_t iCase) { oValue.SetDouble(iCase); }));
    delta = 3;
    zo_ShiftCaseValues(mCollection, mY, delta, mCases);
    EXPECT_EQ(delta, 0);
    dx = 1;
    dy = 4;
    // The counter is created after the refused single shift, so its log speaks of the pair call
    // alone.
    CCounter counter(mCollection);
    zo_ShiftCaseValuePairs(mCollection, mX, mY, dx, dy, mCases);
    EXPECT_EQ(dx, 1);
    EXPECT_EQ(dy, 0) << "only the horizontal direction moves";
    EXPECT_EQ(Column(mX), "0 10 21 30 40 51 60 71 80 90");
    EXPECT_EQ(counter.mLog, "[]");
}

TEST_F(CaseValueFunctions, AllIteratedItemsPass) {
    EXPECT_TRUE(zo_AllIteratedItemsPass(mCollection, mX));
    // The three checks on y build on each other: an empty value is let through, and the text added
    // to the same column afterwards is what makes the answer false.
    mCollection.SetCaseValue(3, mY, zo_CAttributeValue());
    EXPECT_TRUE(zo_AllIteratedItemsPass(mCollection, mY)) << "an empty value passes";
    mCollection.SetCaseValue(8, mY, MakeText("eight"));
    EXPECT_FALSE(zo_AllIteratedItemsPass(mCollection, mY));
    zo_CCollection other(4);
    zo_CAttributeReference z;
    other.AddAttribute(z, zan_CString("z"), 0);
    // z belongs to the other collection, so mCollection has no values under it that could fail.
    EXPECT_TRUE(zo_AllIteratedItemsPass(mCollection, z)) << "an attribute the node does not know";

    // Past the first block of cases: a NaN number and empty values pass, a text does not.
    zo_CCollection many(5);
    zo_CAttributeReference w;
    many.AddAttribute(w, zan_CString("w"), 0);
    many.InsertCases(0, 10000);
    for (int32_t i = 0; i < 10000; ++i)
        many.SetCaseValue(i, w, i % 3 ? MakeDouble(i) : zo_CAttributeValue());
    // 6000 is a multiple of 3, so the NaN replaces an empty cell. NaN is still a number by kind,
    // which is what the function asks about.
    many.SetCaseValue(6000, w, MakeDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(zo_AllIteratedItemsPass(many, w));
    // Stored as numbers, the column passes unread; a text changes how it is stored.
    const zo_CCaseAttribute* stored = w.GetAttribute()->AsCaseAttribute();
    EXPECT_TRUE(stored->HoldsOnlyNumbers());
    // The text goes into the very last case, so the answer cannot be right unless the check
    // reaches the end of the column.
    many.SetCaseValue(9999, w, MakeText("late"));
    EXPECT_FALSE(stored->HoldsOnlyNumbers());
    EXPECT_FALSE(zo_AllIteratedItemsPass(many, w));
    many.SetCaseValue(9999, w, zo_CAttributeValue());
    EXPECT_TRUE(zo_AllIteratedItemsPass(many, w)) << "read whole, the emptied text passes";
}

TEST_F(CaseValueFunctions, AShiftAcrossAnOrderOfSeveralRunsMovesEachListedCase) {
    // Cases of another structure are held apart from the others, so the collection's order is several
    // runs of rows of two holders; the listed cases lie in each of them.
    zo_CCollection other{4};
    zo_CAttributeReference otherX;
    zo_CAttributeReference otherY;
    zo_CAttributeReference w;
    other.AddAttribute(otherX, zan_CString("x"), 0);
    other.AddAttribute(otherY, zan_CString("y"), 0);
    other.AddAttribute(w, zan_CString("w"), 0);
    other.InsertCases(0, 3);
    // Puts the three cases of the other collection at position 3: they become cases 3 to 5 and the
    // former cases 3 to 9 become 6 to 12.
    mCollection.InsertCasesFrom(other, 0, 3, 3);
    const int32_t count = mCollection.GetCaseCount();
    ASSERT_EQ(count, 13);
    // Guards the premise of the test: if the first run covered all 13 cases, the shift would never
    // have to cross from one holder to another.
    ASSERT_LT(mCollection.GetOrder().GetRunLength(0), count);
    std::vector<double> xs;
    std::vector<double> ys;
    // Each case gets its own pair of values, such as 105 and -5 for case 5, so a shift that hits
    // the wrong row shows up instead of matching by chance.
    for (int32_t i = 0; i < count; ++i) {
        xs.push_back(100.0 + i);
        ys.push_back(-1.0 * i);
        mCollection.SetCaseValue(i, mX, MakeDouble(xs.back()));
        mCollection.SetCaseValue(i, mY, MakeDouble(ys.back()));
    }
    // Cases 0, 1 and 2 lie before the pasted block, 3 and 5 inside it, and 6, 9 and 12 behind it.
    // Case 4 is left out to leave a gap within the block.
    zan_CRunSet chosen;
    for (int32_t i : {0, 1, 2, 3, 5, 6, 9, 12})
        chosen.Add(i);
    zo_CCollectionOrder cases;
    cases.SetFromRunSet(mCollection, chosen);
    double dx = 0.5;
    double dy = -2;
    zo_ShiftCaseValuePairs(mCollection, mX, mY, dx, dy, cases);
    for (int32_t i = 0; i < count; ++i) {
        const bool moved = chosen.Contains(i);
        // Unlisted cases are compared too, with nothing added, so a shift that spills over onto a
        // neighbour fails as well.
        EXPECT_EQ(mCollection.GetCaseDouble(i, mX), xs[static_cast<size_t>(i)] + (moved ? 0.5 : 0.0)) << i;
        EXPECT_EQ(mCollection.GetCaseDouble(i, mY), ys[static_cast<size_t>(i)] + (moved ? -2.0 : 0.0)) << i;
    }
}
