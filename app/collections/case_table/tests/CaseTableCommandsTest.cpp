// Case, value and attribute commands: what they change, how they undo, and their menu texts.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/collections/case_table/zo_CHideShowAttributesCmd.h"
#include "app/collections/case_table/zo_CMoveAttributesCommand.h"
#include "app/collections/case_table/zo_CNewAttributeCommand.h"
#include "app/collections/case_table/zo_CRenameAttributeCommand.h"
#include "app/collections/zo_CChangeValueCommand.h"
#include "app/collections/zo_CDeleteCasesCommand.h"
#include "app/collections/zo_CNewCaseCommand.h"
#include "app/collections/zo_CNewInputCaseCommand.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCollectionCases.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs commands on data built by Fill(attributes, cases): column a holds 0, 1, 2 and so on, b
// holds 10, 11, 12 and so on, and mReferences lists the attributes in the order a, b, c. A test
// makes a command with new, posts it without ever deleting it, and then steps through
// mDocument.mHistory. mSorter numbers cases in sorted and filtered order, mCollection in stored
// order, so the node passed to a check decides which case an index means.
class CaseTableCommandsTest : public cttest::CCaseTableFixture {
protected:
    // The order matters: the commands in the history were built on the sorter, the collection or
    // the model's layout, so they go first, then the model set on the sorter, and last what the
    // base fixture holds.
    void TearDown() override {
        mDocument.mHistory.DisposeAll();
        mModel.reset();
        CCaseTableFixture::TearDown();
    }
    // GetMenuTexts fills both texts at once and the redo text is dropped here. The result keeps
    // the menu's "&" mnemonic mark, so expected strings must have it too.
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    // Looks the attribute up by name on each call, so it still works after an undo has put a new
    // object in place of a deleted attribute. A missing attribute or an invalid value gives -1.0,
    // a number that Fill's columns do not hold. iCase counts in ioNode's own order.
    double Number(zo_CCaseDataNode& ioNode, int iCase, const char* iName) {
        zo_CAttributeReference attribute;
        if (!ioNode.FindAttribute(zan_CString(iName), attribute, true) ||
            !ioNode.IsValidCaseValue(iCase, attribute))
            return -1.0;
        zo_CAttributeValue value;
        ioNode.GetCaseValue(iCase, attribute, value);
        return value.GetDouble();
    }
    /// The names of the layout's visible columns, joined.
    std::string Columns() {
        std::string names;
        zo_CCaseTableSharedLayout& layout = *mModel->GetSharedLayout();
        for (int c = 0; c < layout.GetColumnCount(); ++c) {
            zo_CAttributeReference attribute;
            layout.GetColumnAttribute(c, attribute);
            // Nothing separates the names, so the tests keep to one-letter attributes: "acdbef"
            // then reads as six columns from left to right.
            names += attribute.Name().ToStdString();
        }
        return names;
    }
    // Must run before Columns(), which dereferences mModel. The model is set on the sorter, the
    // same node most commands here are given.
    void ShowInTable() {
        mModel = std::make_unique<zo_CCaseTableModel>();
        mModel->SetCaseDataNode(&mSorter);
    }
    // Wraps a plain number as the attribute value that the commands take; the argument count tells
    // it apart from the reader above.
    zo_CAttributeValue Number(double iValue) {
        zo_CAttributeValue value;
        value.SetDouble(iValue);
        return value;
    }
    coltest::CDocument mDocument;
    // Null until ShowInTable(); tests that check only the data leave it so.
    std::unique_ptr<zo_CCaseTableModel> mModel;
};

TEST_F(CaseTableCommandsTest, ATypedValueInAnEmptyCellUndoesToMissing) {
    Fill(1, 3);
    zo_CAttributeReference b;
    // Added after Fill has made the three cases, so b has no value in any of them.
    mCollection.AddAttribute(b, zan_CString("b"), 0);
    (new zo_CChangeValueCommand(&mDocument, mSorter, b, 1, Number(4.0)))->Post(true);
    EXPECT_EQ(Number(mSorter, 1, "b"), 4.0);
    mDocument.mHistory.Undo();
    // Read straight from the collection, since IsEmpty() tells a missing value from a number,
    // which the double returned by Number() cannot do clearly.
    zo_CAttributeValue value;
    mCollection.GetCaseValue(1, b, value);
    EXPECT_TRUE(value.IsEmpty());
    mDocument.mHistory.Redo();
    EXPECT_EQ(Number(mSorter, 1, "b"), 4.0);
}

