// Tests of the graph layout: its engines, relayed announcements, residual graph and 'GrLy' record.
#include "GraphFixture.h"

#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"

#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/data/cases/zo_CCaseDataFilter.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

using namespace graph_test;

namespace {

constexpr std::uint32_t kLayoutDocument = 0x3601;

// Puts the first byte highest, so 00 00 00 03 gives 3. There is no bounds check: the caller must
// make sure that four bytes follow from iAt.
std::uint32_t BigEndian32(const Bytes& iBytes, std::size_t iAt) {
    return (std::uint32_t{iBytes[iAt]} << 24) | (std::uint32_t{iBytes[iAt + 1]} << 16) |
           (std::uint32_t{iBytes[iAt + 2]} << 8) | std::uint32_t{iBytes[iAt + 3]};
}

// Remembers that a notifier announced its end. A test can then tell that an object was destroyed
// without touching the object itself.
class CDyingWatch : public zan_MReceiver {
public:
    explicit CDyingWatch(zan_MNotifier& iNotifier) { ListenTo(iNotifier, zan_kNotifierDyingCode); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (ioNotification.GetCode() == zan_kNotifierDyingCode)
            mDied = true;
    }
    bool mDied = false;
};

/** A layout whose filter reads a test collection of u (numbers), w (numbers) and g (texts). */
class CLayoutFixture {
public:
    // The order matters: the graph classes are registered before a layout is made, and the filter
    // has its source before RebindGraphs lets the graphs look for their attributes.
    CLayoutFixture() : mData(4) {
        EnsureGraphRegistered();
        mU = mData.AddNumbers("u", {1, 2, 3, 4});
        mW = mData.AddNumbers("w", {2, 3, 7, 8});
        mG = mData.AddTexts("g", {"a", "b", "a", "b"});
        mFilter.SetSource(mData.Get());
        mLayout = std::make_unique<zo_CGraphLayout>(kLayoutDocument, &mFilter);
        mLayout->RebindGraphs();
    }
    // Needs numbers on both axes, because only then is the main plot a scatter plot. A dot plot
    // would leave the layout without a residual graph.
    void MakeScatterWithResidual() {
        mLayout->GetGraph()->PlaceAttribute(mU, 0, -1);
        mLayout->GetGraph()->PlaceAttribute(mW, 1, -1);
        mLayout->MakeResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    }
    [[nodiscard]] Bytes Write() const {
        return CaptureBytes([&](zan_CWriteStream& ioStream) { mLayout->Write(ioStream); });
    }

    // Members are destroyed in reverse order, so the layout goes first, while the filter it points
    // to and the collection behind that filter still exist.
    CTestCollection mData;
    zo_CAttributeReference mU;
    zo_CAttributeReference mW;
    zo_CAttributeReference mG;
    zo_CCaseDataFilter mFilter;
    std::unique_ptr<zo_CGraphLayout> mLayout;
};

} // namespace

TEST(GraphLayout, NewLayoutRecordIsTheGraphAFlagAndThreeCategoryEngines) {
    CLayoutFixture f;
    zo_CGraphLayout& layout = *f.mLayout;
    ASSERT_NE(layout.GetGraph(), nullptr);
    EXPECT_FALSE(layout.HasResidualGraph());
    EXPECT_EQ(layout.GetResidualGraph(), nullptr);
    ASSERT_EQ(layout.GetCategoryEngines().size(), 3U);

    const Bytes bytes = f.Write();
    ASSERT_EQ(static_cast<std::int32_t>(bytes.size()), layout.GetStreamedSize());
    EXPECT_EQ(BigEndian32(bytes, 4), Code("GrLy"));
    // The body size takes two bytes at offset 8. If both are 0xFF, four more bytes follow before
    // the body, so it starts at 14 instead of 10.
    const std::size_t header = bytes[8] == 0xFF && bytes[9] == 0xFF ? 14 : 10;
    EXPECT_EQ(static_cast<std::int32_t>(bytes.size() - header), layout.GetLevelSize());
    const Bytes graph = CaptureBytes([&](zan_CWriteStream& ioStream) { layout.GetGraph()->Write(ioStream); });
    // The graph's own record stands unchanged at the start of the body, so its length tells where
    // the layout's fields begin.
    ASSERT_TRUE(std::equal(graph.begin(), graph.end(), bytes.begin() + static_cast<std::ptrdiff_t>(header)));
    std::size_t at = header + graph.size();
    EXPECT_EQ(bytes[at], 0);
    EXPECT_EQ(BigEndian32(bytes, at + 1), 3U);
    // Passes the one-byte residual flag and the four-byte engine count.
    at += 5;
    for (const zo_CNominalAnalysisEngine* engine : layout.GetCategoryEngines()) {
        EXPECT_EQ(BigEndian32(bytes, at), Code("annm"));
        at += static_cast<std::size_t>(zo_CAnalysisEngineArchiver::Instance().GetWrittenSize(*engine));
    }
    // Walking the engines by their written sizes must end exactly at the last byte, which proves
    // that nothing follows them in the record.
    EXPECT_EQ(at, bytes.size());
}

