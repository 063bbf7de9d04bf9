// The summary table component and its commands over a document: registration and records, drops of
// attributes and collections, Remove Attribute, Add Basic Statistics, and the state kept when the table
// loses an attribute or its source.
#include "SummaryTestSupport.h"

#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/shell/tests/ComponentTestKinds.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/summary_tables/zo_CCollectionForTblCmd.h"
#include "app/summary_tables/zo_CInternalizeAttForTblCmd.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_CRemoveSelAttrCmd.h"
#include "app/summary_tables/zo_CShowBasicStatsCmd.h"
#include "app/formula/zo_CFormula.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "platform/zan_win_CInputState.h"

using namespace comptest;

namespace {

/** The body size of the level with the code in a record, -1 when the record has none. */
int32_t LevelSize(const Bytes& iRecord, uint32_t iCode) {
    // The count is a big-endian 16-bit number at bytes 2 and 3. A table follows from byte 4 with
    // six bytes per level: a four-byte code, then a two-byte size.
    const int count = (iRecord[2] << 8) | iRecord[3];
    for (int i = 0; i < count; ++i) {
        const size_t at = 4 + 6 * static_cast<size_t>(i);
        // The bytes are widened to unsigned before the shift, since a top byte of 0x80 or more
        // shifted by 24 would not fit a signed int.
        const uint32_t code = (uint32_t{iRecord[at]} << 24) | (uint32_t{iRecord[at + 1]} << 16) |
                              (uint32_t{iRecord[at + 2]} << 8) | iRecord[at + 3];
        if (code == iCode)
            return (iRecord[at + 4] << 8) | iRecord[at + 5];
    }
    return -1;
}

// A document with a collection of six cases and one empty summary table. Tests post commands as
// the user interface would, call RunPosted to let the deferred work happen, and then read the
// model and the undo history. On the table, axis 0 is the columns and axis 1 the rows.
class MeasuresTableComponent : public testing::Test, public CDocumentFixture {
protected:
    void SetUp() override {
        zo_RegisterSummaryTables();
        mCollection = &Add<CCollection>("People");
        zo_CCollection& cases = mCollection->Collection();
        cases.AppendCases(6);
        mSex = Attribute("sex");
        mHeight = Attribute("height");
        const char* sexes[] = {"f", "m", "f", "m", "f", "f"};
        for (int32_t i = 0; i < 6; ++i) {
            cases.SetCaseValue(i, mSex, analysis_test::Text(sexes[i]));
            // Heights run from 150 to 200 in steps of 10, all different, so height taken as
            // categories has six of them. The cases with "f" are 0, 2, 4 and 5.
            cases.SetCaseValue(i, mHeight, analysis_test::Num(150.0 + 10 * i));
        }
        mTable = &Add<zo_CMeasuresTableComponent>();
    }
    void TearDown() override {
        // The input state is reached through a global accessor, so keys left down by one test
        // would still be down in the next.
        zan_win_CInputState::Get().PrivSet(0, 0, {});
        mDocument.mHistory.DisposeAll();
        // The tables leave their sources before the document deletes the collection.
        for (zo_CMeasuresTableComponent* table : {mTable, mOther})
            if (table != nullptr)
                table->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
        // Runs what clearing the sources has posted while mPlatform and the document both still
        // exist; members of this class are destroyed before its base classes.
        mPlatform.RunPosted();
    }
    // Adds to the collection only; the table sees nothing until the attribute is dropped on it.
    // Values have to be set separately, and "weight" in the tests below gets none.
    zo_CAttributeReference Attribute(const char* iName) {
        zo_CAttributeReference reference;
        mCollection->Collection().AddAttribute(reference, zan_CString(iName), 0);
        return reference;
    }
    zo_CMTModel& Model() { return *mTable->GetModel(); }
    /** Drops the attribute as 'DCar' data on the axis at the position, with the modifier keys. */
    void DropAttribute(const zo_CAttributeReference& iAttribute, int32_t iAxis,
                       int32_t iPosition = zo_CInternalizeAttForTblCmd::kAppend, uint32_t iKeys = 0,
                       const zan_CComponentReference* iCollection = nullptr) {
        zo_CAttributeFormat format;
        // The source named in the data is normally the fixture's collection; a test passes
        // iCollection to name another component instead.
        format.AddEntry(iCollection != nullptr ? *iCollection : mCollection->GetReference(), iAttribute);
        // The data goes through bytes, so the command is built from a stream as in a real drop and
        // the format's writing and the command's reading are tested together.
        const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { format.WriteTo(s); }, false);
        // The keys must be down before the command is constructed and stay down through Post. They
        // are released before RunPosted, so the deferred work cannot depend on them.
        zan_win_CInputState::Get().PrivSet(0, iKeys, {});
        (void)ReadBytes(
            bytes,
            [&](zan_CReadStream& s) { (void)(new zo_CInternalizeAttForTblCmd(mTable, s, iAxis, iPosition))->Post(true); },
            false);
        zan_win_CInputState::Get().PrivSet(0, 0, {});
        mPlatform.RunPosted();
    }
    std::vector<std::string> Formulas() {
        std::vector<std::string> texts;
        zo_CMeasuresAnalysis& analysis = *Model().GetAnalysis();
        for (int16_t i = 0; i < analysis.CountFormulas(); ++i)
        {
            // The stored text names the function between the first two quotes.
            const std::string text = analysis.GetFormula(i)->GetText().ToStdString();
            // A stored text containing "mean" in quotes comes out as mean(). Without a quote, open
            // is npos and open + 1 wraps to 0, so the second search fails too and the text is
            // returned whole.
            const size_t open = text.find('"');
            const size_t close = text.find('"', open + 1);
            texts.push_back(open == std::string::npos || close == std::string::npos
                                ? text
                                : text.substr(open + 1, close - open - 1) + "()");
        }
        return texts;
    }
    int32_t Mode(int32_t iAxis) {
        // The tests expect -1 for an empty axis, 0 for one position per attribute and 1 for
        // categories. The start value -2 is none of these, so a mode that was never written shows
        // up.
        int32_t mode = -2;
        Model().GetAxisMode(iAxis, mode);
        return mode;
    }
    std::string UndoText() {
        zan_CString undo;
        // GetMenuTexts fills both texts; only the undo one is used.
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    summary_test::CQuietPlatform mPlatform;
    CCollection* mCollection = nullptr;
    zo_CMeasuresTableComponent* mTable = nullptr;
    // Null unless a test adds a second table; TearDown skips it then.
    zo_CMeasuresTableComponent* mOther = nullptr;
    zo_CAttributeReference mSex;
    zo_CAttributeReference mHeight;
};

} // namespace

