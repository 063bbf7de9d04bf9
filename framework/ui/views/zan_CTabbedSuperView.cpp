// zan_CTabbedSuperView: a strip of tabs at the top and one page per tab, of which one is shown.
#include "zan_CTabbedSuperView.h"

#include "zan_CTabView.h"
#include "zan_CViewContext.h"

#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

#include <algorithm>

zan_CTabbedSuperView::zan_CTabbedSuperView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                           std::uint32_t iId)
    : zan_CSuperView(iSuperView, iBounds, iId), mFaceColor(zan_GetSystemColors().GetButtonFaceColor()) {}

zan_CTabbedSuperView::~zan_CTabbedSuperView() = default;

void zan_CTabbedSuperView::CreateSubViews() {
    SetShown(false);
    zan_SPoint size;
    GetSize(size);
    mTabView = CreateTabView(zan_SRect(0, 0, size.h, 20));
    if (mTabView != nullptr) {
        ListenTo(mTabView, zan_kViewChangedCode);
    }
    CreatePages();
}

void zan_CTabbedSuperView::CreatePages() {
    if (mTabView == nullptr) {
        return;
    }
    zan_SRect bounds;
    GetPageBounds(bounds);
    for (std::int32_t i = 0; i < mTabView->GetTabCount(); ++i) {
        mPages.push_back(CreatePage(i, bounds));
    }
}

void zan_CTabbedSuperView::Initialize() {
    SelectPage(mTabView != nullptr ? mTabView->GetCurrentIndex() : 0);
    SetShown(true);
}

void zan_CTabbedSuperView::GetPageBounds(zan_SRect& oRect) const {
    GetLocalBounds(oRect);
    if (mTabView != nullptr) {
        zan_SRect tabs;
        mTabView->GetFrame(tabs);
        oRect.top = tabs.bottom + 1.0;
    }
    oRect.Inset(1.0, 1.0);
}

void zan_CTabbedSuperView::SelectPage(std::int32_t iIndex) {
    Invalidate();
    const auto count = static_cast<std::int32_t>(mPages.size());
    const std::int32_t index = std::min(iIndex, count - 1);
    for (std::int32_t k = 0; k < count; ++k) {
        if (mPages[static_cast<std::size_t>(k)] != nullptr) {
            mPages[static_cast<std::size_t>(k)]->SetShown(k == index);
        }
    }
    if (index >= 0 && mPages[static_cast<std::size_t>(index)] != nullptr) {
        mPages[static_cast<std::size_t>(index)]->BecomeTarget(false);
    }
}

void zan_CTabbedSuperView::AddPage(const zan_CString& iText, zan_CView* iPage) {
    mTabView->AddTab(iText);
    mPages.push_back(iPage);
    SelectPage(mTabView->GetCurrentIndex());
}

void zan_CTabbedSuperView::RemovePage(std::int32_t iIndex) {
    if (mTabView == nullptr || iIndex < 0 || iIndex >= static_cast<std::int32_t>(mPages.size())) {
        return;
    }
    zan_CView* page = mPages[static_cast<std::size_t>(iIndex)];
    mPages.erase(mPages.begin() + iIndex);
    mTabView->RemoveTab(iIndex);
    // Its destructor takes it out of the subviews and passes the keyboard on.
    delete page;
    SelectPage(mTabView->GetCurrentIndex());
}

void zan_CTabbedSuperView::LayoutPages() {
    if (mTabView != nullptr) {
        mTabView->ResetLayout();
    }
    zan_SRect bounds;
    GetPageBounds(bounds);
    for (zan_CView* page : mPages) {
        if (page != nullptr) {
            page->SetOrigin(zan_SPoint(bounds.left, bounds.top));
            page->SetSize(zan_SPoint(bounds.right - bounds.left, bounds.bottom - bounds.top));
        }
    }
    Invalidate();
}

void zan_CTabbedSuperView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kViewChangedCode && mTabView != nullptr) {
        SelectPage(mTabView->GetCurrentIndex());
    }
}

void zan_CTabbedSuperView::Draw(zan_CCanvas& ioCanvas) {
    if (mTabView == nullptr) {
        return;
    }
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect b;
    GetLocalBounds(b);
    zan_SRect t;
    mTabView->GetFrame(t);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    const zan_SColor white(255, 255, 255);
    zan_DrawRect(context, b, 2, zan_SFillStyle{mFaceColor, white, 0}, zan_kDefaultPen);
    const zan_SFillStyle highlight{colors.GetButtonHighlightColor(), white, 0};
    const zan_SFillStyle shadow{colors.GetButtonShadowColor(), white, 0};
    zan_DrawLine(context, zan_SPoint(t.left, t.bottom), zan_SPoint(t.left, b.bottom), 2, highlight,
                 zan_kDefaultPen);
    zan_DrawLine(context, zan_SPoint(t.left, b.bottom - 1), zan_SPoint(t.right, b.bottom - 1), 2, shadow,
                 zan_kDefaultPen);
    zan_DrawLine(context, zan_SPoint(t.right - 1, t.bottom - 1), zan_SPoint(t.right - 1, b.bottom - 1), 2,
                 shadow, zan_kDefaultPen);
}
