// Tests of collection cases, collection attributes, their iterators and the attribute walks.
#include "DataTestSupport.h"

#include "app/data/cases/zo_CCase.h"
#include "app/data/attributes/zo_CCaseAttributeIterator.h"
#include "app/data/attributes/zo_CCollectionCaseAttribute.h"
#include "app/data/cases/zo_CCollectionCaseIterator.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/attributes/zo_CCollectionCompositeAttr.h"
#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/cases/zo_CParallelCaseIterator.h"
#include "app/data/attributes/zo_CRecursiveAttrIterator.h"
#include "app/data/attributes/zo_UAttributeCases.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A name that is not found leaves the reference unresolved, and callers can test for that.
// Attributes inside composites are found as well, without naming the composite.
zo_CAttributeReference Ref(zo_CCaseDataNode& iNode, const char* iName) {
    zo_CAttributeReference ref;
    iNode.FindAttribute(zan_CString(iName), ref, true);
    return ref;
}

// Answers -999 where the value is not a number, which covers empty cells and cases whose holder
// lacks the attribute. Test data must therefore stay clear of that number. Fractions are cut off.
int32_t IntAt(zo_CCaseDataNode& iNode, const char* iName, int32_t iCase) {
    zo_CAttributeValue value;
    iNode.GetCaseValue(iCase, Ref(iNode, iName), value);
    return value.IsNumber() ? static_cast<int32_t>(value.GetDouble()) : -999;
}

/** An array with the named columns and values v(row, column). */
std::unique_ptr<zo_CHomoCaseArray> MakeArray(const std::vector<const char*>& iNames, int32_t iRows,
                                             int32_t iBase) {
    auto array = std::make_unique<zo_CHomoCaseArray>();
    for (const char* name : iNames) {
        zo_CAttributeReference ref;
        array->AddAttribute(ref, zan_CString(name), 0);
    }
    array->InsertCases(0, iRows);
    // The value tells its origin: base 100, row 0 and second column give 101, and row 1 of the
    // first column gives 110.
    for (int32_t r = 0; r < iRows; ++r)
        for (size_t c = 0; c < iNames.size(); ++c)
            array->SetCaseValue(r, Ref(*array, iNames[c]), MakeInt(iBase + r * 10 + static_cast<int32_t>(c)));
    return array;
}

/** Cases 0..4 in one holder with x = 0, 10, 20, ... */
class CollectionCasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureDataModelRegistered();
        zo_CAttributeReference ref;
        mCases.AddAttribute(ref, zan_CString("x"), 0);
        mCases.InsertCases(0, 5);
        for (int32_t i = 0; i < 5; ++i)
            mCases.SetCaseValue(i, Ref(mCases, "x"), MakeInt(i * 10));
    }

    /** Pastes a case with columns (x, z) in front of case iAt: a second holder. */
    void PasteOther(int32_t iAt) {
        // The row carries x = 100 and z = 101. The array is destroyed when this method returns, so
        // the collection must have its own copy of the values by then.
        auto other = MakeArray({"x", "z"}, 1, 100);
        mCases.InsertCasesFrom(*other, 0, iAt, 1);
    }

    zo_CCollectionCases mCases;
};

} // namespace

TEST_F(CollectionCasesTest, OneHolderInsertKeepsRowsInOrder) {
    ASSERT_EQ(mCases.GetHolderCount(), 1);
    // A collection attribute keeps one column for each holder that has the attribute, so one
    // holder means one column.
    auto* x = dynamic_cast<zo_MCollectionAttribute*>(Ref(mCases, "x").GetAttribute());
    EXPECT_EQ(x->GetColumnCount(), 1);
    mCases.InsertCases(2, 2);
    ASSERT_EQ(mCases.GetCaseCount(), 7);
    // While one holder has all the cases, the row index equals the position. Inserting in the
    // middle must put the new rows there and not append them behind the old ones.
    for (int32_t p = 0; p < 7; ++p)
        EXPECT_EQ(mCases.GetOrder().At(p).index, p);
    // The values now read 0, 10, empty, empty, 20, 30, 40, so the old cases 2 and 4 are found at 4
    // and 6.
    EXPECT_EQ(IntAt(mCases, "x", 4), 20);
    EXPECT_EQ(IntAt(mCases, "x", 6), 40);
    EXPECT_EQ(IntAt(mCases, "x", 2), -999);

    // Cases 0, 10, -, -, 20, 30, 40: removing {1, 3..4} leaves 0, -, 30, 40 in rows 0..3.
    zan_CRunSet runs;
    runs.Add(1);
    runs.AddRange(3, 4);
    mCases.RemoveCaseRuns(runs);
    ASSERT_EQ(mCases.GetCaseCount(), 4);
    EXPECT_EQ(IntAt(mCases, "x", 0), 0);
    EXPECT_EQ(IntAt(mCases, "x", 1), -999);
    EXPECT_EQ(IntAt(mCases, "x", 3), 40);
    EXPECT_EQ(mCases.GetOrder().At(3).index, 3);
    // Selects the four cases that are left. Emptying the holder drops it together with its column
    // of x, though the attribute x itself can still be looked up.
    runs.SetAll(4);
    mCases.RemoveCaseRuns(runs);
    EXPECT_EQ(mCases.GetHolderCount(), 0);
    EXPECT_EQ(dynamic_cast<zo_MCollectionAttribute*>(Ref(mCases, "x").GetAttribute())->GetColumnCount(), 0);
}

