// Tests of the case-data graph: nodes, notifications, holders, arrays, clients, filters, sorters, orders.
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/zo_ErrorValues.h"

#include "DataTestSupport.h"

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// The code is unpacked from its highest byte down, so the four bytes of 'Ccin' come out in reading
// order. The list initialiser makes a string of exactly four characters. The dying code has a
// branch of its own and gives the text -102 instead.
std::string CodeText(uint32_t iCode) {
    if (iCode == zan_kNotifierDyingCode)
        return "-102";
    return {char(iCode >> 24), char(iCode >> 16), char(iCode >> 8), char(iCode)};
}

// Records what a node broadcasts: "Ccin(3,1)", "NSbg", "Tarc[x]".
class CRecorder : public zan_MReceiver {
public:
    // The recorder hears just the codes listed here. An empty log therefore means that none of
    // these was sent, not that the node was silent. It hears nothing sent before its construction,
    // so a test builds it after the setup it does not want logged.
    explicit CRecorder(zan_MNotifier& iNode) {
        for (uint32_t code :
             {zan_kBracketBeginCode, zan_kBracketEndCode, zo_kSourceAttached, zo_kSourceRemoved,
              zo_kSourceChanged, zo_kFilterChanged, zo_kCasesInserted, zo_kCasesRemoved,
              zo_kCaseValuesChanged, zo_kCasesMoved, zo_kAttributeFormatChanged, zo_kSelectionChanged,
              zo_kFilterAdded, zo_kFilterRemoved, zo_kAttributesReplaced})
            ListenTo(iNode, code);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        std::ostringstream text;
        text << CodeText(ioNotification.GetCode());
        // Brackets arrive as another notification type, so the cast gives null and they are logged
        // by their code alone.
        if (auto* n = dynamic_cast<zo_CCaseDataNotification*>(&ioNotification)) {
            // A notification that carries an attribute is logged with that attribute's name in
            // square brackets. The others are logged as first case and count, in the index space
            // of the node listened to.
            if (n->GetAttribute().GetAttribute())
                text << "[" << n->GetAttribute().Name().CStr() << "]";
            else
                text << "(" << n->GetFirst() << "," << n->GetCount() << ")";
        }
        mLog.push_back(text.str());
    }
    // Joins the entries with single spaces and empties the log, so that each expectation covers
    // what arrived since the previous call.
    std::string Take() {
        std::string all;
        for (const auto& entry : mLog)
            all += (all.empty() ? "" : " ") + entry;
        mLog.clear();
        return all;
    }
    std::vector<std::string> mLog;
};

// An array with one column x holding the given integers.
struct SArray {
    // The array and the reference are already constructed when this body runs. The model is
    // registered before the first attribute is added.
    explicit SArray(std::initializer_list<int32_t> iValues) {
        EnsureDataModelRegistered();
        // The call fills x with a reference to the new column, and the values below are stored
        // through it. The rows are appended first because a value needs an existing row.
        array.AddAttribute(x, zan_CString("x"), 0);
        array.AppendCases(static_cast<int32_t>(iValues.size()));
        int32_t i = 0;
        for (int32_t v : iValues)
            array.SetCaseValue(i++, x, MakeInt(v));
    }
    // Takes an index of the array itself, not of a filter or sorter above it.
    int32_t At(int32_t i) { return static_cast<int32_t>(array.GetCaseDouble(i, x)); }
    // Reads x through whatever node is given, so the text shows that node's membership and order.
    // A filter over 0 1 0 1 1 0 that passes ones gives "1 1 1 ". There is a space after each
    // value, the last included, and a node without cases gives an empty string.
    std::string Values(zo_CCaseDataNode& iNode) {
        std::string text;
        for (int32_t i = 0; i < iNode.GetCaseCount(); ++i)
            text += std::to_string(static_cast<int32_t>(iNode.GetCaseDouble(i, x))) + " ";
        return text;
    }
    zo_CHomoCaseArray array;
    zo_CAttributeReference x;
};

// A filter formula over the array's x: true when the test says so.
std::unique_ptr<zo_MFormula> Predicate(SArray& iData, std::function<bool(int32_t)> iTest,
                                       bool iAggregate = false) {
    // The formula holds the array by reference and the test by copy, so the array must outlive any
    // evaluation. It reads the current value at each evaluation, which means a changed value
    // counts once the filter is told to evaluate again.
    auto formula =
        std::make_unique<CTestFormula>("x test", [&iData, iTest](zo_CAttributeValue& v, int32_t root) {
            v.SetBoolean(iTest(iData.At(root)));
        });
    // The flag is set on the concrete test formula, before the pointer is returned as the plain
    // interface type.
    formula->mAggregate = iAggregate;
    return formula;
}

// A holder whose namespace gives formulas a case-data namespace, so that aggregates are asked for.
class CNamespacedArray : public zo_CHomoCaseArray {
public:
    std::unique_ptr<zo_MNamespace> NewNamespace() override { return std::make_unique<CTestNamespace>(); }
};

} // namespace

// The graph is a chain from the array through a to f, with b and c side by side on f. It gives
// pairs of nodes with a near common source, with one above the other, and with nothing but the
// root in common.
TEST(CaseDataNode, GraphQueries) {
    SArray data{1, 2, 3};
    zo_CCaseDataClient a, b, c;
    zo_CCaseDataFilter f;
    a.SetSource(&data.array);
    f.SetSource(&a);
    b.SetSource(&f);
    c.SetSource(&f);
    // A node does not count as depending on itself.
    EXPECT_FALSE(a.DependsOn(&a));
    EXPECT_TRUE(b.DependsOn(&f));
    EXPECT_TRUE(b.DependsOn(&data.array));
    // Dependence runs from a client towards its sources, so the array does not depend on b
    // although b depends on the array.
    EXPECT_FALSE(data.array.DependsOn(&b));
    // Null starts the walk over the roots, and handing back the last root asks for the next one.
    // The array has no source and is its own single root, so the second call ends the walk.
    EXPECT_EQ(data.array.NextRootSource(nullptr), &data.array);
    EXPECT_EQ(data.array.NextRootSource(&data.array), nullptr);
    EXPECT_EQ(b.NextRootSource(nullptr), &data.array);
    EXPECT_EQ(b.NextRootSource(&data.array), nullptr);
    // The nearest shared source wins: a and the array are common to b and c as well, but f is
    // closer.
    EXPECT_EQ(b.FindCommonSource(&c), &f);
    // When one node lies on the other's path to the root, that node is itself the answer.
    EXPECT_EQ(b.FindCommonSource(&a), &a);
    zo_CCaseDataClient sibling;
    sibling.SetSource(&data.array);
    // The sibling hangs directly on the array, so nothing nearer than the root is shared.
    EXPECT_EQ(b.FindCommonSource(&sibling), &data.array);
    EXPECT_EQ(b.GetCaseCount(), 3);
    zan_CString name;
    data.array.SetName(zan_CString("Mammals"));
    // The clients were given no name. The request travels from b through f and a to the array,
    // which answers.
    b.GetName(name);
    EXPECT_EQ(name, zan_CString("Mammals"));
}

// Insertion places are counted in the finished array, removal places in the array as it was before
// the call. Mixing up the two would put rows in the wrong places as soon as there is more than one
// run.
TEST(HomoCaseArray, RunOperationsPlaceAndRemoveTheRightCases) {
    SArray data{0, 1, 2, 3, 4, 5};
    SArray other{100, 101, 102};
    zan_CRunSet at;
    // The range names its first and last member, both included, so the set is 2, 3 and 7. The
    // three rows of the other array land on those positions of the nine-row result, in order: 100
    // at 2, 101 at 3 and 102 at 7.
    at.AddRange(2, 3);
    at.Add(7);
    data.array.InsertCasesFromAtRuns(other.array, at);
    EXPECT_EQ(data.Values(data.array), "0 1 100 101 2 3 4 102 5 ");

    SArray removal{0, 1, 2, 3, 4, 5, 6};
    zan_CRunSet runs;
    // Rows 1, 2 and 5 of the original seven go in one call. Row 5 is not renumbered by the loss of
    // rows 1 and 2, so 0 3 4 6 remain.
    runs.AddRange(1, 2);
    runs.Add(5);
    CRecorder recorder(removal.array);
    removal.array.RemoveCaseRuns(runs);
    EXPECT_EQ(removal.Values(removal.array), "0 3 4 6 ");
    // The call opens and closes a bracket but sends no removal notice of its own. Tests that need
    // the notice call NotifyCaseData themselves after changing the array.
    EXPECT_EQ(recorder.Take(), "NSbg NSen");
}

TEST(HomoCaseArray, StructureCopyAndAbsorb) {
    EnsureDataModelRegistered();
    // Makes two empty rows under the columns iFirst and y and, when asked, a composite named
    // Display that holds one column h. The variants below differ in one respect each, so a
    // mismatch points to its cause.
    auto build = [](const char* iFirst, bool iComposite) {
        auto array = std::make_unique<zo_CHomoCaseArray>();
        // One reference serves for both columns. The second call overwrites it, which does no harm
        // because the columns are later found by name.
        zo_CAttributeReference ref;
        array->AddAttribute(ref, zan_CString(iFirst), 0);
        array->AddAttribute(ref, zan_CString("y"), 0);
        if (iComposite) {
            auto composite = array->NewCompositeAttribute();
            composite->SetName(zan_CString("Display"));
            composite->GetSubAttributes()->Add(array->NewCaseAttribute());
            composite->GetSubAttributes()->GetAt(0)->SetName(zan_CString("h"));
            // The list takes ownership of the composite, so its sub-attribute is added and named
            // before the move.
            array->GetAttributeList()->Add(std::move(composite));
        }
        array->AppendCases(2);
        return array;
    };
    auto a = build("x", true);
    auto same = build("X", true);
    auto renamed = build("z", true);
    auto flat = build("x", false);
    int32_t columns = 0;
    // The names x and X match, so the comparison ignores letter case. The count given back is
    // three: x, y and one more for the composite holding h.
    EXPECT_TRUE(a->StructureMatches(*same, columns));
    EXPECT_EQ(columns, 3);
    EXPECT_FALSE(a->StructureMatches(*renamed, columns));
    // The leading columns agree here, but the missing composite alone is enough for a mismatch.
    EXPECT_FALSE(a->StructureMatches(*flat, columns));

    zo_CAttributeReference x, y;
    same->FindAttribute(zan_CString("x"), x, false);
    same->SetCaseValue(1, x, MakeText("copied"));
    // A false result means the rows were taken over. Two rows and two more make four, and row 1 of
    // the absorbed array becomes row 3. The array was moved from and is not used again.
    EXPECT_FALSE(a->AbsorbCases(std::move(same)));
    EXPECT_EQ(a->GetCaseCount(), 4);
    // Until now x referred to a column of the absorbed array. It has to be looked up again before
    // it can read from this one.
    a->FindAttribute(zan_CString("x"), x, false);
    zo_CAttributeValue value;
    a->GetCaseValue(3, x, value);
    EXPECT_TRUE(value == MakeText("copied"));
    EXPECT_TRUE(a->AbsorbCases(std::move(flat))); // a different structure stays with the caller
    EXPECT_EQ(a->GetCaseCount(), 4);

    // Copy by position leaves formula columns alone; a text into a double column widens it.
    auto target = std::make_unique<zo_CHomoCaseArray>();
    // The tag selects a column that stores doubles. It is needed to show that copying text into
    // such a column changes how it stores its values instead of losing the text.
    auto doubles =
        std::make_unique<zo_CHomoCaseAttribute>(target.get(), zo_CHomoCaseAttribute::SDoubleTag{}, 0);
    doubles->SetName(zan_CString("d"));
    target->GetAttributeList()->Add(std::move(doubles));
    target->AddAttribute(y, zan_CString("computed"), 0);
    // Position 1 is the computed column because the column of doubles was added first.
    target->GetAttributeList()->GetAt(1)->SetFormula(
        std::make_unique<CTestFormula>("7", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(7); }));
    target->AppendCases(1);
    // Copies one row, from row 3 of the source to row 0 of the target. Columns are paired by
    // position, not by name: x goes to d, while y meets the formula column and is not stored
    // there.
    target->CopyAllCaseValues(*a, 3, 0, 1);
    zo_CAttributeReference d;
    target->FindAttribute(zan_CString("d"), d, false);
    target->GetCaseValue(0, d, value);
    EXPECT_TRUE(value == MakeText("copied"));
    target->GetCaseValue(0, y, value);
    // The formula still answers, so the copy neither replaced it nor put a value in front of it.
    EXPECT_EQ(value.GetDouble(), 7.0);

    // Keeping rows 1 and 3 of five.
    SArray five{10, 11, 12, 13, 14};
    zan_CRunSet keep;
    keep.Add(1);
    keep.Add(3);
    // The new array holds the rows in the set, packed together: source rows 1 and 3 become rows 0
    // and 1. It has columns of its own, hence the fresh lookup by name.
    zo_CHomoCaseArray kept(five.array, keep);
    zo_CAttributeReference kx;
    kept.FindAttribute(zan_CString("x"), kx, false);
    ASSERT_EQ(kept.GetCaseCount(), 2);
    EXPECT_EQ(kept.GetCaseDouble(0, kx), 11.0);
    EXPECT_EQ(kept.GetCaseDouble(1, kx), 13.0);
}

