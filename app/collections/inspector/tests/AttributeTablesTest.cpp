// The inspector's attribute tables: rows, "<new>", lock, widths and heights, and what typed texts post.
#include "app/collections/inspector/zo_CAttributeTableLayout.h"
#include "app/collections/inspector/zo_CAttributeTableModel.h"
#include "app/collections/inspector/zo_CAttributeTableView.h"
#include "app/collections/inspector/zo_CInspectClientHandler.h"
#include "app/collections/inspector/zo_CDispAttrTableModel.h"
#include "app/collections/inspector/zo_CInspectedCase.h"
#include "app/collections/inspector/zo_CInspectorColumnLayout.h"
#include "app/collections/tests/CaseEditingTestSupport.h"
#include "app/collections/zo_CChangeNumberFormatCmd.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/tests/DataTestSupport.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula/zo_CFormula.h"
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_win_CImageSurface.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QImage>

namespace {

/// The cell ranges a table announces as changed.
class CChangedCells : public zan_MReceiver {
public:
    // Records from its construction on, so a test creates it once the table is built and sees
    // nothing of the building.
    explicit CChangedCells(zan_CTable& ioTable) { ListenTo(&ioTable, zan_kTableCellsChanged); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (const auto* table = dynamic_cast<const zan_CTableNotification*>(&ioNotification))
            mRanges.push_back(table->GetRange());
    }
    /// Whether a range announced since the last call holds the cell; forgets the ranges.
    bool TakeHolds(const zan_CTableCell& iCell) {
        bool held = false;
        for (const zan_CTableRange& range : mRanges)
            held = held || range.Contains(iCell);
        // Forgetting the ranges makes each check stand alone; otherwise the range announced by a
        // command would also satisfy the check after its undo.
        mRanges.clear();
        return held;
    }

private:
    std::vector<zan_CTableRange> mRanges;
};

// Gives each test a collection with the attributes x, y and z and three cases, (1, 4, 7), (2, 5,
// 8) and (3, 6, 9). The helpers build a model of the case values or of the measures over it and
// read the table's cells back as text through the layout.
class AttributeTables : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mCollection = &NewCollection();
        mX = coltest::AddNumbers(*mCollection, "x", {1, 2, 3});
        mY = coltest::AddNumbers(*mCollection, "y", {4, 5, 6});
        mZ = coltest::AddNumbers(*mCollection, "z", {7, 8, 9});
    }
    // iRow is a case index counted from 0, and -1 inspects the blank case. CreateLayout has to
    // come first, because the command owner is set on the layout it makes. SetThing gets true with
    // a case made just for this model.
    std::unique_ptr<zo_CAttributeTableModel> Cases(std::int32_t iRow = 0) {
        auto model = std::make_unique<zo_CAttributeTableModel>(1, zan_CComponentReference(), mCollection, 5, true);
        model->CreateLayout();
        model->GetLayout()->SetCommandOwner(&mDocument);
        model->SetThing(new zo_CInspectedCase(mCollection, iRow), true);
        return model;
    }
    // Shows the collection's own thing instead of a case. That thing belongs to the collection,
    // hence the false given to SetThing: the model must not delete it.
    std::unique_ptr<zo_CAttributeTableModel> Measures() {
        auto model = std::make_unique<zo_CAttributeTableModel>(2, zan_CComponentReference(), mCollection, 6, false);
        model->CreateLayout();
        model->GetLayout()->SetCommandOwner(&mDocument);
        model->SetThing(mCollection->GetThing(), false);
        return model;
    }
    // The table's bottom bound is the index of its last row, not a count: x, y, z and "<new>" give
    // bottom 3 and four names.
    static std::vector<std::string> Names(const zo_CAttributeTableModel& iModel) {
        std::vector<std::string> names;
        for (std::int32_t row = 0; row < iModel.GetTable()->GetBounds().bottom + 1; ++row) {
            zan_CString text;
            iModel.GetLayout()->GetCellText(zan_CTableCell(0, row), text);
            names.push_back(text.ToStdString());
        }
        return names;
    }
    static std::string Text(const zo_CAttributeTableModel& iModel, std::int32_t iColumn, std::int32_t iRow) {
        zan_CString text;
        iModel.GetLayout()->GetCellText(zan_CTableCell(iColumn, iRow), text);
        return text.ToStdString();
    }
    zo_CCollection* mCollection = nullptr;
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    zo_CAttributeReference mZ;
};

} // namespace

