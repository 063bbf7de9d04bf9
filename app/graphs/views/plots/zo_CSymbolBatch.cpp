// Symbols gathered during a pass over the cases and drawn together.
#include "zo_CSymbolBatch.h"

#include "zo_CPlotSpec.h"

void zo_CSymbolBatch::Add(std::uint32_t iSymbol, bool iAlternate, const zan_SPoint& iCorner) {
    // The first 21 lists hold the plain look, the next 21 the alternate one. Symbol numbers wrap:
    // 23 goes to list 2, or to list 23 when alternate.
    mCorners[(iAlternate ? kSlots : 0) + iSymbol % kSlots].push_back(iCorner);
}

void zo_CSymbolBatch::Flush() {
    zo_CPlotSpec& spec = zo_CPlotSpec::GetPlotSpec();
    for (std::size_t i = 0; i < mCorners.size(); ++i) {
        if (mCorners[i].empty())
            continue;
        spec.DrawSymbols(mContext, static_cast<std::uint32_t>(i % kSlots), mSelected, i >= kSlots,
                         mCorners[i]);
        mCorners[i].clear();
    }
}
