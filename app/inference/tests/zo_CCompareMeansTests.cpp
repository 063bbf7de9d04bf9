// "Compare Means": typed summaries against mpmath's values, bad summaries, two attributes and a
// response's groups from a collection, the two report forms and the stored level.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CCompareMeans.h"
#include "app/inference/zo_CFormulaValue.h"
#include "app/inference/zo_CRemoveTestAttrCmd.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/zo_ErrorValues.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace inference_test;

namespace {

// The fields up to mGreater belong to the unpooled run and the mPooled ones to the pooled run of
// the same six typed summaries. The pooled run has one reference p-value, the two-sided one, so
// the test sets the alternative back to "not equal to" before comparing it.
struct SCompareMeansCase {
    double mCount1, mMean1, mStdDev1, mCount2, mMean2, mStdDev2;
    double mStdError1, mStdError2;
    double mT, mDF, mTwoSided, mLess, mGreater;
    double mPooledT, mPooledDF, mPooledStdDev, mPooledTwoSided;
};
// Row 0 holds the expected values for Height split by Sex, row 1 those for Height against Weight,
// both without pooling. The tests pick the rows by index, so their order in the included file
// matters.
struct SCompareMeansDataCase {
    int32_t mCount1, mCount2;
    double mMean1, mMean2, mStdDev1, mStdDev2, mT, mDF, mTwoSided;
};

#include "reference/CompareMeansDataReference.inc"
#include "reference/CompareMeansReference.inc"

// The tolerance is relative, 1e-9 of the expected value, with a floor for tiny values: an expected
// 178 allows 1.78e-7, an expected 0 allows 1e-15. A NaN result fails, since no comparison with it
// holds.
void ExpectClose(double iActual, double iExpected, const char* iWhat) {
    EXPECT_NEAR(iActual, iExpected, 1e-9 * std::max(std::fabs(iExpected), 1e-6)) << iWhat;
}

double ValueOf(const zo_COperand* iOperand) {
    return iOperand->GetValue().GetDouble();
}

// A NaN is unequal even to itself, so the error codes carried by the two values are compared
// instead. A NaN with another code gives false, which makes this stricter than the plain
// std::isnan used for t, df and p.
bool IsDomainError(const zo_COperand* iOperand) {
    const double x = ValueOf(iOperand);
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

// The number goes in as formula keystrokes. Seventeen significant digits bring a double back
// unchanged, so the text adds no error that ExpectClose could see. The longest such text, with a
// sign and a three-digit exponent, has 24 characters and fits the buffer.
void Type(zo_CFormulaValue* ioValue, double iNumber) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", iNumber);
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString(text));
    ioValue->SetFormula(formula);
}

std::string TextValue(const zo_COperand* iOperand) {
    zan_CString text;
    iOperand->GetValue().GetText(text);
    return text.ToStdString();
}

// Sets the inputs and leaves the computing to the caller, which calls Compute before it reads a
// result.
void TypeSummaries(zo_CCompareMeans& ioKind, const SCompareMeansCase& iCase) {
    Type(ioKind.GetCount1(), iCase.mCount1);
    Type(ioKind.GetMean1(), iCase.mMean1);
    Type(ioKind.GetStdDev1(), iCase.mStdDev1);
    Type(ioKind.GetCount2(), iCase.mCount2);
    Type(ioKind.GetMean2(), iCase.mMean2);
    Type(ioKind.GetStdDev2(), iCase.mStdDev2);
}

