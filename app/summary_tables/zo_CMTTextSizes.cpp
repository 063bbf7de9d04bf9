#include "zo_CMTTextSizes.h"

#include "framework/graphics/zan_UDrawing.h"

zan_SPoint zo_CMTTextSizes::Measure(const zan_CString& iText, const zan_STextStyle& iStyle) const {
    std::string key = iText.ToStdString();
    if (const auto found = mSizes.find(key); found != mSizes.end())
        return found->second;
    if (mSizes.size() >= mCapacity)
        mSizes.clear();
    const zan_SPoint size = zan_MeasureTextOnScreen(iText, iStyle);
    ++mMeasured;
    mSizes.emplace(std::move(key), size);
    return size;
}