// The history holds three steps: b's first value becomes 99, b becomes "bb", and "bb" is deleted.
// Undoing the deletion makes a new attribute object, so the value command cannot depend on the
// object it was given. The rename has to be undone before it, because only then is there a "b" to
// find.
TEST_F(CaseTableCommandsTest, ChangeValueFindsItsAttributeAfterARenameAndAfterReCreation) {
    Fill(2, 3);
    (new zo_CChangeValueCommand(&mDocument, mSorter, mReferences[1], 0, Number(99.0)))->Post(true);
    (new zo_CRenameAttributeCommand(&mDocument, mCollection, mReferences[1], zan_CString("bb")))->Post(true);
    auto* remove = new zo_CDeleteAttributesCommand(&mDocument, mSorter, 57632);
    remove->AddAttribute(mReferences[1]);
    remove->Post(true);
    EXPECT_FALSE(mCollection.FindAttribute(zan_CString("bb"), mReferences[1], true));
    mDocument.mHistory.Undo(); // the attribute comes back as a new object of the same name
    mDocument.mHistory.Undo(); // rename back to "b"
    EXPECT_EQ(Number(mSorter, 0, "b"), 99.0);
    mDocument.mHistory.Undo(); // the value change, through the re-created attribute
    // 10 is the value Fill gave b in the first case.
    EXPECT_EQ(Number(mSorter, 0, "b"), 10.0);
    // Redoes the value change alone; the rename and the deletion stay undone, so the column is
    // still called "b".
    mDocument.mHistory.Redo();
    EXPECT_EQ(Number(mSorter, 0, "b"), 99.0);
}

TEST_F(CaseTableCommandsTest, CaseCommandsReadTheirKindsTexts) {
    Fill(1, 4);
    // One row of the table: the kind handed to the command, the sorted indices to delete, and the
    // menu text expected for them.
    struct SCase {
        std::int32_t kind;
        std::vector<std::int32_t> cases;
        const char* text;
    };
    // Kind 0 follows the count, "Case" for one and "Cases" for two. Kinds 2 and 3 read "Cases"
    // even for a single case.
    const SCase cases[] = {
        {0, {1}, "&Undo Delete Case"},     {0, {1, 2}, "&Undo Delete Cases"},
        {2, {1}, "&Undo Cut Cases"},       {2, {0, 3}, "&Undo Cut Cases"},
        {3, {2}, "&Undo Drag Cases"},      {57632, {2}, "&Undo Delete Case"},
    };
    for (const SCase& c : cases) {
        zan_CRunSet set;
        for (std::int32_t i : c.cases)
            set.Add(i);
        (new zo_CDeleteCasesCommand(&mDocument, mSorter, set, c.kind))->Post(true);
        EXPECT_EQ(UndoText(), c.text) << c.kind;
        EXPECT_EQ(mCollection.GetCaseCount(), 4 - static_cast<int>(c.cases.size()));
        // Brings the four cases back, so each row of the table starts from the same data and its
        // indices stay in range.
        mDocument.mHistory.Undo();
        EXPECT_EQ(mCollection.GetCaseCount(), 4);
    }
    (new zo_CNewCaseCommand(&mDocument, mSorter, 1))->Post(true);
    // Plural although one case was added: this text does not follow the count.
    EXPECT_EQ(UndoText(), "&Undo New Cases");
    EXPECT_EQ(mCollection.GetCaseCount(), 5);
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection.GetCaseCount(), 4);
}