// A round trip, then two altered streams. One has a count that disagrees with the columns and must
// be refused, the other has no count at all and must still load.
TEST(HomoCaseArray, StreamsAndChecksTheCaseCount) {
    SArray data{4, 5, 6};
    const Bytes bytes = CaptureBytes([&](auto& s) { data.array.Write(s); });
    // The announced size has to equal the number of bytes written exactly.
    EXPECT_EQ(data.array.GetStreamedSize(), static_cast<int32_t>(bytes.size()));
    zo_CHomoCaseArray back;
    ReadBytes(bytes, [&](auto& s) { back.Read(s); });
    zo_CAttributeReference x;
    // The column was written as x and is found as X, so lookup by name ignores letter case after
    // reading too.
    ASSERT_TRUE(back.FindAttribute(zan_CString("X"), x, true));
    EXPECT_EQ(back.GetCaseCount(), 3);
    EXPECT_EQ(back.GetCaseDouble(2, x), 6.0);

    // The last four bytes are the stored count: a count the columns contradict is refused.
    Bytes wrong = bytes;
    wrong.back() = 9;
    zo_CHomoCaseArray refused;
    EXPECT_THROW(ReadBytes(wrong, [&](auto& s) { refused.Read(s); }), zan_XFormatError);

    // Without the level the count comes from the columns.
    Bytes missing(bytes.begin(), bytes.end() - 4);
    // Works out to offset 26, where the size field of the last level begins. The size sits in the
    // second byte of that field.
    const size_t levelHeader = 4 + 6 * 4 - 2; // the HmCA level's size field
    // Checks the computed offset before the byte is altered. The level held just the four count
    // bytes, so the size must read 4. If the layout in front of it changes, the test stops here
    // instead of damaging some unrelated byte.
    ASSERT_EQ(missing[levelHeader + 1], 4);
    // The size has to go to zero together with the four bytes cut off the end, otherwise the
    // stream would promise a count that is not there.
    missing[levelHeader + 1] = 0;
    zo_CHomoCaseArray fallback;
    ReadBytes(missing, [&](auto& s) { fallback.Read(s); });
    EXPECT_EQ(fallback.GetCaseCount(), 3);
}

// The flag decides about the formula of the plain column. The formula inside the composite is
// copied even when the flag is false.
TEST(CaseDataHolder, ReplicateAttributesCopiesFormulasWhenAsked) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray model;
    zo_CAttributeReference plain;
    model.AddAttribute(plain, zan_CString("plain"), 0);
    plain.GetAttribute()->SetFormula(
        std::make_unique<CTestFormula>("1", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(1); }));
    auto composite = model.NewCompositeAttribute();
    composite->SetName(zan_CString("Group"));
    // The flag word is there to show that a composite's own properties travel with it, beside its
    // sub-attributes.
    composite->SetFlags(2);
    auto inner = model.NewCaseAttribute();
    inner->SetName(zan_CString("inner"));
    inner->SetFormula(
        std::make_unique<CTestFormula>("2", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(2); }));
    composite->GetSubAttributes()->Add(std::move(inner));
    model.GetAttributeList()->Add(std::move(composite));

    zo_CHomoCaseArray copy;
    // Appending zero cases is a valid call and leaves the holder without rows.
    copy.AppendCases(0);
    copy.ReplicateAttributes(*model.GetAttributeList(), false);
    zo_CAttributeReference ref;
    ASSERT_TRUE(copy.FindAttribute(zan_CString("plain"), ref, false));
    // With the flag false the column arrives under its name but without its formula.
    EXPECT_FALSE(ref.GetAttribute()->HasFormula());
    ASSERT_TRUE(copy.FindAttribute(zan_CString("inner"), ref, true));
    // The column inside the composite kept its formula in the same call, in contrast to the plain
    // one above.
    EXPECT_TRUE(ref.GetAttribute()->HasFormula());
    ASSERT_TRUE(copy.FindAttribute(zan_CString("Group"), ref, false));
    EXPECT_EQ(ref.GetAttribute()->GetFlags(), 2);
    // The second call goes into a holder that already has these names. Afterwards a lookup of
    // plain finds a column that has the formula.
    copy.ReplicateAttributes(*model.GetAttributeList(), true);
    ASSERT_TRUE(copy.FindAttribute(zan_CString("plain"), ref, false));
    EXPECT_TRUE(ref.GetAttribute()->HasFormula());
}

// The filter lists source cases 1, 3 and 4 at its positions 0, 1 and 2. Notices sent with source
// indices must reach the client above it in those positions.
TEST(CaseDataClient, RelaysInItsOwnIndices) {
    SArray data{0, 1, 0, 1, 1, 0};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    filter.SetFilterFormula(Predicate(data, [](int32_t v) { return v == 1; }));
    ASSERT_EQ(data.Values(filter), "1 1 1 ");
    zo_CCaseDataClient client;
    client.SetSource(&filter);
    CRecorder recorder(client);

    // Source cases 3 to 5 are named. Cases 3 and 4 pass and stand at positions 1 and 2, case 5
    // does not pass, so one run (1,2) comes out.
    data.array.NotifyCaseData(zo_kSelectionChanged, 3, 3);
    EXPECT_EQ(recorder.Take(), "NSbg Tslc(1,2) NSen");
    // The whole source gives the filter's every place as one run; cases it does not present, none.
    data.array.NotifyCaseData(zo_kSelectionChanged, 0, 6);
    EXPECT_EQ(recorder.Take(), "NSbg Tslc(0,3) NSen");
    data.array.NotifyCaseData(zo_kSelectionChanged, 2, 1);
    // Source case 2 does not pass. The brackets still come through, with nothing between them.
    EXPECT_EQ(recorder.Take(), "NSbg NSen");
    // A removal of cases the filter does not present still comes bracketed.
    data.array.RemoveCases(5, 1);
    data.array.NotifyCaseData(zo_kCasesRemoved, 5, 1);
    // The removed case held 0 and did not pass, so the filter's own list is unchanged and the
    // client hears nothing, not even brackets.
    EXPECT_EQ(recorder.Take(), "");
    // The moved range holds one case, which does not pass either, and again nothing is sent.
    data.array.NotifyCaseData(zo_kCasesMoved, 0, 1);
    EXPECT_EQ(recorder.Take(), "");
    zan_CSimplePropertyList format;
    data.array.SetNumberFormat(data.x, format);
    // A format change concerns an attribute, not cases. It passes the filter without any
    // translation of indices.
    EXPECT_EQ(recorder.Take(), "NSbg Tarc[x] NSen");

    // A plain client relays ranges as they come; the filter, subscribed first, brackets its relay at the
    // root, which every client of the root repeats.
    zo_CCaseDataClient plain;
    plain.SetSource(&data.array);
    CRecorder plainRecorder(plain);
    data.array.NotifyCaseData(zo_kSelectionChanged, 3, 3);
    // The range arrives in source indices, since a plain client presents its source's cases as
    // they are. The brackets stand before it and not around it: they belong to the filter's relay,
    // which finished before this client's turn came.
    EXPECT_EQ(plainRecorder.Take(), "NSbg NSen Tslc(3,3)");

    // A sorter whose source dies is left without cases.
    {
        // The client is declared outside the inner scope, so that it outlives its source and its
        // state can be examined afterwards.
        zo_CCaseDataClient orphan;
        CRecorder orphanRecorder(orphan);
        {
            SArray doomed{1, 2};
            orphan.SetSource(&doomed.array);
            // The range in an attach or detach notice is no case count: it is (0,1) here, although
            // the source has two cases.
            EXPECT_EQ(orphanRecorder.Take(), "Csin(0,1)");
        }
        // The destruction of the source is enough to make the client announce the detachment and
        // clear its pointer.
        EXPECT_EQ(orphanRecorder.Take(), "Csrm(0,1)");
        EXPECT_EQ(orphan.GetSource(), nullptr);
        EXPECT_EQ(orphan.GetCaseCount(), 0);
        // The name is filled in beforehand, so that an empty result proves the call cleared it.
        zan_CString name("x");
        orphan.GetName(name);
        EXPECT_TRUE(name.IsEmpty());
    }
}

namespace {

// Records the sender and range of each 'Ccin' a node broadcasts.
class CInsertionSenders : public zan_MReceiver {
public:
    // Listens to insertions alone, so the record stays free of brackets and of the other codes.
    explicit CInsertionSenders(zan_MNotifier& iNode) { ListenTo(iNode, zo_kCasesInserted); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        const auto* inserted = zo_CCaseDataNotification::From(ioNotification);
        // A fatal assertion returns from this function only. The null pointer is not followed, and
        // the test itself goes on.
        ASSERT_NE(inserted, nullptr);
        mSeen.push_back({ioNotification.GetSender(), inserted->GetFirst(), inserted->GetCount()});
    }
    struct SSeen {
        // Kept for comparing identities. The node is neither owned nor accessed through it.
        const zan_MNotifier* mSender;
        int32_t mFirst;
        int32_t mCount;
        // The generated comparison is what allows whole vectors of records to be compared in one
        // expectation.
        bool operator==(const SSeen&) const = default;
    };
    std::vector<SSeen> mSeen;
};

} // namespace

// The chain runs from the array through the filter to the sorter. A relay that altered the sender
// of the notification it received, and did not restore it, would show up at the receivers that
// come later.
TEST(CaseDataClient, NewCasesPassThroughAFilterAndASorterEachAsItsOwnSender) {
    // The unfiltered filter and the unsorted sorter pass the source's notice on; receivers of each node,
    // those registered after the client among them, see that node as the sender.
    SArray data{3, 1, 2};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&filter);
    // These receivers are attached after the chain is complete. On the array and on the filter
    // they therefore come after the client that relays the notice, which is the order at risk.
    CInsertionSenders atSorter(sorter);
    CInsertionSenders atFilter(filter);
    CInsertionSenders atSource(data.array);
    for (int32_t k = 0; k < 2; ++k) {
        // The row is added first and announced second, because the nodes above look at the source
        // when the notice arrives. The new index is 3 in the first round and 4 in the second.
        data.array.AppendCases(1);
        data.array.NotifyCaseData(zo_kCasesInserted, 3 + k, 1);
    }
    using SSeen = CInsertionSenders::SSeen;
    EXPECT_EQ(atSource.mSeen, (std::vector<SSeen>{{&data.array, 3, 1}, {&data.array, 4, 1}}));
    EXPECT_EQ(atFilter.mSeen, (std::vector<SSeen>{{&filter, 3, 1}, {&filter, 4, 1}}));
    EXPECT_EQ(atSorter.mSeen, (std::vector<SSeen>{{&sorter, 3, 1}, {&sorter, 4, 1}}));
    EXPECT_EQ(filter.GetCaseCount(), 5);
    EXPECT_EQ(sorter.GetCaseCount(), 5);
    // Without a sort, a position in the sorter is the position in its source, for cases that came
    // later as well.
    EXPECT_EQ(sorter.ToSourceIndex(4), 4);
}