TEST(HomoCaseArray, FilledInsertGivesEachFilledColumnItsValueInAnyOrderButAFormulaColumn) {
    // Fills in the columns' order, out of it, and on a column a formula computes, which takes none; the
    // new cases inside the rows and after the last.
    EnsureDataModelRegistered();
    // The fills below point at these values instead of containing them, so they must live until
    // the insert is done.
    const zo_CAttributeValue one = MakeDouble(1);
    const zo_CAttributeValue three = MakeDouble(3);
    const zan_CString text("t");
    // Position 1 is between the two existing rows and position 2 is behind them. Each is tried
    // with the fills in column order and reversed.
    for (const auto& [inOrder, at] :
         {std::pair{true, 1}, std::pair{false, 1}, std::pair{true, 2}, std::pair{false, 2}}) {
        SCOPED_TRACE(testing::Message() << (inOrder ? "in order" : "out of order") << ", at " << at);
        zo_CHomoCaseArray holder;
        zo_CAttributeReference a;
        zo_CAttributeReference b;
        zo_CAttributeReference c;
        zo_CAttributeReference f;
        holder.AddAttribute(a, zan_CString("a"), 0);
        holder.AddAttribute(b, zan_CString("b"), 0);
        holder.AddAttribute(c, zan_CString("c"), 0);
        holder.AddAttribute(f, zan_CString("f"), 0);
        holder.InsertCases(0, 2);
        f.GetAttribute()->SetFormula(
            std::make_unique<CTestFormula>("9", [](zo_CAttributeValue& v, int32_t) { v.SetDouble(9); }));
        zo_CCaseAttribute* columns[] = {
            a.GetAttribute()->AsCaseAttribute(), b.GetAttribute()->AsCaseAttribute(),
            c.GetAttribute()->AsCaseAttribute(), f.GetAttribute()->AsCaseAttribute()};
        // Each fill names a column and either a value or a text, with the other pointer null.
        // Column b has no fill, and the 3 meant for f must give way to its formula.
        std::vector<zo_SColumnFill> fills = {
            {columns[0], &one, nullptr}, {columns[2], nullptr, &text}, {columns[3], &three, nullptr}};
        if (!inOrder)
            std::reverse(fills.begin(), fills.end());
        holder.InsertFilledCases(at, 2, fills);
        ASSERT_EQ(holder.GetCaseCount(), 4);
        for (int32_t r = 0; r < 4; ++r) {
            SCOPED_TRACE(r);
            // With two new rows, at 1 makes rows 1 and 2 the added ones, and at 2 makes it rows 2
            // and 3. The other rows never received a value and must still be empty.
            const bool added = r == at || r == at + 1;
            // All columns must grow to four rows, the unfilled and the computed one included, or a
            // row index would no longer mean the same case in each of them.
            for (zo_CCaseAttribute* column : columns)
                EXPECT_EQ(column->GetCaseCount(), 4);
            EXPECT_EQ(columns[0]->IsEmpty(r), !added);
            if (added) {
                EXPECT_EQ(columns[0]->GetDouble(r), 1.0);
            }
            EXPECT_TRUE(columns[1]->IsEmpty(r));
            zan_CString held;
            columns[2]->GetText(r, held);
            EXPECT_EQ(held, added ? text : zan_CString());
            // The computed column is prepared for the row before it is read. Row and case number
            // are the same here because the holder stands alone.
            columns[3]->PrepareCase(r, r);
            EXPECT_EQ(columns[3]->GetDouble(r), 9.0);
        }
    }
}

TEST_F(CollectionCasesTest, PasteIntoTheMiddleMakesAHolderAndReadsInCollectionOrder) {
    PasteOther(2);
    ASSERT_EQ(mCases.GetHolderCount(), 2);
    ASSERT_EQ(mCases.GetCaseCount(), 6);
    const zo_CAttributeReference x = Ref(mCases, "x");
    const zo_CAttributeReference z = Ref(mCases, "z");
    // x has a part in both holders and z only in the pasted one. That makes x an own attribute and
    // z not, and z is valid at case 2 but not at case 1.
    EXPECT_FALSE(mCases.IsOwnAttribute(z));
    EXPECT_TRUE(mCases.IsOwnAttribute(x));
    EXPECT_TRUE(mCases.IsValidCaseValue(2, z));
    EXPECT_FALSE(mCases.IsValidCaseValue(1, z));

    // The iterator has to change holders twice to give collection order: two rows of the first
    // holder, the pasted row with 100, then the rest of the first holder.
    std::vector<int32_t> read;
    auto it = mCases.NewValueIterator(x);
    for (it->First(); !it->IsDone(); it->Next())
        read.push_back(static_cast<int32_t>(it->GetDouble()));
    EXPECT_EQ(read, (std::vector<int32_t>{0, 10, 100, 20, 30, 40}));

    // A second paste of the same structure joins the pasted holder, its row after the first.
    PasteOther(5);
    EXPECT_EQ(mCases.GetHolderCount(), 2);
    // The cases are now 0, 10, P, 20, 30, P, 40. Position 5 names row 1 of the pasted holder, so
    // joining appended a row there although the position lies inside the collection.
    EXPECT_EQ(mCases.GetOrder().At(5).index, 1);
    EXPECT_EQ(IntAt(mCases, "z", 5), 101);
}

TEST_F(CollectionCasesTest, ParallelIteratorVisitsOnlyCasesWithAnAttribute) {
    PasteOther(1);
    PasteOther(4);
    // The cases are 0, P, 10, 20, P, 30, 40. With z as the sole attribute added, the walk must
    // stop at 1 and 4 and pass over the five cases whose holder has no z.
    zo_CParallelCaseIterator walk(mCases);
    const zo_CAttributeReference z = Ref(mCases, "z");
    zo_CCaseIterator* values = walk.AddAttribute(z);
    EXPECT_EQ(walk.FindIterator(z), values);
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (walk.First(); !walk.IsDone(); walk.Next()) {
        // The argument is the place of the attribute in the order of adding, so 0 means z. At each
        // stop at least one added attribute should have a value, and here there is just one.
        ASSERT_TRUE(walk.IsActive(0));
        seen.emplace_back(walk.GetCaseIndex(), static_cast<int32_t>(values->GetDouble()));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{1, 101}, {4, 101}}));

    // With no cases at all, First must already leave the walk at its end, or the usual loop would
    // read a case that does not exist.
    zo_CCollectionCases empty;
    zo_CParallelCaseIterator none(empty);
    none.First();
    EXPECT_TRUE(none.IsDone());
}

TEST_F(CollectionCasesTest, StoringIntoAHolderWithoutTheAttributeAddsAPart) {
    PasteOther(0);
    zo_CAttributeReference z = Ref(mCases, "z");
    ASSERT_FALSE(mCases.IsValidCaseValue(3, z));
    // Case 3 lives in the first holder, which has no z, so a plain store would find no column.
    // This call gives that holder a part of z. Now both holders have one, and z becomes an own
    // attribute.
    mCases.AddAttributeForCase(3, z, zan_CString("z"), 0);
    EXPECT_TRUE(mCases.IsOwnAttribute(z));
    mCases.SetCaseValue(3, z, MakeInt(7));
    EXPECT_EQ(IntAt(mCases, "z", 3), 7);
}

