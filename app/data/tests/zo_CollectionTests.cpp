// Tests of the collection, its selection, its own attributes and its formula registry.
#include "DataTestSupport.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseRunsNotification.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/appearance/zo_CCaptionGeometry.h"
#include "app/data/cases/zo_CCase.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/attributes/zo_CCollectionCaseAttribute.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "app/data/collections/zo_CCollectionSelection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/cases/zo_CParallelCaseIterator.h"
#include "app/data/zo_CThing.h"
#include "app/data/attributes/zo_CSortAttributeCommand.h"
#include "app/data/attributes/zo_CThingAttribute.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/attributes/zo_MCollectionAttribute.h"
#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string CodeText(uint32_t iCode) {
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[static_cast<size_t>(i)] = static_cast<char>((iCode >> (24 - 8 * i)) & 0xFF);
    return text;
}

/** Logs the notifications of a notifier as "Code(first,count)", "Code[name]" or "Code{flag}". */
class CLog : public zan_MReceiver {
public:
    explicit CLog(zan_MNotifier& iNotifier) {
        for (uint32_t code :
             {zan_kBracketBeginCode, zan_kBracketEndCode, zo_kSourceRemoved, zo_kSourceChanged,
              zo_kNodeNameChanged, zo_kCasesInserted, zo_kCasesRemoved, zo_kCaseValuesChanged,
              zo_kAttributeInserted, zo_kAttributeRemoved, zo_kAttributeNameChanged,
              zo_kAttributeFormulaChanged, zo_kAttributesReplaced, zo_kLockChanged, zo_kSelectionChanged,
              zo_kThingValueChanged, zo_kThingDetached})
            ListenTo(iNotifier, code);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        std::ostringstream text;
        text << CodeText(ioNotification.GetCode());
        if (auto* n = dynamic_cast<zo_CCaseDataNotification*>(&ioNotification)) {
            if (n->GetCode() == zo_kLockChanged)
                text << "{" << n->GetFlag() << "}";
            else if (n->GetFirst() == -1 && n->GetExtra() == -1)
                text << "[" << n->GetAttribute().Name().CStr() << "]";
            else
                text << "(" << n->GetFirst() << "," << n->GetCount() << ")";
        } else if (auto* t = dynamic_cast<zo_CThingNotification*>(&ioNotification)) {
            if (!t->GetAttribute().Name().IsEmpty())
                text << "[" << t->GetAttribute().Name().CStr() << "]";
        }
        mLog.push_back(text.str());
    }
    std::string Take() {
        std::string all;
        for (const auto& entry : mLog)
            all += (all.empty() ? "" : " ") + entry;
        mLog.clear();
        return all;
    }

private:
    std::vector<std::string> mLog;
};

/**
 * A log's entries without brackets and empty insertions: a filter that evaluates runs one at a time brackets
 * each, and passes on a run none of whose cases pass as an empty insertion.
 */
std::string WithoutBracketsOrEmptyInsertions(const std::string& iLog) {
    std::istringstream entries(iLog);
    std::string kept;
    const std::string emptyInsertion = CodeText(zo_kCasesInserted) + "(";
    for (std::string entry; entries >> entry;) {
        const bool empty = entry.starts_with(emptyInsertion) && entry.ends_with(",0)");
        if (entry != CodeText(zan_kBracketBeginCode) && entry != CodeText(zan_kBracketEndCode) && !empty)
            kept += (kept.empty() ? "" : " ") + entry;
    }
    return kept;
}

zo_CAttributeReference Ref(zo_CCaseDataNode& iNode, const char* iName) {
    zo_CAttributeReference ref;
    iNode.FindAttribute(zan_CString(iName), ref, true);
    return ref;
}

double NumberAt(zo_CCaseDataNode& iNode, const char* iName, int32_t iCase) {
    zo_CAttributeValue value;
    iNode.GetCaseValue(iCase, Ref(iNode, iName), value);
    return value.GetDouble();
}

/** A collection with attribute x and five cases x = 0, 10, ..., 40. */
class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureDataModelRegistered();
        zo_CAttributeReference ref;
        mCollection.AddAttribute(ref, zan_CString("x"), 0);
        mCollection.InsertCases(0, 5);
        for (int32_t i = 0; i < 5; ++i)
            mCollection.SetCaseValue(i, Ref(mCollection, "x"), MakeInt(i * 10));
    }
    zo_CCollection mCollection{7};
};

} // namespace

TEST(Collection, NewCollectionState) {
    EnsureDataModelRegistered();
    zo_CCollection collection(3);
    EXPECT_EQ(collection.GetCaseCount(), 0);
    ASSERT_EQ(collection.GetOwnAttributeList().GetCount(), 1);
    const zo_CAttribute* comment = collection.GetOwnAttributeList().GetAt(0);
    EXPECT_EQ(comment->Name(), zan_CString("Comment"));
    EXPECT_EQ(comment->GetFlags(), 11);
    EXPECT_NE(comment->AsThingAttribute(), nullptr);
    EXPECT_FALSE(collection.IsLocked());
    EXPECT_EQ(collection.GetSelectedCount(), 0);
    EXPECT_NE(collection.GetFormulaRegistry(), nullptr);
    zo_CAttributeReference display;
    ASSERT_TRUE(collection.FindAttribute(zan_CString("Display"), display, false));
    EXPECT_EQ(display.GetAttribute()->GetFlags(), 11);
    EXPECT_TRUE(Ref(collection, "Origin").IsResolved());
    // The first cases' holder carries its own Display, a part of the collection's.
    collection.InsertCases(0, 2);
    zo_CAttributeReference holderDisplay;
    ASSERT_TRUE(
        collection.GetCases().GetHolder(0)->FindAttribute(zan_CString("Display"), holderDisplay, false));
    EXPECT_EQ(dynamic_cast<zo_MCollectionAttribute*>(display.GetAttribute())->GetColumnCount(), 1);
    EXPECT_EQ(
        dynamic_cast<zo_MCollectionAttribute*>(Ref(collection, "Origin").GetAttribute())->GetColumnCount(),
        1);
    // Namespaces the collection makes lead formulas to its registry.
    EXPECT_EQ(collection.NewNamespace()->GetFormulaRegistry(), collection.GetFormulaRegistry());
}

TEST_F(CollectionTest, AnnouncementsOfEdits) {
    CLog log(mCollection);
    const zo_CAttributeReference x = Ref(mCollection, "x");
    mCollection.SetName(zan_CString(""));
    mCollection.InsertCases(5, 0);
    mCollection.RemoveCases(0, 0);
    mCollection.SetCaseDoublePair(1, x, 1.0, x, 2.0);
    EXPECT_EQ(log.Take(), "Cnnc(0,1) Ccin(5,0) Ccvl(1,1)");

    mCollection.SetLocked(true);
    mCollection.SetLocked(true);
    mCollection.SetCaseValue(0, x, MakeInt(99));
    mCollection.SetCaseDouble(0, x, 99.0);
    mCollection.SetAttributeFormula(x, std::make_unique<zo_MFormula>());
    mCollection.InsertCases(5, 1);
    EXPECT_EQ(log.Take(), "Tlkc{1} Ccin(5,1)");
    EXPECT_EQ(NumberAt(mCollection, "x", 0), 0.0);
    mCollection.SetLocked(false);
    log.Take();

    // Suspended: structural changes reach nobody, the selection keeps its old indices; renaming still
    // announces.
    mCollection.SetCasesSelected(3, true, 1);
    log.Take();
    mCollection.SuspendNotifications();
    mCollection.InsertCases(0, 2);
    mCollection.RenameAttribute(x, zan_CString("xx"));
    mCollection.ResumeNotifications();
    // The reference keeps the name it was passed with.
    EXPECT_EQ(log.Take(), "NSbg Tanc[x] NSen");
    EXPECT_TRUE(mCollection.IsCaseSelected(3));

    mCollection.DeleteAttribute(x);
    EXPECT_EQ(log.Take(), "NSbg Tarm[x] NSen");
    EXPECT_EQ(mCollection.GetAttributeCount(), 1); // "Display" stays
}

// A window drawn while the removal is announced (an axis opening repaints every window) may still hold
// a reference to the attribute: it stays readable until every receiver has heard of it.
TEST_F(CollectionTest, ADeletedAttributeIsReadableUntilItsRemovalIsAnnounced) {
    class CReader : public zan_MReceiver {
    public:
        CReader(zo_CCollection& ioCollection, const zo_CAttributeReference& iHeld) : mHeld(iHeld) {
            ListenTo(ioCollection, zo_kAttributeRemoved);
        }
        void ReceiveNotification(zan_CNotification&) override {
            if (mHeld.IsResolved())
                mHeld.GetAttribute()->GetName(mName);
        }
        zo_CAttributeReference mHeld;
        zan_CString mName;
    };
    zo_CAttributeReference y;
    mCollection.AddAttribute(y, zan_CString("y"), 0);
    mCollection.SetCaseValue(2, y, MakeInt(5));
    CReader reader(mCollection, y);
    const int32_t count = mCollection.GetAttributeCount();
    mCollection.DeleteAttribute(Ref(mCollection, "y"));
    EXPECT_STREQ(reader.mName.CStr(), "y");
    EXPECT_EQ(mCollection.GetAttributeCount(), count - 1);
    EXPECT_EQ(NumberAt(mCollection, "x", 2), 20.0);
}

// A reference kept after its attribute is gone, as a formula's name may keep one until it is bound again:
// the collection answers without following it into the freed attribute.
TEST_F(CollectionTest, AReferenceKeptPastItsAttributeIsNotFollowed) {
    zo_CAttributeReference kept;
    mCollection.AddAttribute(kept, zan_CString("y"), 0);
    for (int32_t i = 0; i < 5; ++i)
        mCollection.SetCaseDouble(i, kept, 0.5 * i);
    ASSERT_TRUE(mCollection.HasAttribute(kept));
    ASSERT_NE(mCollection.GetCaseDoublesInPlace(0, 5, kept), nullptr);
    mCollection.DeleteAttribute(Ref(mCollection, "y"));
    ASSERT_FALSE(mCollection.HasAttribute(kept));
    EXPECT_FALSE(mCollection.HasAttributeFormula(kept));
    EXPECT_EQ(mCollection.GetAttributeFormula(kept), nullptr);
    EXPECT_EQ(mCollection.GetCaseDoublesInPlace(0, 5, kept), nullptr);
    EXPECT_EQ(mCollection.GetPreparedCaseDoublesInPlace(0, 5, kept), nullptr);
    EXPECT_EQ(NumberAt(mCollection, "x", 4), 40.0);
}

TEST_F(CollectionTest, SetCaseValueAddsTheMissingPart) {
    auto other = std::make_unique<zo_CHomoCaseArray>();
    zo_CAttributeReference z;
    other->AddAttribute(z, zan_CString("z"), 0);
    other->InsertCases(0, 1);
    mCollection.InsertCasesFrom(*other, 0, 1, 1);
    CLog log(mCollection);
    const zo_CAttributeReference x = Ref(mCollection, "x");
    ASSERT_FALSE(mCollection.IsValidCaseValue(1, x));
    mCollection.SetCaseValue(1, x, MakeInt(5));
    EXPECT_EQ(log.Take(), "Ccvl(1,1)");
    EXPECT_EQ(NumberAt(mCollection, "x", 1), 5.0);
    EXPECT_TRUE(mCollection.IsValidCaseValue(1, x));
}

TEST_F(CollectionTest, SetAttributeFormulaAnnouncesInOneBracket) {
    zo_CAttributeReference y;
    mCollection.AddAttribute(y, zan_CString("y"), 0);
    CLog log(mCollection);
    mCollection.SetAttributeFormula(
        y, std::make_unique<CTestFormula>("x+1", [&](zo_CAttributeValue& v, int32_t i) {
            v.SetDouble(NumberAt(mCollection, "x", i) + 1);
        }));
    EXPECT_EQ(log.Take(), "NSbg Tafc[y] Ccvl(0,5) NSen");
    EXPECT_EQ(NumberAt(mCollection, "y", 2), 21.0);
    EXPECT_EQ(mCollection.GetFormulaRegistry()->GetCount(), 1);
}

TEST(CollectionSelection, AnnouncementSpansAndGapAdjustments) {
    EnsureDataModelRegistered();
    zo_CCollection collection(1);
    collection.InsertCases(0, 20);
    CLog fromSelection(collection.GetCollectionSelection());
    CLog fromCollection(collection);
    zo_CCollectionSelection& selection = collection.GetCollectionSelection();

    selection.Select(3, 5);
    selection.Select(3, 5);
    selection.Deselect(7, 9);
    collection.SetCasesSelected(4, true, 0);
    EXPECT_EQ(fromSelection.Take(), "Tslc(3,3) Tslc(3,3) Tslc(7,3) Tslc(4,0)");
    EXPECT_EQ(fromCollection.Take(), "Tslc(3,3) Tslc(3,3) Tslc(7,3) Tslc(4,0)");

    zan_CRunSet runs;
    runs.AddRange(2, 3);
    selection.SetSelection(runs);
    runs.Clear();
    runs.Add(7);
    selection.SetSelection(runs);
    selection.SetSelection(zan_CRunSet());
    selection.SetSelection(zan_CRunSet());
    EXPECT_EQ(fromSelection.Take(), "Tslc(2,4) Tslc(2,6) Tslc(7,1)");

    // A set with another end value still leaves the selection's at -1.
    runs.SetEndValue(2147483647);
    selection.SetSelection(runs);
    selection.Clear();
    EXPECT_EQ(selection.GetFirst(), -1);
    EXPECT_EQ(selection.GetRunSet().First(), -1);
    fromSelection.Take();

    for (int32_t i : {2, 5, 9})
        selection.Select(i, i);
    fromSelection.Take();
    collection.InsertCases(4, 2);
    EXPECT_TRUE(selection.Contains(2) && selection.Contains(7) && selection.Contains(11));
    collection.RemoveCases(6, 3);
    EXPECT_EQ(selection.GetCount(), 2);
    EXPECT_TRUE(selection.Contains(2) && selection.Contains(8));
    collection.DeleteAllAttributes();
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_EQ(fromSelection.Take(), "");

    selection.Select(2, 2);
    selection.Select(9, 9);
    fromSelection.Take();
    selection.Clear();
    selection.Clear();
    EXPECT_EQ(fromSelection.Take(), "Tslc(2,8)");
}

