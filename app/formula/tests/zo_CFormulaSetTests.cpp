// Formula sets and pairs: keys, bound copies, the stream form and its reader on damaged records.
#include "FormulaTestSupport.h"

#include "app/formula/zo_CFormulaSet.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/namespaces/zo_MNamespaceSource.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using namespace formula_test;

namespace {

// A set of formulas keyed by four-character codes is built, written to bytes, read into a second
// set and evaluated through its bound copies. The fixture's source supplies the namespaces for
// those copies, over one column x with the values 1 and 4. Written and Read are the two halves of
// a round trip, and Body cuts off the record's framing so that a test can compare the payload. The
// last test damages a good record and checks that a failed read leaves the target set as it was.
constexpr uint32_t kValue = zan_FourCC("pval");
constexpr uint32_t kFunction = zan_FourCC("pfun");

// The namespaces made here keep a pointer to mColumns, so the source has to outlive every set that
// asked it for one.
class CSource : public zo_MNamespaceSource {
public:
    std::unique_ptr<zo_MNamespace> NewNamespace() override
    {
        ++mMade;
        return std::make_unique<CColumnNamespace>(0, &mColumns);
    }
    SColumns mColumns;
    int mMade = 0;
};

std::unique_ptr<zo_CFormula> Formula(const std::string& iText)
{
    auto formula = std::make_unique<zo_CFormula>();
    formula->SetText(zan_CString(iText));
    return formula;
}

// Comparing the bytes with GetStreamedSize on each call means that every test that writes also
// checks the announced size.
std::vector<uint8_t> Written(const zan_MStreamable& iObject)
{
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    iObject.Write(out);
    EXPECT_EQ(static_cast<int32_t>(sink.GetBytes().size()), iObject.GetStreamedSize());
    return sink.GetBytes();
}

void Read(zan_MStreamable& ioObject, const std::vector<uint8_t>& iBytes)
{
    zan_CMemorySink sink(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    zan_CReadStream in(sink, true);
    ioObject.Read(in);
}

// The level body of a record with one level: after the zero word, the count and the 6-byte header.
std::vector<uint8_t> Body(const std::vector<uint8_t>& iRecord) { return {iRecord.begin() + 10, iRecord.end()}; }

class FormulaSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSource.mColumns.mCaseCount = 2;
        mSource.mColumns.mValues["x"] = {Num(1), Num(4)};
    }
    CSource mSource;
};

TEST_F(FormulaSet, WritesEntriesInUnsignedKeyOrderAndReadsThemBack)
{
    zo_CFormulaSet set(mSource);
    set.SetFormula(kValue, Formula(Id("x")));
    // The entries are set in the opposite order to the one expected in the stream: 'f' is below
    // 'v' in the second letter, so "pfun" must come out before "pval".
    set.SetFormula(kFunction, Formula(N(2)));
    const std::vector<uint8_t> body = Body(Written(set));
    ASSERT_GE(body.size(), 8u);
    // The level body opens with a big-endian 32-bit count, here 2, and the first key follows it
    // directly.
    EXPECT_EQ(std::vector<uint8_t>(body.begin(), body.begin() + 8),
              (std::vector<uint8_t>{0, 0, 0, 2, 'p', 'f', 'u', 'n'}));

    zo_CFormulaSet back(mSource);
    Read(back, Written(set));
    EXPECT_EQ(back.GetCount(), 2u);
    EXPECT_EQ(back.GetFormula(kValue)->GetText().ToStdString(), Id("x"));
    EXPECT_EQ(back.GetFormula(kFunction)->GetText().ToStdString(), N(2));
}

TEST_F(FormulaSet, EmptySetAndPairWithoutFormula)
{
    zo_CFormulaSet set(mSource);
    // An empty set still writes its count, so the body is four zero bytes and not nothing.
    EXPECT_EQ(Body(Written(set)), (std::vector<uint8_t>{0, 0, 0, 0}));
    zo_CFormulaSet back(mSource);
    Read(back, Written(set));
    EXPECT_EQ(back.GetCount(), 0u);

    zo_CFormulaPair pair;
    EXPECT_EQ(Body(Written(pair)), (std::vector<uint8_t>{0}));
    // A null formula is an entry of its own: Contains is true for the key and stays true after a
    // round trip. IsEmptyAt can't tell it from a key that was never set, as the check on kFunction
    // shows.
    set.SetFormula(kValue, nullptr);
    EXPECT_TRUE(set.Contains(kValue));
    Read(back, Written(set));
    EXPECT_TRUE(back.Contains(kValue));
    EXPECT_EQ(back.GetFormula(kValue), nullptr);
    EXPECT_TRUE(back.IsEmptyAt(kValue));
    EXPECT_TRUE(back.IsEmptyAt(kFunction));
}