TEST_F(CollectionCasesTest, RemovingAHoldersLastCaseDeletesItAndItsParts) {
    // A composite in the pasted holder, so that parts below the top level go too.
    auto other = MakeArray({"x"}, 1, 100);
    auto composite = std::make_unique<zo_CStdCompositeAttribute>(other.get(), 2);
    composite->SetName(zan_CString("grp"));
    auto inner = std::make_unique<zo_CHomoCaseAttribute>(other.get(), 0);
    inner->SetName(zan_CString("w"));
    // The column is put into the composite by hand after the array got its row, so it needs a row
    // of its own to keep in step with the array.
    inner->InsertCases(0, 1);
    composite->GetSubAttributes()->Add(std::move(inner));
    other->GetAttributeList()->Add(std::move(composite));
    mCases.InsertCasesFrom(*other, 0, 2, 1);
    ASSERT_EQ(mCases.GetHolderCount(), 2);
    // These pointers are used again after the removal. They stay valid because the collection
    // attributes outlive their parts, with a column count of 0.
    auto* grp = dynamic_cast<zo_MCollectionAttribute*>(Ref(mCases, "grp").GetAttribute());
    auto* w = dynamic_cast<zo_MCollectionAttribute*>(Ref(mCases, "w").GetAttribute());
    ASSERT_TRUE(grp && w);
    EXPECT_EQ(w->GetColumnCount(), 1);

    // Case 2 is the one row of the pasted holder, so the holder goes too. Its parts must be taken
    // out of grp and also out of w below it, or w would keep a column of a deleted holder.
    mCases.RemoveCases(2, 1);
    EXPECT_EQ(mCases.GetHolderCount(), 1);
    EXPECT_EQ(grp->GetColumnCount(), 0);
    EXPECT_EQ(w->GetColumnCount(), 0);
    EXPECT_EQ(IntAt(mCases, "x", 2), 20);

    // Removing the middle case renumbers the rows behind it.
    mCases.RemoveCases(1, 1);
    // After removing the 10, the 20 moves from row 2 to row 1 of the holder. The order must
    // follow, or position 1 would read the 30.
    EXPECT_EQ(mCases.GetOrder().At(1).index, 1);
    EXPECT_EQ(IntAt(mCases, "x", 1), 20);
}

TEST_F(CollectionCasesTest, RemoveCaseRunsAcrossHolders) {
    PasteOther(1);
    PasteOther(4);
    // Cases: 0, P, 10, 20, P, 30, 40; remove {1, 3..4, 6}.
    zan_CRunSet runs;
    runs.Add(1);
    runs.AddRange(3, 4);
    runs.Add(6);
    // The set takes both pasted rows and the 20 and 40 of the first holder. The values 0, 10 and
    // 30 remain as rows 0, 1 and 2, and the emptied pasted holder is dropped.
    mCases.RemoveCaseRuns(runs);
    ASSERT_EQ(mCases.GetCaseCount(), 3);
    EXPECT_EQ(mCases.GetHolderCount(), 1);
    EXPECT_EQ(IntAt(mCases, "x", 0), 0);
    EXPECT_EQ(IntAt(mCases, "x", 1), 10);
    EXPECT_EQ(IntAt(mCases, "x", 2), 30);
    for (int32_t p = 0; p < 3; ++p)
        EXPECT_EQ(mCases.GetOrder().At(p).index, p);
}

TEST(CollectionCasesRemoval, RemovingEveryCaseDropsEveryHolderAndKeepsTheAttributes) {
    EnsureDataModelRegistered();
    // The whole range, also asked for from before the first case to past the last.
    for (const auto& [first, count] : {std::pair{0, 7}, std::pair{-2, 20}}) {
        SCOPED_TRACE(first);
        zo_CCollectionCases cases;
        zo_CAttributeReference x;
        cases.AddAttribute(x, zan_CString("x"), 0);
        cases.InsertCases(0, 5);
        for (const int32_t at : {1, 4}) {
            auto other = MakeArray({"x", "z"}, 1, 100);
            cases.InsertCasesFrom(*other, 0, at, 1);
        }
        ASSERT_EQ(cases.GetCaseCount(), 7);
        ASSERT_EQ(cases.GetHolderCount(), 2);
        // Kept across the removal on purpose: reading its column count afterwards shows that z
        // still exists without any part.
        auto* z = dynamic_cast<zo_MCollectionAttribute*>(Ref(cases, "z").GetAttribute());
        ASSERT_NE(z, nullptr);
        // The second range runs from -2 to 17 and must be clipped to the seven cases 0 to 6,
        // leaving the same result as the exact range.
        cases.RemoveCases(first, count);
        EXPECT_EQ(cases.GetCaseCount(), 0);
        EXPECT_EQ(cases.GetHolderCount(), 0);
        EXPECT_EQ(cases.GetOrder().GetCount(), 0);
        EXPECT_EQ(z->GetColumnCount(), 0);
        // New cases go into a fresh holder under the same attributes.
        cases.InsertCases(0, 2);
        EXPECT_EQ(cases.GetHolderCount(), 1);
        // A store into the fresh holder works through the old attribute x, so x must have been
        // given a new part when the cases were inserted.
        cases.SetCaseValue(1, Ref(cases, "x"), MakeInt(40));
        EXPECT_EQ(IntAt(cases, "x", 1), 40);
        EXPECT_NE(Ref(cases, "z").GetAttribute(), nullptr);
    }
}

TEST_F(CollectionCasesTest, CopyCaseMovesToTheBetterHolder) {
    auto other = MakeArray({"x", "z"}, 1, 100);
    // Case 1 sits in a holder with x alone, while the source row also has z. The case therefore
    // changes to a holder with both columns, taking x = 100 and z = 101, and keeps its position.
    mCases.CopyAllCaseValues(*other, 0, 1, 1);
    ASSERT_EQ(mCases.GetHolderCount(), 2);
    EXPECT_EQ(IntAt(mCases, "z", 1), 101);
    EXPECT_EQ(IntAt(mCases, "x", 1), 100);
    // The old holder's rows behind it moved down.
    EXPECT_EQ(mCases.GetOrder().At(2).index, 1);
    // The 20 was row 2 of the first holder and is now row 1, since the row of case 1 left it.
    // Reading the value checks that order and column moved together.
    EXPECT_EQ(IntAt(mCases, "x", 2), 20);
}

TEST_F(CollectionCasesTest, StreamRoundTripKeepsTheInterleavedOrder) {
    PasteOther(1);
    PasteOther(3);
    // The cases are written as 0, P, 10, P, 20, 30, 40. The rows of the two holders alternate, so
    // reading the holders one after the other would not give back this sequence.
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { mCases.Write(s); });
    zo_CCollectionCases copy;
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { copy.Read(s); }), 0);
    ASSERT_EQ(copy.GetCaseCount(), 7);
    EXPECT_EQ(copy.GetHolderCount(), 2);
    for (int32_t p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(IntAt(copy, "x", p), IntAt(mCases, "x", p));
    }
    // The size stated in advance must equal the bytes written, also when several holders make an
    // order tail necessary.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), mCases.GetStreamedSize());
}

TEST_F(CollectionCasesTest, StreamOfOneHolderHasNoOrderTail) {
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { mCases.Write(s); });
    zo_CCollectionCases copy;
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { copy.Read(s); }), 0);
    EXPECT_EQ(copy.GetCaseCount(), 5);
    EXPECT_EQ(IntAt(copy, "x", 4), 40);
    // The announced size has to leave out the order tail here, as the written bytes do, so both
    // sides are checked with one holder and with two.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), mCases.GetStreamedSize());
}

