// The analysis-table shell: component, content and frame levels, the source through the node, flavours,
// reading with other storage numbers and no drawing inside the content's bracket.
#include "SummaryTestSupport.h"

#include "app/shell/tests/ComponentTestKinds.h"
#include "app/summary_tables/zo_CAnalysisTableComponent.h"
#include "app/summary_tables/zo_CAnalysisTableContent.h"
#include "app/summary_tables/zo_CAnalysisTableFrame.h"

#include "framework/core/zan_CComponentRefFormat.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "platform/zan_win_CImageSurface.h"

using namespace comptest;

namespace {

// Checks the analysis-table base classes through the smallest concrete content, frame and
// component that can be built on them. The component creates the content and the frames, and the
// frame adds one view that counts its drawings. The fixture puts a collection and such a table
// into a document and points the table at the collection. The tests then look at the written
// bytes, at the source the content's node holds, and at the drawing count.
class CTableContent : public zo_CAnalysisTableContent {
public:
    void WriteTableData(uint32_t iFlavour, zan_CWriteStream& ioStream) const override {
        // Writing the flavour code itself as the data shows which flavours reach this method:
        // "DCar" and "Ztxt" come back as their own four letters.
        ioStream.WriteUInt32(iFlavour);
    }
};

/** A view that counts its drawings. */
class CCountingView : public zan_CView {
public:
    CCountingView(zan_CSuperView* iSuper, const zan_SRect& iBounds)
        : zan_CView(iSuper, iBounds, zan_FourCC("cnt ")) {}
    void Draw(zan_CCanvas&) override { ++mDrawn; }
    // This only rises, so tests compare it before and after a step rather than with a fixed
    // number.
    int mDrawn = 0;
};

class CTableFrame : public zo_CAnalysisTableFrame {
    ZAN_ARCHIVABLE_CLASS(CTableFrame, zo_CAnalysisTableFrame, zan_FourCC("tsTF"))
    using zo_CAnalysisTableFrame::zo_CAnalysisTableFrame;
    void MakeTableViews() override {
        // The guard keeps a repeated call from adding a second counting view, which would leave
        // mTable pointing at only one of them.
        if (mTable == nullptr)
            mTable = new CCountingView(this, zan_SRect(0, 30, 100, 90));
    }
    CCountingView* mTable = nullptr;
    // The level adds no data of its own, so writing and reading must both stay empty to match.
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

class CTableKind : public zo_CAnalysisTableComponent {
    ZAN_ARCHIVABLE_CLASS(CTableKind, zo_CAnalysisTableComponent, zan_FourCC("tsTK"))
    explicit CTableKind(const zan_CStorageSpec& iSpec) : zo_CAnalysisTableComponent(iSpec) {
        // Called in this constructor's body, where virtual calls already reach this class's
        // overrides; from a base constructor they would not.
        InstallHelper();
    }
    std::int32_t GetKindNameIndex() const override { return 2; }
    zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override {
        // The unique_ptr frees the frame if one of the two set-up calls throws; release then hands
        // ownership to the caller.
        auto frame = std::make_unique<CTableFrame>(*this, iWindow, iBounds);
        frame->FinishCreate();
        frame->RebuildContent();
        return frame.release();
    }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    // Content() in the fixture casts without a check and relies on this type being the one
    // created.
    std::unique_ptr<zan_CContent> CreateContent() override { return std::make_unique<CTableContent>(); }
};

/** The body size of the level with the code in a record, -1 when the record has none. */
int32_t LevelSize(const Bytes& iRecord, uint32_t iCode) {
    // Bytes 2 and 3 hold the number of levels, high byte first. The record must be complete and
    // written in that byte order.
    const int count = (iRecord[2] << 8) | iRecord[3];
    for (int i = 0; i < count; ++i) {
        // Each entry takes 6 bytes, a four-byte code and a two-byte size, so entry 0 starts at
        // byte 4 and entry 1 at byte 10.
        const size_t at = 4 + 6 * static_cast<size_t>(i);
        const uint32_t code = (uint32_t{iRecord[at]} << 24) | (uint32_t{iRecord[at + 1]} << 16) |
                              (uint32_t{iRecord[at + 2]} << 8) | iRecord[at + 3];
        if (code == iCode)
            return (iRecord[at + 4] << 8) | iRecord[at + 5];
    }
    return -1;
}

class AnalysisTableShell : public testing::Test, public CDocumentFixture {
protected:
    void SetUp() override {
        analysis_test::EnsureRegistered();
        mCollection = &Add<CCollection>("People");
        mTable = &Add<CTableKind>();
        mTable->SetSourceRef(mCollection->GetReference());
    }
    CTableContent& Content() { return static_cast<CTableContent&>(*mTable->GetTableContent()); }
    // The parameter accepts only an array of five chars, four letters and the closing null, so a
    // code of another length does not compile. The result is empty when the content writes nothing
    // for the flavour.
    Bytes Flavour(const char (&iCode)[5]) {
        const zan_CStorageSpec spec(zan_CStorageSpec::kInterchange, zan_FourCC(iCode));
        return CaptureBytes([&](zan_CWriteStream& s) { Content().WriteData(s, spec); });
    }

