// Category choice nuggets: categories from an engine, "missing category", and the typed name without them.
#include "InferenceTestSupport.h"

#include "app/analysis/tests/AnalysisTestSupport.h"

#include "app/inference/zo_CCategoryChoiceNugget.h"
#include "app/inference/zo_RegisterInference.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNuggetArchiver.h"
#include "framework/ui/text/zan_MControlTextOwner.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kCategoryIndex = 61;
constexpr int32_t kCategory = 23;

// Plays both parts a control text needs from its owner: the undo history that edits are posted to
// and the text itself. mText is declared last and so destroyed first, while the history still
// exists.
class COwner : public zan_MCommandOwner, public zan_MControlTextOwner {
public:
    // Without this link the text has no owner through which Choose and CommitNugget could reach
    // mHistory, and the Undo calls in the tests would have nothing to take back.
    COwner() { mText.SetOwner(this); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CControlText* GetControlText() override { return &mText; }
    zan_CUndoHistory mHistory;
    zan_CControlText mText;
};

std::string TextOf(const zan_CTextNugget& iNugget) { return iNugget.PeekText().ToStdString(); }

class CategoryChoice : public ::testing::Test {
protected:
    // Runs before each test, so both start with new operands: the index holds 1, which is the
    // second category because indexes count from 0, and nothing has been typed for the name.
    void SetUp() override
    {
        inference_test::EnsureRegistered();
        analysis_test::EnsureRegistered();
        zo_RegisterInference();
        zo_CAttributeValue one;
        one.SetInteger(1);
        mIndex = new zo_COperand(inference_test::kNames, kCategoryIndex, one, 0, true);
        mName = new zo_COperand(inference_test::kNames, kCategory, 843, 10, 0, true);
        mList.AddOperand(mIndex);
        mList.AddOperand(mName);
    }
    zo_COperandList mList;
    zo_COperand* mIndex = nullptr;
    zo_COperand* mName = nullptr;
};

} // namespace

TEST_F(CategoryChoice, CategoriesFromTheEngine)
{
    analysis_test::CTestCollection data(3);
    zo_CNominalAnalysisEngine engine(0);
    engine.SetSource(data.Get());
    // Three cases with two distinct answers make two categories, "No" at index 0 and "Yes" at
    // index 1.
    engine.SetCategoryAttribute(data.AddTexts("answer", {"No", "Yes", "No"}));

    COwner owner;
    // The text takes over the nugget through the unique_ptr; the plain pointer kept here is usable
    // only while owner lives.
    auto* nugget = static_cast<zo_CCategoryChoiceNugget*>(
        owner.mText.AppendNugget(std::make_unique<zo_CCategoryChoiceNugget>(mIndex, &engine, mName, true)));
    EXPECT_EQ(TextOf(*nugget), "Yes");
    EXPECT_TRUE(nugget->HasChoices());
    // A nugget that offers choices is skipped by tabbing; the test without categories expects the
    // opposite.
    EXPECT_FALSE(nugget->IsTabStop());
    std::vector<zan_CString> choices;
    nugget->GetChoices(choices);
    ASSERT_EQ(choices.size(), 2U);
    EXPECT_EQ(choices[0].ToStdString(), "No");

    // Choices are numbered from 1 while the operand counts from 0, so choice 1 stores index 0,
    // "No".
    nugget->Choose(owner.mText, 1);
    EXPECT_EQ(mIndex->GetIntegerValue(), 0);
    owner.mHistory.Undo();
    EXPECT_EQ(mIndex->GetIntegerValue(), 1);

    // With two categories the last valid index is 1, so 2 is the first one out of range.
    mIndex->SetIntegerValue(2);
    EXPECT_EQ(TextOf(*nugget), "missing category");
    mIndex->SetTextValue(zan_CString("x"));
    EXPECT_EQ(TextOf(*nugget), "missing category");
    mName->SetTextValue(zan_CString("ignored"));
    EXPECT_EQ(TextOf(*nugget), "missing category") << "the name operand is not shown with categories";
}

TEST_F(CategoryChoice, WithoutCategoriesTheNameIsTyped)
{
    // The engine has neither a source nor a category attribute, so it offers no categories and the
    // nugget falls back to the name operand.
    zo_CNominalAnalysisEngine engine(0);
    COwner owner;
    auto* nugget = static_cast<zo_CCategoryChoiceNugget*>(
        owner.mText.AppendNugget(std::make_unique<zo_CCategoryChoiceNugget>(mIndex, &engine, mName, true)));
    EXPECT_EQ(TextOf(*nugget), "<Category>");
    EXPECT_FALSE(nugget->HasChoices());
    EXPECT_TRUE(nugget->IsTabStop());
    EXPECT_EQ(owner.mText.GetNextTabStop(nullptr, false), nugget);

    // Replacing the text only edits the nugget; the operand changes at the commit, which is also
    // the step that Undo takes back.
    nugget->ReplaceText(0, nugget->PeekText().GetLength(), zan_CString("12"));
    ASSERT_TRUE(owner.mText.CommitNugget(nugget));
    EXPECT_EQ(mName->GetIntegerValue(), 12);
    EXPECT_EQ(mIndex->GetIntegerValue(), 1) << "the index is left alone";
    owner.mHistory.Undo();
    EXPECT_EQ(TextOf(*nugget), "<Category>");

    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CNuggetArchiver::Get().Write(out, *nugget);
    // The first eight bytes are left out of the comparison. The rest is compared whole, so a level
    // added, dropped or resized fails the test.
    const std::vector<uint8_t> levels(sink.GetBytes().begin() + 8, sink.GetBytes().end());
    const std::vector<uint8_t> expected = {'T', 'x', 'N', 'g', 0, 0, 'O', 'p', 'C', 'h', 0, 4,
                                           'C', 't', 'C', 'h', 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(levels, expected) << "'CtCh' holds nothing";
}