TEST_F(AttributeTables, CasesListTheAttributesWithValuesAndANewRowThatFollowsTheLock) {
    auto model = Cases(1);
    EXPECT_EQ(Names(*model), (std::vector<std::string>{"x", "y", "z", "<new>"}));
    // Row 1 is y, and case 1 is the second case, so the value is the 5 of {4, 5, 6}.
    EXPECT_EQ(Text(*model, 1, 1), "5");
    EXPECT_EQ(Text(*model, 1, 3), "") << "the <new> row has no value";
    mCollection->SetLocked(true);
    // No Rebuild is called in between: the model has to follow the lock by itself, and the unlock
    // below as well.
    EXPECT_EQ(Names(*model), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_FALSE(model->GetLayout()->CanEditCell(zan_CTableCell(1, 0)));
    mCollection->SetLocked(false);
    EXPECT_EQ(Names(*model).back(), "<new>");
    EXPECT_TRUE(model->GetLayout()->CanEditCell(zan_CTableCell(1, 0)));
    EXPECT_FALSE(model->GetLayout()->CanEditCell(zan_CTableCell(2, 0))) << "formulas are not typed in place";
    EXPECT_FALSE(model->GetLayout()->CanEditCell(zan_CTableCell(1, 3))) << "only the name of <new>";
}

TEST_F(AttributeTables, MeasuresKeepTheirNewRowWhileLockedAndAnEmptyListIsOneNewRow) {
    auto measures = Measures();
    // The names are taken before the lock and compared afterwards, so the test does not depend on
    // which measures a collection starts with.
    const std::vector<std::string> before = Names(*measures);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back(), "<new>");
    mCollection->SetLocked(true);
    EXPECT_EQ(Names(*measures), before);
    mCollection->SetLocked(false);

    // Declared before the model that reads it, so it is destroyed after the model.
    zo_CCollection empty(7);
    zo_CAttributeTableModel model(1, zan_CComponentReference(), &empty, 5, true);
    model.CreateLayout();
    // No attributes and no case to show: the one row left is the one for typing a first name. No
    // command owner is set, since nothing is typed here.
    model.SetThing(new zo_CInspectedCase(&empty, -1), true);
    EXPECT_EQ(Names(model), std::vector<std::string>{"<new>"});
}

TEST_F(AttributeTables, HeaderWidthsAreTheMasterCopyAndRowHeightsSurviveRebuildsByName) {
    auto model = Cases();
    const zan_CTableGeometry& header = *model->GetHeaderTable()->GetGeometry();
    zan_CTableGeometry& body = *model->GetTable()->GetGeometry();
    EXPECT_EQ(header.GetColumnWidth(0), 75.0);
    EXPECT_EQ(header.GetColumnWidth(1), 60.0);
    EXPECT_EQ(header.GetColumnWidth(2), 125.0);
    EXPECT_EQ(body.GetColumnWidth(2), 125.0) << "mirrored into the body";
    // Set on the header alone; the body must follow at once, without a rebuild.
    model->GetHeaderTable()->GetGeometry()->SetColumnWidth(2, 160.0);
    EXPECT_EQ(body.GetColumnWidth(2), 160.0);

    body.SetRowHeight(1, 35.0);
    model->Rebuild();
    EXPECT_EQ(body.GetRowHeight(1), 35.0);
    // After the rename a lookup under the old name "y" would find nothing, and the row would fall
    // back to the default of 20 instead of keeping its 35.
    mCollection->RenameAttribute(mY, zan_CString("why"));
    model->Rebuild();
    EXPECT_EQ(Names(*model)[1], "why");
    EXPECT_EQ(body.GetRowHeight(1), 35.0) << "kept across a rename";
    zo_CAttributeReference inserted;
    // The new attribute goes in before the renamed one, which moves from row 1 to row 2. Heights
    // kept by row index would leave the 35 with "w".
    mCollection->InsertAttribute(mY, inserted, zan_CString("w"), 0);
    EXPECT_EQ(Names(*model), (std::vector<std::string>{"x", "w", "why", "z", "<new>"}));
    EXPECT_EQ(body.GetRowHeight(1), 20.0);
    EXPECT_EQ(body.GetRowHeight(2), 35.0) << "the height moved down with its row";
}

