// The case table's menu handlers: their order, when each item is enabled and what it does.
#include "app/collections/tests/CaseEditingTestSupport.h"
#include "app/collections/tests/CollectionsTestSupport.h"

#include "app/collections/case_table/zo_CCTShowFormulasHandler.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CCaseTableSortHandler.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CHideAttributesHandler.h"
#include "app/collections/case_table/zo_CHideShowAttributesCmd.h"
#include "app/collections/case_table/zo_CNewAttributeItemHandler.h"
#include "app/collections/case_table/zo_CRenameAttributeHandler.h"
#include "app/collections/case_table/zo_CShowHiddenAttrsHandler.h"
#include "app/collections/case_table/zo_CTableComponent.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/case_table/zo_CTableMenuHandler.h"
#include "app/collections/zo_CCTEditAttrsHandler.h"
#include "app/collections/zo_CCTEditCasesHandler.h"
#include "app/collections/zo_CCTUseAsCaptionHandler.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/attributes/zo_UAttributeNameDialogs.h"
#include "app/shell/tests/ComponentTestKinds.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CTempMenuBar.h"

#include <string>
#include <typeinfo>

namespace {

// The order matters: Enabled reports the items by position and HideText reads position 2, which is
// Hide. An item added here also needs the count in Enabled changed.
constexpr std::uint16_t kItems[] = {38973, 38918, 38939, 38940, 38979, 38980};

// Sets up a document with the collection People, a table that has no source yet, and a bare menu
// with the six items. Tests bind the table through ShowPeople or SetSourceRef, pick columns with
// Select, and then drive the table's menu handler directly through Enabled and Choose.
class CaseTableMenusTest : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        // The dialog hooks are shared beyond this fixture, and the replacements below capture
        // this. TearDown has to put the saved ones back before the fixture goes away.
        mSavedNames = zo_GetAttributeNameDialogs();
        // Answers each name prompt with whatever mTyped holds at that moment and accepts it, so a
        // test can change the name between commands.
        zo_GetAttributeNameDialogs().mPromptFromList = [this](QWidget*, std::int32_t, std::int32_t,
                                                              zan_CString& ioText, std::int32_t) {
            ioText = zan_CString(mTyped.c_str());
            return true;
        };
        // Records alerts as "list/item" instead of showing them, which lets a test check that none
        // came up.
        zo_GetAttributeNameDialogs().mAlertFromList = [this](QWidget*, std::int32_t iList, std::int32_t iItem) {
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
        };
        zo_GetComponentDialogs().mPlaySound = [](std::uint16_t) {};
        mPeople = &AddCollection("People");
        mCollection = &mPeople->GetCollectionContent()->GetCollection();
        std::unique_ptr<zan_CComponent> made =
            zo_CTableComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        // The raw pointer is taken before ownership moves to the document on the next line, and it
        // stays usable as long as the document keeps the component.
        mTable = static_cast<zo_CTableComponent*>(made.get());
        mDocument.AddComponent(std::move(made));
        // Every item starts with the same placeholder text, so a real title seen later was put
        // there by a handler during a menu update.
        for (std::uint16_t id : kItems)
            mMenu.AppendItem(zan_CString("item"), id);
    }
    void TearDown() override {
        zo_GetAttributeNameDialogs() = mSavedNames;
        zo_ResetComponentDialogs();
        coltest::CCollectionFixture::TearDown();
    }
    /// The table shows People with the attributes and values given, in a frame on the page.
    void ShowPeople(const std::vector<std::pair<const char*, std::vector<double>>>& iAttributes) {
        for (const auto& [name, values] : iAttributes)
            coltest::AddNumbers(*mCollection, name, values);
        mTable->SetSourceRef(mPeople->GetReference());
        Frame();
    }
    // Creates the frame on first use and returns the same one afterwards. The page owns it and
    // mFrame only points to it, so tests may call this as often as they like.
    zo_CTableFrame& Frame() {
        if (mFrame == nullptr) {
            std::unique_ptr<zan_CComponentFrame> made(mTable->CreateFrame(mWindow, zan_SRect(10, 10, 410, 255)));
            mFrame = static_cast<zo_CTableFrame*>(made.get());
            mPage.AddFrame(std::move(made));
        }
        return *mFrame;
    }
    // Looks the handler up by type among those attached to the frame. Throwing fails the test with
    // a message instead of handing back a null reference.
    zo_CTableMenuHandler& Handler() {
        for (zan_MEventHandler* handler : Frame().GetAttachedHandlers())
            if (auto* table = dynamic_cast<zo_CTableMenuHandler*>(handler))
                return *table;
        throw std::logic_error("no table menu handler");
    }
    zo_CCaseTableSharedLayout& Layout() { return *mTable->GetTableContent()->GetModel().GetSharedLayout(); }
    // Replaces the selection rather than adding to it. The indices count visible columns, so they
    // shift once something is hidden or inserted.
    void Select(std::initializer_list<int> iColumns) {
        Layout().ClearSelectionKind();
        for (int c : iColumns)
            Layout().SelectColumn(c, true);
    }
    /// Which of the six items are enabled, as a string of 0 and 1, after a menu update.
    std::string Enabled() {
        // The item states are refreshed by this offer alone, so it has to run before they are
        // read.
        zan_MEventHandler::OfferMenuUpdate(&Handler(), &mBar, true);
        std::string flags;
        for (int i = 0; i < 6; ++i)
            flags += mMenu.IsItemEnabled(i) ? '1' : '0';
        return flags;
    }
    // Gives the title as of the last menu update, so Enabled has to be called first.
    std::string HideText() {
        zan_CString text;
        mMenu.GetItemText(2, text);
        return text.ToStdString();
    }
    // Returns whether some handler took the command.
    bool Choose(std::uint16_t iId) {
        zan_CMenuEvent event = comptest::MenuEvent(iId);
        return zan_MEventHandler::OfferMenuCommand(&Handler(), event);
    }
    // Joins the names of the visible columns in table order without separators, so "vid" stands
    // for the columns v and id.
    std::string Columns() {
        std::string names;
        for (int c = 0; c < Layout().GetColumnCount(); ++c) {
            zo_CAttributeReference attribute;
            Layout().GetColumnAttribute(c, attribute);
            names += attribute.Name().ToStdString();
        }
        return names;
    }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    /// The values of the attribute in the order the table shows its cases; -1 for a missing one.
    std::vector<double> Shown(const char* iName) {
        zo_CCaseDataSorter& sorter = mTable->GetTableContent()->GetSorter();
        zo_CAttributeReference attribute;
        std::vector<double> values;
        if (!sorter.FindAttribute(zan_CString(iName), attribute, true))
            return values;
        for (int i = 0; i < sorter.GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            sorter.GetCaseValue(i, attribute, value);
            values.push_back(value.IsEmpty() ? -1.0 : value.GetDouble());
        }
        return values;
    }

    zo_SAttributeNameDialogs mSavedNames;
    std::string mTyped = "nu";
    std::vector<std::string> mAlerts;
    zo_CCollectionComponent* mPeople = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CTableComponent* mTable = nullptr;
    zo_CTableFrame* mFrame = nullptr;
    zan_CMenu mMenu{0, zan_CString("Data")};
    // Takes the address of mMenu and so has to be declared after it, since members are constructed
    // in order of declaration.
    zan_CTempMenuBar mBar{&mMenu};
};

