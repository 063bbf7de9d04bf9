// The case-data namespace over a case array: resolution order, formula attributes, rebinding, renames.
#include "FormulaTestSupport.h"

#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_RegisterDataModel.h"

#include "framework/core/zan_UFourCC.h"
#include "framework/graphics/zan_CIcon.h"
#include "app/data/zo_DataCodes.h"

#include <gtest/gtest.h>

using namespace formula_test;

namespace {

// Formulas are run over a four-case array while attributes and global values are added, renamed
// and taken away, and the tests check what each name then reads. kDocument ties the two sources of
// names together: the fixture creates the global value scope under it, and the namespaces are
// built with it and a pointer to the array. Most tests change the array or the scope, announce an
// attribute's removal or rename through the array's Notify calls, then evaluate the same formula
// again. A compile count that stays at 1 shows that the names were rebound without compiling the
// text again.
constexpr uint32_t kDocument = 0x5004;

/** A case array whose formulas get case-data namespaces over it. */
class CArray : public zo_CHomoCaseArray {
public:
    std::unique_ptr<zo_MNamespace> NewNamespace() override {
        // Uses the same document key as Make, so column formulas find the same global values as
        // the formulas that Make builds.
        return std::make_unique<zo_CCaseDataNamespace>(kDocument, this);
    }
};

class CaseDataNamespace : public ::testing::Test {
protected:
    void SetUp() override {
        // A function-local static, so registration runs once per process although SetUp runs for
        // every test.
        static const bool sRegistered = [] {
            zo_RegisterDataModel();
            return true;
        }();
        (void)sRegistered;
        (void)TestFunctions();
        mScope = &zo_CGlobalValueScope::CreateForDocument(kDocument);
        mArray.AddAttribute(mX, zan_CString("x"), 0);
        mArray.AppendCases(4);
        // Case i holds i + 1, so x is 1, 2, 3, 4; the expected numbers below rest on this.
        for (int32_t i = 0; i < 4; ++i)
            mArray.SetCaseValue(i, mX, Num(i + 1));
    }
    // Runs after the test's local formulas and global values are gone, but before mArray and its
    // column formulas are destroyed.
    void TearDown() override { zo_CGlobalValueScope::DestroyForDocument(kDocument); }

    // Gives a formula that is not a column of mArray: it reads the array through its own namespace
    // and is evaluated directly for a case index.
    std::unique_ptr<zo_CFormula> Make(const std::string& iText) {
        auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(kDocument, &mArray));
        formula->SetText(zan_CString(iText));
        return formula;
    }

    // Not owned; valid only between SetUp and TearDown.
    zo_CGlobalValueScope* mScope = nullptr;
    CArray mArray;
    zo_CAttributeReference mX;
};

} // namespace

TEST_F(CaseDataNamespace, ResolutionOrder) {
    zo_CGlobalValue height(zan_CString("height"), Num(100));
    zo_CGlobalValue x(zan_CString("x"), Num(-1));
    mScope->AddGlobal(height);
    mScope->AddGlobal(x);
    // "X" and "CASEINDEX" are written in another letter case on purpose: they must still find x
    // and caseIndex. For case 0 the sum is 1 + 1 + 100 = 102; were x the global value -1, it would
    // be 100.
    auto formula = Make(Node("plus", {Node("plus", {Id("X"), Id("CASEINDEX")}), Id("height")}));
    EXPECT_EQ(formula->EvaluateAsDouble(0), 1 + 1 + 100) << "the attribute shadows the global value";
    EXPECT_EQ(formula->EvaluateAsDouble(3), 4 + 4 + 100);
    auto caseIndex = Make(Id("caseIndex"));
    // caseIndex counts from one, so index -1 gives 0 and not an error value.
    EXPECT_EQ(caseIndex->EvaluateAsDouble(-1), 0);
    // The global values are locals, so they are taken out before they are destroyed while the
    // scope lives on until TearDown.
    mScope->RemoveGlobal(height);
    mScope->RemoveGlobal(x);
}

