// The case text writer over a real collection: whole columns of plain numbers are read directly, every
// other column case by case; the bytes are those of reading and formatting each value on its own.
#include "OriginsTestSupport.h"

#include "app/collections/tests/CaseEditingTestSupport.h"
#include "app/collections/zo_CAttrFormulaChangeCmd.h"
#include "app/data/zo_ErrorValues.h"
#include "app/formula/zo_CFormula.h"
#include "app/origins/import/zo_CCaseTextWriter.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LProperty.h"
#include "framework/core/zan_XPlatformError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the case text writer against a second, slower route to the same bytes. SetUp fills a
// 300-case collection with one column each of plain numbers, fixed-format numbers, mixed kinds and
// a formula; Expected builds the text value by value, and Written runs the writer into a memory
// sink. Both read the live collection, so a test may edit it first and compare afterwards. Because
// an error in the shared data would show on both sides, some tests also look for literal pieces of
// text.
class CaseTextWriterPaths : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        zo_RegisterOrigins();
        mPeople = &NewCollection("People");
        std::vector<double> heights;
        // Multiples of 7 give whole numbers, the rest mostly long fractions: case 0 is 150, case 1
        // is 1e6/4 - 0.5 = 249999.5, case 7 is 157. No height is zero or negative, so the formula
        // 1/height below never divides by zero.
        for (int i = 0; i < 300; ++i)
            heights.push_back(i % 7 == 0 ? 150.0 + i : 1.0 / (i + 3) * 1e6 - 0.5 * i);
        mHeight = coltest::AddNumbers(*mPeople, "height", heights);
        mPeople->SetCaseValue(5, mHeight, zo_CAttributeValue()); // missing
        zo_CAttributeValue error;
        // An error value travels as a double, so case 6 sits in the number column without being an
        // ordinary number; case 5 beside it has no value at all.
        error.SetDouble(zo_MakeErrorValue(3));
        mPeople->SetCaseValue(6, mHeight, error);
        mFixed = coltest::AddNumbers(*mPeople, "weight", std::vector<double>(300, 2.0 / 3.0));
        zan_CSimplePropertyList fixed;
        zan_CGeneralFormat::SetBaseFormat(fixed, zan_CGeneralFormat::kFixed);
        zan_CGeneralFormat::SetDigits(fixed, 3);
        mPeople->SetNumberFormat(mFixed, fixed);
        mPeople->AddAttribute(mNote, zan_CString("note"), 0);
        const char* notes[] = {"plain", "has\ttab", "say \"hi\"", "two\r\nlines", nullptr};
        for (int i = 0; i < 300; ++i) {
            zo_CAttributeValue value;
            // The order of the branches decides where the patterns meet: case 15 fits both 11 and
            // 13 and becomes the boolean false. Case 2 becomes the number 2, and case 9 falls
            // through to the null note and stays empty.
            if (i % 11 == 4)
                value.SetBoolean(i % 2 == 0);
            else if (i % 13 == 2)
                value.SetDouble(i); // a number among texts
            else if (notes[i % 5] != nullptr)
                value.SetText(zan_CString(notes[i % 5]));
            mPeople->SetCaseValue(i, mNote, value);
        }
        zo_CFormula formula;
        formula.SetFromKeystrokes(zan_CString("1/height"));
        mPeople->AddAttribute(mInverse, zan_CString("inverse"), 0);
        auto* command = new zo_CAttrFormulaChangeCmd(&mDocument, *mPeople, mInverse, formula,
                                                     zo_CAttrFormulaChangeCmd::kEditFormula);
        ASSERT_TRUE(command->Post(true));
    }

    /// Each selected case's values read and formatted one by one, as the writer's text must be; at full
    /// precision finite numbers as their shortest round-trip texts; quoted, values that hold a tab, a line
    /// break or a quote in quotes.
    std::string Expected(const zan_CRunSet* iCases, bool iFullPrecision = false, bool iQuoted = false) {
        // The writer is used here only to list the columns, so both sides agree on their choice
        // and order; the values are read and formatted without it.
        zo_CCaseTextWriter columns;
        columns.CollectColumns(*mPeople);
        std::string text;
        // Walking up to the case count puts the lines in case order, whatever the order of the
        // set, and drops set members beyond the last case.
        for (std::int32_t i = 0; i < mPeople->GetCaseCount(); ++i) {
            if (iCases != nullptr && !iCases->Contains(i))
                continue;
            bool first = true;
            for (const zo_CAttributeReference& column : columns.GetColumns()) {
                // The tab goes in before the value is looked at, so an empty value still leaves
                // its cell and later columns keep their place.
                if (!first)
                    text += '\t';
                first = false;
                zo_CAttributeValue value;
                if (mPeople->IsValidCaseValue(i, column))
                    mPeople->GetCaseValue(i, column, value);
                if (value.IsEmpty())
                    continue;
                // Full precision bypasses the column's number format: a weight of 2/3 is
                // 0.6666666666666666 here and 0.667 otherwise. Infinities, NaNs and error values
                // are not finite and take the formatted route below even at full precision.
                if (iFullPrecision && value.IsNumber() && std::isfinite(value.GetDouble())) {
                    // The shortest round-trip text of a double needs at most 24 characters, so 32
                    // are enough. No terminating zero is written; the returned end pointer bounds
                    // the append.
                    char number[32];
                    text.append(number, std::to_chars(number, number + sizeof number, value.GetDouble()).ptr);
                    continue;
                }
                // Stands in for columns that have no number format of their own.
                static const zan_CSimplePropertyList kGeneral;
                const zan_CSimplePropertyList* format = mPeople->GetNumberFormat(column);
                zan_CString shown;
                zo_ValueToText(format != nullptr ? *format : kGeneral, value, shown);
                const std::string s = shown.ToStdString();
                // Quotes are added only where a reader would otherwise split the value: plain
                // stays bare, while say "hi" becomes "say ""hi""" with each inner quote doubled.
                if (!iQuoted || s.find_first_of("\t\r\n\"") == std::string::npos) {
                    text += s;
                    continue;
                }
                text += '"';
                for (char c : s)
                    text += c == '"' ? std::string("\"\"") : std::string(1, c);
                text += '"';
            }
            text += "\r\n";
        }
        return text;
    }

    /// The writer's text of the cases (all of them without a set), in blocks of the cases given (0: the
    /// default, one block for this collection).
    std::string Written(const zan_CRunSet* iCases, std::int32_t iBlockCases = 0, bool iFullPrecision = false,
                        bool iQuoted = false) {
        // The inner block ends the stream and the writer before the sink's length is taken, so
        // nothing can still add bytes when the text is read back.
        zan_CDequeSink sink;
        {
            zan_CWriteStream stream(sink, false);
            zo_CCaseTextWriter writer;
            writer.SetBlockCases(iBlockCases);
            writer.SetFullPrecision(iFullPrecision);
            writer.SetQuoting(iQuoted);
            writer.CollectColumns(*mPeople);
            if (iCases == nullptr)
                writer.WriteAllCases(stream, *mPeople);
            else
                writer.WriteCases(stream, *mPeople, *iCases);
        }
        std::string bytes(static_cast<std::size_t>(sink.GetLength()), '\0');
        sink.SetPosition(0);
        // With no bytes there is nothing to read, and the empty string is returned as it is.
        if (!bytes.empty())
            sink.Read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        return bytes;
    }

    zo_CCollection* mPeople = nullptr;
    zo_CAttributeReference mHeight;
    zo_CAttributeReference mFixed;
    zo_CAttributeReference mNote;
    zo_CAttributeReference mInverse;
};

} // namespace

