// The text steps of case editing: cases as text for other programs and pasted text as cases.
#include "OriginsTestSupport.h"

#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CEditCasesHandler.h"
#include "app/collections/zo_SCaseEditSteps.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/origins/import/zo_UCaseEditText.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_UInterchangeFormats.h"

#include <cstdio>

namespace {

using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

// Exercises the case editing steps as the program reaches them, through the function table from
// zo_GetCaseEditSteps and not by calling the text code directly. SetUp registers the origins
// first, because that fills the table, and then adds an empty collection that the tests paste
// into. Paste runs the whole undoable command, while Parse stops at the parsed cases and leaves
// the collection alone. The expected strings are exact, down to line ends and empty cells.
class CaseEditTextTest : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        zo_RegisterOrigins();
        mCollection = &AddCollection("Collection 1").GetCollectionContent()->GetCollection();
    }

    /// Pastes the text as the Edit menu does: through the installed import step.
    bool Paste(const std::string& iText) {
        std::unique_ptr<zan_CCommand> command = zo_GetCaseEditSteps().mMakeTextImport(
            &mDocument, *mCollection, reinterpret_cast<const std::uint8_t*>(iText.data()), iText.size());
        return command != nullptr && command.release()->Post(true);
    }
    std::unique_ptr<zo_CCaseDataNode> Parse(const std::string& iText) {
        return zo_GetCaseEditSteps().mParseTextCases(reinterpret_cast<const std::uint8_t*>(iText.data()),
                                                     iText.size());
    }

    zo_CCollection* mCollection = nullptr;
};

// As a spreadsheet copies cells: quoted where a value holds a tab, a quote or a line break.
const std::string kSheet = "Name\tHeight\tNote\r\n"
                           "Ann\t170\t\"a\tb\"\r\n"
                           "Bob\t180\t\"say \"\"hi\"\"\"\r\n"
                           "Cy\t165\t\"two\nlines\"\r\n";

} // namespace

TEST_F(CaseEditTextTest, RegistrationInstallsEveryTextStep) {
    // The other tests call these steps without checking them, so a step that was not installed is
    // reported here by name.
    const zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    EXPECT_TRUE(steps.mWriteCasesText);
    EXPECT_TRUE(steps.mWriteAttributesText);
    EXPECT_TRUE(steps.mParseTextCases);
    EXPECT_TRUE(steps.mMakeTextImport);
}

TEST_F(CaseEditTextTest, SpreadsheetTextPastesAndCopiesBackItsValuesUnquoted) {
    // A spreadsheet's clipboard text ends in a zero byte.
    ASSERT_TRUE(Paste(kSheet + std::string(1, '\0')));
    // The closing zero byte must add neither a column nor a case.
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"Name", "Height", "Note"}));
    // The quotes around a cell are dropped, a doubled quote becomes one, and a tab or line feed
    // inside quotes stays part of the value.
    EXPECT_EQ(origintest::Rows(*mCollection),
              (Table{{"Ann", "170", "a\tb"}, {"Bob", "180", "say \"hi\""}, {"Cy", "165", "two\nlines"}}));

    const std::vector<zo_CAttributeReference> attributes = origintest::Attributes(*mCollection);
    std::vector<zo_CAttributeReference> shown;
    // The helper's list may also hold the "Display" attribute, which was not pasted and would add
    // a column to the text.
    for (const zo_CAttributeReference& attribute : attributes)
        if (attribute.Name() != zan_CString("Display"))
            shown.push_back(attribute);
    // Copied back, every value is written as it is: nothing quoted or escaped.
    EXPECT_EQ(zo_GetCaseEditSteps().mWriteAttributesText(*mCollection, shown), "Name\tHeight\tNote\r\n"
                                                                               "Ann\t170\ta\tb\r\n"
                                                                               "Bob\t180\tsay \"hi\"\r\n"
                                                                               "Cy\t165\ttwo\nlines\r\n");

    // Picks Ann and Cy and skips Bob. This step writes no heading line, unlike the attributes step
    // above.
    zan_CRunSet selected;
    selected.Add(0);
    selected.Add(2);
    const std::vector<std::uint8_t> cases = zo_GetCaseEditSteps().mWriteCasesText(*mCollection, selected);
    EXPECT_EQ(std::string(cases.begin(), cases.end()), "Ann\t170\ta\tb\r\nCy\t165\ttwo\nlines\r\n");

    // The paste is a single step: one undo takes out all three cases and one redo brings them
    // back.
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseCount(), 0);
    mDocument.mHistory.Redo();
    EXPECT_EQ(mCollection->GetCaseCount(), 3);
}

TEST_F(CaseEditTextTest, TextWithoutCasesOrALockedCollectionMakesNoCommand) {
    EXPECT_FALSE(Paste(""));
    // Text made up of nothing but zero bytes counts as empty.
    EXPECT_FALSE(Paste(std::string(3, '\0')));
    EXPECT_EQ(Parse(""), nullptr);
    // The text pasted next has a heading and one row, so the lock is what makes it fail.
    mCollection->SetLocked(true);
    EXPECT_FALSE(Paste("x\ty\r\n1\t2\r\n"));
    EXPECT_EQ(mCollection->GetCaseCount(), 0);
}