TEST_F(MeasuresTableComponent, IsRegisteredAndStreamsAnEmptyOwnLevelOverTheModelsRecord) {
    EXPECT_TRUE(zo_CComponentMaker::CanMake(zo_CComponentMaker::kSummaryTableCode));
    EXPECT_TRUE(cdc_CComponentArchiver::Get().IsRegistered(zan_FourCC("StTb")));
    EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(zan_FourCC("MeTF")));
    zan_CString kind;
    mTable->GetKindName(kind);
    EXPECT_EQ(kind.ToStdString(), "Summary Table");
    // Gives the model some content, so that the record compared below is not that of an empty
    // table.
    DropAttribute(mSex, 1);
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &mDocument);
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { mTable->WriteTo(s, spec); });
    // The component's own level is empty; the content's record holds the model's whole record.
    EXPECT_EQ(LevelSize(record, zan_FourCC("StTb")), 0);
    // Write gives the component's own record alone, while WriteTo follows it with a byte of 1 and
    // the content's record. The length of the first therefore locates the other two, and the
    // content starts one byte after the flag.
    const Bytes own = CaptureBytes([&](zan_CWriteStream& s) { mTable->Write(s); });
    EXPECT_EQ(record[own.size()], 1);
    const Bytes content(record.begin() + static_cast<long>(own.size()) + 1, record.end());
    EXPECT_EQ(LevelSize(content, zan_FourCC("MTcn")), Model().GetStreamedSize());

    mOther = &Add<zo_CMeasuresTableComponent>();
    (void)ReadBytes(record, [&](zan_CReadStream& s) { mOther->ReadFrom(s, spec); });
    // Restoring takes three steps in this order: ReadFrom, PostRestore, then the posted work. Only
    // after that is the second table written again and compared byte for byte.
    mOther->PostRestore(spec);
    mPlatform.RunPosted();
    EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) { mOther->WriteTo(s, spec); }), record);
    // One row for "f" and one for "m".
    EXPECT_EQ(mOther->GetModel()->GetRowHeaderTable().GetRowCount(), 2);
}