/** Height, Weight and Sex of six people, one without a sex, and a three-category attribute. */
class CompareMeansData : public CStatFixture {
protected:
    // Sex splits the heights into 160, 168 and 158 (mean 162) and 175 and 181 (mean 178). Team
    // puts two people in each of three categories, which is one category too many for a grouping
    // attribute.
    void SetUp() override {
        CStatFixture::SetUp();
        mBody = &AddCollection("Body");
        zo_CCollection& cases = mBody->GetCollectionContent()->GetCollection();
        mHeight = coltest::AddNumbers(cases, "Height", {160, 175, 168, 181, 170, 158});
        (void)coltest::AddNumbers(cases, "Weight", {55, 70, 61, 80, 66, 52});
        AddTexts(cases, "Sex", {"female", "male", "female", "male", "", "female"});
        AddTexts(cases, "Team", {"a", "b", "c", "a", "b", "c"});
    }
    // Writes by case index and makes no call that adds a case; SetUp runs it after the numeric
    // columns.
    static void AddTexts(zo_CCollection& ioCases, const char* iName, const std::vector<const char*>& iTexts) {
        zo_CAttributeReference reference;
        ioCases.AddAttribute(reference, zan_CString(iName), 0);
        for (size_t i = 0; i < iTexts.size(); ++i) {
            zo_CAttributeValue value;
            value.SetText(zan_CString(iTexts[i]));
            ioCases.SetCaseValue(static_cast<int32_t>(i), reference, value);
        }
    }
    // EXPECT_TRUE stands here because ASSERT_TRUE needs a function returning void. A failure
    // therefore doesn't stop the test, and callers check the returned pointer themselves.
    zo_CCompareMeans* MakeTest() {
        mComponent = &AddStat<zo_CStatTestComponent>();
        EXPECT_TRUE(Model().SetKindByName(zan_CString("Compare Means")));
        return Kind();
    }
    zo_CStatModel& Model() { return mComponent->GetStatContent()->GetModel(); }
    // Gives null when the model holds another kind. The tests fetch the pointer again after drops
    // and undos instead of relying on an earlier one to stay valid.
    zo_CCompareMeans* Kind() { return dynamic_cast<zo_CCompareMeans*>(Model().GetKind()); }
    // Slot 0 takes the response or first sample, slot 1 the grouping attribute or the second
    // sample; a drop on a filled slot replaces its attribute. Releasing the pointer leaves the
    // command to Post. A failed ASSERT_TRUE leaves just this helper, so the test itself goes on.
    void Drop(const char* iName, int32_t iSlot) {
        std::unique_ptr<zan_CCommand> command = Model().MakeAttributeCommand(
            mComponent, mBody->GetReference(), zo_CAttributeReference(zan_CString(iName)), iSlot);
        ASSERT_TRUE(command);
        (void)command.release()->Post(true);
    }

    zo_CCollectionComponent* mBody = nullptr;
    zo_CAttributeReference mHeight;
    // Null until MakeTest runs. Model, Kind and Drop all go through it, so a test must call
    // MakeTest first.
    zo_CStatTestComponent* mComponent = nullptr;
};

} // namespace