TEST_F(CollectionCasesTest, StreamWithAnOrderThatDisagreesIsAFormatError) {
    PasteOther(1);
    Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { mCases.Write(s); });
    // The tail is the case count then one i32 holder index per case (big-endian); point case 0 at a
    // holder that does not exist, then claim one case fewer.
    const size_t tail = bytes.size() - 4 * 6 - 4;
    // The tail takes 28 bytes, 4 for the count and 24 for six indexes. Offset 4 + 3 is the low
    // byte of the first index, so case 0 now names holder 7 where there are two.
    Bytes badIndex = bytes;
    badIndex[tail + 4 + 3] = 7;
    // Offset 3 is the low byte of the count, which turns 6 into 5 while the holders still bring
    // six rows.
    Bytes badCount = bytes;
    badCount[tail + 3] = 5;
    for (const Bytes& bad : {badIndex, badCount}) {
        zo_CCollectionCases copy;
        EXPECT_THROW((void)ReadBytes(bad, [&](zan_CReadStream& s) { copy.Read(s); }), zan_XFormatError);
        // The holders have been read by the time the tail is found wrong, so a failed read must
        // let go of them again.
        EXPECT_EQ(copy.GetHolderCount(), 0);
        // No collection attribute keeps a part in a holder that was never taken over.
        auto* x = dynamic_cast<zo_MCollectionAttribute*>(Ref(copy, "x").GetAttribute());
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->GetColumnCount(), 0);
    }
}

TEST_F(CollectionCasesTest, CopyConstructorKeepsTheOrder) {
    PasteOther(2);
    // The pasted row sits between rows 1 and 2 of the first holder, so a copy that took over the
    // holders without the order would read 20 at position 2 instead of 100.
    zo_CCollectionCases copy(mCases);
    ASSERT_EQ(copy.GetCaseCount(), 6);
    for (int32_t p = 0; p < 6; ++p)
        EXPECT_EQ(IntAt(copy, "x", p), IntAt(mCases, "x", p));
}

TEST_F(CollectionCasesTest, AbsorbOfAnotherNodeKindHandsItBack) {
    auto other = std::make_unique<zo_CCollectionCases>();
    // AbsorbCases takes ownership, so it is given a copy. The copy has the same structure as the
    // target, which lets its rows join the existing holder.
    auto bag = std::make_unique<zo_CCollectionCases>(mCases);
    // A null return means that the node was taken over and nothing is handed back to the caller.
    EXPECT_EQ(mCases.AbsorbCases(std::move(bag)), nullptr);
    EXPECT_EQ(mCases.GetCaseCount(), 10);
    EXPECT_EQ(mCases.GetHolderCount(), 1);
    EXPECT_EQ(IntAt(mCases, "x", 9), 40);
}

TEST_F(CollectionCasesTest, FormulaTravelsToColumnsAddedLater) {
    const zo_CAttributeReference y = [&] {
        zo_CAttributeReference ref;
        mCases.AddAttribute(ref, zan_CString("y"), 0);
        return ref;
    }();
    // The count is shared with the formula and held here as well, so it can still be read after
    // the formula has been replaced.
    auto counter = std::make_shared<int>(0);
    mCases.SetAttributeFormula(
        y, std::make_unique<CTestFormula>(
               "2*caseIndex", [](zo_CAttributeValue& v, int32_t i) { v.SetDouble(2.0 * i); }, counter));
    EXPECT_TRUE(mCases.HasAttributeFormula(y));
    // The pasted holder gets the formula column too, evaluated as its collection case index.
    PasteOther(1);
    auto* column = dynamic_cast<zo_MCollectionAttribute*>(y.GetAttribute());
    EXPECT_EQ(column->GetColumnCount(), 2);
    // The formula must see the collection's case index and not the row. The pasted case is row 0
    // of its holder, yet gives 2 * 1 = 2. Case 5 is row 4 of the first holder and gives 10, not 8.
    EXPECT_EQ(IntAt(mCases, "y", 1), 2);
    EXPECT_EQ(IntAt(mCases, "y", 5), 10);

    // Removing the formula computes every case with the old one first; the values stay.
    *counter = 0;
    // Taking the formula away has to turn computed results into stored ones. Case 4 keeps its 8
    // although nothing computes it any more.
    mCases.SetAttributeFormula(y, nullptr);
    EXPECT_GT(*counter, 0);
    EXPECT_FALSE(mCases.HasAttributeFormula(y));
    EXPECT_EQ(IntAt(mCases, "y", 4), 8);
}

TEST(CollectionAttributes, CompositeRemoveHolderIsRecursiveAndCloneSharesLinks) {
    EnsureDataModelRegistered();
    zo_CCollectionOrder order;
    zo_CHomoCaseArray h1;
    zo_CHomoCaseArray h2;
    zo_CAttributeReference p1;
    zo_CAttributeReference p2;
    h1.AddAttribute(p1, zan_CString("a"), 0);
    h2.AddAttribute(p2, zan_CString("a"), 0);
    zo_CCollectionCompositeAttr outer(nullptr, &order);
    auto inner = std::make_unique<zo_CCollectionCompositeAttr>(nullptr, &order);
    auto leaf = std::make_unique<zo_CCollectionCaseAttribute>(nullptr, &order);
    // The leaf gets a part from both arrays, the two composites around it one from h1 alone. The
    // removals below depend on this difference.
    leaf->AddColumn(p1);
    leaf->AddColumn(p2);
    inner->AddColumn(p1);
    // The lists take ownership in the next lines, so plain pointers are kept to look at the inner
    // attributes later. They are good as long as outer lives.
    auto* innerPtr = inner.get();
    auto* leafPtr = leaf.get();
    inner->GetSubAttributes()->Add(std::move(leaf));
    outer.GetSubAttributes()->Add(std::move(inner));
    outer.AddColumn(p1);

    auto clone = outer.Clone();
    auto* cloned = dynamic_cast<zo_CCollectionCompositeAttr*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_TRUE(cloned->HasColumnForHolder(&h1));
    // Collection case attributes are never copied: the clone's sub-list leaves them out.
    EXPECT_EQ(cloned->GetSubAttributes()->GetAt(0)->GetSubAttributes()->GetCount(), 0);

    // outer has no part of h2, so the call answers false and does not go further down: the leaf
    // below still has both of its columns.
    EXPECT_FALSE(outer.RemoveHolder(&h2));
    EXPECT_EQ(leafPtr->GetColumnCount(), 2);
    // Here outer does have a part, so the removal runs through inner down to the leaf. The leaf
    // loses h1 and keeps h2.
    EXPECT_TRUE(outer.RemoveHolder(&h1));
    EXPECT_FALSE(outer.HasColumnForHolder(&h1));
    EXPECT_FALSE(innerPtr->HasColumnForHolder(&h1));
    EXPECT_FALSE(leafPtr->HasColumnForHolder(&h1));
    EXPECT_TRUE(leafPtr->HasColumnForHolder(&h2));
}

