// Typed text in body cells becomes undoable values and new cases; formula and locked cells refuse edits.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableLayout.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "platform/zan_win_CImageSurface.h"

#include <algorithm>
#include <set>
#include <string>

#include <QImage>

namespace {

// Holds attributes a and b with three cases, so body columns 0 and 1 and rows 0 to 2 show values
// and row 3 is the new-case row. Edits go in through the layout, and results are read back both as
// stored values and as shown text.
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
        // mDocument itself is destroyed only after both TearDowns have run, so without this its
        // undo steps would outlive the model and the state of the base fixture they were made
        // against.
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
    // Reads the stored value through the sorter. A missing or invalid value leaves the default
    // one, so both come back as empty.
    zo_CAttributeValue Value(int iCase, int iAttribute) {
        zo_CAttributeValue value;
        if (mSorter.IsValidCaseValue(iCase, mReferences[static_cast<std::size_t>(iAttribute)]))
            mSorter.GetCaseValue(iCase, mReferences[static_cast<std::size_t>(iAttribute)], value);
        return value;
    }
    // Reads what the cell shows, where Value reads what is stored.
    std::string Text(int iColumn, int iRow) {
        zan_CString text;
        mLayout->GetCellText(zan_CTableCell(iColumn, iRow), text);
        return text.ToStdString();
    }
    coltest::CDocument mDocument;
    std::unique_ptr<zo_CCaseTableModel> mModel;
    // Borrowed from mModel and valid only until TearDown resets it.
    zo_CCaseTableLayout* mLayout = nullptr;
};

TEST_F(CaseTableLayoutTest, CommittedTextsBecomeValuesOfTheirKindAndUndo) {
    struct SCase {
        const char* text;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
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
        // The rounds follow on from each other, since each ends with a redo. The text to return to
        // is b's filled value in the first round and "true" in the round that commits "12".
        const std::string before = Text(1, 2);
        mLayout->CommitText(zan_CTableCell(1, 2), zan_CString(c.text), &mDocument);
        // Mind the order: a table cell takes column then row, while Value takes case then
        // attribute, so cell (1, 2) is Value(2, 1).
        EXPECT_TRUE(c.check(Value(2, 1))) << c.text;
        EXPECT_EQ(Text(1, 2), c.shown);
        EXPECT_EQ(UndoText(), zan_CString("&Undo Value Change"));
        mDocument.mHistory.Undo();
        EXPECT_EQ(Text(1, 2), before) << c.text;
        mDocument.mHistory.Redo();
        EXPECT_EQ(Text(1, 2), c.shown);
    }
}

// Committing in row 3, one past the three cases, adds a case instead of changing one. The body
// then grows from 4 rows to 5, because a fresh new-case row follows the added case, and one undo
// takes back both the case and its value.
TEST_F(CaseTableLayoutTest, TheNewCaseRowAddsOneCaseHoldingTheValue) {
    EXPECT_TRUE(mLayout->CanEditCell(zan_CTableCell(0, 3)));
    EXPECT_EQ(Text(0, 3), "");
    mLayout->CommitText(zan_CTableCell(0, 3), zan_CString("7.5"), &mDocument);
    EXPECT_EQ(mCollection.GetCaseCount(), 4);
    EXPECT_EQ(Value(3, 0).GetDouble(), 7.5);
    // The attribute that wasn't typed into stays empty in the new case.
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
    // The new attribute d takes column 2. In case 1, a is 1, so d shows 2.
    mCollection.SetAttributeFormula(doubled, coltest::Formula("a * 2"));
    EXPECT_TRUE(mLayout->IsFormulaCell(zan_CTableCell(2, 1)));
    EXPECT_FALSE(mLayout->CanEditCell(zan_CTableCell(2, 1)));
    EXPECT_EQ(Text(2, 1), "2");
    // The commit itself refuses a formula cell and does not rely on the caller having asked
    // CanEditCell first. The lock check further down does the same with an ordinary cell.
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
    // Unlocking first leaves the filter as the one thing that can stop row 3 from taking a new
    // case.
    mCollection.SetLocked(false);

    mFilter.SetFilterFormula(coltest::Formula("a >= 0"));
    EXPECT_FALSE(mLayout->CanEditCell(zan_CTableCell(0, 3)));
}