TEST(CompareMeans, TypedSummariesAgreeWithTheReferencePooledAndUnpooled) {
    RegisterStatKinds();
    for (const SCompareMeansCase& c : kCompareMeansCases) {
        SCOPED_TRACE(testing::Message() << "n " << c.mCount1 << ", " << c.mCount2);
        zo_CCompareMeans kind(kDocument);
        TypeSummaries(kind, c);
        // Nothing has set the two choices yet, so this run also pins the defaults: alternative
        // "not equal to" and no pooling, both stored as 1.
        kind.Compute();
        ExpectClose(ValueOf(kind.GetStdError1()), c.mStdError1, "se1");
        ExpectClose(ValueOf(kind.GetStdError2()), c.mStdError2, "se2");
        ExpectClose(ValueOf(kind.GetTValue()), c.mT, "t");
        ExpectClose(ValueOf(kind.GetDF()), c.mDF, "Welch df, not rounded");
        ExpectClose(ValueOf(kind.GetPValue()), c.mTwoSided, "not equal to");
        EXPECT_EQ(TextValue(kind.GetPooledStdDev()), "") << "no pooled deviation unpooled";
        // The alternative is coded 0 for less than, 1 for not equal to and 2 for greater than. A
        // kind that stands alone like this one gets an explicit Compute after each change.
        kind.GetChoice()->SetIntegerValue(0);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetPValue()), c.mLess, "less than");
        kind.GetChoice()->SetIntegerValue(2);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetPValue()), c.mGreater, "greater than");

        // The alternative still stands at "greater than" from the step above, while the pooled
        // reference p is two-sided.
        kind.GetChoice()->SetIntegerValue(1);
        kind.GetPoolingChoice()->SetIntegerValue(0);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetTValue()), c.mPooledT, "pooled t");
        // Compared exactly, because the pooled degrees of freedom are the whole number n1 + n2 -
        // 2.
        EXPECT_EQ(ValueOf(kind.GetDF()), c.mPooledDF);
        ExpectClose(ValueOf(kind.GetPooledStdDev()), c.mPooledStdDev, "sp");
        ExpectClose(ValueOf(kind.GetPValue()), c.mPooledTwoSided, "pooled p");
    }
    // Pins the summaries a new kind starts with. The figures are those of two samples of 20 with
    // deviations 10 and 15 and means 10 apart: the standard error is sqrt(100/20 + 225/20) =
    // 4.0311, so t is -10/4.0311 = -2.480695. The tolerance of 5e-7 is half a unit of the sixth
    // decimal, to which the expected values are rounded.
    zo_CCompareMeans fresh(kDocument);
    fresh.Compute();
    EXPECT_NEAR(ValueOf(fresh.GetTValue()), -2.480695, 5e-7);
    EXPECT_NEAR(ValueOf(fresh.GetDF()), 33.103093, 5e-7);
    EXPECT_NEAR(ValueOf(fresh.GetPValue()), 0.018368, 5e-7);
    EXPECT_EQ(fresh.GetOperandList()->CountOperands(), 22);
}

TEST(CompareMeans, UnusableSummariesGiveDomainErrorsNeverAThrow) {
    RegisterStatKinds();
    // A row changes the first count, both deviations and the pooling choice; the second count
    // keeps its default of 20. The flags then say which results must be NaN.
    struct SCase {
        double mCount1;
        double mStdDev1;
        double mStdDev2;
        // 0 pools and 1 doesn't. The rows with 2 and -1 hold neither, which leaves the standard
        // error usable but gives t and the degrees of freedom no value.
        int32_t mPooling;
        // A fractional, zero or negative count spoils the standard error, and so does a deviation
        // of 3 from a single case. In that last row t is still a number, so it can't have been
        // built from the displayed standard error.
        bool mStdError1Bad;
        bool mTBad;
        // Pooled degrees of freedom need just the counts, so a deviation of -1 leaves them intact
        // under pooling and spoils them without it. For n1 = 1 and s1 = 3, Welch's denominator
        // divides by n1 - 1 = 0 and grows without bound, which makes the degrees of freedom 0 and
        // not NaN.
        bool mDFBad;
    } cases[] = {
        {2.5, 10, 15, 1, true, true, true},  {0, 10, 15, 1, true, true, true},
        {-4, 10, 15, 0, true, true, true},   {20, 10, -1, 1, false, true, true},
        {20, 10, -1, 0, false, true, false}, {1, 3, 15, 1, true, false, false},
        {20, 10, 15, 2, false, true, true},  {20, 10, 15, -1, false, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n1 " << c.mCount1 << " s1 " << c.mStdDev1 << " s2 " << c.mStdDev2
                                        << " pooling " << c.mPooling);
        zo_CCompareMeans kind(kDocument);
        Type(kind.GetCount1(), c.mCount1);
        Type(kind.GetStdDev1(), c.mStdDev1);
        Type(kind.GetStdDev2(), c.mStdDev2);
        kind.GetPoolingChoice()->SetIntegerValue(c.mPooling);
        EXPECT_NO_THROW(kind.Compute());
        EXPECT_EQ(IsDomainError(kind.GetStdError1()), c.mStdError1Bad);
        EXPECT_EQ(std::isnan(ValueOf(kind.GetTValue())), c.mTBad);
        EXPECT_EQ(std::isnan(ValueOf(kind.GetDF())), c.mDFBad);
        // Reached by the pooled row with the negative deviation: 20 + 20 - 2 = 38, although t has
        // no value there.
        if (!c.mDFBad && c.mPooling == 0) {
            EXPECT_EQ(ValueOf(kind.GetDF()), c.mCount1 + 20 - 2);
        }
        if (c.mDFBad || c.mTBad)
            EXPECT_TRUE(std::isnan(ValueOf(kind.GetPValue()))) << "no degrees of freedom or no t";
        else
            EXPECT_EQ(ValueOf(kind.GetPValue()), 0.0) << "0 degrees of freedom: twice a lower tail of 0";
    }
    // The counterpart of the single case with deviation 3: with a deviation of 0 the standard
    // error is 0, not a domain error.
    zo_CCompareMeans single(kDocument);
    Type(single.GetCount1(), 1);
    Type(single.GetStdDev1(), 0);
    single.Compute();
    EXPECT_EQ(ValueOf(single.GetStdError1()), 0.0);
}