// Listeners must be able to drop what belonged to the old source before they hear of the new one,
// so the detach notice comes first.
TEST(CaseDataClient, SetSourceAnnouncesDetachThenAttach) {
    SArray a{1}, b{2, 3};
    zo_CCaseDataClient client;
    CRecorder recorder(client);
    client.SetSource(&a.array);
    // Setting the source that is already set does nothing. A second announcement would show in the
    // log just below.
    client.SetSource(&a.array);
    EXPECT_EQ(recorder.Take(), "Csin(0,1)");
    client.SetSource(&b.array);
    // Both attach notices carry the range (0,1), although the first source has one case and the
    // second has two.
    EXPECT_EQ(recorder.Take(), "Csrm(0,1) Csin(0,1)");
    EXPECT_EQ(client.GetCaseCount(), 2);
}

// A bracket asked for on a client is opened at the root and comes back down, so that the nodes
// along the chain are bracketed together.
TEST(CaseDataClient, BracketOnAClientStartsAtTheRoot) {
    SArray data{1, 2};
    zo_CCaseDataClient first, second;
    first.SetSource(&data.array);
    second.SetSource(&first);
    CRecorder atRoot(data.array), atFirst(first), atSecond(second);
    {
        zan_CNotifierBracketGuard guard(&second);
        // The nested guard adds no second pair of notices. Only the outermost begin and end are
        // broadcast, as the single pair in each log shows.
        zan_CNotifierBracketGuard nested(&second);
        EXPECT_TRUE(data.array.IsInBracket());
    }
    // The logs are read after the scope has closed, because the end notice is sent when the last
    // guard is destroyed.
    EXPECT_EQ(atRoot.Take(), "NSbg NSen");
    EXPECT_EQ(atFirst.Take(), "NSbg NSen");
    EXPECT_EQ(atSecond.Take(), "NSbg NSen");
    EXPECT_FALSE(second.IsInBracket());
}

// The request travels from the sorter up to the array, which stores the format and announces it.
// The notice then travels down both branches, including the client that has nothing to do with the
// sorter.
TEST(CaseDataClient, ANumberFormatSetOnAClientIsAnnouncedByTheRootToEveryNodeOnce) {
    // A case table sets formats on its sorter; the other readers of the collection must hear of it too.
    SArray data{1, 2};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&filter);
    zo_CCaseDataClient other;
    other.SetSource(&data.array);
    CRecorder atRoot(data.array), atSorter(sorter), atOther(other);
    zan_CSimplePropertyList format;
    zan_CGeneralFormat::SetDigits(format, 3);
    sorter.SetNumberFormat(data.x, format);
    // The format is read back from the array and not from the sorter, which shows where it is
    // kept.
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(*data.array.GetNumberFormat(data.x)), 3);
    EXPECT_EQ(atRoot.Take(), "NSbg Tarc[x] NSen");
    // The sorter passed the request up and also receives the relay on its way down, yet its own
    // listeners hear of the change once.
    EXPECT_EQ(atSorter.Take(), "NSbg Tarc[x] NSen");
    EXPECT_EQ(atOther.Take(), "NSbg Tarc[x] NSen");
}

// The sorter was never sorted, so the values come in source order. The foreign reference tries the
// other end: an iterator that has nothing to give.
TEST(CaseDataClient, IteratorSkipsCasesWithoutValue) {
    SArray data{5, 6, 7};
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&data.array);
    auto it = sorter.NewValueIterator(data.x);
    std::string seen;
    // First has to be called before IsDone or GetDouble, since it is what places the iterator on
    // its first value.
    for (it->First(); !it->IsDone(); it->Next())
        seen += std::to_string(int(it->GetDouble())) + " ";
    EXPECT_EQ(seen, "5 6 7 ");
    // The reference holds a name that no column has. An iterator is still returned, and it is done
    // right after First.
    zo_CAttributeReference foreign(zan_CString("nowhere"));
    auto none = sorter.NewValueIterator(foreign);
    none->First();
    EXPECT_TRUE(none->IsDone());
}

// With no order of its own, the sorter can hand out the source's memory directly. After a sort,
// that block would be in the wrong order, so none is offered.
TEST(CaseDataClient, AnUnsortedSorterIteratesItsSourcesPackedDoublesASortedOneItsOrder) {
    SArray data{0, 0, 0};
    const double values[] = {2.5, 0.5, 1.5};
    for (std::int32_t i = 0; i < 3; ++i)
        data.array.SetCaseDouble(i, data.x, values[i]);
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&data.array);
    std::int64_t count = 0;
    std::uint64_t emptyBits = 0;
    auto own = data.array.NewValueIterator(data.x);
    own->First();
    // The address of the column's own block of doubles. It is compared below with what the sorter
    // offers.
    const double* packed = own->GetPackedDoubles(count, emptyBits);
    ASSERT_NE(packed, nullptr);
    auto unsorted = sorter.NewValueIterator(data.x);
    unsorted->First();
    // Reset, so that the 3 checked below must come from the call on the sorter and not from the
    // earlier one.
    count = 0;
    // The same address means that the values were not copied.
    EXPECT_EQ(unsorted->GetPackedDoubles(count, emptyBits), packed);
    EXPECT_EQ(count, 3);

    sorter.Sort(data.x, true);
    auto sorted = sorter.NewValueIterator(data.x);
    // Three characters are enough for these values: 0.500000 becomes 0.5.
    std::string seen;
    for (sorted->First(); !sorted->IsDone(); sorted->Next())
        seen += std::to_string(sorted->GetDouble()).substr(0, 3) + " ";
    EXPECT_EQ(seen, "0.5 1.5 2.5 ");
    sorted->First();
    // The sorted values lie scattered in the source, so the caller has to step through them one at
    // a time.
    EXPECT_EQ(sorted->GetPackedDoubles(count, emptyBits), nullptr);
}

// The four cases return an integer 1, a true boolean, the text "true" and an error value. Just the
// boolean lets its case through; nothing is converted to a truth value.
TEST(CaseDataFilter, OnlyBooleanTruePasses) {
    SArray data{0, 1, 2, 3};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    // Without a formula each case passes and positions equal source indices, so nothing is
    // remapped.
    EXPECT_FALSE(filter.RemapsCaseIndices());
    EXPECT_EQ(filter.GetCaseCount(), 4);
    auto formula = std::make_unique<CTestFormula>("kinds", [](zo_CAttributeValue& v, int32_t root) {
        switch (root) {
        case 0:
            v.SetInteger(1);
            break;
        case 1:
            v.SetBoolean(true);
            break;
        case 2:
            v.SetText(zan_CString("true"));
            break;
        default:
            v.SetDouble(zo_DomainErrorValue());
            break;
        }
    });
    filter.SetFilterFormula(std::move(formula));
    EXPECT_TRUE(filter.RemapsCaseIndices());
    // The 1 printed is the value of x, which in this data is also the source index of the passing
    // case.
    EXPECT_EQ(data.Values(filter), "1 ");
    EXPECT_TRUE(filter.IsSourceCasePassing(1));
    EXPECT_FALSE(filter.IsSourceCasePassing(0));
}

// Reading in place needs positions in the filter and rows in the source to be the same thing. That
// holds until a formula takes cases out.
TEST(CaseDataFilter, ReadsPackedNumbersInPlaceOnlyWhileEveryCasePasses) {
    EnsureDataModelRegistered();
    zo_CCollection collection(0);
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    collection.InsertCases(0, 4);
    for (int32_t i = 0; i < 4; ++i)
        collection.SetCaseDouble(i, x, 1.5 * i);
    zo_CCaseDataFilter filter;
    filter.SetSource(&collection);
    const double* stored = collection.GetCaseDoublesInPlace(0, 4, x);
    ASSERT_NE(stored, nullptr);
    // The filter gives the collection's own address, so a reader on top of it works on the stored
    // numbers without a copy.
    EXPECT_EQ(filter.GetCaseDoublesInPlace(0, 4, x), stored);
    // Once a case is filtered out, positions no longer name the source's rows.
    filter.SetFilterFormula(std::make_unique<CTestFormula>(
        "odd", [](zo_CAttributeValue& v, int32_t root) { v.SetBoolean(root % 2 == 1); }));
    // Cases 1 and 3 pass. They are not neighbours in the source, so no single block could show
    // them as positions 0 and 1.
    ASSERT_EQ(filter.GetCaseCount(), 2);
    EXPECT_EQ(filter.GetCaseDoublesInPlace(0, 2, x), nullptr);
    filter.SetSource(nullptr);
}

// The filter starts with source cases 3 and 4 and is then led through insertion, removal and value
// changes. The expected ranges are positions in its own list.
TEST(CaseDataFilter, FollowsChangesIncrementally) {
    SArray data{0, 0, 0, 1, 1, 0, 0};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    filter.SetFilterFormula(Predicate(data, [](int32_t v) { return v == 1; }));
    CRecorder recorder(filter);
    ASSERT_EQ(filter.FromSourceIndex(3), 0);

    // Two cases inserted before source index 3, one passing.
    data.array.InsertCases(3, 2);
    // The value is stored before the notice is sent, because the filter evaluates the new cases
    // when the notice arrives.
    data.array.SetCaseValue(4, data.x, MakeInt(1));
    data.array.NotifyCaseData(zo_kCasesInserted, 3, 2);
    // The new case 4 passes and stands before the older ones, so it enters at position 0. New case
    // 3 is still without a value and is not mentioned. The former cases 3 and 4 are now 5 and 6.
    EXPECT_EQ(recorder.Take(), "NSbg Ccin(0,1) NSen");
    EXPECT_EQ(filter.ToSourceIndex(0), 4);
    EXPECT_EQ(filter.ToSourceIndex(1), 5);

    // Source cases 5 to 7 removed: two of them passed.
    data.array.RemoveCases(5, 3);
    data.array.NotifyCaseData(zo_kCasesRemoved, 5, 3);
    // Before the removal the list was 4, 5, 6. Cases 5 and 6 stood at positions 1 and 2 and go as
    // one run, and case 7 had not passed. Unlike the insertion, this notice comes without
    // brackets.
    EXPECT_EQ(recorder.Take(), "Ccrm(1,2)");
    EXPECT_EQ(filter.GetCaseCount(), 1);

    // Value changes announce membership changes.
    data.array.SetCaseValue(0, data.x, MakeInt(1));
    data.array.NotifyCaseData(zo_kCaseValuesChanged, 0, 2);
    // A value change in the source appears here as an insertion, because case 0 begins to pass.
    // Case 1 is in the announced range too but fails before and after.
    EXPECT_EQ(recorder.Take(), "NSbg Ccin(0,1) NSen");
    data.array.NotifyCaseData(zo_kCaseValuesChanged, 0, 1);
    // The case passed before and passes still, so this time the value change itself is relayed, at
    // the filter's position.
    EXPECT_EQ(recorder.Take(), "NSbg Ccvl(0,1) NSen");
    data.array.SetCaseValue(0, data.x, MakeInt(0));
    data.array.NotifyCaseData(zo_kCaseValuesChanged, 0, 1);
    EXPECT_EQ(recorder.Take(), "NSbg Ccrm(0,1) NSen");
}

