// The look of plotted marks: point symbols, the category palette, symbol size and label style.
#include "zo_CPlotSpec.h"

#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPolygon.h"
#include "framework/graphics/zan_CPolygonShape.h"
#include "framework/graphics/zan_CRectangleShape.h"
#include "framework/graphics/zan_CShapeListShape.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_UGeometry.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <cmath>

namespace {

// One polygon symbol: its outline and the fill of its plain look. Only the first count points are
// read; the rest of the 16 are zero and would add false corners at (0, 0).
struct SPolygonSlot {
    std::uint8_t count;
    std::uint8_t points[16][2];
    zan_SColor color;
};

// Slots 2 to 20: outlines on the 5 × 5 grid (column, row) and plain colours.
const SPolygonSlot kPolygonSlots[] = {
    {3, {{2, 0}, {4, 4}, {0, 4}}, zan_SColor(0, 255, 0)},
    {16,
     {{0, 0},
      {1, 0},
      {2, 1},
      {3, 0},
      {4, 0},
      {4, 1},
      {3, 2},
      {4, 3},
      {4, 4},
      {3, 4},
      {2, 3},
      {1, 4},
      {0, 4},
      {0, 3},
      {1, 2},
      {0, 1}},
     zan_SColor(255, 255, 0)},
    {3, {{0, 0}, {4, 0}, {2, 4}}, zan_SColor(166, 202, 240)},
    {4, {{0, 0}, {4, 0}, {0, 4}, {4, 4}}, zan_SColor(128, 0, 0)},
    {3, {{4, 0}, {0, 2}, {4, 4}}, zan_SColor(192, 220, 192)},
    {4, {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, zan_SColor(255, 255, 255)},
    {3, {{0, 0}, {4, 2}, {0, 4}}, zan_SColor(128, 128, 128)},
    {6, {{0, 0}, {2, 0}, {2, 4}, {4, 4}, {4, 2}, {0, 2}}, zan_SColor(255, 0, 255)},
    {4, {{1, 0}, {3, 0}, {3, 4}, {1, 4}}, zan_SColor(0, 255, 0)},
    {6, {{4, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 2}, {4, 2}}, zan_SColor(128, 128, 0)},
    {4, {{0, 1}, {4, 1}, {4, 3}, {0, 3}}, zan_SColor(128, 0, 128)},
    {6, {{4, 0}, {4, 2}, {2, 4}, {0, 4}, {0, 2}, {2, 0}}, zan_SColor(0, 0, 128)},
    {3, {{0, 0}, {0, 4}, {4, 4}}, zan_SColor(0, 128, 128)},
    {6, {{0, 0}, {2, 0}, {4, 2}, {4, 4}, {2, 4}, {0, 2}}, zan_SColor(0, 255, 255)},
    {3, {{0, 0}, {4, 4}, {4, 0}}, zan_SColor(0, 0, 0)},
    {7, {{0, 2}, {4, 2}, {2, 0}, {1, 1}, {4, 4}, {0, 4}, {3, 1}}, zan_SColor(0, 0, 255)},
    {5, {{2, 0}, {4, 2}, {4, 4}, {0, 4}, {0, 2}}, zan_SColor(0, 255, 0)},
    {7, {{0, 0}, {4, 0}, {1, 3}, {2, 4}, {4, 2}, {0, 2}, {1, 1}}, zan_SColor(128, 128, 0)},
    {5, {{0, 0}, {4, 0}, {4, 2}, {2, 4}, {0, 2}}, zan_SColor(128, 0, 128)},
};

// Colours handed out by index through GetPaletteColor. They are separate from the fills in the
// symbol table, so changing one does not change the other.
const zan_SColor kPalette[zo_CPlotSpec::kColorCount] = {
    zan_SColor(255, 0, 0),     zan_SColor(0, 0, 255),     zan_SColor(128, 128, 0),
    zan_SColor(255, 0, 255),   zan_SColor(0, 255, 255),   zan_SColor(0, 255, 0),
    zan_SColor(166, 202, 240), zan_SColor(192, 220, 192), zan_SColor(0, 128, 128),
};

// Takes over the raw shape, so callers pass a new one and keep no pointer. The vector is released
// into the list shape, which is what the symbol caches store.
std::unique_ptr<zan_CShape> Wrap(zan_CShape* iShape) {
    auto shapes = std::make_unique<zan_CShapeVector>();
    zan_InsertShapeAtFront(*shapes, iShape);
    return std::make_unique<zan_CShapeListShape>(shapes.release(), true);
}

zan_SFillStyle PlainFill(zan_SColor iColor) {
    return zan_SFillStyle(iColor, zan_SColor(255, 255, 255), 0);
}

} // namespace

zo_CPlotSpec::zo_CPlotSpec() = default;

zo_CPlotSpec::~zo_CPlotSpec() {
    ReleaseSymbols();
}

// The second static runs its lambda once, on the first call. The preference is read there directly
// because notifications report later changes, not the state at the start. The lambda uses spec
// itself: calling GetPlotSpec from inside would re-enter the initialisation of a static still
// under way.
zo_CPlotSpec& zo_CPlotSpec::GetPlotSpec() {
    static zo_CPlotSpec spec;
    static const bool listening = [] {
        zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
        spec.ListenTo(preferences, zan_CAppPreferences::kChangedCode);
        spec.SetLargeSymbols(preferences.UsesLargeFonts());
        return true;
    }();
    (void)listening;
    return spec;
}

// The code does not tell which preference changed, so the size setting is read anew;
// SetLargeSymbols does nothing when it is the same.
void zo_CPlotSpec::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_CAppPreferences::kChangedCode)
        SetLargeSymbols(zo_GetAppInfo().GetPreferences().UsesLargeFonts());
}