// One component goes through the states in turn: a slot still empty, too many categories, a proper
// grouping, the same with pooling, then two numeric attributes. Each part starts from what the one
// before left in the slots.
TEST_F(CompareMeansData, GroupsAndTwoAttributesComeFromTheCollection) {
    zo_CCompareMeans* kind = MakeTest();
    ASSERT_NE(kind, nullptr);
    Drop("Height", 0);
    kind = Kind();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->GetProblem(), 2) << "one attribute of two";
    EXPECT_NE(TextOf(*Model().GetReportText()).find("you must have two attributes"), std::string::npos);

    Drop("Team", 1);
    kind = Kind();
    EXPECT_EQ(kind->GetProblem(), 3);
    // The two spaces before "categories" belong to the expected text, as do the doubled spaces in
    // the sentences below.
    EXPECT_NE(TextOf(*Model().GetReportText()).find("must have exactly two  categories"), std::string::npos);

    Drop("Sex", 1);
    kind = Kind();
    ASSERT_EQ(kind->GetProblem(), 0);
    EXPECT_TRUE(kind->IsGroupMode());
    const SCompareMeansDataCase& groups = kCompareMeansDataCases[0];
    EXPECT_EQ(ValueOf(kind->GetCount1()), groups.mCount1) << "the case without a sex is in neither group";
    EXPECT_EQ(ValueOf(kind->GetCount2()), groups.mCount2);
    ExpectClose(ValueOf(kind->GetMean1()), groups.mMean1, "mean female");
    ExpectClose(ValueOf(kind->GetStdDev2()), groups.mStdDev2, "sd male");
    // By hand: the variances are 28 and 18, so the squared standard error is 28/3 + 18/2 = 18.33.
    // That makes t 16/4.28 = 3.74 in size with 2.70 degrees of freedom, and p rounds to the 0.04
    // quoted in the report below.
    ExpectClose(ValueOf(kind->GetTValue()), groups.mT, "t");
    ExpectClose(ValueOf(kind->GetDF()), groups.mDF, "df");
    ExpectClose(ValueOf(kind->GetPValue()), groups.mTwoSided, "p");
    EXPECT_EQ(TextValue(kind->GetCat1Name()), "female");
    EXPECT_EQ(TextValue(kind->GetCat2Name()), "male");
    EXPECT_EQ(TextValue(kind->GetAttribute1()), "Height");
    EXPECT_EQ(TextValue(kind->GetAttribute2()), "Sex");

    // Paragraphs of the report end in '\r', so the text up to the first one is the opening line.
    const std::string verbose = TextOf(*kind->GetVerboseText());
    EXPECT_EQ(verbose.substr(0, verbose.find('\r')), "Sample count of Sex = female: 3");
    EXPECT_NE(verbose.find("Sample mean of Height where Sex = male: 178"), std::string::npos) << verbose;
    EXPECT_EQ(verbose.find("pooling"), std::string::npos);
    EXPECT_NE(
        verbose.find("(the null hypothesis),  and the sampling process were performed repeatedly, the "
                     "probability  of getting a value for Student's t with an absolute value this great or "
                     "greater  would be 0.04."),
        std::string::npos)
        << verbose;
    const std::string terse = TextOf(*kind->GetTerseText());
    // The table follows the first empty paragraph; adding 2 steps over both '\r' to the start of
    // its header row.
    const size_t header = terse.find("\r\r") + 2;
    const std::string headerRow = terse.substr(header, terse.find('\r', header) - header);
    // "female" contains "male", so the search for the second name starts 6 characters on, past the
    // end of the first. From the start of "female" it would find the tail of that same word.
    EXPECT_LT(headerRow.find("female"), headerRow.find("male", headerRow.find("female") + 6)) << terse;
    EXPECT_NE(terse.find("Student's t:"), std::string::npos) << "the template's continued item";
    EXPECT_NE(terse.find("Population mean of Height for female equals that for male"), std::string::npos);

    // Pooling changes df, and the live report gains the remark and the note without a rebuild.
    kind->GetPoolingChoice()->SetIntegerValue(0);
    // 3 + 2 - 2 = 3, where the unpooled value was about 2.70. There is no Compute call here:
    // inside the model, setting the choice is enough to bring the results up to date.
    EXPECT_EQ(ValueOf(kind->GetDF()), 3.0);
    const std::string pooled = TextOf(*kind->GetVerboseText());
    EXPECT_NE(
        pooled.find("There are 3 degrees of freedom (pooling the degrees of freedom for the two samples)."),
        std::string::npos)
        << pooled;
    EXPECT_NE(pooled.find("The pooled estimate of the population standard deviation is "), std::string::npos);
    EXPECT_NE(TextOf(*kind->GetTerseText()).find("Note: The two populations"), std::string::npos);

    Drop("Weight", 1);
    kind = Kind();
    ASSERT_EQ(kind->GetProblem(), 0);
    EXPECT_FALSE(kind->IsGroupMode()) << "a numeric slot-1 attribute is the second sample";
    const SCompareMeansDataCase& pair = kCompareMeansDataCases[1];
    EXPECT_EQ(ValueOf(kind->GetCount2()), pair.mCount2);
    ExpectClose(ValueOf(kind->GetMean2()), pair.mMean2, "mean weight");
    EXPECT_EQ(TextValue(kind->GetCat1Name()), "female") << "kept from the groups";
    // The pair's reference values are unpooled, so the pooling chosen for the groups is switched
    // off before t and df are compared.
    kind->GetPoolingChoice()->SetIntegerValue(1);
    ExpectClose(ValueOf(kind->GetTValue()), pair.mT, "t");
    ExpectClose(ValueOf(kind->GetDF()), pair.mDF, "df");
    const std::string attributes = TextOf(*kind->GetVerboseText());
    EXPECT_EQ(attributes.substr(0, attributes.find('\r')), "Sample count of Height: 6");
}

