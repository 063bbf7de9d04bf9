// The text steps of case editing: cases as text for other programs and pasted text as cases.
#include "OriginsTestSupport.h"

#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_SCaseEditSteps.h"
#include "app/origins/import/zo_UCaseEditText.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CRunSet.h"

namespace {

using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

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
    const zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    EXPECT_TRUE(steps.mWriteCasesText);
    EXPECT_TRUE(steps.mWriteAttributesText);
    EXPECT_TRUE(steps.mParseTextCases);
    EXPECT_TRUE(steps.mMakeTextImport);
}

TEST_F(CaseEditTextTest, SpreadsheetTextPastesAndCopiesBackItsValuesUnquoted) {
    // A spreadsheet's clipboard text ends in a zero byte.
    ASSERT_TRUE(Paste(kSheet + std::string(1, '\0')));
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"Name", "Height", "Note"}));
    EXPECT_EQ(origintest::Rows(*mCollection),
              (Table{{"Ann", "170", "a\tb"}, {"Bob", "180", "say \"hi\""}, {"Cy", "165", "two\nlines"}}));

    const std::vector<zo_CAttributeReference> attributes = origintest::Attributes(*mCollection);
    std::vector<zo_CAttributeReference> shown;
    for (const zo_CAttributeReference& attribute : attributes)
        if (attribute.Name() != zan_CString("Display"))
            shown.push_back(attribute);
    // Copied back, every value is written as it is: nothing quoted or escaped.
    EXPECT_EQ(zo_GetCaseEditSteps().mWriteAttributesText(*mCollection, shown), "Name\tHeight\tNote\r\n"
                                                                               "Ann\t170\ta\tb\r\n"
                                                                               "Bob\t180\tsay \"hi\"\r\n"
                                                                               "Cy\t165\ttwo\nlines\r\n");

    zan_CRunSet selected;
    selected.Add(0);
    selected.Add(2);
    EXPECT_EQ(zo_GetCaseEditSteps().mWriteCasesText(*mCollection, selected),
              "Ann\t170\ta\tb\r\nCy\t165\ttwo\nlines\r\n");

    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseCount(), 0);
    mDocument.mHistory.Redo();
    EXPECT_EQ(mCollection->GetCaseCount(), 3);
}

TEST_F(CaseEditTextTest, TextWithoutCasesOrALockedCollectionMakesNoCommand) {
    EXPECT_FALSE(Paste(""));
    EXPECT_FALSE(Paste(std::string(3, '\0')));
    EXPECT_EQ(Parse(""), nullptr);
    mCollection->SetLocked(true);
    EXPECT_FALSE(Paste("x\ty\r\n1\t2\r\n"));
    EXPECT_EQ(mCollection->GetCaseCount(), 0);
}

TEST_F(CaseEditTextTest, ParsedTextGivesACaseHolder) {
    std::unique_ptr<zo_CCaseDataNode> cases = Parse("Height,Weight\n170,60\n180,75\n");
    ASSERT_NE(cases, nullptr);
    EXPECT_EQ(origintest::Names(*cases), (NameList{"Height", "Weight"}));
    EXPECT_EQ(origintest::Rows(*cases), (Table{{"170", "60"}, {"180", "75"}}));
}

TEST_F(CaseEditTextTest, PastedCommasAreDigitGroupingOnlyInGroupsOfThree) {
    ASSERT_TRUE(Paste("x\ty\r\n72,5\t1,234\r\n1,2,3\t12,345,678\r\n"));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"72,5", "1234"}, {"1,2,3", "12345678"}}));
    EXPECT_TRUE(origintest::Value(*mCollection, 0, 0).IsString());
    EXPECT_EQ(origintest::Value(*mCollection, 1, 1).GetDouble(), 12345678.0);
}
