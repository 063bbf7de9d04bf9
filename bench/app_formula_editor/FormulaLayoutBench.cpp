// FormulaLayoutBench.cpp: laying out and drawing a 1,000-term expression (on one line and broken at 300
// pixels), beside measuring and drawing the same glyph runs with Qt directly.
#include "app/formula_editor_library/MEClientCallbacks.h"
#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Fonts.h"
#include "app/formula_editor_library/ME_Layout.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include "bench/BenchApplication.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using PrivClock = std::chrono::steady_clock;

/// A client with one font set (10, 8, 7, 6, 5) that is always current.
class LayoutClient final : public MEClientCallbacks {
public:
    zo_CAttributeValue& GetIdentifierValue(zo_CAttributeValue& oResult, void*, std::int32_t, std::int32_t) override {
        return oResult;
    }
    ME_RGBColor& GetNameColor(ME_RGBColor& oColor, const char*) override { return oColor; }
    std::int32_t LookupLiteral(void*, const char*) override { return 0; }
    std::int32_t LookupName(void*, const char*) override { return 0; }
    bool IsIdentifierCaseDependent(void*, std::int32_t) override { return false; }
    ME_RGBColor& GetDefaultColor(ME_RGBColor& oColor) override { return oColor; }
    const char* GetFunctionName(std::int32_t) override { return "mean"; }
    bool FindFunction(const char*, std::int32_t&) override { return false; }
    ME_RGBColor& GetFunctionColor(ME_RGBColor& oColor, std::int32_t) override { return oColor; }
    bool IsAggregateFunction(std::int32_t) override { return false; }
    bool IsSummaryFunction(std::int32_t) override { return false; }
    std::int32_t GetMaxArguments(std::int32_t) override { return 1; }
    std::int32_t GetSummaryCacheSlot(void*, std::int32_t) override { return 0; }
    ME_FontEntry* GetCurrentFontTable() override { return mFonts; }
    // The client's own address is the key of its font set; another key, null included, gets a null
    // table.
    ME_FontEntry* GetFontTable(void* iSet) override { return iSet == this ? mFonts : nullptr; }
    void GetFontSizes(void*, std::int32_t oSizes[5]) override {
        const std::int32_t sizes[5] = {10, 8, 7, 6, 5};
        std::copy(sizes, sizes + 5, oSizes);
    }
    ME_FontEntry mFonts[ME_kFontTableLength];
};

/// The application, the library with the client and fonts, and a device context on a wide image.
struct SSetup {
    // Members are built in declaration order, so the surface must stay declared before the device
    // context, which is constructed on it and destroyed first.
    SSetup() : surface(4096, 256), dc(surface) {
        // The library is started first, then given its client, fonts, sizes and device context.
        // The editor is made current at the end because ME_Layout takes no editor argument.
        ME_Startup();
        (void)ME_SetClient(&client);
        ME_InstallFonts(&client);
        ME_SetSizes(8, 7, 6);
        (void)dc.SetTextAlign(25);
        (void)ME_SetDC(&dc);
        editor = ME_BeginEditing(0, 0, 0, 0);
        ME_SetCurrentEditor(editor);
    }
    LayoutClient client;
    zan_win_CImageSurface surface;
    zan_win_CDeviceContext dc;
    ME_Editor* editor = nullptr;
};

// The application comes first because fonts and text painting need Qt running. The static is
// shared by both benchmarks, so one's expression and wrap width stay in the editor until
// PrivInstall replaces them.
SSetup& Setup() {
    veltrabench::Application();
    static SSetup sSetup;
    return sSetup;
}

/// A sum of n terms: numbers, names and products, the shapes a long formula has.
std::string SumText(int iTerms) {
    // Three terms give plus[num[0.5,"0.5"],string[(**)"a1"],times[num[2,"2"],string[(**)"b2"]]].
    // The shape follows i % 3, so 1,000 terms hold 334 numbers, 333 names and 333 products.
    std::string text = "plus[";
    for (int i = 0; i < iTerms; ++i) {
        if (i > 0)
            text += ',';
        switch (i % 3) {
        case 0:
            text += "num[" + std::to_string(i) + ".5,\"" + std::to_string(i) + ".5\"]";
            break;
        case 1:
            text += "string[(**)\"a" + std::to_string(i % 50) + "\"]";
            break;
        default:
            text += "times[num[2,\"2\"],string[(**)\"b" + std::to_string(i % 50) + "\"]]";
            break;
        }
    }
    return text + "]";
}

