// An operand nugget made by its class's creator: empty number format and no operand, also after a record.
#include "InferenceTestSupport.h"

#include "app/formula/evaluation/zo_COperand.h"
#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_RegisterInference.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/text/zan_CNuggetArchiver.h"

#include <gtest/gtest.h>

using namespace inference_test;

TEST(OperandNuggetConstruction, TheCreatorsNuggetReadsBackWithoutOperandOrFormat) {
    EnsureRegistered();
    zo_RegisterInference();
    zo_COperandNugget fresh;
    EXPECT_EQ(fresh.GetOperand(), nullptr);
    EXPECT_EQ(fresh.GetFormat().GetCount(), 0);

    zo_COperand operand(kNames, 32, 2.5, 0, true);
    zo_COperandNugget written(&operand, true);
    written.SetDigits(3);
    ASSERT_GT(written.GetFormat().GetCount(), 0);

    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CNuggetArchiver::Get().Write(out, written);
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    const auto read = zan_CNuggetArchiver::Get().ReadObject(in, nullptr);
    auto* nugget = dynamic_cast<zo_COperandNugget*>(read.get());
    ASSERT_NE(nugget, nullptr);
    EXPECT_EQ(nugget->GetOperand(), nullptr);
    EXPECT_EQ(nugget->GetFormat().GetCount(), 0);
    // Without an operand, making the text gives none and a commit does nothing.
    nugget->UpdateTextFromValue();
    zan_CString text;
    nugget->GetText(text);
    EXPECT_TRUE(text.IsEmpty());
    nugget->UpdateValueFromText();
    EXPECT_EQ(operand.GetValue().GetDouble(), 2.5);
}
