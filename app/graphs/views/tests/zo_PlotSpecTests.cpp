// Tests of the point-symbol cache: slots, looks, sizes, palette, pattern pens and stamped symbols.
#include "ViewsTestSupport.h"

#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPolygonShape.h"
#include "framework/graphics/zan_CShapeListShape.h"

#include <gtest/gtest.h>

using namespace views_test;

namespace {

// Unwraps a cached symbol, which is expected to be a shape list holding exactly one polygon, and
// returns that polygon's points. For other structures it returns an empty vector, so a mismatch
// shows up as a failed comparison or size check in the calling test rather than as a crash here.
std::vector<zan_SPoint> Outline(zan_CShape* iSymbol) {
    auto* list = dynamic_cast<zan_CShapeListShape*>(iSymbol);
    if (list == nullptr || list->GetShapes()->size() != 1)
        return {};
    auto* polygon = dynamic_cast<zan_CPolygonShape*>(list->GetShapes()->front());
    return polygon != nullptr ? polygon->GetPolygon().GetPoints() : std::vector<zan_SPoint>{};
}

zan_SRect Bounds(zan_CShape* iSymbol) {
    zan_SRect bounds;
    iSymbol->GetBounds(bounds);
    return bounds;
}

/** Restores normal symbols when a test ends. */
struct CNormalSymbols {
    // The plot spec is one object shared by the whole process, so a test could otherwise start
    // with shapes or sizes left by an earlier one. Setting the normal size is not enough: when
    // that value is already in force the shapes are kept, so they are released explicitly and each
    // test builds its own.
    CNormalSymbols() {
        EnsureViewsRegistered();
        zo_CPlotSpec::GetPlotSpec().SetLargeSymbols(false);
        zo_CPlotSpec::GetPlotSpec().ReleaseSymbols();
    }
    ~CNormalSymbols() { zo_CPlotSpec::GetPlotSpec().SetLargeSymbols(false); }
};

} // namespace

TEST(PlotSpec, SlotsWrapAndSelectedBeatsAlternate) {
    CNormalSymbols normal;
    zo_CPlotSpec& spec = zo_CPlotSpec::GetPlotSpec();
    zan_CShape* plain0 = spec.GetSymbol(0, false, false);
    // There are 21 slots and a larger number wraps round: 21 % 21 and 42 % 21 are 0, 41 % 21 is
    // 20, and the largest 32-bit number, 4294967295, gives 3. Comparing pointers rather than looks
    // shows that the wrapped number gets the very same cached shape.
    EXPECT_EQ(spec.GetSymbol(21, false, false), plain0);
    EXPECT_EQ(spec.GetSymbol(42, false, false), plain0);
    EXPECT_EQ(spec.GetSymbol(41, false, false), spec.GetSymbol(20, false, false));
    EXPECT_EQ(spec.GetSymbol(4294967295u, false, false), spec.GetSymbol(3, false, false));
    EXPECT_EQ(spec.GetSymbol(5, true, true), spec.GetSymbol(5, true, false));
    EXPECT_NE(spec.GetSymbol(5, false, true), spec.GetSymbol(5, false, false));
    // The looks: selected red framed red, alternate dark red framed black; slot 16 black, slot 7 white.
    for (std::uint32_t slot = 0; slot < 21; ++slot) {
        SCOPED_TRACE(slot);
        zan_CShape* selected = spec.GetSymbol(slot, true, false);
        zan_CShape* alternate = spec.GetSymbol(slot, false, true);
        // Both helpers read the first shape of the symbol's list and use the cast without a check,
        // so they hold only while every symbol is a non-empty shape list.
        const auto fillOf = [](zan_CShape* iShape) {
            return dynamic_cast<zan_CShapeListShape*>(iShape)
                ->GetShapes()
                ->front()
                ->GetFillStyle()
                .mForeground;
        };
        const auto penOf = [](zan_CShape* iShape) {
            return dynamic_cast<zan_CShapeListShape*>(iShape)->GetShapes()->front()->GetPen().mColor;
        };
        EXPECT_EQ(fillOf(selected), zan_SColor(255, 0, 0));
        EXPECT_EQ(penOf(selected), zan_SColor(255, 0, 0));
        EXPECT_EQ(fillOf(alternate), zan_SColor(128, 0, 0));
        EXPECT_EQ(penOf(alternate), zan_SColor(0, 0, 0));
        EXPECT_EQ(dynamic_cast<zan_CShapeListShape*>(spec.GetSymbol(slot, false, false))
                      ->GetShapes()
                      ->front()
                      ->GetPaintMode(),
                  3);
    }
    EXPECT_EQ(dynamic_cast<zan_CShapeListShape*>(spec.GetSymbol(16, false, false))
                  ->GetShapes()
                  ->front()
                  ->GetFillStyle()
                  .mForeground,
              zan_SColor(0, 0, 0));
    EXPECT_EQ(dynamic_cast<zan_CShapeListShape*>(spec.GetSymbol(7, false, false))
                  ->GetShapes()
                  ->front()
                  ->GetFillStyle()
                  .mForeground,
              zan_SColor(255, 255, 255));
}

