// Tests of the case table's Edit handlers: cases first, then attributes, and where clipboard text goes.
#include "CaseEditingTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/zo_CCTEditAttrsHandler.h"
#include "app/collections/zo_CCTEditCasesHandler.h"
#include "app/collections/zo_SCaseEditSteps.h"
#include "app/collections/zo_UAttributeScrap.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "framework/core/zan_CCommand.h"

namespace {

constexpr std::uint32_t kCut = 57635;
constexpr std::uint32_t kCopy = 57634;
constexpr std::uint32_t kPaste = 57637;
constexpr std::uint32_t kDelete = 57632;
constexpr std::uint32_t kSelectAll = 57642;

// The names come in the collection's own order, so the tests check where an attribute was put as
// well as that it is there. The attributes "Comment" and "Display" are left out, since the tests
// did not add them.
std::vector<std::string> UserNames(zo_CCollection& iCollection) {
    std::vector<std::string> names;
    std::unique_ptr<zo_CAttributeIterator> attributes = iCollection.NewAttributeIterator();
    zo_CAttributeReference attribute;
    for (bool more = attributes->First(attribute); more; more = attributes->Next(attribute)) {
        const std::string name = attribute.GetAttribute()->Name().ToStdString();
        if (name != "Comment" && name != "Display")
            names.push_back(name);
    }
    return names;
}

/// The two handlers of one table, attached as the table attaches them: cases first.
class CaseTableEdit : public edittest::CEditFixture {
protected:
    // Columns 0, 1 and 2 are a, b and c, with three cases. Both handlers get the same layout, so
    // they judge a command by the same selection.
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mCollection = &NewCollection("People");
        coltest::AddNumbers(*mCollection, "a", {1, 2, 3});
        coltest::AddNumbers(*mCollection, "b", {4, 5, 6});
        coltest::AddNumbers(*mCollection, "c", {7, 8, 9});
        mLayout.SetSource(mCollection);
        mChain.AttachHandler(new zo_CCTEditCasesHandler(&mDocument, mLayout));
        mChain.AttachHandler(new zo_CCTEditAttrsHandler(&mDocument, mLayout));
        zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
        // Counts the call and gives no command, so text that goes to the cases changes the counter
        // but not the collection.
        steps.mMakeTextImport = [this](zan_MCommandOwner*, zo_CCollection&, const std::uint8_t*, std::size_t) {
            ++mTextAsCases;
            return std::unique_ptr<zan_CCommand>();
        };
        // The bytes are ignored: whatever the text says, the result is one attribute t with one
        // case. A new column t therefore shows that the text went the attributes' way.
        steps.mParseTextCases = [this](const std::uint8_t*, std::size_t) {
            ++mTextAsAttributes;
            auto holder = std::make_unique<zo_CHomoCaseArray>();
            zo_CAttributeReference t;
            holder->AddAttribute(t, zan_CString("t"), 0);
            holder->AppendCases(1);
            return std::unique_ptr<zo_CCaseDataNode>(std::move(holder));
        };
    }
    void TearDown() override {
        // The handlers go first, while the layout and the document they were given still exist;
        // then the layout lets go of the collection before the base fixture ends.
        mChainOwner.reset();
        mLayout.SetSource(nullptr);
        // The replaced steps capture this fixture, so they are cleared here, and the registration
        // is run again for the tests that follow.
        zo_GetCaseEditSteps() = zo_SCaseEditSteps();
        zo_RegisterCollections();
        edittest::CEditFixture::TearDown();
    }
    void SelectColumns(std::initializer_list<std::int32_t> iColumns) {
        // The kind is set first, then the old choice is cleared, so that exactly the listed
        // columns end up selected; an empty list leaves none.
        mLayout.SetSelectionKind(3);
        for (std::int32_t column = 0; column < mLayout.GetColumnCount(); ++column)
            mLayout.SelectColumn(column, false);
        for (std::int32_t column : iColumns)
            mLayout.SelectColumn(column, true);
    }

    edittest::CClipboard mClipboard;
    zo_CCollection* mCollection = nullptr;
    zo_CCaseTableSharedLayout mLayout;
    // Held by pointer so that TearDown can destroy the chain before the other members. It must be
    // declared before mChain, whose initializer dereferences it.
    std::unique_ptr<zan_MEventHandler> mChainOwner = std::make_unique<zan_MEventHandler>();
    zan_MEventHandler& mChain = *mChainOwner;
    int mTextAsCases = 0;
    int mTextAsAttributes = 0;
};

} // namespace

