// The case table component, its content (filter, sorter, model, source) and its frame.
#include "app/collections/tests/CollectionsTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CTableComponent.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/shell/components/zo_CNewCaseTableCommand.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"
#include "platform/zan_win_UHandles.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "app/shell/windows/zo_CTitleBarView.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "platform/zan_win_UMessages.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableView.h"

#include <random>
#include <stdexcept>
#include <string>

namespace {

using coltest::Bytes;

// Shared by ReadData and the PostRestore calls below, so a record is read and restored under the
// same spec. DataBytes builds its own spec instead, because its caller picks the format.
const zan_CStorageSpec kDocumentSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);

// The format decides what comes out: the document format gives the full levelled record, while the
// text and attribute formats give what a copy of the selected columns would hold.
std::vector<std::uint8_t> DataBytes(const zan_CContent& iContent, std::uint32_t iFormat) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iContent.WriteData(stream, zan_CStorageSpec(zan_CStorageSpec::kDocument, iFormat));
    return shelltest::TakeBytes(sink);
}

// Performs the first half of a restore. The stored source reference is not in effect until
// PostRestore is called on the content, so a test that needs cases must call both, in that order.
void ReadData(zan_CContent& ioContent, const std::vector<std::uint8_t>& iBytes) {
    zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    zan_CReadStream stream(sink, true);
    ioContent.ReadData(stream, kDocumentSpec);
}

void Append(std::vector<std::uint8_t>& ioBytes, const std::vector<std::uint8_t>& iMore) {
    ioBytes.insert(ioBytes.end(), iMore.begin(), iMore.end());
}

// Uses EXPECT and not ASSERT because ASSERT macros need a function that returns void. With an
// unknown name the failure is recorded, the default reference is returned and the test carries on.
zo_CAttributeReference Attribute(zo_CCaseDataNode& iNode, const char* iName) {
    zo_CAttributeReference attribute;
    EXPECT_TRUE(iNode.FindAttribute(zan_CString(iName), attribute, true));
    return attribute;
}

/// The values of the attribute in the order of the node's cases.
std::string Column(zo_CCaseDataNode& iNode, const char* iName) {
    zo_CAttributeReference attribute;
    std::string text;
    // A missing attribute gives "none", so it can't be confused with a node that has the attribute
    // but no cases, which gives an empty string.
    if (!iNode.FindAttribute(zan_CString(iName), attribute, true))
        return "none";
    for (std::int32_t i = 0; i < iNode.GetCaseCount(); ++i) {
        zo_CAttributeValue value;
        iNode.GetCaseValue(i, attribute, value);
        // The separator goes in front of a value once there is text, so there is none at either
        // end. The cast drops fractions, so compare whole numbers here: the values 4, 1, 5, 2 give
        // "4 1 5 2", but 2.7 would read as 2.
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(value.GetDouble()));
    }
    return text;
}

// For a command message the low word of wParam carries the command id and a zero high word marks a
// menu as its origin. The 16-bit parameter keeps that high word zero.
zan_CMenuEvent MenuEvent(std::uint16_t iCommandId, zan_HWND iWindow) {
    zan_win_SMessage message;
    message.hwnd = iWindow;
    message.message = 0x0111; // WM_COMMAND
    message.wParam = iCommandId;
    return zan_CMenuEvent(11, message, iWindow);
}

