// The view of a summary table's column or row header.
#include "zo_CMTHeaderView.h"

#include "zo_CMTHeaderLayout.h"

#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

zo_CMTHeaderView::zo_CMTHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                   zo_CMTModel& ioModel)
    : zan_CTableView(iSuperView, iBounds, iId), mModel(ioModel) {
    // The view sets its own binding, so code that places it needs no separate call for this.
    SetBinding(0x27);
}

zo_CMTHeaderView::~zo_CMTHeaderView() = default;

// Null when the view has no layout helper or one of another class, so a caller tests the result
// before using it.
zo_CMTHeaderLayout* zo_CMTHeaderView::GetHeaderLayout() const {
    return dynamic_cast<zo_CMTHeaderLayout*>(GetLayoutHelper());
}

void zo_CMTHeaderView::Draw(zan_CCanvas& ioCanvas) {
    // The base class draws the cells first, so the outline below lies over them and is not painted
    // away.
    zan_CTableView::Draw(ioCanvas);
    if (GetScroller() != nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_DrawRect(context, bounds, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
}
