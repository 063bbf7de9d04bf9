// The thing attribute formula change: a typed value back on undo, formulas applied live, undo texts.
#include "FormulaTestSupport.h"

#include "app/formula/zo_CThingAttrFormulaChgCmd.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/zo_CComplexThing.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

#include <gtest/gtest.h>

using namespace formula_test;

namespace {

// Runs the formula change command against one attribute of a thing and reads back the formula text
// and the value after posting, undoing and redoing. The document class lends the command an undo
// history, and Undo and Redo on that history then drive the posted command. The fixture starts
// from a typed 7 with no formula, so a constant formula shows at once which of the two the value
// comes from.
class CDocument : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return mHistory.get(); }
    std::unique_ptr<zan_CUndoHistory> mHistory = std::make_unique<zan_CUndoHistory>();
};

class ThingFormulaChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCollectionFormulasRegistered();
        mThing.AddAttribute(mMeasure, zan_CString("m"), 0);
        mThing.SetValue(mMeasure, Num(7));
    }

    double Value()
    {
        zo_CAttributeValue value;
        mThing.GetValue(mMeasure, value);
        return value.GetDouble();
    }

    // An attribute without a formula gives a null pointer, which is turned into an empty string so
    // that a test can compare the text directly.
    std::string FormulaText()
    {
        zo_MFormula* formula = mThing.GetAttributeFormula(mMeasure);
        return formula ? formula->GetText().ToStdString() : std::string();
    }

    static zo_CFormula Constant(double iValue)
    {
        zo_CFormula formula;
        formula.SetText(zan_CString(N(iValue)));
        return formula;
    }

    CDocument mDocument;
    zo_CComplexThing mThing;
    zo_CAttributeReference mMeasure;
};

TEST_F(ThingFormulaChange, TypedValueComesBackOnUndo)
{
    auto* command = new zo_CThingAttrFormulaChgCmd(&mDocument, mThing, mMeasure, Constant(3), 39032);
    EXPECT_EQ(command->GetOwnRecord().GetUndoText().ToStdString(), "&Undo Formula Change");
    command->Post(true);
    EXPECT_EQ(FormulaText(), N(3));
    EXPECT_EQ(Value(), 3);
    // Undo has to do two things here: remove the formula and bring back the typed 7, which the
    // formula's 3 had replaced as the value read.
    mDocument.mHistory->Undo();
    EXPECT_TRUE(FormulaText().empty());
    EXPECT_EQ(Value(), 7);
    mDocument.mHistory->Redo();
    EXPECT_EQ(FormulaText(), N(3));
    EXPECT_EQ(Value(), 3);
}

TEST_F(ThingFormulaChange, FormulaAppliedLiveIsNotAppliedAgainButUndoesAndRedoes)
{
    // This formula must be in place before the command is built, because undo is expected to
    // return to 1 and not to 4, the first accepted formula.
    mThing.SetAttributeFormula(mMeasure, std::make_unique<zo_CFormula>(Constant(1)));
    auto* command = new zo_CThingAttrFormulaChgCmd(&mDocument, mThing, mMeasure, zo_CFormula(), 39032);
    // Two acceptances while the editor is open: each applied at once, one command records them.
    for (double accepted : {4.0, 5.0}) {
        mThing.SetAttributeFormula(mMeasure, std::make_unique<zo_CFormula>(Constant(accepted)));
        command->SetNewFormula(Constant(accepted));
    }
    // The command is not told about 6. If Post applied its own formula again, the text would read
    // 5, so 6 shows that nothing was reapplied. Redo later gives 5, the last formula passed to
    // SetNewFormula.
    mThing.SetAttributeFormula(mMeasure, std::make_unique<zo_CFormula>(Constant(6)));
    command->Post(true);
    EXPECT_EQ(FormulaText(), N(6)) << "DoIt left the formula in place";
    mDocument.mHistory->Undo();
    EXPECT_EQ(FormulaText(), N(1)) << "back to the formula before the first acceptance";
    mDocument.mHistory->Redo();
    EXPECT_EQ(FormulaText(), N(5));
}

TEST_F(ThingFormulaChange, UndoTextsFollowTheCommand)
{
    const std::pair<int32_t, const char*> cases[] = {
        {39032, "&Undo Formula Change"}, {39033, "&Undo Cut Formula"},
        {39034, "&Undo Paste Formula"}, {39035, "&Undo Clear Formula"}};
    for (const auto& [id, text] : cases) {
        // These commands live on the stack and are not posted, since the undo text can be read
        // straight after construction.
        zo_CThingAttrFormulaChgCmd command(&mDocument, mThing, mMeasure, Constant(1), id);
        EXPECT_EQ(command.GetOwnRecord().GetUndoText().ToStdString(), text);
    }
}

} // namespace
