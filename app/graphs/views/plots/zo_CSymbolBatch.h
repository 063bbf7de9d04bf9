// Symbols gathered during a pass over the cases and drawn together.
#pragma once

#include "framework/graphics/zan_SPoint.h"

#include <array>
#include <cstdint>
#include <vector>

class zan_CGraphicsContext;

/// Top-left corners of point symbols gathered by symbol slot and look (plain or alternate), in the order
/// added, then drawn slot by slot through the point-symbol cache in one call each.
class zo_CSymbolBatch {
public:
    zo_CSymbolBatch(zan_CGraphicsContext& ioContext, bool iSelected)
        : mContext(ioContext), mSelected(iSelected) {}
    zo_CSymbolBatch(const zo_CSymbolBatch&) = delete;
    zo_CSymbolBatch& operator=(const zo_CSymbolBatch&) = delete;

    void Add(std::uint32_t iSymbol, bool iAlternate, const zan_SPoint& iCorner);
    /// Draws and forgets what was gathered.
    void Flush();

private:
    static constexpr std::size_t kSlots = 21;

    zan_CGraphicsContext& mContext;
    bool mSelected;
    std::array<std::vector<zan_SPoint>, 2 * kSlots> mCorners;
};
