// Tests of the drops on a graph view: axis strips and the plot area take attributes of their document.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CAxisView.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"

#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_SComponentDialogs.h"

#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CWnd.h"

#include <gtest/gtest.h>

using namespace views_test;

namespace {

/** The graph view inside a frame of the graph component, so that drops know their document. */
struct CFramedGraph : CGraphDocument {
    // The base class supplies the graph and its document window; the view is created in the frame.
    // The sound function is shared beyond this fixture, so it is saved before being replaced by
    // one that records each sound number in mSounds.
    CFramedGraph() {
        mFrame =
            std::make_unique<shelltest::CTestFrame>(*mGraph, mDocument.mWindow, zan_SRect(0, 0, 400, 300));
        mView = new zo_CGraphView(mFrame.get(), zan_SRect(0, 0, 400, 300), &Graph());
        mView->FinishCreate();
        mSaved = zo_GetComponentDialogs().mPlaySound;
        zo_GetComponentDialogs().mPlaySound = [this](std::uint16_t iSound) { mSounds.push_back(iSound); };
    }
    // The replacement sound function captures this, so the saved one goes back first; a later
    // sound would otherwise write into a destroyed vector. The frame, declared before mSounds and
    // mSaved, would by itself outlive them, so it is reset here while the other members still
    // exist.
    ~CFramedGraph() {
        zo_GetComponentDialogs().mPlaySound = mSaved;
        mFrame.reset();
    }

    /** A drag of the attribute of People, as a view of this document (or of another) would offer it. */
    void Drag(interchangetest::FakeClient& ioClient, const zo_CAttributeReference& iAttribute,
              std::uint32_t iDocumentKey, std::uint32_t iView = 0) {
        // The drag carries two flavours: the attribute entry in the attribute format, and a packed
        // descriptor telling where the drag comes from. The tests vary one part at a time.
        zo_CAttributeFormat format;
        format.AddEntry(mPeople->GetReference(), iAttribute);
        const Bytes data = CaptureBytes([&](zan_CWriteStream& s) { format.WriteTo(s); }, false);
        interchangetest::FakeClient& client = ioClient;
        client.Add(zo_CAttributeFormat::kFormatCode, std::string(data.begin(), data.end()));
        zan_CDragDescriptor descriptor(0);
        // The horizontal strip fills the descriptor, then its document key and view are
        // overwritten. A key of DocumentKey() + 1 thus stands for another document, and a view
        // equal to the strip's drag token for a drag that started on that strip.
        mView->GetAxisWrapper(0)->FillDropDescriptor(descriptor);
        descriptor.mObjectKey = iDocumentKey;
        descriptor.mView = iView;
        const zan_CDragDescriptor::Bytes packed = descriptor.Pack();
        client.Set(0, zan_kDragDescriptorFormat, std::string(packed.begin(), packed.end()));
    }
    [[nodiscard]] std::uint32_t DocumentKey() const { return mGraph->GetReference().GetDocumentKey(); }
    // Name of the attribute in the slot: 0 and 1 are the axes, 2 is the legend. A slot without an
    // attribute gives an empty string, which the legend area's refusal test relies on.
    [[nodiscard]] std::string At(std::int32_t iSlot) const {
        zo_CAttributeReference reference;
        Graph().GetAttributeRef(iSlot, reference);
        zan_CString name;
        reference.GetName(name);
        return name.ToStdString();
    }

    std::unique_ptr<shelltest::CTestFrame> mFrame;
    std::vector<std::uint16_t> mSounds;
    std::function<void(std::uint16_t)> mSaved;
};

} // namespace

