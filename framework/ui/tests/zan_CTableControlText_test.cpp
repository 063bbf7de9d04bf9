// Tests of the table control text's layout (split characters, blocks, tab widths) and of its view's styles.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_LNotifyingValue.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/text/zan_CNewLineNugget.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"
#include "framework/ui/text/zan_CStaticTextNugget.h"
#include "framework/ui/text/zan_CTabNugget.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "framework/ui/table/zan_CTableControlTextView.h"
#include "framework/ui/text/zan_UTextNuggets.h"

#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The sequence as short tokens: fixed texts as themselves, "<T3>" for a tab of width 3, "<N>" for a new
/// line.
std::vector<std::string> Tokens(zan_CTableControlText& ioText) {
    // The split at tabs and line feeds and the tab widths are made by the layout, so it has to be
    // up to date before the nuggets are walked.
    ioText.EnsureLayout();
    std::vector<std::string> tokens;
    for (const auto& nugget : ioText.GetNuggets()) {
        if (const auto* tab = dynamic_cast<const zan_CTabNugget*>(nugget.get()))
            tokens.push_back("<T" + std::to_string(tab->GetWidth()) + ">");
        else if (IsNewLineNugget(nugget.get()))
            tokens.push_back("<N>");
        else
            tokens.push_back(nugget->PeekText().ToStdString());
    }
    return tokens;
}

using Tokens_t = std::vector<std::string>;

} // namespace

TEST(TableControlText, FixedTextsSplitAtTabsAndLineFeedsOnly) {
    zan_CTableControlText text;
    // The pointer stays valid through the split. The nugget keeps the last piece, "z", and the
    // pieces before it become nuggets placed in front, so it ends at index 4.
    zan_CTextNugget* split = text.AppendStaticText(zan_CString("x\ty\nz"));
    EXPECT_EQ(Tokens(text), (Tokens_t{"x", "<T2>", "y", "<N>", "z"}));
    EXPECT_EQ(text.NuggetAt(4), split) << "the split nugget keeps the rest of its text";

    zan_CTableControlText lone;
    // The tab takes the whole text, so nothing is left for the fixed nugget. The tab is still 2
    // wide after an empty cell.
    lone.AppendStaticText(zan_CString("\t"));
    EXPECT_EQ(Tokens(lone), (Tokens_t{"<T2>"}));
    EXPECT_EQ(lone.GetNuggetCount(), 1);
    EXPECT_TRUE(IsTabNugget(lone.NuggetAt(0))) << "an emptied fixed text leaves the sequence";

    // A carriage return stays in the fixed text; without a tab there is no block.
    zan_CTableControlText lines;
    lines.AppendStaticText(zan_CString("a\r\nb"));
    EXPECT_EQ(Tokens(lines), (Tokens_t{"a\r", "<N>", "b"}));
    EXPECT_TRUE(lines.GetBlocks().empty());
}

TEST(TableControlText, ColumnsOfEachBlockLineUp) {
    struct Case {
        const char* name;
        std::string source;
        Tokens_t tokens;
        std::size_t blocks;
    };
    const std::string seventy(70, 'w');
    // A column is as wide as its longest cell plus 2, and a tab fills what its own cell leaves. In
    // the first case "a" gets 4 - 1 = 3, "ab" gets 4 - 2 = 2 and "c" gets 8 - 1 = 7, as "bcdefg"
    // has 6 characters. In the last case the column stops at 60: "ab" gets 58, and the cell of 70
    // characters is past it already and gets 0.
    const std::vector<Case> cases = {
        {"two lines, widths 2, 6 and 1",
         "a\tbcdefg\nab\tc\td",
         {"a", "<T3>", "bcdefg", "<N>", "ab", "<T2>", "c", "<T7>", "d"},
         1},
        {"a line without a tab parts two blocks",
         "a\tb\nplain\nlong\tc",
         {"a", "<T2>", "b", "<N>", "plain", "<N>", "long", "<T2>", "c"},
         2},
        {"a cell beyond the cap",
         seventy + "\tx\nab\ty",
         {seventy, "<T0>", "x", "<N>", "ab", "<T58>", "y"},
         1},
    };
    for (const Case& c : cases) {
        zan_CTableControlText text;
        text.AppendStaticText(zan_CString(c.source));
        EXPECT_EQ(Tokens(text), c.tokens) << c.name;
        EXPECT_EQ(text.GetBlocks().size(), c.blocks) << c.name;
    }

    // The line between two blocks is in neither; value nuggets count by their display length.
    zan_CTableControlText text;
    zan_LNotifyingValue<double> value(12.0);
    text.AppendStaticText(zan_CString("n\t"));
    text.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&value, false));
    text.AppendStaticText(zan_CString("\nbetween\nlonger\t1"));
    zan_CString shown;
    text.GetText(shown);
    // The two tabbed lines do not line up with each other, because "between" parts them: "n" and
    // "longer" are each the longest cell of their own block. A new line reads as a carriage return
    // and a line feed.
    EXPECT_EQ(shown.ToStdString(), "n  12.000\r\nbetween\r\nlonger  1");
    // The sequence is "n", tab, value, new line, "between", so index 4 is the line that has no
    // tab.
    EXPECT_TRUE(text.FindBlock(text.NuggetAt(0)));
    EXPECT_FALSE(text.FindBlock(text.NuggetAt(4)));
    EXPECT_EQ(text.NuggetAt(4)->PeekText().ToStdString(), "between");

    // A change lays the text out again.
    value.SetValue(123456.0);
    // No layout is asked for here; GetText itself takes up the new value. It shows five
    // significant digits, so 123456 reads as 123460.
    text.GetText(shown);
    EXPECT_EQ(shown.ToStdString(), "n  123460\r\nbetween\r\nlonger  1");
    text.AppendStaticText(zan_CString("\nlongest\t2"));
    text.GetText(shown);
    // "longest" widens its column to 7 + 2 = 9, so "longer" now gets 3 spaces where it had 2. The
    // first block is separate and stays as it was.
    EXPECT_EQ(shown.ToStdString(), "n  123460\r\nbetween\r\nlonger   1\r\nlongest  2");
}

