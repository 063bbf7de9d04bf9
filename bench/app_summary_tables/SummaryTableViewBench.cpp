// A summary table's model and body view at a million cases: two attributes of 10 categories on each axis
// (400 cells), count() and mean(x). One changed value end to end (engines, model, body repaint) against
// the first build, and the body's paint of its 400 cells against QPainter drawing the same 800 texts.
#include "SummaryTableBenchSupport.h"

#include "app/summary_tables/zo_CMeasuresTableContent.h"

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/summary_tables/zo_UMeasuresAnalysis.h"

#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_win_CImageSurface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int32_t kCases = 1'000'000;
constexpr int kWidth = 2000;
constexpr int kHeight = 1500;

using summarybench::Application;
using summarybench::Clock;
using summarybench::Since;

// Builds a new table in each iteration and times, in order, the build with its first paint, one
// value change with a repaint, a repaint with nothing changed, and the same texts drawn by
// QPainter.
void BM_SummaryTableValueChangeAndPaint(benchmark::State& ioState) {
    Application();
    // Declared outside the loop, so data generation stays out of the iterations and the collection
    // outlives every content that uses it as its source.
    zo_CCollection collection(0);
    collection.AppendCases(kCases);
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    std::array<zo_CAttributeReference, 4> categories;
    const char* names[4] = {"r1", "r2", "c1", "c2"};
    for (size_t k = 0; k < 4; ++k)
        collection.AddAttribute(categories[k], zan_CString(names[k]), 0);
    // A fixed seed, so repeated runs aggregate the same values.
    std::mt19937 random(40);
    std::uniform_real_distribution<double> uniform(0, 100);
    std::uniform_int_distribution<int> ten(0, 9);
    for (int32_t i = 0; i < kCases; ++i) {
        collection.SetCaseDouble(i, x, uniform(random));
        for (size_t k = 0; k < 4; ++k)
            collection.SetCaseDouble(i, categories[k], ten(random));
    }
    zan_win_CImageSurface surface(kWidth, kHeight);
    zan_CBitmapCanvas canvas(nullptr, surface);

    double buildSeconds = 0;
    double changeSeconds = 0;
    double paintSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : ioState) {
        // The clock starts before the content exists, so the build figure covers creation,
        // attributes, formula, view and first paint.
        auto start = Clock::now();
        auto content = std::make_unique<zo_CMeasuresTableContent>(0);
        zo_CMTModel& model = content->GetModel();
        content->GetTableNode().SetSource(&collection);
        model.SourceChanged(&content->GetTableNode());
        // The first two attributes go to axis 1, the rows, and the last two to axis 0, the
        // columns. With 10 categories each, that makes 20 rows by 20 columns, or 400 cells.
        for (size_t k = 0; k < 4; ++k)
            model.AddAttribute(categories[k], k < 2 ? 1 : 0, 1);
        zo_CFormula mean;
        mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("x")})));
        // Receives the slot of the added formula, which SetFormula then fills with the mean.
        int16_t index = 0;
        (void)model.GetAnalysis()->AddFormula(index);
        model.GetAnalysis()->SetFormula(index, mean, false);
        auto view = std::make_unique<zan_CTableView>(nullptr, zan_SRect(0, 0, kWidth, kHeight), 0);
        zan_CTableView& body = *view;
        body.SetTable(&model.GetBodyTable());
        body.SetLayoutHelper(&model.GetBodyLayout());
        body.Draw(canvas);
        buildSeconds += Since(start);

        start = Clock::now();
        collection.SetCaseDouble(17, x, 42.0);
        // The repaint is part of the span, so work put off until the cells are drawn counts
        // towards the change.
        body.Draw(canvas);
        changeSeconds += Since(start);

        start = Clock::now();
        // The table was brought up to date by the previous draw, so this one measures painting
        // rather than aggregation.
        body.Draw(canvas);
        paintSeconds += Since(start);

        // The same 800 texts at the same places, drawn by QPainter alone.
        std::vector<std::pair<QPointF, QString>> texts;
        // Text and geometry are collected outside the clock, leaving the QPainter figure with
        // drawing alone.
        const zan_CTableGeometry& geometry = *model.GetBodyTable().GetGeometry();
        zan_CString line;
        for (int32_t r = 0; r < model.GetBodyTable().GetRowCount(); ++r)
            for (int32_t c = 0; c < model.GetBodyTable().GetColumnCount(); ++c) {
                const zan_SRect cell = geometry.GetCellRect(zan_CTableCell(c, r));
                // One text for each measure, 17 pixels apart: a cell whose top is 100 gets
                // baselines at 114 and 131. Over 400 cells this gives the 800 texts.
                for (int32_t k = 0; k < 2; ++k) {
                    model.GetSharedLayout().GetBodyLineText(zan_CTableCell(c, r), k, line);
                    texts.emplace_back(QPointF(cell.left + 3, cell.top + 14 + 17 * k),
                                       QString::fromStdString(line.ToStdString()));
                }
            }
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        start = Clock::now();
        {
            // The block ends the painter before the time is taken and before the image's bits are
            // read.
            QPainter painter(&image);
            // The background fill is timed as well.
            painter.fillRect(image.rect(), Qt::white);
            painter.setFont(QFont(QStringLiteral("Arial"), 10));
            for (const auto& [at, text] : texts)
                painter.drawText(at, text);
        }
        rawSeconds += Since(start);
        benchmark::DoNotOptimize(image.bits());
        // The view is released first because it points at the body table and layout inside the
        // content's model.
        view.reset();
        content.reset();
        // Any value other than 42.0 serves here: it only has to make the next iteration's write a
        // real change. The content is already gone, so no table reacts.
        collection.SetCaseDouble(17, x, 50.0);
    }
    // Numerator and denominator are sums over the same iterations, so no division by the count is
    // needed, unlike in the millisecond counters.
    ioState.counters["value_change_share_of_build"] = changeSeconds / buildSeconds;
    ioState.counters["paint_ratio_to_qpainter"] = paintSeconds / rawSeconds;
    ioState.counters["build_ms"] = buildSeconds * 1e3 / static_cast<double>(ioState.iterations());
    ioState.counters["change_ms"] = changeSeconds * 1e3 / static_cast<double>(ioState.iterations());
}
BENCHMARK(BM_SummaryTableValueChangeAndPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