TEST_F(CaseTableMenusTest, TheHandlersAreOfferedInTheirOrder) {
    ShowPeople({{"a", {1}}});
    const std::vector<zan_MEventHandler*>& handlers = Handler().GetAttachedHandlers();
    // Pointers are used because std::type_info can't be copied. The comparison below looks at the
    // exact dynamic type, so a derived handler would not match.
    const std::vector<const std::type_info*> expected = {
        &typeid(zo_CCTEditCasesHandler),     &typeid(zo_CCTEditAttrsHandler),    &typeid(zo_CNewAttributeItemHandler),
        &typeid(zo_CRenameAttributeHandler), &typeid(zo_CHideAttributesHandler), &typeid(zo_CShowHiddenAttrsHandler),
        &typeid(zo_CCTShowFormulasHandler),  &typeid(zo_CCTUseAsCaptionHandler), &typeid(zo_CCaseTableSortHandler)};
    // The sizes have to agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(handlers.size(), expected.size());
    for (std::size_t i = 0; i < handlers.size(); ++i)
        EXPECT_EQ(typeid(*handlers[i]), *expected[i]) << i;
    EXPECT_FALSE(Choose(38917 + 1000)); // an id no handler serves passes through
}

TEST_F(CaseTableMenusTest, ItemsFollowTheSelectionTheLockAndTheCollection) {
    // New, Rename, Hide, Show Hidden, Ascending, Descending.
    Frame();
    // Without a source collection New alone is enabled, and binding one without selecting a column
    // changes nothing.
    EXPECT_EQ(Enabled(), "100000");
    mTable->SetSourceRef(mPeople->GetReference());
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    coltest::AddNumbers(*mCollection, "b", {1, 2});
    EXPECT_EQ(Enabled(), "100000");
    EXPECT_EQ(HideText(), "&Hide Attributes");
    Select({0, 1});
    // Two columns allow Hide, but Rename and the two sorts need exactly one. The title of Hide
    // follows the count, plural here and singular for one column.
    EXPECT_EQ(Enabled(), "101000");
    EXPECT_EQ(HideText(), "&Hide Attributes");
    Select({1});
    // Show Hidden stays off because no column is hidden yet.
    EXPECT_EQ(Enabled(), "111011");
    EXPECT_EQ(HideText(), "&Hide Attribute");
    mCollection->SetLocked(true);
    Select({1});
    // The lock switches off New and Rename, which change the collection. Hide and the sorts act on
    // the table's own view of it and stay available.
    EXPECT_EQ(Enabled(), "001011");
}