// Gives the tests a "People" collection and helpers that build tables and frames in the base
// fixture's document and page. A table shows cases through a chain: collection, then the table's
// filter, then its sorter, then the model that lays out rows and columns. The tests change one
// link and check what arrives at the end of the chain, in the stored bytes or in the frame. Alerts
// and sounds are recorded in vectors instead of being shown or played.
class TableComponentTest : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mPeople = &AddCollection("People");
        mCollection = &mPeople->GetCollectionContent()->GetCollection();
        // Both hooks capture this, so they must not outlive the fixture; TearDown resets them.
        zo_GetComponentDialogs().mAlertInfo = [this](const zan_CString& iText) {
            mAlerts.push_back(iText.ToStdString());
        };
        zo_GetComponentDialogs().mPlaySound = [this](std::uint16_t iId) { mSounds.push_back(iId); };
    }
    void TearDown() override {
        // Comes before the base teardown so that nothing torn down there can call a hook that
        // still points into this fixture.
        zo_ResetComponentDialogs();
        coltest::CCollectionFixture::TearDown();
    }
    // Makes a table with no source and hands it to the document. The returned reference is for use
    // while the document holds the component.
    zo_CTableComponent& AddTable() {
        std::unique_ptr<zan_CComponent> made =
            zo_CTableComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        // The reference must be taken before the move below, which leaves the unique_ptr null.
        auto& table = static_cast<zo_CTableComponent&>(*made);
        mDocument.AddComponent(std::move(made));
        return table;
    }
    zo_CTableComponent& AddTableOfPeople() {
        zo_CTableComponent& table = AddTable();
        zan_CComponentReference people;
        mPeople->GetReference(people);
        table.SetSourceRef(people);
        return table;
    }
    // The rectangle is left, top, right, bottom, so the frame is 300 wide and 245 high. The page
    // takes over ownership, and as in AddTable the reference is taken before the pointer is moved.
    zo_CTableFrame& AddTableFrame(zo_CTableComponent& ioTable) {
        std::unique_ptr<zan_CComponentFrame> frame(ioTable.CreateFrame(mWindow, zan_SRect(10, 10, 310, 255)));
        auto& ref = static_cast<zo_CTableFrame&>(*frame);
        mPage.AddFrame(std::move(frame));
        return ref;
    }

    // Neither this nor mCollection owns anything: the first refers to the component that
    // AddCollection made, the second to the collection inside its content.
    zo_CCollectionComponent* mPeople = nullptr;
    zo_CCollection* mCollection = nullptr;
    std::vector<std::string> mAlerts;
    std::vector<std::uint16_t> mSounds;
};

} // namespace

TEST_F(TableComponentTest, ATableShowsItsCollectionThroughItsOwnFilterAndSorter) {
    coltest::AddNumbers(*mCollection, "height", {4, 1, 5, 2});
    zo_CTableComponent& table = AddTable();
    zo_CTableContent& content = *table.GetTableContent();
    EXPECT_EQ(table.GetKindNameIndex(), 4);
    EXPECT_FALSE(table.UsesDataSource());
    EXPECT_EQ(content.GetModel().GetCaseDataNode(), &content.GetSorter());
    EXPECT_EQ(content.GetSorter().GetSource(), &content.GetFilter());
    // With no source there are no case rows, and the one row left is the new-case row.
    EXPECT_EQ(content.GetModel().GetBodyTable()->GetRowCount(), 1);

    zan_CComponentReference people;
    mPeople->GetReference(people);
    table.SetSourceRef(people);
    EXPECT_EQ(table.GetSourceNode(), mPeople->GetCaseData());
    // GetSourceNode gives the start of the chain, the collection's own cases, while GetCaseData
    // gives its end, the sorter, where the filter and the order have been applied.
    EXPECT_EQ(table.GetCaseData(), &content.GetSorter());
    // Four cases and the new-case row.
    EXPECT_EQ(content.GetModel().GetBodyTable()->GetRowCount(), 5);

    // The table's own filter and order leave the collection's cases as they are.
    content.GetFilter().SetFilterEnabled(true);
    // Of 4, 1, 5, 2 the formula drops the 1 and keeps the rest in the collection's order. The
    // ascending sort further down then turns 4 5 2 into 2 4 5.
    content.GetFilter().SetFilterFormula(coltest::Formula("height > 1"));
    EXPECT_EQ(Column(content.GetSorter(), "height"), "4 5 2");
    content.GetSorter().Sort(Attribute(content.GetSorter(), "height"), true);
    EXPECT_EQ(Column(content.GetSorter(), "height"), "2 4 5");
    EXPECT_EQ(Column(*mCollection, "height"), "4 1 5 2");
    // Three cases pass and there is no new-case row while the filter is on; otherwise this would
    // be 4.
    EXPECT_EQ(content.GetModel().GetBodyTable()->GetRowCount(), 3);
}

// A model over the attribute "a" with two cases, unlocked: two case rows and the new-case row.
const std::vector<std::uint8_t> kSmallModel = {
    0x00, 0x00, 0x00, 0x01,                         // record: word 0, one level
    0x43, 0x54, 0x6D, 0x64, 0x00, 0x69,             // 'CTmd', 105 bytes
    0x00, 0x00, 0x00, 0x01,                         //   the body table's record: one level
    0x54, 0x61, 0x62, 0x6C, 0x00, 0x41,             //   'Tabl', 65 bytes
    0x00, 0x00, 0x00, 0x01,                         //     1 column
    0x00, 0x00, 0x00, 0x03,                         //     3 rows
    0x00, 0x00, 0x00, 0x02,                         //     the geometry's record: two levels
    0x54, 0x62, 0x48, 0x6C, 0x00, 0x00,             //     'TbHl', empty
    0x54, 0x47, 0x68, 0x74, 0x00, 0x28,             //     'TGht', 40 bytes
    0x00, 0x00, 0x00, 0x01,                         //       1 width
    0x40, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //       60.0
    0x00, 0x00, 0x00, 0x03,                         //       3 heights
    0x40, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //       20.0
    0x40, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //       20.0
    0x40, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //       20.0
    0x00,                                           //     keep selection: no
    0x00, 0x00, 0x00, 0x01,                         //   the shared layout's record: one level
    0x43, 0x54, 0x73, 0x6C, 0x00, 0x13,             //   'CTsl', 19 bytes
    0x00,                                           //     reserved
    0x00, 0x00, 0x00, 0x01,                         //     1 entry
    0x00, 0x00, 0x00, 0x01,                         //     the reference's record: one level
    0x41, 0x74, 0x52, 0x66, 0x00, 0x02, 0x01, 0x61, //     'AtRf', 2 bytes: the name "a"
    0x00,                                           //     hidden: no
    0x00,                                           //     drop: no
    0x00,                                           //   formulas shown: no
};

