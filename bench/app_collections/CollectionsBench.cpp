// The box of case icons at a million cases: painting one screen, a marquee step, and a value change
// while the box is visible, each beside its baseline measured in the same run.
#include "app/collections/zo_CCaseAppearanceList.h"
#include "app/collections/zo_CCaseSelectionMarquee.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCorralView.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/ui/views/zan_CView.h"
#include "platform/zan_win_CImageSurface.h"

#include "bench/BenchApplication.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

QApplication& PrivApplication() {
    QApplication& application = veltrabench::Application();
    zo_RegisterFunctionLibrary();
    zo_RegisterCollections();
    return application;
}

constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 600;

/// A collection of the given number of cases placed on the grid, with one number attribute; made once.
struct SCollection {
    explicit SCollection(std::int32_t iCount) : content(7) {
        zo_CCollection& collection = content.GetCollection();
        collection.AddAttribute(attribute, zan_CString("x"), 0);
        collection.InsertCases(0, iCount);
    }
    zo_CCollectionContent content;
    zo_CAttributeReference attribute;
};

SCollection& CollectionOf(std::int32_t iCount) {
    static std::map<std::int32_t, std::unique_ptr<SCollection>> sMade;
    auto& made = sMade[iCount];
    if (!made)
        made = std::make_unique<SCollection>(iCount);
    return *made;
}

/// Seconds per iteration of a function, timed over enough repetitions.
template <class Function> double SecondsPer(Function iFunction, int iRepetitions) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iRepetitions; ++i)
        iFunction();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / iRepetitions;
}

/// Paints one screen of the box: the screen moves between two places far apart, so that each paint
/// fits the live list anew.
void PaintScreen(zo_CCaseAppearanceList& ioList, zan_CBitmapCanvas& ioCanvas, int iStep) {
    const double top = (iStep % 2) * 4000.0;
    ioList.SetVisibleRect(zan_SRect(0, top, kScreenWidth, top + kScreenHeight));
    zan_CGraphicsContext context(ioCanvas);
    context.GetTransform().Translate(0, -top);
    ioList.Draw(context);
}

void BM_PaintOneScreen(benchmark::State& ioState) {
    PrivApplication();
    zan_win_CImageSurface surface(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    zan_CBitmapCanvas canvas(nullptr, surface);
    const auto measure = [&](std::int32_t iCount) {
        SCollection& made = CollectionOf(iCount);
        zo_CCaseAppearanceList list(made.content.GetCollection(), &made.content.GetFilter(),
                                    made.content.GetCollection().GetAppearances());
        PaintScreen(list, canvas, 0);
        int step = 0;
        return SecondsPer([&] { PaintScreen(list, canvas, ++step); }, 20);
    };
    const double small = measure(1'000);
    SCollection& large = CollectionOf(1'000'000);
    zo_CCaseAppearanceList list(large.content.GetCollection(), &large.content.GetFilter(),
                                large.content.GetCollection().GetAppearances());
    PaintScreen(list, canvas, 0);
    const std::size_t shown = list.GetLive().size();
    int step = 0;
    for (auto _ : ioState)
        PaintScreen(list, canvas, ++step);
    const double big = measure(1'000'000);
    // Baseline: the same number of icons drawn as a framed square and a caption with raw QPainter, on an
    // image of its own (the canvas holds its painter on the surface).
    QImage image(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight),
                 QImage::Format_ARGB32_Premultiplied);
    const double raw = SecondsPer(
        [&] {
            QPainter painter(&image);
            for (std::size_t i = 0; i < shown; ++i) {
                const int x = static_cast<int>(i % 14) * 56;
                const int y = static_cast<int>(i / 14) * 44;
                painter.drawRect(x, y, 16, 16);
                painter.drawText(x, y + 30, QStringLiteral("a case"));
            }
        },
        20);
    ioState.counters["shown"] = static_cast<double>(shown);
    ioState.counters["ratio_1M_vs_1k"] = big / small;
    ioState.counters["ratio_vs_raw_qpainter"] = big / raw;
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

/// A marquee whose rectangles hold the runs the benchmark gives it.
class CRunMarquee : public zo_CCaseSelectionMarquee {
public:
    CRunMarquee(zan_CView& iView, zo_CCaseDataNode& iNode)
        : zo_CCaseSelectionMarquee(iView, iNode, false, false, true) {}
    void FindCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) override {
        oCases.Clear();
        const auto last = static_cast<std::int32_t>(iRect.right);
        oCases.AddRange(0, last);
    }
};

/// Counts the selection changes a view (a table, a graph) hears.
class CListener : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification&) override { ++mHeard; }
    int mHeard = 0;
};