// The formula compares a case with the mean of the column, so one changed value can alter the
// result for cases whose own values did not change.
TEST(CaseDataFilter, AggregateFormulaReevaluatesEveryCase) {
    EnsureDataModelRegistered();
    CNamespacedArray array;
    zo_CAttributeReference x;
    array.AddAttribute(x, zan_CString("x"), 0);
    array.AppendCases(4);
    for (int32_t i = 0; i < 4; ++i)
        array.SetCaseValue(i, x, MakeInt(i));
    // x > mean(x)
    auto formula = std::make_unique<CTestFormula>("x > mean(x)", [&](zo_CAttributeValue& v, int32_t root) {
        // The mean is computed anew from the array's present values at each evaluation, with no
        // stored sum that could go stale.
        double sum = 0;
        for (int32_t i = 0; i < array.GetCaseCount(); ++i)
            sum += array.GetCaseDouble(i, x);
        v.SetBoolean(array.GetCaseDouble(root, x) > sum / array.GetCaseCount());
    });
    // The formula is marked before it is handed over. Because of the mark, a notice about one case
    // makes the filter test all of them.
    formula->mAggregate = true;
    zo_CCaseDataFilter filter;
    filter.SetSource(&array);
    filter.SetFilterFormula(std::move(formula));
    EXPECT_EQ(filter.GetCaseCount(), 2); // 2 and 3 are above 1.5
    CRecorder recorder(filter);
    array.SetCaseValue(0, x, MakeInt(20)); // mean becomes 6.5: only case 0 passes
    array.NotifyCaseData(zo_kCaseValuesChanged, 0, 1);
    // Two bracketed groups come out. First the changed case 0 enters at position 0, which moves
    // cases 2 and 3 to positions 1 and 2. Then the rest is evaluated again, and those two leave as
    // the run (1,2).
    EXPECT_EQ(recorder.Take(), "NSbg Ccin(0,1) NSen NSbg Ccrm(1,2) NSen");
    EXPECT_EQ(filter.GetCaseCount(), 1);
}

namespace {

// Replays a filter's insertions and removals onto its own list of source indices, and checks at every
// notification that the filter's list is exactly what the notifications so far describe.
class CFilterMirror : public zan_MReceiver {
public:
    // The starting list is copied from the filter, after which the notices alone keep it up to
    // date. The mirror must therefore be built after the formula is set.
    explicit CFilterMirror(zo_CCaseDataFilter& iFilter) : mFilter(iFilter) {
        for (int32_t i = 0; i < iFilter.GetCaseCount(); ++i)
            mList.push_back(iFilter.ToSourceIndex(i));
        for (uint32_t code : {zo_kCasesInserted, zo_kCasesRemoved, zo_kCaseValuesChanged})
            ListenTo(iFilter, code);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        auto* n = dynamic_cast<zo_CCaseDataNotification*>(&ioNotification);
        ASSERT_NE(n, nullptr);
        ++mNotifications;
        // The position is taken before the list changes and used for one insertion or one erasure,
        // so the iterator is still valid at that point.
        const auto at = mList.begin() + n->GetFirst();
        if (n->GetCode() == zo_kCasesInserted) {
            // The new source indices are read from the filter during the notice. This works
            // because the filter has already put the cases into its list by the time it
            // broadcasts.
            std::vector<int32_t> added;
            for (int32_t k = 0; k < n->GetCount(); ++k)
                added.push_back(mFilter.ToSourceIndex(n->GetFirst() + k));
            mList.insert(at, added.begin(), added.end());
        } else if (n->GetCode() == zo_kCasesRemoved) {
            mList.erase(at, at + n->GetCount());
        }
        // Checked after each notice and not just at the end. A filter that changed its whole list
        // first and announced the pieces afterwards would fail at the first piece.
        EXPECT_EQ(Current(), mList);
        // The callback is taken out of the member before it runs. It may itself cause a notice
        // that comes back into this function, and it must not start a second time.
        if (mOnNotification)
            std::exchange(mOnNotification, nullptr)();
    }
    std::vector<int32_t> Current() const {
        std::vector<int32_t> list;
        for (int32_t i = 0; i < mFilter.GetCaseCount(); ++i) {
            list.push_back(mFilter.ToSourceIndex(i));
            // Also checks the mapping in the other direction, so the two lookups cannot drift
            // apart unnoticed.
            EXPECT_EQ(mFilter.FromSourceIndex(list.back()), i);
        }
        return list;
    }
    zo_CCaseDataFilter& mFilter;
    std::vector<int32_t> mList;
    int32_t mNotifications = 0;
    std::function<void()> mOnNotification;
};

} // namespace

TEST(CaseDataFilter, ManyFlipsKeepTheListConsistentAndGoOutAsRuns) {
    // 0 0 1 1 1 0 1 0 1 1 ...: passing cases come and go in runs and alone.
    SArray data{0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    // The formula refers to this variable, so assigning 0 later reverses the result for each case
    // without touching the data. The filter learns of it from the notice that follows.
    int32_t wanted = 1;
    filter.SetFilterFormula(Predicate(data, [&wanted](int32_t v) { return v == wanted; }));
    CFilterMirror mirror(filter);
    ASSERT_EQ(mirror.mList, (std::vector<int32_t>{2, 3, 4, 6, 8, 9, 13, 15, 16, 18}));
    CRecorder recorder(filter);
    // Every case flips: each run of passing cases goes out as one removal, each run of new ones as one
    // insertion.
    wanted = 0;
    data.array.NotifyCaseData(zo_kCaseValuesChanged, 0, 20);
    // Positions hold for the list as it stands at that moment. Cases 0 and 1 enter at 0, which
    // puts the old run 2, 3, 4 at position 2. After that run has gone, case 5 enters at 2.
    EXPECT_EQ(recorder.Take(), "NSbg Ccin(0,2) Ccrm(2,3) Ccin(2,1) Ccrm(3,1) Ccin(3,1) Ccrm(4,2) Ccin(4,3) "
                               "Ccrm(7,1) Ccin(7,1) Ccrm(8,2) Ccin(8,1) Ccrm(9,1) Ccin(9,1) NSen");
    EXPECT_EQ(mirror.mList, (std::vector<int32_t>{0, 1, 5, 7, 10, 11, 12, 14, 17, 19}));
    // A change over part of the cases: unchanged passing cases do not break a run of removals.
    for (int32_t i : {5, 7, 10})
        data.array.SetCaseValue(i, data.x, MakeInt(1));
    // Zeros pass at this point, so cases 5, 7 and 10 leave and case 6 enters.
    data.array.SetCaseValue(6, data.x, MakeInt(0));
    data.array.NotifyCaseData(zo_kCaseValuesChanged, 4, 8);
    // Case 5 leaves position 2 and case 6 takes it. Cases 7 and 10 then stand next to each other
    // at 3 and 4 and go as one run, although the failing cases 8 and 9 lie between them in the
    // source. Case 11 still passes and is reported as changed at position 3.
    EXPECT_EQ(recorder.Take(), "NSbg Ccrm(2,1) Ccin(2,1) Ccrm(3,2) Ccvl(3,1) NSen");
    EXPECT_EQ(mirror.mList, (std::vector<int32_t>{0, 1, 6, 11, 12, 14, 17, 19}));
    EXPECT_EQ(mirror.Current(), mirror.mList);
}

// Covers a notice that arrives while the filter is still working through an earlier one. The case
// changed in between lies ahead of the point the filter has reached.
TEST(CaseDataFilter, ReceiverChangingAValueMidwayLeavesTheRightCases) {
    SArray data{1, 1, 0, 1, 0, 0, 1, 1};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    bool odd = true;
    // Passes odd or even values depending on the flag, which is held by reference so that the test
    // can switch it.
    filter.SetFilterFormula(Predicate(data, [&odd](int32_t v) { return (v % 2 == 1) == odd; }));
    CFilterMirror mirror(filter);
    // At the first notification a receiver changes the last case, not yet evaluated, and announces it.
    mirror.mOnNotification = [&] {
        // Runs inside the filter's own broadcast. The nested notice names case 7, which the outer
        // notice also covers.
        data.array.SetCaseValue(7, data.x, MakeInt(0));
        data.array.NotifyCaseData(zo_kCaseValuesChanged, 7, 1);
    };
    odd = false;
    data.array.NotifyCaseData(zo_kCaseValuesChanged, 0, 8);
    // Even values pass now: cases 2, 4 and 5 from the start, and case 7 because it was set to 0 on
    // the way. Case 7 must appear once although two notices named it.
    EXPECT_EQ(mirror.Current(), (std::vector<int32_t>{2, 4, 5, 7}));
    EXPECT_EQ(mirror.mList, mirror.Current());
}

// A receiver wants to know which columns changed. The names must survive two translations of the
// indices, and a change that turns into a removal must lose them.
TEST(CaseDataClient, ValueChangesNameTheirAttributesThroughAFilterAndASorter) {
    EnsureDataModelRegistered();
    zo_CCollection collection(0);
    zo_CAttributeReference x;
    zo_CAttributeReference y;
    collection.AddAttribute(x, zan_CString("x"), 0);
    collection.AddAttribute(y, zan_CString("y"), 0);
    collection.InsertCases(0, 4);
    for (int32_t i = 0; i < 4; ++i) {
        // The cases get x 40, 30, 20 and 10, so that ascending order reverses the filter's list.
        // The same case then has different positions in the filter and in the sorter.
        collection.SetCaseDouble(i, x, 10.0 * (4 - i));
        collection.SetCaseDouble(i, y, i);
    }
    // Cases with x over 15 pass, sorted by x: the filter lists source cases 0..2, the sorter 2, 1, 0.
    zo_CCaseDataFilter filter;
    filter.SetSource(&collection);
    filter.SetFilterFormula(
        std::make_unique<CTestFormula>("x over 15", [&](zo_CAttributeValue& v, int32_t c) {
            v.SetBoolean(collection.GetCaseDouble(c, x) > 15);
        }));
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&filter);
    sorter.Sort(x, true);
    // Each value change as "code(first,count)" and the names of the attributes it names as changed.
    class CChanges : public zan_MReceiver {
    public:
        explicit CChanges(zan_MNotifier& iNode) {
            for (uint32_t code : {zo_kCaseValuesChanged, zo_kCasesInserted, zo_kCasesRemoved})
                ListenTo(iNode, code);
        }
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            const auto* n = zo_CCaseDataNotification::From(ioNotification);
            // Brackets and other notifications that are not about cases give null and are passed
            // over.
            if (!n)
                return;
            std::string text = CodeText(n->GetCode()) + "(" + std::to_string(n->GetFirst()) + "," +
                               std::to_string(n->GetCount()) + ")";
            // Asks for the first two names. A null answer means there is none at that place, so a
            // change that names nothing adds no text.
            for (int32_t i = 0; i < 2; ++i)
                if (const zo_CAttribute* attribute = n->GetChangedAttribute(i))
                    text += std::string(" ") + attribute->Name().CStr();
            mLog += (mLog.empty() ? "" : " ") + text;
        }
        std::string Take() { return std::exchange(mLog, std::string()); }
        std::string mLog;
    };
    CChanges atCollection(collection);
    CChanges atFilter(filter);
    CChanges atSorter(sorter);
    // Each call also empties the three logs, so the expectations must follow the changes one by
    // one.
    const auto expect = [&](const char* iCollection, const char* iFilter, const char* iSorter) {
        EXPECT_EQ(atCollection.Take(), iCollection);
        EXPECT_EQ(atFilter.Take(), iFilter);
        EXPECT_EQ(atSorter.Take(), iSorter);
    };
    // The collection announces this change by itself, unlike the plain arrays in other tests,
    // which need NotifyCaseData. Case 1 stands at position 1 in all three nodes.
    collection.SetCaseDouble(1, y, 7);
    expect("Ccvl(1,1) y", "Ccvl(1,1) y", "Ccvl(1,1) y");
    // A value that keeps the case in the filter, then one that takes it out: a removal names nothing.
    collection.SetCaseDouble(0, x, 35);
    // Case 0 still passes with 35. It stands first in the filter and last in the sorter.
    expect("Ccvl(0,1) x", "Ccvl(0,1) x", "Ccvl(2,1) x");
    collection.SetCaseDouble(2, x, 5);
    // With 5 the case leaves the filter, so further up the change is a removal: at position 2 in
    // the filter and at position 0 in the sorter.
    expect("Ccvl(2,1) x", "Ccrm(2,1)", "Ccrm(0,1)");
    // Two attributes at once, and a change that names none.
    collection.SetCaseDoublePair(0, x, 40, y, 1);
    // Both values are stored under one notice that names both columns. The sorter now has two
    // cases, and case 0 is at position 1.
    expect("Ccvl(0,1) x y", "Ccvl(0,1) x y", "Ccvl(1,1) x y");
    collection.NotifyCaseData(zo_kCaseValuesChanged, 0, 2);
    expect("Ccvl(0,2)", "Ccvl(0,2)", "Ccvl(0,2)");
    // Detached from the top of the chain downwards, so that the filter has no client left when it
    // gives up its source.
    sorter.SetSource(nullptr);
    filter.SetSource(nullptr);
}