TEST(PlotSpec, SizesBuildTheOutlinesOnTheGridAndRebuildOnlyOnAChange) {
    CNormalSymbols normal;
    zo_CPlotSpec& spec = zo_CPlotSpec::GetPlotSpec();
    EXPECT_EQ(spec.GetSymbolSize(), 5.0);
    EXPECT_EQ(Bounds(spec.GetSymbol(0, false, false)), zan_SRect(0, 0, 5, 5));
    // The outline is laid out on a grid of fifths of the symbol size. At size 5 one step is 1
    // pixel, which makes the corners whole numbers that can be compared exactly.
    EXPECT_EQ(Outline(spec.GetSymbol(2, false, false)),
              (std::vector<zan_SPoint>{{2.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}}));
    zan_CShape* before = spec.GetSymbol(2, false, false);
    spec.SetLargeSymbols(false);
    EXPECT_EQ(spec.GetSymbol(2, false, false), before) << "the value in force keeps the shapes";
    // A real change of size drops the shapes at once, and the next GetSymbol builds them anew. The
    // pointer kept in before must not be used past this line.
    spec.SetLargeSymbols(true);
    EXPECT_FALSE(spec.HasSymbols());
    EXPECT_EQ(spec.GetSymbolSize(), 9.0);
    EXPECT_EQ(Bounds(spec.GetSymbol(0, false, false)), zan_SRect(0, 0, 9, 9));
    const std::vector<zan_SPoint> large = Outline(spec.GetSymbol(2, false, false));
    ASSERT_EQ(large.size(), 3u);
    // At size 9 one grid step is 9 / 5 = 1.8, so the corner at 2 steps lands on 3.6 and those at 4
    // steps on 7.2. These fractions have no exact binary form, hence the small tolerance.
    EXPECT_NEAR(large[0].h, 3.6, 1e-12);
    EXPECT_NEAR(large[1].h, 7.2, 1e-12);
    EXPECT_NEAR(large[1].v, 7.2, 1e-12);
    EXPECT_NEAR(large[2].v, 7.2, 1e-12);
    const std::vector<zan_SPoint> bar = Outline(spec.GetSymbol(12, false, false));
    ASSERT_FALSE(bar.empty());
    EXPECT_NEAR(bar[0].v, 1.8, 1e-12) << "slot 12 leaves the grid's top row free";
    spec.ReleaseSymbols();
    // The second call finds nothing cached; releasing an empty cache has to be allowed.
    spec.ReleaseSymbols();
    EXPECT_FALSE(spec.HasSymbols());
}

