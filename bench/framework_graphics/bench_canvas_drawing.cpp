// Drawing through the framework's canvas beside the same drawing done with QPainter directly: 1,000,000
// small filled circles and 1,000,000 one-pixel points into a 1000 × 1000 offscreen bitmap.
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_COffscreenBitmap.h"
#include "framework/graphics/zan_COffscreenCanvas.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// Draws one fixed list of positions along three routes: the canvas with a call per shape, the
// canvas with a call per run of shapes, and QPainter on a QImage. The Run templates own the
// surfaces and the timed loop, and the small benchmark functions pass in the drawing as a lambda.
// A last benchmark times all three routes inside each iteration and reports ratios. Colour, shape
// sizes and positions are the same on each route, which the comparison depends on; a change to one
// has to be made in the others.
constexpr int kCount = 1000000;
constexpr int kSide = 1000;

// Built on the first call and then shared. The callers fetch it before their timed loops, so
// generating the points is not measured.
const std::vector<QPoint>& Positions() {
    static const std::vector<QPoint> positions = [] {
        std::vector<QPoint> points;
        points.reserve(kCount);
        // The fixed seed gives the same points in each run of the program, so results stay
        // comparable.
        std::uint32_t state = 12345u;
        for (int i = 0; i < kCount; ++i) {
            state = state * 1664525u + 1013904223u;
            // The unsigned state wraps at 32 bits. Shifting by 8 drops the low bits, which repeat
            // with short periods in this kind of generator. The remainder lies in 0 to 993, so a
            // shape 4 wide ends at 997 at most and is never clipped by the 1000-pixel side. The
            // first step turns 12345 into 87628868; shifted that is 342300, and modulo 994 it
            // gives x = 364. The next step gives y = 300.
            const int x = static_cast<int>((state >> 8) % (kSide - 6));
            state = state * 1664525u + 1013904223u;
            const int y = static_cast<int>((state >> 8) % (kSide - 6));
            points.emplace_back(x, y);
        }
        return points;
    }();
    return positions;
}

// The same colour as the QColor(0, 0, 160) used on the QPainter side.
const zan_SFillStyle kDotFill(zan_SColor(0, 0, 160), zan_kWhiteColor, zan_kFillOpaque);

// The framework's road: an offscreen bitmap over a destination canvas, one context, one call per shape.
template <class Draw> void RunFramework(benchmark::State& ioState, Draw iDraw) {
    // Each object is built on the ones before it: surface, device context, destination canvas,
    // bitmap, offscreen canvas, context. Keep this order, since destruction runs in reverse and
    // takes down the users first.
    zan_win_CImageSurface window(kSide, kSide);
    zan_win_CDeviceContext windowDevice(window);
    zan_CPaintCanvas destination(windowDevice);
    const zan_SRect area(0, 0, kSide, kSide);
    std::unique_ptr<zan_COffscreenBitmap> bitmap = zan_MakeOffscreenBitmap(destination, area);
    zan_COffscreenCanvas canvas(destination, *bitmap, area);
    zan_CGraphicsContext context(canvas);
    const std::vector<QPoint>& positions = Positions();
    for (auto _ : ioState) {
        for (const QPoint& p : positions) {
            iDraw(context, p.x(), p.y());
        }
        bitmap->GetHBitmap()->EndDrawing(); // the pixels are complete
        benchmark::ClobberMemory();
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCount);
}

void BM_FrameworkCircles(benchmark::State& ioState) {
    RunFramework(ioState, [](zan_CGraphicsContext& ioContext, int iX, int iY) {
        // This rectangle takes right and bottom edges, while QRect in BM_DirectCircles takes width
        // and height; both describe the same 4 by 4 box.
        zan_DrawOval(ioContext, zan_SRect(iX, iY, iX + 4, iY + 4), zan_kPaintFill, kDotFill, zan_kDefaultPen);
    });
}

void BM_FrameworkPoints(benchmark::State& ioState) {
    RunFramework(ioState, [](zan_CGraphicsContext& ioContext, int iX, int iY) {
        zan_DrawRect(ioContext, zan_SRect(iX, iY, iX + 1, iY + 1), zan_kPaintFill, kDotFill, zan_kDefaultPen);
    });
}