TEST_F(CollectionTest, StreamRoundTripKeepsTheLock) {
    zo_CAttributeReference comment;
    mCollection.GetThing()->FindAttribute(zan_CString("Comment"), comment, false);
    mCollection.GetThing()->SetValue(comment, MakeText("about these cases"));
    mCollection.SetLocked(true);
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { mCollection.Write(s); });
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), mCollection.GetStreamedSize());

    zo_CCollection copy(7);
    copy.SetLocked(true);
    CLog log(copy);
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { copy.Read(s); }), 0);
    EXPECT_EQ(log.Take(), "NSbg Tlkc{0} Tlkc{1} NSen");
    EXPECT_TRUE(copy.IsLocked());
    EXPECT_TRUE(copy.GetThing()->IsLocked());
    EXPECT_EQ(copy.GetCaseCount(), 5);
    EXPECT_EQ(NumberAt(copy, "x", 3), 30.0);
    zo_CAttributeValue value;
    copy.GetThing()->FindAttribute(zan_CString("Comment"), comment, false);
    copy.GetThing()->GetValue(comment, value);
    zan_CString text;
    value.GetText(text);
    EXPECT_EQ(text, zan_CString("about these cases"));
}

TEST_F(CollectionTest, DeletingACollectionTellsItsClients) {
    auto collection = std::make_unique<zo_CCollection>(2);
    collection->InsertCases(0, 3);
    zo_CCaseDataClient client;
    client.SetSource(collection.get());
    CLog log(client);
    collection.reset();
    EXPECT_EQ(log.Take(), "Cacr(0,1) Csrm(0,1)");
    EXPECT_EQ(client.GetSource(), nullptr);
}

TEST(ComplexThing, AttributesNotificationsAndRoundTrip) {
    EnsureDataModelRegistered();
    zo_CComplexThing thing;
    EXPECT_EQ(thing.GetAttributeCount(), 0);
    EXPECT_EQ(thing.NewNamespace(), nullptr);
    CLog log(thing);
    zo_CAttributeReference last;
    zo_CAttributeReference a;
    zo_CAttributeReference b;
    thing.AddAttribute(last, zan_CString("last"), zo_CAttribute::kAttrKeepLast);
    thing.AddAttribute(a, zan_CString("a"), 0);
    EXPECT_EQ(thing.GetAttributeList().GetAt(0)->Name(), zan_CString("a"));
    thing.AddAttribute(b, zan_CString("b"), 0);
    EXPECT_EQ(log.Take(), "NSbg Tain[last] NSen NSbg Tain[a] NSen NSbg Tain[b] NSen");

    thing.SetNumbers(a, 1.5, b, 2.5);
    EXPECT_EQ(log.Take(), "NSbg Tvch Tvch NSen");
    EXPECT_EQ(thing.GetNumber(b), 2.5);
    thing.DeleteAttribute(last);
    EXPECT_EQ(log.Take(), "NSbg Tarm[last] NSen");

    thing.SetAttributeFormula(
        a, std::make_unique<CTestFormula>("7", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(7); }));
    EXPECT_EQ(log.Take(), "NSbg Tafc[a] Tvch NSen");
    thing.SetSelected(true);
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { thing.Write(s); });
    zo_CComplexThing copy;
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { copy.Read(s); }), 0);
    EXPECT_TRUE(copy.IsSelected());
    EXPECT_FALSE(copy.IsLocked());
    ASSERT_EQ(copy.GetAttributeCount(), 2);
    zo_CAttributeReference ca;
    ASSERT_TRUE(copy.FindAttribute(zan_CString("A"), ca, false));
    EXPECT_TRUE(copy.HasAttributeFormula(ca));
    EXPECT_EQ(copy.GetAttributeFormula(ca)->GetNamespace(), nullptr);
    // The prototype gives the formula its own namespace.
    copy.AdoptNamespaceForAll(std::make_unique<CTestNamespace>());
    EXPECT_NE(copy.GetAttributeFormula(ca)->GetNamespace(), nullptr);
}

TEST_F(CollectionTest, RegistryRecomputesWhollyOnlyWhatAnAggregateOverTheEditReaches) {
    using SNameRead = zo_MFormula::SNameRead;
    zo_CAttributeReference w;
    mCollection.AddAttribute(w, zan_CString("w"), 0);
    for (int32_t i = 0; i < 5; ++i)
        mCollection.SetCaseValue(i, w, MakeInt(1));
    zo_CAttributeReference plain;
    zo_CAttributeReference summary;
    zo_CAttributeReference above;
    mCollection.AddAttribute(plain, zan_CString("twice"), 0);
    mCollection.AddAttribute(summary, zan_CString("share"), 0);
    mCollection.AddAttribute(above, zan_CString("above"), 0);
    auto plainCount = std::make_shared<int>(0);
    auto summaryCount = std::make_shared<int>(0);
    auto aboveCount = std::make_shared<int>(0);
    auto twice = std::make_unique<CTestFormula>(
        "2*x", [&](zo_CAttributeValue& v, int32_t i) { v.SetDouble(2 * NumberAt(mCollection, "x", i)); },
        plainCount);
    twice->mNamesRead = {SNameRead{zan_CString("X"), false}};
    twice->mKnowsNames = true;
    mCollection.SetAttributeFormula(plain, std::move(twice));
    mCollection.EvaluateAllFormulas();
    *plainCount = 0;
    mCollection.SetCaseValue(3, Ref(mCollection, "x"), MakeInt(7));
    mCollection.EvaluateAllFormulas();
    EXPECT_EQ(*plainCount, 1);
    EXPECT_EQ(NumberAt(mCollection, "twice", 3), 14.0);
    EXPECT_FALSE(mCollection.GetFormulaRegistry()->HasAnyAggregate());

    auto formula = std::make_unique<CTestFormula>(
        "x/sum(x)+w",
        [&](zo_CAttributeValue& v, int32_t i) {
            double sum = 0;
            for (int32_t k = 0; k < mCollection.GetCaseCount(); ++k)
                sum += NumberAt(mCollection, "x", k);
            v.SetDouble(NumberAt(mCollection, "x", i) / sum + NumberAt(mCollection, "w", i));
        },
        summaryCount);
    formula->mAggregate = true;
    formula->mNamesRead = {SNameRead{zan_CString("x"), false}, SNameRead{zan_CString("x"), true},
                           SNameRead{zan_CString("w"), false}};
    formula->mKnowsNames = true;
    mCollection.SetAttributeFormula(summary, std::move(formula));
    // A column over the aggregate column has an aggregate through it.
    auto over = std::make_unique<CTestFormula>(
        "share*2",
        [&](zo_CAttributeValue& v, int32_t i) { v.SetDouble(2 * NumberAt(mCollection, "share", i)); },
        aboveCount);
    over->mAggregate = true;
    over->mNamesRead = {SNameRead{zan_CString("share"), false}};
    over->mKnowsNames = true;
    mCollection.SetAttributeFormula(above, std::move(over));
    EXPECT_TRUE(mCollection.GetFormulaRegistry()->HasAnyAggregate());
    mCollection.EvaluateAllFormulas();

    // {twice, share, above} evaluations after one edit.
    struct SCase {
        const char* attribute;
        int32_t value;
        int32_t counts[3];
    };
    const SCase cases[] = {
        {"x", 3, {1, 5, 5}}, // the sum over x changes every row of share, and so of above
        {"w", 2, {1, 1, 1}}, // w is read outside any aggregate: the edited row only
    };
    for (const SCase& c : cases) {
        *plainCount = *summaryCount = *aboveCount = 0;
        mCollection.SetCaseValue(0, Ref(mCollection, c.attribute), MakeInt(c.value));
        mCollection.EvaluateAllFormulas();
        EXPECT_EQ(*plainCount, c.counts[0]) << c.attribute;
        EXPECT_EQ(*summaryCount, c.counts[1]) << c.attribute;
        EXPECT_EQ(*aboveCount, c.counts[2]) << c.attribute;
    }
    EXPECT_DOUBLE_EQ(NumberAt(mCollection, "share", 0), 3.0 / (3 + 10 + 20 + 7 + 40) + 2);
    EXPECT_DOUBLE_EQ(NumberAt(mCollection, "above", 0), 2 * (3.0 / (3 + 10 + 20 + 7 + 40) + 2));
    EXPECT_DOUBLE_EQ(NumberAt(mCollection, "share", 1), 10.0 / (3 + 10 + 20 + 7 + 40) + 1);

    // Insertions name no attribute: every column with an aggregate recomputes wholly.
    mCollection.InsertCases(5, 1);
    *plainCount = *summaryCount = *aboveCount = 0;
    mCollection.EvaluateAllFormulas();
    EXPECT_EQ(*plainCount, 1);
    EXPECT_EQ(*summaryCount, 6);
    EXPECT_EQ(*aboveCount, 6);

    // A formula that cannot tell what it reads counts as reading every name within an aggregate.
    zo_CAttributeReference opaque;
    mCollection.AddAttribute(opaque, zan_CString("opaque"), 0);
    auto opaqueCount = std::make_shared<int>(0);
    auto unknown = std::make_unique<CTestFormula>(
        "mean(x)", [](zo_CAttributeValue& v, int32_t) { v.SetDouble(1); }, opaqueCount);
    unknown->mAggregate = true;
    mCollection.SetAttributeFormula(opaque, std::move(unknown));
    mCollection.EvaluateAllFormulas();
    *plainCount = *summaryCount = *aboveCount = *opaqueCount = 0;
    mCollection.SetCaseValue(1, w, MakeInt(5));
    mCollection.EvaluateAllFormulas();
    EXPECT_EQ(*opaqueCount, 6);
    EXPECT_EQ(*summaryCount, 1);

    mCollection.SetAttributeFormula(summary, nullptr);
    mCollection.SetAttributeFormula(above, nullptr);
    mCollection.SetAttributeFormula(opaque, nullptr);
    EXPECT_FALSE(mCollection.GetFormulaRegistry()->HasAnyAggregate());
}

TEST_F(CollectionTest, TypedValueTravelsTheWholeRoad) {
    zo_CAttributeReference y;
    mCollection.AddAttribute(y, zan_CString("y"), 0);
    mCollection.SetAttributeFormula(
        y, std::make_unique<CTestFormula>("x+1", [&](zo_CAttributeValue& v, int32_t i) {
            v.SetDouble(NumberAt(mCollection, "x", i) + 1);
        }));
    zo_CCaseDataFilter filter;
    filter.SetSource(&mCollection);
    filter.SetFilterFormula(std::make_unique<CTestFormula>("y > 25", [&](zo_CAttributeValue& v, int32_t i) {
        v.SetBoolean(NumberAt(mCollection, "y", i) > 25);
    }));
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&filter);
    sorter.Sort(Ref(mCollection, "y"), false);
    mCollection.SetCasesSelected(1, true, 1);
    ASSERT_EQ(filter.GetCaseCount(), 2); // x = 30, 40

    zo_CAttributeValue typed;
    zo_TextToValue(zan_CString(" 99 "), typed);
    mCollection.SetCaseValue(1, Ref(mCollection, "x"), typed);

    EXPECT_EQ(NumberAt(mCollection, "y", 1), 100.0);
    ASSERT_EQ(filter.GetCaseCount(), 3);
    EXPECT_EQ(NumberAt(filter, "y", 0), 100.0);
    // A value change leaves the sorted order as it was until the next sort.
    sorter.Sort(Ref(mCollection, "y"), false);
    EXPECT_EQ(NumberAt(sorter, "y", 0), 100.0);
    EXPECT_TRUE(filter.IsCaseSelected(0));
    EXPECT_TRUE(sorter.IsCaseSelected(0));

    auto iterator = mCollection.NewValueIterator(y);
    std::vector<double> values;
    for (iterator->First(); !iterator->IsDone(); iterator->Next())
        values.push_back(iterator->GetDouble());
    EXPECT_EQ(values, (std::vector<double>{1, 100, 21, 31, 41}));

    zo_CParallelCaseIterator walk(sorter);
    zo_CCaseIterator* x = walk.AddAttribute(Ref(mCollection, "x"));
    std::vector<double> sorted;
    for (walk.First(); !walk.IsDone(); walk.Next())
        sorted.push_back(x->GetDouble());
    EXPECT_EQ(sorted, (std::vector<double>{99, 40, 30}));
}

namespace {

class CDocument : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return mHistory.get(); }
    std::unique_ptr<zan_CUndoHistory> mHistory = std::make_unique<zan_CUndoHistory>();
};

std::vector<double> SorterValues(zo_CCaseDataSorter& iSorter) {
    std::vector<double> values;
    for (int32_t i = 0; i < iSorter.GetCaseCount(); ++i)
        values.push_back(NumberAt(iSorter, "x", i));
    return values;
}

} // namespace

TEST_F(CollectionTest, SortCommandUndoAndRedoRestoreTheOrderWithoutSorting) {
    CDocument document;
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&mCollection);
    CLog log(sorter);
    auto* command = new zo_CSortAttributeCommand(&document, sorter, Ref(mCollection, "x"), false);
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(SorterValues(sorter), (std::vector<double>{40, 30, 20, 10, 0}));
    zan_CString undoText;
    zan_CString redoText;
    document.GetUndoHistory()->GetMenuTexts(undoText, redoText);
    EXPECT_EQ(undoText, zan_CString("&Undo Sort"));
    log.Take();

    document.GetUndoHistory()->Undo();
    EXPECT_EQ(SorterValues(sorter), (std::vector<double>{0, 10, 20, 30, 40}));
    EXPECT_EQ(log.Take(), "Ccvl(0,5)");
    document.GetUndoHistory()->GetMenuTexts(undoText, redoText);
    EXPECT_EQ(redoText, zan_CString("&Redo Sort"));

    // An edit in between does not make redo sort again: the sorted positions come back as they were.
    mCollection.SetCaseValue(0, Ref(mCollection, "x"), MakeInt(99));
    document.GetUndoHistory()->Redo();
    EXPECT_EQ(SorterValues(sorter), (std::vector<double>{40, 30, 20, 10, 99}));
}

