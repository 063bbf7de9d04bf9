// Resource choice nuggets: agreeing nuggets on one operand, picks and their undo, locked runs, streams.
#include "InferenceTestSupport.h"

#include "app/inference/zo_CResourceChoiceNugget.h"
#include "app/inference/zo_RegisterInference.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNotifyingChoiceNugget.h"
#include "framework/ui/text/zan_CNuggetArchiver.h"
#include "framework/ui/text/zan_MControlTextOwner.h"

#include <gtest/gtest.h>

using namespace inference_test;

namespace {

constexpr int32_t kChoice = 32;

// One object serves both as the command owner and as the owner of the control text, so a pick made
// through mText can put its undo step in mHistory. mHistory is declared first and is therefore
// destroyed after mText.
class COwner : public zan_MCommandOwner, public zan_MControlTextOwner {
public:
    COwner() { mText.SetOwner(this); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CControlText* GetControlText() override { return &mText; }
    zan_CUndoHistory mHistory;
    zan_CControlText mText;
};

std::string TextOf(const zan_CTextNugget& iNugget) { return iNugget.PeekText().ToStdString(); }

std::vector<uint8_t> Written(const zan_CTextNugget& iNugget)
{
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CNuggetArchiver::Get().Write(out, iNugget);
    return sink.GetBytes();
}

// The bytes go into a sink first. The position must return to 0 before the read stream is opened,
// since writing left it past the last byte. The caller owns the nugget returned.
std::unique_ptr<zan_CTextNugget> Read(const std::vector<uint8_t>& iBytes)
{
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    out.WriteBytes(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    return zan_CNuggetArchiver::Get().ReadObject(in, nullptr);
}

// The operand starts at value 1, the second position of a run. It is handed to mList, and the
// fixture never deletes mChoice itself; the raw pointer must not be used once the list has deleted
// its operands.
class ResourceChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureRegistered();
        zo_RegisterInference();
        zo_CAttributeValue one;
        one.SetInteger(1);
        mChoice = new zo_COperand(kNames, kChoice, one, 0, true);
        mList.AddOperand(mChoice);
    }
    zo_COperandList mList;
    zo_COperand* mChoice = nullptr;
};

} // namespace

TEST_F(ResourceChoice, TwoRunsOnOneOperandAgreeAndPicksUndo)
{
    // Both nuggets read the one operand, whose value counts from 0 within the run. With value 1,
    // the run starting at item 2 shows item 3 and the run starting at item 5 shows item 6, so the
    // two phrases change together.
    COwner owner;
    auto* relation = static_cast<zo_CResourceChoiceNugget*>(
        owner.mText.AppendNugget(std::make_unique<zo_CResourceChoiceNugget>(mChoice, 843, 2, 3, true)));
    auto* tail = owner.mText.AppendNugget(std::make_unique<zo_CResourceChoiceNugget>(mChoice, 843, 5, 3, true));
    EXPECT_EQ(TextOf(*relation), "not equal to");
    EXPECT_EQ(TextOf(*tail), "with an absolute value this great or greater");
    std::vector<zan_CString> choices;
    relation->GetChoices(choices);
    ASSERT_EQ(choices.size(), 3U);
    EXPECT_EQ(choices[0].ToStdString(), "less than");
    EXPECT_TRUE(relation->HasChoices());
    EXPECT_FALSE(relation->IsTabStop());
    EXPECT_EQ(relation->GetCursor(), zan_CNotifyingChoiceNugget::kCursorId);
    EXPECT_EQ(owner.mText.GetNextTabStop(nullptr, false), nullptr) << "Tab skips choice nuggets";

    // Choose counts positions from 1 while the operand stores them from 0: picking 3 stores 2. The
    // other nugget follows without being touched, and one undo turns both back.
    relation->Choose(owner.mText, 3);
    EXPECT_EQ(mChoice->GetIntegerValue(), 2);
    EXPECT_EQ(TextOf(*tail), "this great or greater");
    owner.mHistory.Undo();
    EXPECT_EQ(mChoice->GetIntegerValue(), 1);
    EXPECT_EQ(TextOf(*relation), "not equal to");
    EXPECT_EQ(TextOf(*tail), "with an absolute value this great or greater");

    // Position 2 is the value 1 already stored, so no value change is announced, although the
    // history still gets a step.
    SRecorder recorder;
    recorder.ListenTo(*mChoice, zan_kValueChangedCode);
    relation->Choose(owner.mText, 2);
    EXPECT_TRUE(owner.mHistory.CanUndo()) << "choosing the shown item still posts a step";
    EXPECT_TRUE(recorder.mCodes.empty());

    // SetText alone does not set the operand; UpdateValueFromText looks the text up among the
    // choices. The value was 1 before, so the 0 comes from the failed match.
    relation->SetText(zan_CString("sideways"));
    relation->UpdateValueFromText();
    EXPECT_EQ(mChoice->GetIntegerValue(), 0) << "an unmatched text stores the first position";
}