TEST_F(MeasuresTableComponent, ADroppedAttributeTakesItsCollectionAndOneUndoStep) {
    DropAttribute(mSex, 1);
    // No test step set a source; the drop took it from the collection named in the data.
    EXPECT_EQ(mTable->GetMeasuresContent()->GetSourceRef(), mCollection->GetReference());
    EXPECT_EQ(Mode(1), 1);
    EXPECT_EQ(Formulas(), (std::vector<std::string>{"count()"}));
    EXPECT_EQ(UndoText(), "Undo Add Attribute");
    // Source, attribute and the default count() together make a single command, so one Undo takes
    // all of them back.
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    // The same drop again records nothing; Control asks for one position for the attribute.
    DropAttribute(mSex, 1);
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    // Height is numeric and goes on the other axis. With Control it gets mode 0 where sex, dropped
    // without keys, got mode 1.
    DropAttribute(mHeight, 0, zo_CInternalizeAttForTblCmd::kAppend, zan_win_CInputState::kControl);
    EXPECT_EQ(Mode(0), 0);
    DropAttribute(mHeight, 0, zo_CInternalizeAttForTblCmd::kAppend, zan_win_CInputState::kControl);
    EXPECT_EQ(mDocument.mHistory.CountDone(), 2);
    // Shift makes numbers categories: the same attribute in another mode is a change.
    DropAttribute(mHeight, 0, 0, zan_win_CInputState::kShift);
    EXPECT_EQ(Mode(0), 1);
    EXPECT_EQ(mDocument.mHistory.CountDone(), 3);
    // Six different heights, six columns.
    EXPECT_EQ(Model().GetColumnHeaderTable().GetColumnCount(), 6);

    // Takes back the Shift drop only: height stays on the axis and returns to mode 0.
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    EXPECT_EQ(Mode(0), 0);
    // The next two undos take off height and then sex. The source goes with sex, since that first
    // drop had set it.
    mDocument.mHistory.Undo();
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    EXPECT_EQ(Mode(1), -1);
    EXPECT_EQ(mTable->GetMeasuresContent()->GetSourceRef(), zan_CComponentReference());
    // Replays the first drop alone, which must bring back the source along with the attribute for
    // the two rows to appear.
    mDocument.mHistory.Redo();
    mPlatform.RunPosted();
    EXPECT_EQ(Mode(1), 1);
    EXPECT_EQ(Model().GetRowHeaderTable().GetRowCount(), 2);
}

TEST_F(MeasuresTableComponent, DropsThatCannotBeTakenChangeNothing) {
    // No entry in the data.
    const Bytes empty = CaptureBytes([&](zan_CWriteStream& s) { zo_CAttributeFormat().WriteTo(s); }, false);
    (void)ReadBytes(
        empty, [&](zan_CReadStream& s) { (void)(new zo_CInternalizeAttForTblCmd(mTable, s, 0, 0))->Post(true); },
        false);
    // Posting is allowed with nothing to add, but the history must not gain a step.
    EXPECT_EQ(mDocument.mHistory.CountDone(), 0);
    DropAttribute(mSex, 1);
    // The table's case node offers the collection's attributes; this drop names the table as their source.
    const zan_CComponentReference own = mTable->GetReference();
    DropAttribute(mHeight, 0, zo_CInternalizeAttForTblCmd::kAppend, 0, &own);
    // The list holds a single alert although two drops were turned down: the empty one passes
    // silently, and only naming the table as its own source alerts the user.
    EXPECT_EQ(mPlatform.mAlerts, (std::vector<std::string>{"1345/0"}));
    EXPECT_FALSE(Model().HasAttributes(0));
    // The one step is the earlier drop of sex.
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
}