// The batched road: one call (one selection of pen and brush) per run of 1000 shapes.
template <class DrawMany>
void RunFrameworkBatched(benchmark::State& ioState, DrawMany iDrawMany, double iSize) {
    zan_win_CImageSurface window(kSide, kSide);
    zan_win_CDeviceContext windowDevice(window);
    zan_CPaintCanvas destination(windowDevice);
    const zan_SRect area(0, 0, kSide, kSide);
    std::unique_ptr<zan_COffscreenBitmap> bitmap = zan_MakeOffscreenBitmap(destination, area);
    zan_COffscreenCanvas canvas(destination, *bitmap, area);
    zan_CGraphicsContext context(canvas);
    const std::vector<QPoint>& positions = Positions();
    // The run length must divide kCount, because the loop below fills a whole run each time and
    // would otherwise index past the last position. 1,000,000 positions make 1000 calls.
    std::vector<zan_SRect> run(1000);
    for (auto _ : ioState) {
        for (std::size_t start = 0; start < positions.size(); start += run.size()) {
            // Filling the rectangles is inside the timed loop, so the batched result includes the
            // cost of preparing each run.
            for (std::size_t i = 0; i < run.size(); ++i) {
                const QPoint& p = positions[start + i];
                run[i] = zan_SRect(p.x(), p.y(), p.x() + iSize, p.y() + iSize);
            }
            iDrawMany(context, run);
        }
        // Stays inside the loop so that finishing the pixels counts towards the time, as
        // painter.end() does in RunDirect.
        bitmap->GetHBitmap()->EndDrawing();
        benchmark::ClobberMemory();
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCount);
}

void BM_FrameworkCirclesBatched(benchmark::State& ioState) {
    RunFrameworkBatched(
        ioState,
        [](zan_CGraphicsContext& ioContext, std::span<const zan_SRect> iRects) {
            zan_DrawOvals(ioContext, iRects, zan_kPaintFill, kDotFill, zan_kDefaultPen);
        },
        4.0);
}

void BM_FrameworkPointsBatched(benchmark::State& ioState) {
    RunFrameworkBatched(
        ioState,
        [](zan_CGraphicsContext& ioContext, std::span<const zan_SRect> iRects) {
            zan_DrawRects(ioContext, iRects, zan_kPaintFill, kDotFill, zan_kDefaultPen);
        },
        1.0);
}

template <class Draw> void RunDirect(benchmark::State& ioState, Draw iDraw) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::vector<QPoint>& positions = Positions();
    for (auto _ : ioState) {
        // The painter is ended in each iteration, so it has to be created again, and its pen and
        // brush set again, for the next one.
        QPainter painter(&image);
        // With a pen, drawEllipse would also stroke an outline around the fill.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 160));
        for (const QPoint& p : positions) {
            iDraw(painter, p.x(), p.y());
        }
        painter.end();
        benchmark::ClobberMemory();
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCount);
}

void BM_DirectCircles(benchmark::State& ioState) {
    RunDirect(ioState,
              [](QPainter& ioPainter, int iX, int iY) { ioPainter.drawEllipse(QRect(iX, iY, 4, 4)); });
}

void BM_DirectPoints(benchmark::State& ioState) {
    // fillRect takes the colour directly and uses neither the pen nor the brush that RunDirect
    // sets.
    const QColor color(0, 0, 160);
    RunDirect(ioState,
              [&color](QPainter& ioPainter, int iX, int iY) { ioPainter.fillRect(iX, iY, 1, 1, color); });
}

void BM_DirectPointsDrawPoint(benchmark::State& ioState) {
    RunDirect(ioState, [](QPainter& ioPainter, int iX, int iY) {
        // drawPoint paints with the pen, and RunDirect starts each painter with none, so without
        // this nothing would appear. The pen is set on the first point of each iteration; the
        // remaining points pay just for the test.
        if (ioPainter.pen().style() == Qt::NoPen) {
            ioPainter.setPen(QColor(0, 0, 160));
        }
        ioPainter.drawPoint(iX, iY);
    });
}