TEST_F(CaseTableCommandsTest, DeletingSortedCasesUndoesAtTheirRowsWithOnlyThemSelected) {
    Fill(1, 7); // a = 0 .. 6
    mSorter.Sort(mReferences[0], false); // sorted indices 2 and 5 are a = 4 and a = 1
    zan_CRunSet chosen;
    chosen.Add(2);
    chosen.Add(5);
    // Row 0 is not among the cases to be deleted. Its selection is there to show that the undo
    // selects just the restored cases and does not leave row 0 selected.
    mCollection.SetCasesSelected(0, true, 1);
    (new zo_CDeleteCasesCommand(&mDocument, mSorter, chosen, 0))->Post(true);
    ASSERT_EQ(mCollection.GetCaseCount(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_NE(Number(mCollection, row, "a"), 4.0);
    // The stored rows now hold 0, 2, 3, 5, 6, so the 2 has moved up from row 2 to row 1.
    EXPECT_EQ(Number(mCollection, 1, "a"), 2.0);
    mDocument.mHistory.Undo();
    ASSERT_EQ(mCollection.GetCaseCount(), 7);
    for (int row = 0; row < 7; ++row) {
        // Fill made a equal to the row number, so this one comparison proves that each case is
        // back at its own stored row. The 1 and the 4 return to rows 1 and 4, not to their sorted
        // places 5 and 2.
        EXPECT_EQ(Number(mCollection, row, "a"), row);
        EXPECT_EQ(mCollection.IsCaseSelected(row), row == 1 || row == 4) << row;
    }
    mDocument.mHistory.Redo();
    EXPECT_EQ(mCollection.GetCaseCount(), 5);
    // The restored cases were the selected ones, and the redo takes them away together with their
    // selection.
    EXPECT_EQ(mCollection.GetSelectedCount(), 0);
}

TEST_F(CaseTableCommandsTest, DeletingEveryOtherCaseUndoesToTheSameBytesWithTheLooksKeptOnce) {
    Fill(2, 41);
    zo_CCollectionCases& cases = mCollection.GetCases();
    // With a single holder, GetHolder(0) below covers the columns of every case.
    ASSERT_EQ(cases.GetHolderCount(), 1);
    // Which columns of the holder keep one value for every case: the looks every new case is given.
    const auto oneValueColumns = [&] {
        std::vector<std::string> names;
        // A std::function rather than auto, because the lambda calls itself by name. An attribute
        // with sub-attributes is only walked into; the leaf columns are the ones tested and
        // listed.
        std::function<void(const zo_CAttributeList&)> walk = [&](const zo_CAttributeList& iList) {
            for (std::int32_t i = 0; i < iList.GetCount(); ++i) {
                const zo_CAttribute* attribute = iList.GetAt(i);
                if (const zo_CAttributeList* members = attribute->GetSubAttributes())
                    walk(*members);
                else if (const zo_CCaseAttribute* column = attribute->AsCaseAttribute();
                         column && column->HoldsOneValue())
                    names.push_back(attribute->Name().ToStdString());
            }
        };
        walk(*cases.GetHolder(0)->GetAttributeList());
        return names;
    };
    const std::vector<std::string> kept = oneValueColumns();
    // Guards the later comparison: without some one-value columns at the start, two empty lists
    // would match and prove nothing.
    EXPECT_GE(kept.size(), 5u);
    const std::vector<std::uint8_t> before = coltest::Bytes(cases);
    zan_CRunSet every;
    // Takes rows 0, 2, up to 40, which is 21 of the 41 cases and leaves 20. No two chosen rows are
    // neighbours, so the deletion is made of 21 separate runs.
    for (int i = 0; i < 41; i += 2)
        every.Add(i);
    (new zo_CDeleteCasesCommand(&mDocument, mSorter, every, 0))->Post(true);
    ASSERT_EQ(mCollection.GetCaseCount(), 20);
    // Surviving row r was row 2r + 1, so b is 10 + 2r + 1: 11 in row 0 and 49 in row 19.
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(Number(mCollection, row, "b"), 10.0 + 2 * row + 1);
    mDocument.mHistory.Undo();
    ASSERT_EQ(mCollection.GetCaseCount(), 41);
    // Stronger than comparing values: the stored form must be the same byte for byte, so a value
    // put back in a different layout fails as well.
    EXPECT_EQ(coltest::Bytes(cases), before);
    // Putting 21 cases back must not spread a shared value out into one entry per case; the same
    // columns still hold one value.
    EXPECT_EQ(oneValueColumns(), kept);
    for (int row = 0; row < 41; ++row)
        EXPECT_EQ(mCollection.IsCaseSelected(row), row % 2 == 0) << row;
    mDocument.mHistory.Redo();
    EXPECT_EQ(mCollection.GetCaseCount(), 20);
    // A second undo, after a redo, has to reach the same bytes, so the command must not lose its
    // saved data in the first round.
    mDocument.mHistory.Undo();
    EXPECT_EQ(coltest::Bytes(cases), before);
}

TEST_F(CaseTableCommandsTest, DeletingARunOfSortedCasesTakesTheirRowsInAnyOrder) {
    Fill(1, 7); // a = 0 .. 6
    mSorter.Sort(mReferences[0], false); // sorted 1 .. 3 are rows 5, 4, 3; sorted 5 is row 1
    zan_CRunSet chosen;
    chosen.AddRange(1, 3);
    chosen.Add(5);
    // Kept in a variable so that GetRows() can be asked before posting.
    auto* remove = new zo_CDeleteCasesCommand(&mDocument, mSorter, chosen, 0);
    zan_CRunSet rows;
    // Sorted 1 to 3 map to the falling rows 5, 4, 3 and sorted 5 to row 1. As a set of runs that
    // is 1 and 3 to 5, whatever order the rows were met in.
    rows.Add(1);
    rows.AddRange(3, 5);
    EXPECT_EQ(remove->GetRows(), rows);
    remove->Post(true);
    ASSERT_EQ(mCollection.GetCaseCount(), 3);
    // Rows 1, 3, 4 and 5 are gone, which leaves the values 0, 2 and 6.
    const double kept[] = {0, 2, 6};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Number(mCollection, row, "a"), kept[row]);
    mDocument.mHistory.Undo();
    ASSERT_EQ(mCollection.GetCaseCount(), 7);
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(Number(mCollection, row, "a"), row);
        EXPECT_EQ(mCollection.IsCaseSelected(row), rows.Contains(row)) << row;
    }
}

