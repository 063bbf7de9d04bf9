// FormulaViewsBench.cpp: the formula views against their baselines: 1,000 expression views drawn and
// measured against zo_DrawFormula alone, and a keystroke at the end of a 1,000-term formula through the
// edit view (edit and repaint) against QPainter drawing the same glyphs, a run per identifier and operator.
#include "app/formula_editor/zo_CExpressionView.h"
#include "app/formula_editor/zo_CFormulaEditView.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"
#include "app/formula/zo_UFormulaDrawing.h"

#include "app/formula_editor_library/ME_Keys.h"

#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "platform/zan_win_CImageSurface.h"

#include "bench/BenchApplication.h"

#include <QApplication>
#include <QImage>
#include <QFontMetrics>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void EnsureApplication() {
    veltrabench::Application();
}

class COwner : public zo_MFormulaList, public zo_MFormulaListOwner {
public:
    zo_CFormula* GetFormula(int16_t iIndex) override {
        return iIndex >= 0 && iIndex < static_cast<int16_t>(mFormulas.size()) ? &mFormulas[iIndex] : nullptr;
    }
    void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool) override {
        mFormulas[static_cast<size_t>(iIndex)].CopyExpressionFrom(iFormula);
    }
    zo_MFormulaList* GetFormulaList(int32_t) override { return this; }
    std::vector<zo_CFormula> mFormulas;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point iStart) { return std::chrono::duration<double>(Clock::now() - iStart).count(); }

// 1,000 expression views, each measured (its image size) and drawn, against drawing each formula.
void BM_ExpressionViewsAgainstDrawFormula(benchmark::State& ioState) {
    EnsureApplication();
    constexpr int kCount = 1000;
    COwner owner;
    owner.mFormulas.resize(kCount);
    for (int i = 0; i < kCount; ++i)
        owner.mFormulas[static_cast<size_t>(i)].SetFromKeystrokes(zan_CString(("x^2+" + std::to_string(i)).c_str()));
    zan_win_CImageSurface surface(300, 40);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    std::vector<std::unique_ptr<zo_CExpressionView>> views;
    for (int i = 0; i < kCount; ++i)
        views.push_back(std::make_unique<zo_CExpressionView>(nullptr, zan_SRect(0, 0, 300, 40), &owner, 0,
                                                             static_cast<std::int16_t>(i), 0));
    double viewSeconds = 0;
    double baseSeconds = 0;
    for (auto _ : ioState) {
        Clock::time_point start = Clock::now();
        for (auto& view : views) {
            view->RecomputeSize();
            view->Draw(canvas);
        }
        viewSeconds += Seconds(start);
        start = Clock::now();
        for (zo_CFormula& formula : owner.mFormulas)
            zo_DrawFormula(context, formula, zan_SRect(3, 0, 300, 40));
        baseSeconds += Seconds(start);
    }
    ioState.counters["ratio"] = viewSeconds / baseSeconds;
}
BENCHMARK(BM_ExpressionViewsAgainstDrawFormula)->Unit(benchmark::kMillisecond);

// A digit typed and deleted at the end of a 1,000-term sum through the edit view, each followed by a
// repaint of the view, against QPainter measuring and drawing the sum's runs twice.
void BM_KeystrokeAgainstQPainter(benchmark::State& ioState) {
    EnsureApplication();
    std::string keys;
    for (int i = 0; i < 1000; ++i)
        keys += (i ? "+x" : "x") + std::to_string(i % 10);
    zo_CFormula formula;
    formula.SetFromKeystrokes(zan_CString(keys.c_str()));
    zan_win_CImageSurface surface(800, 600);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zo_CFormulaEditView view(nullptr, zan_SRect(0, 0, 800, 600), zo_CFormulaEditView::kViewId, formula, false);
    view.DoEditorCommand(ME_CMD_END);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    // The glyphs the editor draws, one run per identifier and per operator, placed along lines.
    std::vector<QString> runs;
    for (int i = 0; i < 1000; ++i) {
        if (i)
            runs.push_back(QStringLiteral("+"));
        runs.push_back(QStringLiteral("x") + QString::number(i % 10));
    }
    double viewSeconds = 0;
    double baseSeconds = 0;
    for (auto _ : ioState) {
        Clock::time_point start = Clock::now();
        view.TypeKey('7', 0);
        view.Draw(canvas);
        view.TypeKey(8, 0);
        view.Draw(canvas);
        viewSeconds += Seconds(start);
        start = Clock::now();
        for (int pass = 0; pass < 2; ++pass) {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
            painter.setFont(QFont("Arial", 8));
            const QFontMetrics metrics(painter.font());
            int x = 0;
            int y = metrics.ascent();
            for (const QString& run : runs) {
                const int width = metrics.horizontalAdvance(run);
                if (x + width > 800) {
                    x = 0;
                    y += metrics.height();
                }
                painter.drawText(x, y, run);
                x += width;
            }
        }
        baseSeconds += Seconds(start);
    }
    ioState.counters["ratio"] = viewSeconds / baseSeconds;
}
BENCHMARK(BM_KeystrokeAgainstQPainter)->Unit(benchmark::kMillisecond);

} // namespace