TEST_F(FormulaSet, BoundCopiesFollowTheStoredFormula)
{
    zo_CFormulaSet set(mSource);
    set.SetFormula(kValue, Formula(Node("plus", {Id("x"), N(1)})));
    zo_CFormula* bound = set.GetBoundFormula(kValue);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(set.GetBoundFormula(kValue), bound) << "made once";
    // Case 1 has x = 4, so the bound copy gives 4 + 1 = 5.
    EXPECT_EQ(bound->EvaluateAsDouble(1), 5);
    EXPECT_EQ(set.GetFormula(kValue)->GetNamespace(), nullptr) << "the stored formula stays as it was";

    set.SetFormula(kValue, Formula(Node("times", {Id("x"), N(3)})));
    // The bound copy has to be fetched again after SetFormula: the new text gives 4 * 3 = 12,
    // where a copy kept from the old one would give 5.
    EXPECT_EQ(set.GetBoundFormula(kValue)->EvaluateAsDouble(1), 12) << "a fresh copy of the new formula";

    // A formula made on demand comes with a namespace, unlike one handed to SetFormula, but it has
    // no text, so the key still counts as empty.
    zo_CFormula* created = set.GetOrCreateFormula(kFunction);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsEmpty());
    EXPECT_NE(created->GetNamespace(), nullptr);
    EXPECT_TRUE(set.IsEmptyAt(kFunction));
    EXPECT_EQ(set.GetBoundFormula(zan_FourCC("none")), nullptr);
}

TEST_F(FormulaSet, ReadFormulasWaitForTheirNamespaces)
{
    zo_CFormulaSet set(mSource);
    set.SetFormula(kValue, Formula(Node("plus", {Id("x"), N(1)})));
    zo_CFormulaSet back(mSource);
    Read(back, Written(set));
    zo_CFormula* stored = back.GetFormula(kValue);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(dynamic_cast<zo_CFunctionNamespace*>(stored->GetNamespace()), nullptr) << "a placeholder";
    // The bound copy gets its namespace from mSource and gives 1 + 1 = 2 for case 0, while the
    // stored formula keeps its placeholder. Only RebindNamespaces gives the stored formula itself
    // a working namespace, and then case 1 yields 4 + 1 = 5.
    EXPECT_EQ(back.GetBoundFormula(kValue)->EvaluateAsDouble(0), 2) << "bound to the owner's namespace";
    EXPECT_NE(dynamic_cast<zo_CFunctionNamespace*>(stored->GetNamespace()), nullptr);
    back.RebindNamespaces(mSource);
    EXPECT_EQ(stored->EvaluateAsDouble(1), 5);
}

TEST_F(FormulaSet, DamagedRecordsFailAsFormatErrorsAndChangeNothing)
{
    zo_CFormulaSet set(mSource);
    set.SetFormula(kValue, Formula(Node("plus", {Id("x"), N(1)})));
    set.SetFormula(kFunction, Formula(N(7)));
    const std::vector<uint8_t> good = Written(set);

    // A count far beyond the bytes left is refused before anything is made.
    std::vector<uint8_t> huge = good;
    // Byte 10 is the first one after the 10 bytes that Body skips, the high byte of the count, so
    // the count becomes 0x7F000002.
    huge[10] = 0x7F;
    zo_CFormulaSet target(mSource);
    target.SetFormula(kValue, Formula(N(3)));
    EXPECT_THROW(Read(target, huge), zan_XFormatError);
    EXPECT_EQ(target.GetCount(), 1u);
    EXPECT_EQ(target.GetFormula(kValue)->GetText().ToStdString(), N(3));

    // The fixed seed makes each run produce the same damage, so a failing round number can be
    // repeated.
    std::mt19937 random(26);
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes = good;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i)
            bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        // About a quarter of the rounds also cut the record short, possibly down to no bytes at
        // all.
        if (random() % 4 == 0)
            bytes.resize(random() % bytes.size());
        zo_CFormulaSet read(mSource);
        // The set holds one known formula before the read, so a partly applied record would show
        // in the count or in the text.
        read.SetFormula(kValue, Formula(N(3)));
        try {
            Read(read, bytes);
        } catch (const std::runtime_error&) {
            // A format error, or the record reader's underflow of a level read past its end.
            EXPECT_EQ(read.GetCount(), 1u) << "round " << round;
            EXPECT_EQ(read.GetFormula(kValue)->GetText().ToStdString(), N(3)) << "round " << round;
            continue;
        }
        // Some damage still leaves a readable record, for instance a changed letter in a name.
        // Such a read may succeed, but it must not yield more than the two entries written.
        EXPECT_LE(read.GetCount(), 2u);
    }
}

} // namespace