TEST_F(CaseTableMenusTest, NewAttributeGoesBeforeTheSelectedColumnAndComesIntoView) {
    std::vector<std::pair<const char*, std::vector<double>>> attributes;
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    // Ten columns of 60 pixels make 600, more than the frame's width of 400, so the later columns
    // start out of sight.
    for (const char* name : names)
        attributes.push_back({name, {1, 2}});
    ShowPeople(attributes);
    // Column 8 is i, so the new attribute belongs between h and i and becomes column 8 itself.
    Select({8});
    mTyped = "nu";
    EXPECT_TRUE(Choose(zo_CNewAttributeItemHandler::kCommandId));
    EXPECT_EQ(Columns(), "abcdefghnuij");
    EXPECT_EQ(Layout().GetSelectionKind(), 0);
    EXPECT_EQ(UndoText(), "&Undo New Attribute");
    auto* view = dynamic_cast<zo_CCaseTableView*>(Frame().FindViewById(zo_CCaseTableView::kViewId));
    ASSERT_NE(view, nullptr);
    zan_SRect visible;
    view->GetBodyView()->GetLocalBounds(visible);
    // The new column runs from 8 * 60 = 480 to 540. That lies beyond the 400 pixels the frame
    // offers, so these two checks hold only if the body has scrolled.
    EXPECT_LE(visible.left, 8 * 60.0);
    EXPECT_GE(visible.right, 9 * 60.0);
    // Column 2 is c, which puts xi between b and c.
    Select({2});
    mTyped = "xi";
    EXPECT_TRUE(Choose(zo_CNewAttributeItemHandler::kCommandId));
    EXPECT_EQ(Columns(), "abxicdefghnuij");
    EXPECT_TRUE(mAlerts.empty());
}

TEST_F(CaseTableMenusTest, HideAndShowHiddenAreOneUndoStepEach) {
    ShowPeople({{"a", {1}}, {"b", {1}}, {"c", {1}}, {"d", {1}}});
    // Columns 1 and 3 are b and d. Hiding them together must leave a single undo step, as must
    // showing them again.
    Select({1, 3});
    EXPECT_TRUE(Choose(zo_CHideAttributesHandler::kCommandId));
    EXPECT_EQ(Columns(), "ac");
    EXPECT_EQ(UndoText(), "&Undo Hide Attributes");
    // The indices now count what is left, so column 0 is a; b and d have no column index while
    // they are hidden.
    Select({0});
    EXPECT_EQ(Enabled()[3], '1');
    EXPECT_TRUE(Choose(zo_CShowHiddenAttrsHandler::kCommandId));
    EXPECT_EQ(Columns(), "abcd");
    EXPECT_EQ(UndoText(), "&Undo Show Attributes");
    mDocument.mHistory.Undo();
    EXPECT_EQ(Columns(), "ac");
    mDocument.mHistory.Undo();
    EXPECT_EQ(Columns(), "abcd");
}