TEST_F(CaseTableEdit, TextGoesToTheCasesOnlyWithoutSelectedColumnsOrCopiedAttributes) {
    mClipboard.Set(zan_kTextFormat, "t\r\n1\r\n");
    // The command counts as taken although the replaced import step gives no command to run.
    EXPECT_TRUE(edittest::Command(mChain, kPaste));
    EXPECT_EQ(mTextAsCases, 1);
    EXPECT_EQ(mTextAsAttributes, 0);

    SelectColumns({1});
    EXPECT_TRUE(edittest::Command(mChain, kPaste));
    EXPECT_EQ(mTextAsCases, 1);
    EXPECT_EQ(mTextAsAttributes, 1);
    // Column 1 is b, and the pasted attribute goes in front of it: a, b, c becomes a, t, b, c.
    EXPECT_EQ(UserNames(*mCollection), (std::vector<std::string>{"a", "t", "b", "c"}));

    // Copied attributes (with their text beside them) with nothing selected: the attributes, at the end.
    SelectColumns({0});
    ASSERT_TRUE(edittest::Command(mChain, kCopy));
    ASSERT_TRUE(mClipboard.Has(zo_kAttributesFormat));
    // Replaces the text alone and leaves the copied attributes, so the handlers are offered both
    // and have to choose.
    mClipboard.Set(zan_kTextFormat, "a\r\n");
    mLayout.SetSelectionKind(0);
    EXPECT_TRUE(edittest::Command(mChain, kPaste));
    EXPECT_EQ(mTextAsCases, 1);
    // The attributes win over the text: the case counter stays at 1, and the copy of a goes to the
    // end under the free name a1.
    EXPECT_EQ(UserNames(*mCollection), (std::vector<std::string>{"a", "t", "b", "c", "a1"}));
    EXPECT_EQ(UndoText(), "&Undo");
}

TEST_F(CaseTableEdit, TheAttributeItemsFollowTheSelectedColumnsTheClipboardAndTheLock) {
    edittest::CMenu menu({kCut, kCopy, kPaste, kDelete, kSelectAll});
    // Asked directly and not through mChain, so the handler for cases cannot name or enable an
    // item here.
    zo_CCTEditAttrsHandler handler(&mDocument, mLayout);
    mClipboard.Set(zo_CEditCasesHandler::kCasesFormat, "cases");
    // Text with a column selected could be pasted as attributes, as the test above shows. The
    // copied cases beside it are what keeps Paste grey.
    mClipboard.Set(zan_kTextFormat, "text");
    SelectColumns({0});
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kPaste)); // copied cases are never this handler's
    EXPECT_TRUE(menu.IsEnabled(kCut));
    EXPECT_EQ(menu.Text(kCut), "Cu&t Attribute");
    EXPECT_EQ(menu.Text(kCopy), "&Copy Attribute");
    EXPECT_EQ(menu.Text(kDelete), "D&elete Attribute");
    EXPECT_FALSE(menu.IsEnabled(kSelectAll));

    // Two columns turn the names into the plural; with column 0 alone they were singular.
    SelectColumns({0, 2});
    menu.Update(handler);
    EXPECT_EQ(menu.Text(kDelete), "D&elete Attributes");
    mCollection->SetLocked(true);
    // Without attributes to paste, Paste could be grey for that reason alone. The same clipboard
    // enables it further down, once the lock is off.
    mClipboard.Set(zo_kAttributesFormat, "attributes");
    menu.Update(handler);
    EXPECT_TRUE(menu.IsEnabled(kCopy));
    EXPECT_FALSE(menu.IsEnabled(kCut));
    EXPECT_FALSE(menu.IsEnabled(kPaste));
    EXPECT_FALSE(menu.IsEnabled(kDelete));
    mCollection->SetLocked(false);

    // No column selected: only copied attributes can be pasted.
    mLayout.SetSelectionKind(2);
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kCopy));
    EXPECT_FALSE(menu.IsEnabled(kCut));
    EXPECT_TRUE(menu.IsEnabled(kPaste));
    EXPECT_EQ(menu.Text(kPaste), "&Paste Attributes");
    // Cases and text are still on the clipboard, but without a selected column neither is enough
    // for this handler.
    mClipboard.mItems.erase(zo_kAttributesFormat);
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kPaste));
}

TEST_F(CaseTableEdit, CutOfTwoAttributesUndoesInOneStepAndPastesBeforeTheSelectedOne) {
    // The columns a and c are not neighbours, so the undo has to put them back in two places, on
    // either side of b.
    SelectColumns({0, 2});
    EXPECT_TRUE(edittest::Command(mChain, kCut));
    EXPECT_EQ(UserNames(*mCollection), (std::vector<std::string>{"b"}));
    EXPECT_EQ(UndoText(), "&Undo Cut Attributes");
    mDocument.mHistory.Undo();
    EXPECT_EQ(UserNames(*mCollection), (std::vector<std::string>{"a", "b", "c"}));

    SelectColumns({1});
    EXPECT_TRUE(edittest::Command(mChain, kPaste));
    // The undo left the cut attributes on the clipboard. They go in front of b in their old order,
    // and as a and c exist again they are named a1 and c1.
    EXPECT_EQ(UserNames(*mCollection), (std::vector<std::string>{"a", "a1", "c1", "b", "c"}));
}