TEST_F(MeasuresTableComponent, ACollectionDroppedOnAnEmptyTableBringsCount) {
    const zan_CComponentReference reference = mCollection->GetReference();
    const Bytes bytes =
        CaptureBytes([&](zan_CWriteStream& s) { zo_CDataSourceFormat(&reference, 0).WriteTo(s); }, false);
    // Pins the length of the streamed record; the cut below keeps 10 of these 22 bytes.
    EXPECT_EQ(bytes.size(), 22u);
    (void)ReadBytes(
        bytes, [&](zan_CReadStream& s) { (void)(new zo_CCollectionForTblCmd(mTable, s))->Post(true); }, false);
    mPlatform.RunPosted();
    EXPECT_EQ(mTable->GetMeasuresContent()->GetSourceRef(), reference);
    EXPECT_EQ(Formulas(), (std::vector<std::string>{"count()"}));
    EXPECT_EQ(UndoText(), "&Undo Source Change");
    // One undo has to remove both count() and the source, as the drop made them in one command.
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    EXPECT_TRUE(Formulas().empty());
    EXPECT_EQ(mTable->GetMeasuresContent()->GetSourceRef(), zan_CComponentReference());
    // A short record is outside input gone wrong: a format error, nothing posted.
    const Bytes cut(bytes.begin(), bytes.begin() + 10);
    // The command lives on the stack here because its constructor already reads the stream and
    // throws, so it never gets as far as being posted.
    EXPECT_THROW((void)ReadBytes(cut, [&](zan_CReadStream& s) { zo_CCollectionForTblCmd command(mTable, s); }, false),
                 zan_XFormatError);
}

TEST_F(MeasuresTableComponent, RemoveAttributeUndoesToItsPlaceAndRedoesByPosition) {
    const zo_CAttributeReference weight = Attribute("weight");
    // Control keeps both attributes at one position each, which puts height at 0 and weight at 1
    // on the row axis.
    DropAttribute(mHeight, 1, zo_CInternalizeAttForTblCmd::kAppend, zan_win_CInputState::kControl);
    DropAttribute(weight, 1, zo_CInternalizeAttForTblCmd::kAppend, zan_win_CInputState::kControl);
    // The command removes the selected attribute, so weight must be selected before the command is
    // made.
    Model().GetRowHeaderLayout().SelectAttributeOf({0, 1});
    (void)(new zo_CRemoveSelAttrCmd(mTable, *mTable))->Post(true);
    mPlatform.RunPosted();
    EXPECT_EQ(UndoText(), "Undo Remove Attribute");
    EXPECT_EQ(Model().GetAnalysis()->GetAxisList(1).GetCount(), 1);
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    ASSERT_EQ(Model().GetAnalysis()->GetAxisList(1).GetCount(), 2);
    zo_CAttributeReference back;
    // Position 1 is checked, not just the count, because an undo that put weight back in front of
    // height would also give two entries.
    Model().GetAttributeAt(1, 1, back);
    EXPECT_EQ(back.Name().ToStdString(), "weight");
    EXPECT_EQ(Mode(1), 0);
    // The selection now points at height. Redo must still remove weight, from the position the
    // command kept; had it followed the selection, weight would be the one left.
    Model().GetRowHeaderLayout().SelectAttributeOf({0, 0});
    mDocument.mHistory.Redo();
    mPlatform.RunPosted();
    ASSERT_EQ(Model().GetAnalysis()->GetAxisList(1).GetCount(), 1);
    Model().GetAttributeAt(1, 0, back);
    EXPECT_EQ(back.Name().ToStdString(), "height");
}