TEST_F(AttributeTables, ARowGrownForAFractionGivesTheHeightBackWhenTheFormulaGoes) {
    auto model = Cases();
    zan_CTableGeometry& body = *model->GetTable()->GetGeometry();
    // The fitted height is measured, not written down as a number, and every later check compares
    // with it. The lambda makes sure that the formula is set before the height is read.
    const double grown = [&] {
        mCollection->SetAttributeFormula(mZ, coltest::Formula("x/y"));
        return body.GetRowHeight(2);
    }();
    ASSERT_GT(grown, 30.0) << "the row grows to show the fraction whole";
    mCollection->SetAttributeFormula(mZ, coltest::Formula(""));
    EXPECT_EQ(body.GetRowHeight(2), 20.0) << "cleared";

    mCollection->SetAttributeFormula(mZ, coltest::Formula("x/y"));
    model->Rebuild();
    EXPECT_EQ(body.GetRowHeight(2), grown) << "a rebuild keeps the row fitted";
    zo_CAttributeReference inserted;
    // Inserted before z, so the row of the fraction moves from 2 to 3 and the checks below look
    // there.
    mCollection->InsertAttribute(mZ, inserted, zan_CString("w"), 0);
    EXPECT_EQ(body.GetRowHeight(3), grown) << "the fitted height moved down with its row";
    mCollection->SetAttributeFormula(mZ, coltest::Formula(""));
    EXPECT_EQ(body.GetRowHeight(3), 20.0) << "cleared after rebuilds";

    // A height the user gave the row is what it goes back to, or what it keeps when it is taller.
    struct SCase {
        double before; // the height before the formula
        double during; // the height while it shows the fraction; 0 leaves the fitted one
        double after;
    };
    // With 30 before, the row grows for the fraction and returns to 30. A row already taller than
    // the fraction keeps its height throughout. A height set while the fraction shows stays once
    // the formula goes, whether it is above the fitted height (grown + 5) or below it (25).
    for (const SCase& c : {SCase{30.0, 0.0, 30.0}, SCase{grown + 10.0, 0.0, grown + 10.0},
                           SCase{20.0, grown + 5.0, grown + 5.0}, SCase{20.0, 25.0, 25.0}}) {
        // Each pass sets its own starting height and ends with the formula cleared, so no pass
        // depends on the one before.
        body.SetRowHeight(0, c.before);
        mCollection->SetAttributeFormula(mX, coltest::Formula("y/z"));
        // The row grows to the fitted height but is never made smaller by it: a start of grown +
        // 10 stays as it is.
        EXPECT_EQ(body.GetRowHeight(0), std::max(c.before, grown)) << c.before;
        if (c.during > 0.0)
            body.SetRowHeight(0, c.during);
        mCollection->SetAttributeFormula(mX, coltest::Formula(""));
        EXPECT_EQ(body.GetRowHeight(0), c.after) << c.before << " " << c.during;
    }
}

