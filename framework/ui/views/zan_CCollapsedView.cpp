// zan_CCollapsedView: the small view a collapsed component frame shows in place of its views.
#include "zan_CCollapsedView.h"

#include "framework/graphics/zan_CCursor.h"

zan_CCollapsedView::zan_CCollapsedView(zan_CSuperView* iFrame, const zan_SRect& iBounds, std::uint32_t iId)
    : zan_CSuperView(iFrame, iBounds, iId) {}

zan_CCollapsedView::~zan_CCollapsedView() = default;

void zan_CCollapsedView::GetFrameSize(zan_SPoint& oSize, const zan_SPoint& /*iFrameSize*/) const {
    oSize = zan_SPoint(kWidth, kHeight);
}

bool zan_CCollapsedView::AdjustCursor(const zan_SPoint& /*iPoint*/) {
    zan_GetResourceCursor30979().Set();
    return true;
}
