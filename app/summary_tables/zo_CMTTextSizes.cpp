/*
 * Looks a size up by style and then by the text's characters, and measures on the screen only on a
 * miss.
 */
#include "zo_CMTTextSizes.h"

#include "framework/graphics/zan_UDrawing.h"

zan_SPoint zo_CMTTextSizes::Measure(const zan_CString& iText, const zan_STextStyle& iStyle) const {
    // Kept by style: a text measured in the small fonts has another size in the large ones.
    if (mLast >= mStyles.size() || mStyles[mLast].mStyle != iStyle) {
        mLast = 0;
        while (mLast < mStyles.size() && mStyles[mLast].mStyle != iStyle)
            ++mLast;
        if (mLast == mStyles.size())
            mStyles.push_back({iStyle, {}});
    }
    std::unordered_map<std::string, zan_SPoint>* sizes = &mStyles[mLast].mSizes;
    std::string key = iText.ToStdString();
    if (const auto found = sizes->find(key); found != sizes->end())
        return found->second;
    // mTexts counts over all styles, so with room for 8192 the next new text empties each map
    // first. The style entries stay, which keeps sizes pointing at a live map.
    if (mTexts >= mCapacity) {
        for (SStyleSizes& style : mStyles)
            style.mSizes.clear();
        mTexts = 0;
    }
    const zan_SPoint size = zan_MeasureTextOnScreen(iText, iStyle);
    ++mMeasured;
    ++mTexts;
    sizes->emplace(std::move(key), size);
    return size;
}