/// The glyph runs the layout measures and draws for that sum: every leaf's text and every operator.
std::vector<QString> SumRuns(int iTerms) {
    // This switch has to stay in step with SumText, or the baseline would measure other glyphs.
    // Three terms give the six runs 0.5, +, a1, +, 2 and b2; 1,000 terms give 2,332 runs, 999 of
    // them plus signs.
    std::vector<QString> runs;
    for (int i = 0; i < iTerms; ++i) {
        if (i > 0)
            runs.push_back(QStringLiteral("+"));
        switch (i % 3) {
        case 0:
            runs.push_back(QString::number(i) + QStringLiteral(".5"));
            break;
        case 1:
            runs.push_back(QStringLiteral("a") + QString::number(i % 50));
            break;
        default:
            runs.push_back(QStringLiteral("2"));
            runs.push_back(QStringLiteral("b") + QString::number(i % 50));
            break;
        }
    }
    return runs;
}

// A point is 1/72 inch, so 8 × 96 / 72 = 10.67, rounded to 11. A size in pixels does not depend on
// the paint device's resolution.
QFont TextFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11); // 8 points at 96 pixels per inch
    return font;
}

void PrivInstall(const std::string& iText, std::int32_t iWrap) {
    SSetup& setup = Setup();
    ME_Node* tree = ME_ParseText(iText);
    // The new tree takes the old root's place, so editor->root is read again afterwards; current
    // is moved there because it could otherwise still point into the replaced expression.
    ME_ReplaceNode(tree, setup.editor->root);
    setup.editor->current = setup.editor->root;
    ME_SetWrapWidth(setup.editor, iWrap);
}

double PrivSeconds(PrivClock::time_point iStart) {
    return std::chrono::duration<double>(PrivClock::now() - iStart).count();
}

/// The baseline: QFontMetricsF measuring each run (on the image, as the device context measures).
double PrivMeasureRuns(const std::vector<QString>& iRuns, const QFont& iFont, QPaintDevice* iDevice) {
    const QFontMetricsF metrics(iFont, iDevice);
    double width = 0;
    for (const QString& run : iRuns)
        width += metrics.horizontalAdvance(run);
    benchmark::DoNotOptimize(width);
    return width;
}

void BM_LayoutSum(benchmark::State& state) {
    const int terms = 1000;
    // PrivInstall also brings up the application on first use, so it has to run before the font is
    // created. The benchmark's argument is the wrap width in pixels; the number of terms stays at
    // 1,000.
    PrivInstall(SumText(terms), static_cast<std::int32_t>(state.range(0)));
    const std::vector<QString> runs = SumRuns(terms);
    const QFont font = TextFont();
    QImage& image = Setup().surface.GetImage();
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto start = PrivClock::now();
        // Invalidating the root marks the unchanged tree for a new layout, so that later passes
        // time the same work as the first.
        ME_Invalidate(Setup().editor->root);
        ME_Layout();
        ours += PrivSeconds(start);
        start = PrivClock::now();
        PrivMeasureRuns(runs, font, &image);
        baseline += PrivSeconds(start);
    }
    state.counters["lines"] = Setup().editor->lineCount;
    // The time the benchmark library reports covers both halves of the loop; this ratio separates
    // them. Totals of 6 ms and 2 ms would give 3.
    state.counters["x_measuring"] = ours / baseline;
}
BENCHMARK(BM_LayoutSum)->Arg(10000)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndDrawSum(benchmark::State& state) {
    const int terms = 1000;
    PrivInstall(SumText(terms), static_cast<std::int32_t>(state.range(0)));
    const std::vector<QString> runs = SumRuns(terms);
    const QFont font = TextFont();
    QImage& image = Setup().surface.GetImage();
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto start = PrivClock::now();
        ME_Invalidate(Setup().editor->root);
        ME_Layout();
        ME_DrawTree(Setup().editor->root);
        // Qt allows one active painter on an image at a time, so the device context's painter must
        // end before the raw QPainter opens on the same image.
        Setup().dc.PrivEndPainter();
        ours += PrivSeconds(start);
        start = PrivClock::now();
        {
            // Raw QPainter: measure each run and draw it, wrapping at the image's width.
            QPainter painter(&image);
            painter.setFont(font);
            const QFontMetricsF metrics(font, &image);
            double x = 0, y = 20;
            for (const QString& run : runs) {
                const double w = metrics.horizontalAdvance(run);
                if (x + w > image.width()) {
                    x = 0;
                    y += 20;
                }
                painter.drawText(QPointF(x, y), run);
                x += w + 3;
            }
        }
        // The painter's block has closed by now, so its destruction is timed and the image is free
        // for the device context in the next pass.
        baseline += PrivSeconds(start);
    }
    state.counters["x_qpainter"] = ours / baseline;
}
BENCHMARK(BM_LayoutAndDrawSum)->Arg(10000)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