TEST_F(CaseTableCommandsTest, ANewInputCaseTheFilterRejectsStillGetsItsValue) {
    Fill(1, 3);
    // The values of a are 0, 1 and 2, so the formula rejects each case and the sorter shows none,
    // as the next line confirms.
    mFilter.SetFilterFormula(coltest::Formula("a > 100"));
    ASSERT_EQ(mSorter.GetCaseCount(), 0);
    (new zo_CNewInputCaseCommand(&mDocument, mSorter, mReferences[0], Number(7.0)))->Post(true);
    // Singular here, unlike the "New Cases" of zo_CNewCaseCommand.
    EXPECT_EQ(UndoText(), "&Undo New Case");
    ASSERT_EQ(mCollection.GetCaseCount(), 4);
    // Read from the collection: 7 is not above 100, so the filter hides the new case from the
    // sorter too. It is stored last, at row 3. A command that looked for its case through the
    // sorter would not find a place for the value.
    EXPECT_EQ(Number(mCollection, 3, "a"), 7.0);
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection.GetCaseCount(), 3);
    mDocument.mHistory.Redo();
    EXPECT_EQ(Number(mCollection, 3, "a"), 7.0);
}

TEST_F(CaseTableCommandsTest, MovesLandBeforeTheTargetAndUndoInReverse) {
    Fill(6, 1);
    ShowInTable();
    // One row of the table: the moves as from and to positions, the column order after them, and
    // the menu text.
    struct SCase {
        std::vector<std::pair<int, int>> moves;
        const char* after;
        const char* text;
    };
    // A move puts column "from" before the column standing at "to" when the move starts; 6 means
    // after the last. So {1, 4} puts b before e. Each move works on the result of the one before:
    // {5, 0} gives "fabcde", where column 2 is b, and {2, 6} then gives "facdeb".
    const SCase cases[] = {
        {{{1, 4}}, "acdbef", "&Undo Move Attribute"},
        {{{4, 1}}, "aebcdf", "&Undo Move Attribute"},
        {{{0, 6}, {5, 0}}, "abcdef", "&Undo Move Attributes"},
        {{{5, 0}, {2, 6}}, "facdeb", "&Undo Move Attributes"},
    };
    for (const SCase& c : cases) {
        auto* move = new zo_CMoveAttributesCommand(&mDocument, *mModel->GetSharedLayout());
        for (const auto& [from, to] : c.moves)
            move->AddMove(from, to);
        move->Post(true);
        EXPECT_EQ(Columns(), c.after);
        EXPECT_EQ(UndoText(), c.text);
        // Undo has to take the moves back last one first, since the positions of the second are
        // counted in the order left by the first.
        mDocument.mHistory.Undo();
        EXPECT_EQ(Columns(), "abcdef");
        mDocument.mHistory.Redo();
        EXPECT_EQ(Columns(), c.after);
        // Returns to "abcdef", the order that the next row's positions assume.
        mDocument.mHistory.Undo();
    }
}