namespace {

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<zan_test::TestWindow>();
        mWindow->show();
        zan_test::TestFrame& frame = mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mView = new zan_CTableControlTextView(&frame, zan_SRect(0, 0, 400, 300), zan_CString(),
                                              zan_STextStyle("Arial", 14.0), zan_CTextAlignment(), 0, 0x7C00,
                                              zan_kEditAcceptsReturn);
    }
    void TearDown() override {
        mView->SetControlText(nullptr, false);
        mWindow.reset();
    }
    // Answers the format of the character at iPosition, counted from 0. QTextCursor gives the
    // format of the character before the cursor, so the cursor is set one further on.
    [[nodiscard]] QTextCharFormat FormatAt(std::int32_t iPosition) const {
        auto* editor =
            static_cast<QTextEdit*>(static_cast<zan_mfc_CEditHelper*>(mView->GetHelper())->GetEditor());
        QTextCursor cursor(editor->document());
        cursor.setPosition(iPosition + 1);
        return cursor.charFormat();
    }

    std::unique_ptr<zan_test::TestWindow> mWindow;
    zan_CTableControlTextView* mView = nullptr;
};

} // namespace

TEST_F(TableViewTest, BlocksShowInTheFixedPitchStyleAndTabsAfterBoldStayBold) {
    // Declared before the text, and so destroyed after it: the nugget keeps a pointer to this
    // value.
    zan_LNotifyingValue<double> mean(2.0);
    zan_CTableControlText text;
    text.AppendStaticText(zan_CString("Title\n"));
    text.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&mean, false)); // bold
    text.AppendStaticText(zan_CString("\tcell"));
    mView->SetControlText(&text, true);
    zan_CString shown;
    mView->GetText(shown);
    // The tab shows as two spaces, since the value is the single cell of its column.
    ASSERT_EQ(shown.ToStdString(), "Title\r\n2.0000  cell");

    const std::int32_t row = 7; // after "Title" and the line break
    // "Title" stands on a line without a tab, so it belongs to no block and keeps the font given
    // to the view.
    EXPECT_EQ(FormatAt(0).fontFamilies().toStringList().value(0), QString("Arial"));
    EXPECT_EQ(FormatAt(row).fontFamilies().toStringList().value(0), QString("Courier New"));
    EXPECT_EQ(FormatAt(row + 10).fontFamilies().toStringList().value(0), QString("Courier New"));
    EXPECT_EQ(FormatAt(row + 6).fontWeight(), QFont::Bold) << "the tab after the bold value";
    // The tab takes over the weight of the value before it, but the fixed text after it does not.
    EXPECT_NE(FormatAt(row + 9).fontWeight(), QFont::Bold) << "the cell after the tab";

    // The block style follows the new size but keeps its own font, so the columns still line up
    // after the change.
    mView->SetTextStyle(zan_STextStyle("Arial", 18.0));
    EXPECT_EQ(mView->GetTableTextStyle().mFontName.ToStdString(), "Courier New");
    EXPECT_EQ(mView->GetTableTextStyle().mSize, 18.0);
}
