// The import cases command: renaming, comments, append and replace with undo and redo.
#include "OriginsTestSupport.h"

#include "app/collections/inspector/zo_CAttributeTableLayout.h"
#include "app/collections/inspector/zo_CAttributeTableModel.h"
#include "app/collections/inspector/zo_CInspectedCase.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/data/tests/DataTestSupport.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/origins/import/zo_CImportCasesCommand.h"
#include "app/origins/import/zo_CPlainTabTextImporter.h"
#include "framework/ui/table/zan_CTable.h"

namespace {

using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

class ImportCasesCommandTest : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        // The override hides the base version, so the base has to be called, and first, as
        // AddCollection works on what it sets up.
        coltest::CCollectionFixture::SetUp();
        zo_RegisterOrigins();
        // A name of the default form, which an import may replace.
        mComponent = &AddCollection("Collection 1");
        mCollection = &mComponent->GetCollectionContent()->GetCollection();
    }

    /// Results of importing tab text with the tab importer.
    std::unique_ptr<zo_CImportResults> Results(const std::string& iText, bool iReplace = false) {
        auto results = std::make_unique<zo_CImportResults>();
        origintest::ImportWith(mImporter, iText, *results);
        // Whether to append or replace travels with the results; the command itself takes no such
        // argument.
        results->SetReplaceCases(iReplace);
        return results;
    }
    bool Post(std::unique_ptr<zo_CImportResults> iResults) {
        // The results move into the command, so a test can't use them again after posting. The
        // answer is false when there was nothing to apply.
        return (new zo_CImportCasesCommand(&mDocument, *mCollection, std::move(iResults)))->Post(true);
    }
    std::string Name() {
        zan_CString name;
        mCollection->GetName(name);
        return name.ToStdString();
    }
    std::string Comment() {
        zo_CAttributeReference comment;
        // The comment is kept as the attribute "Comment" of the collection's own thing, not as a
        // member of the collection.
        mCollection->GetThing()->FindAttribute(zan_CString("Comment"), comment, false);
        zo_CAttributeValue value;
        mCollection->GetThing()->GetValue(comment, value);
        zan_CString text;
        // Any value that is no string, such as a missing comment, reads as empty text.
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
    // The imported x joins the existing x by name and y is new. Five cases and two more make 7, so
    // the first imported one has index 5, and the old cases have an empty y.
    coltest::AddNumbers(*mCollection, "x", {1, 2, 3, 4, 5});
    ASSERT_TRUE(Post(Results("x\ty\n10\t20\n11\t21\n")));
    EXPECT_EQ(UndoText(), "&Undo Import");
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"x", "y"}));
    EXPECT_EQ(mCollection->GetCaseCount(), 7);
    const Table after = origintest::Rows(*mCollection);
    EXPECT_EQ(after[5], (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(after[0], (std::vector<std::string>{"1", ""}));

    // The second round shows that a redo leaves the command ready to be undone again with the same
    // outcome.
    for (int round = 0; round < 2; ++round) {
        mDocument.mHistory.Undo();
        EXPECT_EQ(origintest::Names(*mCollection), (NameList{"x"}));
        EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
        mDocument.mHistory.Redo();
        EXPECT_EQ(origintest::Rows(*mCollection), after);
    }
}

TEST_F(ImportCasesCommandTest, EveryCaseListsEveryAttributeInTheInspectorAfterAnAppend) {
    // The inspector's Cases page for one case: each row's name and value, then "<new>".
    const auto listed = [](zo_CCollection& ioCollection, std::int32_t iRow) {
        zo_CAttributeTableModel model(1, zan_CComponentReference(), &ioCollection, 5, true);
        model.CreateLayout();
        model.SetThing(new zo_CInspectedCase(&ioCollection, iRow), true);
        std::vector<std::string> rows;
        // The bottom of the bounds is the last row itself, hence "<=".
        for (std::int32_t row = 0; row <= model.GetTable()->GetBounds().bottom; ++row) {
            zan_CString name;
            zan_CString value;
            model.GetLayout()->GetCellText(zan_CTableCell(0, row), name);
            model.GetLayout()->GetCellText(zan_CTableCell(1, row), value);
            rows.push_back(name.ToStdString() + "=" + value.ToStdString());
        }
        return rows;
    };
    // The two imports share no names, so each case lacks the other import's attributes. Those must
    // still be listed with empty values: rows 0 and 1 come from the first import, row 2 from the
    // second.
    ASSERT_TRUE(Post(Results("p\tq\n5\t6\n7\t8\n")));
    ASSERT_TRUE(Post(Results("a\tb\tc\n1\t2\t3\n")));
    ASSERT_EQ(origintest::Names(*mCollection), (NameList{"p", "q", "a", "b", "c"}));
    const NameList oldCase{"p=5", "q=6", "a=", "b=", "c=", "<new>="};
    const NameList newCase{"p=", "q=", "a=1", "b=2", "c=3", "<new>="};
    EXPECT_EQ(listed(*mCollection, 0), oldCase);
    EXPECT_EQ(listed(*mCollection, 2), newCase);

    // Takes back the second import alone; a, b and c must vanish from the list of the older cases
    // too.
    mDocument.mHistory.Undo();
    EXPECT_EQ(listed(*mCollection, 1), (NameList{"p=7", "q=8", "<new>="}));
    mDocument.mHistory.Redo();
    EXPECT_EQ(listed(*mCollection, 0), oldCase);
    EXPECT_EQ(listed(*mCollection, 2), newCase);

    // Writing and reading back checks that the empty values of both kinds of case survive storage,
    // not just the live collection.
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { mCollection->Write(s); });
    zo_CCollection read(7);
    ASSERT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_EQ(listed(read, 0), oldCase);
    EXPECT_EQ(listed(read, 2), newCase);
}