void zo_CPlotSpec::PrivBuildSymbols() {
    // Built aside and kept only whole, so a failure part-way leaves the cache empty and able to try again.
    CSymbols plain(kSlotCount);
    CSymbols selected(kSlotCount);
    CSymbols alternate(kSlotCount);
    const double s = mSymbolSize;
    // The shapes are built at the origin and moved to their place just before they are drawn.
    const zan_SRect square(0.0, 0.0, s, s);
    const zan_SColor grey(160, 160, 164);
    const zan_SColor blue(0, 0, 255);
    plain[0] = Wrap(new zan_COvalShape(square, 3, PlainFill(grey), zan_kDefaultPen));
    selected[0] = Wrap(new zan_COvalShape(square, 3, kSelectedFill, kSelectedPen));
    alternate[0] = Wrap(new zan_COvalShape(square, 3, kMarkedFill, zan_kDefaultPen));
    plain[1] = Wrap(new zan_CRectangleShape(square, 3, PlainFill(blue), zan_kDefaultPen));
    selected[1] = Wrap(new zan_CRectangleShape(square, 3, kSelectedFill, kSelectedPen));
    alternate[1] = Wrap(new zan_CRectangleShape(square, 3, kMarkedFill, zan_kDefaultPen));
    // The vectors must be in place at full length before the loop, because MakeSymbolPictures
    // writes into the members by slot.
    mPlainSymbols.swap(plain);
    mSelectedSymbols.swap(selected);
    mAlternateSymbols.swap(alternate);
    try {
        zan_CPolygon outline;
        for (std::uint32_t slot = 2; slot < kSlotCount; ++slot) {
            // Slots 0 and 1 are the oval and the rectangle above, so the table starts at slot 2
            // and needs an entry for every slot after that.
            const SPolygonSlot& entry = kPolygonSlots[slot - 2];
            outline.Clear();
            // Grid steps are a fifth of the symbol size: at a size of 10, columns 0 to 4 fall at
            // 0, 2, 4, 6 and 8.
            for (std::uint8_t i = 0; i < entry.count; ++i)
                outline.AddPoint(zan_SPoint(entry.points[i][0] * 0.2 * s, entry.points[i][1] * 0.2 * s));
            MakeSymbolPictures(outline, static_cast<std::int32_t>(slot), entry.color);
        }
    } catch (...) {
        // GetSymbol takes a non-empty plain vector as a finished build. Vectors left half filled
        // would make it return null shapes for the remaining slots.
        mPlainSymbols.clear();
        mSelectedSymbols.clear();
        mAlternateSymbols.clear();
        throw;
    }
}