TEST_F(CollectionTest, TheSelectionSeenThroughASorterFollowsTheOrderUndoAndRedoBringBack) {
    // Sorted twice, then cases selected: undoing the second sort and redoing it show the selected cases
    // where they now stand, not at the places they had in the order before.
    CDocument document;
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&mCollection);
    ASSERT_TRUE((new zo_CSortAttributeCommand(&document, sorter, Ref(mCollection, "x"), true))->Post(true));
    ASSERT_TRUE((new zo_CSortAttributeCommand(&document, sorter, Ref(mCollection, "x"), false))->Post(true));
    mCollection.SetCasesSelected(3, true, 2);
    const auto selected = [&] {
        // The set of selected places, as views read it.
        std::vector<double> values;
        zo_ForEachMember(*sorter.GetSelection(),
                         [&](int32_t i) { values.push_back(NumberAt(sorter, "x", i)); });
        for (int32_t i = 0; i < sorter.GetCaseCount(); ++i)
            EXPECT_EQ(sorter.IsCaseSelected(i), mCollection.IsCaseSelected(sorter.ToSourceIndex(i))) << i;
        return values;
    };
    EXPECT_EQ(selected(), (std::vector<double>{40, 30}));
    document.GetUndoHistory()->Undo();
    EXPECT_EQ(selected(), (std::vector<double>{30, 40}));
    document.GetUndoHistory()->Redo();
    EXPECT_EQ(selected(), (std::vector<double>{40, 30}));
}

TEST_F(CollectionTest, BoundCaseFollowsItsRowAndDetaches) {
    mCollection.InsertCases(5, 3);
    zo_CCase row5(&mCollection, 5, true);
    CLog log(row5);
    mCollection.InsertCases(6, 2);
    EXPECT_EQ(row5.GetRow(), 5);
    mCollection.InsertCases(5, 2);
    EXPECT_EQ(row5.GetRow(), 7);
    mCollection.RemoveCases(3, 2);
    EXPECT_EQ(row5.GetRow(), 5);
    mCollection.SetCaseValue(0, Ref(mCollection, "x"), MakeInt(1));
    EXPECT_EQ(log.Take(), "");
    mCollection.SetCaseValue(5, Ref(mCollection, "x"), MakeInt(1));
    EXPECT_EQ(log.Take(), "Tvch");
    EXPECT_EQ(row5.GetNumber(Ref(mCollection, "x")), 1.0);
    mCollection.RemoveCases(4, 2);
    EXPECT_EQ(log.Take(), "Tadr");
    EXPECT_FALSE(row5.IsValid());
    EXPECT_TRUE(row5.IsLocked());
    EXPECT_EQ(row5.GetAttributeCount(), 0);

    // A case whose holder lacks the attribute reads as missing and creates the storage when written.
    auto other = std::make_unique<zo_CHomoCaseArray>();
    zo_CAttributeReference z;
    other->AddAttribute(z, zan_CString("z"), 0);
    other->InsertCases(0, 1);
    mCollection.InsertCasesFrom(*other, 0, 0, 1);
    zo_CCase pasted(&mCollection, 0, true);
    EXPECT_TRUE(std::isnan(pasted.GetNumber(Ref(mCollection, "x"))));
    pasted.SetNumber(Ref(mCollection, "x"), 4.0);
    EXPECT_EQ(NumberAt(mCollection, "x", 0), 4.0);

    // The case's attribute iterator walks the holder's attributes.
    auto attributes = pasted.NewAttributeIterator();
    zo_CAttributeReference ref;
    int32_t seen = 0;
    for (bool more = attributes->First(ref); more; more = attributes->Next(ref))
        ++seen;
    EXPECT_EQ(seen, mCollection.GetAttributeCount());
    EXPECT_FALSE(ref.IsResolved());

    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { pasted.Write(s); });
    zo_CCase read;
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_EQ(read.GetRow(), 0);
    EXPECT_FALSE(read.IsValid());
}

TEST(CollectionAppearances, PlacementOnTheGrid) {
    EnsureDataModelRegistered();
    zo_CCollection collection(1);
    zo_CCollectionAppearances& looks = collection.GetAppearances();
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(0, 0));
    for (int32_t i = 0; i < 7; ++i)
        collection.InsertCases(i, 1);
    const zan_SPoint expected[] = {{32, 24}, {88, 24}, {144, 24}, {200, 24}, {256, 24}, {32, 68}, {88, 68}};
    for (int32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(looks.GetCaseGeometry(i), expected[i]);
    }
    zan_CString caption;
    collection.GetCaseCaption(3, caption);
    EXPECT_EQ(caption, zan_CString("a case"));
    zo_CAttributeReference captionText;
    ASSERT_TRUE(looks.FindCaptionText(captionText));
    EXPECT_EQ(looks.GetCasePictureOffset(3), zan_SPoint(0, 0));
    EXPECT_EQ(looks.GetCaseIcon(3).GetRep()->mId, 128u);
    // The default icon is small: the picture is 16 by 16; a large icon makes it 32 by 32.
    zo_CCaptionGeometry::SetMetricsSource([] { return zo_CCaptionGeometry::SMetrics{16, 7}; });
    zan_SRect frame;
    looks.GetCaseFrame(3, frame);
    EXPECT_EQ(frame.left, 200 - 8);
    looks.SetCaseIcon(3, zo_CIconRegistry::Instance().GetIcon(257, 0));
    looks.GetCaseFrame(3, frame);
    EXPECT_EQ(frame.left, 200 - 16);
    zo_CCaptionGeometry::SetMetricsSource(nullptr);

    // Snapping: a case at (100, 30) counts as (88, 24); (0, 0) and (-5, 0) are not placed; (0, 30) is (-24,
    // 24). Half way between two cells a case counts as in the one an even number of steps from the first,
    // on either side of it; far off the grid, as the nearest whole number of steps rounds.
    struct SCase {
        zan_SPoint mAt;
        zan_SPoint mLast;
    };
    const auto far = [](double iH) { return 32 + 56 * std::nearbyint((iH - 32) * (1.0 / 56)); };
    const SCase cases[] = {{{100, 30}, {88, 24}},
                           {{0, 0}, {0, 0}},
                           {{-5, 0}, {0, 0}},
                           {{0, 30}, {-24, 24}},
                           {{60, 24}, {32, 24}},
                           {{116, 24}, {144, 24}},
                           {{4, 24}, {32, 24}},
                           {{-52, 30}, {-80, 24}},
                           {{32, 46}, {32, 24}},
                           {{32, 90}, {32, 112}},
                           {{1e17 + 40, 24}, {far(1e17 + 40), 24}},
                           {{1e300, 24}, {far(1e300), 24}}};
    zo_CCollection single(1);
    single.InsertCases(0, 1);
    for (const SCase& c : cases) {
        single.GetAppearances().SetCaseGeometry(0, c.mAt);
        EXPECT_EQ(single.GetAppearances().GetLastPlacedPosition(), c.mLast) << c.mAt.h << ", " << c.mAt.v;
    }

    // A lower row always wins; a NaN start continues after the last placed case, a finite one after itself.
    looks.SetCaseGeometry(0, {256, 112});
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(256, 112));
    looks.PlaceNewCases(1, 1, zan_SPoint(std::numeric_limits<double>::quiet_NaN(), 0));
    EXPECT_EQ(looks.GetCaseGeometry(1), zan_SPoint(32, 156));
    looks.PlaceNewCases(2, 1, zan_SPoint(32, 24));
    EXPECT_EQ(looks.GetCaseGeometry(2), zan_SPoint(88, 24));

    // Copies keep their positions unless placed.
    zo_CCollectionCases bag(collection.GetCases());
    collection.InsertCasesFrom(bag, 1, 0, 1);
    EXPECT_EQ(looks.GetCaseGeometry(0), zan_SPoint(32, 156));
    collection.InsertCasesFromAndPlace(bag, 1, 0, 1, true);
    EXPECT_EQ(looks.GetCaseGeometry(0), zan_SPoint(88, 156));
}

TEST(CollectionAppearances, CaseAttributesNamedLikeTheDisplaysMembersLeaveTheCasesTheirPlaces) {
    // The cars' "origin" column made every case of the box unplaced and undrawn.
    EnsureDataModelRegistered();
    zo_CCaptionGeometry::SetMetricsSource([] { return zo_CCaptionGeometry::SMetrics{16, 7}; });
    for (const char* name : {"origin", "Picture", "_caption"}) {
        SCOPED_TRACE(name);
        zo_CCollection collection(1);
        zo_CAttributeReference own;
        collection.AddAttribute(own, zan_CString(name), 0);
        collection.InsertCases(0, 2);
        collection.SetCaseValue(1, own, MakeInt(7));
        zo_CCollectionAppearances& looks = collection.GetAppearances();
        EXPECT_EQ(looks.GetCaseGeometry(0), zan_SPoint(32, 24));
        EXPECT_EQ(looks.GetCaseGeometry(1), zan_SPoint(88, 24));
        zan_SRect frame;
        looks.GetCaseFrame(1, frame);
        EXPECT_LT(frame.left, 88.0);
        EXPECT_GT(frame.right, 88.0);
        EXPECT_TRUE(looks.CaseIntersectsRect(1, zan_SRect(80, 16, 96, 32)));
        zo_CAttributeReference x;
        EXPECT_TRUE(looks.FindOriginX(x));
        EXPECT_EQ(NumberAt(collection, name, 1), 7.0) << "the case attribute keeps its values";
    }
    zo_CCaptionGeometry::SetMetricsSource(nullptr);
}

TEST_F(CollectionTest, ReplicateAttributesOfAnotherCollection) {
    zo_CAttributeReference y;
    mCollection.AddAttribute(y, zan_CString("y"), 0);
    mCollection.SetAttributeFormula(
        y, std::make_unique<CTestFormula>("2", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(2); }));
    zo_CCollection copy(8);
    copy.InsertCases(0, 2);
    CLog log(copy);
    copy.ReplicateAttributesOf(mCollection, true);
    EXPECT_EQ(copy.GetCaseCount(), 0);
    EXPECT_EQ(log.Take(), "NSbg Cacr(0,1) Tain[x] Tain[y] Tain[Display] NSen");
    EXPECT_TRUE(copy.HasAttributeFormula(Ref(copy, "y")));
    EXPECT_TRUE(Ref(copy, "Origin").IsResolved());
    copy.InsertCases(0, 1);
    EXPECT_EQ(NumberAt(copy, "y", 0), 2.0);
}

TEST_F(CollectionTest, ReplicatingKeepsTheAttributesAddedHereAfterTheCopies) {
    zo_CAttributeReference y;
    mCollection.AddAttribute(y, zan_CString("y"), 0);
    mCollection.SetAttributeFormula(
        y, std::make_unique<CTestFormula>("2", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(2); }));
    zo_CCollection copy(8);
    zo_CAttributeReference own;
    copy.AddAttribute(own, zan_CString("own"), 0);
    copy.SetAttributeFormula(
        own, std::make_unique<CTestFormula>("5", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(5); }));
    // A same-named attribute is rebuilt as the other's, its formula with it.
    zo_CAttributeReference same;
    copy.AddAttribute(same, zan_CString("y"), 0);
    copy.InsertCases(0, 2);
    CLog log(copy);
    copy.ReplicateAttributesOf(mCollection, true);
    EXPECT_EQ(log.Take(), "NSbg Cacr(0,1) Tain[x] Tain[y] Tain[own] Tain[Display] NSen");
    copy.InsertCases(0, 1);
    EXPECT_EQ(NumberAt(copy, "own", 0), 5.0);
    EXPECT_EQ(NumberAt(copy, "y", 0), 2.0);
}

TEST_F(CollectionTest, ReplicatingAgainDropsTheCopiesOfAttributesTheOtherNoLongerHas) {
    zo_CAttributeReference y;
    mCollection.AddAttribute(y, zan_CString("y"), 0);
    // Replicated before, or read with its copies and told which they are.
    for (const bool read : {false, true}) {
        SCOPED_TRACE(read);
        zo_CCollection copy(8);
        zo_CAttributeReference attribute;
        if (read) {
            copy.AddAttribute(attribute, zan_CString("x"), 0);
            copy.AddAttribute(attribute, zan_CString("y"), 0);
            copy.NoteCopiesOf(mCollection);
        } else {
            copy.ReplicateAttributesOf(mCollection, true);
        }
        copy.AddAttribute(attribute, zan_CString("own"), 0);
        mCollection.DeleteAttribute(Ref(mCollection, "y"));
        mCollection.RenameAttribute(Ref(mCollection, "x"), zan_CString("z"));
        CLog log(copy);
        copy.ReplicateAttributesOf(mCollection, true);
        EXPECT_EQ(log.Take(), "NSbg Cacr(0,1) Tain[z] Tain[own] Tain[Display] NSen");
        // The copy made then goes in its turn when the other renames it back.
        mCollection.RenameAttribute(Ref(mCollection, "z"), zan_CString("x"));
        mCollection.AddAttribute(y, zan_CString("y"), 0);
        copy.ReplicateAttributesOf(mCollection, true);
        EXPECT_EQ(log.Take(), "NSbg Cacr(0,1) Tain[x] Tain[y] Tain[own] Tain[Display] NSen");
    }
}

