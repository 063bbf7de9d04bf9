// Measured sizes of cell texts, kept so that a refit measures only texts it has not seen.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_STextStyle.h"

#include <string>
#include <unordered_map>

/**
 * The screen size of each text in one style. Forgets everything when it holds too many texts, so a
 * table whose values keep changing does not grow it without bound.
 */
class zo_CMTTextSizes {
public:
    static constexpr size_t kMaxTexts = 8192;

    [[nodiscard]] zan_SPoint Measure(const zan_CString& iText, const zan_STextStyle& iStyle) const;
    /** How many texts were measured on the screen so far. */
    [[nodiscard]] size_t GetMeasureCount() const { return mMeasured; }

private:
    mutable std::unordered_map<std::string, zan_SPoint> mSizes;
    mutable size_t mMeasured = 0;
};