TEST_F(CaseTableLayoutTest, AMegabyteTypedIntoACellIsOneStringValue) {
    // That is 1,048,576 characters. The text must come back at the same length in one value, with
    // no case added.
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

TEST_F(CaseTableLayoutTest, CellTextStartsThreeInAndEndsFiveShortOfTheRightEdgeAndFormulasAreGrey) {
    zo_CAttributeValue value;
    // Thirty wide letters can't fit a column 60 pixels wide, so the drawing has to cut the text at
    // its right limit.
    value.SetText(zan_CString("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    mCollection.SetCaseValue(0, mReferences[0], value);
    mCollection.SetAttributeFormula(mReferences[1], coltest::Formula("a*2"));
    zan_win_CImageSurface surface(120, 60);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    mLayout->DrawBackground(context, mModel->GetBodyTable()->GetBounds());
    mLayout->DrawCell(context, zan_CTableCell(0, 0));
    mLayout->DrawCell(context, zan_CTableCell(1, 1));
    const std::uint32_t white = zan_SColor(255, 255, 255).GetValue();
    // Collects the distinct colours other than white in a rectangle whose right and bottom limits
    // are excluded. An empty set means nothing was drawn there.
    const auto inked = [&](int iLeft, int iRight, int iTop, int iBottom) {
        std::set<std::uint32_t> colours;
        for (int x = iLeft; x < iRight; ++x)
            for (int y = iTop; y < iBottom; ++y)
                if (surface.GetPixel(x, y) != white)
                    colours.insert(surface.GetPixel(x, y));
        return colours;
    };
    // The long text: ink from 3 in, nothing in the last 2 pixels (the text ends at width - 5 from 3 in).
    EXPECT_TRUE(inked(0, 3, 0, 20).empty());
    EXPECT_FALSE(inked(3, 10, 0, 20).empty());
    EXPECT_FALSE(inked(40, 58, 0, 20).empty());
    // The text gets 60 - 5 = 55 pixels starting at x = 3, so it ends at 58 and the columns 58 and
    // 59 stay white.
    EXPECT_TRUE(inked(58, 60, 0, 20).empty());
    // The formula cell b = a*2 draws in the grey 96, 96, 96: its darkest ink is that grey, its edges
    // (smoothed) lighter greys, never black.
    const std::set<std::uint32_t> formula = inked(60, 120, 20, 40);
    // Stops here when nothing was drawn, as darkest would otherwise keep its starting 255 and the
    // failure would mislead.
    ASSERT_FALSE(formula.empty());
    int darkest = 255;
    for (std::uint32_t colour : formula) {
        const zan_SColor ink(colour);
        EXPECT_EQ(ink.GetRed(), ink.GetGreen());
        EXPECT_EQ(ink.GetGreen(), ink.GetBlue());
        darkest = std::min(darkest, ink.GetRed());
    }
    // Smoothing blends the text colour with white and can only lighten it, so the minimum over all
    // ink is the text colour itself.
    EXPECT_EQ(darkest, 96);
}

TEST_F(CaseTableLayoutTest, ALineBreakInACellIsDrawnAsTheSpaceBetweenItsWords) {
    // Stores the text in case 0 of a, draws that one cell on a fresh surface and returns the
    // picture, so two texts can be compared pixel by pixel.
    const auto drawn = [&](const char* iText) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(iText));
        mCollection.SetCaseValue(0, mReferences[0], value);
        zan_win_CImageSurface surface(60, 20);
        zan_CBitmapCanvas canvas(nullptr, surface);
        zan_CGraphicsContext context(canvas);
        mLayout->DrawBackground(context, zan_CTableRange(0, 0, 0, 0));
        mLayout->DrawCell(context, zan_CTableCell(0, 0));
        // Drawing has to be finished before the image is read. The copy is needed because the
        // surface is local and goes away on return.
        surface.EndDrawing();
        return surface.GetImage().copy();
    };
    const QImage spaced = drawn("two lines");
    // Shows that a missing space changes the picture; without this the equalities below could hold
    // for any text.
    EXPECT_NE(drawn("twolines"), spaced);
    // The pair \r\n has to draw as one space, not two, to match.
    for (const char* broken : {"two\nlines", "two\r\nlines", "two\rlines"}) {
        // PrintToString escapes the line break, which keeps the trace message on one line.
        SCOPED_TRACE(::testing::PrintToString(std::string(broken)));
        EXPECT_EQ(drawn(broken), spaced);
    }
}