TEST_F(CompareMeansData, AFormulaResponseGivesTheSameGroups) {
    // A column computed by a formula is not stored packed: the engine's walk over the cells serves it.
    zo_CCollection& cases = mBody->GetCollectionContent()->GetCollection();
    zo_CAttributeReference computed;
    cases.AddAttribute(computed, zan_CString("HeightF"), 0);
    // The formula is just the name Height, so the new column repeats its values and reference row
    // 0 applies to it unchanged.
    cases.SetAttributeFormula(computed, coltest::Formula("Height"));
    zo_CCompareMeans* kind = MakeTest();
    ASSERT_NE(kind, nullptr);
    Drop("HeightF", 0);
    Drop("Sex", 1);
    kind = Kind();
    ASSERT_TRUE(kind->IsGroupMode());
    const SCompareMeansDataCase& groups = kCompareMeansDataCases[0];
    EXPECT_EQ(ValueOf(kind->GetCount1()), groups.mCount1);
    ExpectClose(ValueOf(kind->GetMean1()), groups.mMean1, "mean female");
    ExpectClose(ValueOf(kind->GetStdDev2()), groups.mStdDev2, "sd male");
    ExpectClose(ValueOf(kind->GetTValue()), groups.mT, "t");
}

TEST_F(CompareMeansData, AnUndoAndRedoAfterASaveGroupTheResponseAgain) {
    // A save leaves the slots holding names only; the grouping slot that an undo or redo puts back from
    // such a name still groups the response.
    const auto save = [this] {
        (void)CaptureBytes([&](zan_CWriteStream& ioOut) { mComponent->GetStatContent()->Write(ioOut); });
    };
    // Looks the kind up afresh at every step. The assertions return from the lambda alone, so a
    // failed step is reported under its name and the later ones still run.
    const auto expectGrouped = [this](const char* iStep) {
        SCOPED_TRACE(iStep);
        zo_CCompareMeans* kind = Kind();
        ASSERT_NE(kind, nullptr);
        ASSERT_TRUE(kind->IsGroupMode());
        EXPECT_EQ(kind->GetProblem(), 0);
        EXPECT_EQ(ValueOf(kind->GetCount1()), kCompareMeansDataCases[0].mCount1);
        ExpectClose(ValueOf(kind->GetTValue()), kCompareMeansDataCases[0].mT, "t");
    };
    ASSERT_NE(MakeTest(), nullptr);
    Drop("Height", 0);
    Drop("Sex", 1);
    expectGrouped("dropped");

    // Written for its effect on the slots; the bytes are thrown away. It has to come between the
    // drop and the undo, so that the history works from the saved state.
    save();
    mDocument.mHistory.Undo();
    // An empty name shows that the undo really cleared slot 1; otherwise the redo below would
    // prove nothing.
    zo_CAttributeReference slot;
    Model().GetSlotAttribute(1, slot);
    EXPECT_TRUE(slot.Name().IsEmpty());
    mDocument.mHistory.Redo();
    expectGrouped("the drop's redo after a save");

    save();
    // The removal command is given no slot number, so the slot to clear is highlighted before the
    // command is made.
    Model().SetHighlightedSlot(1);
    (void)(new zo_CRemoveTestAttrCmd(mComponent, mComponent))->Post(true);
    EXPECT_EQ(Kind()->GetProblem(), 2) << "one attribute of two";
    mDocument.mHistory.Undo();
    expectGrouped("the removal's undo after a save");
}