// The sizes in the expected bytes nest, so a changed field means correcting each length around it.
// The 'Tabl' body is 65 bytes: 4 for columns, 4 for rows, 4 for the geometry's record word, 12 for
// two headers, 40 for widths and heights and 1 for the flag. 'CTmd' is 105: a table record of 4 +
// 6 + 65, a layout record of 4 + 6 + 19, and 1 for the last flag.
TEST_F(TableComponentTest, TheModelRecordHasItsGoldenBytes) {
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    zo_CTableComponent& table = AddTableOfPeople();
    EXPECT_EQ(Bytes(table.GetTableContent()->GetModel()), kSmallModel);
}

TEST_F(TableComponentTest, TheComponentLevelIsEmptyAndTheContentLevelHoldsModelFilterSorterAndSource) {
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    zo_CTableComponent& table = AddTableOfPeople();
    const zo_CTableContent& content = *table.GetTableContent();
    const std::vector<std::uint8_t> record = Bytes(table);
    // Levels ZCmp, DCmp, TblC; TblC's header is the third and its size 0.
    ASSERT_GE(record.size(), 22u);
    // A record starts with a 4-byte word, followed by the headers of all its levels, 6 bytes
    // apiece, and then the bodies. The third header therefore starts at 4 + 6 + 6 = 16 and ends at
    // 22; the size check above keeps these iterators in range.
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin() + 16, record.begin() + 22),
              (std::vector<std::uint8_t>{0x54, 0x62, 0x6C, 0x43, 0x00, 0x00}));

    // The order of these appends is the stored order: model, filter, sorter, source reference.
    // Swapping two of them in the content would make older documents unreadable, and this
    // comparison would fail.
    std::vector<std::uint8_t> body = Bytes(content.GetModel());
    Append(body, Bytes(content.GetFilter()));
    Append(body, Bytes(content.GetSorter()));
    Append(body, Bytes(content.GetSourceRef()));
    const std::vector<std::uint8_t> data = DataBytes(content, zan_CStorageSpec::kDocumentFormat);
    // Levels ZCnt, DsCn and TbCn; TbCn's header is the third, its body the last.
    ASSERT_GE(data.size(), body.size() + 22);
    // The length field is two bytes with the high one first. The expected value has 0 there and
    // the size in the low byte, so this check works for a body of up to 255 bytes; the model alone
    // takes 115 here, which leaves limited room for larger test data.
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin() + 16, data.begin() + 22),
              (std::vector<std::uint8_t>{0x54, 0x62, 0x43, 0x6E, 0x00, static_cast<std::uint8_t>(body.size())}));
    // The last level's body ends the record, so it is located by counting back from the end and
    // needs no knowledge of how long the earlier bodies are.
    EXPECT_TRUE(std::equal(body.begin(), body.end(), data.end() - static_cast<std::ptrdiff_t>(body.size())));
    // The size the content announces for its level has to match what it writes, or a reader would
    // look for the next data in the wrong place.
    EXPECT_EQ(static_cast<std::int32_t>(body.size()), content.GetLevelSize());
}