TEST_F(CaseTableMenusTest, SortsAreStableWithMissingValuesFirstAscendingAndLastDescending) {
    // The second attribute tells the cases apart: values 3, missing, 1, 3, 2 in cases 0 to 4.
    ShowPeople({{"v", {3, 0, 1, 3, 2}}, {"id", {0, 1, 2, 3, 4}}});
    zo_CAttributeReference v;
    ASSERT_TRUE(mCollection->FindAttribute(zan_CString("v"), v, true));
    // A default value marks the case as missing and replaces the 0 that only held its place in the
    // list above.
    mCollection->SetCaseValue(1, v, zo_CAttributeValue());
    Select({0});
    EXPECT_TRUE(Choose(zo_CCaseTableSortHandler::kAscendingId));
    // Missing comes first (case 1), then 1 (case 2), 2 (case 4) and the two 3s in their former
    // order (cases 0 and 3).
    EXPECT_EQ(Shown("id"), (std::vector<double>{1, 2, 4, 0, 3}));
    EXPECT_EQ(UndoText(), "&Undo Sort");
    Select({0});
    EXPECT_TRUE(Choose(zo_CCaseTableSortHandler::kDescendingId));
    // This sort starts from the ascending order, where case 0 stands before case 3, and the tie
    // keeps them so. Then follow 2, 1 and the missing value.
    EXPECT_EQ(Shown("id"), (std::vector<double>{0, 3, 4, 2, 1}));
    mDocument.mHistory.Undo();
    // Undo returns to the order before the last sort, not to the order of the collection.
    EXPECT_EQ(Shown("id"), (std::vector<double>{1, 2, 4, 0, 3}));
    EXPECT_EQ(mCollection->GetCaseCount(), 5); // the collection's own order is untouched
}

TEST_F(CaseTableMenusTest, SortingEqualValuesKeepsTheOrderAndStillAddsAnUndoStep) {
    ShowPeople({{"v", {5, 5, 5}}, {"id", {0, 1, 2}}});
    Select({0});
    EXPECT_TRUE(Choose(zo_CCaseTableSortHandler::kDescendingId));
    // Sorting upwards and then reversing would give 2, 1, 0 here, so equal values show that
    // descending order is stable by itself.
    EXPECT_EQ(Shown("id"), (std::vector<double>{0, 1, 2}));
    // The sort is recorded even though no case moved.
    EXPECT_EQ(UndoText(), "&Undo Sort");
}

// Sorting v = 3, 1, 2 upwards puts the cases in the order 1, 2, 0. That order has to survive every
// undo and redo of the delete, because the sort's own undo and redo come after it in the history.
TEST_F(CaseTableMenusTest, UndoAndRedoOfDeleteAttributeKeepTheSortedOrderForTheSortsUndoAndRedo) {
    ShowPeople({{"v", {3, 1, 2}}, {"c", {7, 8, 9}}, {"id", {0, 1, 2}}});
    Select({0});
    EXPECT_TRUE(Choose(zo_CCaseTableSortHandler::kAscendingId));
    Select({1});
    // With a column selected, Clear deletes the attribute from the collection.
    EXPECT_TRUE(Choose(zan_kCmdClear));
    ASSERT_EQ(Columns(), "vid");
    ASSERT_EQ(UndoText(), "&Undo Delete Attribute");
    const std::vector<double> sorted{1, 2, 0};
    ASSERT_EQ(Shown("id"), sorted);

    // The storage the delete brings back, and takes away again, holds the same cases: they keep their places.
    mDocument.mHistory.Undo();
    // The restored c holds 7, 8, 9 by case, which reads 8, 9, 7 in the order 1, 2, 0.
    EXPECT_EQ(Shown("c"), (std::vector<double>{8, 9, 7}));
    EXPECT_EQ(Shown("id"), sorted);
    // The sorter must still map indices by itself; falling back to the order of the collection
    // would lose the sort.
    EXPECT_TRUE(mTable->GetTableContent()->GetSorter().RemapsCaseIndices());
    mDocument.mHistory.Redo();
    EXPECT_EQ(Shown("id"), sorted);
    mDocument.mHistory.Undo();
    EXPECT_EQ(UndoText(), "&Undo Sort");

    mDocument.mHistory.Undo();
    EXPECT_EQ(Shown("id"), (std::vector<double>{0, 1, 2}));
    mDocument.mHistory.Redo();
    EXPECT_EQ(Shown("id"), sorted);
    mDocument.mHistory.Redo();
    EXPECT_EQ(Columns(), "vid");
    EXPECT_EQ(Shown("id"), sorted);
}

