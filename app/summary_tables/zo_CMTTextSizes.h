// Measured sizes of cell texts, kept so that a refit measures only texts it has not seen.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_STextStyle.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

/**
 * The screen size of each text in each style it is asked in. Forgets everything when it holds too many texts
 * (at least kMaxTexts, or what its table asks room for), so a table whose values keep changing does not grow
 * it without bound.
 */
class zo_CMTTextSizes {
public:
    static constexpr size_t kMaxTexts = 8192;

    [[nodiscard]] zan_SPoint Measure(const zan_CString& iText, const zan_STextStyle& iStyle) const;
    /** How many texts were measured on the screen so far. */
    [[nodiscard]] size_t GetMeasureCount() const { return mMeasured; }
    /** Room for iTexts texts before everything is forgotten: a table holding more texts than kMaxTexts
        asks for room for them all, so that a refit does not measure every text again. */
    void KeepAtLeast(size_t iTexts) const { mCapacity = std::max(kMaxTexts, iTexts); }

private:
    /** The sizes of the texts measured in one style. */
    struct SStyleSizes {
        zan_STextStyle mStyle;
        std::unordered_map<std::string, zan_SPoint> mSizes;
    };

    mutable std::vector<SStyleSizes> mStyles;
    mutable size_t mLast = 0; // the entry of the style asked for last
    mutable size_t mTexts = 0;
    mutable size_t mMeasured = 0;
    mutable size_t mCapacity = kMaxTexts;
};