TEST_F(CollectionTest, PastedFormulaColumnsBindToThePastingCollection) {
    // Cases with a formula column come from another collection that is gone before the paste is undone
    // and this collection is destroyed.
    std::unique_ptr<zo_CCollectionCases> bag;
    {
        zo_CCollection source(9);
        zo_CAttributeReference ref;
        source.AddAttribute(ref, zan_CString("x"), 0);
        source.AddAttribute(ref, zan_CString("y"), 0);
        source.InsertCases(0, 2);
        source.SetAttributeFormula(
            Ref(source, "y"),
            std::make_unique<CTestFormula>("7", [](zo_CAttributeValue& v, int32_t) { v.SetDouble(7); }));
        bag = std::make_unique<zo_CCollectionCases>(source.GetCases());
        mCollection.InsertCasesFrom(*bag, 0, 1, 2);
    }
    bag.reset();
    const zo_CAttributeReference y = Ref(mCollection, "y");
    ASSERT_TRUE(mCollection.HasAttributeFormula(y));
    auto* column = dynamic_cast<zo_MCollectionAttribute*>(y.GetAttribute());
    ASSERT_NE(column, nullptr);
    for (int32_t i = 0; i < column->GetColumnCount(); ++i) {
        const zo_MFormula* formula = column->GetColumn(i).GetAttribute()->GetFormula();
        ASSERT_NE(formula, nullptr);
        ASSERT_NE(formula->GetNamespace(), nullptr);
        EXPECT_EQ(formula->GetNamespace()->GetFormulaRegistry(), mCollection.GetFormulaRegistry());
    }
    EXPECT_EQ(NumberAt(mCollection, "y", 2), 7.0);

    // The undo bag of the pasted cases carries the formula column back in.
    zan_CRunSet pasted;
    pasted.AddRange(1, 2);
    zo_CCollectionCases undo;
    undo.CopyCasesFrom(mCollection.GetCases(), pasted);
    mCollection.RemoveCases(1, 2);
    mCollection.InsertCasesFrom(undo, 0, 1, 2);
    EXPECT_TRUE(mCollection.HasAttributeFormula(Ref(mCollection, "y")));
    EXPECT_EQ(NumberAt(mCollection, "y", 1), 7.0);
    EXPECT_EQ(NumberAt(mCollection, "x", 3), 10.0);
}

TEST(ThingAttribute, RegistersItsFormulaWithTheRegistryOfItsNamespace) {
    EnsureDataModelRegistered();
    auto formula = [](double iValue, zo_CAttrFormulaRegistry* iRegistry, bool iCaseData = true) {
        auto made = std::make_unique<CTestFormula>(
            "f", [iValue](zo_CAttributeValue& v, int32_t) { v.SetDouble(iValue); });
        made->AdoptNamespace(std::make_unique<CTestNamespace>(iRegistry, iCaseData));
        return made;
    };
    zo_CAttrFormulaRegistry first;
    zo_CAttrFormulaRegistry second;
    zo_CThingAttribute attribute(nullptr, 0);
    attribute.SetFormula(formula(7, &first));
    EXPECT_TRUE(first.IsRegistered(&attribute));
    // Replacing one usable formula by another: one out, one in.
    attribute.SetFormula(formula(8, &first));
    EXPECT_EQ(first.GetCount(), 1);
    // A new namespace moves the entry to the registry it leads to.
    attribute.AdoptNamespace(std::make_unique<CTestNamespace>(&second));
    EXPECT_EQ(first.GetCount(), 0);
    EXPECT_TRUE(second.IsRegistered(&attribute));
    // A copy is not registered.
    {
        zo_CThingAttribute copy(attribute);
        EXPECT_EQ(second.GetCount(), 1);
        EXPECT_EQ(copy.GetFormulaRegistry(), nullptr);
    }
    // Dropping the formula unregisters and keeps its last result.
    attribute.SetFormula(nullptr);
    EXPECT_EQ(second.GetCount(), 0);
    zo_CAttributeValue value;
    attribute.GetValue(value);
    EXPECT_EQ(value.GetDouble(), 8.0);
    // A stored value drops the formula and its entry; a namespace of another kind leads to no registry.
    attribute.SetFormula(formula(9, &first));
    attribute.SetValue(MakeInt(3));
    EXPECT_EQ(first.GetCount(), 0);
    attribute.SetFormula(formula(9, &first, false));
    EXPECT_EQ(first.GetCount(), 0);
    EXPECT_EQ(attribute.GetFormulaRegistry(), nullptr);
}

TEST(ThingAttribute, OutlivesItsRegistry) {
    EnsureDataModelRegistered();
    zo_CThingAttribute attribute(nullptr, 0);
    {
        zo_CAttrFormulaRegistry registry;
        auto made =
            std::make_unique<CTestFormula>("f", [](zo_CAttributeValue& v, int32_t) { v.SetDouble(1); });
        made->AdoptNamespace(std::make_unique<CTestNamespace>(&registry));
        attribute.SetFormula(std::move(made));
        EXPECT_EQ(attribute.GetFormulaRegistry(), &registry);
    }
    EXPECT_EQ(attribute.GetFormulaRegistry(), nullptr);
}

TEST_F(CollectionTest, OwnAttributeFormulasAreRegisteredWithTheCollection) {
    zo_CComplexThing& own = *mCollection.GetThing();
    zo_CAttributeReference total;
    own.AddAttribute(total, zan_CString("total"), 0);
    own.SetAttributeFormula(
        total, std::make_unique<CTestFormula>("5", [](zo_CAttributeValue& v, int32_t) { v.SetDouble(5); }));
    ASSERT_NE(total.GetAttribute()->AsThingAttribute(), nullptr);
    EXPECT_TRUE(mCollection.GetFormulaRegistry()->IsRegistered(total.GetAttribute()));
}

TEST_F(CollectionTest, CaptionFormulaComputesEveryCaptionAndAnnouncesOnce) {
    zo_CCollectionAppearances& looks = mCollection.GetAppearances();
    zo_CAttributeReference text;
    ASSERT_TRUE(looks.FindCaptionText(text));
    CLog log(mCollection.GetCases());
    looks.SetCaptionFormula(std::make_unique<CTestFormula>(
        "caseIndex", [](zo_CAttributeValue& v, int32_t i) { v.SetDouble(100.0 + i); }));
    EXPECT_EQ(log.Take(), "Ccvl(0,5)");
    EXPECT_TRUE(text.GetAttribute()->HasFormula());
    zo_CAttributeValue value;
    mCollection.GetCases().GetCaseValue(3, text, value);
    EXPECT_EQ(value.GetDouble(), 103.0);
}

TEST_F(CollectionTest, NewCasesTakeTheLooksInForceWhenTheyArrive) {
    // Appends before and after a caption formula and a new default icon: a computed caption stays
    // computed, and the new icon comes with its own size.
    zo_CCollectionAppearances& looks = mCollection.GetAppearances();
    mCollection.InsertCases(5, 1);
    looks.SetCaptionFormula(std::make_unique<CTestFormula>(
        "caseIndex", [](zo_CAttributeValue& v, int32_t i) { v.SetDouble(100.0 + i); }));
    mCollection.InsertCases(6, 1);
    zo_CAttributeReference text;
    ASSERT_TRUE(looks.FindCaptionText(text));
    zo_CAttributeValue value;
    mCollection.GetCases().GetCaseValue(6, text, value);
    EXPECT_EQ(value.GetDouble(), 106.0);

    // The new default icon goes to every case there is, and to those appended after it.
    const zan_CIcon large = zo_CIconRegistry::Instance().GetIcon(257, 0);
    ASSERT_NE(large.GetPixelSize(), looks.GetCaseIcon(0).GetPixelSize());
    looks.SetDefaultIcon(large);
    mCollection.InsertCases(7, 1);
    mCollection.InsertCases(8, 2);
    zo_CAttributeReference width;
    ASSERT_TRUE(looks.FindPictureWidth(width));
    for (int32_t c = 0; c < 10; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(looks.GetCaseIcon(c).GetRep()->mId, 257u);
        mCollection.GetCases().GetCaseValue(c, width, value);
        EXPECT_EQ(value.GetDouble(), large.GetPixelSize());
        zan_CString caption;
        looks.GetCaseCaption(c, caption);
        EXPECT_NE(caption, zan_CString("a case"));
    }
}

TEST_F(CollectionTest, FirstAttributeBecomesTheCaptionOnlyWhenItIsACaseAttribute) {
    zo_CCollectionAppearances& looks = mCollection.GetAppearances();
    zo_CAttributeReference text;
    ASSERT_TRUE(looks.FindCaptionText(text));
    looks.UseFirstAttributeAsCaption();
    ASSERT_TRUE(text.GetAttribute()->HasFormula());
    EXPECT_EQ(text.GetAttribute()->GetFormula()->GetText(), zan_CString("x"));

    // A collection without attributes of its own: its first attribute is the Display composite.
    zo_CCollection empty(3);
    empty.InsertCases(0, 1);
    zo_CAttributeReference first;
    empty.GetCases().NewAttributeIterator()->First(first);
    ASSERT_TRUE(first.IsResolved());
    EXPECT_EQ(first.GetAttribute()->AsCaseAttribute(), nullptr);
    zo_CAttributeReference caption;
    ASSERT_TRUE(empty.GetAppearances().FindCaptionText(caption));
    empty.GetAppearances().UseFirstAttributeAsCaption();
    EXPECT_FALSE(caption.GetAttribute()->HasFormula());
}

TEST(CollectionPlacement, LastPlacedCellFollowsEveryChange) {
    EnsureDataModelRegistered();
    zo_CCollection collection(4);
    zo_CCollectionAppearances& looks = collection.GetAppearances();
    collection.InsertCases(0, 3);
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(144, 24));

    // A value change through the collection takes the last case out of its cell.
    zo_CAttributeReference origin = Ref(collection, "Origin");
    ASSERT_TRUE(origin.IsResolved());
    zo_CAttributeList* members = origin.GetAttribute()->GetSubAttributes();
    zo_CAttributeReference h;
    zo_CAttributeReference v;
    ASSERT_TRUE(members->Find(zan_CString("x"), h));
    ASSERT_TRUE(members->Find(zan_CString("y"), v));
    collection.SetCaseDoublePair(2, h, 0, v, 0);
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(88, 24));
    // A lower row wins, wherever the case is.
    collection.SetCaseDoublePair(0, h, 40, v, 150);
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(32, 156));
    looks.SetCaseGeometry(0, {0, 0});
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(88, 24));

    // Inserting in front moves the case of the last cell; removing it leaves the one before.
    collection.InsertCases(0, 1);
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(144, 24));
    looks.SetCaseGeometry(2, {200, 24});
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(200, 24));
    collection.RemoveCases(2, 1);
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(144, 24));
    collection.RemoveCases(0, 1);
    EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint());
    collection.InsertCases(2, 1);
    EXPECT_EQ(looks.GetCaseGeometry(2), zan_SPoint(32, 24));
}

TEST(CollectionPlacement, AValuesChangeOverManyCasesFindsTheCaseInTheLastCell) {
    // Positions are read in blocks: a case moved at a block's edge, unannounced, must be found and kept
    // by its own index when a change of every case's values is announced.
    EnsureDataModelRegistered();
    constexpr int32_t kCases = 10'000;
    for (const int32_t moved : {0, 4095, 4096, 8191, 8192, kCases - 2}) {
        SCOPED_TRACE(moved);
        zo_CCollection collection(4);
        zo_CCollectionAppearances& looks = collection.GetAppearances();
        collection.InsertCases(0, kCases);
        const zan_SPoint last = looks.GetLastPlacedPosition();
        zo_CAttributeReference x;
        zo_CAttributeReference y;
        ASSERT_TRUE(looks.FindOriginX(x));
        ASSERT_TRUE(looks.FindOriginY(y));
        x.GetAttribute()->AsCaseAttribute()->SetDouble(moved, 32);
        y.GetAttribute()->AsCaseAttribute()->SetDouble(moved, 24 + 44 * 5000);
        collection.NotifyCaseData(zo_kCaseValuesChanged, 0, kCases);
        EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint(32, 24 + 44 * 5000));
        // Removing that case leaves the last case of the grid in the last cell.
        collection.RemoveCases(moved, 1);
        EXPECT_EQ(looks.GetLastPlacedPosition(), last);
    }
}

TEST(CollectionPlacement, KeptLastCellAgreesWithAScanAfterInsertsAndRemovals) {
    EnsureDataModelRegistered();
    // Each step inserts (count > 0) or removes (count < 0) cases at the index; new cases are placed.
    struct SStep {
        int32_t mAt;
        int32_t mCount;
    };
    struct SSequence {
        std::vector<SStep> mSteps;
        zan_SPoint mNext; // where one more appended case goes
    };
    const SSequence sequences[] = {
        // The appended last case removed again: the next one takes its cell.
        {{{0, 3}, {3, 1}, {3, -1}}, {200, 24}},
        {{{0, 3}, {3, 2}, {3, -2}}, {200, 24}},
        // Inserted in front, then the case holding the last cell removed.
        {{{0, 3}, {0, 1}, {0, -1}}, {200, 24}},
        {{{0, 3}, {1, 1}, {1, -1}, {2, -1}}, {144, 24}},
        {{{0, 6}, {2, 1}, {2, -1}}, {88, 68}},
    };
    for (const SSequence& sequence : sequences) {
        zo_CCollection collection(4);
        zo_CCollectionAppearances& looks = collection.GetAppearances();
        for (const SStep& step : sequence.mSteps) {
            if (step.mCount > 0)
                collection.InsertCases(step.mAt, step.mCount);
            else
                collection.RemoveCases(step.mAt, -step.mCount);
        }
        const int32_t n = collection.GetCaseCount();
        collection.InsertCases(n, 1);
        EXPECT_EQ(looks.GetCaseGeometry(n), sequence.mNext);
        // The kept cell is the one a scan finds.
        const zan_SPoint kept = looks.GetLastPlacedPosition();
        looks.ForgetLastPlacedPosition();
        EXPECT_EQ(kept, looks.GetLastPlacedPosition());
    }
}

TEST(CollectionPlacement, ACaseAppendedWhileAFormulaComputesItsXKeepsTheCellAScanFinds) {
    // The formula's x, not the next cell's, is where the case lies; y is still given. The formula goes on
    // the collection's attribute, or straight on the holder's column after a case was appended.
    EnsureDataModelRegistered();
    for (const bool onHolder : {false, true}) {
        SCOPED_TRACE(onHolder ? "on the holder's column" : "on the collection's attribute");
        zo_CCollection collection(4);
        zo_CCollectionAppearances& looks = collection.GetAppearances();
        for (int32_t n = 0; n < 6; ++n)
            collection.InsertCases(n, 1);
        zo_CAttributeReference x;
        if (onHolder) {
            zo_CAttributeReference origin;
            ASSERT_TRUE(collection.GetCases().GetHolder(0)->GetAttributeList()->FindRecursive(
                zan_CString("Origin"), origin));
            ASSERT_TRUE(origin.GetAttribute()->GetSubAttributes()->Find(zan_CString("x"), x));
        } else {
            ASSERT_TRUE(looks.FindOriginX(x));
        }
        x.GetAttribute()->SetFormula(
            std::make_unique<CTestFormula>("400", [](zo_CAttributeValue& v, int32_t) { v.SetDouble(400); }));
        for (int32_t n = 6; n < 9; ++n) {
            SCOPED_TRACE(n);
            collection.InsertCases(n, 1);
            const zan_SPoint at = looks.GetCaseGeometry(n);
            EXPECT_EQ(at.h, 400);
            EXPECT_TRUE(std::isfinite(at.v));
            const zan_SPoint kept = looks.GetLastPlacedPosition();
            looks.ForgetLastPlacedPosition();
            EXPECT_EQ(kept, looks.GetLastPlacedPosition());
        }
    }
}