void BM_MarqueeStepOverAHundredThousand(benchmark::State& ioState) {
    PrivApplication();
    SCollection& made = CollectionOf(100'000);
    zo_CCollection& collection = made.content.GetCollection();
    CListener table;
    CListener graph;
    table.ListenTo(collection, zo_kSelectionChanged);
    graph.ListenTo(collection, zo_kSelectionChanged);
    zan_CView view(nullptr, zan_SRect(0, 0, 10, 10), 0);
    collection.ClearSelection();
    CRunMarquee marquee(view, collection);
    // Each step widens or narrows the rectangle over 1,000 more cases of the 100,000.
    double right = 49'999;
    int steps = 0;
    for (auto _ : ioState) {
        right = right >= 98'999 ? 49'999 : right + 1'000;
        (void)marquee.UpdateSelection(zan_SRect(0, 0, right, 10));
        ++steps;
    }
    const double heard = static_cast<double>(table.mHeard) / steps;
    const double step = SecondsPer(
        [&] {
            right = right >= 98'999 ? 49'999 : right + 1'000;
            (void)marquee.UpdateSelection(zan_SRect(0, 0, right, 10));
        },
        50);
    // Baseline: building the run set of the step directly.
    const double direct = SecondsPer(
        [&] {
            zan_CRunSet runs;
            runs.AddRange(0, static_cast<std::int32_t>(right));
            benchmark::DoNotOptimize(runs.Count());
        },
        50);
    ioState.counters["selection_changes_per_step"] = heard;
    ioState.counters["ratio_vs_direct_runs"] = step / direct;
}
BENCHMARK(BM_MarqueeStepOverAHundredThousand)->Unit(benchmark::kMicrosecond);

void BM_ValueChangeWhileVisible(benchmark::State& ioState) {
    PrivApplication();
    const auto corralOf = [](SCollection& ioMade) {
        auto corral = std::make_unique<zo_CCorralView>(
            nullptr, zan_SRect(0, 0, kScreenWidth, kScreenHeight), zo_CCorralView::kViewId,
            &ioMade.content.GetCollection(), &ioMade.content.GetFilter());
        corral->GetAppearances().SetVisibleRect(zan_SRect(0, 0, kScreenWidth, kScreenHeight));
        return corral;
    };
    const auto change = [](SCollection& ioMade, int& ioStep) {
        zo_CAttributeValue value;
        value.SetDouble(++ioStep);
        ioMade.content.GetCollection().SetCaseValue(ioStep % 20, ioMade.attribute, value);
    };
    SCollection& small = CollectionOf(1'000);
    SCollection& large = CollectionOf(1'000'000);
    const std::unique_ptr<zo_CCorralView> smallCorral = corralOf(small);
    const std::unique_ptr<zo_CCorralView> largeCorral = corralOf(large);
    int step = 0;
    for (auto _ : ioState)
        change(large, step);
    const double atSmall = SecondsPer([&] { change(small, step); }, 200);
    const double atLarge = SecondsPer([&] { change(large, step); }, 200);
    ioState.counters["ratio_1M_vs_1k"] = atLarge / atSmall;
}
BENCHMARK(BM_ValueChangeWhileVisible)->Unit(benchmark::kMicrosecond);

} // namespace
