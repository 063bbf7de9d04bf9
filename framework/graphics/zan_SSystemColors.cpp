// zan_SSystemColors: the system colours the framework draws with, read once.
#include "zan_SSystemColors.h"

#include "platform/zan_win_UHandles.h"

#include <cmath>

// Fills the colour table from the platform and works out which text colour stands out on the
// highlight. The accessor builds the shared record in a function-local static, so its first caller
// triggers the reads and later callers get the same const object.
zan_SSystemColors::zan_SSystemColors() {
    constexpr struct {
        int mPosition;
        int mIndex;
    } kSources[] = {{0, 1},   {1, 5},   {2, 8},  {3, 13}, {4, 14}, {9, 15},
                    {10, 16}, {11, 20}, {12, 4}, {13, 7}, {8, 2}};
    for (const auto& source : kSources) {
        mColors[source.mPosition] = zan_SColor(zan_win_GetSysColor(source.mIndex));
    }
    // Slots 5 to 7 have no entry in the source table, so these copies must come after the loop has
    // filled 9 to 11.
    mColors[5] = mColors[9];
    mColors[6] = mColors[10];
    mColors[7] = mColors[11];
}

zan_SColor zan_SSystemColors::GetContrastingTextColor(const zan_SColor& iColor) const noexcept {
    if (iColor == GetWindowTextColor()) {
        return GetHighlightTextColor();
    }
    const double highlight = GetHighlightColor().GetBrightness();
    if (std::fabs(iColor.GetBrightness() - highlight) >=
        std::fabs(zan_kWhiteColor.GetBrightness() - highlight)) {
        return iColor;
    }
    return zan_kWhiteColor;
}

const zan_SSystemColors& zan_GetSystemColors() {
    static const zan_SSystemColors colors;
    return colors;
}