TEST_F(CaseEditTextTest, ParsedTextGivesACaseHolder) {
    // Without tabs the commas separate the cells, and bare line feeds end the rows.
    std::unique_ptr<zo_CCaseDataNode> cases = Parse("Height,Weight\n170,60\n180,75\n");
    ASSERT_NE(cases, nullptr);
    EXPECT_EQ(origintest::Names(*cases), (NameList{"Height", "Weight"}));
    EXPECT_EQ(origintest::Rows(*cases), (Table{{"170", "60"}, {"180", "75"}}));
}

TEST_F(CaseEditTextTest, PastedCommasAreDigitGroupingOnlyInGroupsOfThree) {
    // Tabs separate the cells here, so each comma belongs to a value. "1,234" and "12,345,678"
    // have three digits after every comma and become numbers; "72,5" and "1,2,3" do not and stay
    // text.
    ASSERT_TRUE(Paste("x\ty\r\n72,5\t1,234\r\n1,2,3\t12,345,678\r\n"));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"72,5", "1234"}, {"1,2,3", "12345678"}}));
    // Rows compares text only, so the kinds of the values are checked separately.
    EXPECT_TRUE(origintest::Value(*mCollection, 0, 0).IsString());
    EXPECT_EQ(origintest::Value(*mCollection, 1, 1).GetDouble(), 12345678.0);
}

TEST_F(CaseEditTextTest, CopiedCasesThroughATablesNodesKeepTheBytesOfBothItems) {
    ASSERT_TRUE(Paste("n\tname\tm\r\n1.5\tred\t\r\n-2\t\t0.25\r\n\tgold\t1e6\r\n"));
    // The nodes a case table shows.
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    // The chain runs from the collection through the filter to the sorter, and the handler copies
    // from its last node.
    filter.SetSource(mCollection);
    sorter.SetSource(&filter);
    // The cases item's size and its bytes' 64-bit FNV-1a hash.
    const auto digest = [](const std::vector<std::uint8_t>& iBytes) {
        // FNV-1a starts from its offset basis and, for each byte, combines by exclusive or before
        // multiplying by the prime. A change to any byte of the item should therefore show in the
        // digest.
        std::uint64_t hash = 14695981039346656037ull;
        for (const std::uint8_t byte : iBytes)
            hash = (hash ^ byte) * 1099511628211ull;
        char text[40];
        std::snprintf(text, sizeof text, "%zu:%016llx", iBytes.size(), static_cast<unsigned long long>(hash));
        return std::string(text);
    };
    const auto copy = [&](std::vector<std::int32_t> iCases) {
        // The sorter is shared by all the copies below, so the selection of the one before must go
        // first.
        sorter.ClearSelection();
        for (const std::int32_t i : iCases)
            sorter.SetCasesSelected(i, true, 1);
        zo_CEditCasesHandler handler(nullptr, &sorter);
        zan_CInterchangeSource source;
        // The cases item is added before the text item, which fixes the order of the two expected
        // strings.
        handler.AddCasesItem(source);
        handler.AddTextItem(source);
        std::vector<std::string> items;
        // Text is kept readable so that a mismatch can be seen; the binary item is reduced to its
        // digest.
        for (const zan_SInterchangeItem& item : source.GetItems())
            items.push_back(item.formatCode == zan_kTextFormat
                                ? std::string(item.medium.bytes.begin(), item.medium.bytes.end())
                                : digest(item.medium.bytes));
        return items;
    };
    using Items = std::vector<std::string>;
    // Empty cells keep their tabs, and the number pasted as 1e6 is written out as 1000000.
    EXPECT_EQ(copy({0, 1, 2}),
              (Items{"2930:1fed7814088218d1", "1.5\tred\t\r\n-2\t\t0.25\r\n\tgold\t1000000\r\n"}));
    // Leaving out the middle case drops its text row and shortens the cases item from 2930 to 2836
    // bytes.
    EXPECT_EQ(copy({0, 2}), (Items{"2836:8acd5bf5f3a77993", "1.5\tred\t\r\n\tgold\t1000000\r\n"}));
    // Sorted, the text follows the table's order; the cases item holds the collection's cases as they are.
    zo_CAttributeReference n;
    ASSERT_TRUE(mCollection->FindAttribute(zan_CString("n"), n, true));
    // The case with no value for n comes first, then -2, then 1.5. The digest expected below
    // equals the unsorted one, which shows that sorting does not reach the cases item.
    sorter.Sort(n, true);
    EXPECT_EQ(copy({0, 1, 2}),
              (Items{"2930:1fed7814088218d1", "\tgold\t1000000\r\n-2\t\t0.25\r\n1.5\tred\t\r\n"}));
    // Taken apart from the far end, so that neither node is still attached to its source when the
    // locals are destroyed.
    sorter.SetSource(nullptr);
    filter.SetSource(nullptr);
}