TEST(CollectionAttributes, NoColumnsAndRowOperationsChangeNothing) {
    zo_CCollectionOrder order;
    // Without a column there is no holder to ask, so each query must give a neutral answer: no
    // cases, no valid index, and empty for any case.
    zo_CCollectionCaseAttribute attribute(nullptr, &order);
    EXPECT_EQ(attribute.GetCaseCount(), 0);
    EXPECT_FALSE(attribute.IsValidCaseIndex(0));
    EXPECT_EQ(attribute.Clone(), nullptr);
    EXPECT_TRUE(attribute.IsEmpty(3));
    // A formula is kept by the columns, so setting one on an attribute that has none leaves
    // nothing behind.
    attribute.SetFormula(std::make_unique<zo_MFormula>());
    EXPECT_FALSE(attribute.HasFormula());
    EXPECT_EQ(attribute.GetLevelSize(), 1);
}

namespace {

/** Records "name>other" for each visit; no descent into attributes named in mStop. */
class CRecordingFunctor : public zo_CRecursiveAttrIterator::CFunctor {
public:
    // The three words tell why a counterpart is missing: none means that the other list has no
    // such name, nolist that there was no list to search.
    void Apply(zo_CAttributeList&, const zo_CAttributeReference& iReference, zo_CAttributeList* iOtherList,
               zo_CAttributeReference& ioOther) override {
        mVisits.push_back(std::string(iReference.Name().CStr()) + ">" +
                          (ioOther.IsResolved() ? "match" : (iOtherList ? "none" : "nolist")));
    }
    bool ShouldDescend(const zo_CAttributeReference& iReference) override {
        return std::string(iReference.Name().CStr()) != mStop;
    }
    std::vector<std::string> mVisits;
    std::string mStop;
};

// The attributes go straight into the holder's list and get no rows, so the callers use this while
// the holder still has no cases and insert cases afterwards.
void AddComposite(zo_CCaseDataHolder& iHolder, const char* iName, const std::vector<const char*>& iMembers) {
    auto composite = std::make_unique<zo_CStdCompositeAttribute>(&iHolder, 2);
    composite->SetName(zan_CString(iName));
    for (const char* member : iMembers) {
        auto column = std::make_unique<zo_CHomoCaseAttribute>(&iHolder, 0);
        column->SetName(zan_CString(member));
        composite->GetSubAttributes()->Add(std::move(column));
    }
    iHolder.GetAttributeList()->Add(std::move(composite));
}

} // namespace

TEST(RecursiveAttrIterator, PreOrderWithMatchesOnlyBelowMatchingComposites) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray a;
    zo_CHomoCaseArray b;
    zo_CAttributeReference ref;
    a.AddAttribute(ref, zan_CString("x"), 0);
    AddComposite(a, "G", {"u", "v"});
    AddComposite(a, "H", {"x"});
    b.AddAttribute(ref, zan_CString("X"), 0);
    AddComposite(b, "g", {"v"});
    b.AddAttribute(ref, zan_CString("u"), 0);

    CRecordingFunctor walk;
    walk.mStop = "H";
    // Names match without regard to case, so x finds X and G finds g. The u inside G finds nothing
    // although b has a u at its top level, because members are sought in the matching composite
    // alone. H is visited but not entered.
    zo_CRecursiveAttrIterator(a.GetAttributeList(), b.GetAttributeList()).Walk(walk);
    EXPECT_EQ(walk.mVisits, (std::vector<std::string>{"x>match", "G>match", "u>none", "v>match", "H>none"}));

    CRecordingFunctor single;
    zo_CRecursiveAttrIterator(a.GetAttributeList(), nullptr).Walk(single);
    // With nothing to stop it the walk visits x, G, u, v, H and the x inside H. A composite comes
    // before its members, so the inner x is last.
    EXPECT_EQ(single.mVisits.size(), 6u);
    EXPECT_EQ(single.mVisits.back(), "x>nolist");
}

// A wide list is matched through its name index: without regard to case, the first of equal names winning,
// and with the attributes a functor adds to it found by later names.
TEST(RecursiveAttrIterator, WideListsMatchByNameAsFindDoes) {
    EnsureDataModelRegistered();
    class CAddingFunctor : public zo_CRecursiveAttrIterator::CFunctor {
    public:
        explicit CAddingFunctor(zo_CHomoCaseArray& ioOther) : mOther(ioOther) {}
        void Apply(zo_CAttributeList&, const zo_CAttributeReference& iReference, zo_CAttributeList*,
                   zo_CAttributeReference& ioOther) override {
            if (!ioOther.IsResolved()) {
                // The number of visits so far becomes the flags of the new attribute, which lets a
                // later visit prove that it found this one. Passing ioOther on lets the walk see
                // the counterpart just made.
                mOther.AddAttribute(ioOther, iReference.Name(), static_cast<int32_t>(mFound.size()));
                mFound.push_back(-1);
                return;
            }
            mFound.push_back(ioOther.GetAttribute()->GetFlags());
        }
        zo_CHomoCaseArray& mOther;
        std::vector<int32_t> mFound;
    };
    zo_CHomoCaseArray a;
    zo_CHomoCaseArray b;
    zo_CAttributeReference ref;
    for (int32_t i = 0; i < 40; ++i)
        b.AddAttribute(ref, zan_CString(("Name" + std::to_string(i)).c_str()), 100 + i);
    // Differs from Name3 only in case. Because it comes later in the list it must lose, so 999 may
    // not turn up in the result.
    b.AddAttribute(ref, zan_CString("name3"), 999);
    for (const char* name : {"NAME3", "name39", "new", "NEW", "name40"})
        a.AddAttribute(ref, zan_CString(name), 0);
    CAddingFunctor walk(b);
    zo_CRecursiveAttrIterator(a.GetAttributeList(), b.GetAttributeList()).Walk(walk);
    // NAME3 gives 100 + 3 and name39 gives 100 + 39. The third name is new and is added with flags
    // 2, since two visits came before it, so NEW finds it and reads 2. No name40 exists, hence the
    // last -1.
    EXPECT_EQ(walk.mFound, (std::vector<int32_t>{103, 139, -1, 2, -1}));
}

