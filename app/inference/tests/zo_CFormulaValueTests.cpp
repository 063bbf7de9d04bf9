// Formula values: following operands and global values, the free name, self-reference and the record.
#include "InferenceTestSupport.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <gtest/gtest.h>

using namespace inference_test;

namespace {

// The numbers pick names out of `kNames`. The tests depend on 7 giving "count1" and 9 giving
// "sampleMean", because the formulas below are typed with those names and must find the operands
// made from these numbers.
constexpr int32_t kCount1 = 7;
constexpr int32_t kSampleMean = 9;
constexpr int32_t kMean1 = 10;
constexpr int32_t kMean2 = 11;
constexpr int32_t kNullMean = 34;

// gtest builds a new fixture for each test, so every test starts with an empty list. Operands are
// made with `new` and passed to the list; no test deletes one itself.
class FormulaValue : public ::testing::Test {
protected:
    void SetUp() override { EnsureRegistered(); }
    zo_COperandList mList;
};

} // namespace

TEST_F(FormulaValue, FollowsOperandsAndTheFreeName)
{
    zo_CFormulaValue* twenty = AddFormulaValue(mList, kSampleMean, "20");
    EXPECT_EQ(twenty->GetValue().GetDouble(), 20);
    EXPECT_EQ(twenty->GetName().ToStdString(), "sampleMean");

    auto* count = new zo_COperand(kNames, kCount1, 4.0, 0, true);
    mList.AddOperand(count);
    zo_CFormulaValue* next = AddFormulaValue(mList, kNullMean, "count1+1");
    EXPECT_EQ(next->GetValue().GetDouble(), 5);
    SRecorder recorder;
    // The recorder is attached after the first evaluation, so its count covers later changes only.
    recorder.ListenTo(*next, zan_kValueChangedCode);
    count->SetDoubleValue(9);
    EXPECT_EQ(next->GetValue().GetDouble(), 10);
    count->SetIntegerValue(9);
    EXPECT_EQ(recorder.mCodes.size(), 1U) << "an equal result notifies nobody";

    // 11-1 is 10, the value already held, so a new formula alone sends nothing. The next one gives
    // 9*2 = 18 and is the second notification.
    next->SetFormula(TypedFormula(mList, "11-1"));
    EXPECT_EQ(recorder.mCodes.size(), 1U);
    next->SetFormula(TypedFormula(mList, "count1*2"));
    EXPECT_EQ(next->GetValue().GetDouble(), 18);
    EXPECT_EQ(recorder.mCodes.size(), 2U);

    EXPECT_EQ(AddFormulaValue(mList, kMean1, "y+1")->GetValue().GetDouble(), 1) << "the free name is 0";
    const zo_CAttributeValue unresolved = AddFormulaValue(mList, kMean2, "y+z")->GetValue();
    EXPECT_EQ(ErrorCode(unresolved), zo_ErrorCodeOf(zo_NameErrorValue()));
}

TEST_F(FormulaValue, FollowsGlobalValues)
{
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kDocument);
    {
        zo_CAttributeValue two;
        two.SetDouble(2);
        zo_CGlobalValue slider(zan_CString("h"), two);
        scope.AddGlobal(slider);
        zo_CFormulaValue* value = AddFormulaValue(mList, kSampleMean, "h*3");
        EXPECT_EQ(value->GetValue().GetDouble(), 6);
        zo_CAttributeValue five;
        five.SetDouble(5);
        slider.SetValue(five);
        EXPECT_EQ(value->GetValue().GetDouble(), 15);
        // `slider` dies at the end of this block, but `mList` lives as long as the fixture. The
        // formula that follows h therefore goes first, then the global leaves the scope, and last
        // the scope itself is destroyed.
        mList.DeleteAllOperands();
        scope.RemoveGlobal(slider);
    }
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
}

TEST_F(FormulaValue, SelfReferenceIsCircular)
{
    // Starting from the constant 0 puts the name in the list before a formula refers to it.
    zo_CFormulaValue* self = AddFormulaValue(mList, kSampleMean, "0");
    self->SetFormula(TypedFormula(mList, "sampleMean+1"));
    EXPECT_EQ(ErrorCode(self->GetValue()), zo_CFormulaValue::kCircularReferenceError);

    zo_CFormulaValue* first = AddFormulaValue(mList, kMean1, "0");
    zo_CFormulaValue* second = AddFormulaValue(mList, kMean2, "0");
    // With mean2 still 0 this is 0+1 = 1 and no circle exists. The second formula closes it, and
    // the error must then reach `first` too, although its own formula was not touched.
    first->SetFormula(TypedFormula(mList, "mean2+1"));
    EXPECT_EQ(first->GetValue().GetDouble(), 1);
    second->SetFormula(TypedFormula(mList, "mean1+1"));
    EXPECT_EQ(ErrorCode(second->GetValue()), zo_CFormulaValue::kCircularReferenceError);
    EXPECT_EQ(ErrorCode(first->GetValue()), zo_CFormulaValue::kCircularReferenceError);

    zan_CString text;
    self->GetValueText(text);
    EXPECT_EQ(text.ToStdString(), "#Circular reference#");
}

TEST_F(FormulaValue, RecordKeepsTheStoredValue)
{
    auto* count = new zo_COperand(kNames, kCount1, 4.0, 0, true);
    mList.AddOperand(count);
    zo_CFormulaValue* source = AddFormulaValue(mList, kSampleMean, "count1+1");
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    source->WriteTo(out);
    EXPECT_EQ(static_cast<int32_t>(sink.GetBytes().size()), source->GetStreamedSize());
    const std::vector<uint8_t> head = {'N', 'V', 'n', 'c', 10, 's', 'a', 'm', 'p', 'l', 'e', 'M', 'e', 'a', 'n'};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), sink.GetBytes().begin()));

    // Changed after writing, so that the stored value, 4+1 = 5, differs from what the formula now
    // gives, 40+1 = 41. The target starts with another name and formula, so nothing it shows later
    // can be left over from before the read.
    count->SetDoubleValue(40);
    zo_CFormulaValue* target = AddFormulaValue(mList, kNullMean, "7");
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    target->ReadFrom(in);
    EXPECT_EQ(target->GetName().ToStdString(), "sampleMean");
    EXPECT_EQ(target->GetValue().GetDouble(), 5) << "the stored value stands after reading";
    EXPECT_EQ(target->GetFormula().EvaluateAsDouble(0), 41) << "the formula read is count1+1";
    count->SetDoubleValue(50);
    EXPECT_EQ(target->GetValue().GetDouble(), 51) << "a change reaches the formula read";
}