TEST_F(MeasuresTableComponent, BasicStatisticsAppendOnlyTheMissingOnes) {
    DropAttribute(mSex, 1);
    DropAttribute(mHeight, 0, zo_CInternalizeAttForTblCmd::kAppend, zan_win_CInputState::kControl);
    // count() came with sex and mean() with the numeric height, so two of the five basic
    // statistics are there before the command runs.
    EXPECT_EQ(Formulas(), (std::vector<std::string>{"count()", "mean()"}));
    (void)(new zo_CShowBasicStatsCmd(mTable, *mTable))->Post(true);
    mPlatform.RunPosted();
    // The three missing ones go to the end and the two present keep their places; nothing is added
    // twice.
    EXPECT_EQ(Formulas(), (std::vector<std::string>{"count()", "mean()", "median()", "stdDev()", "iqr()"}));
    EXPECT_TRUE(Model().HasBasicStatistics());
    EXPECT_EQ(UndoText(), "Undo Show Basic Stats");
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    // Undo takes out just the three added formulas, not the two from the drops.
    EXPECT_EQ(Formulas(), (std::vector<std::string>{"count()", "mean()"}));
    mDocument.mHistory.Redo();
    mPlatform.RunPosted();
    EXPECT_EQ(Formulas().size(), 5u);
}

TEST_F(MeasuresTableComponent, TheUndoOfBasicStatisticsTakesOutOnlyTheOnesItAdded) {
    // The default count() typed over keeps its place among the basic statistics: the undo took it out
    // with the rest and put a new count() in, and the typed formula was gone.
    DropAttribute(mSex, 1);
    EXPECT_EQ(Formulas(), (std::vector<std::string>{"count()"}));
    zo_CFormula typed;
    typed.SetFromKeystrokes(zan_CString("mean(height)"));
    // Set directly in the analysis and not by a command, so the history has no step for it and the
    // undo below concerns the basic statistics alone.
    Model().GetAnalysis()->SetFormula(0, typed, true);
    const std::vector<std::string> before = Formulas();
    ASSERT_EQ(before.size(), 1u);
    // Guards the premise: if the typed formula had not replaced count(), the rest of the test
    // would pass without testing anything.
    ASSERT_NE(before[0], "count()");
    (void)(new zo_CShowBasicStatsCmd(mTable, *mTable))->Post(true);
    mPlatform.RunPosted();
    // The typed formula stays as one of the five, so the command adds four: 1 + 4.
    EXPECT_EQ(Formulas().size(), 5u);
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    EXPECT_EQ(Formulas(), before);
    mDocument.mHistory.Redo();
    mPlatform.RunPosted();
    EXPECT_EQ(Formulas().size(), 5u);
    // The second undo checks that Redo leaves the command knowing which formulas it added, not
    // just that the first run did.
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    EXPECT_EQ(Formulas(), before);
}

TEST_F(MeasuresTableComponent, LosingTheSourceKeepsTheTableStateUndoable) {
    // Two drops give the table attributes on both axes, and thus a state worth restoring.
    DropAttribute(mHeight, 0, zo_CInternalizeAttForTblCmd::kAppend, zan_win_CInputState::kControl);
    DropAttribute(mSex, 1);
    // The source goes: one state command first, then no source.
    const int32_t done = mDocument.mHistory.CountDone();
    // Only the notice is given; the collection itself stays in the document, which is why Undo can
    // attach the table to it again.
    mTable->SourceDeleting();
    mPlatform.RunPosted();
    EXPECT_EQ(mTable->GetMeasuresContent()->GetSourceRef(), zan_CComponentReference());
    EXPECT_EQ(mDocument.mHistory.CountDone(), done + 1);
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    EXPECT_EQ(mTable->GetMeasuresContent()->GetSourceRef(), mCollection->GetReference());
    EXPECT_TRUE(Model().HasAttributes(1));
}