TEST_F(ImportCasesCommandTest, UndoRemovesOnlyTheAttributesTheImportMade) {
    // The collection takes Height into its height (names match without regard to case); only w is new.
    coltest::AddNumbers(*mCollection, "height", {1});
    ASSERT_TRUE(Post(Results("Height\tw\n10\t20\n")));
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"height", "w"}));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"1", ""}, {"10", "20"}}));
    // The height column was there before the import, so undo must keep it with its value 1 and
    // drop just the case and w.
    mDocument.mHistory.Undo();
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"height"}));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"1"}}));
}

TEST_F(ImportCasesCommandTest, ReplaceAndUndo) {
    coltest::AddNumbers(*mCollection, "old", {7, 8});
    // Replacing removes the old attributes along with the cases, so undo has to bring back both.
    ASSERT_TRUE(Post(Results("a\tb\n1\t2\n", true)));
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"a", "b"}));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"1", "2"}}));
    mDocument.mHistory.Undo();
    EXPECT_EQ(origintest::Names(*mCollection), (NameList{"old"}));
    EXPECT_EQ(origintest::Rows(*mCollection), (Table{{"7"}, {"8"}}));

    // Replacing with no cases empties the collection.
    auto empty = std::make_unique<zo_CImportResults>();
    // The flag alone makes these results worth applying. Empty results without it are refused, as
    // the next test checks.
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
    // Tells whether the refused post left an entry: the import made two cases of one, and had the
    // refused post been recorded, this undo would have taken back that entry and left two.
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseCount(), 1);
}

TEST_F(ImportCasesCommandTest, OnlyDefaultNamesAreReplaced) {
    struct SCase {
        const char* mName;
        bool mRenamed;
    };
    // A default name is "Collection " followed by digits up to its end. With no digits, with a
    // letter after them, or with words in front, the name counts as the user's own and stays.
    const SCase cases[] = {{"Collection 1", true}, {"Collection 12", true}, {"My Collection X", false},
                           {"Collection ", false}, {"Collection 1a", false}, {"People", false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mCollection->SetName(zan_CString(c.mName));
        auto results = Results("a\tb\n1\t2\n");
        results->SetName(zan_CString("Cars"));
        // Line ends are stored as "\r\n" whichever way they were appended.
        results->AppendComment(zan_CString("about cars\n"));
        ASSERT_TRUE(Post(std::move(results)));
        EXPECT_EQ(Name(), c.mRenamed ? "Cars" : c.mName);
        // The comment is set even when the collection keeps its name.
        EXPECT_EQ(Comment(), "about cars\r\n");
        // Also brings the collection back to its former state, so the next name is tried without
        // the cases or comment of this one.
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
    // The caption is a formula attribute, so its text need only mention the first imported
    // attribute, not equal it.
    EXPECT_NE(mCollection->GetAttributeFormula(caption)->GetText().ToStdString().find("Name"), std::string::npos);
    mDocument.mHistory.Undo();
    // After the undo the caption attribute may be gone, have no formula or have an empty one; each
    // of these shows no caption.
    if (mCollection->GetAppearances().FindCaptionText(caption)) {
        const zo_MFormula* formula = mCollection->GetAttributeFormula(caption);
        EXPECT_TRUE(formula == nullptr || formula->IsEmpty());
    }
}
