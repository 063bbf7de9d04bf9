// Tests of the undoable changes of a filter's formula and of an attribute's formula.
#include "CollectionsTestSupport.h"

#include "app/collections/zo_CAttrFormulaChangeCmd.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CFilterChangeCommand.h"
#include "app/formula_editor/zo_CFormulaBarView.h"

namespace {

// Gives the tests a collection with one attribute, height, holding 1 to 4. A test makes a change
// command, posts it, and then works through the document's history, reading the result back with
// Values and the menu text with UndoText.
class FormulaChanges : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mComponent = &AddCollection("People");
        mCollection = &mComponent->GetCollectionContent()->GetCollection();
        mHeight = coltest::AddNumbers(*mCollection, "height", {1, 2, 3, 4});
    }
    // Reads through GetCaseDouble, so the list shows typed values or the results of a formula,
    // whichever the attribute has at that time.
    std::vector<double> Values(const zo_CAttributeReference& iAttribute) {
        std::vector<double> values;
        for (std::int32_t i = 0; i < mCollection->GetCaseCount(); ++i)
            values.push_back(mCollection->GetCaseDouble(i, iAttribute));
        return values;
    }
    // Builds a formula from text as a user would type it, so tests can state formulas as plain
    // strings.
    static zo_CFormula Typed(const char* iText) {
        zo_CFormula formula;
        formula.SetFromKeystrokes(zan_CString(iText));
        return formula;
    }
    // The history gives the undo and redo texts together, and the redo text is dropped here.
    zan_CString UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo;
    }

    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CAttributeReference mHeight;
};

} // namespace

TEST_F(FormulaChanges, AFormulaOverTypedValuesIsUndoneToThoseValues) {
    // The command is made with new and not deleted here. After Post the test reaches it only
    // through the history, by undoing and redoing.
    auto* command = new zo_CAttrFormulaChangeCmd(&mDocument, *mCollection, mHeight, Typed("7"),
                                                 zo_CAttrFormulaChangeCmd::kEditFormula);
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(Values(mHeight), (std::vector<double>{7, 7, 7, 7}));
    EXPECT_EQ(UndoText(), zan_CString("&Undo Formula Change"));
    mDocument.mHistory.Undo();
    // Undo must take the formula away as well as bring the values back. A formula left in place
    // would go on deciding what the attribute shows.
    EXPECT_FALSE(mCollection->HasAttributeFormula(mHeight));
    EXPECT_EQ(Values(mHeight), (std::vector<double>{1, 2, 3, 4}));
    mDocument.mHistory.Redo();
    EXPECT_EQ(Values(mHeight), (std::vector<double>{7, 7, 7, 7}));

    // Over a formula, undo brings the old formula back.
    auto* second = new zo_CAttrFormulaChangeCmd(&mDocument, *mCollection, mHeight, Typed("9"), 39034);
    ASSERT_TRUE(second->Post(true));
    EXPECT_EQ(UndoText(), zan_CString("&Undo Paste Formula"));
    EXPECT_EQ(Values(mHeight), (std::vector<double>{9, 9, 9, 9}));
    mDocument.mHistory.Undo();
    EXPECT_EQ(Values(mHeight), (std::vector<double>{7, 7, 7, 7}));
}

TEST_F(FormulaChanges, TheCommandIdChoosesTheTexts) {
    struct SCase {
        std::uint32_t mId;
        const char* mUndo;
    };
    // Cut, paste and clear have texts of their own. The last id is not one of the three and gets
    // the same text as 39032.
    const SCase cases[] = {{39032, "&Undo Formula Change"},
                           {39033, "&Undo Cut Formula"},
                           {39034, "&Undo Paste Formula"},
                           {39035, "&Undo Clear Formula"},
                           {38982, "&Undo Formula Change"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mId);
        // The commands pile up on one attribute, so from the second row on the formula 5 replaces
        // an equal one. The command must still be posted and set its text.
        auto* command = new zo_CAttrFormulaChangeCmd(&mDocument, *mCollection, mHeight, Typed("5"), c.mId);
        ASSERT_TRUE(command->Post(true));
        EXPECT_EQ(UndoText(), zan_CString(c.mUndo));
    }
}