TEST_F(CaseDataNamespace, PictureNamesComeLastAndGivePictures) {
    // Gives the picture's id, or -1 when the value holds no picture. The kind is tested first
    // because the static_cast below does not check what the object really is.
    const auto iconIdOf = [](const zo_CAttributeValue& iValue) -> int64_t {
        zo_SExternalObject object;
        if (!iValue.IsExternalOf(zan_FourCC("IcnP")))
            return -1;
        iValue.GetExternal(object);
        return static_cast<const zan_CIcon*>(object.object)->GetRep()->mId;
    };
    // A picture name, in any letter case; the value holds its own copy of the picture.
    auto ball = Make(Id("GoldBallIcon"));
    zo_CAttributeValue value;
    ball->Evaluate(value, 2);
    EXPECT_EQ(iconIdOf(value), 128);
    EXPECT_EQ(ball->GetNamespace()->GetNameColor(zan_CString("goldballicon")), zan_SColor(255, 0, 0));
    zo_CAttributeValue copy = value;
    EXPECT_EQ(iconIdOf(copy), 128);
    // A global value shadows the picture, and an attribute shadows both.
    zo_CGlobalValue global(zan_CString("goldBallIcon"), Num(5));
    mScope->AddGlobal(global);
    EXPECT_EQ(Make(Id("goldBallIcon"))->EvaluateAsDouble(0), 5);
    zo_CAttributeReference attribute;
    mArray.AddAttribute(attribute, zan_CString("goldBallIcon"), 0);
    mArray.SetCaseValue(1, attribute, Num(7));
    // Only case 1 was given a value in the new column, so that is the case to read.
    EXPECT_EQ(Make(Id("goldBallIcon"))->EvaluateAsDouble(1), 7);
    mScope->RemoveGlobal(global);
    // A name no picture has stays unbound.
    auto unknown = Make(Id("commaIcon"));
    // value still holds the ball picture from above, so -1 also shows that Evaluate replaced it.
    unknown->Evaluate(value, 0);
    EXPECT_EQ(iconIdOf(value), -1);
    EXPECT_TRUE(zo_IsMissingOrErrorValue(value));
}

TEST_F(CaseDataNamespace, RemovingAnAttributeRebindsToTheGlobal) {
    zo_CGlobalValue height(zan_CString("height"), Num(100));
    mScope->AddGlobal(height);
    zo_CAttributeReference attribute;
    mArray.AddAttribute(attribute, zan_CString("height"), 0);
    for (int32_t i = 0; i < 4; ++i)
        mArray.SetCaseValue(i, attribute, Num(170 + i));
    auto formula = Make(Id("height"));
    EXPECT_EQ(formula->EvaluateAsDouble(2), 172);

    struct SCounter : zan_MReceiver {
        void ReceiveNotification(zan_CNotification&) override { ++mCount; }
        int mCount = 0;
    } counter;
    // Listens for this one code only; the counter itself does not look at what it receives.
    counter.ListenTo(*formula->GetNamespace()->AsNotifier(), zo_kNamespaceDataChanged);
    mArray.DeleteAttribute(attribute);
    mArray.NotifyCaseData(zo_kAttributeRemoved, 0, 0); // as the attribute commands announce it
    EXPECT_EQ(formula->EvaluateAsDouble(2), 100) << "the same index now gives the global value";
    // The compiled program refers to the name by index, so only what stands behind the index had
    // to change.
    EXPECT_EQ(formula->GetCompileCount(), 1);
    EXPECT_GE(counter.mCount, 1);
    mScope->RemoveGlobal(height);
}

TEST_F(CaseDataNamespace, FormulaAttributesAndSelfReference) {
    zo_CAttributeReference y;
    mArray.AddAttribute(y, zan_CString("y"), 0);
    // Made without a namespace, unlike those from Make; CArray::NewNamespace is there to supply
    // one over the array.
    auto formula = std::make_unique<zo_CFormula>();
    formula->SetText(zan_CString(Node("plus", {Node("times", {N(2), Id("x")}), N(1)})));
    mArray.SetAttributeFormula(y, std::move(formula));
    zo_CAttributeValue value;
    mArray.GetCaseValue(2, y, value);
    EXPECT_EQ(value.GetDouble(), 7);

    // y is 3, 5, 7, 9 with mean 6, so case 0 gives 3 - 6 = -3. The aggregate thus has to read a
    // computed column, not just stored values.
    auto centred = Make(Node("plus", {Id("y"), Node("minus", {Call(kTestMean, {Id("y")})})}));
    EXPECT_EQ(centred->EvaluateAsDouble(0), 3 - 6);

    zo_CAttributeReference z;
    mArray.AddAttribute(z, zan_CString("z"), 0);
    auto self = std::make_unique<zo_CFormula>();
    self->SetText(zan_CString(Node("plus", {Id("z"), N(1)})));
    mArray.SetAttributeFormula(z, std::move(self));
    mArray.GetCaseValue(1, z, value);
    // z for case 1 needs z for case 1; the evaluation must end in error code 9, the circular
    // reference, and not recurse on.
    EXPECT_EQ(ErrorCode(value), 9);
}

