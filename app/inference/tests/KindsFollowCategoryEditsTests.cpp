// Every kind over categories follows an edit that changes them: its report after the edit is the report of a
// kind made afresh over the same cases.
#include "StatDocumentSupport.h"

#include "app/formula/evaluation/zo_COperandList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace inference_test;

namespace {

// Compares tests and estimates that were kept while their data changed with ones created after the
// change. The fixture adds a collection of eight cases with one numeric and three text attributes;
// Make turns a table entry into a component and fills its slots through posted commands, and
// ExpectAsFresh compares its report with the kept one's. All components share the one collection,
// so each pass of a loop must put back the values it changed before the next begins. The second
// test also leaves a chosen category index beyond the categories that remain.
struct SKindCase {
    // Picks an estimate component over a test component; the kind's name is then looked up in that
    // component's model.
    bool mEstimate;
    const char* mKind;
    // Attribute names by slot: the first goes into slot 0, the second into slot 1.
    std::vector<const char*> mSlots;
};

// The attribute names must match those that SetUp adds, because Make refers to attributes by name
// alone.
const SKindCase kKindCases[] = {
    {false, "Compare Means", {"Height", "Sex"}},
    {false, "Analysis of Variance", {"Height", "Team"}},
    {false, "Compare Proportions", {"Smoker", "Sex"}},
    {false, "Test Proportion", {"Sex"}},
    {false, "Goodness of Fit", {"Team"}},
    {false, "Test for Independence", {"Sex", "Team"}},
    {true, "Estimate Proportion", {"Sex"}},
    {true, "Difference of Means", {"Height", "Sex"}},
    {true, "Difference of Proportions", {"Smoker", "Sex"}},
};

class KindsFollowCategoryEdits : public CStatFixture {
protected:
    void SetUp() override {
        // The base fixture comes first: it registers the kinds and prepares the document that the
        // collection is added to.
        CStatFixture::SetUp();
        mBody = &AddCollection("Body");
        zo_CCollection& cases = Cases();
        (void)coltest::AddNumbers(cases, "Height", {160, 175, 168, 181, 170, 158, 172, 166});
        mSex = AddTexts("Sex", {"female", "male", "female", "male", "male", "female", "male", "female"});
        // "c" stands at cases 2 and 5, so changing case 2 to "d" adds a category without emptying
        // one.
        mTeam = AddTexts("Team", {"a", "b", "c", "a", "b", "c", "a", "b"});
        mSmoker = AddTexts("Smoker", {"yes", "no", "no", "yes", "no", "no", "yes", "no"});
    }
    zo_CCollection& Cases() { return mBody->GetCollectionContent()->GetCollection(); }
    // Stores text i in case i and appends no cases, so the collection must already have as many
    // cases as there are texts.
    zo_CAttributeReference AddTexts(const char* iName, const std::vector<const char*>& iTexts) {
        zo_CAttributeReference reference;
        Cases().AddAttribute(reference, zan_CString(iName), 0);
        for (size_t i = 0; i < iTexts.size(); ++i)
            SetText(static_cast<int32_t>(i), reference, iTexts[i]);
        return reference;
    }
    void SetText(int32_t iCase, const zo_CAttributeReference& iReference, const char* iText) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(iText));
        Cases().SetCaseValue(iCase, iReference, value);
    }
    /** A new test or estimate of the kind with the slots' attributes dropped in. */
    zo_CStatComponent& Make(const SKindCase& iCase) {
        zo_CStatComponent* component = nullptr;
        if (iCase.mEstimate)
            component = &AddStat<zo_CStatEstimateComponent>();
        else
            component = &AddStat<zo_CStatTestComponent>();
        zo_CStatModel& model = component->GetStatContent()->GetModel();
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(model.SetKindByName(zan_CString(iCase.mKind))) << iCase.mKind;
        for (size_t slot = 0; slot < iCase.mSlots.size(); ++slot) {
            // The slot's number is its index in mSlots. The command is released from its pointer
            // as it is posted, so this code doesn't delete it.
            std::unique_ptr<zan_CCommand> command = model.MakeAttributeCommand(
                component, mBody->GetReference(), zo_CAttributeReference(zan_CString(iCase.mSlots[slot])),
                static_cast<int32_t>(slot));
            EXPECT_TRUE(command);
            if (command)
                (void)command.release()->Post(true);
        }
        return *component;
    }
    static std::string Report(zo_CStatComponent& ioComponent) {
        return TextOf(*ioComponent.GetStatContent()->GetModel().GetReportText());
    }
    /** The kept kind's report against one made now over the same cases. */
    void ExpectAsFresh(zo_CStatComponent& ioKept, const SKindCase& iCase, const char* iWhen) {
        // The new component stays in the document, so each comparison adds one more over the same
        // cases.
        zo_CStatComponent& fresh = Make(iCase);
        EXPECT_EQ(Report(ioKept), Report(fresh)) << iCase.mKind << ", " << iWhen;
    }

    zo_CCollectionComponent* mBody = nullptr;
    zo_CAttributeReference mSex;
    zo_CAttributeReference mTeam;
    zo_CAttributeReference mSmoker;
};

} // namespace

