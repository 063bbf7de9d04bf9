// Tests of case attributes: the column kind they keep, formulas, registration and streaming.
#include "app/data/attributes/zo_CAttributeArchiver.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/cases/zo_CHomoCaseDataArchiver.h"
#include "app/data/cases/zo_CStorageNumberScope.h"
#include "app/data/attributes/zo_CThingAttribute.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/cases/zo_LNumericCaseData.h"

#include "DataTestSupport.h"

#include "framework/core/zan_UFourCC.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how a case column changes the storage behind it and what survives each change. KindOf
// reads the storage's four-character archive id, and the tests follow it as values go in: a typed
// column turns into generic GnCA once a value does not fit, and a formula turns it into FrCA. A
// formula column holds nothing until PrepareCase has run for a case, and it registers itself with
// the registry that its formula's namespace supplies. The data model has to be registered before a
// column is used, which the tests or their reading helper do first.
std::string KindOf(const zo_CHomoCaseAttribute& iColumn) {
    const uint32_t tag = iColumn.GetCaseData().GetArchiveID();
    // Unpacks the 32-bit tag from its highest byte down, so it reads in the order the characters
    // are written in the code.
    return {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
}

std::unique_ptr<zo_MFormula> Formula(const char* iText, CTestFormula::Evaluator iEvaluator,
                                     zo_CAttrFormulaRegistry* iRegistry = nullptr) {
    auto formula = std::make_unique<CTestFormula>(iText, std::move(iEvaluator));
    // The namespace is attached before the formula reaches a column, because SetFormula looks
    // there for the registry to join.
    formula->AdoptNamespace(std::make_unique<CTestNamespace>(iRegistry));
    return formula;
}

template <class T> zo_CHomoCaseAttribute ReadColumnOfKind(const std::vector<double>& iValues) {
    // A column stored with a numeric tag, as only a document can make one.
    EnsureDataModelRegistered();
    // T picks the kind: int32_t gives IntC. The storage is filled directly, written by the
    // archiver, and read into a column.
    zo_LNumericCaseData<T> data;
    data.InsertCases(0, static_cast<int32_t>(iValues.size()));
    for (size_t i = 0; i < iValues.size(); ++i)
        data.SetDouble(static_cast<int32_t>(i), iValues[i]);
    // Starts out generic; ReadLevel then replaces its storage with the kind named in the bytes.
    zo_CHomoCaseAttribute column(nullptr, 0);
    const Bytes level =
        CaptureBytes([&](auto& s) { zo_CHomoCaseDataArchiver::Instance().WriteCaseData(s, data); });
    ReadBytes(level, [&](auto& s) { column.ReadLevel(s); });
    return column;
}

} // namespace

TEST(CaseAttribute, KindTransitions) {
    EnsureDataModelRegistered();
    zo_CHomoCaseAttribute text(nullptr, zo_CHomoCaseAttribute::SStringTag{}, 0);
    text.InsertCases(0, 2);
    text.SetText(0, zan_CString("abc"));
    EXPECT_EQ(KindOf(text), "StrC");
    text.SetEmpty(1);
    EXPECT_EQ(KindOf(text), "StrC");
    // Text storage cannot hold a number, so the column goes generic and has to carry "abc" over.
    text.SetDouble(1, 1.5);
    EXPECT_EQ(KindOf(text), "GnCA");
    zan_CString kept;
    text.GetText(0, kept);
    EXPECT_EQ(kept, zan_CString("abc"));

    zo_CHomoCaseAttribute emptied(nullptr, zo_CHomoCaseAttribute::SStringTag{}, 0);
    emptied.InsertCases(0, 1);
    // Unlike SetEmpty above, SetValue with an empty value widens a text column to generic.
    emptied.SetValue(0, zo_CAttributeValue());
    EXPECT_EQ(KindOf(emptied), "GnCA");

    zo_CHomoCaseAttribute number(nullptr, zo_CHomoCaseAttribute::SDoubleTag{}, 0);
    number.InsertCases(0, 2);
    number.SetDouble(0, 2.5);
    EXPECT_EQ(KindOf(number), "RelC");
    // The error is a NaN with code 7. The column goes generic to keep that code, and 2.5 in the
    // other case must survive the move.
    number.SetValue(1, MakeDouble(zo_MakeErrorValue(7)));
    EXPECT_EQ(KindOf(number), "GnCA");
    EXPECT_EQ(zo_ErrorCodeOf(number.GetDouble(1)), 7);
    EXPECT_EQ(number.GetDouble(0), 2.5);

    zo_CHomoCaseAttribute plain(nullptr, 0);
    // A bare zo_MFormula counts as no formula: the storage stays generic and HasFormula is false.
    plain.SetFormula(std::make_unique<zo_MFormula>());
    EXPECT_EQ(KindOf(plain), "GnCA");
    EXPECT_FALSE(plain.HasFormula());
}