TEST_F(CaseTableCommandsTest, AMoveCommandWithoutMovesLeavesTheHistoryAlone) {
    Fill(3, 1);
    ShowInTable();
    (new zo_CNewCaseCommand(&mDocument, mSorter, 2))->Post(true);
    auto* move = new zo_CMoveAttributesCommand(&mDocument, *mModel->GetSharedLayout());
    // Moving a column to its own place counts as no move, which leaves the command with nothing to
    // do.
    move->AddMove(1, 1);
    // False tells that nothing was posted. The text below must still be that of the earlier
    // command.
    EXPECT_FALSE(move->Post(true));
    EXPECT_EQ(UndoText(), "&Undo New Cases");
    EXPECT_EQ(Columns(), "abc");
    // Takes back the two new cases, from three to one, which shows that no empty step lies above
    // them in the history.
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection.GetCaseCount(), 1);
}

TEST_F(CaseTableCommandsTest, HidingTwoColumnsHidesTheLastFirstInAnyCallOrder) {
    Fill(6, 1);
    ShowInTable();
    zo_CCaseTableSharedLayout& layout = *mModel->GetSharedLayout();
    for (const bool reversed : {false, true}) {
        // Made anew in each pass so that its entries start empty, and watching before the post so
        // that both removals are caught.
        cttest::CTableRecorder removed;
        removed.Watch(layout, {zo_kCaseTableColumnsRemoved});
        auto* hide = new zo_CHideShowAttributesCmd(&mDocument, layout, true);
        // Both orders name the same columns, c at 2 and f at 5.
        hide->AddColumn(reversed ? 5 : 2);
        hide->AddColumn(reversed ? 2 : 5);
        hide->Post(true);
        EXPECT_EQ(Columns(), "abde");
        EXPECT_EQ(UndoText(), "&Undo Hide Attributes");
        ASSERT_EQ(removed.mEntries.size(), 2U);
        // Column 5 goes first. Were 2 removed first, f would move to position 4 and the index 5
        // would no longer point at it.
        EXPECT_EQ(removed.mEntries[0].mFirst, 5);
        EXPECT_EQ(removed.mEntries[1].mFirst, 2);
        mDocument.mHistory.Undo();
        EXPECT_EQ(Columns(), "abcdef");
        mDocument.mHistory.Redo();
        EXPECT_EQ(Columns(), "abde");
        mDocument.mHistory.Undo();
    }
    auto* hide = new zo_CHideShowAttributesCmd(&mDocument, layout, true);
    hide->AddColumn(3);
    hide->Post(true);
    EXPECT_EQ(UndoText(), "&Undo Hide Attribute");
    // The same number 3 that hid d names it again for showing, and d returns between c and e.
    auto* show = new zo_CHideShowAttributesCmd(&mDocument, layout, false);
    show->AddColumn(3);
    show->Post(true);
    EXPECT_EQ(UndoText(), "&Undo Show Attribute");
    EXPECT_EQ(Columns(), "abcdef");
}