TEST(PlotSpec, PaletteAndPatternPens) {
    EXPECT_EQ(zo_CPlotSpec::GetPaletteColor(0, true), zan_SColor(255, 0, 0));
    // The palette repeats after nine colours: 9 % 9 is 0, the red of the first entry, and
    // 4294967295 % 9 is 3. Index 8 is the last entry before the wrap.
    EXPECT_EQ(zo_CPlotSpec::GetPaletteColor(9, true), zan_SColor(255, 0, 0));
    EXPECT_EQ(zo_CPlotSpec::GetPaletteColor(4294967295u, true), zan_SColor(255, 0, 255));
    EXPECT_EQ(zo_CPlotSpec::GetPaletteColor(8, true), zan_SColor(0, 128, 128));
    EXPECT_EQ(zo_CPlotSpec::GetPaletteColor(1, false), zan_SColor(0, 0, 0));
    EXPECT_EQ(zo_CPlotSpec::GetPlotSpec().GetCategoryColor(10), zan_SColor(0, 0, 255)) << "colour is on";
    // Patterns repeat after eight: 13 % 8 gives 5 and 8 % 8 gives 0. Width and colour are checked
    // as well, since a pattern pen differs from the others in its pattern alone.
    EXPECT_EQ(zo_CPlotSpec::GetPatternPen(13).mPattern, 5);
    EXPECT_EQ(zo_CPlotSpec::GetPatternPen(8).mPattern, 0);
    EXPECT_EQ(zo_CPlotSpec::GetPatternPen(13).mWidth, 0);
    EXPECT_EQ(zo_CPlotSpec::GetPatternPen(13).mColor, zan_SColor(0, 0, 0));
}

TEST(PlotSpec, AStampIsPixelIdenticalToTheShapeDrawnThere) {
    CNormalSymbols normal;
    zo_CPlotSpec& spec = zo_CPlotSpec::GetPlotSpec();
    for (const bool large : {false, true}) {
        spec.SetLargeSymbols(large);
        for (std::uint32_t slot = 0; slot < 21; ++slot) {
            for (int look = 0; look < 3; ++look) {
                SCOPED_TRACE(testing::Message() << "large " << large << " slot " << slot << " look " << look);
                // The place changes with slot and look, so a stamp tied to one fixed position
                // would be caught. Coordinates stay between 7 and 11, which leaves room for a
                // symbol of 9 pixels on the 30 by 30 surface.
                const zan_SPoint at(7.0 + slot % 3, 9.0 + look);
                zan_win_CImageSurface drawn(30, 30);
                zan_win_CImageSurface stamped(30, 30);
                {
                    zan_CBitmapCanvas canvas(nullptr, drawn);
                    zan_CGraphicsContext context(canvas);
                    // Look 1 asks for the selected symbol, look 2 for the alternate one and look 0
                    // for the plain one. MoveTo displaces the cached shape itself, so the stamping
                    // below runs with a shape that has already been moved and must still land on
                    // its own point.
                    zan_CShape* shape = spec.GetSymbol(slot, look == 1, look == 2);
                    shape->MoveTo(at.h, at.v);
                    shape->Draw(context);
                }
                {
                    zan_CBitmapCanvas canvas(nullptr, stamped);
                    zan_CGraphicsContext context(canvas);
                    const zan_SPoint points[] = {at};
                    spec.DrawSymbols(context, slot, look == 1, look == 2, points);
                }
                drawn.EndDrawing();
                stamped.EndDrawing();
                std::int32_t differing = 0;
                // Two blank surfaces would also agree in every pixel, so the pixels that are not
                // white are counted to prove that something was drawn.
                std::int32_t inked = 0;
                for (std::int32_t y = 0; y < 30; ++y)
                    for (std::int32_t x = 0; x < 30; ++x) {
                        differing += drawn.GetPixel(x, y) != stamped.GetPixel(x, y) ? 1 : 0;
                        inked += drawn.GetPixel(x, y) != 0x00FFFFFFu ? 1 : 0;
                    }
                EXPECT_EQ(differing, 0);
                EXPECT_GT(inked, 0);
            }
        }
    }
}