TEST(CollectionWalkFunctors, CopyFlagsAndPartsEachDoTheirStep) {
    EnsureDataModelRegistered();
    zo_CCollectionCases cases;
    zo_CAttributeReference ref;
    cases.AddAttribute(ref, zan_CString("x"), 0);
    cases.AddAttribute(ref, zan_CString("p"), zo_CAttribute::kAttrKeepLast);
    AddComposite(cases, "hidden", {"q"});
    // AddComposite used the holder's own list directly: flag the composite internal.
    zo_CAttributeReference hidden = Ref(cases, "hidden");
    // This flag is what keeps the composite out of the copy: x and p make the count of 2 below,
    // and neither hidden nor its member q reaches the array.
    hidden.GetAttribute()->SetFlags(zo_CAttribute::kAttrNotInTable);

    // To an array: common data attributes only; the internal composite is neither copied nor entered.
    zo_CHomoCaseArray array;
    zo_CCollectionCases::CCopyAttributesToArray toArray(cases, array);
    zo_CRecursiveAttrIterator(cases.GetAttributeList(), array.GetAttributeList()).Walk(toArray);
    EXPECT_EQ(array.GetAttributeCount(), 2);
    EXPECT_FALSE(Ref(array, "hidden").IsResolved());
    // Copying again adds nothing.
    zo_CRecursiveAttrIterator(cases.GetAttributeList(), array.GetAttributeList()).Walk(toArray);
    EXPECT_EQ(array.GetAttributeCount(), 2);

    // Flags: bits 0 and 1 always merge; bits 2 and 3 only when the target has neither.
    zo_CHomoCaseArray flagged;
    flagged.AddAttribute(ref, zan_CString("p"), zo_CAttribute::kAttrNotData | zo_CAttribute::kAttrGeometry);
    zo_CCollectionCases::CCopyAttributeFlags flags;
    zo_CRecursiveAttrIterator(flagged.GetAttributeList(), cases.GetAttributeList()).Walk(flags);
    // p already has kAttrKeepLast in the target, so kAttrGeometry from the source is held back,
    // while kAttrNotData belongs to the bits that are always merged.
    EXPECT_EQ(Ref(cases, "p").GetAttribute()->GetFlags(),
              zo_CAttribute::kAttrKeepLast | zo_CAttribute::kAttrNotData);

    // Parts: registering the same holder twice leaves one part.
    zo_CCollectionCases::CAddArrayReferences parts;
    zo_CRecursiveAttrIterator(flagged.GetAttributeList(), cases.GetAttributeList()).Walk(parts);
    zo_CRecursiveAttrIterator(flagged.GetAttributeList(), cases.GetAttributeList()).Walk(parts);
    // p had no part before, as the collection has no holders. The first walk adds one, and the
    // second must notice that this holder is already there.
    EXPECT_EQ(dynamic_cast<zo_MCollectionAttribute*>(Ref(cases, "p").GetAttribute())->GetColumnCount(), 1);
}

TEST(CollectionWalkFunctors, FormulaStepCopiesOnlyIntoAnEmptyCollection) {
    EnsureDataModelRegistered();
    auto makeArray = [](const char* iText) {
        auto array = std::make_unique<zo_CHomoCaseArray>();
        zo_CAttributeReference ref;
        array->AddAttribute(ref, zan_CString("f"), 0);
        array->InsertCases(0, 1);
        ref.GetAttribute()->SetFormula(
            std::make_unique<CTestFormula>(iText, [](zo_CAttributeValue& v, int32_t) { v.SetInteger(1); }));
        return array;
    };
    zo_CCollectionCases cases;
    // The collection is empty at this point, so the array's formula comes along with its
    // attribute.
    cases.AbsorbCases(makeArray("first"));
    ASSERT_TRUE(cases.HasAttributeFormula(Ref(cases, "f")));
    EXPECT_EQ(cases.GetAttributeFormula(Ref(cases, "f"))->GetText(), zan_CString("first"));
    zo_CCollectionCases::CCopyAttributesFromArray step(*makeArray("second"), cases);
    auto later = makeArray("second");
    zo_CCollectionCases::CCopyAttributesFromArray fromLater(*later, cases);
    // By now the collection has a case, so its own formula wins and the text stays first. Taking
    // the later one would change how the existing case is computed.
    zo_CRecursiveAttrIterator(later->GetAttributeList(), cases.GetAttributeList()).Walk(fromLater);
    EXPECT_EQ(cases.GetAttributeFormula(Ref(cases, "f"))->GetText(), zan_CString("first"));
}

TEST_F(CollectionCasesTest, CaseAttributeIteratorYieldsTheAttributesOfTheOtherHolderWithoutValues) {
    PasteOther(1);
    // Case 1 lives in the pasted holder (x, z); the others in the first holder (x only), without a z.
    const struct {
        int32_t mRow;
        bool mHasZ;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mRow);
        zo_CCase proxy(&mCases, c.mRow, false);
        // The iterator runs over the collection's attributes and not over those of the case's
        // holder, so cases 0 and 2 yield z as well.
        zo_CCaseAttributeIterator it(mCases.GetAttributeList(), proxy);
        std::vector<std::string> names;
        zo_CAttributeReference ref;
        for (bool more = it.First(ref); more; more = it.Next(ref))
            names.emplace_back(ref.Name().CStr());
        EXPECT_EQ(names, (std::vector<std::string>{"x", "z"}));
        // Running off the end clears the reference, so the last attribute cannot be mistaken for a
        // current one.
        EXPECT_FALSE(ref.IsResolved());
        EXPECT_EQ(proxy.HasValue(Ref(mCases, "z")), c.mHasZ);
    }
}

TEST_F(CollectionCasesTest, PastingAlternatingStructuresBesideAFormulaColumnJoinsTwoHolders) {
    // f = x + 1 over the collection: every holder gets f as a computed column.
    zo_CAttributeReference f;
    mCases.AddAttribute(f, zan_CString("f"), 0);
    mCases.SetAttributeFormula(
        f, std::make_unique<CTestFormula>("x + 1", [this](zo_CAttributeValue& v, int32_t iCase) {
            // Reads x by the collection's case index. Were the formula called with a row of a
            // holder, it would pick up the x of a different case once two holders alternate.
            v.SetDouble(mCases.GetCaseDouble(iCase, Ref(mCases, "x")) + 1);
        }));
    // Eight cases whose structure switches between (x) and (x, z) at every case.
    zo_CCollectionCases bag;
    zo_CAttributeReference ref;
    bag.AddAttribute(ref, zan_CString("x"), 0);
    // Even cases hold x = 100 + k alone. Odd ones come from an array with base 100 + k, which
    // gives x = 100 + k and z = 101 + k.
    for (int32_t k = 0; k < 8; ++k) {
        if (k % 2 == 0) {
            bag.InsertCases(k, 1);
            bag.SetCaseValue(k, Ref(bag, "x"), MakeInt(100 + k));
        } else {
            auto other = MakeArray({"x", "z"}, 1, 100 + k);
            bag.InsertCasesFrom(*other, 0, k, 1);
        }
    }
    ASSERT_EQ(bag.GetCaseCount(), 8);
    // Takes eight cases of the bag from its case 0 and puts them at position 2, so the old cases 2
    // to 4 end up at 10 to 12.
    mCases.InsertCasesFrom(bag, 0, 2, 8);
    // The (x) cases join the first holder, the (x, z) cases one holder of their own.
    EXPECT_EQ(mCases.GetHolderCount(), 2);
    ASSERT_EQ(mCases.GetCaseCount(), 13);
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(IntAt(mCases, "x", 2 + k), 100 + k);
        EXPECT_EQ(IntAt(mCases, "f", 2 + k), 101 + k);
        // An even case must not gain a z through the paste. For k = 3 the values are x = 103, f =
        // 104 and z = 104, and for k = 2 z reads as -999.
        EXPECT_EQ(IntAt(mCases, "z", 2 + k), k % 2 ? 101 + k : -999);
    }
    EXPECT_EQ(IntAt(mCases, "x", 10), 20);
    // A placeholder of the old cases is also checked above: case 12 holds 40, so its formula gives
    // 41.
    EXPECT_EQ(IntAt(mCases, "f", 12), 41);
}