TEST_F(CaseTableCommandsTest, DeleteTextsFollowTheCommandAndTheCount) {
    Fill(3, 2);
    // Taken from the collection rather than written as 3, because that extra attribute is counted
    // as well.
    const int count = mCollection.GetAttributeCount(); // with the case display attribute
    struct SCase {
        std::int32_t command;
        int names;
        const char* text;
    };
    // Command and count are crossed: the command decides between Cut and Delete, and the number of
    // names decides between singular and plural.
    const SCase cases[] = {{57635, 1, "&Undo Cut Attribute"},
                           {57635, 2, "&Undo Cut Attributes"},
                           {57632, 1, "&Undo Delete Attribute"},
                           {57632, 3, "&Undo Delete Attributes"}};
    for (const SCase& c : cases) {
        auto* remove = new zo_CDeleteAttributesCommand(&mDocument, mSorter, c.command);
        for (int i = 0; i < c.names; ++i)
            remove->AddAttribute(mReferences[static_cast<std::size_t>(i)]);
        remove->Post(true);
        EXPECT_EQ(UndoText(), c.text);
        EXPECT_EQ(mCollection.GetAttributeCount(), count - c.names);
        mDocument.mHistory.Undo();
        EXPECT_EQ(mCollection.GetAttributeCount(), count);
        // The undo brings attributes back as new objects, so the references are looked up again by
        // name, 'a' + i giving a, b and c. The next row would otherwise pass on references to the
        // deleted ones.
        for (int i = 0; i < 3; ++i) {
            const char name[2] = {static_cast<char>('a' + i), 0};
            ASSERT_TRUE(mCollection.FindAttribute(zan_CString(name), mReferences[static_cast<std::size_t>(i)],
                                                  true));
        }
    }
}

TEST_F(CaseTableCommandsTest, UndoingADeletionRestoresValuesAndFormulasAndRedoNamesEachRemoval) {
    Fill(2, 3);
    zo_CAttributeReference doubled;
    mCollection.AddAttribute(doubled, zan_CString("d"), 0);
    // A chain of formulas: d reads b, and s reads d and a. In the last case b is 12, so d is 24
    // and s is 24 + 2 = 26.
    mCollection.SetAttributeFormula(doubled, coltest::Formula("b * 2"));
    zo_CAttributeReference sum;
    mCollection.AddAttribute(sum, zan_CString("s"), 0);
    mCollection.SetAttributeFormula(sum, coltest::Formula("d + a"));
    ShowInTable();
    EXPECT_EQ(Number(mSorter, 2, "s"), 24.0 + 2.0);

    auto* remove = new zo_CDeleteAttributesCommand(&mDocument, mSorter, 57632);
    remove->AddAttribute(mReferences[1]);
    remove->AddAttribute(doubled);
    // Taken while b and d are still there, for the check after the redo.
    const int count = mCollection.GetAttributeCount();
    remove->Post(true);
    EXPECT_EQ(Columns(), "as");
    mDocument.mHistory.Undo();
    EXPECT_EQ(Number(mSorter, 1, "b"), 11.0);
    EXPECT_EQ(Number(mSorter, 1, "d"), 22.0);
    // s itself was never deleted. It reads 26 again only if its formula finds the restored d,
    // which in turn finds the restored b.
    EXPECT_EQ(Number(mSorter, 2, "s"), 26.0);
    zo_CAttributeReference formulaOwner;
    ASSERT_TRUE(mCollection.FindAttribute(zan_CString("d"), formulaOwner, true));
    // The value 22 alone could be a stored number; this shows that d came back with its formula.
    EXPECT_TRUE(mCollection.HasAttributeFormula(formulaOwner));
    EXPECT_EQ(mModel->GetSharedLayout()->GetColumnCount(), 4);

    coltest::CRecorder recorder;
    recorder.Watch(mCollection, {zo_kAttributeRemoved, zo_kSourceChanged});
    std::vector<std::string> names;
    // Notes the name carried by each removal notice, in order of arrival, which a plain count
    // cannot show. It keeps a reference to the vector, so the vector is declared before it and
    // outlives it.
    class CNames : public zan_MReceiver {
    public:
        explicit CNames(std::vector<std::string>& oNames) : mNames(oNames) {}
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            if (const auto* n = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification))
                mNames.push_back(n->GetAttribute().Name().ToStdString());
        }
        std::vector<std::string>& mNames;
    } namer(names);
    // Set up after the undo, so the removals noted are those of the redo alone.
    namer.ListenTo(mCollection, zo_kAttributeRemoved);
    mDocument.mHistory.Redo();
    EXPECT_EQ(recorder.Count(zo_kAttributeRemoved), 2);
    // d goes before b, although b was added to the command first, so the formula column is removed
    // before the column it reads.
    EXPECT_EQ(names, (std::vector<std::string>{"d", "b"}));
    EXPECT_EQ(mCollection.GetAttributeCount(), count - 2);
    EXPECT_EQ(Columns(), "as");
}