TEST_F(AttributeTables, NamesTypedIntoNewAreCleanedCheckedAndAddedUndoably) {
    // An alert is noted as its list times 100 plus its item, so item 21 of list 1345 reads 134521.
    struct SCase {
        const char* mTyped;
        std::vector<int> mAlerts;
        const char* mAdded; // null: nothing added
    };
    // "2nd x" loses the digit and the space, with an alert, and is still added as "ndx". The empty
    // text is refused, and so is "Y", because y is already there and case does not count. "weight"
    // passes without an alert.
    const SCase cases[] = {
        {"2nd x", {134521}, "ndx"},
        {"", {134520}, nullptr},
        {"Y", {134504}, nullptr},
        {"weight", {}, "weight"},
    };
    auto model = Cases();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mTyped);
        mAlerts.clear();
        const std::int32_t before = model->GetLayout()->GetAttributeCount();
        // The index of the new row is asked again in each pass, because an added attribute pushes
        // that row down: it is 3 for "2nd x" and 4 for the texts after it.
        model->GetLayout()->SetCellText(zan_CTableCell(0, model->GetLayout()->GetNewRowIndex()), zan_CString(c.mTyped));
        EXPECT_EQ(mAlerts, c.mAlerts);
        if (c.mAdded == nullptr) {
            EXPECT_EQ(model->GetLayout()->GetAttributeCount(), before);
            continue;
        }
        EXPECT_EQ(UndoText(), "&Undo New Attribute");
        // The count before the addition is also the index of the appended name: with three
        // attributes, "ndx" stands at index 3.
        EXPECT_EQ(Names(*model)[static_cast<std::size_t>(before)], c.mAdded) << "appended";
    }
    mAlerts.clear();
    // Row 0 is x, so from here on the typed text renames an attribute instead of adding one, and
    // the name is compared with the other attributes.
    model->GetLayout()->SetCellText(zan_CTableCell(0, 0), zan_CString("x"));
    EXPECT_TRUE(mAlerts.empty()) << "its own name passes";
    model->GetLayout()->SetCellText(zan_CTableCell(0, 0), zan_CString("y"));
    EXPECT_EQ(mAlerts, std::vector<int>{134504});
    model->GetLayout()->SetCellText(zan_CTableCell(0, 0), zan_CString("height"));
    EXPECT_EQ(UndoText(), "&Undo Rename Attribute");
    EXPECT_EQ(Names(*model)[0], "height");

    auto measures = Measures();
    // Counted on the collection's thing, because a name typed in the measures table must become an
    // attribute there and not a fourth column of the cases.
    const std::int32_t ownBefore = mCollection->GetThing()->GetAttributeCount();
    measures->GetLayout()->SetCellText(zan_CTableCell(0, measures->GetLayout()->GetNewRowIndex()),
                                       zan_CString("spread"));
    EXPECT_EQ(mCollection->GetThing()->GetAttributeCount(), ownBefore + 1) << "a measure of the collection";
}

TEST_F(AttributeTables, ValuesChangeTheInspectedCaseAndMakeACaseForTheBlankCase) {
    auto model = Cases(2);
    // Column 1 holds the values, and Cases(2) shows the third case, so this replaces the 3 of x;
    // the undo below brings it back.
    model->GetLayout()->SetCellText(zan_CTableCell(1, 0), zan_CString("42"));
    EXPECT_EQ(UndoText(), "&Undo Value Change");
    EXPECT_EQ(mCollection->GetCaseDouble(2, mX), 42.0);
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseDouble(2, mX), 3.0);

    auto blank = Cases(-1);
    ASSERT_EQ(blank->GetCaseIndex(), -1);
    // The blank case has no index to write to, so the typed 11 has to create a case first. It is
    // appended after cases 0 to 2, which makes the count 4 and the new index 3.
    blank->GetLayout()->SetCellText(zan_CTableCell(1, 1), zan_CString("11"));
    EXPECT_EQ(UndoText(), "&Undo New Case");
    ASSERT_EQ(mCollection->GetCaseCount(), 4);
    EXPECT_EQ(mCollection->GetCaseDouble(3, mY), 11.0);

    // The first model is still alive and follows the formula: its value of z turns read-only, and
    // its formula column now has something to show.
    mCollection->SetAttributeFormula(mZ, coltest::Formula("x+1"));
    EXPECT_FALSE(model->GetLayout()->CanEditCell(zan_CTableCell(1, 2))) << "computed values are not typed over";
    EXPECT_NE(model->GetLayout()->GetFormulaAt(zan_CTableCell(2, 2)), nullptr);
}

