// Tests of Use As Caption over the columns selected in a case table.
#include "CaseEditingTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/zo_CCTUseAsCaptionHandler.h"
#include "app/formula/zo_CFormula.h"

namespace {

// Drives zo_CCTUseAsCaptionHandler through a layout over a three-column collection and checks the
// formula it builds, the captions its command gives, undo and the menu state. The fixture sets up
// collection and layout afresh for each test; a test selects columns and then asks the handler,
// which reads the selection from the layout at each call. Case indices count from zero, so
// Caption(1) belongs to the second number of each column.
constexpr std::uint32_t kUseAsCaption = zo_CUseAsCaptionHandler::kCommandId;

class UseAsCaption : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mComponent = &AddCollection("People");
        mCollection = &mComponent->GetCollectionContent()->GetCollection();
        coltest::AddNumbers(*mCollection, "Height", {170, 182});
        coltest::AddNumbers(*mCollection, "Age", {31, 44});
        coltest::AddNumbers(*mCollection, "Weight", {60, 75});
        mLayout.SetSource(mCollection);
        // Kind 3 makes the selection one of columns; under kind 2 the last test expects a selected
        // column to count for nothing.
        mLayout.SetSelectionKind(3);
    }
    void TearDown() override {
        // The layout gives up its collection before the base fixture is torn down, so it keeps no
        // pointer to it during that step.
        mLayout.SetSource(nullptr);
        edittest::CEditFixture::TearDown();
    }
    std::string Caption(std::int32_t iCase) {
        zan_CString caption;
        mCollection->GetCaseCaption(iCase, caption);
        return caption.ToStdString();
    }

    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CCaseTableSharedLayout mLayout;
};

} // namespace

TEST_F(UseAsCaption, OneColumnGivesItsNameAsTheFormulaAndUndoRestoresTheCaption) {
    const std::string before = Caption(1);
    mLayout.SelectColumn(0, true);
    zo_CCTUseAsCaptionHandler handler(&mDocument, mLayout);
    zo_CFormula formula;
    handler.BuildCaptionFormula(formula);
    // The expected text goes through a zo_CFormula too, so the comparison does not depend on how a
    // formula rewrites typed text.
    zo_CFormula expected;
    expected.SetFromKeystrokes(zan_CString("Height"));
    EXPECT_EQ(formula.GetText().ToStdString(), expected.GetText().ToStdString());

    EXPECT_TRUE(edittest::Command(handler, kUseAsCaption));
    EXPECT_EQ(Caption(1), "182");
    EXPECT_EQ(UndoText(), "&Undo Formula Change");
    mDocument.mHistory.Undo();
    EXPECT_EQ(Caption(1), before);
}

TEST_F(UseAsCaption, SeveralColumnsJoinInColumnOrderWithSpaces) {
    // Selected right to left, yet Height must come first, because the handler walks the columns
    // from 0 up.
    mLayout.SelectColumn(2, true);
    mLayout.SelectColumn(0, true);
    zo_CCTUseAsCaptionHandler handler(&mDocument, mLayout);
    zo_CFormula formula;
    handler.BuildCaptionFormula(formula);
    zo_CFormula expected;
    expected.SetFromKeystrokes(zan_CString("concat(Height,\" \",Weight)"));
    EXPECT_EQ(formula.GetText().ToStdString(), expected.GetText().ToStdString());
    // The handler already exists when Age joins the selection and must still see it: case 0
    // becomes 170, 31, 60.
    mLayout.SelectColumn(1, true);
    EXPECT_TRUE(edittest::Command(handler, kUseAsCaption));
    EXPECT_EQ(Caption(0), "170 31 60");
}

TEST_F(UseAsCaption, TheItemIsGreyWithoutSelectedColumnsAndKeepsItsText) {
    edittest::CMenu menu({kUseAsCaption});
    zo_CCTUseAsCaptionHandler handler(&mDocument, mLayout);
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kUseAsCaption));
    mLayout.SelectColumn(1, true);
    mLayout.SetSelectionKind(2); // cases selected, not columns
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kUseAsCaption));
    EXPECT_FALSE(edittest::Command(handler, kUseAsCaption));
    mLayout.SetSelectionKind(3);
    mLayout.SelectColumn(1, true);
    menu.Update(handler);
    EXPECT_TRUE(menu.IsEnabled(kUseAsCaption));
    EXPECT_EQ(menu.Text(kUseAsCaption), "item");
    // The one command sent was refused, so nothing may have reached the undo history.
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}