// The three looks share one outline and differ in fill and pen. The slot must lie within the
// vectors, as it is not checked here.
void zo_CPlotSpec::MakeSymbolPictures(const zan_CPolygon& iOutline, std::int32_t iSlot, zan_SColor iColor) {
    const auto slot = static_cast<std::size_t>(iSlot);
    mPlainSymbols[slot] = Wrap(new zan_CPolygonShape(iOutline, 3, PlainFill(iColor), zan_kDefaultPen));
    mSelectedSymbols[slot] = Wrap(new zan_CPolygonShape(iOutline, 3, kSelectedFill, kSelectedPen));
    mAlternateSymbols[slot] = Wrap(new zan_CPolygonShape(iOutline, 3, kMarkedFill, zan_kDefaultPen));
}

// Builds the shapes on first use and wraps the index: with 21 slots, index 23 gives slot 2.
// Selected wins when both flags are set. The shape stays owned by the cache and is shared, so a
// caller must move it before drawing and must not keep it beyond ReleaseSymbols.
zan_CShape* zo_CPlotSpec::GetSymbol(std::uint32_t iIndex, bool iSelected, bool iAlternate) {
    if (mPlainSymbols.empty())
        PrivBuildSymbols();
    const std::uint32_t slot = iIndex % static_cast<std::uint32_t>(mPlainSymbols.size());
    if (iSelected)
        return mSelectedSymbols[slot].get();
    if (iAlternate)
        return mAlternateSymbols[slot].get();
    return mPlainSymbols[slot].get();
}

// Stamps are made on demand and stored look by look: 0 plain, 1 selected, 2 alternate. With 21
// slots, slot 2 in look 1 is at 1 * 21 + 2 = 23. The slot must already be wrapped, or it would run
// into the next look.
zan_win_CStamp& zo_CPlotSpec::PrivStamp(std::uint32_t iSlot, std::int32_t iLook) {
    std::unique_ptr<zan_win_CStamp>& stamp = mStamps[static_cast<std::size_t>(iLook) * kSlotCount + iSlot];
    if (stamp == nullptr) {
        zan_CShape* shape = GetSymbol(iSlot, iLook == 1, iLook == 2);
        // The shape drawn one pixel in from the corner, once on white and once on black.
        const auto side = static_cast<std::int32_t>(std::ceil(mSymbolSize)) + 3;
        // For a size of 7 the side is 10, which leaves one pixel before the symbol and two after
        // it.
        zan_win_CImageSurface onWhite(side, side);
        zan_win_CImageSurface onBlack(side, side);
        // This moves the shared cached shape. It need not be moved back, since DrawSymbols places
        // it again before each drawing.
        shape->MoveTo(1.0, 1.0);
        {
            // The inner scope ends the canvas and its context before the stamp is made from the
            // surface. Nothing is painted first here, so the surface has to start out white.
            zan_CBitmapCanvas canvas(nullptr, onWhite);
            zan_CGraphicsContext context(canvas);
            shape->Draw(context);
        }
        {
            zan_CBitmapCanvas canvas(nullptr, onBlack);
            zan_CGraphicsContext context(canvas);
            // Covers the surface in black before the symbol. Pixels the symbol covers come out
            // alike on both surfaces, while the untouched background differs.
            zan_DrawRect(context, zan_SRect(0.0, 0.0, side, side), 2, zan_kBlackOnWhiteFill, zan_kDefaultPen);
            shape->Draw(context);
        }
        stamp = std::make_unique<zan_win_CStamp>(onWhite, onBlack);
    }
    return *stamp;
}

