// The look of plotted marks: point symbols, the category palette, symbol size and label style.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_CShape.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_STextStyle.h"
#include "platform/zan_win_CStamp.h"
#include "platform/zan_win_SIntPoint.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class zan_CGraphicsContext;
class zan_CPolygon;

/**
 * The one cache of point symbols: 21 slots, each in a plain look (the slot's colour, black frame), a
 * selected one (red, red frame) and an alternate, or marked, one (dark red, black frame), built at the
 * first request at the symbol size (5, or 9 with large fonts) and built again after a size change. Also
 * the nine-colour category palette, the pattern pens of categories and the fills the plot views share.
 * On screens and bitmaps symbols are stamped from rasters drawn once per slot, look and size; printers
 * and pictures draw the shapes. Reached through GetPlotSpec; lives until the program ends.
 */
class zo_CPlotSpec : public zan_MReceiver {
public:
    static constexpr std::uint32_t kSlotCount = 21;
    static constexpr std::uint32_t kColorCount = 9;
    static constexpr double kNormalSymbolSize = 5.0;
    static constexpr double kLargeSymbolSize = 9.0;

    static constexpr zan_SFillStyle kSelectedFill{zan_SColor(255, 0, 0), zan_SColor(255, 255, 255), 0};
    static constexpr zan_SPenStyle kSelectedPen{1, 0, 0, zan_SColor(255, 0, 0)};
    static constexpr zan_SFillStyle kMarkedFill{zan_SColor(128, 0, 0), zan_SColor(255, 255, 255), 0};
    static constexpr zan_SFillStyle kPointFill{zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0};
    static constexpr zan_SFillStyle kBarFill{zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0};
    static constexpr zan_SFillStyle kBoxFill{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0};
    static constexpr zan_SFillStyle kSeparatorFill{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0};
    static constexpr zan_SFillStyle kLineScatterFill{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0};
    static constexpr zan_SFillStyle kLineFill{zan_SColor(128, 64, 0), zan_SColor(255, 255, 255), 0};

    zo_CPlotSpec();
    zo_CPlotSpec(const zo_CPlotSpec&) = delete;
    zo_CPlotSpec& operator=(const zo_CPlotSpec&) = delete;
    ~zo_CPlotSpec() override;

    /// The single instance, made on first use; it follows the large-fonts preference.
    [[nodiscard]] static zo_CPlotSpec& GetPlotSpec();

    /// The symbol of the slot index mod 21: selected wins over alternate. Owned by the cache, valid until
    /// the symbols are released; move it and draw it at once.
    [[nodiscard]] zan_CShape* GetSymbol(std::uint32_t iIndex, bool iSelected, bool iAlternate);
    /// Draws the symbol with its top-left corner at each point (the context's coordinates); points that are
    /// not finite are passed over. On screens and bitmaps at whole-pixel positions the same pixels as the
    /// shape drawn there, stamped.
    void DrawSymbols(zan_CGraphicsContext& ioContext, std::uint32_t iIndex, bool iSelected, bool iAlternate,
                     std::span<const zan_SPoint> iPoints);
    /// The palette colour of the index mod 9; black while the colour preference is off.
    [[nodiscard]] zan_SColor GetColor(std::uint32_t iIndex);
    [[nodiscard]] zan_SColor GetCategoryColor(std::uint32_t iIndex) { return GetColor(iIndex); }
    /// The palette colour, or black without colour.
    [[nodiscard]] static zan_SColor GetPaletteColor(std::uint32_t iIndex, bool iUseColor);
    /// Width 0, solid, the pattern index mod 8 (0 a solid brush, k the pattern bitmap 4095 + k), black.
    [[nodiscard]] static zan_SPenStyle GetPatternPen(std::int32_t iIndex);
    [[nodiscard]] double GetSymbolSize() const { return mSymbolSize; }
    [[nodiscard]] bool IsLargeSymbols() const { return mLargeSymbols; }
    /// The program's plain text style, whose size follows the large-fonts preference.
    [[nodiscard]] const zan_STextStyle& GetTextStyle() const;
    /// Deletes every symbol and stamp; the next request builds them again.
    void ReleaseSymbols();
    /// Size 9 (large) or 5; a change releases the symbols.
    void SetLargeSymbols(bool iLarge);
    /// Makes the plain, selected and marked pictures of the slot from the outline.
    void MakeSymbolPictures(const zan_CPolygon& iOutline, std::int32_t iSlot, zan_SColor iColor);

    /// The preferences' 'apch' sets the symbol size from the large-fonts preference.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] bool HasSymbols() const { return !mPlainSymbols.empty(); }

private:
    using CSymbols = std::vector<std::unique_ptr<zan_CShape>>;

    void PrivBuildSymbols();
    [[nodiscard]] zan_win_CStamp& PrivStamp(std::uint32_t iSlot, std::int32_t iLook);

    CSymbols mPlainSymbols;
    CSymbols mSelectedSymbols;
    CSymbols mAlternateSymbols;
    std::array<std::unique_ptr<zan_win_CStamp>, 3 * kSlotCount> mStamps;
    std::vector<zan_win_SIntPoint> mStampPoints;
    double mSymbolSize = kNormalSymbolSize;
    bool mLargeSymbols = false;
};