TEST_F(CaseDataNamespace, BlocksReadTheColumn) {
    auto formula = Make(Node("plus", {Node("times", {Id("x"), N(2)}), Id("caseIndex")}));
    std::vector<double> numbers(4);
    // Four cases starting at case 0. Each gives 2 * x + caseIndex, as in 2 * 3 + 3 = 9 for the
    // third.
    formula->EvaluateNumbers(0, 4, numbers.data());
    EXPECT_EQ(numbers, (std::vector<double>{3, 6, 9, 12}));
}

TEST_F(CaseDataNamespace, AttributeRenameRenamesTheFormula) {
    auto formula = Make(Node("plus", {Id("x"), N(1)}));
    EXPECT_EQ(formula->EvaluateAsDouble(0), 2);
    zo_CCaseDataNamespace* space = static_cast<zo_CCaseDataNamespace*>(formula->GetNamespace());
    struct SRecorder : zan_MReceiver {
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            // The reference cast throws if a notification of another type arrives, so a wrong type
            // cannot pass unnoticed.
            auto& rename = dynamic_cast<zo_CNamespaceNotification&>(ioNotification);
            // Reads the identifier during the notification, which is what fixes the order:
            // identifier 0, the formula's only name, must still be x while the old and new names
            // are announced.
            mSeen += std::string(rename.mOldName) + ">" + rename.mNewName + " while " +
                     mSpace->GetIdentifier(0).GetName().ToStdString();
        }
        zo_CCaseDataNamespace* mSpace = nullptr;
        std::string mSeen;
    } recorder;
    recorder.mSpace = space;
    recorder.ListenTo(*space, zo_kIdentifierRenamedCode);
    // The rename and its announcement are separate steps; the formula's text is checked only after
    // both.
    mArray.RenameAttribute(mX, zan_CString("width"));
    mArray.NotifyCaseDataAttribute(zo_kAttributeNameChanged, mX);
    EXPECT_EQ(recorder.mSeen, "x>width while x") << "sent before the identifier takes the name";
    EXPECT_EQ(formula->GetText().ToStdString(), Node("plus", {Id("width"), N(1)}));
    EXPECT_EQ(formula->EvaluateAsDouble(0), 2);
    EXPECT_EQ(formula->GetCompileCount(), 1);
}