void zo_CPlotSpec::DrawSymbols(zan_CGraphicsContext& ioContext, std::uint32_t iIndex, bool iSelected,
                               bool iAlternate, std::span<const zan_SPoint> iPoints) {
    if (iPoints.empty())
        return;
    zan_win_CDeviceContext* device = ioContext.GetDevice();
    const zan_STransform& transform = ioContext.GetTransform();
    // Stamps are fixed pixel images, so they serve only an unscaled device that is neither
    // printing nor recording a picture. Other targets get the real shapes, which can follow the
    // scale and resolution.
    const bool stamped = device != nullptr && !device->IsPrinting() && !ioContext.GetCanvas().IsPicture() &&
                         !ioContext.GetCanvas().IsPrinting() && transform.GetScaleH() == 1.0 &&
                         transform.GetScaleV() == 1.0;
    if (!stamped) {
        zan_CShape* shape = GetSymbol(iIndex, iSelected, iAlternate);
        for (const zan_SPoint& point : iPoints) {
            if (!std::isfinite(point.h) || !std::isfinite(point.v))
                continue;
            // The point is the symbol's top left corner, not its centre; the callers subtract the
            // half size.
            shape->MoveTo(point.h, point.v);
            shape->Draw(ioContext);
        }
        return;
    }
    if (mPlainSymbols.empty())
        PrivBuildSymbols();
    // Gives the same slot as GetSymbol, whose vectors have kSlotCount entries, so a case keeps its
    // symbol on screen and on paper.
    const std::uint32_t slot = iIndex % kSlotCount;
    const zan_win_CStamp& stamp = PrivStamp(slot, iSelected ? 1 : iAlternate ? 2 : 0);
    // The buffer is a member, so clearing it keeps its storage for the next call.
    mStampPoints.clear();
    mStampPoints.reserve(iPoints.size());
    for (zan_SPoint point : iPoints) {
        if (!std::isfinite(point.h) || !std::isfinite(point.v))
            continue;
        // Maps the loop's own copy, leaving the caller's points as they were.
        ioContext.MapPoint(point);
        // Makes up for the one-pixel margin in the stamp: a corner at (50, 20) puts the stamp at
        // (49, 19), and the symbol inside it starts at (50, 20).
        mStampPoints.push_back({zan_ToDeviceInt(point.h) - 1, zan_ToDeviceInt(point.v) - 1});
    }
    device->StampImage(stamp, mStampPoints.data(), static_cast<std::int32_t>(mStampPoints.size()));
}

// Indexes past the palette start over from its first colour; without colour every index gives
// black.
zan_SColor zo_CPlotSpec::GetPaletteColor(std::uint32_t iIndex, bool iUseColor) {
    return iUseColor ? kPalette[iIndex % kColorCount] : zan_SColor(0, 0, 0);
}

zan_SColor zo_CPlotSpec::GetColor(std::uint32_t iIndex) {
    return GetPaletteColor(iIndex, zo_GetAppInfo().GetPreferences().UsesColor());
}

// The second step is for negative indexes, whose remainder is negative in C++: -3 gives -3, then
// 5, and 5 % 8 stays 5. An index of 10 gives 2.
zan_SPenStyle zo_CPlotSpec::GetPatternPen(std::int32_t iIndex) {
    const std::int32_t pattern = ((iIndex % 8) + 8) % 8;
    return zan_SPenStyle(0, 0, pattern, zan_SColor(0, 0, 0));
}

const zan_STextStyle& zo_CPlotSpec::GetTextStyle() const {
    return zan_GetDefaultTextStyles().GetPlainStyle();
}

// The stamps go together with the shapes, as they are images of them at the current size. Pointers
// obtained from GetSymbol are dead afterwards.
void zo_CPlotSpec::ReleaseSymbols() {
    mPlainSymbols.clear();
    mSelectedSymbols.clear();
    mAlternateSymbols.clear();
    for (auto& stamp : mStamps)
        stamp.reset();
}

// An unchanged setting keeps the caches. On a change the old shapes and stamps are dropped, and
// the next drawing builds them at the new size.
void zo_CPlotSpec::SetLargeSymbols(bool iLarge) {
    if (iLarge == mLargeSymbols)
        return;
    mLargeSymbols = iLarge;
    mSymbolSize = iLarge ? kLargeSymbolSize : kNormalSymbolSize;
    ReleaseSymbols();
}