// Turning a filter off must not discard its formula: turning it on again has to bring back the
// same cases, and both the state and the formula must survive a stream.
TEST(CaseDataFilter, SwitchingOffKeepsTheFormulaAndStreams) {
    SArray data{1, 0, 1};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    // Enabled before there is any formula. The formula set on the next line takes effect at once.
    filter.SetFilterEnabled(true);
    filter.SetFilterFormula(Predicate(data, [](int32_t v) { return v == 1; }));
    EXPECT_EQ(filter.GetCaseCount(), 2);
    CRecorder recorder(filter);
    filter.SetFilterEnabled(false);
    EXPECT_EQ(filter.GetCaseCount(), 3);
    EXPECT_FALSE(filter.RemapsCaseIndices());
    filter.SetFilterEnabled(true);
    EXPECT_EQ(filter.GetCaseCount(), 2);
    const std::string log = recorder.Take();
    // Searches for the two codes and leaves open what else is in the log and in what order.
    EXPECT_NE(log.find("Cfrm"), std::string::npos);
    EXPECT_NE(log.find("Cfad"), std::string::npos);

    const Bytes bytes = CaptureBytes([&](auto& s) { filter.Write(s); });
    zo_CCaseDataFilter back;
    // The source is set before reading, so the restored filter has cases to work on.
    back.SetSource(&data.array);
    ReadBytes(bytes, [&](auto& s) { back.Read(s); });
    EXPECT_TRUE(back.IsFilterEnabled());
    EXPECT_EQ(back.GetFilterFormula()->GetText(), zan_CString("x test"));
}

// Small worked examples of each editing call, followed by a large append and by the stored form.
// The two arrays serve as distinct identities and have no rows.
TEST(CollectionOrder, EditExamples) {
    zo_CHomoCaseArray hNode, gNode;
    zo_CCaseDataNode* h = &hNode;
    zo_CCaseDataNode* g = &gNode;
    // Writes an entry as a letter for its node and its index. An entry without a node shows a
    // dash, so index -1 there reads "--1".
    auto text = [&](const zo_CCollectionOrder& order) {
        std::string out;
        for (int32_t p = 0; p < order.GetCount(); ++p)
            out += std::string(order.At(p).node == h   ? "h"
                               : order.At(p).node == g ? "g"
                                                       : "-") +
                   std::to_string(order.At(p).index) + " ";
        return out;
    };
    zo_CCollectionOrder order;
    // Starts with a real location, so the check below proves that asking an empty order resets it.
    zo_SCaseLocation location{h, 3};
    order.GetLocation(0, location);
    EXPECT_EQ(location, zo_SCaseLocation{});
    EXPECT_EQ(order.IndexOf({h, 0}), -1);
    order.MoveLocations(0, 0, 0);
    // An empty order is stored as two 32-bit zeros. The formats read further down show the second
    // word to be the row count.
    EXPECT_EQ(CaptureBytes([&](auto& s) { order.WriteRowList(s); }), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));

    order.AppendRows(h, 0, 2);
    // The arguments are node, first index, count and position. Rows 5, 6 and 7 of h go in front of
    // position 1, and h1 moves back.
    order.InsertRows(h, 5, 3, 1);
    EXPECT_EQ(text(order), "h0 h5 h6 h7 h1 ");
    // Rows without a node get index -1, whatever first index is passed.
    order.InsertRows(nullptr, 5, 2, 0);
    EXPECT_EQ(text(order), "--1 --1 h0 h5 h6 h7 h1 ");

    order.Clear();
    order.AppendRows(h, 0, 2);
    order.AppendRows(g, 1, 1);
    order.AppendRows(h, 2, 1);
    // Removes position 1, which is h1, and closes the gap in that node's numbering: the later h2
    // becomes h1. The entry g1 belongs to the other node and keeps its index.
    order.RemoveLocations(1, 1);
    EXPECT_EQ(text(order), "h0 g1 h1 ");

    order.Clear();
    order.AppendRows(h, 1, 2);
    order.AppendRows(g, 5, 1);
    // Rows of h from index 2 on rise by 3, so h2 becomes h5. The entries h1 and g5 stay as they
    // are, the first being below the limit and the second in another node.
    order.ShiftRows(h, 2, 3);
    EXPECT_EQ(text(order), "h1 h5 g5 ");

    order.Clear();
    order.AppendRows(h, 0, 5);
    // Moves positions 1 up to but not including 3 in front of position 5. All three numbers count
    // in the order before the move, so 5 means the end.
    order.MoveLocations(1, 3, 5);
    EXPECT_EQ(text(order), "h0 h3 h4 h1 h2 ");

    // A large append after other rows, then rows put in front of it, each at its place.
    constexpr int32_t kMany = 300000;
    order.Clear();
    order.AppendRows(g, 4, 2);
    order.AppendRows(h, 10, kMany);
    // Lands between g4 and g5, ahead of the large block. The positions checked below make sure the
    // block moved back by exactly one.
    order.InsertRows(g, 0, 1, 1);
    ASSERT_EQ(order.GetCount(), kMany + 3);
    EXPECT_EQ(order.At(0), (zo_SCaseLocation{g, 4}));
    EXPECT_EQ(order.At(1), (zo_SCaseLocation{g, 0}));
    EXPECT_EQ(order.At(2), (zo_SCaseLocation{g, 5}));
    // One flag gathers the results, which avoids three hundred thousand separate expectations.
    bool inOrder = true;
    for (int32_t k = 0; k < kMany; ++k)
        inOrder = inOrder && order.At(3 + k) == zo_SCaseLocation{h, 10 + k};
    EXPECT_TRUE(inOrder);
    // The block still counts as one unbroken run, and the insertion in front of it has not cut it
    // short.
    EXPECT_EQ(order.GetRunLength(3), kMany);

    // A list with 1 in its first word has nothing but a count after it. Reading it gives that many
    // rows with no node, numbered from 0.
    const Bytes formatOne = {0, 0, 0, 1, 0, 0, 0, 3};
    ReadBytes(formatOne, [&](auto& s) { order.ReadRowList(s); });
    EXPECT_EQ(text(order), "-0 -1 -2 ");
    // The second word claims 268,435,456 rows while four more bytes follow. The reader must refuse
    // the list instead of believing the count.
    const Bytes tooMany = {0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_THROW(ReadBytes(tooMany, [&](auto& s) { order.ReadRowList(s); }), zan_XFormatError);
}

// Applies random edits and compares the run lengths that the order maintains with lengths counted
// from scratch. It catches an edit that leaves a stored length behind.
TEST(CollectionOrder, RunsKeptAcrossInsertionsMatchAFreshCount) {
    zo_CHomoCaseArray hNode, gNode;
    zo_CCaseDataNode* nodes[] = {&hNode, &gNode, nullptr};
    // A fixed seed gives the same sequence on each run, so a reported step can be reached again.
    std::mt19937 random(61);
    zo_CCollectionOrder order;
    // Counts a run by its definition: neighbouring entries belong to it while the node stays the
    // same and the index rises by one. Even a lone entry has length 1.
    const auto fresh = [](const zo_CCollectionOrder& iOrder, int32_t iPosition) {
        int32_t length = 1;
        while (iPosition + length < iOrder.GetCount()) {
            const zo_SCaseLocation& a = iOrder.At(iPosition + length - 1);
            const zo_SCaseLocation& b = iOrder.At(iPosition + length);
            if (a.node != b.node || b.index != a.index + 1)
                break;
            ++length;
        }
        return length;
    };
    for (int32_t step = 0; step < 400; ++step) {
        // Runs are read before each change, so that the change must keep them right.
        if (order.GetCount() > 0)
            (void)order.GetRunLength(0);
        const int32_t n = order.GetCount();
        // Kinds whose condition does not hold fall through to the plain append at the end. Kind 7
        // goes there too, so the order keeps growing.
        const int32_t kind = static_cast<int32_t>(random() % 9);
        zo_CCaseDataNode* node = nodes[random() % 3];
        const int32_t count = 1 + static_cast<int32_t>(random() % 4);
        if (kind <= 1 && n > 0) {
            // Appending rows that go on from the last one's, or not.
            const zo_SCaseLocation last = order.At(n - 1);
            // Kind 0 goes on with the next index and lengthens the last run. Kind 1 skips two
            // indices and has to start a new run.
            order.AppendRows(last.node, kind == 0 ? last.index + 1 : last.index + 3, count);
        } else if (kind == 2) {
            // The position may equal the count, so insertion at the very end is covered.
            order.InsertRows(node, static_cast<int32_t>(random() % 20), count,
                             static_cast<int32_t>(random() % (n + 1)));
        } else if (kind == 3 && n > 0) {
            // Rows that continue the entry before the insertion point and lead into the one after.
            const int32_t at = static_cast<int32_t>(random() % n);
            // At position 0 there is no entry in front, and the first entry stands in. It is
            // copied, not referenced, since the insertion may move the stored entries.
            const zo_SCaseLocation before = at > 0 ? order.At(at - 1) : order.At(0);
            order.InsertRows(before.node, before.index + 1, count, at);
        } else if (kind == 4) {
            order.ShiftRows(&hNode, static_cast<int32_t>(random() % 20), count);
        } else if (kind == 6 && n > 0) {
            // The last entries go, or now and then every entry, and rows come into the empty order.
            if (random() % 8 == 0)
                order.Clear();
            else
                order.EraseLocations(n - std::min(n, count), std::min(n, count));
        } else if (kind == 5 && n > 2) {
            order.EraseLocations(static_cast<int32_t>(random() % (n - 1)), 1);
        } else if (kind == 8) {
            // One row appended, going on from the last entry's or not, of its node or another.
            const zo_SCaseLocation last = n > 0 ? order.At(n - 1) : zo_SCaseLocation{&hNode, -1};
            order.AppendRow(random() % 3 == 0 ? node : last.node,
                            last.index + 1 + static_cast<int32_t>(random() % 2));
        } else {
            order.AppendRows(node, 0, count);
        }
        // Each position is checked, as an edit could be right for the start of a run and wrong for
        // its middle.
        for (int32_t p = 0; p < order.GetCount(); ++p)
            ASSERT_EQ(order.GetRunLength(p), fresh(order, p)) << "step " << step << " position " << p;
    }
}