TEST_F(CollectionCasesTest, SoleHolderColumnOnlyWhereOneHolderHoldsEveryCase) {
    const zo_CAttributeReference x = Ref(mCases, "x");
    // Gives direct access to the column, which is usable with case numbers only while rows and
    // cases coincide. A null answer tells the caller to go through the collection instead.
    zo_CCaseAttribute* column = zo_SoleHolderColumn(mCases, x);
    ASSERT_NE(column, nullptr);
    // Row i of the column is case i.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(column->GetDouble(i), IntAt(mCases, "x", i));
    // A second holder, an attribute that is not a collection column and an empty collection give none.
    PasteOther(2);
    EXPECT_EQ(zo_SoleHolderColumn(mCases, x), nullptr);
    zo_CHomoCaseArray array;
    zo_CAttributeReference own;
    array.AddAttribute(own, zan_CString("x"), 0);
    array.InsertCases(0, 2);
    // The array has all its cases in one column, but that column is a plain attribute and not a
    // collection attribute, so there is no holder behind it to look up.
    EXPECT_EQ(zo_SoleHolderColumn(array, own), nullptr);
    zo_CCollectionCases empty;
    zo_CAttributeReference none;
    empty.AddAttribute(none, zan_CString("x"), 0);
    EXPECT_EQ(zo_SoleHolderColumn(empty, none), nullptr);
}