TEST_F(CaseDataNamespace, AGlobalValueRenamedToAnAttributesNameKeepsItsFormulasReadingIt) {
    // In "V1*x", V1 renamed to the attribute's name still gives the global value: the program keeps the two
    // apart although the text now reads "x*x", and a rename back (as an undo makes) gives the first text.
    zo_CGlobalValue v1(zan_CString("V1"), Num(5));
    mScope->AddGlobal(v1);
    auto formula = Make(Node("times", {Id("V1"), Id("x")}));
    zo_CAttributeReference p;
    mArray.AddAttribute(p, zan_CString("p"), 0);
    // The same formula as a column, so that the renames are checked for attribute formulas as well
    // as for a formula standing alone.
    auto column = std::make_unique<zo_CFormula>();
    column->SetText(zan_CString(Node("times", {Id("V1"), Id("x")})));
    mArray.SetAttributeFormula(p, std::move(column));
    const auto columnValue = [&](int32_t iCase) {
        zo_CAttributeValue value;
        mArray.GetCaseValue(iCase, p, value);
        return value.GetDouble();
    };
    ASSERT_EQ(formula->EvaluateAsDouble(1), 10);
    ASSERT_EQ(columnValue(1), 10);
    // The rename and its reversal are done twice, so the second round starts from names that have
    // already been changed and restored.
    const struct {
        const char* mName;
        std::string mText;
    } steps[] = {{"x", Node("times", {Id("x"), Id("x")})},
                 {"V1", Node("times", {Id("V1"), Id("x")})},
                 {"x", Node("times", {Id("x"), Id("x")})},
                 {"V1", Node("times", {Id("V1"), Id("x")})}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mName);
        v1.SetName(zan_CString(step.mName));
        // Cases inserted or removed rebind every name; the renamed one still stands for the value.
        mArray.NotifyCaseData(zo_kCasesInserted, 0, 0);
        EXPECT_EQ(formula->GetText().ToStdString(), step.mText);
        // 5 * 2 = 10. Had the renamed identifier gone over to the attribute, case 1 would give 2 *
        // 2 = 4 and case 3 would give 16 in place of 20.
        EXPECT_EQ(formula->EvaluateAsDouble(1), 10);
        EXPECT_EQ(formula->EvaluateAsDouble(3), 20);
        EXPECT_EQ(columnValue(1), 10);
        EXPECT_EQ(formula->GetCompileCount(), 1);
    }
    auto* attributeFormula = dynamic_cast<zo_CFormula*>(mArray.GetAttributeFormula(p));
    ASSERT_NE(attributeFormula, nullptr);
    EXPECT_EQ(attributeFormula->GetText().ToStdString(), Node("times", {Id("V1"), Id("x")}));

    // Once renamed to the attribute's name and taken out of the scope, the name means the attribute alone.
    v1.SetName(zan_CString("x"));
    mScope->RemoveGlobal(v1);
    // Both identifiers now read the attribute: 2 * 2 = 4.
    EXPECT_EQ(formula->EvaluateAsDouble(1), 4);
}

TEST_F(CaseDataNamespace, AnAttributeRenamedToAGlobalValuesNameLeavesTheValuesIdentifierReadingIt) {
    // In "V1*x", x or y (which the formula does not name) renamed V1, a name that now means the attribute,
    // back (as an undo makes) and again: V1 still gives the global value and only x's identifier takes x's
    // names.
    zo_CGlobalValue v1(zan_CString("V1"), Num(5));
    mScope->AddGlobal(v1);
    zo_CAttributeReference y;
    mArray.AddAttribute(y, zan_CString("y"), 0);
    auto formula = Make(Node("times", {Id("V1"), Id("x")}));
    ASSERT_EQ(formula->EvaluateAsDouble(1), 10);
    const struct {
        // A reference, so y and mX must outlive the table; each is used again after its own
        // rename.
        const zo_CAttributeReference& mAttribute;
        const char* mName;
        std::string mText;
    } steps[] = {
        {y, "V1", Node("times", {Id("V1"), Id("x")})},   {y, "y", Node("times", {Id("V1"), Id("x")})},
        {mX, "V1", Node("times", {Id("V1"), Id("V1")})}, {mX, "x", Node("times", {Id("V1"), Id("x")})},
        {mX, "V1", Node("times", {Id("V1"), Id("V1")})}, {mX, "x", Node("times", {Id("V1"), Id("x")})}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mName);
        mArray.RenameAttribute(step.mAttribute, zan_CString(step.mName));
        mArray.NotifyCaseDataAttribute(zo_kAttributeNameChanged, step.mAttribute);
        mArray.NotifyCaseData(zo_kCasesInserted, 0, 0);
        // Renaming y must leave the text alone. Renaming x to V1 gives "V1*V1", where the first V1
        // is still the value 5 and the second is the attribute.
        EXPECT_EQ(formula->GetText().ToStdString(), step.mText);
        // y has no values, so reading either attribute for the first V1 would miss 10: x would
        // give 2 * 2 = 4.
        EXPECT_EQ(formula->EvaluateAsDouble(1), 10);
        EXPECT_EQ(formula->EvaluateAsDouble(3), 20);
        EXPECT_EQ(formula->GetCompileCount(), 1);
    }
    mScope->RemoveGlobal(v1);
}