TEST_F(AttributeTables, AValueWithLineBreaksIsDrawnOnOneLineAsTheCaseTableDrawsIt) {
    auto model = Cases(0);
    const zan_CTableCell cell(model->GetLayout()->ColumnOfField(1), 0);
    // Draws the cell into an image of its own, so that two texts can be compared pixel by pixel.
    // Each call first stores the text as the value of x in case 0, the case the model shows.
    const auto drawn = [&](const char* iText) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(iText));
        mCollection->SetCaseValue(0, mX, value);
        const zan_SRect rect = model->GetTable()->GetGeometry()->GetCellRect(cell);
        // The cell keeps its place in the table, so the image reaches from the table's origin to
        // the cell's far corner, with one pixel to spare.
        zan_win_CImageSurface surface(static_cast<int>(rect.right) + 1, static_cast<int>(rect.bottom) + 1);
        zan_CBitmapCanvas canvas(nullptr, surface);
        zan_CGraphicsContext context(canvas);
        model->GetLayout()->DrawCell(context, cell);
        // Drawing is ended before the image is read, and copy() gives pixels of their own, since
        // the surface is gone when the lambda returns.
        surface.EndDrawing();
        return surface.GetImage().copy();
    };
    const QImage spaced = drawn("11 22 33");
    // Shows that the text reaches the image at all. If every drawing came out blank, the
    // comparisons below would hold without proving anything.
    EXPECT_NE(drawn("112233"), spaced);
    // The pair "\r\n" must be drawn as one space, not two, and a lone "\n" or "\r" as one space as
    // well.
    for (const char* broken : {"11\r\n22\r\n33", "11\n22\r33"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(broken)));
        EXPECT_EQ(drawn(broken), spaced);
        EXPECT_EQ(Text(*model, cell.column, 0), broken) << "the value itself keeps its breaks";
    }
}

TEST_F(AttributeTables, RemovingAnAttributeRemovesExactlyItsRowOnce) {
    auto model = Cases();
    coltest::CRecorder recorder;
    // Watched after the model is built, so the count holds the change made by the deletion alone.
    recorder.Watch(*model, {zo_CAttributeTableModel::kContentsChanged});
    mCollection->DeleteAttribute(mZ);
    EXPECT_EQ(Names(*model), (std::vector<std::string>{"x", "y", "<new>"}));
    // A second announcement for the same deletion would leave the names right but make each
    // listener do its work twice.
    EXPECT_EQ(recorder.Count(zo_CAttributeTableModel::kContentsChanged), 1);
}

TEST_F(AttributeTables, ValuesRedrawInTheFormatSetThroughACaseTableAndItsUndoAndRedo) {
    const zo_CAttributeReference wt = coltest::AddNumbers(*mCollection, "wt", {2.62, 3.215, 3.44});
    auto model = Cases(0);
    // The row is looked up, since "wt" is added after the three attributes of the fixture. Its
    // first value, 2.62, is the one Cases(0) shows.
    const std::int32_t row = model->GetLayout()->IndexOfAttribute(wt);
    ASSERT_GE(row, 0);
    const zan_CTableCell value(model->GetLayout()->ColumnOfField(1), row);
    ASSERT_EQ(Text(*model, value.column, row), "2.62");
    // A case table reads the collection through a filter and a sorter and sets formats on the sorter.
    zo_CCaseDataFilter filter;
    filter.SetSource(mCollection);
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&filter);
    zan_CSimplePropertyList fixed;
    // Fixed notation with one digit turns 2.62 into "2.6", so the text alone tells which format is
    // in force.
    zan_CGeneralFormat::SetBaseFormat(fixed, zan_CGeneralFormat::kFixed);
    zan_CGeneralFormat::SetDigits(fixed, 1);
    CChangedCells changed(*model->GetTable());

    ASSERT_TRUE((new zo_CChangeNumberFormatCmd(&mDocument, sorter, wt, fixed))->Post(true));
    EXPECT_EQ(Text(*model, value.column, row), "2.6");
    // The text above is computed when asked for, so it would be right even if the table never drew
    // the cell again. The announced range is what proves the redraw.
    EXPECT_TRUE(changed.TakeHolds(value)) << "the value is drawn again in the new format";
    mDocument.mHistory.Undo();
    EXPECT_EQ(Text(*model, value.column, row), "2.62");
    EXPECT_TRUE(changed.TakeHolds(value)) << "and again after the undo";
    mDocument.mHistory.Redo();
    EXPECT_EQ(Text(*model, value.column, row), "2.6");
    EXPECT_TRUE(changed.TakeHolds(value)) << "and after the redo";
    // Taken apart from the reading end: the sorter lets go of the filter before the filter lets go
    // of the collection.
    sorter.SetSource(nullptr);
    filter.SetSource(nullptr);
}