TEST(CollectionCasesAbsorb, TheOtherOrderArrivesWholeWhicheverWayTheHoldersJoin) {
    EnsureDataModelRegistered();
    // The other holds x = 0, 10 in one holder and x = 5, 15 (with z) in another, ordered down: the rows
    // interleave and run backwards. The target is empty, holds a holder no other one matches, or holds
    // one that the first of the other's holders joins.
    struct STarget {
        const char* mLabel;
        std::vector<const char*> mNames; // empty: no cases
        int32_t mHolders;                // after the absorb
    };
    // The holder counts follow from which structures match: 0 + 2 for the empty target, 1 + 2 when
    // w matches neither, and 1 + 2 - 1 when the x holder takes in the other's x holder.
    const STarget targets[] = {{"empty", {}, 2}, {"unmatched", {"w"}, 3}, {"matched", {"x"}, 2}};
    for (const STarget& target : targets) {
        SCOPED_TRACE(target.mLabel);
        auto other = std::make_unique<zo_CCollectionCases>();
        ASSERT_EQ(other->AbsorbCases(MakeArray({"x"}, 2, 0)), nullptr);
        ASSERT_EQ(other->AbsorbCases(MakeArray({"x", "z"}, 2, 5)), nullptr);
        const zo_CCollectionOrder& order = other->GetOrder();
        // The positions first read 0, 10, 5, 15. Taking 3, 1, 2, 0 gives 15, 10, 5, 0, where
        // neighbours come from different holders and the rows of each run backwards. The list
        // copies the locations before the order is replaced.
        other->GetOrder().Assign({order.At(3), order.At(1), order.At(2), order.At(0)});
        std::vector<int32_t> expected;
        for (int32_t p = 0; p < other->GetCaseCount(); ++p)
            expected.push_back(IntAt(*other, "x", p));
        // Read out before the absorb, because the other node is given away there and cannot be
        // asked afterwards.
        ASSERT_EQ(expected, (std::vector<int32_t>{15, 10, 5, 0}));

        zo_CCollectionCases cases;
        if (!target.mNames.empty()) {
            ASSERT_EQ(cases.AbsorbCases(MakeArray(target.mNames, 2, 1000)), nullptr);
        }
        const int32_t old = cases.GetCaseCount();
        // Runs looked at before the absorb must not be the ones seen after it.
        EXPECT_EQ(cases.GetOrder().GetRunLength(0), old);
        EXPECT_EQ(cases.AbsorbCases(std::move(other)), nullptr);
        ASSERT_EQ(cases.GetCaseCount(), old + 4);
        EXPECT_EQ(cases.GetHolderCount(), target.mHolders);
        for (int32_t p = 0; p < 4; ++p) {
            EXPECT_EQ(IntAt(cases, "x", old + p), expected[static_cast<size_t>(p)]) << p;
            // Neighbouring cases come from different holders, so each run is one case long. A
            // longer answer would mean that run lengths from before the absorb were still in use.
            EXPECT_EQ(cases.GetOrder().GetRunLength(old + p), 1) << p;
        }
        if (old > 0) {
            EXPECT_EQ(cases.GetOrder().GetRunLength(0), old);
        }
        // Every position names a holder of the cases, each row once.
        std::vector<const zo_CCaseDataNode*> holders;
        for (int32_t i = 0; i < cases.GetHolderCount(); ++i)
            holders.push_back(cases.GetHolder(i));
        std::vector<std::pair<const zo_CCaseDataNode*, int32_t>> seen;
        for (int32_t p = 0; p < cases.GetCaseCount(); ++p) {
            const zo_SCaseLocation& at = cases.GetOrder().At(p);
            EXPECT_NE(std::find(holders.begin(), holders.end(), at.node), holders.end()) << p;
            EXPECT_TRUE(at.index >= 0 && at.index < at.node->GetCaseCount()) << p;
            seen.emplace_back(at.node, at.index);
        }
        // Sorting brings equal pairs of holder and row next to each other, so adjacent_find
        // detects a row that two positions share.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    }
}

namespace {

/** Cases in runs of two holders, (x, y) and (x, z), in the order A A A B B A B A A; each column's values
 * mix integers, doubles, texts and empty cells. */
std::unique_ptr<zo_CCollectionCases> MakeMixedCases() {
    auto cases = std::make_unique<zo_CCollectionCases>();
    zo_CAttributeReference ref;
    cases->AddAttribute(ref, zan_CString("x"), 0);
    cases->AddAttribute(ref, zan_CString("y"), 0);
    const char* const layout = "AAABBABAA";
    for (int32_t k = 0; layout[k] != 0; ++k)
        cases->InsertCasesFrom(*MakeArray({"x", layout[k] == 'A' ? "y" : "z"}, 1, 0), 0, k, 1);
    // The counter also advances over cells that a holder lacks, so it is 9 times the column number
    // plus k. In x, cases 0 to 3 get 0, 1.25, the short text and an empty cell, and case 6 gets
    // the long text.
    int32_t n = 0;
    for (const char* name : {"x", "y", "z"}) {
        const zo_CAttributeReference column = Ref(*cases, name);
        for (int32_t k = 0; k < cases->GetCaseCount(); ++k, ++n) {
            if (!cases->IsValidCaseValue(k, column))
                continue;
            switch (n % 4) {
            case 0: cases->SetCaseValue(k, column, MakeInt(n)); break;
            case 1: cases->SetCaseValue(k, column, MakeDouble(n + 0.25)); break;
            case 2: cases->SetCaseValue(k, column, MakeText(n % 8 == 2 ? "short" : "a text longer than eight")); break;
            default: cases->SetCaseValue(k, column, zo_CAttributeValue()); break;
            }
        }
    }
    return cases;
}

/** Every value of every named attribute, with what a reader can tell of it. */
std::vector<std::string> Dump(zo_CCaseDataNode& iNode, const std::vector<const char*>& iNames) {
    // One line per cell, so a failed comparison names the attribute and case. Emptiness is decided
    // before the kind, and an integer prints the same as a double of equal value.
    std::vector<std::string> out;
    zo_CAttributeValue value;
    for (const char* name : iNames) {
        const zo_CAttributeReference column = Ref(iNode, name);
        for (int32_t k = 0; k < iNode.GetCaseCount(); ++k) {
            iNode.GetCaseValue(k, column, value);
            std::string line = std::string(name) + "[" + std::to_string(k) + "] ";
            zan_CString text;
            value.GetText(text);
            if (value.IsEmpty())
                line += "empty";
            else if (value.IsNumber())
                line += std::to_string(value.GetDouble());
            else
                line += text.ToStdString();
            out.push_back(line);
        }
    }
    return out;
}

} // namespace

// A copy takes stretches of plain columns whole; what it leaves must be what copying case by case leaves,
// across holders, cases outside either node, sources without values and a copy within one node.
TEST(CollectionCasesCopy, CopyingStretchesLeavesWhatCopyingCaseByCaseLeaves) {
    EnsureDataModelRegistered();
    auto source = MakeMixedCases();
    auto array = std::make_unique<zo_CHomoCaseArray>();
    zo_CAttributeReference ref;
    array->AddAttribute(ref, zan_CString("x"), 0);
    array->AddAttribute(ref, zan_CString("w"), 0);
    AddComposite(*array, "g", {"g1", "g2"});
    array->InsertCases(0, 12);
    for (int32_t r = 0; r < 12; ++r) {
        array->SetCaseValue(r, Ref(*array, "x"), MakeInt(500 + r * 10));
        array->SetCaseValue(r, Ref(*array, "w"), MakeDouble(500.5 + r));
    }
    array->SetCaseValue(3, Ref(*array, "w"), MakeText("text in an array"));
    array->SetCaseValue(4, Ref(*array, "w"), zo_CAttributeValue());
    // Adds rows 0 and 1 of the array as cases 9 and 10 of the source. They bring w and g along,
    // which no earlier holder has, so a third holder appears.
    source->InsertCasesFrom(*array, 0, source->GetCaseCount(), 2);
    enum class From { kSource, kArray, kSelf };
    // Case otherFirst + i of the other node goes to case first + i here. In the row that starts at
    // -3 and 1, source case 3 lands on case 7 and source case 4 on case 8.
    struct SCase {
        From from;
        const char* otherName;
        int32_t otherFirst;
        const char* name;
        int32_t first;
        int32_t count;
    };
    const SCase table[] = {
        {From::kSource, "x", 2, "x", 0, 11},  // holder by holder on both sides
        {From::kSource, "y", 0, "z", 0, 11},  // parts present on one side only
        {From::kSource, "z", -3, "x", 1, 16}, // before and beyond both nodes' cases
        {From::kSource, "g", 0, "x", 2, 6},   // a composite: every value empty
        {From::kSource, "w", 0, "x", 0, 11},  // only the last holder has a part
        {From::kArray, "w", 2, "x", 0, 9},    // an array's column, one stretch per target holder
        {From::kArray, "g", 0, "x", 0, 4},
        {From::kSelf, "x", 0, "y", 1, 8},     // within one node, shifted
        {From::kSelf, "y", 3, "z", -2, 20},
    };
    for (const SCase& c : table) {
        // Both targets are built anew for each row of the table, so one copy cannot influence the
        // next and both start from the same values.
        auto stretches = MakeMixedCases();
        auto oneByOne = MakeMixedCases();
        zo_CCaseDataNode& other1 = c.from == From::kSource ? *source
                                   : c.from == From::kArray ? static_cast<zo_CCaseDataNode&>(*array)
                                                            : *stretches;
        // When a node copies within itself, each target must be its own source. Sharing one would
        // let the first copy change what the second reads.
        zo_CCaseDataNode& other2 = c.from == From::kSource ? *source
                                   : c.from == From::kArray ? static_cast<zo_CCaseDataNode&>(*array)
                                                            : *oneByOne;
        stretches->CopyCaseValues(other1, Ref(other1, c.otherName), c.otherFirst, Ref(*stretches, c.name),
                                  c.first, c.count);
        // Naming the base class bypasses the collection's own version of the method, and its
        // result is the yardstick for the copy by stretches.
        oneByOne->zo_CCaseDataHolder::CopyCaseValues(other2, Ref(other2, c.otherName), c.otherFirst,
                                                     Ref(*oneByOne, c.name), c.first, c.count);
        const std::vector<std::string> expected = Dump(*oneByOne, {"x", "y", "z"});
        EXPECT_EQ(Dump(*stretches, {"x", "y", "z"}), expected) << c.otherName << " onto " << c.name;
        // Guards against a table row that proves nothing: if the copy left the values as
        // MakeMixedCases builds them, the two results would agree without any work done.
        EXPECT_NE(expected, Dump(*MakeMixedCases(), {"x", "y", "z"})) << c.otherName << " changed nothing";
    }
}