TEST_F(TableComponentTest, ReadBackATableShowsTheSameCollectionFilterAndOrder) {
    coltest::AddNumbers(*mCollection, "height", {4, 1, 5, 2});
    zo_CTableComponent& table = AddTableOfPeople();
    zo_CTableContent& content = *table.GetTableContent();
    content.GetFilter().SetFilterEnabled(true);
    content.GetFilter().SetFilterFormula(coltest::Formula("height > 1"));
    content.GetSorter().Sort(Attribute(content.GetSorter(), "height"), false);
    // The width is set through the column header table but checked below through the body table,
    // so this also covers that the two agree on column widths after a restore.
    content.GetModel().GetColumnHeaderTable()->GetGeometry()->SetColumnWidth(0, 77.0);
    const std::vector<std::uint8_t> bytes = DataBytes(content, zan_CStorageSpec::kDocumentFormat);

    zo_CTableComponent& back = AddTable();
    zo_CTableContent& read = *back.GetTableContent();
    ReadData(read, bytes);
    // Reading alone leaves the content without a source. PostRestore is the step that puts the
    // stored reference in place and connects the chain.
    EXPECT_EQ(read.GetSourceRef().GetDocumentKey(), 0u);
    EXPECT_EQ(read.GetSourceNode(), nullptr);
    read.PostRestore(kDocumentSpec);
    EXPECT_EQ(read.GetSourceRef(), content.GetSourceRef());
    EXPECT_EQ(read.GetSourceNode(), mPeople->GetCaseData());
    // The stored sort was descending, and the filter still drops the 1, so 4, 1, 5, 2 comes back
    // as 5 4 2.
    EXPECT_EQ(Column(read.GetSorter(), "height"), "5 4 2");
    EXPECT_EQ(read.GetModel().GetBodyTable()->GetRowCount(), 3); // filtered: no new-case row
    EXPECT_EQ(read.GetModel().GetBodyTable()->GetGeometry()->GetColumnWidth(0), 77.0);

    // A content that has a source already keeps it and drops the stored one.
    zo_CCollectionComponent& other = AddCollection("Other");
    zo_CTableComponent& kept = AddTable();
    zan_CComponentReference otherReference;
    other.GetReference(otherReference);
    kept.SetSourceRef(otherReference);
    ReadData(*kept.GetTableContent(), bytes);
    kept.GetTableContent()->PostRestore(kDocumentSpec);
    EXPECT_EQ(kept.GetTableContent()->GetSourceRef(), otherReference);
}

TEST_F(TableComponentTest, AStoredRowCountIsCorrectedWhenTheCollectionConnects) {
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    zo_CTableComponent& table = AddTableOfPeople();
    const std::vector<std::uint8_t> bytes = DataBytes(*table.GetTableContent(), zan_CStorageSpec::kDocumentFormat);
    // Inserts five cases at position 2 after the bytes were taken. The record still says 3 rows,
    // for two cases and the new-case row, while the collection now needs 7 + 1 = 8.
    mCollection->InsertCases(2, 5);
    zo_CTableComponent& back = AddTable();
    ReadData(*back.GetTableContent(), bytes);
    back.GetTableContent()->PostRestore(kDocumentSpec);
    EXPECT_EQ(back.GetTableContent()->GetModel().GetBodyTable()->GetRowCount(), 8);
    EXPECT_EQ(back.GetTableContent()->GetModel().GetRowHeaderTable()->GetRowCount(), 8);

    // A source that is gone leaves the model empty.
    zo_CTableComponent& orphan = AddTable();
    // Both stored source references name a component the document does not hold.
    std::vector<std::uint8_t> lost = bytes;
    const std::vector<std::uint8_t> source = Bytes(table.GetTableContent()->GetSourceRef());
    int replaced = 0;
    // Finds each copy of the encoded reference and flips one bit in its last byte, so a byte of
    // 0x02 would become 0x42. Lengths stay as they were, so the record still reads without error.
    // The changed copy no longer matches the pattern, and the search goes on one byte further.
    for (auto at = std::search(lost.begin(), lost.end(), source.begin(), source.end()); at != lost.end();
         at = std::search(at + 1, lost.end(), source.begin(), source.end())) {
        *(at + static_cast<std::ptrdiff_t>(source.size()) - 1) ^= 0x40;
        ++replaced;
    }
    // Guards the test itself: if the reference were encoded differently and a copy were missed,
    // the table could still find its collection and the checks below would be about something
    // else.
    EXPECT_EQ(replaced, 2);
    ReadData(*orphan.GetTableContent(), lost);
    orphan.GetTableContent()->PostRestore(kDocumentSpec);
    EXPECT_EQ(orphan.GetTableContent()->GetSourceNode(), nullptr);
    EXPECT_EQ(orphan.GetTableContent()->GetModel().GetBodyTable()->GetColumnCount(), 0);
    EXPECT_EQ(orphan.GetTableContent()->GetModel().GetBodyTable()->GetRowCount(), 1);
}