TEST_F(CompareMeansData, AHundredChangesInABracketComputeOnce) {
    zo_CCompareMeans* kind = MakeTest();
    ASSERT_NE(kind, nullptr);
    Drop("Height", 0);
    Drop("Sex", 1);
    kind = Kind();
    ASSERT_TRUE(kind->IsGroupMode());
    // Each computation ends in two 'NVvc' of the input node.
    struct SComputations : zan_MReceiver {
        void ReceiveNotification(zan_CNotification& /*ioNotification*/) override { ++mCount; }
        int mCount = 0;
    } computations;
    // Listening starts after the drops, so the computations they set off aren't counted.
    computations.ListenTo(kind->GetSource(), zan_kValueChangedCode);
    zo_CCollection& cases = mBody->GetCollectionContent()->GetCollection();
    cases.BeginBracket();
    zo_CAttributeValue value;
    for (int i = 0; i < 100; ++i) {
        // Case i % 6 ends with the value of its last i: 96 leaves 150 + 16 = 166 in case 0, 98
        // leaves 168 in case 2 and 95 leaves 165 in case 5.
        value.SetDouble(150 + i % 40);
        cases.SetCaseValue(i % 6, mHeight, value);
    }
    EXPECT_EQ(computations.mCount, 0) << "nothing inside the bracket";
    cases.EndBracket();
    EXPECT_EQ(computations.mCount, 2) << "one computation";
    // The women are cases 0, 2 and 5, last set at i = 96, 98 and 95.
    EXPECT_DOUBLE_EQ(kind->GetMean1()->GetValue().GetDouble(), (166.0 + 168.0 + 165.0) / 3);
}

