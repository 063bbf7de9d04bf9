// The summary table's content: the model's record as its level, the source reaching the model, the
// selected header attribute as drag data, and the undoable table state.
#include "SummaryTestSupport.h"

#include "app/shell/tests/ComponentTestKinds.h"
#include "app/summary_tables/zo_CAnalysisTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_CPreserveMTStateCmd.h"

#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"

using namespace comptest;

namespace {

// A minimal table component whose content is a plain zo_CMeasuresTableContent, so the tests can
// drive the content and its model with no frame or views. The tests share one pattern: change the
// model, run the posted work, then check the tables or the written record.
class CSummaryKind : public zo_CAnalysisTableComponent {
    ZAN_ARCHIVABLE_CLASS(CSummaryKind, zo_CAnalysisTableComponent, zan_FourCC("tsSK"))
    explicit CSummaryKind(const zan_CStorageSpec& iSpec) : zo_CAnalysisTableComponent(iSpec) {
        // Called from this class's own constructor, where virtual calls already reach the
        // overrides below; from a base constructor they would not.
        InstallHelper();
    }
    std::int32_t GetKindNameIndex() const override { return 5; }
    // Writing and reading are both empty and must stay matched: bytes written here but not read
    // back would upset a record's round trip.
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    std::unique_ptr<zan_CContent> CreateContent() override {
        return std::make_unique<zo_CMeasuresTableContent>(0);
    }
};

/** The body size of the level with the code in a record, -1 when the record has none. */
int32_t LevelSize(const Bytes& iRecord, uint32_t iCode) {
    // A record starts with two bytes that are skipped here, then a big-endian 16-bit count, then
    // one 6-byte entry per level: a 4-byte code and a 2-byte size. Entry 0 is at byte 4 and entry
    // 1 at byte 10. The record must hold at least 4 + 6 * count bytes.
    const int count = (iRecord[2] << 8) | iRecord[3];
    for (int i = 0; i < count; ++i) {
        const size_t at = 4 + 6 * static_cast<size_t>(i);
        // Each of the three upper bytes is widened to uint32_t before its shift, since a byte of
        // 0x80 or more shifted by 24 as an int would run into the sign bit.
        const uint32_t code = (uint32_t{iRecord[at]} << 24) | (uint32_t{iRecord[at + 1]} << 16) |
                              (uint32_t{iRecord[at + 2]} << 8) | iRecord[at + 3];
        if (code == iCode)
            return (iRecord[at + 4] << 8) | iRecord[at + 5];
    }
    return -1;
}

class MeasuresTableContent : public testing::Test, public CDocumentFixture {
protected:
    // Gives the collection two text categories of two cases each (f, m, f, m) and the heights 150,
    // 160, 170 and 180. The expected counts below rest on these values.
    void SetUp() override {
        mCollection = &Add<CCollection>("People");
        zo_CCollection& cases = mCollection->Collection();
        cases.AppendCases(4);
        mSex = Attribute("sex");
        mHeight = Attribute("height");
        const char* sexes[] = {"f", "m", "f", "m"};
        for (int32_t i = 0; i < 4; ++i) {
            cases.SetCaseValue(i, mSex, analysis_test::Text(sexes[i]));
            cases.SetCaseValue(i, mHeight, analysis_test::Num(150.0 + 10 * i));
        }
        mTable = &Add<CSummaryKind>();
        mTable->SetSourceRef(mCollection->GetReference());
    }
    // No TearDown detaches the tables: the document deletes the collection while they are attached,
    // whose dying notifications rebuild each analysis from inside its own engines' broadcasts.
    zo_CAttributeReference Attribute(const char* iName) {
        zo_CAttributeReference reference;
        mCollection->Collection().AddAttribute(reference, zan_CString(iName), 0);
        return reference;
    }
    // The cast is sound because CSummaryKind::CreateContent() makes exactly this type.
    zo_CMeasuresTableContent& Content() {
        return static_cast<zo_CMeasuresTableContent&>(*mTable->GetTableContent());
    }
    zo_CMTModel& Model() { return Content().GetModel(); }
    // The array parameter takes a four-letter literal with its terminator and refuses other
    // lengths at compile time. An empty result means the content wrote nothing for that format.
    Bytes Flavour(const char (&iCode)[5]) {
        const zan_CStorageSpec spec(zan_CStorageSpec::kInterchange, zan_FourCC(iCode));
        return CaptureBytes([&](zan_CWriteStream& s) { Content().WriteData(s, spec); });
    }

    summary_test::CQuietPlatform mPlatform;
    CCollection* mCollection = nullptr;
    CSummaryKind* mTable = nullptr;
    // Stays null until a test needs a second table to read a record into.
    CSummaryKind* mOther = nullptr;
    zo_CAttributeReference mSex;
    zo_CAttributeReference mHeight;
};

} // namespace