TEST_F(TableComponentTest, MutatedContentRecordsFailAsFormatErrorsOrReadCleanly) {
    coltest::AddNumbers(*mCollection, "a", {1, 2, 3});
    coltest::AddNumbers(*mCollection, "b", {4, 5, 6});
    zo_CTableComponent& table = AddTableOfPeople();
    table.GetTableContent()->GetSorter().Sort(Attribute(table.GetTableContent()->GetSorter(), "b"), false);
    const std::vector<std::uint8_t> bytes = DataBytes(*table.GetTableContent(), zan_CStorageSpec::kDocumentFormat);
    // The fixed seed gives the same sequence on every run, so a failing round can be reproduced.
    std::mt19937 random(115);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> mutated = bytes;
        // One to four bytes are overwritten. Positions may repeat and a new value may equal the
        // old one, so a round can have fewer real changes than this number.
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flips; ++f)
            mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
        // Every fifth round, starting with round 0, also cuts the record to between 0 and size - 1
        // bytes, so truncated and even empty input is covered 60 times.
        if (round % 5 == 0)
            mutated.resize(random() % mutated.size());
        // A fresh content per round keeps what a failed read left behind from reaching the next
        // one.
        zo_CTableContent read;
        // Any other exception type escapes and fails the test, so new reading code has to report
        // bad data with one of these two.
        try {
            ReadData(read, mutated);
        } catch (const zan_XFormatError&) {
        } catch (const std::underflow_error&) {
            // A level read past its end: the framework's error for truncated records.
        }
        // Checked after failed reads as well: a read that stops halfway must still leave a model
        // that can be asked for its row count.
        EXPECT_GE(read.GetModel().GetBodyTable()->GetRowCount(), 0);
    }
}

TEST_F(TableComponentTest, SelectedColumnsCopyAsTheirNamesOrAsAnAttributeList) {
    for (const char* name : {"a", "b", "c"})
        coltest::AddNumbers(*mCollection, name, {1});
    zo_CTableComponent& table = AddTableOfPeople();
    zo_CTableContent& content = *table.GetTableContent();
    // Writes the content anew at each call, so it follows the selection as it stands at that
    // moment.
    const auto text = [&] {
        const std::vector<std::uint8_t> bytes = DataBytes(content, zan_kTextFormat);
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(text(), "");
    // An empty attribute list is still a list: four bytes holding a count of 0, where the text
    // format gives no bytes at all.
    EXPECT_EQ(DataBytes(content, zo_CTableContent::kAttributeFormat), (std::vector<std::uint8_t>{0, 0, 0, 0}));

    zo_CCaseTableSharedLayout& layout = *content.GetModel().GetSharedLayout();
    layout.SetSelectionKind(3);
    // Column 2 is selected before column 0 on purpose. The copied text is "a,c", so names come out
    // in column order and not in the order of selection.
    layout.SelectColumn(2, true);
    layout.SelectColumn(0, true);
    EXPECT_EQ(text(), "a,c");
    const std::vector<std::uint8_t> list = DataBytes(content, zo_CTableContent::kAttributeFormat);
    ASSERT_GE(list.size(), 4u);
    // The count is stored with its high byte first, so for small lists byte 3 holds all of it:
    // here 2, for a and c.
    EXPECT_EQ(list[3], 2);
    // Columns count as selected only while attributes are the selection kind.
    layout.SetSelectionKind(2);
    EXPECT_EQ(text(), "");
}

TEST_F(TableComponentTest, ADroppedSourceOfAnotherDocumentIsRefusedWithItsMessage) {
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    zo_CTableComponent& table = AddTable();
    zo_CTableContent& content = *table.GetTableContent();
    // Takes the same path as a real drop: the reference is written as a data source record, and
    // AcceptSourceDrop then has to read it back from a stream.
    const auto drop = [&](const zan_CComponentReference& iReference) {
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        zo_CDataSourceFormat(&iReference, 0).WriteTo(out);
        const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);
        zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(in, true);
        return content.AcceptSourceDrop(&mDocument, stream);
    };
    zan_CComponentReference people;
    mPeople->GetReference(people);
    // Keeps the component key and changes the document key alone, so the refusal can't come from
    // an unknown component.
    const zan_CComponentReference elsewhere(people.GetDocumentKey() + 1, people.GetComponentKey());
    EXPECT_FALSE(drop(elsewhere));
    EXPECT_EQ(mAlerts, (std::vector<std::string>{"Cross-document references are not currently supported."}));
    EXPECT_TRUE(content.GetSourceRef().IsEmpty());
    // A refused drop must not leave an entry in the undo history, or the user's next undo would
    // seem to do nothing.
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    // A reference that names no content is refused without a word.
    EXPECT_FALSE(drop(zan_CComponentReference(people.GetDocumentKey(), 999)));
    // The count is still the 1 from the first refusal, so no second alert was shown.
    EXPECT_EQ(mAlerts.size(), 1u);

    EXPECT_TRUE(drop(people));
    EXPECT_EQ(table.GetSourceNode(), mPeople->GetCaseData());
    // An accepted drop goes through the history, so one undo brings the table back to having no
    // source.
    mDocument.mHistory.Undo();
    EXPECT_EQ(table.GetSourceNode(), nullptr);
}

