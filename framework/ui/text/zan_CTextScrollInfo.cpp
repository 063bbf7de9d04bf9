// zan_CTextScrollInfo: a vertical chunk scroll info whose chunks are the lines of an edit view.
#include "zan_CTextScrollInfo.h"

#include "zan_CEditView.h"

#include <algorithm>

double zan_CTextScrollInfo::GetVisibleSize() const {
    const double visible = zan_CScrollInfo::GetVisibleSize();
    if (mTextView == nullptr) {
        return visible;
    }
    zan_SRect margins;
    mTextView->GetMargins(margins);
    return std::max(0.0, visible - margins.top - margins.bottom);
}

std::int32_t zan_CTextScrollInfo::GetChunkCount() const {
    return mTextView != nullptr ? mTextView->GetHelper()->GetLineCount() : 0;
}

double zan_CTextScrollInfo::GetChunkSize(std::int32_t iIndex) const {
    return mTextView != nullptr ? static_cast<double>(mTextView->GetHelper()->GetLineHeight(iIndex)) : 0.0;
}
