// FormulaDrawingBench.cpp: ten thousand small formulas drawn through zo_DrawFormula, beside raw QPainter
// drawing the same glyph runs.
#include "app/formula/ME_VeltraInterface.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_UFormulaDrawing.h"

#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "platform/zan_win_CImageSurface.h"

#include "bench/BenchApplication.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using PrivClock = std::chrono::steady_clock;

// Draws ten thousand small formulas through zo_DrawFormula and then the same text runs with a bare
// QPainter, both on one image surface within the same iteration. Shapes() supplies the formula
// text for the first half and the matching runs for the second, and both halves pick a shape by
// index modulo the number of shapes, so they show the same sequence. The two times are summed
// separately and their quotient becomes the counter.
struct SShape {
    const char* text;
    std::vector<QString> runs; // what a plain drawing of it shows
};

// The runs are written out by hand from the text beside them, so a change to a formula needs the
// same change to its runs. They hold text only.
const std::vector<SShape>& Shapes() {
    static const std::vector<SShape> shapes = {
        {"plus[string[(**)\"height\"],times[num[2,\"2\"],string[(**)\"weight\"]]]",
         {"height", "+", "2", "weight"}},
        {"customfxn\"mean\"[id[string[(**)\"height\"]]]", {"mean", "(", "height", ")"}},
        {"over[string[(**)\"x\"],num[2,\"2\"]]", {"x", "2"}},
        {"minus[string[(**)\"x\"]]", {"-", "x"}},
        {"power[string[(**)\"x\"],num[2,\"2\"]]", {"x", "2"}},
    };
    return shapes;
}

void BM_DrawSmallFormulas(benchmark::State& state) {
    // The application object comes first, because Qt needs one before fonts and painters are used.
    veltrabench::Application();
    ME_VeltraInterface::Install();
    constexpr int kCount = 10000;
    std::vector<std::unique_ptr<zo_CFormula>> formulas;
    for (int i = 0; i < kCount; ++i) {
        // Every drawing gets a formula object of its own; with five shapes that makes 2,000
        // objects of each.
        formulas.push_back(std::make_unique<zo_CFormula>());
        formulas.back()->SetText(zan_CString(Shapes()[static_cast<std::size_t>(i) % Shapes().size()].text));
    }
    zan_win_CImageSurface surface(400, 400);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto start = PrivClock::now();
        for (int i = 0; i < kCount; ++i) {
            // Cells of 100 by 20 in 4 columns and 20 rows fill the 400 by 400 surface, and after
            // 80 formulas the grid starts over. For i = 85, 85 % 4 = 1 gives x = 100, and 85 / 4 =
            // 21, 21 % 20 = 1 gives y = 20.
            const double x = (i % 4) * 100.0, y = ((i / 4) % 20) * 20.0;
            zo_DrawFormula(context, *formulas[static_cast<std::size_t>(i)], zan_SRect(x, y, x + 100, y + 20));
        }
        ours += std::chrono::duration<double>(PrivClock::now() - start).count();
        start = PrivClock::now();
        {
            // Raw QPainter: erase each rectangle, measure and draw each run of the formula.
            QPainter painter(&surface.GetImage());
            // The painter lives in a block of its own, so it has finished painting before the
            // clock is read.
            painter.setFont(font);
            const QFontMetricsF metrics(font, &surface.GetImage());
            for (int i = 0; i < kCount; ++i) {
                const double x0 = (i % 4) * 100.0, y = ((i / 4) % 20) * 20.0;
                painter.fillRect(QRectF(x0, y, 100, 20), Qt::white);
                double x = x0;
                for (const QString& run : Shapes()[static_cast<std::size_t>(i) % Shapes().size()].runs) {
                    // drawText takes the baseline of the text and not its top, so the run sits 14
                    // pixels below the upper edge of its cell.
                    painter.drawText(QPointF(x, y + 14), run);
                    x += metrics.horizontalAdvance(run) + 2;
                }
            }
        }
        baseline += std::chrono::duration<double>(PrivClock::now() - start).count();
    }
    // The benchmark's own reported time covers both halves; only this quotient separates them.
    state.counters["x_qpainter"] = ours / baseline;
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawSmallFormulas)->Unit(benchmark::kMillisecond);

} // namespace