TEST_F(MeasuresTableComponent, TheCellsReadTheColumnsThatTheUndoOfADeleteBringsBack) {
    // Undo of a delete restores the whole case storage, so the columns the table's cells read are new
    // too, also those of attributes the table does not show.
    const zo_CAttributeReference weight = Attribute("weight");
    DropAttribute(mHeight, 0, zo_CInternalizeAttForTblCmd::kAppend, zan_win_CInputState::kControl);
    DropAttribute(mSex, 1);
    // Reads one line of a cell: iFormula picks the formula by its place in the analysis, here 0
    // for mean() and 1 for count().
    const auto cell = [&](int32_t iColumn, int32_t iRow, int32_t iFormula) {
        zan_CString text;
        Model().GetAnalysis()->GetCellLineText(zan_CTableCell(iColumn, iRow), iFormula, text);
        return text.ToStdString();
    };
    // The f column: heights 150, 170, 190 and 200.
    ASSERT_EQ(Formulas(), (std::vector<std::string>{"mean()", "count()"}));
    // (150 + 170 + 190 + 200) / 4 = 710 / 4 = 177.5.
    EXPECT_EQ(cell(0, 0, 0), "177.5");
    auto* cut = new zo_CDeleteAttributesCommand(&mDocument, mCollection->Collection(),
                                                zo_CDeleteAttributesCommand::kCutCommand);
    // Weight is not on the table, so the cut leaves both axes alone and only the replaced storage
    // can affect the cells.
    cut->AddAttribute(weight);
    cut->Post(true);
    mPlatform.RunPosted();
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    zo_CAttributeReference height;
    // mHeight was obtained before the cut, and the undo restores attributes as new ones, so height
    // has to be found again by name before its value is set.
    ASSERT_TRUE(mCollection->Collection().FindAttribute(zan_CString("height"), height, false));
    mCollection->Collection().SetCaseValue(0, height, analysis_test::Num(110.0));
    mPlatform.RunPosted();
    // Case 0 drops from 150 to 110: (110 + 170 + 190 + 200) / 4 = 670 / 4 = 167.5. A cell still
    // reading the old column would stay at 177.5.
    EXPECT_EQ(cell(0, 0, 0), "167.5");
    // Changing a height leaves the number of "f" cases at 4.
    EXPECT_EQ(cell(0, 0, 1), "4");
}

TEST_F(MeasuresTableComponent, AnAttributeDeletedFromTheCollectionLeavesTheTableUntilUndo) {
    DropAttribute(mHeight, 0, zo_CInternalizeAttForTblCmd::kAppend, zan_win_CInputState::kControl);
    DropAttribute(mSex, 1);
    // Kept for the comparison after both rounds, since the formulas must also survive the cuts and
    // undos.
    const std::vector<std::string> formulas = Formulas();
    // Cut of the column attribute, then of the row attribute: each leaves the table, Undo brings it back.
    // Undo restores the case storage as new attributes, so each is looked up by name.
    for (const auto& [axis, name] : {std::pair{0, "height"}, std::pair{1, "sex"}}) {
        SCOPED_TRACE(name);
        zo_CAttributeReference attribute;
        ASSERT_TRUE(mCollection->Collection().FindAttribute(zan_CString(name), attribute, false));
        auto* cut = new zo_CDeleteAttributesCommand(&mDocument, mCollection->Collection(),
                                                    zo_CDeleteAttributesCommand::kCutCommand);
        cut->AddAttribute(attribute);
        cut->Post(true);
        mPlatform.RunPosted();
        EXPECT_FALSE(Model().HasAttributes(axis));
        // With axes 0 and 1, 1 - axis is the other one; its attribute must not go along with the
        // cut one.
        EXPECT_TRUE(Model().HasAttributes(1 - axis));
        mDocument.mHistory.Undo();
        mPlatform.RunPosted();
        // An assertion that stops the test, because GetAttributeAt below needs an attribute at
        // position 0.
        ASSERT_TRUE(Model().HasAttributes(axis));
        zo_CAttributeReference back;
        Model().GetAttributeAt(axis, 0, back);
        EXPECT_EQ(back.Name().ToStdString(), name);
    }
    // Same formulas in the same order, so two rounds of removal and undo neither lost one nor
    // added a second default.
    EXPECT_EQ(Formulas(), formulas);
}