    CCollection* mCollection = nullptr;
    CTableKind* mTable = nullptr;
};

} // namespace

TEST_F(AnalysisTableShell, TheNodeReadsTheSourceAndTheLevelsAreInPlace) {
    EXPECT_EQ(mTable->GetDataSource(), &mCollection->Collection());
    EXPECT_EQ(mTable->GetSourceCollection(), &mCollection->Collection());
    EXPECT_EQ(mTable->GetCaseData(), &Content().GetTableNode());
    EXPECT_TRUE(mTable->HasCaseData());
    EXPECT_EQ(Content().GetTableNode().GetSource(), &mCollection->Collection());

    const Bytes component = CaptureBytes([&](zan_CWriteStream& s) { mTable->Write(s); });
    // Zero means the level is in the record with no body; a missing level would give -1 and fail.
    EXPECT_EQ(LevelSize(component, zan_FourCC("ATcm")), 0);
    const Bytes content = CaptureBytes([&](zan_CWriteStream& s) { Content().Write(s); });
    // The content's level holds the node's data and nothing more, so the two sizes must agree.
    EXPECT_EQ(LevelSize(content, zan_FourCC("ATCn")), Content().GetTableNode().GetStreamedSize());
    zan_CComponentFrame& frame = Frame(*mTable, zan_SRect(10, 10, 310, 200));
    const Bytes frameBytes = CaptureBytes([&](zan_CWriteStream& s) { frame.Write(s); });
    EXPECT_EQ(LevelSize(frameBytes, zan_FourCC("AnTF")), 0);

    // Detaching leaves the source without a word.
    analysis_test::CTrace trace(Content().GetTableNode(), {"Csrm"});
    // The trace has to be listening before the detach, or its empty list would prove nothing.
    Content().DetachNode();
    EXPECT_EQ(Content().GetTableNode().GetSource(), nullptr);
    EXPECT_TRUE(trace.mCodes.empty());
}

TEST_F(AnalysisTableShell, FlavoursAndTheStorageNumberOfAReading) {
    // 'DCel' is the table's own reference, not its source's.
    const zan_CComponentReference own = mTable->GetReference();
    const Bytes expected =
        CaptureBytes([&](zan_CWriteStream& s) { zan_CComponentRefFormat(&own).WriteTo(s); });
    EXPECT_EQ(Flavour("DCel"), expected);
    EXPECT_EQ(Flavour("DCar"), (Bytes{'D', 'C', 'a', 'r'}));
    EXPECT_EQ(Flavour("Ztxt"), (Bytes{'Z', 't', 'x', 't'}));
    EXPECT_TRUE(Flavour("PICT").empty());
    const Bytes whole = Flavour("Zdoc");
    EXPECT_EQ(whole, CaptureBytes([&](zan_CWriteStream& s) { Content().Write(s); }));

    // Read back outside the document reader, the source reference stays exactly as read.
    CTableContent read;
    (void)ReadBytes(whole, [&](zan_CReadStream& s) {
        read.ReadData(s, zan_CStorageSpec(zan_CStorageSpec::kInterchange, zan_FourCC("Zdoc")));
    });
    // A copy taken before PostRestore, so the comparison shows that the call left the reference
    // alone.
    const zan_CComponentReference stored = read.GetSourceRef();
    read.PostRestore(zan_CStorageSpec(zan_CStorageSpec::kInterchange, zan_FourCC("Zdoc")));
    EXPECT_EQ(read.GetSourceRef(), stored);
    EXPECT_EQ(read.GetTableNode().GetSource(), nullptr);
}

TEST_F(AnalysisTableShell, NothingIsDrawnInsideTheContentsBracket) {
    auto& frame = static_cast<CTableFrame&>(Frame(*mTable, zan_SRect(10, 10, 310, 200)));
    ASSERT_NE(frame.mTable, nullptr);
    ASSERT_NE(frame.GetTitleView(), nullptr);
    // The surface matches the frame's size: 310 - 10 is 300 wide and 200 - 10 is 190 high.
    zan_win_CImageSurface surface(300, 190);
    zan_CBitmapCanvas canvas(nullptr, surface);
    frame.DrawSubViews(canvas);
    const int drawn = frame.mTable->mDrawn;
    // Without this check the equality inside the bracket would also hold for a view that never
    // draws at all.
    EXPECT_GT(drawn, 0);
    Content().BeginBracket();
    frame.DrawSubViews(canvas);
    EXPECT_EQ(frame.mTable->mDrawn, drawn);
    Content().EndBracket();
    frame.DrawSubViews(canvas);
    EXPECT_GT(frame.mTable->mDrawn, drawn);
}

TEST_F(AnalysisTableShell, DamagedContentRecordsAreRefusedOrRead) {
    // The fixed seed repeats the same damage on each run of a build. With 400 rounds in each byte
    // order, the two counts add up to 800, since an exception other than a format error escapes
    // and fails the test.
    const auto [ok, refused] = summary_test::FuzzRecord(
        [&](zan_CWriteStream& s) { Content().Write(s); },
        [&](zan_CReadStream& s) {
            // Each damaged copy gets a new content, so a record refused halfway leaves nothing
            // behind for the next.
            CTableContent target;
            target.ReadData(s, zan_CStorageSpec(zan_CStorageSpec::kInterchange, zan_FourCC("Zdoc")));
            (void)target.GetTableNode().GetCaseCount();
        },
        1050);
    EXPECT_GT(ok, 0);
    EXPECT_GT(refused, 0);
}