TEST_F(CaseTextWriterPaths, EveryColumnKindWritesAsItsValuesReadOneByOne) {
    // Without this check a formula column that failed to compute would look the same on both
    // sides, and the comparisons below would pass without testing it.
    ASSERT_TRUE(std::isfinite(mPeople->GetCaseDouble(1, mInverse))) << "the formula column is computed";
    const std::string all = Written(nullptr);
    EXPECT_EQ(all, Expected(nullptr));
    // The tabs around the searched text pin it to a whole cell, which works because weight and
    // note both have a column on either side.
    EXPECT_NE(all.find("\t0.667\t"), std::string::npos) << "the fixed format of the column";
    EXPECT_NE(all.find("\thas\ttab\t"), std::string::npos) << "a tab inside a value is written as it is";
    EXPECT_NE(all.find("\tsay \"hi\"\t"), std::string::npos);
    EXPECT_NE(Written(nullptr, 0, false, true).find("\t\"has\ttab\"\t"), std::string::npos);

    zan_CRunSet sparse;
    // Scattered cases: the first, the missing height, the error, one from the middle and the last.
    // The run that follows starts at case 3, so it leaves out cases at the start yet still crosses
    // 5 and 6.
    for (std::int32_t i : {0, 5, 6, 77, 299})
        sparse.Add(i);
    EXPECT_EQ(Written(&sparse), Expected(&sparse));
    zan_CRunSet dense;
    dense.AddRange(3, 252);
    EXPECT_EQ(Written(&dense), Expected(&dense));

    // An edit after the write is seen by the next one.
    zo_CAttributeValue value;
    value.SetDouble(42.5);
    mPeople->SetCaseValue(0, mHeight, value);
    EXPECT_EQ(Written(nullptr), Expected(nullptr));
    // Height is the first column, so the new value opens the text. The literal shows that the edit
    // arrived, which a comparison of two equally stale texts could not.
    EXPECT_EQ(Written(nullptr).substr(0, 5), "42.5\t");
}