TEST(CaseAttribute, SentinelsAndInfinitiesSurviveWideningAndSaving) {
    auto ints = ReadColumnOfKind<int32_t>({1, 2});
    EXPECT_EQ(KindOf(ints), "IntC");
    // INT32_MIN fits an int32_t, but it is also what a missing value reads as. The column
    // therefore widens, so that the case remains a number and does not turn empty.
    ints.SetValue(1, MakeInt(INT32_MIN));
    EXPECT_EQ(KindOf(ints), "GnCA");
    EXPECT_TRUE(ints.IsNumber(1));
    EXPECT_EQ(ints.GetDouble(1), -2147483648.0);

    auto shorts = ReadColumnOfKind<int16_t>({1});
    // The same rule for 16 bits: -32768, the smallest int16_t, forces generic storage.
    shorts.SetDouble(0, -32768);
    EXPECT_EQ(KindOf(shorts), "GnCA");
    EXPECT_EQ(shorts.GetDouble(0), -32768.0);

    zo_CHomoCaseAttribute reals(nullptr, zo_CHomoCaseAttribute::SDoubleTag{}, 0);
    reals.InsertCases(0, 3);
    reals.SetDouble(0, INFINITY);
    reals.SetDouble(1, -INFINITY);
    // The text forces the widening, so both infinities have to pass from double storage into
    // generic values unharmed.
    reals.SetText(2, zan_CString("x"));
    EXPECT_EQ(KindOf(reals), "GnCA");
    EXPECT_EQ(reals.GetDouble(0), INFINITY);
    EXPECT_EQ(reals.GetDouble(1), -INFINITY);

    // Both columns are generic by now, so this round trip shows that the widened numbers also
    // survive saving.
    for (zo_CHomoCaseAttribute* column : {&ints, &reals}) {
        const Bytes bytes = CaptureBytes([&](auto& s) { column->Write(s); });
        zo_CHomoCaseAttribute back(nullptr, 0);
        ReadBytes(bytes, [&](auto& s) { back.Read(s); });
        for (int32_t i = 0; i < column->GetCaseCount(); ++i) {
            EXPECT_EQ(back.IsNumber(i), column->IsNumber(i));
            if (column->IsNumber(i)) {
                EXPECT_EQ(back.GetDouble(i), column->GetDouble(i));
            }
        }
    }
}

TEST(CaseAttribute, FormulaOnAndOff) {
    EnsureDataModelRegistered();
    zo_CAttrFormulaRegistry registry;
    zo_CHomoCaseAttribute column(nullptr, 0);
    column.InsertCases(0, 3);
    column.SetValue(0, MakeText("old"));
    column.SetFormula(Formula(
        "2i",
        [](zo_CAttributeValue& v, int32_t i) {
            // One failing case among good ones, so that the formula column holds an error beside
            // ordinary results.
            if (i == 1)
                v.SetDouble(std::nan(""));
            else
                v.SetInteger(2 * i);
        },
        &registry));
    EXPECT_EQ(KindOf(column), "FrCA");
    EXPECT_TRUE(registry.IsRegistered(&column));
    EXPECT_TRUE(column.IsEmpty(0)); // stored values dropped; nothing computed yet
    for (int32_t i = 0; i < 3; ++i)
        column.PrepareCase(i, i);
    EXPECT_EQ(column.GetDouble(2), 4.0);

    // SetValue on a formula column leaves the formula and its storage in place, in contrast to
    // SetText at the end of this test.
    column.SetValue(0, MakeInt(9));
    EXPECT_EQ(KindOf(column), "FrCA");

    // A new formula replaces the old one in the same storage and registers again.
    column.SetFormula(Formula(
        "3i", [](zo_CAttributeValue& v, int32_t i) { v.SetInteger(3 * i); }, &registry));
    EXPECT_TRUE(registry.IsRegistered(&column));
    for (int32_t i = 0; i < 3; ++i)
        column.PrepareCase(i, i);
    EXPECT_EQ(column.GetDouble(2), 6.0);

    // A copy has its own formula and is not registered.
    {
        auto copy = column.Clone();
        EXPECT_TRUE(copy->HasFormula());
        EXPECT_NE(copy->GetFormula(), column.GetFormula());
        // Checked while the copy is alive: the count stays 1, so cloning did not add a second
        // entry.
        EXPECT_EQ(registry.GetCount(), 1);
    }

    // Removing the formula keeps the computed values, errors becoming empty.
    column.SetFormula(Formula(
        "err",
        [](zo_CAttributeValue& v, int32_t i) {
            if (i == 1)
                v.SetDouble(std::nan(""));
            else
                v.SetInteger(i);
        },
        &registry));
    for (int32_t i = 0; i < 3; ++i)
        column.PrepareCase(i, i);
    // A null formula turns the column back to generic storage. Case 2 keeps its computed 2, while
    // the NaN of case 1 becomes an empty value.
    column.SetFormula(nullptr);
    EXPECT_EQ(KindOf(column), "GnCA");
    EXPECT_FALSE(registry.IsRegistered(&column));
    EXPECT_EQ(column.GetDouble(2), 2.0);
    EXPECT_TRUE(column.IsEmpty(1));

    // SetText on a formula column drops the formula and keeps what was computed.
    column.SetFormula(Formula(
        "k", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(5); }, &registry));
    column.PrepareCase(0, 0);
    // The text goes into case 1, so case 0 can show that its computed 5 outlived the formula.
    column.SetText(1, zan_CString("typed"));
    EXPECT_EQ(KindOf(column), "GnCA");
    EXPECT_FALSE(registry.IsRegistered(&column));
    EXPECT_EQ(column.GetDouble(0), 5.0);
}