TEST_F(TableComponentTest, TheStatusLineCountsFilteredCasesAndVisibleSelectedAndHiddenColumns) {
    zo_CTableComponent& bare = AddTable();
    zo_CTableFrame& empty = AddTableFrame(bare);
    zan_CString text;
    empty.GetStatusText(text);
    EXPECT_EQ(text.ToStdString(), "Cases: 0    Selected: 0    Attributes: 0    Selected: 0    Hidden: 0");

    for (const char* name : {"a", "b", "c", "d", "e"})
        coltest::AddNumbers(*mCollection, name, {1, 2, 3, 4});
    // Selects two cases from index 0, with the values 1 and 2 in "a". The filter below hides the
    // first, so the status line counts 3 cases and 1 selected.
    mCollection->SetCasesSelected(0, true, 2);
    zo_CTableComponent& table = AddTableOfPeople();
    table.GetTableContent()->GetFilter().SetFilterEnabled(true);
    table.GetTableContent()->GetFilter().SetFilterFormula(coltest::Formula("a > 1"));
    zo_CTableFrame& frame = AddTableFrame(table);
    zo_CCaseTableSharedLayout& layout = *frame.GetSharedLayout();
    // Index 0 counts visible columns: once "a" is hidden, "b" takes its place. Three calls
    // therefore hide a, b and c, which leaves d and e.
    for (int i = 0; i < 3; ++i)
        layout.HideColumn(0);
    frame.GetStatusText(text);
    EXPECT_EQ(text.ToStdString(), "Cases: 3    Selected: 1    Attributes: 2    Selected: 0    Hidden: 3");
    // Selecting a column deselects the cases; selecting cases again counts no column.
    layout.SetSelectionKind(3);
    layout.SelectColumn(1, true);
    frame.GetStatusText(text);
    EXPECT_EQ(text.ToStdString(), "Cases: 3    Selected: 0    Attributes: 2    Selected: 1    Hidden: 3");
    // Selects the cases with the values 2 and 3. Both pass the filter, so both count, and the
    // column selected above no longer does.
    mCollection->SetCasesSelected(1, true, 2);
    frame.GetStatusText(text);
    EXPECT_EQ(text.ToStdString(), "Cases: 3    Selected: 2    Attributes: 2    Selected: 0    Hidden: 3");
}

TEST_F(TableComponentTest, TheStatusLineUnderTheMouseFollowsChangesOnlyOutsideBrackets) {
    /// Records what the frame shows.
    class CRecordingBar : public zan_CStatusBar {
    public:
        // Keeps the last text and counts the calls, so a test can tell an unchanged text from one
        // that was shown again.
        void SetText(zan_HWND, const char* iText) override {
            mText = iText;
            ++mShown;
        }
        std::string mText;
        int mShown = 0;
    };
    for (const char* name : {"a", "b"})
        coltest::AddNumbers(*mCollection, name, {1, 2, 3, 4});
    zo_CTableFrame& frame = AddTableFrame(AddTableOfPeople());
    auto* bar = new CRecordingBar;
    zan_SetStatusBar(bar);
    zan_SRect inWindow;
    frame.GetFrameInWindow(inWindow);
    // The point lies 20 right and 40 down from the frame's corner, in window coordinates. It is
    // converted to screen coordinates before it goes into the input state.
    zan_win_SIntPoint mouse{static_cast<int>(inWindow.left) + 20, static_cast<int>(inWindow.top) + 40};
    zan_ClientToScreenPoint(frame.GetWindowHandle(), mouse);
    zan_win_CInputState::Get().PrivSet(0, 0, mouse);
    ASSERT_TRUE(frame.ContainsMouse());

    mCollection->SetCasesSelected(0, true, 1);
    EXPECT_EQ(bar->mText, "Cases: 4    Selected: 1    Attributes: 2    Selected: 0    Hidden: 0");
    {
        // The guard lives in its own block because the bracket closes when it is destroyed; the
        // text is checked again after that.
        const zan_CNotifierBracketGuard bracket(*mCollection);
        // Taken once the bracket is open, so the update for the first selection is already counted
        // and doesn't disturb the comparison.
        const int shown = bar->mShown;
        mCollection->SetCasesSelected(1, true, 2);
        mCollection->InsertCases(4, 2);
        EXPECT_EQ(bar->mShown, shown) << "nothing shown inside the bracket";
    }
    // One case was selected before the bracket and two inside it, which makes 3, and 4 cases plus
    // 2 inserted make 6. Both changes show up together.
    EXPECT_EQ(bar->mText, "Cases: 6    Selected: 3    Attributes: 2    Selected: 0    Hidden: 0")
        << "the bracket's end shows the counts once";

    // With the mouse elsewhere the line is left to the frame under it.
    zan_win_CInputState::Get().PrivSet(0, 0, zan_win_SIntPoint{-500, -500});
    // A marker text that the frame would never produce, so any update by the frame would overwrite
    // it and be noticed.
    bar->mText = "elsewhere";
    mCollection->SetCasesSelected(3, true, 1);
    EXPECT_EQ(bar->mText, "elsewhere");
    zan_SetStatusBar(nullptr);
}