TEST_F(CaseTextWriterPaths, BlocksOfCasesWriteTheBytesOfOneBlock) {
    // Infinities in both number columns, beside the missing value, the error, the texts, the booleans
    // and the formula column.
    zo_CAttributeValue value;
    value.SetDouble(-std::numeric_limits<double>::infinity());
    mPeople->SetCaseValue(8, mHeight, value);
    value.SetDouble(std::numeric_limits<double>::infinity());
    mPeople->SetCaseValue(9, mFixed, value);
    value.SetDouble(-std::numeric_limits<double>::infinity());
    mPeople->SetCaseValue(10, mFixed, value);
    const std::string shown = Written(nullptr);
    ASSERT_EQ(shown, Expected(nullptr));
    const std::string full = Written(nullptr, 0, true);
    // Proves that the full precision flag changes the bytes; otherwise the block comparisons below
    // could match while the flag did nothing.
    ASSERT_NE(full, shown);
    // As a file is exported: full precision, quoted.
    const std::string exported = Written(nullptr, 0, true, true);
    ASSERT_EQ(exported, Expected(nullptr, true, true));
    // The sizes exercise uneven ends over 300 cases: 1 gives a block per case, 7 leaves a last
    // block of 6, 64 leaves 44, and 299 leaves a single case.
    for (const std::int32_t blockCases : {1, 7, 64, 299}) {
        SCOPED_TRACE(blockCases);
        EXPECT_EQ(Written(nullptr, blockCases), shown);
        EXPECT_EQ(Written(nullptr, blockCases, true), full);
        EXPECT_EQ(Written(nullptr, blockCases, true, true), exported);
    }
}

TEST_F(CaseTextWriterPaths, SelectedCasesInBlocksWriteTheBytesOfEachCaseReadAlone) {
    zan_CRunSet sparse;
    // Mixes a lone case with short runs (5-6, 77-79, 298-299), so block limits can fall inside a
    // run as well as between runs.
    for (std::int32_t i : {0, 5, 6, 77, 78, 79, 298, 299})
        sparse.Add(i);
    zan_CRunSet dense;
    dense.AddRange(3, 252);
    zan_CRunSet every;
    every.AddRange(0, 299);
    zan_CRunSet pastTheEnd; // the cases beyond the count are left out
    pastTheEnd.AddRange(290, 400);
    for (const zan_CRunSet* cases : {&sparse, &dense, &every, &pastTheEnd})
        for (const std::int32_t blockCases : {1, 3, 64}) {
            SCOPED_TRACE(testing::Message() << cases->Count() << " cases in blocks of " << blockCases);
            EXPECT_EQ(Written(cases, blockCases), Expected(cases));
            EXPECT_EQ(Written(cases, blockCases, true, true), Expected(cases, true, true));
        }
}