TEST(CaseAttribute, RegistrationNeedsACaseDataNamespace) {
    EnsureDataModelRegistered();
    zo_CAttrFormulaRegistry registry;
    {
        zo_CHomoCaseAttribute column(nullptr, 0);
        auto other = std::make_unique<CTestFormula>("x", [](zo_CAttributeValue&, int32_t) {});
        // The false makes a namespace that does not count as one for case data, so the column
        // stays unregistered although a registry is at hand.
        other->AdoptNamespace(std::make_unique<CTestNamespace>(&registry, false));
        column.SetFormula(std::move(other));
        EXPECT_FALSE(registry.IsRegistered(&column));
        // Replacing the namespace is enough to register the column; the formula need not be set
        // again.
        column.AdoptNamespace(std::make_unique<CTestNamespace>(&registry));
        EXPECT_TRUE(registry.IsRegistered(&column));
        // A formula with empty text takes the column out of the registry even though its namespace
        // would allow registration.
        auto empty = std::make_unique<CTestFormula>("", [](zo_CAttributeValue&, int32_t) {});
        empty->AdoptNamespace(std::make_unique<CTestNamespace>(&registry));
        column.SetFormula(std::move(empty));
        EXPECT_FALSE(registry.IsRegistered(&column));
        column.SetFormula(Formula(
            "y", [](zo_CAttributeValue&, int32_t) {}, &registry));
        // The column is still registered when the block ends, so the count of 0 afterwards can
        // only come from its destructor.
        EXPECT_TRUE(registry.IsRegistered(&column));
    }
    EXPECT_EQ(registry.GetCount(), 0); // the destructor unregisters
}

TEST(CaseAttribute, InstantiateAndCopy) {
    EnsureDataModelRegistered();
    // Flags of 3 and a name are given so the checks below can show that neither passes to the
    // single-case attribute; only the value does.
    zo_CHomoCaseAttribute column(nullptr, 3);
    column.SetName(zan_CString("height"));
    column.InsertCases(0, 2);
    column.SetValue(1, MakeText("tall"));
    auto thing = column.InstantiateForCase(1, nullptr);
    // An ASSERT, since the lines below dereference both the object and its thing-attribute view.
    ASSERT_TRUE(thing && thing->AsThingAttribute());
    zo_CAttributeValue value;
    thing->AsThingAttribute()->GetValue(value);
    EXPECT_TRUE(value == MakeText("tall"));
    EXPECT_EQ(thing->GetFlags(), 0);
    EXPECT_TRUE(thing->Name().IsEmpty());
}

TEST(CaseAttribute, ColumnThatFailsToReadStaysValid) {
    EnsureDataModelRegistered();
    zo_CHomoCaseAttribute column(nullptr, 0);
    column.InsertCases(0, 3);
    column.SetValue(0, MakeInt(1));
    // A storage of an unknown kind: the column keeps an empty generic storage.
    const Bytes unknown = {'Z', 'z', 'z', 'z', 0x00, 0x00, 0x00, 0x00};
    // An unknown tag does not throw; the three cases held before are gone and the column is left
    // empty.
    ReadBytes(unknown, [&](auto& s) { column.ReadLevel(s); });
    EXPECT_EQ(KindOf(column), "GnCA");
    EXPECT_EQ(column.GetCaseCount(), 0);
    // A storage whose record is cut short: the failure passes on and the column is still usable.
    column.InsertCases(0, 1);
    // The tag is a known one, but the bytes end just after HmCD, so the read fails midway through
    // the record.
    const Bytes cut = {'R', 'e', 'l', 'C', 0x00, 0x00, 0x00, 0x03, 'H', 'm', 'C', 'D'};
    EXPECT_ANY_THROW(ReadBytes(cut, [&](auto& s) { column.ReadLevel(s); }));
    EXPECT_EQ(KindOf(column), "GnCA");
    // Adding two cases first makes index 1 valid whatever count the failed read left behind.
    column.InsertCases(0, 2);
    column.SetValue(1, MakeInt(4));
    EXPECT_EQ(column.GetDouble(1), 4.0);
}
