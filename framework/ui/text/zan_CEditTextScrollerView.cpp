// zan_CEditTextScrollerView: a scroller view with a vertical bar over the lines of an edit view.
#include "zan_CEditTextScrollerView.h"

#include "zan_CEditView.h"
#include "framework/ui/views/zan_CScroller.h"
#include "zan_CTextScrollInfo.h"

// Joins a scroller view to the lines of an edit view through a text scroll info. The info starts
// without a view, and SetScrolledView supplies it.
zan_CEditTextScrollerView::zan_CEditTextScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                     std::uint32_t iId)
    : zan_CScrollerView(iSuperView, iBounds, iId, nullptr, std::make_unique<zan_CTextScrollInfo>(nullptr)) {}

zan_CEditTextScrollerView::~zan_CEditTextScrollerView() = default;

void zan_CEditTextScrollerView::SetScrolledView(zan_CView* iView) {
    zan_CScrollerView::SetScrolledView(iView);
    // The info is in the scroller once there is one, and held by this view until then.
    zan_CScrollInfo* held = GetScroller() != nullptr ? GetScroller()->GetInfo(2) : PrivHeldInfo(2);
    if (auto* info = dynamic_cast<zan_CTextScrollInfo*>(held)) {
        info->SetTextView(dynamic_cast<zan_CEditView*>(iView));
    }
}