TEST(CollectionPlacement, PlacingFromAnyStartKeepsTheCellAScanFinds) {
    EnsureDataModelRegistered();
    // Starts on the grid, halfway between cells (ties round to even), past the row's end, before the
    // first cell and left of it on a lower row; a NaN start continues after the last placed case. The
    // longer count places its positions in more than one block.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const zan_SPoint starts[] = {{nan, 0}, {32, 24},    {60, 46}, {116, 90}, {1000, 24},
                                 {5, 5},   {-100, 300}, {-30, 0}, {200, 1e6}};
    for (const int32_t n : {12, 4200}) {
        for (const zan_SPoint& start : starts) {
            SCOPED_TRACE(testing::Message() << n << " from " << start.h << "," << start.v);
            zo_CCollection collection(4);
            zo_CCollectionAppearances& looks = collection.GetAppearances();
            collection.InsertCases(0, n);
            const auto place = [&] {
                for (int32_t i = 0; i < n; ++i)
                    looks.SetCaseGeometry(i, {0, 0});
                looks.ForgetLastPlacedPosition();
                EXPECT_EQ(looks.GetLastPlacedPosition(), zan_SPoint());
                looks.PlaceNewCases(0, n, start);
            };
            place();
            // Each case is one step on from the one before.
            zan_SPoint at = std::isfinite(start.h) ? start : zan_SPoint();
            int32_t wrong = 0;
            for (int32_t i = 0; i < n; ++i) {
                at = zo_CCollectionAppearances::NextIconPosition(at);
                wrong += !(looks.GetCaseGeometry(i) == at);
            }
            EXPECT_EQ(wrong, 0);
            const zan_SPoint kept = looks.GetLastPlacedPosition();
            looks.ForgetLastPlacedPosition();
            EXPECT_EQ(kept, looks.GetLastPlacedPosition());
            // The case kept for the cell is the one there: removing the last case makes the kept cell the
            // one a scan of the others finds.
            place();
            collection.RemoveCases(n - 1, 1);
            const zan_SPoint after = looks.GetLastPlacedPosition();
            looks.ForgetLastPlacedPosition();
            EXPECT_EQ(after, looks.GetLastPlacedPosition());
        }
    }
}

TEST(CollectionPlacement, CasesAloneInTheirRunsPutBackRaiseTheKeptCellAsAScanFindsIt) {
    // Every other case of a thousand, over many stretches of runs, taken out and put back at once after the
    // cell was found again among the others: the last case, or one moved to a lower row in the middle of
    // the set, raises the kept cell when it comes back, and the cell's case moves with the cases put back.
    EnsureDataModelRegistered();
    for (const int32_t first : {0, 1}) {
        for (const bool moved : {false, true}) {
            SCOPED_TRACE(testing::Message() << "from " << first << (moved ? ", one moved down" : ""));
            zo_CCollection collection(4);
            zo_CCollectionAppearances& looks = collection.GetAppearances();
            collection.InsertCases(0, 1000);
            if (moved)
                looks.SetCaseGeometry(501, {88, 24 + 44 * 400});
            const zan_SPoint last = looks.GetLastPlacedPosition();
            zan_CRunSet runs;
            for (int32_t i = first; i < 1000; i += 2)
                runs.Add(i);
            const std::unique_ptr<zo_CCaseDataNode> copies = collection.GetCases().NewCopyOfCases(runs);
            collection.RemoveCaseRuns(runs);
            const zan_SPoint left = looks.GetLastPlacedPosition();
            EXPECT_EQ(left == last, first == 0);
            collection.InsertCasesFromAtRuns(*copies, runs);
            EXPECT_EQ(looks.GetLastPlacedPosition(), last);
            // The kept cell follows its case: removing it leaves the cell a scan of the others finds.
            collection.RemoveCases(moved ? 501 : 999, 1);
            const zan_SPoint after = looks.GetLastPlacedPosition();
            EXPECT_FALSE(after == last);
            looks.ForgetLastPlacedPosition();
            EXPECT_EQ(looks.GetLastPlacedPosition(), after);
        }
    }
}

namespace {

/**
 * A collection of twelve cases (x = 0, 1, ..., t = "a0", "a1", ...) seen through a filter and a sorter;
 * or of iCount cases whose x values are a shuffle of 0, 1, ..., so that the sorted order is no reversal.
 */
struct SChain {
    explicit SChain(bool iSorted, int32_t iCount = 12, bool iShuffled = false) {
        EnsureDataModelRegistered();
        zo_CAttributeReference x;
        zo_CAttributeReference t;
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AddAttribute(t, zan_CString("t"), 0);
        collection.InsertCases(0, iCount);
        for (int32_t i = 0; i < iCount; ++i) {
            collection.SetCaseValue(i, x, MakeInt(iShuffled ? (i * 37 + 11) % iCount : i));
            collection.SetCaseValue(i, t, MakeText(("a" + std::to_string(i)).c_str()));
        }
        filter.SetSource(&collection);
        sorter.SetSource(&filter);
        if (iSorted)
            sorter.Sort(Ref(collection, "x"), false);
    }
    ~SChain() {
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    /** The runs removed one at a time, from the last, inside one bracket. */
    void RemoveRunByRun(const zan_CRunSet& iRuns) {
        collection.BeginBracket();
        zan_CRunSetRunIterator it(iRuns);
        for (zan_CRunSet::SRun run = it.Last(); it.IsValid(); run = it.Previous())
            collection.RemoveCases(run.mFirst, run.mCount);
        collection.EndBracket();
    }
    std::string Texts(zo_CCaseDataNode& iNode) {
        std::string all;
        for (int32_t i = 0; i < iNode.GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            iNode.GetCaseValue(i, Ref(iNode, "t"), value);
            zan_CString text;
            value.GetText(text);
            all += std::string(text.CStr()) + "=" +
                   std::to_string(static_cast<int>(NumberAt(iNode, "x", i))) + " ";
        }
        return all;
    }
    zo_CCollection collection{9};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
};

} // namespace

TEST(CollectionRuns, PuttingDeletedCasesBackAtOnceMatchesPuttingThemBackRunByRun) {
    const std::vector<std::vector<std::pair<int32_t, int32_t>>> sets = {
        {{0, 0}, {2, 2}, {4, 4}, {6, 6}, {8, 8}, {10, 10}}, {{0, 3}, {7, 7}, {11, 11}}, {{5, 5}}, {{0, 11}}};
    for (bool sorted : {false, true}) {
        for (const auto& set : sets) {
            SCOPED_TRACE(std::string(sorted ? "sorted, " : "") + "first run " +
                         std::to_string(set.front().first) + ".." + std::to_string(set.front().second));
            zan_CRunSet runs;
            for (const auto& [first, last] : set)
                runs.AddRange(first, last);
            SChain fast(sorted);
            SChain slow(sorted);
            SChain array(sorted);
            const std::string before = fast.Texts(fast.sorter);
            // The last placed cell is kept through the changes.
            (void)fast.collection.GetAppearances().GetLastPlacedPosition();
            (void)array.collection.GetAppearances().GetLastPlacedPosition();
            std::string copied;
            zo_ForEachMember(
                runs, [&](int32_t i) { copied += "a" + std::to_string(i) + "=" + std::to_string(i) + " "; });

            zo_CCollectionCases fastCopies;
            zo_CCollectionCases slowCopies;
            fastCopies.CopyCasesFrom(fast.collection.GetCases(), runs);
            slowCopies.CopyCasesFrom(slow.collection.GetCases(), runs);
            EXPECT_EQ(fast.Texts(fastCopies), copied);
            // The copy of one holder's rows, as a delete keeps it.
            const std::unique_ptr<zo_CCaseDataNode> arrayCopies =
                array.collection.GetCases().NewCopyOfCases(runs);
            EXPECT_EQ(array.Texts(*arrayCopies), copied);
            fast.collection.RemoveCaseRuns(runs);
            slow.collection.RemoveCaseRuns(runs);
            array.collection.RemoveCaseRuns(runs);

            CLog fastCollection(fast.collection);
            CLog slowCollection(slow.collection);
            CLog fastSorter(fast.sorter);
            CLog slowSorter(slow.sorter);
            fast.collection.InsertCasesFromAtRuns(fastCopies, runs);
            slow.collection.zo_CCaseDataNode::InsertCasesFromAtRuns(slowCopies, runs);
            array.collection.InsertCasesFromAtRuns(*arrayCopies, runs);
            EXPECT_EQ(array.Texts(array.collection), slow.Texts(slow.collection));
            EXPECT_EQ(array.Texts(array.sorter), slow.Texts(slow.sorter));
            for (SChain* chain : {&fast, &array}) {
                zo_CCollectionAppearances& looks = chain->collection.GetAppearances();
                const zan_SPoint kept = looks.GetLastPlacedPosition();
                looks.ForgetLastPlacedPosition();
                EXPECT_EQ(kept, looks.GetLastPlacedPosition());
            }
            EXPECT_EQ(fastCollection.Take(), slowCollection.Take());
            EXPECT_EQ(fastSorter.Take(), slowSorter.Take());
            EXPECT_EQ(fast.Texts(fast.collection), slow.Texts(slow.collection));
            // Sorted, the cases that come back stand where their source places land (no new sort).
            EXPECT_EQ(fast.Texts(fast.sorter), slow.Texts(slow.sorter));
            if (!sorted) {
                EXPECT_EQ(fast.Texts(fast.sorter), before);
            }
            for (int32_t i = 0; i < 12; ++i)
                EXPECT_EQ(fast.sorter.ToSourceIndex(i), slow.sorter.ToSourceIndex(i)) << i;
        }
    }
}

namespace {

/** Counts the sets of runs a node announces at once and logs them as "Ccrr(first,count)". */
class CRunSetLog : public zan_MReceiver {
public:
    explicit CRunSetLog(zan_MNotifier& iNotifier) {
        for (uint32_t code : {zo_kCaseRunsInserted, zo_kCaseRunsRemoved, zo_kCasesInserted, zo_kCasesRemoved})
            ListenTo(iNotifier, code);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        const auto* n = zo_CCaseDataNotification::From(ioNotification);
        mLog += (mLog.empty() ? "" : " ") + CodeText(n->GetCode()) + "(" + std::to_string(n->GetFirst()) +
                "," + std::to_string(n->GetCount()) + ")";
    }
    std::string mLog;
};

std::string RunsText(const zan_CRunSet* iRuns) {
    std::string text;
    if (iRuns)
        zo_ForEachRun(*iRuns, [&](int32_t first, int32_t count) {
            text += std::to_string(first) + "+" + std::to_string(count) + " ";
        });
    return text;
}

} // namespace

TEST(CollectionRuns, ASetOfRunsAtOnceLeavesEveryReceiverAsOneRunAtATimeDoes) {
    // Removed and put back at once (fast) or one run at a time (slow): the filter, the sorter, the
    // selection, the kept cell of the placement and the receivers that take runs one by one end alike.
    const std::vector<std::vector<std::pair<int32_t, int32_t>>> sets = {
        {{0, 0}, {2, 2}, {4, 4}, {6, 6}, {8, 8}, {10, 10}}, {{1, 3}, {7, 7}, {11, 11}}, {{5, 5}, {9, 10}}};
    for (bool sorted : {false, true}) {
        for (bool filtering : {false, true}) {
            for (const auto& set : sets) {
                SCOPED_TRACE(std::string(sorted ? "sorted, " : "") + (filtering ? "filtering, " : "") +
                             "first run " + std::to_string(set.front().first));
                zan_CRunSet runs;
                for (const auto& [first, last] : set)
                    runs.AddRange(first, last);
                SChain fast(sorted);
                SChain slow(sorted);
                for (SChain* chain : {&fast, &slow}) {
                    if (filtering) {
                        zo_CCollection& collection = chain->collection;
                        chain->filter.SetFilterFormula(std::make_unique<CTestFormula>(
                            "x % 3 > 0", [&collection](zo_CAttributeValue& v, int32_t i) {
                                v.SetBoolean(static_cast<int32_t>(NumberAt(collection, "x", i)) % 3 > 0);
                            }));
                    }
                    chain->collection.SetCasesSelected(3, true, 4);
                    chain->collection.SetCasesSelected(10, true, 1);
                }
                zo_CCollectionCases fastCopies;
                zo_CCollectionCases slowCopies;
                fastCopies.CopyCasesFrom(fast.collection.GetCases(), runs);
                slowCopies.CopyCasesFrom(slow.collection.GetCases(), runs);
                CLog fastSorter(fast.sorter);
                CLog slowSorter(slow.sorter);
                CRunSetLog fastSets(fast.sorter);

                fast.collection.RemoveCaseRuns(runs);
                slow.RemoveRunByRun(runs);
                EXPECT_EQ(fastSorter.Take(), slowSorter.Take());
                EXPECT_EQ(fast.Texts(fast.sorter), slow.Texts(slow.sorter));
                EXPECT_EQ(RunsText(fast.collection.GetSelection()), RunsText(slow.collection.GetSelection()));
                EXPECT_EQ(RunsText(fast.sorter.GetSelection()), RunsText(slow.sorter.GetSelection()));
                // Unfiltered and unsorted, the set goes down the chain in one notification.
                if (!sorted && !filtering) {
                    EXPECT_EQ(fastSets.mLog, "Ccrr(" + std::to_string(runs.First()) + "," +
                                                 std::to_string(runs.Count()) + ")");
                }
                fastSets.mLog.clear();

                fast.collection.InsertCasesFromAtRuns(fastCopies, runs);
                slow.collection.zo_CCaseDataNode::InsertCasesFromAtRuns(slowCopies, runs);
                EXPECT_EQ(WithoutBracketsOrEmptyInsertions(fastSorter.Take()),
                          WithoutBracketsOrEmptyInsertions(slowSorter.Take()));
                EXPECT_EQ(fast.Texts(fast.sorter), slow.Texts(slow.sorter));
                EXPECT_EQ(RunsText(fast.collection.GetSelection()), RunsText(slow.collection.GetSelection()));
                for (int32_t i = 0; i < fast.sorter.GetCaseCount(); ++i)
                    EXPECT_EQ(fast.sorter.ToSourceIndex(i), slow.sorter.ToSourceIndex(i)) << i;
                if (!sorted && !filtering) {
                    EXPECT_EQ(fastSets.mLog, "Ccri(" + std::to_string(runs.First()) + "," +
                                                 std::to_string(runs.Count()) + ")");
                }
                // A new case goes where the kept last cell puts it.
                fast.collection.InsertCases(12, 1);
                slow.collection.InsertCases(12, 1);
                EXPECT_EQ(fast.collection.GetAppearances().GetCaseGeometry(12),
                          slow.collection.GetAppearances().GetCaseGeometry(12));
            }
        }
    }
}

TEST(CollectionRuns, ASortedTableTakesASetOfRunsAsItTakesTheRunsOneAtATime) {
    // 200 cases in a shuffled sorted order: removed and put back at once, the sorter announces each run's
    // places as they stand at the run's turn, as it does when the runs come one at a time.
    std::mt19937 random(1151);
    std::vector<zan_CRunSet> sets(4);
    for (int32_t i = 0; i < 200; ++i) {
        if (random() % 10 < 3)
            sets[0].Add(i);
        if (i % 3 == 1)
            sets[1].Add(i);
    }
    sets[2].AddRange(0, 0);
    sets[2].AddRange(40, 120);
    sets[2].AddRange(199, 199);
    sets[3].AddRange(150, 199);
    for (const zan_CRunSet& runs : sets) {
        SCOPED_TRACE(std::to_string(runs.GetRunCount()) + " runs of " + std::to_string(runs.Count()));
        SChain fast(true, 200, true);
        SChain slow(true, 200, true);
        zo_CCollectionCases fastCopies;
        zo_CCollectionCases slowCopies;
        fastCopies.CopyCasesFrom(fast.collection.GetCases(), runs);
        slowCopies.CopyCasesFrom(slow.collection.GetCases(), runs);
        CLog fastSorter(fast.sorter);
        CLog slowSorter(slow.sorter);
        fast.collection.RemoveCaseRuns(runs);
        slow.RemoveRunByRun(runs);
        EXPECT_EQ(fastSorter.Take(), slowSorter.Take());
        ASSERT_EQ(fast.sorter.GetCaseCount(), 200 - runs.Count());
        EXPECT_EQ(fast.Texts(fast.sorter), slow.Texts(slow.sorter));

        fast.collection.InsertCasesFromAtRuns(fastCopies, runs);
        slow.collection.zo_CCaseDataNode::InsertCasesFromAtRuns(slowCopies, runs);
        EXPECT_EQ(fastSorter.Take(), slowSorter.Take());
        ASSERT_EQ(fast.sorter.GetCaseCount(), 200);
        EXPECT_EQ(fast.Texts(fast.sorter), slow.Texts(slow.sorter));
        for (int32_t i = 0; i < 200; ++i) {
            EXPECT_EQ(fast.sorter.ToSourceIndex(i), slow.sorter.ToSourceIndex(i)) << i;
            EXPECT_EQ(fast.sorter.FromSourceIndex(fast.sorter.ToSourceIndex(i)), i) << i;
        }
    }
}

namespace {

/** What a view shows of a node, kept only from its insertion and removal notices, one run at a time. */
class CMirror : public zan_MReceiver {
public:
    CMirror(SChain& ioChain, zo_CCaseDataNode& iNode) : mChain(ioChain), mNode(iNode) {
        ListenTo(iNode, zo_kCasesInserted);
        ListenTo(iNode, zo_kCasesRemoved);
        Refresh();
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        const auto* n = zo_CCaseDataNotification::From(ioNotification);
        ASSERT_GE(n->GetFirst(), 0);
        if (n->GetCode() == zo_kCasesInserted) {
            ASSERT_LE(n->GetFirst(), static_cast<int32_t>(mRows.size()));
            mRows.insert(mRows.begin() + n->GetFirst(), static_cast<size_t>(n->GetCount()), "?");
        } else {
            ASSERT_LE(n->GetFirst() + n->GetCount(), static_cast<int32_t>(mRows.size()));
            mRows.erase(mRows.begin() + n->GetFirst(), mRows.begin() + n->GetFirst() + n->GetCount());
        }
    }
    /** The rows kept through the notices, each where the node now shows it; then the view drawn again. */
    void ExpectInStep() {
        ASSERT_EQ(static_cast<int32_t>(mRows.size()), mNode.GetCaseCount());
        const std::vector<std::string> now = Rows();
        for (size_t p = 0; p < now.size(); ++p) {
            if (mRows[p] != "?") {
                EXPECT_EQ(mRows[p], now[p]) << p;
            }
        }
        mRows = now;
    }

private:
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        std::istringstream all(mChain.Texts(mNode));
        for (std::string row; all >> row;)
            rows.push_back(row);
        return rows;
    }
    void Refresh() { mRows = Rows(); }