TEST_F(MeasuresTableContent, TheModelReadsTheSourceAndItsRecordIsTheContentsLevel) {
    EXPECT_EQ(Model().GetSourceNode(), &Content().GetTableNode());
    EXPECT_EQ(Model().GetAnalysis()->GetSource(), &Content().GetTableNode());
    // Axis 1 is the rows and axis 0 the columns. The two distinct values of sex give the two rows
    // expected below.
    Model().AddAttribute(mSex, 1, -1);
    mPlatform.RunPosted();
    EXPECT_EQ(Model().GetRowHeaderTable().GetRowCount(), 2);
    zan_CString line;
    // Cells are given column first, so {0, 1} is the second row, m, which holds two of the four
    // cases.
    Model().GetSharedLayout().GetBodyLineText({0, 1}, 0, line);
    EXPECT_EQ(line.ToStdString(), "2");

    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { Content().Write(s); });
    EXPECT_EQ(LevelSize(record, zan_FourCC("MTcn")), Model().GetStreamedSize());
    mOther = &Add<CSummaryKind>();
    mOther->SetSourceRef(mCollection->GetReference());
    auto& copy = static_cast<zo_CMeasuresTableContent&>(*mOther->GetTableContent());
    EXPECT_EQ(ReadBytes(record, [&](zan_CReadStream& s) { copy.Read(s); }), 0);
    copy.ReattachAndRefresh();
    mPlatform.RunPosted();
    // Comparing after the refresh shows that refitting the copy changes nothing the record stores.
    EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) { copy.Write(s); }), record);
    EXPECT_EQ(copy.GetModel().GetRowHeaderTable().GetRowCount(), 2);
}

TEST_F(MeasuresTableContent, TheSelectedHeaderAttributeIsTheDragData) {
    Model().AddAttribute(mSex, 1, -1);
    Model().AddAttribute(mHeight, 0, -1);
    EXPECT_TRUE(Flavour("DCar").empty());
    EXPECT_TRUE(Flavour("Ztxt").empty());
    // Attributes on an axis are not enough for a drag: both formats stay empty until a header cell
    // is selected.
    Model().GetRowHeaderLayout().SelectAttributeOf({1, 0});
    const Bytes text = Flavour("Ztxt");
    // The comparison covers all the bytes, so the text must come without a terminator.
    EXPECT_EQ(std::string(text.begin(), text.end()), "sex");
    EXPECT_FALSE(Flavour("DCar").empty());
}

TEST_F(MeasuresTableContent, UndoAndRedoSwapTheTableStateAndFollowTheSource) {
    Model().AddAttribute(mSex, 1, -1);
    mPlatform.RunPosted();
    // Posted before the change it covers, so that undo returns to sex alone on the rows. Posted
    // after height is added, it would keep a state that already has it.
    auto* command = new zo_CPreserveMTStateCmd(&mDocument, &Content(), 770, 6, 7);
    command->Post(true);
    Model().AddAttribute(mHeight, 0, -1);
    mPlatform.RunPosted();
    // The four different heights make one column, not four, because a numeric attribute is not
    // split into categories here.
    EXPECT_EQ(Model().GetBodyTable().GetColumnCount(), 1);
    EXPECT_TRUE(Model().HasAttribute(mHeight, 0));

    zan_CUndoHistory& history = *mDocument.GetUndoHistory();
    history.Undo();
    mPlatform.RunPosted();
    EXPECT_FALSE(Model().HasAttribute(mHeight, 0));
    EXPECT_TRUE(Model().HasAttribute(mSex, 1));
    EXPECT_EQ(Content().GetTableNode().GetSource(), &mCollection->Collection());
    EXPECT_EQ(Model().GetRowHeaderTable().GetRowCount(), 2);
    // The restored table still follows the collection's values.
    mCollection->Collection().SetCaseValue(0, mSex, analysis_test::Text("m"));
    mPlatform.RunPosted();
    zan_CString line;
    Model().GetSharedLayout().GetBodyLineText({0, 1}, 0, line);
    // Case 0 has gone from f to m, so m now holds cases 0, 1 and 3.
    EXPECT_EQ(line.ToStdString(), "3");

    history.Redo();
    mPlatform.RunPosted();
    EXPECT_TRUE(Model().HasAttribute(mHeight, 0));
    EXPECT_TRUE(Model().HasAttribute(mSex, 1));
}

TEST_F(MeasuresTableContent, ATableSavedBeforeAnyRebuildReadsBackToTheSameBytes) {
    // Read back, a table is refreshed and its sizes fitted: the saved sizes must be the fitted ones.
    struct SCase {
        const char* mName;
        std::function<void()> mSetUp;
    };
    // The lambdas reach mTable through the fixture when they are called, so they act on the table
    // the loop has just made, not on the one from SetUp().
    const SCase cases[] = {
        {"new, with a source", [] {}},
        {"new, without a source", [&] { mTable->SetSourceRef(zan_CComponentReference()); }},
        {"rows on, then the source gone",
         [&] {
             // The rows are built and fitted with data first, so this case saves a table whose
             // sizes had to change again when the source went.
             Model().AddAttribute(mSex, 1, -1);
             mPlatform.RunPosted();
             mTable->SetSourceRef(zan_CComponentReference());
         }},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.mName);
        mTable = &Add<CSummaryKind>();
        mTable->SetSourceRef(mCollection->GetReference());
        item.mSetUp();
        mPlatform.RunPosted();
        const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { Content().Write(s); });
        mOther = &Add<CSummaryKind>();
        // The copy takes the saved table's source as it is now, which is none in the last two
        // cases. With another source its refreshed sizes could differ for reasons unrelated to the
        // record.
        mOther->SetSourceRef(Content().GetSourceRef());
        auto& copy = static_cast<zo_CMeasuresTableContent&>(*mOther->GetTableContent());
        EXPECT_EQ(ReadBytes(record, [&](zan_CReadStream& s) { copy.Read(s); }), 0);
        copy.ReattachAndRefresh();
        mPlatform.RunPosted();
        EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) { copy.Write(s); }), record);
    }
}