/// The same shapes drawn through the canvas one call a shape, through the canvas in runs of 1000, and with
/// QPainter directly, each timed in every iteration; the ratios are the canvas's times over QPainter's.
/// Argument 0 draws the circles, 1 the points.
void BM_CanvasAgainstQPainterInTheSameRun(benchmark::State& ioState) {
    const bool points = ioState.range(0) != 0;
    zan_win_CImageSurface window(kSide, kSide);
    zan_win_CDeviceContext windowDevice(window);
    zan_CPaintCanvas destination(windowDevice);
    const zan_SRect area(0, 0, kSide, kSide);
    std::unique_ptr<zan_COffscreenBitmap> bitmap = zan_MakeOffscreenBitmap(destination, area);
    zan_COffscreenCanvas canvas(destination, *bitmap, area);
    zan_CGraphicsContext context(canvas);
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QColor color(0, 0, 160);
    const std::vector<QPoint>& positions = Positions();
    const int size = points ? 1 : 4;
    std::vector<zan_SRect> run(1000);
    using Clock = std::chrono::steady_clock;
    // Returns elapsed seconds as a double. The clock is read when the lambda is called, so call it
    // after the work has been finished.
    const auto since = [](Clock::time_point iStart) {
        return std::chrono::duration<double>(Clock::now() - iStart).count();
    };
    double oneByOne = 0.0;
    double batched = 0.0;
    double direct = 0.0;
    for (auto _ : ioState) {
        // The three routes take turns within one iteration, so a change in the machine's speed
        // tends to fall on all three sums. Each route resets start, which keeps its time apart
        // from the one before.
        Clock::time_point start = Clock::now();
        for (const QPoint& p : positions) {
            const zan_SRect shape(p.x(), p.y(), p.x() + size, p.y() + size);
            if (points)
                zan_DrawRect(context, shape, zan_kPaintFill, kDotFill, zan_kDefaultPen);
            else
                zan_DrawOval(context, shape, zan_kPaintFill, kDotFill, zan_kDefaultPen);
        }
        // Must come before since(start), or unfinished drawing would be charged to the next route.
        bitmap->GetHBitmap()->EndDrawing();
        benchmark::ClobberMemory();
        oneByOne += since(start);

        start = Clock::now();
        for (std::size_t first = 0; first < positions.size(); first += run.size()) {
            for (std::size_t i = 0; i < run.size(); ++i) {
                const QPoint& p = positions[first + i];
                run[i] = zan_SRect(p.x(), p.y(), p.x() + size, p.y() + size);
            }
            // Tested once per run here, but once per shape in the other two routes.
            if (points)
                zan_DrawRects(context, run, zan_kPaintFill, kDotFill, zan_kDefaultPen);
            else
                zan_DrawOvals(context, run, zan_kPaintFill, kDotFill, zan_kDefaultPen);
        }
        bitmap->GetHBitmap()->EndDrawing();
        benchmark::ClobberMemory();
        batched += since(start);

        start = Clock::now();
        {
            // The inner block destroys the painter, and so ends the painting, before the clock is
            // read. Creating the painter is part of the time.
            QPainter painter(&image);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            for (const QPoint& p : positions) {
                if (points)
                    painter.fillRect(p.x(), p.y(), 1, 1, color);
                else
                    painter.drawEllipse(QRect(p.x(), p.y(), 4, 4));
            }
        }
        benchmark::ClobberMemory();
        direct += since(start);
    }
    // Both sums cover the same iterations, so they divide directly: 0.6 s against 0.3 s gives 2.0,
    // and a value above 1 means the canvas took longer.
    ioState.counters["one_call_a_shape_to_qpainter"] = oneByOne / direct;
    ioState.counters["runs_of_1000_to_qpainter"] = batched / direct;
    // The average for one pass: 0.5 s over 5 iterations gives 100 ms. The time the benchmark
    // library reports by itself covers all three routes together.
    ioState.counters["qpainter_ms"] = 1000.0 * direct / static_cast<double>(ioState.iterations());
}

} // namespace

// The iteration count is fixed at five, so each ratio rests on five passes over the million
// shapes.
BENCHMARK(BM_CanvasAgainstQPainterInTheSameRun)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("points")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_DirectCircles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameworkCircles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameworkCirclesBatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPointsDrawPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameworkPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameworkPointsBatched)->Unit(benchmark::kMillisecond);
