// Typed text in body cells becomes undoable values and new cases; formula and locked cells refuse edits.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableLayout.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/data/zo_CAttributeValue.h"
#include "framework/ui/zan_CTable.h"

#include <string>

namespace {

class CaseTableLayoutTest : public cttest::CCaseTableFixture {
protected:
    void SetUp() override {
        CCaseTableFixture::SetUp();
        Fill(2, 3);
        mModel = std::make_unique<zo_CCaseTableModel>();
        mModel->SetCaseDataNode(&mSorter);
        mLayout = mModel->GetBodyLayout();
    }
    void TearDown() override {
        mDocument.mHistory.DisposeAll();
        mModel.reset();
        CCaseTableFixture::TearDown();
    }
    zan_CString UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo;
    }
    zo_CAttributeValue Value(int iCase, int iAttribute) {
        zo_CAttributeValue value;
        if (mSorter.IsValidCaseValue(iCase, mReferences[static_cast<std::size_t>(iAttribute)]))
            mSorter.GetCaseValue(iCase, mReferences[static_cast<std::size_t>(iAttribute)], value);
        return value;
    }
    std::string Text(int iColumn, int iRow) {
        zan_CString text;
        mLayout->GetCellText(zan_CTableCell(iColumn, iRow), text);
        return text.ToStdString();
    }
    coltest::CDocument mDocument;
    std::unique_ptr<zo_CCaseTableModel> mModel;
    zo_CCaseTableLayout* mLayout = nullptr;
};

TEST_F(CaseTableLayoutTest, CommittedTextsBecomeValuesOfTheirKindAndUndo) {
    struct SCase {
        const char* text;
        bool (*check)(const zo_CAttributeValue&);
        const char* shown;
    };
    const SCase cases[] = {
        {"true", [](const zo_CAttributeValue& v) { return v.IsBoolean() && v.GetBoolean(); }, "true"},
        {"12", [](const zo_CAttributeValue& v) { return v.IsNumber() && v.GetInteger() == 12; }, "12"},
        {"", [](const zo_CAttributeValue& v) { return v.IsEmpty(); }, ""},
        {"abc", [](const zo_CAttributeValue& v) { return v.IsString(); }, "abc"},
    };
    for (const SCase& c : cases) {
        const std::string before = Text(1, 2);
        mLayout->CommitText(zan_CTableCell(1, 2), zan_CString(c.text), &mDocument);
        EXPECT_TRUE(c.check(Value(2, 1))) << c.text;
        EXPECT_EQ(Text(1, 2), c.shown);
        EXPECT_EQ(UndoText(), zan_CString("&Undo Value Change"));
        mDocument.mHistory.Undo();
        EXPECT_EQ(Text(1, 2), before) << c.text;
        mDocument.mHistory.Redo();
        EXPECT_EQ(Text(1, 2), c.shown);
    }
}

TEST_F(CaseTableLayoutTest, TheNewCaseRowAddsOneCaseHoldingTheValue) {
    EXPECT_TRUE(mLayout->CanEditCell(zan_CTableCell(0, 3)));
    EXPECT_EQ(Text(0, 3), "");
    mLayout->CommitText(zan_CTableCell(0, 3), zan_CString("7.5"), &mDocument);
    EXPECT_EQ(mCollection.GetCaseCount(), 4);
    EXPECT_EQ(Value(3, 0).GetDouble(), 7.5);
    EXPECT_TRUE(Value(3, 1).IsEmpty());
    EXPECT_EQ(UndoText(), zan_CString("&Undo New Case"));
    EXPECT_EQ(mModel->GetBodyTable()->GetRowCount(), 5);
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection.GetCaseCount(), 3);
    EXPECT_EQ(mModel->GetBodyTable()->GetRowCount(), 4);
}

TEST_F(CaseTableLayoutTest, FormulaLockedAndNewColumnCellsAreNotEditable) {
    zo_CAttributeReference doubled;
    mCollection.AddAttribute(doubled, zan_CString("d"), 0);
    mCollection.SetAttributeFormula(doubled, coltest::Formula("a * 2"));
    EXPECT_TRUE(mLayout->IsFormulaCell(zan_CTableCell(2, 1)));
    EXPECT_FALSE(mLayout->CanEditCell(zan_CTableCell(2, 1)));
    EXPECT_EQ(Text(2, 1), "2");
    mLayout->CommitText(zan_CTableCell(2, 1), zan_CString("5"), &mDocument);
    EXPECT_EQ(Text(2, 1), "2");
    EXPECT_FALSE(mLayout->CanEditCell(zan_CTableCell(3, 0))); // "<new>" has no body column
    EXPECT_TRUE(mLayout->CanEditCell(zan_CTableCell(0, 0)));

    mCollection.SetLocked(true);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            EXPECT_FALSE(mLayout->CanEditCell(zan_CTableCell(column, row))) << column << "," << row;
    mLayout->CommitText(zan_CTableCell(0, 0), zan_CString("5"), &mDocument);
    EXPECT_EQ(Value(0, 0).GetDouble(), 0.0);
    mCollection.SetLocked(false);

    mFilter.SetFilterFormula(coltest::Formula("a >= 0"));
    EXPECT_FALSE(mLayout->CanEditCell(zan_CTableCell(0, 3)));
}

TEST_F(CaseTableLayoutTest, AMegabyteTypedIntoACellIsOneStringValue) {
    const std::string big(1 << 20, 'x');
    mLayout->CommitText(zan_CTableCell(0, 1), zan_CString(big.c_str()), &mDocument);
    const zo_CAttributeValue value = Value(1, 0);
    ASSERT_TRUE(value.IsString());
    zan_CString text;
    value.GetText(text);
    EXPECT_EQ(text.ToStdString().size(), big.size());
    EXPECT_EQ(mCollection.GetCaseCount(), 3);
}

} // namespace