TEST_F(ResourceChoice, LockedRunsAndDeletedOperands)
{
    zo_CAttributeValue zero;
    zero.SetInteger(0);
    mChoice->SetValue(zero);
    // The last argument, false, locks the run: no choices and the I-beam cursor. The run claims
    // two items from 26, so value 0 shows item 26 and value 1 asks for item 27, which the list
    // does not have.
    zo_CResourceChoiceNugget pooled(mChoice, 839, 26, 2, false);
    EXPECT_EQ(TextOf(pooled), " (pooling the degrees of freedom for the two samples)");
    EXPECT_FALSE(pooled.HasChoices());
    EXPECT_EQ(pooled.GetCursor(), zan_kIBeamCursorId);
    mChoice->SetIntegerValue(1);
    EXPECT_EQ(TextOf(pooled), "") << "the missing second item shows nothing";

    COwner owner;
    auto* nugget = static_cast<zo_CResourceChoiceNugget*>(
        owner.mText.AppendNugget(std::make_unique<zo_CResourceChoiceNugget>(mChoice, 843, 2, 3, true)));
    // A nugget can outlive its operand. It then shows a placeholder, and a pick does nothing and
    // records no step. mChoice is not used from here on.
    mList.DeleteAllOperands();
    EXPECT_EQ(TextOf(*nugget), "<deleted>");
    nugget->Choose(owner.mText, 1);
    EXPECT_FALSE(owner.mHistory.CanUndo());
}

TEST_F(ResourceChoice, StreamFormAndBadRuns)
{
    mChoice->SetIntegerValue(2);
    const zo_CResourceChoiceNugget nugget(mChoice, 843, 2, 3, true);
    const std::vector<uint8_t> golden = {
        'R', 's', 'C', 'h', 0, 0, 0, 3,                      // archive code, word 0, three levels
        'T', 'x', 'N', 'g', 0, 0,                            // text nugget level, empty
        'O', 'p', 'C', 'h', 0, 4,                            // choice level, 4 bytes
        'R', 's', 'C', 'h', 0, 10,                           // resource level, 10 bytes
        0,   0,   0,   2,                                    // the operand's value
        0x03, 0x4B, 0, 0, 0, 2, 0, 0, 0, 3,                  // list 843, first item 2, count 3
    };
    EXPECT_EQ(Written(nugget), golden);
    auto read = Read(golden);
    auto* made = dynamic_cast<zo_CResourceChoiceNugget*>(read.get());
    ASSERT_NE(made, nullptr);
    // The record carries the operand's value but not the operand, so a nugget read back has none.
    // UpdateValueFromText below has no expectation of its own: it must simply return without an
    // operand.
    EXPECT_EQ(made->GetOperand(), nullptr);
    std::vector<zan_CString> choices;
    made->GetChoices(choices);
    EXPECT_EQ(choices.size(), 3U) << "the run is read";
    made->UpdateValueFromText();

    // Each change breaks one number of the run. Offset 32 is the top byte of the first item, which
    // 0xFF makes negative; 39 is the low byte of the count, giving 65; 36 is its top byte, where
    // 0x80 makes the count negative.
    for (const auto& [offset, value] : {std::pair<size_t, uint8_t>{32, 0xFF}, {39, 65}, {36, 0x80}}) {
        std::vector<uint8_t> bad = golden;
        bad[offset] = value;
        EXPECT_THROW(Read(bad), zan_XFormatError) << offset;
    }
}