TEST_F(KindsFollowCategoryEdits, AReportAfterAnEditOfACategoryIsTheReportOfAKindMadeAfresh) {
    for (const SKindCase& c : kKindCases) {
        SCOPED_TRACE(c.mKind);
        zo_CStatComponent& kept = Make(c);
        const std::string before = Report(kept);
        ASSERT_FALSE(before.empty());
        // A third sex, then a fourth team: new categories, each alone; then each as it was.
        SetText(1, mSex, "other");
        ExpectAsFresh(kept, c, "with a third sex");
        SetText(1, mSex, "male");
        ExpectAsFresh(kept, c, "with the sexes back");
        // Beyond agreeing with a new kind, the report must return to its first text, so nothing of
        // the passing category may linger.
        EXPECT_EQ(Report(kept), before);
        SetText(2, mTeam, "d");
        ExpectAsFresh(kept, c, "with a fourth team");
        SetText(2, mTeam, "c");
        ExpectAsFresh(kept, c, "with the teams back");
        EXPECT_EQ(Report(kept), before);
    }
}

// Covers an index that pointed at a real category when it was chosen and no longer does after an
// edit.
TEST_F(KindsFollowCategoryEdits, AChosenCategoryThatLeavesTheDataStillCountsTheWholeSample) {
    struct SProportionCase {
        SKindCase mKind;
        // The kinds call the same quantities by different operand names, so each entry brings its
        // own.
        const char* mIndex;
        const char* mCount;
        const char* mInCategory;
    };
    // "Smoker" is in slot 0 of each entry, since it is the attribute that the test edits.
    const SProportionCase cases[] = {
        {{false, "Compare Proportions", {"Smoker", "Sex"}}, "cat1Index", "count1", "countInCategory1"},
        {{true, "Difference of Proportions", {"Smoker", "Sex"}}, "cat1Index", "count1", "countInCategory1"},
        {{false, "Test Proportion", {"Smoker"}}, "categoryIndex", "sampleCount", "countInCategory"},
        {{true, "Estimate Proportion", {"Smoker"}}, "categoryIndex", "sampleCount", "countInCategory"},
    };
    for (const SProportionCase& c : cases) {
        SCOPED_TRACE(c.mKind.mKind);
        zo_CStatComponent& component = Make(c.mKind);
        zo_CStatTest* kind = component.GetStatContent()->GetModel().GetKind();
        ASSERT_NE(kind, nullptr);
        const auto operand = [&](const char* iName) {
            zo_COperand* found = kind->GetOperandList()->FindOperand(zan_CString(iName));
            EXPECT_NE(found, nullptr) << iName;
            return found;
        };
        const auto number = [&](const char* iName) { return operand(iName)->GetValue().GetDouble(); };
        // A third smoker category, the last in order, chosen; then the case that made it goes back, which
        // leaves the index past the last category.
        SetText(1, mSmoker, "zzz");
        // In order the categories are "no", "yes", "zzz", so index 2 is the new one. Of the eight
        // cases only case 1 has it, which gives the counts 8 and 1.
        operand(c.mIndex)->SetIntegerValue(2);
        EXPECT_EQ(number(c.mCount), 8.0);
        EXPECT_EQ(number(c.mInCategory), 1.0);
        SetText(1, mSmoker, "no");
        // Two categories are left, so index 2 matches no case: the sample count stays 8 while the
        // count in the category falls from 1 to 0.
        EXPECT_EQ(number(c.mCount), 8.0) << "every case of the sample is counted";
        EXPECT_EQ(number(c.mInCategory), 0.0) << "none of them is in a category that is gone";
        const std::string report = Report(component);
        EXPECT_NE(report.find("missing category"), std::string::npos) << report;
        EXPECT_EQ(report.find("#Domain error#"), std::string::npos) << report;
        // The kept kind goes back to a category that exists, the one a new kind is expected to
        // start with; otherwise the two reports could not agree.
        operand(c.mIndex)->SetIntegerValue(0);
        ExpectAsFresh(component, c.mKind, "with the first category chosen again");
    }
}