TEST(GraphDrops, AnAxisStripPlacesTheAttributeAndRefusesOtherDocumentsAndFlavours) {
    CFramedGraph d;
    ASSERT_NE(d.DocumentKey(), 0u);
    zo_CAxisWrapperView& x = *d.mView->GetAxisWrapper(0);
    std::vector<std::uint32_t> formats;
    x.GetAcceptedFormats(formats);
    EXPECT_EQ(formats, std::vector<std::uint32_t>{zo_CAttributeFormat::kFormatCode});

    interchangetest::FakeClient foreign;
    d.Drag(foreign, d.mU, d.DocumentKey() + 1);
    EXPECT_FALSE(x.CanAcceptDrag(foreign)) << "another document";
    interchangetest::FakeClient text;
    text.Add(zan_kTextFormat, "u");
    EXPECT_FALSE(x.CanAcceptDrag(text)) << "text only";
    interchangetest::FakeClient outside;
    d.Drag(outside, d.mU, d.DocumentKey());
    // Attribute and document key are those of the drag accepted below; the origin flag alone makes
    // the difference.
    outside.mFromThisProgram = false;
    EXPECT_FALSE(x.CanAcceptDrag(outside)) << "another program";

    interchangetest::FakeClient drag;
    d.Drag(drag, d.mU, d.DocumentKey());
    ASSERT_TRUE(x.CanAcceptDrag(drag));
    (void)x.Drop(drag, zan_SPoint(100, 10));
    EXPECT_EQ(d.At(0), "u");
    EXPECT_EQ(d.mSounds, std::vector<std::uint16_t>{257}) << "sound 257, once";
    EXPECT_EQ(d.UndoText(), "Undo Attribute Assignment");
    EXPECT_EQ(d.mView->GetAxisWrapper(0)->GetLabelView() != nullptr, true);

    // Back on its own strip the attribute is refused.
    interchangetest::FakeClient back;
    // Document and attribute are acceptable here, but the view field holds the strip's own token:
    // the drop would put the attribute back where it came from.
    d.Drag(back, d.mU, d.DocumentKey(), x.GetDragToken());
    EXPECT_FALSE(x.CanAcceptDrag(back));

    // A strip of the additional graph takes nothing.
    x.SetDroppable(false);
    // The vector still holds the format from the first call. It is emptied before asking again,
    // since the old entry would hide that a strip that is not droppable offers no format.
    formats.clear();
    x.GetAcceptedFormats(formats);
    EXPECT_TRUE(formats.empty());
    EXPECT_FALSE(x.CanAcceptDrag(drag));
    x.SetDroppable(true);
}

TEST(GraphDrops, ThePlotAreaSendsTheAttributeToTheLegendWhereThePlotTakesOne) {
    CFramedGraph d;
    zo_CPlotWrapperView& plotArea = *d.mView->GetPlotWrapper();
    EXPECT_EQ(plotArea.GetPlacementSlot(), 2);
    interchangetest::FakeClient legend;
    d.Drag(legend, d.mG, d.DocumentKey());
    EXPECT_FALSE(plotArea.CanAcceptDrag(legend)) << "the empty plot takes no legend";
    // Placing u on the horizontal axis turns the empty plot into a dot plot. The same drag object
    // is then offered again, which shows that acceptance follows the plot as it is now and not the
    // drag alone.
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    ASSERT_TRUE(plotArea.CanAcceptDrag(legend)) << "a dot plot does";
    (void)plotArea.Drop(legend, zan_SPoint(200, 100));
    EXPECT_EQ(d.At(2), "g");
    EXPECT_EQ(d.mSounds.size(), 1u);
    d.Graph().SetPlotKindByName(zan_CString("Histogram"));
    interchangetest::FakeClient again;
    d.Drag(again, d.mW, d.DocumentKey());
    EXPECT_FALSE(plotArea.CanAcceptDrag(again)) << "refused over a histogram";

    // Every plot view has the plot area's size.
    plotArea.SetSize(zan_SPoint(250.0, 180.0));
    for (zan_CView* view : plotArea.GetSubViews()) {
        zan_SPoint size;
        view->GetSize(size);
        EXPECT_EQ(size, zan_SPoint(250.0, 180.0));
    }
}

TEST(GraphDrops, TheStripsFeedbackCoversTheAxisRange) {
    CFramedGraph d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.Graph().PlaceAttribute(d.mW, 1, -1);
    for (std::int32_t placement : {0, 1}) {
        SCOPED_TRACE(placement);
        zo_CAxisWrapperView& wrapper = *d.mView->GetAxisWrapper(placement);
        double low = 0.0;
        double high = 0.0;
        // GetPixelRange gives the pixels of the axis's lower and upper ends. Pixels grow
        // downwards, so on the vertical strip the low end has the larger pixel: it is compared
        // with the bottom, and the high end with the top.
        wrapper.GetAxisView()->GetPixelRange(low, high);
        zan_SRect bounds;
        wrapper.GetFeedbackBounds(bounds);
        if (placement == 0) {
            EXPECT_DOUBLE_EQ(bounds.left, low);
            EXPECT_DOUBLE_EQ(bounds.right, high);
        } else {
            EXPECT_DOUBLE_EQ(bounds.top, high);
            EXPECT_DOUBLE_EQ(bounds.bottom, low);
        }
    }
}

