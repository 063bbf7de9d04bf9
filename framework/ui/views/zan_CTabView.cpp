// zan_CTabView: a strip of tabs, one of which is current.
#include "zan_CTabView.h"

#include "framework/ui/zan_CMouseEvent.h"
#include "zan_CViewContext.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

zan_CTabView::zan_CTabView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId)
    : zan_CNotifierView(iSuperView, iBounds, iId), mStyle(zan_GetStandardTextStyles()[0]) {}

zan_CTabView::zan_CTabView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                           std::int32_t iCount, std::int32_t iList, std::int32_t iFirst)
    : zan_CTabView(iSuperView, iBounds, iId) {
    for (std::int32_t i = 0; i < iCount; ++i) {
        mTabs.push_back(zan_CString::LoadListItem(iList, iFirst + i));
    }
}

void zan_CTabView::AddTab(const zan_CString& iText) {
    mTabs.push_back(iText);
    mLayoutValid = false;
    Invalidate();
}

void zan_CTabView::RemoveTab(std::int32_t iIndex) {
    if (iIndex < 0 || iIndex >= GetTabCount()) {
        return;
    }
    mTabs.erase(mTabs.begin() + iIndex);
    mLayoutValid = false;
    Invalidate();
}

void zan_CTabView::ResetLayout() {
    mStyle = zan_GetStandardTextStyles()[0];
    mLayoutValid = false;
}

void zan_CTabView::SetCurrentIndex(std::int32_t iIndex) {
    mCurrent = iIndex;
    Invalidate();
}

void zan_CTabView::PrivLayout() {
    if (mLayoutValid) {
        return;
    }
    mRects.clear();
    zan_SRect bounds;
    GetLocalBounds(bounds);
    double left = bounds.left;
    for (const zan_CString& text : mTabs) {
        const double width = zan_MeasureTextOnScreen(text, mStyle).h + 16.0;
        mRects.emplace_back(left, bounds.top, left + width, bounds.bottom);
        left += width;
    }
    mLayoutValid = true;
}

zan_SRect zan_CTabView::GetTabRect(std::int32_t iIndex) {
    PrivLayout();
    return iIndex >= 0 && iIndex < GetTabCount() ? mRects[static_cast<std::size_t>(iIndex)] : zan_SRect();
}

std::int32_t zan_CTabView::TabAt(const zan_SPoint& iPoint) {
    PrivLayout();
    for (std::size_t i = 0; i < mRects.size(); ++i) {
        const zan_SRect& r = mRects[i];
        if (iPoint.h >= r.left && iPoint.h < r.right && iPoint.v >= r.top && iPoint.v < r.bottom) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool zan_CTabView::DoMouseDown(zan_CMouseEvent& iEvent) {
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    const std::int32_t tab = TabAt(point);
    if (tab < 0) {
        return false;
    }
    if (tab != mCurrent) {
        SetCurrentIndex(tab);
        BroadcastViewChanged();
    }
    return true;
}

void zan_CTabView::Draw(zan_CCanvas& ioCanvas) {
    PrivLayout();
    zan_CViewContext context(ioCanvas, *this);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    const zan_SColor white(255, 255, 255);
    for (std::size_t i = 0; i < mRects.size(); ++i) {
        zan_SRect r = mRects[i];
        const bool current = static_cast<std::int32_t>(i) == mCurrent;
        if (!current) {
            r.top += 2.0;
        }
        zan_DrawRect(context, r, 2, zan_SFillStyle{colors.GetButtonFaceColor(), white, 0}, zan_kDefaultPen);
        zan_DrawLine(context, zan_SPoint(r.left, r.bottom), zan_SPoint(r.left, r.top), 2,
                     zan_SFillStyle{colors.GetButtonHighlightColor(), white, 0}, zan_kDefaultPen);
        zan_DrawLine(context, zan_SPoint(r.left, r.top), zan_SPoint(r.right - 1, r.top), 2,
                     zan_SFillStyle{colors.GetButtonHighlightColor(), white, 0}, zan_kDefaultPen);
        zan_DrawLine(context, zan_SPoint(r.right - 1, r.top), zan_SPoint(r.right - 1, r.bottom), 2,
                     zan_SFillStyle{colors.GetButtonShadowColor(), white, 0}, zan_kDefaultPen);
        zan_DrawTextAt(context, mTabs[i], zan_SPoint((r.left + r.right) * 0.5, (r.top + r.bottom) * 0.5),
                       mStyle, zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle), 1,
                       zan_SFillStyle{zan_SColor(0, 0, 0), white, 1}, zan_kDefaultPen);
    }
}
