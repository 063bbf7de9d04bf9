// zo_CStackedFormulaView: the formulas of one formula list as a numbered column of function views.
#include "zo_CStackedFormulaView.h"

#include "zo_CExpressionView.h"
#include "zo_CFunctionView.h"

#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CSelectableView.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"

// Turns one formula list of the owner into child views and keeps them in step with it through
// notifications. The constructor subscribes to the owner if that object is also a notifier; it
// makes no views itself, which is left to Rebuild. ReceiveNotification answers the owner's codes
// with a full Rebuild or a mere repaint. Rebuild also subscribes to each new view's mouse-down, so
// a click arrives at the same ReceiveNotification and moves the selection.
zo_CStackedFormulaView::zo_CStackedFormulaView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                               std::uint32_t iId, zo_MFormulaListOwner* iOwner,
                                               std::int32_t iListSelector)
    : zan_CStackingSuperView(iSuperView, iFrame, iId), mOwner(iOwner), mListSelector(iListSelector) {
    if (auto* notifier = dynamic_cast<zan_MNotifier*>(mOwner))
        for (std::uint32_t code : {zo_CExpressionView::kFormulaListChanged, zo_kFormulaInsertedCode,
                                   zo_kFormulaRemovedCode, zo_kSourceRemoved, zo_kSourceChanged})
            ListenTo(notifier, code);
}

zo_CStackedFormulaView::~zo_CStackedFormulaView() = default;

void zo_CStackedFormulaView::SetLabelString(std::int32_t iList, std::int32_t iItem) {
    mLabelList = iList;
    mLabelItem = iItem;
}

void zo_CStackedFormulaView::Rebuild() {
    // Set before the old views go, so that an extent report arriving while views are deleted or
    // made is answered with false.
    mRebuilding = true;
    DeleteSubViews();
    // Without an owner or a list the count is 0: the old views are still removed and the column
    // ends up empty.
    zo_MFormulaList* list = mOwner ? mOwner->GetFormulaList(mListSelector) : nullptr;
    const std::int16_t count = list ? list->CountFormulas() : 0;
    for (std::int16_t i = 0; i < count; ++i) {
        // A view is given its position, not its formula, so an insertion or removal shifts what
        // later positions mean; that is why the whole column is made again.
        auto* view = new zo_CFunctionView(this, zan_SRect(), mOwner, mListSelector, i, 0);
        view->SetLabel(static_cast<std::int16_t>(mLabelList), static_cast<std::int16_t>(mLabelItem));
        ListenTo(view, zan_kSelectableMouseDown);
    }
    // Cleared so that later extent changes restack again; the call below names the base class and
    // so passes by the override.
    mRebuilding = false;
    (void)zan_CStackingSuperView::SubViewExtentChanged(nullptr);
    Invalidate();
}

bool zo_CStackedFormulaView::SubViewExtentChanged(zan_CView* iView) {
    // While the column is made, one restack at the end serves every new view.
    return !mRebuilding && zan_CStackingSuperView::SubViewExtentChanged(iView);
}

void zo_CStackedFormulaView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kFormulaInsertedCode:
    case zo_kFormulaRemovedCode:
    case zo_kSourceRemoved:
    case zo_kSourceChanged:
        Rebuild();
        break;
    case zo_CExpressionView::kFormulaListChanged:
        Invalidate();
        break;
    case zan_kSelectableMouseDown:
        // Both sides are compared as zan_MNotifier pointers, because pointers to different bases
        // of one object may differ. A click on the second of three views sets false, true, false.
        for (zan_CView* view : GetSubViews())
            if (auto* selectable = dynamic_cast<zan_CSelectableView*>(view))
                selectable->SetSelected(static_cast<const zan_MNotifier*>(selectable) == ioNotification.GetSender());
        break;
    default:
        break;
    }
}