    SChain& mChain;
    zo_CCaseDataNode& mNode;
    std::vector<std::string> mRows;
};

} // namespace

TEST(CollectionRuns, AFilterOnASortedTableKeepsItsViewsInStep) {
    // Filters that take cases out, let some back while taking others out, and let every case back: the
    // sorted table's notices, run by run, leave a view of it showing what it shows.
    for (bool sorted : {true, false}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        SChain chain(sorted, 200, true);
        CMirror sorterView(chain, chain.sorter);
        CMirror filterView(chain, chain.filter);
        zo_CCollection& collection = chain.collection;
        const auto filterBy = [&](const char* iText, std::function<bool(int32_t)> iPasses) {
            chain.filter.SetFilterFormula(std::make_unique<CTestFormula>(
                iText, [&collection, iPasses](zo_CAttributeValue& v, int32_t i) {
                    v.SetBoolean(iPasses(static_cast<int32_t>(NumberAt(collection, "x", i))));
                }));
        };
        filterBy("x % 3 > 0", [](int32_t x) { return x % 3 > 0; });
        EXPECT_EQ(chain.sorter.GetCaseCount(), 133);
        sorterView.ExpectInStep();
        filterView.ExpectInStep();
        filterBy("x < 120", [](int32_t x) { return x < 120; });
        EXPECT_EQ(chain.sorter.GetCaseCount(), 120);
        sorterView.ExpectInStep();
        filterView.ExpectInStep();
        chain.filter.SetFilterFormula(nullptr);
        EXPECT_EQ(chain.sorter.GetCaseCount(), 200);
        sorterView.ExpectInStep();
        filterView.ExpectInStep();
        for (int32_t i = 0; i < 200; ++i)
            EXPECT_EQ(chain.sorter.FromSourceIndex(chain.sorter.ToSourceIndex(i)), i) << i;
    }
}

TEST(CollectionRuns, DeletingScatteredCasesOfASortedFilteredTableKeepsItsViewsInStep) {
    // 200 cases in a shuffled sorted order under a filter: scattered runs deleted at once and put back reach
    // the sorter as one set from the filter. Without an aggregate its notices are those of the runs one at a
    // time (places of runs whose cases between do not pass touch); with one, the filter is evaluated again
    // once and its views follow. Every way, a view kept by the notices shows what the table shows.
    std::mt19937 random(2207);
    std::vector<zan_CRunSet> sets(4);
    for (int32_t i = 0; i < 200; ++i) {
        if (random() % 10 < 3)
            sets[0].Add(i);
        if (i % 3 == 1)
            sets[1].Add(i);
        if (i % 2 == 0)
            sets[2].Add(i);
    }
    sets[3].AddRange(0, 0);
    sets[3].AddRange(40, 120);
    sets[3].AddRange(150, 160);
    sets[3].AddRange(199, 199);
    for (bool aggregate : {false, true}) {
        for (const zan_CRunSet& runs : sets) {
            SCOPED_TRACE(std::string(aggregate ? "x < mean(x), " : "x % 3 > 0, ") +
                         std::to_string(runs.GetRunCount()) + " runs of " + std::to_string(runs.Count()));
            SChain fast(true, 200, true);
            SChain slow(true, 200, true);
            for (SChain* chain : {&fast, &slow}) {
                zo_CCollection& collection = chain->collection;
                auto formula = std::make_unique<CTestFormula>(
                    aggregate ? "x < mean(x)" : "x % 3 > 0",
                    [&collection, aggregate](zo_CAttributeValue& v, int32_t i) {
                        const double x = NumberAt(collection, "x", i);
                        if (!aggregate) {
                            v.SetBoolean(static_cast<int32_t>(x) % 3 > 0);
                            return;
                        }
                        std::vector<double> all(static_cast<size_t>(collection.GetCaseCount()));
                        collection.GetCaseDoubles(0, collection.GetCaseCount(), Ref(collection, "x"),
                                                  all.data());
                        v.SetBoolean(x < std::accumulate(all.begin(), all.end(), 0.0) /
                                             static_cast<double>(all.size()));
                    });
                formula->mAggregate = aggregate;
                chain->filter.SetFilterFormula(std::move(formula));
            }
            const std::string shownBefore = fast.Texts(fast.filter);
            CMirror sorterView(fast, fast.sorter);
            CMirror filterView(fast, fast.filter);
            CLog fastSorter(fast.sorter);
            CLog slowSorter(slow.sorter);
            CRunSetLog fastSets(fast.filter);
            zo_CCollectionCases fastCopies;
            zo_CCollectionCases slowCopies;
            fastCopies.CopyCasesFrom(fast.collection.GetCases(), runs);
            slowCopies.CopyCasesFrom(slow.collection.GetCases(), runs);
            const auto expectInStep = [&](const std::string& iSetCode) {
                sorterView.ExpectInStep();
                filterView.ExpectInStep();
                EXPECT_EQ(fast.Texts(fast.filter), slow.Texts(slow.filter));
                ASSERT_EQ(fast.sorter.GetCaseCount(), fast.filter.GetCaseCount());
                if (!aggregate) {
                    EXPECT_EQ(WithoutBracketsOrEmptyInsertions(fastSorter.Take()),
                              WithoutBracketsOrEmptyInsertions(slowSorter.Take()));
                    for (int32_t p = 0; p < fast.sorter.GetCaseCount(); ++p)
                        EXPECT_EQ(fast.sorter.ToSourceIndex(p), slow.sorter.ToSourceIndex(p)) << p;
                }
                for (int32_t p = 0; p < fast.sorter.GetCaseCount(); ++p)
                    EXPECT_EQ(fast.sorter.FromSourceIndex(fast.sorter.ToSourceIndex(p)), p) << p;
                // The table shows the cases that pass, each once.
                const auto rows = [&](zo_CCaseDataNode& iNode) {
                    std::istringstream all(fast.Texts(iNode));
                    std::vector<std::string> sorted{std::istream_iterator<std::string>(all), {}};
                    std::sort(sorted.begin(), sorted.end());
                    return sorted;
                };
                EXPECT_EQ(rows(fast.sorter), rows(fast.filter));
                // The runs went on from the filter as one set (then, with an aggregate, its evaluation's).
                EXPECT_EQ(fastSets.mLog.rfind(iSetCode + "(", 0), 0U) << fastSets.mLog;
                if (!aggregate) {
                    EXPECT_EQ(fastSets.mLog.find(' '), std::string::npos) << fastSets.mLog;
                }
                fastSets.mLog.clear();
            };

            fast.collection.RemoveCaseRuns(runs);
            slow.RemoveRunByRun(runs);
            expectInStep("Ccrr");
            fast.collection.InsertCasesFromAtRuns(fastCopies, runs);
            slow.collection.zo_CCaseDataNode::InsertCasesFromAtRuns(slowCopies, runs);
            expectInStep("Ccri");
            EXPECT_EQ(fast.Texts(fast.filter), shownBefore);
        }
    }
}