TEST_F(TableComponentTest, TheFrameHoldsTitleScrollerAndBodyAndItsMenuFollowsTheSelectionKind) {
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    zo_CTableComponent& table = AddTableOfPeople();
    zo_CTableFrame& frame = AddTableFrame(table);
    ASSERT_NE(frame.GetScroller(), nullptr);
    ASSERT_NE(frame.GetBodyView(), nullptr);
    EXPECT_EQ(frame.GetScroller()->GetId(), zo_CTableFrame::kScrollerId);
    EXPECT_EQ(frame.GetFilter(), &table.GetTableContent()->GetFilter());
    zan_SRect body;
    frame.GetScroller()->GetFrame(body);
    EXPECT_EQ(body.left, 1);
    EXPECT_EQ(body.top, zo_CTitleBarView::GetTitleBarHeight());

    // Kinds 0 and 1 share a menu. Kind 3, a selection of attributes, has a lower id than kind 2,
    // so the id can't be computed from the kind.
    const std::pair<std::int32_t, std::uint16_t> menus[] = {{0, 2816}, {1, 2816}, {2, 2818}, {3, 2817}};
    for (const auto& [kind, menu] : menus) {
        frame.GetSharedLayout()->SetSelectionKind(kind);
        EXPECT_EQ(frame.GetContextMenuId(), menu) << kind;
    }

    // A press on the frame clears the table's selection and is left to others.
    frame.GetSharedLayout()->SetSelectionKind(3);
    zan_win_SMessage press;
    press.message = 0x0201;
    zan_CMouseEvent event(1, press, mWindow, 1);
    // False means the press was not consumed, although it did have an effect: the selection kind
    // drops from 3 to 0.
    EXPECT_FALSE(frame.DoMouseDown(event));
    EXPECT_EQ(frame.GetSharedLayout()->GetSelectionKind(), 0);

    const zan_SRect box = frame.GetCornerBox();
    ASSERT_FALSE(box.IsEmpty());
    const zan_SPoint location = frame.GetLocation();
    // The corner box is in the frame's own coordinates while HitPart expects the coordinates the
    // frame's location is given in, hence the added location. The box's right and bottom edges
    // still count as part of the corner.
    EXPECT_EQ(frame.HitPart(zan_SPoint(box.right + location.h, box.bottom + location.v)), 8);
    EXPECT_EQ(frame.HitPart(zan_SPoint(location.h + 20, location.v + 40)), 0);
}

TEST_F(TableComponentTest, TheBodyFillsTheBorderAboveTheFilterBarAndItsCornerShowsTheSizingCursor) {
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    const zan_HCursor sizing = zan_GetSizeNWSECursor().GetHandle();
    for (const bool filter : {false, true}) {
        SCOPED_TRACE(filter);
        zo_CTableComponent& table = AddTableOfPeople();
        table.GetTableContent()->GetFilter().SetFilterEnabled(filter);
        zo_CTableFrame& frame = AddTableFrame(table);
        zan_SPoint size;
        frame.GetSize(size);
        ASSERT_NE(frame.GetScroller(), nullptr);
        zan_SRect body;
        frame.GetScroller()->GetFrame(body);
        const double bar = filter ? zo_CFormulaBarView::GetBarHeight() : 0.0;
        // There is one unit of border at the left, right and bottom. For the 300 by 245 frame the
        // body ends at 299 across and at 244 down, less the bar's height when the filter is on.
        EXPECT_EQ(body, zan_SRect(1, zo_CTitleBarView::GetTitleBarHeight(), size.h - 1, size.v - 1 - bar));
        const zan_SRect box = frame.GetCornerBox();
        ASSERT_FALSE(box.IsEmpty());
        EXPECT_EQ(box.right, body.right);
        EXPECT_EQ(box.bottom, body.bottom);

        // Cleared before each call, so a sizing cursor left by an earlier step can't make a check
        // pass or fail.
        zan_win_UHandles::SetCursorHandle(nullptr);
        EXPECT_TRUE(frame.AdjustCursor(box.GetCenter()));
        EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), sizing);
        zan_win_UHandles::SetCursorHandle(nullptr);
        (void)frame.AdjustCursor(zan_SPoint(box.left - 2, box.top - 2));
        EXPECT_NE(zan_win_UHandles::GetCurrentCursorHandle(), sizing) << "off the box";
    }
}