// Covers the order between kinds and the order within them. Ascending, it is empty, text without
// regard to case, numbers, then the boolean.
TEST(CollectionOrder, SortsMixedKindsStably) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray array;
    zo_CAttributeReference v;
    array.AddAttribute(v, zan_CString("v"), 0);
    array.AppendCases(8);
    zo_CAttributeValue yes;
    yes.SetBoolean(true);
    const zo_CAttributeValue values[] = {MakeInt(3),    MakeText("b"), zo_CAttributeValue(), MakeDouble(1),
                                         MakeText("A"), yes,           MakeText("abc"),      MakeText("ABC")};
    for (int32_t i = 0; i < 8; ++i)
        array.SetCaseValue(i, v, values[i]);
    zo_CCollectionOrder order;
    order.AppendHolder(&array);
    auto rows = [&] {
        std::string out;
        for (int32_t p = 0; p < order.GetCount(); ++p)
            out += std::to_string(order.At(p).index);
        return out;
    };
    zo_CCollectionOrderSorter(order).SortByAttribute(v, true);
    // Cases 6 and 7, "abc" and "ABC", count as equal and keep the order they had.
    EXPECT_EQ(rows(), "24671305"); // empty, A, abc, ABC, b, 1, 3, true
    // The order is built again from the array. Otherwise the second sort would start from the
    // result of the first, and equal values would show that order.
    order.Clear();
    order.AppendHolder(&array);
    zo_CCollectionOrderSorter(order).SortByAttribute(v, false);
    // This is not the first result reversed: cases 6 and 7 still come in the order 6, 7.
    EXPECT_EQ(rows(), "50316742"); // true, 3, 1, b, abc, ABC, A, empty
}

// Follows one sorter through value change, removal, appending, streaming and a change of the whole
// source. The sort puts the source cases in the order 6 1 3 4 2 0 5 7.
TEST(CaseDataSorter, RelaysAtSortedPositions) {
    SArray data{50, 10, 40, 20, 30, 60, 0, 70};
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&data.array);
    EXPECT_EQ(sorter.ToSourceIndex(3), 3);
    CRecorder recorder(sorter);
    sorter.Sort(data.x, true);
    // Sorting is announced as a value change over all eight positions: no case came or went, but
    // each position may now show another one.
    EXPECT_EQ(recorder.Take(), "Ccvl(0,8)");
    EXPECT_EQ(data.Values(sorter), "0 10 20 30 40 50 60 70 ");
    EXPECT_TRUE(sorter.RemapsCaseIndices());

    data.array.NotifyCaseData(zo_kCaseValuesChanged, 2, 1); // 40 stands at position 4
    EXPECT_EQ(recorder.Take(), "NSbg Ccvl(4,1) NSen");

    // Source cases 6 and 7 (values 0 and 70) stand at positions 0 and 7.
    data.array.RemoveCases(6, 2);
    data.array.NotifyCaseData(zo_kCasesRemoved, 6, 2);
    // The higher position is announced first. Taking out position 7 does not move position 0, so
    // both numbers hold when they are sent.
    EXPECT_EQ(recorder.Take(), "NSbg Ccrm(7,1) Ccrm(0,1) NSen");
    EXPECT_EQ(data.Values(sorter), "10 20 30 40 50 60 ");

    data.array.AppendCases(3);
    data.array.NotifyCaseData(zo_kCasesInserted, 6, 3);
    // New cases stand behind the sorted ones and are not sorted in, so the range equals the one in
    // the source.
    EXPECT_EQ(recorder.Take(), "Ccin(6,3)");
    EXPECT_EQ(sorter.GetCaseCount(), 9);

    // The sorted order round-trips; a row list that is no permutation falls back to the source's order.
    const Bytes bytes = CaptureBytes([&](auto& s) { sorter.Write(s); });
    zo_CCaseDataSorter back;
    back.SetSource(&data.array);
    // The source is already set, since the stored rows have to be checked against its cases.
    ReadBytes(bytes, [&](auto& s) { back.Read(s); });
    EXPECT_EQ(data.Values(back), data.Values(sorter));
    Bytes bad = bytes;
    bad[bad.size() - 1] = 0; // the last two rows both become row 0
    bad[bad.size() - 5] = 0;
    zo_CCaseDataSorter reset;
    reset.SetSource(&data.array);
    ReadBytes(bad, [&](auto& s) { reset.Read(s); });
    // The list is rejected as a whole. No part of the old order is used, and the nine cases of the
    // source are all present.
    EXPECT_FALSE(reset.RemapsCaseIndices());
    EXPECT_EQ(reset.GetCaseCount(), data.array.GetCaseCount());

    // A source changed as a whole keeps the order while it still has each of its cases once; with another
    // number of cases the order goes back to the source's.
    const std::string sorted = data.Values(sorter);
    data.array.NotifyCaseData(zo_kSourceChanged, 0, 1);
    EXPECT_TRUE(sorter.RemapsCaseIndices());
    EXPECT_EQ(data.Values(sorter), sorted);
    // The array is shortened without a removal notice, so the sorter still lists nine cases while
    // the source has eight. The next notice is its first chance to find out.
    data.array.RemoveCases(0, 1);
    data.array.NotifyCaseData(zo_kSourceChanged, 0, 1);
    EXPECT_FALSE(sorter.RemapsCaseIndices());
    EXPECT_EQ(sorter.GetCaseCount(), 8);
    EXPECT_EQ(data.Values(sorter), data.Values(data.array));
}

// Appended cases go to the end whatever their values, while a case inserted in the middle goes
// next to its neighbour. Both lookups must agree after each step.
TEST(CaseDataSorter, CasesAppendedToASortedSourceComeLastAndMapBothWays) {
    SArray data{30, 10, 20};
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&data.array);
    sorter.Sort(data.x, true);
    ASSERT_EQ(sorter.FromSourceIndex(0), 2);
    CRecorder recorder(sorter);
    // Goes from position to source index and back for all positions, and requires -1 for the first
    // index past the end.
    const auto mapsBothWays = [&sorter] {
        for (int32_t p = 0; p < sorter.GetCaseCount(); ++p)
            if (sorter.FromSourceIndex(sorter.ToSourceIndex(p)) != p)
                return false;
        return sorter.FromSourceIndex(sorter.GetCaseCount()) == -1;
    };
    for (int32_t k = 0; k < 3; ++k) {
        data.array.AppendCases(1);
        // The values 5, 4 and 3 are smaller than all the sorted ones, so the sorter would betray
        // itself if it sorted again.
        data.array.SetCaseValue(3 + k, data.x, MakeInt(5 - k));
        data.array.NotifyCaseData(zo_kCasesInserted, 3 + k, 1);
        EXPECT_TRUE(mapsBothWays()) << k;
    }
    EXPECT_EQ(recorder.Take(), "Ccin(3,1) Ccin(4,1) Ccin(5,1)");
    EXPECT_EQ(data.Values(sorter), "10 20 30 5 4 3 ");

    // A case inserted among the source's cases goes before the one that held its source index.
    data.array.InsertCases(1, 1);
    data.array.SetCaseValue(1, data.x, MakeInt(7));
    data.array.NotifyCaseData(zo_kCasesInserted, 1, 1);
    // Source index 1 belonged to the value 10, which stood at position 0, so the new case takes
    // position 0 and the rest move back. The 7 happens to fit there, but its value played no part.
    EXPECT_EQ(recorder.Take(), "Ccin(0,1)");
    EXPECT_EQ(data.Values(sorter), "7 10 20 30 5 4 3 ");
    EXPECT_TRUE(mapsBothWays());
}

// Empty entries and error values are held in the same block as the numbers, and the sort must
// still tell them apart and rank them below the numbers.
TEST(CollectionOrder, SortsPackedNumbersWithMissingAndErrorValues) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray array;
    zo_CAttributeReference v;
    array.AddAttribute(v, zan_CString("v"), 0);
    array.AppendCases(7);
    const double values[] = {3.0, 0, zo_MakeErrorValue(7), zo_MakeErrorValue(2), -0.0, 0.0, 1.5};
    // Case 1 is passed over and stays empty. The 0 at its place in the table is not used.
    for (int32_t i = 0; i < 7; ++i)
        if (i != 1)
            array.SetCaseValue(i, v, MakeDouble(values[i]));
    // Makes sure the column really is stored as packed doubles. Otherwise the test would pass
    // without reaching the case it is meant for.
    ASSERT_NE(v.GetAttribute()->AsCaseAttribute()->GetPackedDoubles(), nullptr);
    zo_CCollectionOrder order;
    auto rows = [&] {
        std::string out;
        for (int32_t p = 0; p < order.GetCount(); ++p)
            out += std::to_string(order.At(p).index);
        return out;
    };
    order.AppendHolder(&array);
    zo_CCollectionOrderSorter(order).SortByAttribute(v, true);
    EXPECT_EQ(rows(), "1324560"); // missing, error 2, error 7, -0 and 0 in their order, 1.5, 3
    order.Clear();
    order.AppendHolder(&array);
    zo_CCollectionOrderSorter(order).SortByAttribute(v, false);
    // Descending gives 3, 1.5, the two zeros, error 7, error 2 and the empty case. The zeros are
    // equal and stay in the order 4, 5 both ways.
    EXPECT_EQ(rows(), "0645231");
}

// A reference holds a link to a column and a name. The test shows when each of them is used and
// when the name is brought up to date.
TEST(CaseDataHolder, ReferencesResolveThroughTheOwner) {
    SArray data{1, 2};
    zo_CAttributeReference ref = data.x;
    data.array.RenameAttribute(data.x, zan_CString("Weight"));
    // The copy still carries the old name after the rename. Resolving it keeps the same column and
    // fetches the new name.
    EXPECT_EQ(ref.Name(), zan_CString("x"));
    ASSERT_TRUE(data.array.ResolveAttribute(ref));
    EXPECT_TRUE(ref == data.x);
    EXPECT_EQ(ref.Name(), zan_CString("Weight"));

    // Deleted and made again under the same name: the stored name finds the new attribute.
    data.array.DeleteAttribute(ref);
    EXPECT_FALSE(data.array.HasAttribute(ref));
    // Drops the link to the deleted column but keeps the stored name, which the next resolution
    // searches for.
    ref.Unresolve();
    zo_CAttributeReference again;
    data.array.AddAttribute(again, zan_CString("WEIGHT"), 0);
    // The stored name Weight finds WEIGHT, so this search ignores letter case as well.
    ASSERT_TRUE(data.array.ResolveAttribute(ref));
    EXPECT_TRUE(ref == again);
    // A column added to an array that already has rows gets an entry for each of them at once.
    EXPECT_EQ(again.GetAttribute()->AsCaseAttribute()->GetCaseCount(), 2);
    zo_CAttributeReference gone(zan_CString("height"));
    EXPECT_FALSE(data.array.ResolveAttribute(gone));
}

TEST(CollectionOrder, SortsAPackedColumnOfNumbersStably) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray array;
    zo_CAttributeReference v;
    array.AddAttribute(v, zan_CString("v"), 0);
    const double values[] = {2.5, -1, 0.0, 2.5, -0.0, 1e300, -1e-300, 2.5};
    array.AppendCases(8);
    for (int32_t i = 0; i < 8; ++i)
        array.SetCaseValue(i, v, MakeDouble(values[i]));
    ASSERT_NE(v.GetAttribute()->AsCaseAttribute()->GetPackedDoubles(), nullptr);
    zo_CCollectionOrder order;
    auto rows = [&] {
        std::string out;
        for (int32_t p = 0; p < order.GetCount(); ++p)
            out += std::to_string(order.At(p).index);
        return out;
    };
    order.AppendHolder(&array);
    zo_CCollectionOrderSorter(order).SortByAttribute(v, true);
    // The tiny negative number comes before both zeros, so it is not treated as zero. The zeros
    // and the three cases of 2.5 stay in row order.
    EXPECT_EQ(rows(), "16240375");
    // Sorts the result of the first sort without building the order again. Equal values stand in
    // row order there, so rows 0, 3, 7 and rows 2, 4 keep it.
    zo_CCollectionOrderSorter(order).SortByAttribute(v, false);
    EXPECT_EQ(rows(), "50372461"); // equal values keep the order they had
}