TEST(CollectionRuns, SelectingThroughAFilteredOrSortedTableIsOneChangeOfTheCollection) {
    // A table of 200 shuffled cases, some selected beforehand (cases the filter hides among them). Select
    // All, a range of rows deselected, a range running past the end selected, and a set of rows given at
    // once: the collection takes each as one change, announced once inside one bracket, and ends with the
    // selection that taking the rows one by one gives; the table then shows it.
    struct SStep {
        const char* mName;
        std::function<void(zo_CCaseDataNode&)> mApply;
        /** The state a row asks for: 1 selected, 0 not, -1 left as it is. */
        std::function<int(int32_t)> mWanted;
    };
    zan_CRunSet rows;
    for (int32_t i = 0; i < 200; i += 5)
        rows.Add(i);
    rows.AddRange(30, 42);
    rows.Add(500);
    const std::vector<SStep> steps = {
        {"select all", [](zo_CCaseDataNode& n) { n.SetCasesSelected(0, true, n.GetCaseCount()); },
         [](int32_t) { return 1; }},
        {"deselect rows 10 to 59", [](zo_CCaseDataNode& n) { n.SetCasesSelected(10, false, 50); },
         [](int32_t i) { return i >= 10 && i < 60 ? 0 : -1; }},
        {"select rows 100 on, past the end", [](zo_CCaseDataNode& n) { n.SetCasesSelected(100, true, 1000); },
         [](int32_t i) { return i >= 100 ? 1 : -1; }},
        {"set rows", [&rows](zo_CCaseDataNode& n) { n.SetSelection(rows); },
         [&rows](int32_t i) { return rows.Contains(i) ? 1 : 0; }},
    };
    for (bool filtered : {true, false}) {
        for (bool sorted : {true, false}) {
            if (!filtered && !sorted)
                continue;
            SChain chain(sorted, 200, true);
            zo_CCollection& collection = chain.collection;
            if (filtered)
                chain.filter.SetFilterFormula(std::make_unique<CTestFormula>(
                    "x % 3 > 0", [&collection](zo_CAttributeValue& v, int32_t i) {
                        v.SetBoolean(static_cast<int32_t>(NumberAt(collection, "x", i)) % 3 > 0);
                    }));
            zo_CCaseDataNode& table = chain.sorter;
            ASSERT_EQ(table.GetCaseCount(), filtered ? 133 : 200);
            collection.SetCasesSelected(0, true, 7);
            collection.SetCasesSelected(150, true, 3);
            for (const SStep& step : steps) {
                SCOPED_TRACE(std::string(filtered ? "filtered" : "unfiltered") +
                             (sorted ? ", sorted, " : ", ") + step.mName);
                zan_CRunSet expected(*collection.GetSelection());
                for (int32_t i = 0; i < table.GetCaseCount(); ++i) {
                    if (const int wanted = step.mWanted(i); wanted == 1)
                        expected.Add(table.ToRootIndex(i));
                    else if (wanted == 0)
                        expected.Remove(table.ToRootIndex(i));
                }
                CLog log(collection);
                step.mApply(table);
                const std::string notices = log.Take();
                const std::string change = WithoutBracketsOrEmptyInsertions(notices);
                EXPECT_EQ(change.rfind(CodeText(zo_kSelectionChanged) + "(", 0), 0U) << notices;
                EXPECT_EQ(change.find(' '), std::string::npos) << notices;
                EXPECT_EQ(notices, CodeText(zan_kBracketBeginCode) + " " + change + " " +
                                       CodeText(zan_kBracketEndCode));
                EXPECT_EQ(RunsText(collection.GetSelection()), RunsText(&expected));
                int32_t shown = 0;
                for (int32_t i = 0; i < table.GetCaseCount(); ++i) {
                    const bool selected = expected.Contains(table.ToRootIndex(i));
                    ASSERT_EQ(table.GetSelection()->Contains(i), selected) << i;
                    shown += selected;
                }
                EXPECT_EQ(table.GetSelectedCount(), shown);
            }
        }
    }
}

TEST(CollectionRuns, SelectedCountsThroughAFilterAndASorterAreThoseOfTheCasesTheyShow) {
    // Through each link of the chain, plain, filtered, sorted or both: with cases selected, with a selected
    // case among those appended one by one, and once every case is removed, each node counts the selected
    // cases it shows.
    for (bool filtered : {false, true}) {
        for (bool sorted : {false, true}) {
            SCOPED_TRACE(std::string(filtered ? "filtered" : "unfiltered") + (sorted ? ", sorted" : ""));
            SChain chain(sorted, 20, true);
            zo_CCollection& collection = chain.collection;
            if (filtered)
                chain.filter.SetFilterFormula(std::make_unique<CTestFormula>(
                    "x % 3 > 0", [&collection](zo_CAttributeValue& v, int32_t i) {
                        const double x = NumberAt(collection, "x", i);
                        v.SetBoolean(std::isfinite(x) && static_cast<int32_t>(x) % 3 > 0);
                    }));
            const auto expectShownCounts = [&](const char* iWhen) {
                for (zo_CCaseDataNode* node : {static_cast<zo_CCaseDataNode*>(&chain.filter),
                                               static_cast<zo_CCaseDataNode*>(&chain.sorter)}) {
                    int32_t shown = 0;
                    for (int32_t i = 0; i < node->GetCaseCount(); ++i)
                        shown += collection.IsCaseSelected(node->ToRootIndex(i)) ? 1 : 0;
                    EXPECT_EQ(node->GetSelectedCount(), shown)
                        << iWhen << (node == &chain.filter ? ", filter" : ", sorter");
                }
            };
            expectShownCounts("nothing selected");
            collection.SetCasesSelected(0, true, 7);
            collection.SetCasesSelected(15, true, 3);
            expectShownCounts("cases selected");
            for (int32_t c = 20; c < 23; ++c) {
                collection.InsertCases(c, 1);
                collection.SetCaseValue(c, Ref(collection, "x"), MakeInt(c));
            }
            collection.SetCasesSelected(22, true, 1);
            expectShownCounts("a selected case appended");
            EXPECT_GT(chain.sorter.GetSelectedCount(), 0);
            collection.RemoveCases(0, collection.GetCaseCount());
            expectShownCounts("every case removed");
            EXPECT_EQ(chain.sorter.GetSelectedCount(), 0);
        }
    }
}

TEST(CollectionRuns, SortingThroughClientsMatchesComparingTheValuesOneByOne) {
    // Columns read through a filter and a sorter: packed doubles, texts (long, mixed case, non-ASCII,
    // prefixes), and a mix that takes the general way.
    const std::vector<std::vector<zo_CAttributeValue>> columns = {
        {MakeDouble(3.5), MakeDouble(-0.0), MakeDouble(0.0), MakeDouble(zo_MakeErrorValue(4)),
         zo_CAttributeValue(), MakeDouble(2), MakeDouble(3.5), MakeDouble(-1e300), MakeDouble(INFINITY),
         MakeDouble(zo_MakeErrorValue(2))},
        {MakeText("b"), MakeText("B"), MakeText("a"), MakeText("ab"), MakeText("AB"), MakeText("abc"),
         MakeText("\xc3\xa9t\xc3\xa9"), MakeText("Z"), MakeText("_"), MakeText("~"), zo_CAttributeValue(),
         MakeText("abcdefghijklmnopq2"), MakeText("ABCDEFGHIJKLMNOPQ1"), MakeText("abcdefghijklmnop"),
         MakeText("abcdefghijklmnopq1"), MakeText("abcdefghijklmnop\x80"), MakeText("abcdefghijklmno"),
         MakeText("ab")},
        {MakeText("b"), MakeDouble(1), MakeInt(-3), zo_CAttributeValue(), MakeText("A"), MakeDouble(1),
         MakeDouble(zo_MakeErrorValue(1))}};
    for (const auto& column : columns) {
        for (bool ascending : {true, false}) {
            SCOPED_TRACE(std::to_string(column.size()) + (ascending ? " ascending" : " descending"));
            EnsureDataModelRegistered();
            zo_CCollection collection(4);
            zo_CAttributeReference c;
            collection.AddAttribute(c, zan_CString("c"), 0);
            const auto n = static_cast<int32_t>(column.size());
            collection.InsertCases(0, n);
            for (int32_t i = 0; i < n; ++i)
                collection.SetCaseValue(i, c, column[static_cast<size_t>(i)]);
            zo_CCaseDataFilter filter;
            zo_CCaseDataSorter sorter;
            filter.SetSource(&collection);
            sorter.SetSource(&filter);
            sorter.Sort(c, ascending);
            std::vector<int32_t> expected(static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i)
                expected[static_cast<size_t>(i)] = i;
            std::stable_sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) {
                const int32_t order =
                    zo_CCollectionOrderSorter::PrivCompare({&collection, a}, {&collection, b}, c);
                return ascending ? order < 0 : order > 0;
            });
            std::vector<int32_t> sorted;
            for (int32_t i = 0; i < n; ++i)
                sorted.push_back(sorter.ToSourceIndex(i));
            EXPECT_EQ(sorted, expected);
            sorter.SetSource(nullptr);
            filter.SetSource(nullptr);
        }
    }
}

TEST_F(CollectionTest, AReferenceToADeletedAttributeNeverBindsToADisplayMemberOfTheSameName) {
    // "x", "height" and "caption" are also names of the Display composite's members.
    zo_CCaseDataFilter filter;
    filter.SetSource(&mCollection);
    zo_CAttributeReference added;
    mCollection.AddAttribute(added, zan_CString("height"), 0);
    mCollection.AddAttribute(added, zan_CString("caption"), 0);
    for (const char* name : {"x", "height", "caption"}) {
        SCOPED_TRACE(name);
        zo_CAttributeReference onCollection = Ref(mCollection, name);
        zo_CAttributeReference onFilter = Ref(filter, name);
        ASSERT_TRUE(onCollection.IsResolved());
        mCollection.DeleteAttribute(Ref(mCollection, name));
        zo_CAttributeReference byName{zan_CString(name)};
        EXPECT_FALSE(mCollection.ResolveAttribute(byName));
        EXPECT_FALSE(mCollection.ResolveAttribute(onCollection));
        EXPECT_FALSE(filter.ResolveAttribute(onFilter));
        // Re-created under the same name: the old references find the new attribute.
        mCollection.AddAttribute(added, zan_CString(name), 0);
        ASSERT_TRUE(mCollection.ResolveAttribute(onCollection));
        EXPECT_EQ(onCollection.GetAttribute(), added.GetAttribute());
        ASSERT_TRUE(filter.ResolveAttribute(onFilter));
        EXPECT_EQ(onFilter.GetAttribute(), added.GetAttribute());
    }
    // Display itself and the collection's own attributes still resolve by name.
    zo_CAttributeReference display{zan_CString("display")};
    EXPECT_TRUE(mCollection.ResolveAttribute(display));
    zo_CAttributeReference comment{zan_CString("Comment")};
    EXPECT_TRUE(mCollection.GetThing()->ResolveAttribute(comment));
}

TEST(CollectionRuns, InPlaceReadsGiveTheBlockReadsOfOneHolderOnly) {
    // Two holders kept apart (x as packed doubles in both), then text in the second one's x.
    EnsureDataModelRegistered();
    zo_CCollection collection(7);
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    collection.InsertCases(0, 4);
    for (int32_t i = 0; i < 4; ++i)
        collection.SetCaseDouble(i, x, i + 0.5);
    auto array = std::make_unique<zo_CHomoCaseArray>();
    zo_CAttributeReference arrayX;
    array->AddAttribute(arrayX, zan_CString("x"), 0);
    array->InsertCases(0, 3);
    for (int32_t i = 0; i < 3; ++i)
        array->SetCaseDouble(i, arrayX, 10.25 + i);
    zo_CHomoCaseArray* second = array.get();
    collection.GetCases().AddHolder(std::move(array), true);
    ASSERT_EQ(collection.GetCaseCount(), 7);
    const auto offered = [&](int32_t iFirst, int32_t iCount) {
        const double* numbers = collection.GetCaseDoublesInPlace(iFirst, iCount, x);
        if (numbers) {
            std::vector<double> block(static_cast<size_t>(iCount));
            collection.GetCaseDoubles(iFirst, iCount, x, block.data());
            for (int32_t k = 0; k < iCount; ++k)
                EXPECT_EQ(numbers[k], block[static_cast<size_t>(k)]) << iFirst << "+" << k;
        }
        return numbers != nullptr;
    };
    // Windows inside one holder are read in place, windows across both or past the end are not.
    const struct {
        int32_t mFirst, mCount;
        bool mInPlace;
    } kWindows[] = {{0, 4, true},  {1, 2, true},  {4, 3, true},   {5, 1, true}, {3, 2, false},
                    {0, 7, false}, {6, 2, false}, {-1, 2, false}, {2, 0, false}};
    for (const auto& window : kWindows)
        EXPECT_EQ(offered(window.mFirst, window.mCount), window.mInPlace)
            << window.mFirst << "," << window.mCount;
    second->SetCaseValue(1, arrayX, MakeText("n/a"));
    EXPECT_FALSE(offered(4, 3));
    EXPECT_TRUE(offered(0, 4));
}