TEST_F(TableComponentTest, CommandEditTargetStartsTheEditOfRowZeroAndClearsTheTarget) {
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    coltest::AddNumbers(*mCollection, "b", {3, 4});
    zo_CTableComponent& table = AddTableOfPeople();
    zo_CTableFrame& frame = AddTableFrame(table);
    zo_CCaseTableSharedLayout& layout = *frame.GetSharedLayout();
    zan_CTableView& body = *frame.GetBodyView();

    // Without a target cell the command changes nothing.
    zan_CMenuEvent idle = MenuEvent(zo_CTableFrame::kEditTargetCommand, mWindow);
    // The command reports itself as handled even when there is no target cell, so true does not
    // mean that an edit was started.
    EXPECT_TRUE(frame.DoMenuCommand(idle));
    zan_CTableCell editing;
    EXPECT_FALSE(body.GetEditCell(editing));

    layout.SetTargetCell(zan_CTableCell(1, 1));
    zan_CMenuEvent command = MenuEvent(zo_CTableFrame::kEditTargetCommand, mWindow);
    EXPECT_TRUE(frame.DoMenuCommand(command));
    ASSERT_TRUE(body.GetEditCell(editing));
    // The target gives the column and its row is ignored: cell (1, 1) starts the edit at column 1,
    // row 0.
    EXPECT_EQ(editing, zan_CTableCell(1, 0));
    EXPECT_EQ(layout.GetTargetCell(), zan_CTableCell());
    // Ends the edit, so the formula case below starts with no cell being edited.
    frame.Deactivate();
    EXPECT_FALSE(body.GetEditCell(editing));

    // A formula column cannot be edited: the target is cleared all the same.
    mCollection->SetAttributeFormula(Attribute(*mCollection, "b"), coltest::Formula("a*2"));
    layout.SetTargetCell(zan_CTableCell(1, 1));
    frame.EditTargetCell();
    EXPECT_FALSE(body.GetEditCell(editing));
    EXPECT_EQ(layout.GetTargetCell(), zan_CTableCell());
}

TEST_F(TableComponentTest, InsertCaseTableWithACollectionFrameCurrentShowsThatCollection) {
    coltest::AddNumbers(*mCollection, "a", {1, 2, 3});
    EXPECT_TRUE(zo_CComponentMaker::CanMake(zo_CComponentMaker::kCaseTableCode));
    zo_CCollectionFrame& people = AddFrame(*mPeople, zan_SRect(10, 10, 110, 110));
    // The current frame is what tells the maker which collection the new table should show; no
    // source is passed to it.
    mPage.SetCurrentFrame(&people);
    zo_CComponentMaker maker(&mDocument, mDocument, mPage);
    // The cast gives null both when nothing was made and when another kind of component was, and
    // the ASSERT below stops the test before the pointer is used.
    auto* made = dynamic_cast<zo_CTableComponent*>(maker.MakeCaseTable(zan_SPoint(200, 200), 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetSourceNode(), mPeople->GetCaseData());
    // Three cases and the new-case row.
    EXPECT_EQ(made->GetTableContent()->GetModel().GetBodyTable()->GetRowCount(), 4);
    // Comparing the whole vector also checks that the sound was played exactly once.
    EXPECT_EQ(mSounds, (std::vector<std::uint16_t>{257}));
}

TEST(TableRegistration, TheLinkedProgramKnowsTheCaseTableKinds) {
    // This test has no fixture, so it registers the kinds itself and does not depend on another
    // test having run first.
    coltest::Register();
    // The code is the same tag that heads the table's own level in a stored component, so a
    // document with tables can't be read back unless it is registered.
    EXPECT_TRUE(cdc_CComponentArchiver::Get().IsRegistered(zan_FourCC("TblC")));
    EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(zan_FourCC("CTbF")));
}