namespace {

// An array of one column "c" of the storage kind given, holding the values ("" = empty, "#n" = integer
// n, "%x" = double x, other = text), set one by one through the column.
std::unique_ptr<zo_CHomoCaseArray> ColumnArray(bool iStringKind, const std::vector<std::string>& iValues) {
    EnsureDataModelRegistered();
    auto array = std::make_unique<zo_CHomoCaseArray>();
    std::unique_ptr<zo_CHomoCaseAttribute> column =
        iStringKind ? std::make_unique<zo_CHomoCaseAttribute>(array.get(), zo_CHomoCaseAttribute::SStringTag{}, 0)
                    : std::make_unique<zo_CHomoCaseAttribute>(array.get(), 0);
    column->SetName(zan_CString("c"));
    // The column has been moved into the list, so the pointer that Add returns is used from here
    // on.
    zo_CAttribute* added = array->GetAttributeList()->Add(std::move(column));
    array->InsertCases(0, static_cast<int32_t>(iValues.size()));
    auto* c = added->AsCaseAttribute();
    for (size_t i = 0; i < iValues.size(); ++i) {
        const std::string& v = iValues[i];
        // The entry is left as it was created, which differs from storing an empty text in it.
        if (v.empty())
            continue;
        // The first character picks the kind: "#3" stores the integer 3, "%1.5" the double 1.5 and
        // "bb" the text itself.
        c->SetValue(static_cast<int32_t>(i), v[0] == '#'   ? MakeInt(std::stoi(v.substr(1)))
                                             : v[0] == '%' ? MakeDouble(std::stod(v.substr(1)))
                                                           : MakeText(v.c_str()));
    }
    return array;
}

// Describes the first column by the four letters of its storage and then by the flags and text of
// each value. Two columns with equal values in different storage give different texts.
std::string ColumnText(zo_CHomoCaseArray& iArray) {
    const auto* column = dynamic_cast<zo_CHomoCaseAttribute*>(iArray.GetAttributeList()->GetAt(0));
    const uint32_t tag = column->GetCaseData().GetArchiveID();
    std::string text = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), ':'};
    for (int32_t i = 0; i < column->GetCaseCount(); ++i) {
        zo_CAttributeValue value;
        column->GetValue(i, value);
        zan_CString shown;
        value.GetText(shown);
        text += " " + std::to_string(value.GetFlagWord()) + "/" + shown.CStr();
    }
    return text;
}

} // namespace

// Tries each of six columns as source and as target, 36 pairs in all. The bulk copy may take
// shortcuts for matching storage, and its result must be the same as setting the values singly.
TEST(HomoCaseArray, CopyingRowsAtOnceMatchesCopyingValueByValue) {
    struct SColumn {
        bool mStringKind;
        std::vector<std::string> mValues;
    };
    const std::vector<SColumn> columns = {
        {false, {"", "", "", "", "", ""}},           {false, {"#1", "", "#3", "#4", "#5", "#6"}},
        {false, {"%0.5", "%1.5", "", "%3.5", "%4", "%5"}}, {false, {"a", "#2", "", "%3.5", "b", "c"}},
        {true, {"a", "bb", "ccc", "d", "e", "f"}},    {true, {"a", "bb", "", "d", "e", "f"}}};
    for (const SColumn& from : columns) {
        for (const SColumn& to : columns) {
            // Names the pair in any failure message, since the expectations inside the loops look
            // alike for all pairs.
            SCOPED_TRACE(from.mValues[0] + from.mValues[2] + (from.mStringKind ? " text kind" : "") + " onto " +
                         to.mValues[0] + to.mValues[2] + (to.mStringKind ? " text kind" : ""));
            auto source = ColumnArray(from.mStringKind, from.mValues);
            auto atOnce = ColumnArray(to.mStringKind, to.mValues);
            auto oneByOne = ColumnArray(to.mStringKind, to.mValues);
            // Source rows 1 to 4 go onto rows 0 to 3. Rows 4 and 5 keep the target's own values,
            // so the copy has to fit in with what is already there.
            atOnce->CopyAllCaseValues(*source, 1, 0, 4);
            auto* target = oneByOne->GetAttributeList()->GetAt(0)->AsCaseAttribute();
            for (int32_t k = 0; k < 4; ++k) {
                zo_CAttributeValue value;
                source->GetAttributeList()->GetAt(0)->AsCaseAttribute()->GetValue(1 + k, value);
                // Empty values are set as well, so a filled target entry is emptied just as the
                // bulk copy must empty it.
                target->SetValue(k, value);
            }
            EXPECT_EQ(ColumnText(*atOnce), ColumnText(*oneByOne));
            // The count of filled entries decides whether a double keeps a column of numbers packed.
            for (zo_CHomoCaseArray* array : {atOnce.get(), oneByOne.get()})
                array->GetAttributeList()->GetAt(0)->AsCaseAttribute()->SetValue(5, MakeDouble(0.25));
            EXPECT_EQ(ColumnText(*atOnce), ColumnText(*oneByOne));
            // Compares whether both have a packed block, not where the blocks are. The values
            // could agree while just one of the columns could still be read in place.
            EXPECT_EQ(atOnce->GetAttributeList()->GetAt(0)->AsCaseAttribute()->GetPackedDoubles() != nullptr,
                      oneByOne->GetAttributeList()->GetAt(0)->AsCaseAttribute()->GetPackedDoubles() != nullptr);
        }
    }
}

// The single call has to give the same column as opening empty places and then filling them, for
// all 64 pairs of the eight columns.
TEST(HomoCaseArray, InsertingRowsAtRunsInOnePassMatchesOpeningThePlacesThenCopying) {
    struct SColumn {
        bool mStringKind;
        std::vector<std::string> mValues;
    };
    const std::vector<SColumn> columns = {{false, {"", "", "", "", "", ""}},
                                          {false, {"#1", "#2", "#3", "#4", "#5", "#6"}},
                                          {false, {"%0.5", "%1.5", "", "%3.5", "%4", "%5"}},
                                          {false, {"%0.5", "%1.5", "%2", "%3.5", "%4", "%5"}},
                                          {false, {"a", "#2", "", "%3.5", "b", "c"}},
                                          {true, {"a", "bb", "ccc", "d", "e", "f"}},
                                          {true, {"a", "bb", "", "d", "e", "f"}},
                                          {true, {"a", "a", "a", "a", "a", "a"}}};
    // The set holds 1, 3, 4 and 8, four places in the finished array. They take source rows 0 to 3
    // in order.
    zan_CRunSet runs;
    runs.Add(1);
    runs.AddRange(3, 4);
    runs.Add(8);
    // The same placement written as source row, target row and count: row 0 to 1, rows 1 and 2 to
    // 3 and 4, row 3 to 8. It has to be kept in step with the runs above.
    const std::vector<zo_CHomoCaseArray::SRowSpan> spans = {{0, 1, 1}, {1, 3, 2}, {3, 8, 1}};
    for (const SColumn& from : columns) {
        for (const SColumn& to : columns) {
            SCOPED_TRACE(from.mValues[0] + from.mValues[2] + (from.mStringKind ? " text kind" : "") +
                         " onto " + to.mValues[0] + to.mValues[2] + (to.mStringKind ? " text kind" : ""));
            auto source = ColumnArray(from.mStringKind, from.mValues);
            auto atOnce = ColumnArray(to.mStringKind, to.mValues);
            auto twoSteps = ColumnArray(to.mStringKind, to.mValues);
            atOnce->InsertRowsAtRuns(*source, runs);
            // The places must be opened first, because the spans count rows in the array after the
            // insertion.
            twoSteps->InsertCaseRuns(runs);
            twoSteps->CopyCaseValueSpans(*source, spans);
            // Six rows and four new ones.
            EXPECT_EQ(atOnce->GetCaseCount(), 10);
            EXPECT_EQ(ColumnText(*atOnce), ColumnText(*twoSteps));
            // The stored form too, which counts the filled entries.
            zan_CByteBuffer atOnceBytes;
            zan_CByteBuffer twoStepsBytes;
            atOnceBytes.Capture(*atOnce);
            twoStepsBytes.Capture(*twoSteps);
            EXPECT_EQ(
                std::vector<uint8_t>(atOnceBytes.GetData(), atOnceBytes.GetData() + atOnceBytes.GetSize()),
                std::vector<uint8_t>(twoStepsBytes.GetData(),
                                     twoStepsBytes.GetData() + twoStepsBytes.GetSize()));
            EXPECT_EQ(atOnce->GetAttributeList()->GetAt(0)->AsCaseAttribute()->GetPackedDoubles() != nullptr,
                      twoSteps->GetAttributeList()->GetAt(0)->AsCaseAttribute()->GetPackedDoubles() !=
                          nullptr);
        }
    }
}

// A large insertion may take another path than a small one. The seven smaller insertions serve as
// the standard.
TEST(HomoCaseArray, ManyRowsAppendedAtOnceMatchRowsAppendedInSmallSteps) {
    // Columns of every stored kind in one array, so that a large append shares them among threads.
    const std::vector<std::pair<bool, std::vector<std::string>>> columns = {
        {false, {"", "", ""}},    {false, {"#1", "", "#3"}},  {false, {"%0.5", "%1.5", ""}},
        {false, {"a", "#2", ""}}, {true, {"a", "bb", "ccc"}}, {true, {"a", "", "d"}}};
    const auto makeArray = [&] {
        EnsureDataModelRegistered();
        auto array = std::make_unique<zo_CHomoCaseArray>();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            auto column = columns[c].first ? std::make_unique<zo_CHomoCaseAttribute>(
                                                 array.get(), zo_CHomoCaseAttribute::SStringTag{}, 0)
                                           : std::make_unique<zo_CHomoCaseAttribute>(array.get(), 0);
            column->SetName(zan_CString(("c" + std::to_string(c)).c_str()));
            array->GetAttributeList()->Add(std::move(column));
        }
        // The three filled rows are there first, so the new rows are added to columns that already
        // have a storage kind and, in some, gaps.
        array->InsertCases(0, 3);
        for (std::size_t c = 0; c < columns.size(); ++c)
            for (int32_t i = 0; i < 3; ++i) {
                const std::string& v = columns[c].second[static_cast<std::size_t>(i)];
                if (!v.empty())
                    array->GetAttributeList()
                        ->GetAt(static_cast<int32_t>(c))
                        ->AsCaseAttribute()
                        ->SetValue(i, v[0] == '#'   ? MakeInt(std::stoi(v.substr(1)))
                                      : v[0] == '%' ? MakeDouble(std::stod(v.substr(1)))
                                                    : MakeText(v.c_str()));
            }
        return array;
    };
    // Takes in all the columns with their lengths, so a column that came out too short or too long
    // shows up even if its values agree.
    const auto text = [](zo_CHomoCaseArray& iArray) {
        std::string all;
        for (int32_t c = 0; c < iArray.GetAttributeList()->GetCount(); ++c) {
            zo_CCaseAttribute* column = iArray.GetAttributeList()->GetAt(c)->AsCaseAttribute();
            all += "|" + std::to_string(column->GetCaseCount()) + ":";
            for (int32_t i = 0; i < column->GetCaseCount(); ++i) {
                zo_CAttributeValue value;
                column->GetValue(i, value);
                zan_CString shown;
                value.GetText(shown);
                all += " " + std::to_string(value.GetFlagWord()) + "/" + shown.CStr();
            }
        }
        return all;
    };
    constexpr int32_t kRows = 70000;
    auto atOnce = makeArray();
    auto inSteps = makeArray();
    atOnce->InsertCases(3, kRows);
    // Each step inserts at the present end. The number of rows is a multiple of the step, so both
    // arrays finish with 70003.
    for (int32_t done = 0; done < kRows; done += 10000)
        inSteps->InsertCases(3 + done, 10000);
    ASSERT_EQ(atOnce->GetCaseCount(), 3 + kRows);
    EXPECT_EQ(text(*atOnce), text(*inSteps));
    // Values stored in the new rows afterwards, as an import stores them.
    for (zo_CHomoCaseArray* array : {atOnce.get(), inSteps.get()})
        for (int32_t c = 0; c < array->GetAttributeList()->GetCount(); ++c) {
            zo_CCaseAttribute* column = array->GetAttributeList()->GetAt(c)->AsCaseAttribute();
            // The stores go to the first new row, the last one (70002) and one in the middle, with
            // a double, an integer and a text. The double comes first, while the column is still
            // as the insertion left it.
            column->SetValue(3, MakeDouble(0.25));
            column->SetValue(2 + kRows, MakeInt(7));
            column->SetValue(kRows / 2, MakeText("z"));
        }
    EXPECT_EQ(text(*atOnce), text(*inSteps));
    zan_CByteBuffer atOnceBytes;
    zan_CByteBuffer inStepsBytes;
    atOnceBytes.Capture(*atOnce);
    inStepsBytes.Capture(*inSteps);
    // The stored form reveals differences that the texts may hide, such as a wrong count of filled
    // entries.
    EXPECT_EQ(std::vector<uint8_t>(atOnceBytes.GetData(), atOnceBytes.GetData() + atOnceBytes.GetSize()),
              std::vector<uint8_t>(inStepsBytes.GetData(), inStepsBytes.GetData() + inStepsBytes.GetSize()));
}

