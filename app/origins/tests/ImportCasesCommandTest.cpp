// The import cases command: renaming, comments, append and replace with undo and redo.
#include "OriginsTestSupport.h"

#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/origins/import/zo_CImportCasesCommand.h"
#include "app/origins/import/zo_CPlainTabTextImporter.h"

namespace {

using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

class ImportCasesCommandTest : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        zo_RegisterOrigins();
        mComponent = &AddCollection("Collection 1");
        mCollection = &mComponent->GetCollectionContent()->GetCollection();
    }

    /// Results of importing tab text with the tab importer.
    std::unique_ptr<zo_CImportResults> Results(const std::string& iText, bool iReplace = false) {
        auto results = std::make_unique<zo_CImportResults>();
        origintest::ImportWith(mImporter, iText, *results);
        results->SetReplaceCases(iReplace);
        return results;
    }
    bool Post(std::unique_ptr<zo_CImportResults> iResults) {
        return (new zo_CImportCasesCommand(&mDocument, *mCollection, std::move(iResults)))->Post(true);
    }
    std::string Name() {
        zan_CString name;
        mCollection->GetName(name);
        return name.ToStdString();
    }
    std::string Comment() {
        zo_CAttributeReference comment;
        mCollection->GetThing()->FindAttribute(zan_CString("Comment"), comment, false);
        zo_CAttributeValue value;
        mCollection->GetThing()->GetValue(comment, value);
        zan_CString text;
        if (value.IsString())
            value.GetText(text);
        return text.ToStdString();
    }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    zo_CPlainTabTextImporter mImporter;
    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollection* mCollection = nullptr;
};

} // namespace

TEST_F(ImportCasesCommandTest, AppendAndUndoInBothDirections) {
    coltest::AddNumbers(*mCollection, "x", {1, 2, 3, 4, 5});
    ASSERT_TRUE(Post(Results("x\ty\n10\t20\n11\t21\n")));
    EXPECT_EQ(UndoText(), "&Undo Import");
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"x", "y"}));
    EXPECT_EQ(mCollection->GetCaseCount(), 7);
    const Table after = origintest::Rows(*mCollection);
    EXPECT_EQ(after[5], (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(after[0], (std::vector<std::string>{"1", ""}));

    for (int round = 0; round < 2; ++round) {
        mDocument.mHistory.Undo();
        EXPECT_EQ(origintest::Names(*mCollection), (NameList{"x"}));
        EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
        mDocument.mHistory.Redo();
        EXPECT_EQ(origintest::Rows(*mCollection), after);
    }
}

TEST_F(ImportCasesCommandTest, UndoRemovesOnlyTheAttributesTheImportMade) {
    // The collection takes Height into its height (names match without regard to case); only w is new.
    coltest::AddNumbers(*mCollection, "height", {1});
    ASSERT_TRUE(Post(Results("Height\tw\n10\t20\n")));
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"height", "w"}));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"1", ""}, {"10", "20"}}));
    mDocument.mHistory.Undo();
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"height"}));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"1"}}));
}

TEST_F(ImportCasesCommandTest, ReplaceAndUndo) {
    coltest::AddNumbers(*mCollection, "old", {7, 8});
    ASSERT_TRUE(Post(Results("a\tb\n1\t2\n", true)));
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"a", "b"}));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"1", "2"}}));
    mDocument.mHistory.Undo();
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"old"}));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"7"}, {"8"}}));

    // Replacing with no cases empties the collection.
    auto empty = std::make_unique<zo_CImportResults>();
    empty->SetReplaceCases(true);
    ASSERT_TRUE(Post(std::move(empty)));
    EXPECT_EQ(mCollection->GetCaseCount(), 0);
    EXPECT_TRUE(origintest::Names(*mCollection).empty());
    mDocument.mHistory.Undo();
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"7"}, {"8"}}));
}

TEST_F(ImportCasesCommandTest, NothingToApplyLeavesTheHistoryAlone) {
    coltest::AddNumbers(*mCollection, "x", {1});
    ASSERT_TRUE(Post(Results("x\ty\n1\t2\n")));
    EXPECT_FALSE(Post(std::make_unique<zo_CImportResults>()));
    EXPECT_EQ(UndoText(), "&Undo Import");
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseCount(), 1);
}

TEST_F(ImportCasesCommandTest, OnlyDefaultNamesAreReplaced) {
    struct SCase {
        const char* mName;
        bool mRenamed;
    };
    const SCase cases[] = {{"Collection 1", true}, {"Collection 12", true}, {"My Collection X", false},
                           {"Collection ", false}, {"Collection 1a", false}, {"People", false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mCollection->SetName(zan_CString(c.mName));
        auto results = Results("a\tb\n1\t2\n");
        results->SetName(zan_CString("Cars"));
        results->AppendComment(zan_CString("about cars\n"));
        ASSERT_TRUE(Post(std::move(results)));
        EXPECT_EQ(Name(), c.mRenamed ? "Cars" : c.mName);
        EXPECT_EQ(Comment(), "about cars\r\n");
        mDocument.mHistory.Undo();
        EXPECT_EQ(Name(), c.mName);
        EXPECT_EQ(Comment(), "");
    }
}

TEST_F(ImportCasesCommandTest, TheFirstAttributeBecomesTheCaptionUntilUndo) {
    ASSERT_TRUE(Post(Results("Name\tAge\nAnn\t34\n")));
    zo_CAttributeReference caption;
    ASSERT_TRUE(mCollection->GetAppearances().FindCaptionText(caption));
    ASSERT_TRUE(mCollection->HasAttributeFormula(caption));
    EXPECT_NE(mCollection->GetAttributeFormula(caption)->GetText().ToStdString().find("Name"), std::string::npos);
    mDocument.mHistory.Undo();
    if (mCollection->GetAppearances().FindCaptionText(caption)) {
        const zo_MFormula* formula = mCollection->GetAttributeFormula(caption);
        EXPECT_TRUE(formula == nullptr || formula->IsEmpty());
    }
}
