// Benchmark: routing synthetic mouse moves through a framework window with a tree of views to the hover
// handlers of the views under the cursor.
#include "framework/ui/trackers/cdc_CMouseMoveDispatcher.h"
#include "framework/ui/cdc_MFrameContainer.h"
#include "framework/ui/cdc_MFrameDispatcherWnd.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "framework/ui/views/zan_CSuperView.h"

#include "bench/BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Times the delivery of a synthetic mouse move from a window's message entry to the cursor handler
// of the view beneath it, and separately the search of the view tree alone. The window answers its
// base classes' questions about containers and frames from one container with one frame, which
// BuildTree fills with nested views. Messages and points are computed before the timed loops, so
// their cost stays out of the result. The leaves share one static hit counter, which is cleared
// just before the routing loop because it is later divided by that loop's iterations.
QApplication& PrivApplication() {
    return veltrabench::Application();
}

/// A leaf that sets the cursor: the hover handler the moves must reach.
class HoverLeaf : public zan_CView {
public:
    using zan_CView::zan_CView;
    bool AdjustCursor(const zan_SPoint&) override { return ++sHits, true; }
    static inline long sHits = 0;
};

class BenchFrame : public zan_CFrameView {
public:
    BenchFrame(zan_HWND iWindow, const zan_SRect& iRect)
        : zan_CFrameView(iWindow, iRect), mDispatcher(this) {}
    zan_CEventDispatcher* GetEventDispatcher() override { return &mDispatcher; }
    zan_CEventDispatcher mDispatcher;
};

class BenchContainer : public cdc_MFrameContainer {
public:
    zan_SRect GetBounds() const override { return {0, 0, 1000, 1000}; }
    // The point is ignored because the benchmark's single frame covers the whole of GetBounds().
    zan_MEventFrame* FrameAt(const zan_SPoint&) override { return mFrame.get(); }
    bool ContainsFrame(const zan_MEventFrame* iFrame) const override { return iFrame == mFrame.get(); }
    std::unique_ptr<BenchFrame> mFrame;
};

class BenchWindow : public zan_mfc_LWndDispatcher<zan_win_CWnd>, public cdc_MFrameDispatcherWnd {
public:
    // Deletes the frame and its views in the destructor body, while the container and the window's
    // base classes still exist, so calls back into the window during teardown meet live objects.
    ~BenchWindow() override { mContainer.mFrame.reset(); }
    cdc_MFrameContainer* GetFrameContainer() override { return &mContainer; }
    cdc_MFrameContainer* ContainerAtPoint(const zan_SPoint& iPoint) override {
        return mContainer.GetBounds().Contains(iPoint) ? &mContainer : nullptr;
    }
    cdc_MFrameContainer* ContainerOfFrame(const zan_MEventFrame* iFrame) override {
        return mContainer.ContainsFrame(iFrame) ? &mContainer : nullptr;
    }
    BenchContainer mContainer;
};

/// 10 boxes of 10 boxes of 9 leaves: 1,010 views under the frame.
int BuildTree(zan_CFrameView& ioFrame) {
    int count = 0;
    for (int i = 0; i < 10; ++i) {
        auto* outer = new zan_CSuperView(&ioFrame, zan_SRect(i * 100.0, 0, i * 100.0 + 100, 1000), 0);
        ++count;
        for (int j = 0; j < 10; ++j) {
            // Rectangles are relative to the parent, which is why the inner boxes start at 0 in
            // each column. With i = 3, j = 2, k = 4 the leaf's (33, 33) lies at (333, 233) in the
            // frame.
            auto* inner = new zan_CSuperView(outer, zan_SRect(0, j * 100.0, 100, j * 100.0 + 100), 0);
            ++count;
            for (int k = 0; k < 9; ++k) {
                new HoverLeaf(
                    inner,
                    zan_SRect((k % 3) * 33.0, (k / 3) * 33.0, (k % 3) * 33.0 + 30, (k / 3) * 33.0 + 30), 0);
                ++count;
            }
        }
    }
    return count;
}

void BM_RouteMouseMovesToHover(benchmark::State& ioState) {
    PrivApplication();
    BenchWindow window;
    window.resize(1000, 1000);
    window.mContainer.mFrame = std::make_unique<BenchFrame>(window.GetHandle(), zan_SRect(0, 0, 1000, 1000));
    const int views = BuildTree(*window.mContainer.mFrame);
    cdc_CMouseMoveDispatcher::Get().Reset();

    std::vector<zan_win_SMessage> moves(4096);
    std::uint32_t seed = 12345;
    for (zan_win_SMessage& move : moves) {
        // The fixed seed gives the same moves in every run. The shift drops the low bits, which
        // repeat with short periods in such a generator. The first step wraps to 87628868, shifted
        // to 342300, so the first x is 300.
        seed = seed * 1664525u + 1013904223u;
        const int x = static_cast<int>((seed >> 8) % 1000);
        seed = seed * 1664525u + 1013904223u;
        const int y = static_cast<int>((seed >> 8) % 1000);
        move.hwnd = window.GetHandle();
        move.message = zan_win_UMessages::kMouseMove;
        move.lParam = zan_win_UMessages::MakePointParam(x, y);
    }
    HoverLeaf::sHits = 0;
    std::size_t next = 0;
    std::intptr_t result = 0;
    for (auto _ : ioState) {
        benchmark::DoNotOptimize(window.DeliverMessage(moves[next], result));
        // The mask replaces a division and works only while the size is a power of two: 4095 + 1 =
        // 4096, and 4096 & 4095 = 0.
        next = (next + 1) & (moves.size() - 1);
    }
    ioState.SetItemsProcessed(ioState.iterations());
    ioState.counters["views"] = views;
    // Leaves of 30 by 30 at a pitch of 33 cover 81% of their box, so even perfect routing leaves
    // some moves without a hit. A value near zero means that the moves do not reach the leaves.
    ioState.counters["hover_hits_per_move"] =
        static_cast<double>(HoverLeaf::sHits) / static_cast<double>(ioState.iterations());
}

} // namespace

BENCHMARK(BM_RouteMouseMovesToHover)->Iterations(1000000)->Unit(benchmark::kNanosecond);

namespace {

/// The part of the routing that hit-tests: the deepest visible view under random points.
void BM_HitTestViewTree(benchmark::State& ioState) {
    PrivApplication();
    // No window is needed here, since ViewAt is called on the frame directly and no message is
    // delivered.
    BenchFrame frame(nullptr, zan_SRect(0, 0, 1000, 1000));
    BuildTree(frame);
    std::vector<zan_SPoint> points(4096);
    std::uint32_t seed = 777;
    for (zan_SPoint& point : points) {
        seed = seed * 1664525u + 1013904223u;
        point.h = static_cast<double>((seed >> 8) % 1000);
        seed = seed * 1664525u + 1013904223u;
        point.v = static_cast<double>((seed >> 8) % 1000);
    }
    std::size_t next = 0;
    for (auto _ : ioState) {
        benchmark::DoNotOptimize(frame.ViewAt(points[next], true));
        next = (next + 1) & (points.size() - 1);
    }
    ioState.SetItemsProcessed(ioState.iterations());
}

} // namespace

BENCHMARK(BM_HitTestViewTree)->Unit(benchmark::kNanosecond);