TEST(GraphDrops, TheStripsFeedbackShowsWhilePaintedAndLeavesNothingOnceHidden) {
    CGraphDocument d;
    zan_win_CWnd window;
    window.resize(400, 300);
    window.show();
    // The test reads real pixels, so it makes its own window and builds the frame on that window's
    // handle; painting then goes to the surface fetched below.
    auto frame =
        std::make_unique<shelltest::CTestFrame>(*d.mGraph, window.GetHandle(), zan_SRect(0, 0, 400, 300));
    auto* view = new zo_CGraphView(frame.get(), zan_SRect(0, 0, 400, 300), &d.Graph());
    view->FinishCreate();
    zan_win_CImageSurface* surface = zan_GetWindowSurface(window.GetHandle());
    ASSERT_NE(surface, nullptr);
    {
        zan_CBitmapCanvas canvas(nullptr, *surface);
        frame->DrawIfVisible(canvas);
    }
    zo_CAxisWrapperView& x = *view->GetAxisWrapper(0);
    zan_SRect bounds;
    x.GetFeedbackBounds(bounds);
    // The feedback bounds come in the strip's coordinates while surface pixels are counted in the
    // window's, so they are converted once before edge uses them.
    x.LocalToWindow(bounds);
    // Samples every third pixel in both directions, 134 columns by 100 rows, as a fingerprint of
    // the whole picture. Drawing is ended before pixels are read.
    const auto pixels = [&] {
        surface->EndDrawing();
        std::vector<std::uint32_t> all;
        for (int y = 0; y < 300; y += 3)
            for (int xx = 0; xx < 400; xx += 3)
                all.push_back(surface->GetPixel(xx, y));
        return all;
    };
    const std::vector<std::uint32_t> before = pixels();
    const auto edge = [&] {
        surface->EndDrawing();
        return surface->GetPixel(static_cast<int>(bounds.left) + 2,
                                 static_cast<int>((bounds.top + bounds.bottom) / 2));
    };
    const std::uint32_t edgeBefore = edge();
    const auto paint = [&] {
        zan_CBitmapCanvas canvas(nullptr, *surface);
        frame->DrawIfVisible(canvas);
    };
    interchangetest::FakeClient client;
    x.ShowFeedback(client, zan_SPoint(100, 10));
    paint();
    EXPECT_NE(edge(), edgeBefore) << "the feedback shows on the strip's edge";
    // Painted again while shown, it stays; hidden, the next paint leaves the pixels as before.
    paint();
    EXPECT_NE(edge(), edgeBefore);
    x.HideFeedback(client, zan_SPoint(100, 10));
    paint();
    // The comparison covers the whole sampled picture, so traces of the feedback away from the
    // strip's edge would fail it too.
    EXPECT_EQ(pixels(), before);
    frame.reset();
}

TEST(GraphDrops, TheLegendAreaMakesTheLegendAttributeAndRefusesForeignDrags) {
    CFramedGraph d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    auto* area = new zo_CLegendWrapperView(d.mFrame.get(), zan_SRect(0, 250, 400, 300));
    interchangetest::FakeClient foreign;
    d.Drag(foreign, d.mG, d.DocumentKey() + 1);
    EXPECT_FALSE(area->CanAcceptDrag(foreign)) << "another document";
    interchangetest::FakeClient outside;
    d.Drag(outside, d.mG, d.DocumentKey());
    outside.mFromThisProgram = false;
    EXPECT_FALSE(area->CanAcceptDrag(outside)) << "another program";
    interchangetest::FakeClient text;
    text.Add(zan_kTextFormat, "g");
    EXPECT_FALSE(area->CanAcceptDrag(text)) << "text only";
    // Asking alone must not change the graph: after three refusals the legend slot is still empty.
    EXPECT_EQ(d.At(2), "");

    interchangetest::FakeClient drag;
    d.Drag(drag, d.mG, d.DocumentKey());
    ASSERT_TRUE(area->CanAcceptDrag(drag));
    (void)area->Drop(drag, zan_SPoint(100, 270));
    EXPECT_EQ(d.At(2), "g");
    EXPECT_EQ(d.UndoText(), "Undo Attribute Assignment");
}