TEST_F(CaseTableCommandsTest, RenameUndoRedoUndoEndsOnTheFirstName) {
    Fill(1, 1);
    (new zo_CRenameAttributeCommand(&mDocument, mSorter, mReferences[0], zan_CString("height")))->Post(true);
    EXPECT_EQ(UndoText(), "&Undo Rename Attribute");
    zan_CString name;
    // Undo followed by redo must leave the old name stored in the command; if the redo overwrote
    // it, the last undo would end on "height" and not on "a".
    mDocument.mHistory.Undo();
    mDocument.mHistory.Redo();
    mCollection.GetAttributeName(mReferences[0], name);
    EXPECT_EQ(name.ToStdString(), "height");
    mDocument.mHistory.Undo();
    mCollection.GetAttributeName(mReferences[0], name);
    EXPECT_EQ(name.ToStdString(), "a");
}

TEST_F(CaseTableCommandsTest, ANewAttributeGoesBeforeItsAnchorAgainOnRedo) {
    Fill(3, 1);
    ShowInTable();
    (new zo_CNewAttributeCommand(&mDocument, mSorter, zan_CString("x"), mReferences[1]))->Post(true);
    EXPECT_EQ(UndoText(), "&Undo New Attribute");
    EXPECT_EQ(Columns(), "axbc");
    mDocument.mHistory.Undo();
    EXPECT_EQ(Columns(), "abc");
    // x must land before b again and not at the end, so the redo has to use the anchor once more.
    mDocument.mHistory.Redo();
    EXPECT_EQ(Columns(), "axbc");
    (new zo_CNewAttributeCommand(&mDocument, mSorter, zan_CString("y"), zo_CAttributeReference()))->Post(true);
    // An empty reference means no anchor, and the attribute goes last.
    EXPECT_EQ(Columns(), "axbcy");
}

TEST_F(CaseTableCommandsTest, StepsOnAVanishedAttributeDoNothing) {
    Fill(2, 1);
    const int count = mCollection.GetAttributeCount();
    (new zo_CRenameAttributeCommand(&mDocument, mSorter, mReferences[0], zan_CString("z")))->Post(true);
    zo_CAttributeReference renamed;
    ASSERT_TRUE(mCollection.FindAttribute(zan_CString("z"), renamed, true));
    // Deletes straight on the collection, past the history, so the rename command is left with a
    // step whose attribute no longer exists.
    mCollection.DeleteAttribute(renamed);
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection.GetAttributeCount(), count - 1);
    // The undo must not make a new "a" when it finds nothing to rename; renamed only serves as the
    // output of the lookup.
    EXPECT_FALSE(mCollection.FindAttribute(zan_CString("a"), renamed, true));
    mDocument.mHistory.Redo();
    EXPECT_EQ(mCollection.GetAttributeCount(), count - 1);
}

} // namespace