TEST_F(CaseTableMenusTest, UndoAndRedoOfDeleteAndCutAttributeKeepTheColumnWidthsHiddenColumnsAndOrder) {
    const edittest::CClipboard clipboard;
    ShowPeople({{"a", {1, 2}}, {"b", {3, 4}}, {"c", {5, 6}}, {"d", {7, 8}}, {"e", {9, 0}}});
    // Header and body keep separate geometries, so a width has to be restored in both. The look
    // function below compares them column by column.
    zan_CTableGeometry& header = *mTable->GetTableContent()->GetModel().GetColumnHeaderTable()->GetGeometry();
    zan_CTableGeometry& body = *mTable->GetTableContent()->GetModel().GetBodyTable()->GetGeometry();
    // Every entry in order, a hidden one in brackets, a visible one with its width.
    const auto look = [&] {
        std::string text;
        // Entries include hidden attributes and columns do not, so the two counters drift apart. A
        // hidden entry leaves column where it is.
        std::int32_t column = 0;
        for (std::int32_t entry = 0; entry < Layout().GetEntryCount(); ++entry) {
            zo_CAttributeReference attribute;
            Layout().GetEntryAttribute(entry, attribute);
            const std::string name = attribute.Name().ToStdString();
            if (Layout().IsEntryHidden(entry)) {
                text += "(" + name + ") ";
                continue;
            }
            EXPECT_EQ(body.GetColumnWidth(column), header.GetColumnWidth(column)) << name;
            text += name + std::to_string(static_cast<int>(header.GetColumnWidth(column++))) + " ";
        }
        return text;
    };
    header.SetColumnWidth(0, 160.0);
    header.SetColumnWidth(3, 90.0);
    Select({1});
    ASSERT_TRUE(Choose(zo_CHideAttributesHandler::kCommandId));
    // With b hidden the columns are a, c, d, e. Moving column 3 to 1 puts e after a, and the width
    // of 90 has to stay with d, now the last column.
    Layout().MoveColumn(3, 1);
    const std::string before = look();
    ASSERT_EQ(before, "a160 (b) e60 c60 d90 ");

    for (const auto& [command, undoText] : {std::pair{zan_kCmdClear, "&Undo Delete Attribute"},
                                            std::pair{zan_kCmdCut, "&Undo Cut Attribute"}}) {
        SCOPED_TRACE(undoText);
        // Column 3 is d, whose width of 90 differs from the usual 60, so a column restored with
        // the default width would be noticed.
        Select({3});
        ASSERT_TRUE(Choose(command));
        ASSERT_EQ(UndoText(), undoText);
        const std::string after = look();
        ASSERT_EQ(after, "a160 (b) e60 c60 ");
        // The second round shows that a redo leaves enough behind for the next undo to restore the
        // same state.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            mDocument.mHistory.Undo();
            EXPECT_EQ(look(), before);
            EXPECT_EQ(Columns(), "aecd");
            mDocument.mHistory.Redo();
            EXPECT_EQ(look(), after);
        }
        // Brings d back, so the round for Cut starts from the same state as the one for Delete.
        mDocument.mHistory.Undo();
    }
}

TEST_F(CaseTableMenusTest, UndoingTheDeleteOfItsCollectionGivesTheTableBackItsOrderAndHiddenColumns) {
    ShowPeople({{"v", {3, 1, 2}}, {"c", {7, 8, 9}}, {"id", {0, 1, 2}}});
    Select({0});
    EXPECT_TRUE(Choose(zo_CCaseTableSortHandler::kAscendingId));
    Select({1});
    EXPECT_TRUE(Choose(zo_CHideAttributesHandler::kCommandId));
    ASSERT_EQ(Columns(), "vid");
    ASSERT_EQ(Shown("id"), (std::vector<double>{1, 2, 0}));

    // The collection needs a frame on the page, since that frame is made the current one for the
    // delete handler to work on.
    zo_CCollectionFrame& people = AddFrame(*mPeople, zan_SRect(450, 10, 600, 110));
    mPage.SetCurrentFrame(&people);
    zo_CDeleteComponentHandler remove(&mDocument, mDocument, mPage);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The first round deletes through the command and the second through Redo, as both ways
        // have to leave the table restorable.
        if (round == 0) {
            zan_CMenuEvent event = comptest::MenuEvent(zo_CDeleteComponentHandler::kCommandId);
            EXPECT_TRUE(remove.DoIt(event));
        } else {
            mDocument.mHistory.Redo();
        }
        // Without its source the table shows no columns at all, so the order and the hidden column
        // seen after the undo were truly brought back.
        ASSERT_EQ(mTable->GetSourceNode(), nullptr);
        EXPECT_EQ(Columns(), "");
        mDocument.mHistory.Undo();
        ASSERT_NE(mTable->GetSourceNode(), nullptr);
        EXPECT_EQ(Columns(), "vid");
        EXPECT_EQ(Layout().CountHiddenColumns(), 1);
        EXPECT_EQ(Shown("id"), (std::vector<double>{1, 2, 0}));
        EXPECT_TRUE(mTable->GetTableContent()->GetSorter().RemapsCaseIndices());
        // With the delete undone, the step before it is next in line, so restoring the table added
        // no step of its own.
        EXPECT_EQ(UndoText(), "&Undo Hide Attribute");
    }
}

} // namespace