TEST_F(AttributeTables, RemovingEveryCaseKeepsTheNamesAndADyingThingIsNeverRead) {
    auto model = Cases(1);
    mCollection->RemoveCases(0, 3);
    // Case 1 is gone with the rest, so the model falls back to the blank case: the attributes stay
    // listed, and their values read as empty.
    EXPECT_EQ(model->GetCaseIndex(), -1);
    EXPECT_EQ(Names(*model), (std::vector<std::string>{"x", "y", "z", "<new>"}));
    EXPECT_EQ(Text(*model, 1, 0), "");

    auto other = std::make_unique<zo_CCollection>(7);
    coltest::AddNumbers(*other, "a", {1});
    // Built with a null collection, so the thing is the one link to what is about to be deleted.
    zo_CAttributeTableModel measures(2, zan_CComponentReference(), nullptr, 6, false);
    measures.CreateLayout();
    measures.SetThing(other->GetThing(), false);
    // Deletes the thing while the model still shows it. Model and layout must both have dropped
    // their pointers by now, and the table must have as many rows as the layout reports.
    other.reset();
    EXPECT_EQ(measures.GetThing(), nullptr);
    EXPECT_EQ(measures.GetLayout()->GetThing(), nullptr);
    EXPECT_EQ(measures.GetTable()->GetBounds().bottom + 1, measures.GetLayout()->GetRowCount());
}

TEST_F(AttributeTables, CasesListAnAttributeKeptThroughARedrawWithoutValuesAndAfterReading) {
    // A sample of the collection with an attribute of its own, drawn again: the new cases come with the
    // source's columns only, the kept attribute has none yet.
    zo_CCollection& sample = NewCollection("Sample");
    coltest::AddNumbers(sample, "x", {1, 2});
    coltest::AddNumbers(sample, "note", {5, 6});
    // The order matters: the old cases go first, then the source's attributes are taken over, then
    // its three cases come in. The shared x appears once, and "note" moves behind z because the
    // sample alone has it.
    sample.RemoveCases(0, 2);
    sample.ReplicateAttributesOf(*mCollection, false);
    sample.InsertCasesFrom(*mCollection, 0, 0, 3);
    // Builds a new model for each call, so the result shows how the collection stands now and not
    // what an earlier model remembered. Row 3 is "note", and case 1 is the second case.
    const auto listed = [](zo_CCollection& ioCollection) {
        zo_CAttributeTableModel model(1, zan_CComponentReference(), &ioCollection, 5, true);
        model.CreateLayout();
        model.SetThing(new zo_CInspectedCase(&ioCollection, 1), true);
        return std::make_pair(Names(model), Text(model, 1, 3));
    };
    const std::vector<std::string> expected{"x", "y", "z", "note", "<new>"};
    EXPECT_EQ(listed(sample), std::make_pair(expected, std::string()));

    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { sample.Write(s); });
    zo_CCollection read(7);
    // Writing and reading back must neither drop the attribute without values nor give it one, so
    // the same pair is expected as before.
    ASSERT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_EQ(listed(read), std::make_pair(expected, std::string()));

    // A value typed for it lands in the inspected case.
    zo_CAttributeReference note;
    ASSERT_TRUE(read.FindAttribute(zan_CString("note"), note, false));
    read.SetCaseValue(1, note, MakeDouble(4.5));
    EXPECT_EQ(listed(read), std::make_pair(expected, std::string("4.5")));
}