TEST_F(CaseTextWriterPaths, EdgeNumbersWriteAlikeOnEveryPathInEveryFormat) {
    using TLimits = std::numeric_limits<double>;
    // Signed zeros, subnormals, the ends of the range, 15 to 17 significant digits, infinities, NaNs of
    // either sign and error values with codes the error texts name and codes beyond them. (Error code 0
    // has the bits of an empty case and would keep the column out of packed doubles.)
    const double edges[] = {0.0,
                            -0.0,
                            TLimits::denorm_min(),
                            -TLimits::denorm_min(),
                            2.2250738585072009e-308,
                            TLimits::min(),
                            TLimits::max(),
                            -TLimits::max(),
                            0.1 + 0.2,
                            1.0 / 3.0,
                            -2.0 / 3.0,
                            123456789012345.0,
                            1234567890123456.7,
                            9007199254740993.0,
                            0.000123456789012345678,
                            -1e100,
                            TLimits::infinity(),
                            -TLimits::infinity(),
                            TLimits::quiet_NaN(),
                            -TLimits::quiet_NaN(),
                            zo_MakeErrorValue(4),
                            zo_MakeErrorValue(9),
                            zo_MakeErrorValue(10),
                            zo_MakeErrorValue(255)};
    std::vector<double> values;
    // The 24 edge values repeat, so each comes at least 12 times. Case 3 loses its value below,
    // but the same edge returns at case 27.
    for (std::size_t i = 0; i < 300; ++i)
        values.push_back(edges[i % std::size(edges)]);
    const zo_CAttributeReference edge = coltest::AddNumbers(*mPeople, "edge", values);
    mPeople->SetCaseValue(3, edge, zo_CAttributeValue()); // missing

    struct SFormat {
        const char* mName;
        std::uint32_t mBase;  // 0: general notation
        std::int32_t mDigits; // < 0: the default
        bool mParentheses;
    };
    const SFormat formats[] = {
        {"default", 0, -1, false},
        {"general 15", 0, 15, false},
        {"general 16", 0, 16, false},
        {"general 17", 0, 17, false},
        {"fixed 0", zan_CGeneralFormat::kFixed, 0, false},
        {"fixed 20", zan_CGeneralFormat::kFixed, 20, false},
        {"scientific 17", zan_CGeneralFormat::kScientific, 17, false},
        {"engineering 4", zan_CGeneralFormat::kEngineering, 4, false},
        {"general 17 (-)", 0, 17, true},
    };
    zan_CRunSet sparse;
    // Picks 0.0 and -0.0 twice (cases 0, 1, 24, 25), the missing case 3, a NaN at 18, an error
    // value at 21 and, as 299 % 24 is 11, 123456789012345 at the end.
    for (std::int32_t i : {0, 1, 3, 18, 21, 24, 25, 299})
        sparse.Add(i);
    for (const SFormat& f : formats) {
        zan_CSimplePropertyList format;
        if (f.mBase != 0)
            zan_CGeneralFormat::SetBaseFormat(format, f.mBase);
        // Zero digits is a real setting, used by "fixed 0", so a negative number marks the
        // default. The "default" row sets no property and hands over an empty list.
        if (f.mDigits >= 0)
            zan_CGeneralFormat::SetDigits(format, f.mDigits);
        if (f.mParentheses)
            format.SetProperty(zan_CGeneralFormat::kNegativeInParenthesesKey,
                               std::make_unique<zan_CBolFProperty>(true));
        mPeople->SetNumberFormat(edge, format);
        for (const bool full : {false, true}) {
            SCOPED_TRACE(std::string(f.mName) + (full ? ", full precision" : ""));
            // Computed once per format and precision, then compared with each division into
            // blocks, which must not show in the bytes.
            const std::string expected = Expected(nullptr, full);
            EXPECT_EQ(Written(nullptr, 0, full), expected) << "one block";
            for (const std::int32_t blockCases : {1, 7})
                EXPECT_EQ(Written(nullptr, blockCases, full), expected) << "blocks of " << blockCases;
            EXPECT_EQ(Written(&sparse, 0, full), Expected(&sparse, full)) << "selected cases";
        }
    }
}

namespace {

/// Takes the bytes until it would hold more than the limit, then fails every write, counting them.
class CFailingSink : public zan_CSink {
public:
    explicit CFailingSink(std::size_t iLimit) : mLimit(iLimit) {}
    void Read(void*, std::int32_t) override {}
    void Write(const void*, std::int32_t iByteCount) override {
        // A write is taken whole or not at all: one that would pass the limit leaves mTaken
        // unchanged, so mTaken never exceeds mLimit. The failure is counted before the throw
        // leaves the method.
        if (mTaken + static_cast<std::size_t>(iByteCount) > mLimit) {
            ++mFailures;
            throw zan_XPlatformError(28);
        }
        mTaken += static_cast<std::size_t>(iByteCount);
    }
    std::size_t mTaken = 0;
    int mFailures = 0;

private:
    std::size_t mLimit;
};

} // namespace

TEST_F(CaseTextWriterPaths, AFailedWriteOfABlockStopsTheWholeWrite) {
    const std::size_t size = Written(nullptr).size();
    // The write breaks at the first bytes, midway, and at the very end, where one byte of room is
    // lacking. A limit equal to the size would let everything through.
    for (const std::size_t limit : {std::size_t{0}, size / 2, size - 1}) {
        SCOPED_TRACE(limit);
        CFailingSink sink(limit);
        // Declared after the sink, so the stream is destroyed first and never outlives what it
        // writes to.
        zan_CWriteStream stream(sink, false);
        zo_CCaseTextWriter writer;
        // Blocks of 5 split the 300 cases into 60, so an early failure leaves many blocks that a
        // writer which carried on would still try to write.
        writer.SetBlockCases(5);
        writer.CollectColumns(*mPeople);
        EXPECT_THROW(writer.WriteAllCases(stream, *mPeople), zan_XPlatformError);
        EXPECT_EQ(sink.mFailures, 1) << "no block is written after the failure";
    }
}