TEST(GraphLayout, RoundTripKeepsTheResidualGraphAndAFlagOfZeroRemovesIt) {
    CLayoutFixture f;
    f.MakeScatterWithResidual();
    ASSERT_TRUE(f.mLayout->HasResidualGraph());
    const Bytes withResidual = f.Write();

    // A second fixture has its own collection with attributes of the same names, so the record is
    // read into a layout that shares no object with the writer.
    CLayoutFixture g;
    ReadBytes(withResidual, [&](zan_CReadStream& ioStream) { g.mLayout->Read(ioStream); });
    ASSERT_TRUE(g.mLayout->HasResidualGraph());
    // Read restores the residual graph in the layout only. The main graph learns of it in
    // ReattachPlots, so that call has to follow each read.
    EXPECT_FALSE(g.mLayout->GetGraph()->HasResidualGraph());
    g.mLayout->ReattachPlots();
    EXPECT_EQ(g.mLayout->GetGraph()->GetResidualGraph(), g.mLayout->GetResidualGraph());
    EXPECT_EQ(CGraphFixture::Kinds(*g.mLayout->GetGraph()), "plsc");
    EXPECT_EQ(CGraphFixture::Kinds(*g.mLayout->GetResidualGraph()), "plsc");
    EXPECT_TRUE(dynamic_cast<zo_CScatterPlot&>(*g.mLayout->GetResidualGraph()->GetPlot()).IsResidualPlot());
    // Writing the layout again must give the same bytes, which covers all streamed fields at once.
    EXPECT_EQ(g.Write(), withResidual);

    // Read again with a residual graph: always a new object.
    CDyingWatch dying(*g.mLayout->GetResidualGraph());
    ReadBytes(withResidual, [&](zan_CReadStream& ioStream) { g.mLayout->Read(ioStream); });
    // Comparing addresses would prove little here, since a new graph may get the memory of the old
    // one. The dying notification settles it.
    EXPECT_TRUE(dying.mDied);
    EXPECT_NE(g.mLayout->GetResidualGraph(), nullptr);

    // The record of an untouched layout has a residual flag of 0. Reading it over a layout that
    // has a residual graph must remove that graph.
    CLayoutFixture empty;
    ReadBytes(empty.Write(), [&](zan_CReadStream& ioStream) { g.mLayout->Read(ioStream); });
    EXPECT_FALSE(g.mLayout->HasResidualGraph());
    EXPECT_EQ(g.mLayout->GetCategoryEngines().size(), 3U);
}

TEST(GraphLayout, ResidualAnnouncementsInOrder) {
    CLayoutFixture f;
    // A single numeric attribute makes the main plot a dot plot, the case in which no residual
    // plot can be had.
    f.mLayout->GetGraph()->PlaceAttribute(f.mU, 0, -1);
    {
        // A dot plot yields no residual plot: the layout drops the graph it made.
        CTrace trace(*f.mLayout, {"gcrs", "GNpc", "Gsat", "gcsg"});
        f.mLayout->MakeResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
        // Even the attempt that fails announces itself in full. The second 'GNpc' comes after
        // 'gcsg', when the new graph is dropped again.
        EXPECT_EQ(trace.Joined(), "gcrs GNpc Gsat gcsg GNpc");
        EXPECT_FALSE(f.mLayout->HasResidualGraph());
    }
    {
        CTrace trace(*f.mLayout, {"gcrs", "GNpc", "Gsat", "gcsg"});
        f.mLayout->RemoveResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
        // With no residual graph to remove, the call must stay silent.
        EXPECT_EQ(trace.Joined(), "");
    }
    f.MakeScatterWithResidual();
    ASSERT_TRUE(f.mLayout->HasResidualGraph());
    {
        // A notification of the residual graph never reaches the layout.
        CTrace trace(*f.mLayout, {"gcrs", "GNpc", "Gsat", "gcsg"});
        f.mLayout->GetResidualGraph()->BroadcastCode(Code("Gsat"));
        f.mLayout->GetResidualGraph()->BroadcastCode(Code("gcrs"));
        EXPECT_EQ(trace.Joined(), "");
        // Still linked: 'gcrs' of the main graph is relayed as 'Gsat' alone.
        f.mLayout->GetGraph()->BroadcastCode(Code("gcrs"));
        EXPECT_EQ(trace.Joined(), "Gsat");
        EXPECT_TRUE(f.mLayout->HasResidualGraph());
    }
    {
        CTrace trace(*f.mLayout, {"gcrs", "GNpc", "Gsat", "gcsg"});
        f.mLayout->RemoveResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
        // Removal opens with the same three codes as making, but has no closing 'gcsg'.
        EXPECT_EQ(trace.Joined(), "gcrs GNpc Gsat");
        EXPECT_FALSE(f.mLayout->HasResidualGraph());
        // The main graph must forget the residual graph too, or it would keep a pointer to a
        // destroyed object.
        EXPECT_FALSE(f.mLayout->GetGraph()->HasResidualGraph());
    }
}