TEST_F(FormulaChanges, AStepOnAnAttributeThatIsGoneIsSkipped) {
    // A second attribute serves as a witness: a step that lost its target must not fall on this
    // one instead.
    const zo_CAttributeReference width = coltest::AddNumbers(*mCollection, "width", {5, 6, 7, 8});
    auto* command = new zo_CAttrFormulaChangeCmd(&mDocument, *mCollection, mHeight, Typed("7"), 39032);
    ASSERT_TRUE(command->Post(true));
    // The deletion goes straight to the collection and adds no step, so the formula change remains
    // the one step in the history. The checks of CanUndo and CanRedo below depend on this.
    mCollection->DeleteAttribute(mHeight);
    const std::int32_t left = mCollection->GetAttributeCount();
    // Checked after the undo and again after the redo, with the name of the step in the messages
    // so that a failure tells which of the two it was.
    const auto unchanged = [&](const char* iStep) {
        EXPECT_EQ(mCollection->GetAttributeCount(), left) << iStep << ": no attribute comes back";
        EXPECT_FALSE(mCollection->ResolveAttribute(mHeight)) << iStep;
        EXPECT_FALSE(mCollection->HasAttributeFormula(width)) << iStep;
        EXPECT_EQ(Values(width), (std::vector<double>{5, 6, 7, 8})) << iStep << ": the other attribute stays";
    };
    // The history still moves, so the step is not undone or redone a second time later.
    mDocument.mHistory.Undo();
    unchanged("undo");
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
    EXPECT_TRUE(mDocument.mHistory.CanRedo());
    mDocument.mHistory.Redo();
    unchanged("redo");
    EXPECT_TRUE(mDocument.mHistory.CanUndo());
    EXPECT_FALSE(mDocument.mHistory.CanRedo());
    EXPECT_EQ(UndoText(), zan_CString("&Undo Formula Change"));
}

TEST_F(FormulaChanges, AFilterChangeAlternatesTheFormulasAndShowsThemInTheBarOfAShownFrame) {
    zo_CCaseDataFilter& filter = mComponent->GetCollectionContent()->GetFilter();
    // The filter is switched on before the command is posted, so that its formula decides the case
    // count from the start.
    filter.SetFilterEnabled(true);
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    auto* command = new zo_CFilterChangeCommand(&mDocument, *frame.GetFilterBar(), filter, Typed("height > 2"));
    ASSERT_TRUE(command->Post(true));
    // Of the heights 1, 2, 3 and 4, two are greater than 2.
    EXPECT_EQ(filter.GetCaseCount(), 2);
    EXPECT_EQ(UndoText(), zan_CString("&Undo Filter Change"));
    ASSERT_NE(frame.GetFilterBar()->GetFormula(), nullptr);
    // The bar and the filter are compared by text, because the bar may hold a formula object of
    // its own.
    EXPECT_EQ(frame.GetFilterBar()->GetFormula()->GetText(), filter.GetFilterFormula()->GetText());
    mDocument.mHistory.Undo();
    EXPECT_EQ(filter.GetCaseCount(), 4);
    // The filter had no formula before the command, and the bar may show that either as no formula
    // or as an empty one.
    EXPECT_TRUE(frame.GetFilterBar()->GetFormula() == nullptr ||
                frame.GetFilterBar()->GetFormula()->IsEmpty());

    // With the frame gone, only the filter changes.
    mPage.DeselectAllFrames();
    (void)mPage.RemoveFrame(frame);
    // The command was made with the bar of the frame that has now been removed. Redoing it must
    // find out that the bar is gone and still change the filter, which brings the count back to 2.
    mDocument.mHistory.Redo();
    EXPECT_EQ(filter.GetCaseCount(), 2);
}