TEST(CompareMeansLevel, KeepsTheSummariesAndThePoolingChoiceAndRecomputes) {
    RegisterStatKinds();
    zo_CStatTestArchiver& archiver = zo_CStatTestArchiver::Get();
    const auto record = [&](const zo_CStatTest& iKind) {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { archiver.WriteKind(ioOut, iKind); });
    };
    zo_CCompareMeans test(kDocument);
    TypeSummaries(test, kCompareMeansCases[1]);
    test.GetPoolingChoice()->SetIntegerValue(0);
    test.Compute();
    const std::vector<uint8_t> bytes = record(test);
    // Guards the iterator arithmetic on the next line, which needs four bytes to be there.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "Tcpm");
    // The walk starts past the four-byte kind code. The last two levels are the shared test level,
    // which stores nothing of its own, and the one with the summaries and choices.
    const std::vector<std::string> levels = LevelCodes(bytes, 4);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[2], "TTst/0");
    EXPECT_EQ(levels[3], "Tcpm/" + std::to_string(test.GetLevelSize()));
    // The last record of the level: poolingChoice, its value an int32 0 at the very end.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{0, 0, 0, 0}));

    std::unique_ptr<zo_CStatTest> read;
    const auto readKind = [&](zan_CReadStream& ioIn) { archiver.ReadKind(ioIn, kDocument, read); };
    EXPECT_EQ(ReadBytes(bytes, readKind), 0);
    auto* again = dynamic_cast<zo_CCompareMeans*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPoolingChoice()->GetValue().GetInteger(), 0);
    // NaN until Compute runs, which proves that the t compared below was worked out again from the
    // stored inputs.
    EXPECT_TRUE(std::isnan(ValueOf(again->GetTValue()))) << "results are not read";
    again->Compute();
    EXPECT_EQ(ValueOf(again->GetTValue()), ValueOf(test.GetTValue()));
    EXPECT_EQ(ValueOf(again->GetDF()), 13.0);
    // Writing the kind that was read must give the same bytes, so a field lost or changed on the
    // way shows up here.
    EXPECT_EQ(record(*again), bytes);

    // Leaves one byte of the closing four-byte pooling choice, so the read runs out in the middle
    // of a value. The pointer "again" belongs to "read" and isn't used after this second read.
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 3);
    EXPECT_ANY_THROW(ReadBytes(cut, readKind));
}

TEST_F(CompareMeansData, AnEditThatMakesAThirdCategoryShowsTheProblemAndOneThatMendsItTheReport) {
    zo_CCompareMeans* kind = MakeTest();
    ASSERT_NE(kind, nullptr);
    Drop("Height", 0);
    Drop("Sex", 1);
    kind = Kind();
    ASSERT_EQ(kind->GetProblem(), 0);
    zo_CCollection& cases = mBody->GetCollectionContent()->GetCollection();
    zo_CAttributeReference sex;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("Sex"), sex, false));
    zo_CAttributeValue value;
    value.SetText(zan_CString("other"));
    // Case 1 was one of the two males, so the categories become female, male and other.
    cases.SetCaseValue(1, sex, value);
    kind = Kind();
    EXPECT_EQ(kind->GetProblem(), 3);
    EXPECT_NE(TextOf(*Model().GetReportText()).find("must have exactly two  categories"), std::string::npos)
        << TextOf(*Model().GetReportText());
    // Another edit of the response keeps the problem's text.
    value.SetDouble(176);
    cases.SetCaseValue(1, mHeight, value);
    EXPECT_EQ(Kind()->GetProblem(), 3);
    EXPECT_NE(TextOf(*Model().GetReportText()).find("must have exactly two  categories"), std::string::npos)
        << TextOf(*Model().GetReportText());

    value.SetText(zan_CString("male"));
    // Restores the second category without a new drop: the model must notice the edit, clear the
    // problem and replace its text with the report.
    cases.SetCaseValue(1, sex, value);
    kind = Kind();
    EXPECT_EQ(kind->GetProblem(), 0);
    EXPECT_EQ(ValueOf(kind->GetCount2()), 2.0);
    EXPECT_NE(TextOf(*Model().GetReportText()).find("Sample count of Sex = male: 2"), std::string::npos)
        << TextOf(*Model().GetReportText());
}