TEST_F(AttributeTables, AMeasureFormulaMustKeepCaseAttributesInsideAggregates) {
    auto measures = Measures();
    zo_CAttributeReference mean;
    mCollection->GetThing()->AddAttribute(mean, zan_CString("m"), 0);
    // The measure was added to the thing directly, so the table is rebuilt before its row is
    // looked up.
    measures->Rebuild();
    const std::int32_t row = measures->GetLayout()->IndexOfAttribute(mean);
    ASSERT_GE(row, 0);
    zo_CFormula good;
    // mean(x) gives one number for the whole collection, while x+1 further down gives one for each
    // case and so cannot be a measure.
    good.SetFromKeystrokes(zan_CString("mean(x)"));
    measures->GetLayout()->CommitFormula(zan_CTableCell(2, row), good);
    ASSERT_NE(measures->GetLayout()->GetFormulaAt(zan_CTableCell(2, row)), nullptr);
    zo_CFormula bad;
    bad.SetFromKeystrokes(zan_CString("x+1"));
    measures->GetLayout()->CommitFormula(zan_CTableCell(2, row), bad);
    // Item 2 of list 1345, by the same reckoning as the alerts for names.
    EXPECT_EQ(mAlerts, std::vector<int>{134502});
    EXPECT_EQ(measures->GetLayout()->GetFormulaAt(zan_CTableCell(2, row))->GetText().ToStdString(),
              good.GetText().ToStdString())
        << "the old formula stays";
}

TEST_F(AttributeTables, DisplayListsTheIconAttributesFixedWithoutANewRow) {
    zo_CDispAttrTableModel model(zan_CComponentReference(), mCollection);
    model.CreateLayout();
    model.SetThing(new zo_CInspectedCase(mCollection, 0), true);
    const std::vector<std::string> names = Names(model);
    // An assertion that ends the test, because the lines below read the second and the last name
    // and must not run on a shorter list.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names.front(), "x");
    EXPECT_EQ(names[1], "y");
    EXPECT_EQ(names.back(), "caption");
    EXPECT_TRUE(names.size() == 5u || names.size() == 6u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "<new>"), 0);
    EXPECT_FALSE(model.GetLayout()->CanEditCell(zan_CTableCell(0, 0))) << "names are fixed";
    EXPECT_TRUE(model.GetLayout()->CanEditCell(zan_CTableCell(1, 0)));
    mCollection->SetLocked(true);
    // The lock has no "<new>" row to take away here. What it changes is the value cell, which was
    // open to editing above and is closed below.
    EXPECT_EQ(Names(model), names) << "the lock removes no row";
    EXPECT_FALSE(model.GetLayout()->CanEditCell(zan_CTableCell(1, 0)));
    mCollection->SetLocked(false);
}

TEST_F(AttributeTables, DisplayRowsFitAFormulaTheyAreBuiltWith) {
    zo_CAttributeReference caption;
    // An assertion, since the formula is set through this reference and the test means nothing if
    // it was not found.
    ASSERT_TRUE(mCollection->GetAppearances().FindCaptionText(caption));
    // As after reading a document: the formula is there before the inspector.
    mCollection->SetAttributeFormula(caption, coltest::Formula("x/y"));
    zo_CDispAttrTableModel model(zan_CComponentReference(), mCollection);
    model.CreateLayout();
    model.SetThing(new zo_CInspectedCase(mCollection, 0), true);
    zan_CTableGeometry& body = *model.GetTable()->GetGeometry();
    // There is no "<new>" row in this table, so the last row is an attribute, "caption", as the
    // next line makes sure.
    const std::int32_t row = model.GetTable()->GetBounds().bottom;
    ASSERT_EQ(Text(model, 0, row), "caption");
    const double grown = body.GetRowHeight(row);
    EXPECT_GT(grown, 30.0) << "the row shows the fraction whole";
    model.ShowNextCase(false);
    // Another case shows another value but the same formula, so the fitted height must not be lost
    // on the way.
    EXPECT_EQ(body.GetRowHeight(row), grown) << "stepping to the next case keeps it";
    mCollection->SetAttributeFormula(caption, coltest::Formula(""));
    EXPECT_EQ(body.GetRowHeight(row), 20.0) << "cleared";
}

TEST_F(AttributeTables, ColumnTitlesComeFromTheStringList) {
    auto cases = Cases();
    auto measures = Measures();
    // The two tables differ in their first title alone; the fourth column has a title too, the
    // empty one.
    for (const auto& [model, first] :
         std::vector<std::pair<zo_CAttributeTableModel*, std::string>>{{cases.get(), "Attribute"}, {measures.get(), "Measure"}}) {
        std::vector<std::string> titles;
        for (std::int32_t column = 0; column < 4; ++column) {
            zan_CString text;
            model->GetColumnLayout()->GetCellText(zan_CTableCell(column, 0), text);
            titles.push_back(text.ToStdString());
        }
        EXPECT_EQ(titles, (std::vector<std::string>{first, "Value", "Formula", ""}));
    }
}