TEST(GraphLayout, SourceChangesRebindOnlyThroughAConnectedFilter) {
    CLayoutFixture f;
    f.mLayout->GetGraph()->PlaceAttribute(f.mU, 0, -1);
    EXPECT_EQ(CGraphFixture::Kinds(*f.mLayout->GetGraph()), "pldt plds");
    CTrace trace(f.mFilter, {"Csin", "Csch"});
    // The filter already has this source from the fixture, so setting it again must announce
    // nothing.
    f.mLayout->SetSource(f.mData.Get());
    EXPECT_EQ(trace.Joined(), "");

    // A null source takes the collection away from the filter as well, as the next line shows.
    f.mLayout->SetSource(nullptr);
    EXPECT_EQ(f.mFilter.NextSource(nullptr), nullptr);
    // Not connected: the filter's announcements change nothing.
    f.mFilter.BroadcastCode(Code("Csch"));
    f.mLayout->SetSource(f.mData.Get());
    EXPECT_EQ(f.mFilter.NextSource(nullptr), f.mData.Get());
    // Replaces u by w on the same axis, which shows that the layout follows its graph again after
    // the source has come back.
    f.mLayout->GetGraph()->PlaceAttribute(f.mW, 0, -1);
    EXPECT_EQ(CGraphFixture::Kinds(*f.mLayout->GetGraph()), "pldt plds");
}

TEST(GraphLayout, DamagedEngineListsKeepThreeCategoryEngines) {
    CLayoutFixture f;
    f.MakeScatterWithResidual();
    const Bytes bytes = f.Write();
    // The three engine records end the layout's record, so their start is found by counting back
    // from its end. This takes all three to be as long as the first.
    const std::size_t engines = bytes.size() - 3 * static_cast<std::size_t>(zo_CAnalysisEngineArchiver::Instance()
                                                                                .GetWrittenSize(*f.mLayout->GetCategoryEngines()[0]));
    // Every truncation fails with an error, never a crash, and leaves three category engines.
    for (std::size_t length = 0; length < bytes.size(); length += (length < engines - 8 ? 7 : 1)) {
        CLayoutFixture g;
        // Lengths grow by 7 through the graph's part and by 1 from about 8 bytes before the
        // engines, so that every cut inside the count and the engine records is tried.
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        bool failed = false;
        try {
            ReadBytes(cut, [&](zan_CReadStream& ioStream) { g.mLayout->Read(ioStream); });
        } catch (const std::exception&) {
            failed = true;
        }
        EXPECT_TRUE(failed) << length;
        ASSERT_EQ(g.mLayout->GetCategoryEngines().size(), 3U) << length;
        for (const zo_CNominalAnalysisEngine* engine : g.mLayout->GetCategoryEngines())
            EXPECT_NE(engine, nullptr);
        // A failed read must leave a layout that can still be attached and refreshed, not merely
        // one that can be destroyed.
        g.mLayout->ReattachPlots();
        g.mLayout->GetGraph()->Refresh(true);
    }

    // A count beyond the bytes is a format error before anything is allocated.
    Bytes huge = bytes;
    // The engine count is the int32 directly before the first engine.
    const std::size_t countAt = engines - 4;
    ASSERT_EQ(BigEndian32(huge, countAt), 3U);
    // Only the highest byte changes: 3 becomes 0x7F000003, or 2130706435. That is still positive
    // as a signed number, so a check for negative counts alone would let it through.
    huge[countAt] = 0x7F;
    CLayoutFixture h;
    EXPECT_THROW(ReadBytes(huge, [&](zan_CReadStream& ioStream) { h.mLayout->Read(ioStream); }), zan_XFormatError);
    EXPECT_EQ(h.mLayout->GetCategoryEngines().size(), 3U);

    // A count of 0 reads no entry and gives three fresh category engines.
    Bytes none(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(engines));
    none[countAt] = none[countAt + 1] = none[countAt + 2] = none[countAt + 3] = 0;
    // Makes sure that the short form of the size is in use, since the lines below write the new
    // size into bytes 8 and 9 only.
    ASSERT_NE(none[8], 0xFF);
    // Cutting off the engines shortens the body, and the size in the header has to agree with it.
    // A body of 600 bytes, for example, is stored as 0x02 and 0x58.
    const std::size_t body = none.size() - 10;
    none[8] = static_cast<std::uint8_t>(body >> 8);
    none[9] = static_cast<std::uint8_t>(body & 0xFF);
    CLayoutFixture z;
    ReadBytes(none, [&](zan_CReadStream& ioStream) { z.mLayout->Read(ioStream); });
    EXPECT_EQ(z.mLayout->GetCategoryEngines().size(), 3U);
    z.mLayout->ReattachPlots();
    // The main graph stands before the engine list in the record, so it must come back whole
    // although the list is empty.
    EXPECT_EQ(CGraphFixture::Kinds(*z.mLayout->GetGraph()), "plsc");
}
