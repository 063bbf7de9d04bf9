// Edit > Copy and Paste of cases as text through the program's own text steps: the bytes another program
// receives, a spreadsheet's block pasted as cases, and text that yields no case or is malformed.
#include "OriginsTestSupport.h"

#include "app/collections/tests/CaseEditingTestSupport.h"
#include "app/collections/zo_CEditCasesHandler.h"
#include "app/collections/zo_SCaseEditSteps.h"
#include "framework/core/zan_CInterchangeDataSink.h"

#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

constexpr std::uint32_t kCopy = 57634;
constexpr std::uint32_t kPaste = 57637;
constexpr std::uint32_t kSelectAll = 57642;

class CaseEditingText : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        zo_RegisterOrigins();
    }
    static void SetText(zo_CCollection& ioCollection, std::int32_t iCase, const zo_CAttributeReference& iAttribute,
                        const char* iText) {
        zo_CAttributeValue value;
        if (iText != nullptr)
            value.SetText(zan_CString(iText));
        ioCollection.SetCaseValue(iCase, iAttribute, value);
    }

    edittest::CClipboard mClipboard;
};

} // namespace

TEST_F(CaseEditingText, CopiedCasesAreTabTextInCaseOrderWithEmptyCellsKept) {
    zo_CCollection& people = NewCollection("People");
    zo_CAttributeReference name;
    people.AddAttribute(name, zan_CString("name"), 0);
    coltest::AddNumbers(people, "height", {150, 160, 170, 180, 190, 200});
    zo_CAttributeReference note;
    people.AddAttribute(note, zan_CString("note"), 0);
    const char* names[] = {"Al", "Bo", "Cy", "Di", "Zoë", "Fé"};
    const char* notes[] = {"a", "b", "c", "d", "e", nullptr};
    for (std::int32_t i = 0; i < 6; ++i) {
        SetText(people, i, name, names[i]);
        SetText(people, i, note, notes[i]);
    }
    zo_CAttributeReference height;
    ASSERT_TRUE(people.FindAttribute(zan_CString("height"), height, true));
    people.SetCaseValue(4, height, zo_CAttributeValue()); // a missing middle value

    zo_CEditCasesHandler handler(&mDocument, &people);
    for (std::int32_t i : {5, 1, 4})
        people.SetCasesSelected(i, true, 1);
    ASSERT_TRUE(edittest::Command(handler, kCopy));
    // Cases in their order, tab between values, CR LF after each case, UTF-8 kept whole: two tabs for the
    // missing height, a final tab for the missing note.
    EXPECT_EQ(mClipboard.Get(zan_kTextFormat), "Bo\t160\tb\r\nZo\xC3\xAB\t\te\r\nF\xC3\xA9\t200\t\r\n");
    EXPECT_TRUE(mClipboard.Has(zo_CEditCasesHandler::kCasesFormat));
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}

TEST_F(CaseEditingText, ASpreadsheetBlockPastesAsExactlyItsCasesAndCopiesBackTheSame) {
    // As a spreadsheet puts it on the clipboard: LF line ends, a quoted field holding a tab, empty cells,
    // accented letters in UTF-8, no line end after the last row.
    const std::string sheet = "City\tPop\tName\n"
                              "S\xC3\xA3o Paulo\t12.3\tZo\xC3\xAB\n"
                              "Lyon\t\t\"a\tb\"\n"
                              "\t0.5\t";
    zo_CCollection& target = NewCollection("Empty");
    zo_CEditCasesHandler handler(&mDocument, &target);
    mClipboard.Set(zan_kTextFormat, sheet);
    ASSERT_TRUE(edittest::Command(handler, kPaste));
    EXPECT_EQ(origintest::Names(target), (NameList{"City", "Pop", "Name"}));
    EXPECT_EQ(origintest::Rows(target),
              (Table{{"S\xC3\xA3o Paulo", "12.3", "Zo\xC3\xAB"}, {"Lyon", "", "a\tb"}, {"", "0.5", ""}}));
    ASSERT_TRUE(mDocument.mHistory.CanUndo());

    // Veltra's copy of them: each value as it is, the tab inside one included, and the cases themselves,
    // which paste back whole.
    ASSERT_TRUE(edittest::Command(handler, kSelectAll));
    ASSERT_TRUE(edittest::Command(handler, kCopy));
    EXPECT_EQ(mClipboard.Get(zan_kTextFormat),
              "S\xC3\xA3o Paulo\t12.3\tZo\xC3\xAB\r\nLyon\t\ta\tb\r\n\t0.5\t\r\n");
    ASSERT_TRUE(mClipboard.Has(zo_CEditCasesHandler::kCasesFormat));
    zo_CCollection& copy = NewCollection("Copy");
    zo_CEditCasesHandler copyHandler(&mDocument, &copy);
    ASSERT_TRUE(edittest::Command(copyHandler, kPaste));
    EXPECT_EQ(origintest::Names(copy), origintest::Names(target));
    EXPECT_EQ(origintest::Rows(copy), origintest::Rows(target));

    mDocument.mHistory.Undo();
    EXPECT_EQ(copy.GetCaseCount(), 0);
    mDocument.mHistory.Undo();
    EXPECT_EQ(target.GetCaseCount(), 0);
}

TEST_F(CaseEditingText, TextWithoutCasesAddsNoStepAndMalformedTextChangesNothingOrPastesWhole) {
    zo_CCollection& target = NewCollection("Target");
    coltest::AddNumbers(target, "x", {1, 2});
    zo_CEditCasesHandler handler(&mDocument, &target);
    for (const std::string& text : {std::string(), std::string("\r\n\r\n"), std::string(4, '\0')}) {
        mClipboard.Set(zan_kTextFormat, text);
        (void)edittest::Command(handler, kPaste);
        EXPECT_EQ(target.GetCaseCount(), 2);
        EXPECT_FALSE(mDocument.mHistory.CanUndo()) << "no case, no undo step";
    }

    // Invalid UTF-8, an unclosed quote, a 100,000-character line: each pastes whole cases with one undo
    // step that takes them all away again, or nothing at all.
    const std::string hostile[] = {"x\n\xFF\xFE\x80\n\xC3\n", "x\ty\n1\t\"open\n2\t3\n",
                                   "x\n" + std::string(100000, '7') + "\n"};
    for (const std::string& text : hostile) {
        mClipboard.Set(zan_kTextFormat, text);
        (void)edittest::Command(handler, kPaste);
        if (mDocument.mHistory.CanUndo()) {
            EXPECT_GT(target.GetCaseCount(), 2);
            mDocument.mHistory.Undo();
        }
        EXPECT_EQ(target.GetCaseCount(), 2);
        mDocument.mHistory.DisposeAll();
    }
}