// A block read may work in runs, but each position must get exactly what a single read gives,
// including positions with no value.
TEST(CaseDataClient, BlockReadsGiveWhatCaseByCaseReadsGive) {
    // Runs of passing cases and gaps through a filter, a sorted order, a client over the filter, an
    // attribute the data does not know and a client without source; the bits of every value count.
    SArray data{3, 1, 1, 1, 0, 1, 0, 0, 1, 1, 7, 1, 2};
    zo_CCaseDataFilter filter;
    filter.SetSource(&data.array);
    filter.SetFilterFormula(Predicate(data, [](int32_t v) { return v != 0; }));
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&data.array);
    sorter.Sort(data.x, false);
    zo_CCaseDataClient overFilter;
    overFilter.SetSource(&filter);
    zo_CCaseDataClient detached;
    zo_CAttributeReference foreign(zan_CString("nowhere"));
    // Compared as bits because a NaN is not equal to itself. This also tells the two zeros apart.
    const auto bits = [](double iValue) { return std::bit_cast<uint64_t>(iValue); };
    for (zo_CCaseDataClient* client : {static_cast<zo_CCaseDataClient*>(&filter),
                                       static_cast<zo_CCaseDataClient*>(&sorter), &overFilter, &detached})
        for (zo_CAttributeReference* attribute : {&data.x, &foreign}) {
            // At least three positions are read, so the client without a source is asked beyond
            // its zero cases and has to fill them all the same.
            const int32_t n = std::max(client->GetCaseCount(), 3);
            std::vector<double> block(static_cast<size_t>(n));
            client->GetCaseDoubles(0, n, *attribute, block.data());
            for (int32_t i = 0; i < n; ++i) {
                // The rule for positions without a valid value is the standard quiet NaN, down to
                // its bits.
                const double one = client->IsValidCaseValue(i, *attribute)
                                       ? client->GetCaseDouble(i, *attribute)
                                       : std::numeric_limits<double>::quiet_NaN();
                EXPECT_EQ(bits(block[static_cast<size_t>(i)]), bits(one)) << i;
            }
        }
    // Three of the thirteen cases hold 0 and are left out. This guards against the filter passing
    // everything, which would leave no gaps to read across.
    EXPECT_EQ(filter.GetCaseCount(), 10);
    overFilter.SetSource(nullptr);
}

namespace {

/** A collection of ten cases, x sorting them and y to copy into, under a filter hiding x 40 and 60 and a
 * sorter by x descending. */
struct SSortedChain {
    // Builds the data before the filter and sorter are attached. The y values -1 to -10 are all
    // different, so a copied value can be told from one that stayed.
    explicit SSortedChain(bool iSorted = true) {
        EnsureDataModelRegistered();
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AddAttribute(y, zan_CString("y"), 0);
        collection.InsertCases(0, 10);
        const int32_t xs[] = {50, 10, 40, 20, 30, 60, 0, 70, 25, 35};
        for (int32_t i = 0; i < 10; ++i) {
            collection.SetCaseValue(i, x, MakeInt(xs[i]));
            collection.SetCaseValue(i, y, MakeInt(-1 - i));
        }
        filter.SetSource(&collection);
        // The formula refers to this object, which must therefore stay at its address for as long
        // as the filter has the formula.
        filter.SetFilterFormula(
            std::make_unique<CTestFormula>("not 40 or 60", [this](zo_CAttributeValue& v, int32_t root) {
                const double value = collection.GetCaseDouble(root, x);
                v.SetBoolean(value != 40 && value != 60);
            }));
        sorter.SetSource(&filter);
        if (iSorted)
            sorter.Sort(x, false);
    }
    // The sorter lets go first and the filter second, so neither gives up its source while a
    // client still hangs on it.
    ~SSortedChain() {
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    /** The collection case a sorter row shows, or -1. */
    int32_t Root(int32_t iRow) const {
        // Goes down through the sorter and then the filter, checking the row before it is used.
        // Sorted, row 0 shows x 70: the sorter gives filter position 5, and the filter gives
        // collection case 7.
        const int32_t row = sorter.ToSourceIndex(iRow);
        return row < 0 || row >= filter.GetCaseCount() ? -1 : filter.ToSourceIndex(row);
    }
    // Reads the collection directly and in its own order. The two hidden cases are included, so a
    // copy that touched them would be noticed.
    std::string Ys() {
        std::string text;
        zo_CAttributeValue value;
        zan_CString shown;
        for (int32_t i = 0; i < collection.GetCaseCount(); ++i) {
            collection.GetCaseValue(i, y, value);
            value.GetText(shown);
            text += (value.IsEmpty()    ? std::string("empty")
                     : value.IsNumber() ? std::to_string(value.GetDouble())
                                        : shown.ToStdString()) +
                    " ";
        }
        return text;
    }
    // Declared before the filter and the sorter, so it is destroyed after them.
    zo_CCollection collection{1};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    zo_CAttributeReference x;
    zo_CAttributeReference y;
};

} // namespace

// A copy through a sorted, filtered chain reaches the collection as one change, announced once, and leaves
// every case as copying case by case to the places the rows show leaves it.
TEST(CaseDataSorter, CopyingThroughASortedFilteredChainLeavesWhatCopyingCaseByCaseLeaves) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray other;
    zo_CAttributeReference v;
    other.AddAttribute(v, zan_CString("v"), 0);
    other.AppendCases(12);
    // The kinds repeat in fours: integer, double, text, empty. Nearly any stretch copied thus
    // mixes kinds and includes an entry without value.
    for (int32_t i = 0; i < 12; ++i)
        other.SetCaseValue(i, v,
                           i % 4 == 0   ? MakeInt(100 + i)
                           : i % 4 == 1 ? MakeDouble(i + 0.5)
                           : i % 4 == 2 ? MakeText("text")
                                        : zo_CAttributeValue());
    struct SCase {
        const char* what;
        // First case read from the other node. It may lie before the node's first case, as one
        // table row has it.
        int32_t otherFirst;
        // First sorter row written. Rows outside the sorter's range have no collection case and
        // are passed over in the expected result.
        int32_t first;
        int32_t count;
        bool sorted;
        // Through CopyCaseValueRuns when a step is given: the n-th of the other's cases from otherFirst, one
        // every otherStep, goes to the n-th row from first, one every rowStep.
        int32_t otherStep = 0;
        int32_t rowStep = 0;
        // From the sorter's own y: each case copied reads what the cases before it wrote.
        bool fromChain = false;
    };
    const SCase table[] = {
        {"every row", 0, 0, 8, true},
        {"rows inside", 3, 2, 4, false},
        {"past the rows", 1, 5, 6, true},
        {"before either's first case", -2, -1, 8, true},
        {"filtered, not sorted", 2, 0, 8, false},
        {"runs, sorted", 0, 0, 4, true, 2, 2},
        {"runs, filtered", 1, 1, 4, false, 2, 2},
        {"runs, gaps on the other's side", 0, 0, 6, false, 2, 1},
        {"runs, gaps on the rows' side", 2, 0, 4, false, 1, 2},
        {"the sorted rows' own values, one row down", 0, 1, 6, true, 0, 0, true},
    };
    for (const SCase& c : table) {
        // Two equal chains: the call under test changes one, the loop below changes the other case
        // by case.
        SSortedChain chain(c.sorted);
        SSortedChain expected(c.sorted);
        ASSERT_EQ(chain.sorter.RemapsCaseIndices(), c.sorted);
        CRecorder recorder(chain.collection);
        // The cast gives both branches of the conditional the same type, so that the result can be
        // bound as a reference to a node.
        zo_CCaseDataNode& from = c.fromChain ? static_cast<zo_CCaseDataNode&>(chain.sorter) : other;
        zo_CCaseDataNode& expectedFrom =
            c.fromChain ? static_cast<zo_CCaseDataNode&>(expected.sorter) : other;
        const zo_CAttributeReference& fromColumn = c.fromChain ? chain.y : v;
        const zo_CAttributeReference& expectedColumn = c.fromChain ? expected.y : v;
        // A step of zero marks a plain copy, which moves by one on both sides.
        const int32_t otherStep = c.otherStep > 0 ? c.otherStep : 1;
        const int32_t rowStep = c.rowStep > 0 ? c.rowStep : 1;
        if (c.otherStep > 0) {
            zan_CRunSet others;
            zan_CRunSet rows;
            for (int32_t n = 0; n < c.count; ++n) {
                // The two sets are filled in parallel, so the n-th member of one belongs to the
                // n-th member of the other. With a step of 2 and four cases they hold every second
                // place.
                others.Add(c.otherFirst + n * otherStep);
                rows.Add(c.first + n * rowStep);
            }
            chain.sorter.CopyCaseValueRuns(from, fromColumn, others, chain.y, rows);
        } else {
            chain.sorter.CopyCaseValues(from, fromColumn, c.otherFirst, chain.y, c.first, c.count);
        }
        // Goes upwards one case at a time, so when the chain copies from itself, later copies read
        // what earlier ones wrote. With a shift of one row down, the -8 of row 0 spreads through
        // rows 1 to 6.
        for (int32_t n = 0; n < c.count; ++n)
            if (const int32_t root = expected.Root(c.first + n * rowStep); root >= 0)
                expected.collection.CopyCaseValues(expectedFrom, expectedColumn, c.otherFirst + n * otherStep,
                                                   expected.y, root, 1);
        EXPECT_EQ(chain.Ys(), expected.Ys()) << c.what;
        // Compares with an untouched chain, so a table row that copied nothing could not pass by
        // having both sides equal.
        EXPECT_NE(expected.Ys(), SSortedChain().Ys()) << c.what << " changed nothing";
        std::string log = recorder.Take();
        if (!c.fromChain) {
            // The bracket codes contain no capital C, so one C in the log means a single notice
            // about cases. It is not demanded of the chain that copies from itself.
            EXPECT_EQ(std::count(log.begin(), log.end(), 'C'), 1) << c.what << ": " << log;
        }
    }
}