TEST_F(AttributeTables, DraggingNamesOffersTheTabsAttributesAndTheirNamesAsText) {
    // Renamed before the models are built, so the text dragged at the end has to read "a,b" and
    // not the names the fixture gave.
    mCollection->RenameAttribute(mX, zan_CString("a"));
    mCollection->RenameAttribute(mY, zan_CString("b"));
    auto cases = Cases();
    auto measures = Measures();
    struct SCase {
        zo_CAttributeTableModel* mModel;
        std::uint32_t mFlavour;
    };
    // The same view class serves both tables, so the flavour offered has to follow from the
    // model's layout: case attributes for one, the thing's attributes for the other.
    for (const SCase& c : {SCase{cases.get(), zo_CAttributeTableView::kCaseAttributes},
                           SCase{measures.get(), zo_CAttributeTableView::kThingAttributes}}) {
        zan_CSuperView root(nullptr, zan_SRect(0, 0, 300, 200), 0);
        auto* view = new zo_CAttributeTableView(&root, zan_SRect(0, 0, 300, 200), zo_CAttributeTableView::kViewId,
                                                zan_CComponentReference());
        view->SetTable(c.mModel->GetTable());
        view->SetLayoutHelper(c.mModel->GetLayout());
        std::vector<std::uint32_t> flavours;
        view->AddDragFlavours(flavours);
        EXPECT_EQ(flavours, (std::vector<std::uint32_t>{c.mFlavour, zo_CAttributeTableView::kText}));
        zan_CMouseEvent press(4, zan_win_SMessage(), nullptr, 1);
        EXPECT_TRUE(view->CanDragCell(press, zan_SPoint(), zan_CTableCell(0, 0))) << "names drag";
        EXPECT_FALSE(view->CanDragCell(press, zan_SPoint(), zan_CTableCell(1, 0))) << "values do not";
        // The view ends with its root at the close of each pass while the model lives on, so the
        // layout lets go of the view first.
        c.mModel->GetLayout()->SetTableView(nullptr);
    }
    // Rows a and b selected: the text names exactly the two attributes.
    auto* selection = dynamic_cast<zan_CTableRangeSelection*>(cases->GetTable()->GetSelection());
    ASSERT_NE(selection, nullptr);
    zan_CSuperView root(nullptr, zan_SRect(0, 0, 300, 200), 0);
    auto* view = new zo_CAttributeTableView(&root, zan_SRect(0, 0, 300, 200), zo_CAttributeTableView::kViewId,
                                            zan_CComponentReference());
    view->SetTable(cases->GetTable());
    view->SetLayoutHelper(cases->GetLayout());
    // The range covers rows 0 and 1 in columns 1 and 2. No name cell is selected, yet the text
    // must give the names of both rows, with a comma between them and none at the end.
    selection->AddRange(zan_CTableRange(1, 0, 2, 1));
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, false);
    view->WriteDragFlavour(out, zo_CAttributeTableView::kText);
    const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "a,b");
    cases->GetLayout()->SetTableView(nullptr);
}

TEST_F(AttributeTables, InspectIsGreyForATableWhoseCollectionWasDeleted) {
    // A filter that was never given a source is in the state of a table whose collection is gone.
    zo_CCaseDataFilter orphan;
    // Another collection exists, so the item must not be enabled on the strength of that one.
    zo_CInspectClientHandler handler(mWindow, &mDocument, &orphan, &AddCollection("Other"));
    edittest::CMenu menu({zo_CInspectItemHandler::kInspectCommand});
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(zo_CInspectItemHandler::kInspectCommand));
    // Being grey is not enough: the command must also be refused when it arrives without the menu.
    EXPECT_FALSE(edittest::Command(handler, zo_CInspectItemHandler::kInspectCommand));
}