TEST_F(CollectionTest, RemovingEveryCaseCanKeepTheOnlyHolderForTheNextRows) {
    CLog log(mCollection);
    zo_CHomoCaseArray* kept = mCollection.RemoveAllCasesKeepingHolder();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(log.Take(), "Ccrm(0,5)");
    EXPECT_EQ(mCollection.GetCaseCount(), 0);
    EXPECT_EQ(kept->GetCaseCount(), 0);

    // Rows written into it become the cases, placed as new cases of an empty collection are.
    kept->InsertCases(0, 2);
    kept->SetCaseValue(0, Ref(*kept, "x"), MakeInt(7));
    kept->SetCaseValue(1, Ref(*kept, "x"), MakeInt(8));
    ASSERT_TRUE(mCollection.RefillKeptHolder(*kept, true));
    EXPECT_EQ(log.Take(), "Ccin(0,2)");
    EXPECT_EQ(NumberAt(mCollection, "x", 1), 8.0);
    zo_CCollection fresh(7);
    zo_CAttributeReference x;
    fresh.AddAttribute(x, zan_CString("x"), 0);
    fresh.InsertCases(0, 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(mCollection.GetAppearances().GetCaseGeometry(i), fresh.GetAppearances().GetCaseGeometry(i));
    // Only an empty collection whose only holder it is takes its rows.
    EXPECT_FALSE(mCollection.RefillKeptHolder(*kept, true));
    EXPECT_FALSE(mCollection.RefillKeptHolder(*fresh.GetCases().GetHolder(0), true));

    // Kept and left without rows, it goes as removing its last case lets it go.
    kept = mCollection.RemoveAllCasesKeepingHolder();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(mCollection.RefillKeptHolder(*kept, false));
    EXPECT_EQ(mCollection.GetCases().GetHolderCount(), 0);
    EXPECT_EQ(log.Take(), "Ccrm(0,2)");

    // Cases in two holders all go, as RemoveCases removes them, and none is kept; without cases nothing.
    mCollection.InsertCases(0, 2);
    zo_CHomoCaseArray other;
    zo_CAttributeReference column;
    other.AddAttribute(column, zan_CString("x"), 0);
    other.AddAttribute(column, zan_CString("z"), 0);
    other.InsertCases(0, 1);
    mCollection.InsertCasesFrom(other, 0, 1, 1);
    ASSERT_EQ(mCollection.GetCases().GetHolderCount(), 2);
    log.Take();
    EXPECT_EQ(mCollection.RemoveAllCasesKeepingHolder(), nullptr);
    EXPECT_EQ(log.Take(), "Ccrm(0,3)");
    EXPECT_EQ(mCollection.GetCases().GetHolderCount(), 0);
    EXPECT_EQ(mCollection.RemoveAllCasesKeepingHolder(), nullptr);
    EXPECT_EQ(log.Take(), "");
}

// A case read one at a time gives the value of the holder row the collection order locates, through every
// change of how the rows are kept: packed doubles, rows inserted and removed, whole numbers, texts, a second
// holder, a reordered order, a formula and its removal.
TEST(CollectionCaseReads, EachCaseReadsTheRowItsLocationNamesThroughEveryChangeOfTheRows) {
    EnsureDataModelRegistered();
    zo_CCollection collection(1);
    zo_CAttributeReference x;
    zo_CAttributeReference w;
    collection.AddAttribute(x, zan_CString("x"), 0);
    collection.AddAttribute(w, zan_CString("w"), 0);
    collection.InsertCases(0, 6);
    for (int32_t i = 0; i < 6; ++i) {
        collection.SetCaseDouble(i, x, i * 1.5);
        collection.SetCaseValue(i, w, MakeInt(i * 3));
    }
    const auto bits = [](double iValue) { return std::bit_cast<uint64_t>(iValue); };
    const auto expectLocatedRows = [&](const char* iStep, const zo_CAttributeReference& iColumn) {
        SCOPED_TRACE(iStep);
        const auto* attribute = dynamic_cast<const zo_CCollectionCaseAttribute*>(iColumn.GetAttribute());
        ASSERT_NE(attribute, nullptr);
        ASSERT_EQ(iColumn.GetAttribute()->AsCaseAttribute()->AsCollectionColumn(), attribute);
        for (int32_t i = -1; i <= collection.GetCaseCount(); ++i) {
            double expected = zo_CAttributeValue::kMissingDouble;
            zo_CAttributeReference part;
            int32_t row = -1;
            if (collection.IsValidCaseIndex(i))
                attribute->LocateCase(i, part, row);
            if (row >= 0)
                expected = part.GetAttribute()->AsCaseAttribute()->GetDouble(row);
            EXPECT_EQ(bits(collection.GetCaseDouble(i, iColumn)), bits(expected)) << "case " << i;
            EXPECT_EQ(bits(attribute->GetDouble(i)), bits(expected)) << "case " << i;
        }
    };
    expectLocatedRows("packed doubles", x);
    expectLocatedRows("whole numbers", w);
    EXPECT_EQ(collection.GetCaseDouble(5, x), 7.5);
    EXPECT_EQ(collection.GetCaseDouble(5, w), 15.0);

    collection.InsertCases(3, 2);
    expectLocatedRows("rows inserted", x);
    EXPECT_EQ(bits(collection.GetCaseDouble(3, x)), bits(zo_CAttributeValue::kMissingDouble));
    EXPECT_EQ(collection.GetCaseDouble(5, x), 4.5);

    // A second holder of (x, z) in front: its case reads its own row, and z is missing in the first holder.
    zo_CHomoCaseArray other;
    zo_CAttributeReference otherX;
    zo_CAttributeReference otherZ;
    other.AddAttribute(otherX, zan_CString("x"), 0);
    other.AddAttribute(otherZ, zan_CString("z"), 0);
    other.InsertCases(0, 1);
    other.SetCaseDouble(0, otherX, 100.25);
    other.SetCaseDouble(0, otherZ, -1.0);
    collection.InsertCasesFrom(other, 0, 0, 1);
    ASSERT_EQ(collection.GetCases().GetHolderCount(), 2);
    zo_CAttributeReference z;
    ASSERT_TRUE(collection.FindAttribute(zan_CString("z"), z, false));
    expectLocatedRows("a second holder", x);
    expectLocatedRows("a column of the second holder", z);
    EXPECT_EQ(collection.GetCaseDouble(0, x), 100.25);
    EXPECT_EQ(collection.GetCaseDouble(1, x), 0.0);
    EXPECT_EQ(bits(collection.GetCaseDouble(1, z)), bits(zo_CAttributeValue::kMissingDouble));

    // The order turned round, as a sort reorders it whole.
    std::vector<zo_SCaseLocation> reversed;
    for (int32_t p = collection.GetCaseCount() - 1; p >= 0; --p)
        reversed.push_back(collection.GetOrder().At(p));
    collection.GetOrder().Assign(std::move(reversed));
    expectLocatedRows("the order turned round", x);
    EXPECT_EQ(collection.GetCaseDouble(0, x), 7.5);
    EXPECT_EQ(collection.GetCaseDouble(8, x), 100.25);
    EXPECT_EQ(collection.GetCaseDouble(8, z), -1.0);

    collection.SetCaseValue(2, x, MakeText("six"));
    expectLocatedRows("a text among the numbers", x);
    collection.SetCaseValue(2, x, MakeDouble(6.0));
    expectLocatedRows("a number again", x);
    EXPECT_EQ(collection.GetCaseDouble(2, x), 6.0);

    // A formula computes each case as the collection case it is read as; removing it keeps the results.
    collection.SetAttributeFormula(
        x, std::make_unique<CTestFormula>(
               "2i", [](zo_CAttributeValue& v, int32_t iCase) { v.SetDouble(iCase * 2.0); }));
    expectLocatedRows("a formula", x);
    EXPECT_EQ(collection.GetCaseDouble(4, x), 8.0);
    collection.SetAttributeFormula(x, nullptr);
    expectLocatedRows("the formula removed", x);
    EXPECT_EQ(collection.GetCaseDouble(4, x), 8.0);

    collection.RemoveCases(0, 3);
    expectLocatedRows("rows removed", x);
    expectLocatedRows("whole numbers after the removal", w);
}

// Reads running forward, backward and hopping, one straight after another, give the value of the row the
// order locates after each change of where the cases lie or how a holder keeps them, also when the order is
// changed or assigned directly; each change comes straight after reads through the cases it touches.
TEST(CollectionCaseReads, ReadsInEveryDirectionFollowEachChangeOfWhereCasesLie) {
    EnsureDataModelRegistered();
    zo_CCollection collection(1);
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    collection.InsertCases(0, 300);
    for (int32_t i = 0; i < 300; ++i)
        collection.SetCaseDouble(i, x, i + 0.5);
    const auto* attribute = dynamic_cast<const zo_CCollectionCaseAttribute*>(x.GetAttribute());
    ASSERT_NE(attribute, nullptr);
    const auto bits = [](double iValue) { return std::bit_cast<uint64_t>(iValue); };
    // The cases iFirst .. iLast first, then hopping, backward and forward through all.
    const auto expectReads = [&](const char* iStep, int32_t iFirst, int32_t iLast) {
        SCOPED_TRACE(iStep);
        const int32_t n = collection.GetCaseCount();
        std::vector<uint64_t> located;
        for (int32_t i = 0; i < n; ++i) {
            zo_CAttributeReference part;
            int32_t row = -1;
            attribute->LocateCase(i, part, row);
            located.push_back(bits(row >= 0 ? part.GetAttribute()->AsCaseAttribute()->GetDouble(row)
                                            : zo_CAttributeValue::kMissingDouble));
        }
        std::vector<int32_t> reads;
        for (int32_t i = iFirst; i <= std::min(iLast, n - 1); ++i)
            reads.push_back(i);
        for (int32_t k = 0; k < n; ++k)
            reads.push_back(static_cast<int32_t>((int64_t{k} * 37 + 11) % n));
        for (int32_t i = n - 1; i >= 0; --i)
            reads.push_back(i);
        for (int32_t i = 0; i < n; ++i)
            reads.push_back(i);
        for (const int32_t i : reads)
            ASSERT_EQ(bits(collection.GetCaseDouble(i, x)), located[static_cast<size_t>(i)]) << "case " << i;
        EXPECT_EQ(bits(collection.GetCaseDouble(n, x)), bits(zo_CAttributeValue::kMissingDouble));
    };
    const auto change = [&](const char* iStep, int32_t iFirst, int32_t iLast,
                            const std::function<void()>& iChange) {
        for (int32_t i = iFirst; i <= iLast; ++i)
            (void)collection.GetCaseDouble(i, x);
        iChange();
        expectReads(iStep, iFirst, iLast);
    };
    expectReads("one holder", 0, -1);
    change("rows inserted", 100, 200, [&] { collection.InsertCases(150, 20); });
    // Each new case is read as it arrives, with the one before it, while the reads of the cases before stand;
    // every other one then takes a value.
    const auto appendOneByOne = [&](int32_t iCount, double iFirstValue) {
        const int32_t start = collection.GetCaseCount();
        for (int32_t k = 0; k < iCount; ++k) {
            const int32_t n = collection.GetCaseCount();
            const uint64_t last = bits(collection.GetCaseDouble(n - 1, x));
            collection.InsertCases(n, 1);
            ASSERT_EQ(bits(collection.GetCaseDouble(n - 1, x)), last) << "case " << n - 1;
            ASSERT_EQ(bits(collection.GetCaseDouble(n, x)), bits(zo_CAttributeValue::kMissingDouble));
        }
        for (int32_t k = 0; k < iCount; k += 2)
            collection.SetCaseDouble(start + k, x, iFirstValue + k);
    };
    change("cases appended one by one", 250, 330, [&] { appendOneByOne(300, 1000.0); });
    zo_CHomoCaseArray other;
    zo_CAttributeReference otherX;
    zo_CAttributeReference otherZ;
    other.AddAttribute(otherX, zan_CString("x"), 0);
    other.AddAttribute(otherZ, zan_CString("z"), 0);
    other.InsertCases(0, 3);
    for (int32_t i = 0; i < 3; ++i)
        other.SetCaseDouble(i, otherX, -1.0 - i);
    change("a second holder in the middle", 50, 150, [&] { collection.InsertCasesFrom(other, 0, 100, 3); });
    ASSERT_EQ(collection.GetCases().GetHolderCount(), 2);
    change("rows removed", 0, 40, [&] { collection.RemoveCases(10, 5); });
    change("a case of the second holder appended, then cases of the first after it", 300, 400, [&] {
        collection.InsertCasesFrom(other, 1, collection.GetCaseCount(), 1);
        appendOneByOne(40, 2000.0);
    });
    // Stored straight into the holder's column, which the collection does not see.
    const auto storeInHolder = [&](int32_t iCase, const zo_CAttributeValue& iValue) {
        zo_CAttributeReference part;
        int32_t row = -1;
        attribute->LocateCase(iCase, part, row);
        ASSERT_GE(row, 0);
        part.GetAttribute()->AsCaseAttribute()->SetValue(row, iValue);
    };
    change("a text stored in the holder", 150, 250, [&] { storeInHolder(250, MakeText("held")); });
    change("a number stored in the holder", 150, 250, [&] { storeInHolder(250, MakeDouble(-8.5)); });

    zo_CCollectionOrder& order = collection.GetOrder();
    change("two entries of the order swapped", 30, 60, [&] {
        const zo_SCaseLocation first = order.At(40);
        order.SetLocation(40, order.At(41));
        order.SetLocation(41, first);
    });
    change("entries of the order moved", 42, 80, [&] { order.MoveLocations(20, 40, 60); });
    change("the order assigned turned round", 100, 300, [&] {
        zo_CCollectionOrder reversed;
        for (int32_t p = order.GetCount() - 1; p >= 0; --p)
            reversed.AppendRows(order.At(p).node, order.At(p).index, 1);
        order = reversed;
    });
    change("the order sorted", 0, 300, [&] { zo_CCollectionOrderSorter(order).SortByAttribute(x, true); });
    change("a text among the numbers", 150, 250, [&] { collection.SetCaseValue(200, x, MakeText("text")); });
    change("a number again", 150, 250, [&] { collection.SetCaseValue(200, x, MakeDouble(3.25)); });
    change("a formula", 0, 300, [&] {
        collection.SetAttributeFormula(
            x, std::make_unique<CTestFormula>(
                   "3i", [](zo_CAttributeValue& v, int32_t iCase) { v.SetDouble(iCase * 3.0); }));
    });
    change("the formula removed", 0, 300, [&] { collection.SetAttributeFormula(x, nullptr); });
    change("every case removed", 0, 300, [&] { collection.RemoveCases(0, collection.GetCaseCount()); });
}

// A copy of a column keeps values of its own: its stored view is its own storage's, and it is no collection's
// column.
TEST(CollectionCaseReads, ACopiedColumnReadsItsOwnStorage) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray array;
    zo_CAttributeReference x;
    array.AddAttribute(x, zan_CString("x"), 0);
    array.InsertCases(0, 3);
    for (int32_t i = 0; i < 3; ++i)
        array.SetCaseDouble(i, x, i + 0.5);
    const zo_CCaseAttribute* column = x.GetAttribute()->AsCaseAttribute();
    ASSERT_EQ(column, x.GetAttribute());
    ASSERT_NE(column->GetStoredView(), nullptr);
    EXPECT_EQ(column->AsCollectionColumn(), nullptr);

    const std::unique_ptr<zo_CAttribute> copy = x.GetAttribute()->Clone();
    const zo_CCaseAttribute* copied = copy->AsCaseAttribute();
    ASSERT_EQ(copied, copy.get());
    ASSERT_NE(copied->GetStoredView(), nullptr);
    EXPECT_NE(copied->GetStoredView(), column->GetStoredView());
    EXPECT_EQ(copied->AsCollectionColumn(), nullptr);
    array.SetCaseDouble(0, x, 99.0);
    EXPECT_EQ(column->GetStoredView()->mDoubles[0], 99.0);
    EXPECT_EQ(copied->GetStoredView()->mDoubles[0], 0.5);
    EXPECT_EQ(copied->GetDouble(0), 0.5);

    // A formula column publishes no view; removing the formula publishes the kept values'.
    x.GetAttribute()->SetFormula(
        std::make_unique<CTestFormula>("7", [](zo_CAttributeValue& v, int32_t) { v.SetDouble(7); }));
    EXPECT_EQ(column->GetStoredView(), nullptr);
    EXPECT_EQ(array.GetCaseDouble(1, x), 7.0);
    x.GetAttribute()->SetFormula(nullptr);
    ASSERT_NE(column->GetStoredView(), nullptr);
    ASSERT_NE(column->GetStoredView()->mDoubles, nullptr);
    EXPECT_EQ(column->GetStoredView()->mDoubles[1], 7.0);
}
