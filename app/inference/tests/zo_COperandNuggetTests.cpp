// Operand nuggets: showing and refreshing, typed values, undo, a dying operand and the stream form.
#include "InferenceTestSupport.h"

#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_CPValueNugget.h"
#include "app/inference/zo_RegisterInference.h"

#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNuggetArchiver.h"
#include "framework/ui/text/zan_CNuggetState.h"
#include "framework/ui/text/zan_MControlTextOwner.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace inference_test;

namespace {

// One object plays both owner roles, so a commit made through mText can reach mHistory and the
// tests can check what was recorded there. mText is declared after mHistory and so is destroyed
// first, while the history still exists.
class COwner : public zan_MCommandOwner, public zan_MControlTextOwner {
public:
    COwner() { mText.SetOwner(this); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CControlText* GetControlText() override { return &mText; }
    zan_CUndoHistory mHistory;
    zan_CControlText mText;
};

/** An int32 streams as its flag word and four bytes, a double with eight. */
bool IsInteger(const zo_CAttributeValue& iValue) { return iValue.IsNumber() && iValue.GetStreamedSize() == 6; }

std::string TextOf(const zan_CTextNugget& iNugget) { return iNugget.PeekText().ToStdString(); }

class OperandNugget : public ::testing::Test {
protected:
    void SetUp() override { EnsureRegistered(); }
    // The list takes the raw pointer, and DeleteAllOperands is what ends the operand's life in the
    // dying-operand test. Callers only borrow the result and must not touch it after that call.
    zo_COperand* Add(int32_t iItem, double iValue)
    {
        auto* operand = new zo_COperand(kNames, iItem, iValue, 0, true);
        mList.AddOperand(operand);
        return operand;
    }
    // A fixture member outlives the locals of the test body, so nuggets and owners made in a test
    // are gone before the list and its operands are.
    zo_COperandList mList;
};

} // namespace

TEST_F(OperandNugget, TypedTextBecomesTheValue)
{
    struct SCase {
        const char* mTyped;
        const char* mKind;
    };
    // A comma is no decimal separator here, so "1,5" stays text, and "inf" stays text although C
    // number parsing would accept it. Clearing the field gives an empty value, not an empty
    // string.
    const SCase cases[] = {{"true", "boolean"}, {"12", "int"},    {"1.5", "double"}, {"", "empty"},
                           {"abc", "text"},     {"1,5", "text"}, {"inf", "text"}};
    // The same operand takes all the entries in turn, so each commit has to replace the kind of
    // value left by the one before: the empty entry must clear the 1.5, and "abc" must then turn
    // empty into text.
    zo_COperand* operand = Add(34, 0.0);
    zo_COperandNugget nugget(operand, true);
    for (const SCase& c : cases) {
        nugget.SetText(zan_CString(c.mTyped));
        nugget.UpdateValueFromText();
        const zo_CAttributeValue& value = operand->GetValue();
        // Double is what remains when the other checks fail. Integer and double are both numbers,
        // so only the streamed size tells them apart: 2 + 4 = 6 bytes against 2 + 8 = 10.
        const std::string kind = value.IsEmpty()     ? "empty"
                                 : value.IsBoolean() ? "boolean"
                                 : value.IsString()  ? "text"
                                 : IsInteger(value)  ? "int"
                                                     : "double";
        EXPECT_EQ(kind, c.mKind) << c.mTyped;
    }
    // The constructor's flag alone decides the mode: true gives an editable tab stop, false a
    // read-only value on the same operand.
    EXPECT_EQ(nugget.GetMode(), zan_CTextNugget::kEditableValue);
    EXPECT_TRUE(nugget.IsTabStop());
    const zo_COperandNugget shown(operand, false);
    EXPECT_EQ(shown.GetMode(), zan_CTextNugget::kReadOnlyValue);
    EXPECT_FALSE(shown.IsEditable());
}

TEST_F(OperandNugget, EveryNuggetFollowsAndOneUndoRestoresThem)
{
    zo_COperand* operand = Add(34, 2.5);
    COwner owner;
    auto* first = owner.mText.AppendNugget(std::make_unique<zo_COperandNugget>(operand, true));
    auto* second = owner.mText.AppendNugget(std::make_unique<zo_COperandNugget>(operand, false));
    EXPECT_EQ(TextOf(*second), "2.5");
    // Listening starts after both nuggets are appended, so the notifications of the first display
    // are not among the recorded codes.
    SRecorder recorder;
    recorder.ListenTo(*second, zan_kNuggetValueChanged);
    recorder.ListenTo(*second, zan_kNuggetDisplayChanged);

    operand->SetDoubleValue(2.5);
    EXPECT_TRUE(recorder.mCodes.empty()) << "an equal value refreshes nothing";

    // Replacing the text changes only what the first nugget shows. The operand gets its new value
    // in CommitNugget, and the second nugget follows through the operand, not through the first
    // nugget.
    first->ReplaceText(0, first->PeekText().GetLength(), zan_CString("7"));
    ASSERT_TRUE(owner.mText.CommitNugget(first));
    EXPECT_EQ(operand->GetIntegerValue(), 7);
    EXPECT_EQ(TextOf(*second), "7");
    // The whole sequence is compared: one value change, then one display change. A second refresh
    // or the reverse order would fail here.
    EXPECT_EQ(recorder.mCodes, (std::vector<uint32_t>{zan_kNuggetValueChanged, zan_kNuggetDisplayChanged}));

    // The single step brings back the double 2.5, not just the text, although the commit had
    // turned the value into the integer 7.
    owner.mHistory.Undo();
    EXPECT_EQ(operand->GetValue().GetDouble(), 2.5);
    EXPECT_EQ(TextOf(*first), "2.5");
    EXPECT_EQ(TextOf(*second), "2.5");
    owner.mHistory.Redo();
    EXPECT_EQ(TextOf(*second), "7");

    static_cast<zo_COperandNugget*>(second)->SetDigits(2);
    EXPECT_EQ(TextOf(*second), "7") << "a new format shows from the next change";
}

TEST_F(OperandNugget, AnEntryThatLeavesTheValueAsItWasLeavesNoUndoStep) {
    struct SCase {
        const char* mTyped;
        bool mStep;
    };
    const SCase cases[] = {{"2.5", false}, {"7", true}, {"abc", true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mTyped);
        // A new operand and a new owner for each entry, so the history starts empty and CanUndo
        // speaks of this commit alone.
        zo_COperand* operand = Add(34, 2.5);
        COwner owner;
        auto* entry = owner.mText.AppendNugget(std::make_unique<zo_COperandNugget>(operand, true));
        entry->ReplaceText(0, entry->PeekText().GetLength(), zan_CString(c.mTyped));
        ASSERT_TRUE(owner.mText.CommitNugget(entry));
        EXPECT_EQ(owner.mHistory.CanUndo(), c.mStep);
        EXPECT_EQ(TextOf(*entry), c.mStep ? c.mTyped : "2.5");
    }
}

TEST_F(OperandNugget, DyingOperandLeavesAnInertNugget)
{
    zo_COperand* operand = Add(2, 0.25);
    COwner owner;
    auto* nugget = static_cast<zo_COperandNugget*>(
        owner.mText.AppendNugget(std::make_unique<zo_COperandNugget>(operand, true)));
    // The state is taken while the operand lives and restored after its death. Restore has no
    // expectation of its own: it must simply return without reaching for the deleted operand.
    auto state = nugget->CreateState();
    mList.DeleteAllOperands();
    EXPECT_EQ(TextOf(*nugget), "<deleted>");
    EXPECT_EQ(nugget->GetOperand(), nullptr);
    EXPECT_EQ(nugget->CreateState(), nullptr);
    state->Restore();

    // The commit itself still succeeds on the inert nugget; what must be missing is the history
    // entry, since there is no value to go back to.
    nugget->ReplaceText(0, nugget->PeekText().GetLength(), zan_CString("3"));
    ASSERT_TRUE(owner.mText.CommitNugget(nugget));
    EXPECT_FALSE(owner.mHistory.CanUndo()) << "no undo entry without an operand";
}

TEST_F(OperandNugget, StreamFormIsEmptyAndReadsInert)
{
    zo_RegisterInference();
    zo_COperand* operand = Add(2, 0.25);
    zo_COperandNugget nugget(operand, true);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CNuggetArchiver::Get().Write(out, nugget);
    // The class code, then the number of levels with its high byte first, then the levels from the
    // base class down: a code and two zero bytes for each. No operand, value or mode is in the
    // record.
    const std::vector<uint8_t> golden = {'O', 'p', 'e', 'r', 0, 0, 0, 2, 'T', 'x', 'N', 'g',
                                         0,   0,   'O', 'p', 'e', 'r', 0, 0};
    EXPECT_EQ(sink.GetBytes(), golden);

    // Writing left the position at the end of the sink, so it has to go back to 0 before the same
    // sink is read.
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    std::unique_ptr<zan_CTextNugget> read = zan_CNuggetArchiver::Get().ReadObject(in, nullptr);
    auto* made = dynamic_cast<zo_COperandNugget*>(read.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetOperand(), nullptr);
    // The nugget written was editable. The one read has no operand to edit, so it comes back as
    // fixed text, gives no undo state and ignores a commit.
    EXPECT_EQ(made->GetMode(), zan_CTextNugget::kFixedText);
    EXPECT_EQ(made->CreateState(), nullptr);
    made->UpdateValueFromText();
    EXPECT_EQ(TextOf(*made), "");
}

TEST_F(OperandNugget, PValuesBelowOneInTenThousand)
{
    zo_RegisterInference();
    // The short form covers 0 up to but not including 0.0001: 0.000099 is replaced, 0.0001 is
    // shown as it is. Negative numbers are outside the range and keep their own text.
    const std::pair<double, const char*> cases[] = {
        {0.0, "< 0.0001"}, {0.000099, "< 0.0001"}, {0.0001, "0.0001"}, {-0.5, "-0.5"}, {0.25, "0.25"}};
    // Starts at 1.0 so that the first case, 0.0, is a real change; setting an equal value
    // refreshes nothing.
    zo_COperand* pValue = Add(2, 1.0);
    zo_CPValueNugget nugget(pValue, true);
    for (const auto& [value, text] : cases) {
        pValue->SetDoubleValue(value);
        EXPECT_EQ(TextOf(nugget), text) << value;
    }
    // The rule looks at the number and not at its kind, so an integer 0 is shortened like the
    // double, while a text value passes through unchanged.
    pValue->SetIntegerValue(0);
    EXPECT_EQ(TextOf(nugget), "< 0.0001");
    pValue->SetTextValue(zan_CString("n/a"));
    EXPECT_EQ(TextOf(nugget), "n/a");
    EXPECT_EQ(nugget.GetMode(), zan_CTextNugget::kEditableValue);
    EXPECT_TRUE(nugget.IsEnabled());
    EXPECT_EQ(zo_CPValueNugget(pValue, false).GetMode(), zan_CTextNugget::kReadOnlyValue);

    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CNuggetArchiver::Get().Write(out, nugget);
    // 26 bytes: the class code, the level count and six bytes for each level, one level more than
    // a plain operand nugget writes.
    EXPECT_EQ(sink.GetBytes().size(), 4U + 4U + 3U * 6U) << "three empty levels";
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    std::unique_ptr<zan_CTextNugget> read = zan_CNuggetArchiver::Get().ReadObject(in, nullptr);
    ASSERT_NE(dynamic_cast<zo_CPValueNugget*>(read.get()), nullptr);
    EXPECT_EQ(TextOf(*read), "");
}
