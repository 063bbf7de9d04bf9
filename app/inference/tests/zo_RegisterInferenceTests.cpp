// Start-up registration, and mutated stored records that must read as a format error or a valid object.
#include "InferenceTestSupport.h"

#include "app/inference/zo_CCategoryChoiceNugget.h"
#include "app/inference/zo_CFormulaValueNugget.h"
#include "app/inference/zo_CFormulaWindowValueEditor.h"
#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_CPValueNugget.h"
#include "app/inference/zo_CResourceChoiceNugget.h"
#include "app/inference/zo_RegisterInference.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CLimitingReadSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/text/zan_CNuggetArchiver.h"
#include "framework/ui/text/zan_CNuggetState.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>

using namespace inference_test;

namespace {

using Bytes = std::vector<uint8_t>;

// The writer runs to completion inside this call, so a lambda that captures locals by reference is
// fine here. The stream gets the same flag as the streams in ReadRaisesFormatError; keep the two
// alike so that captured bytes are read the way they were written.
Bytes Capture(const std::function<void(zan_CWriteStream&)>& iWrite)
{
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    iWrite(out);
    return sink.GetBytes();
}

/** Reads the bytes with the reader; answers whether it refused them. */
bool ReadRaisesFormatError(const Bytes& iBytes, const std::function<void(zan_CReadStream&)>& iRead)
{
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    out.WriteBytes(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    // Writing left the sink's position behind the last byte; the reader has to start at the first.
    sink.SetPosition(0);
    // Documents are read through a sink that refuses reads past the end of the data.
    zan_CLimitingReadSink limited(sink, static_cast<int32_t>(iBytes.size()));
    zan_CReadStream in(limited, true);
    // Two exception types count as a refusal. Anything else that the reader throws passes through
    // here and fails the test, so a damaged record that ends in, say, std::bad_alloc is not
    // mistaken for a proper format error.
    try {
        iRead(in);
    } catch (const zan_XFormatError&) {
        return true;
    } catch (const std::underflow_error&) {
        return true; // a record or level shorter than its contents
    }
    return false;
}

} // namespace

TEST(RegisterInference, EveryReportNuggetKindIsRegistered)
{
    // Registering twice is deliberate: the checks below run after the second call, so a repeated
    // registration must leave every kind usable.
    zo_RegisterInference();
    zo_RegisterInference();
    const zan_CNuggetArchiver& archiver = zan_CNuggetArchiver::Get();
    for (const uint32_t code : {zo_COperandNugget::kClassID, zo_CPValueNugget::kClassID, zo_CFormulaValueNugget::kClassID,
                                zo_CResourceChoiceNugget::kClassID, zo_CCategoryChoiceNugget::kClassID}) {
        EXPECT_TRUE(archiver.IsRegistered(code)) << code;
        const auto made = archiver.Create(code, nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetArchiveID(), code) << "the creator makes its own kind";
    }
    // "Change formula for value..." opens the formula editor window.
    EXPECT_EQ(zo_MFormulaValueEditor::Get(), &zo_CFormulaWindowValueEditor::Get());
}

TEST(RegisterInference, MutatedRecordsReadAsFormatErrorsOrValidObjects)
{
    EnsureRegistered();
    zo_RegisterInference();
    // Declared before the nuggets that are built on its operands, so it is destroyed after them.
    zo_COperandList list;
    auto* operand = new zo_COperand(kNames, 32, 1.0, 0, true);
    list.AddOperand(operand);
    zo_CFormulaValue* formulaValue = AddFormulaValue(list, 9, "count1+2");

    std::vector<std::unique_ptr<zan_CTextNugget>> nuggets;
    nuggets.push_back(std::make_unique<zo_COperandNugget>(operand, true));
    nuggets.push_back(std::make_unique<zo_CPValueNugget>(operand, true));
    nuggets.push_back(std::make_unique<zo_CFormulaValueNugget>(formulaValue, true));
    nuggets.push_back(std::make_unique<zo_CResourceChoiceNugget>(operand, 843, 2, 3, true));
    nuggets.push_back(std::make_unique<zo_CCategoryChoiceNugget>(operand, nullptr, nullptr, true));

    // The bytes of one undamaged record together with the reader that understands that kind of
    // record.
    struct SRecord {
        Bytes mGolden;
        std::function<void(zan_CReadStream&)> mRead;
    };
    std::vector<SRecord> records;
    for (const auto& nugget : nuggets)
        records.push_back({Capture([&](zan_CWriteStream& s) { zan_CNuggetArchiver::Get().Write(s, *nugget); }),
                           [](zan_CReadStream& s) {
                               // The archiver may return null for damaged bytes without throwing,
                               // which counts as a valid outcome; a state is asked for when there
                               // is an object, to show that it can be used.
                               const auto read = zan_CNuggetArchiver::Get().ReadObject(s, nullptr);
                               if (read)
                                   (void)read->CreateState(); // inert: no operand to capture
                           }});
    // One target takes all the rounds for this record. A read that throws halfway must therefore
    // leave it fit for the next read.
    zo_COperand target(kNames, 0, 0.0, 0, true);
    records.push_back({Capture([&](zan_CWriteStream& s) { operand->WriteTo(s); }),
                       [&](zan_CReadStream& s) { target.ReadFrom(s); }});
    zo_CFormulaValue* targetValue = AddFormulaValue(list, 10, "0");
    records.push_back({Capture([&](zan_CWriteStream& s) { formulaValue->WriteTo(s); }),
                       [&](zan_CReadStream& s) { targetValue->ReadFrom(s); }});

    // The seed is fixed and the standard defines the generator's sequence, so each run makes the
    // same mutations and a failure can be repeated.
    std::mt19937 random(41);
    int formatErrors = 0;
    for (const SRecord& record : records) {
        // The undamaged record must read first; otherwise refusals of its mutations would prove
        // nothing.
        ASSERT_FALSE(ReadRaisesFormatError(record.mGolden, record.mRead));
        for (int round = 0; round < 300; ++round) {
            Bytes mutated = record.mGolden;
            // One to three changes: a draw of 7 gives 7 % 3 = 1, so two bytes are overwritten.
            // Positions may repeat and a new value may equal the old one, so a round can leave the
            // record as it was. That is why a single round is not required to be refused.
            const int changes = 1 + static_cast<int>(random() % 3);
            for (int i = 0; i < changes; ++i)
                mutated[random() % mutated.size()] = static_cast<uint8_t>(random());
            formatErrors += ReadRaisesFormatError(mutated, record.mRead);
        }
    }
    // Seven records of 300 rounds make 2100 reads. At least one must be refused, which shows that
    // the mutations do reach the format checks.
    EXPECT_GT(formatErrors, 0);
}
