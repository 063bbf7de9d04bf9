// zo_CImportPanelView: the inspector panel of an imported collection's origin.
#include "zo_CImportPanelView.h"

#include "app/collections/zo_CCollectionOrigin.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/controls/zan_CButtonNotification.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "framework/ui/views/zan_CViewContext.h"

zo_CImportPanelView::zo_CImportPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                         zo_CCollectionOrigin* iOrigin)
    : zo_COriginPanelView(iSuperView, iBounds, iOrigin, nullptr) {
    // A panel may be built without an origin, or for one without a collection. There is then no
    // lock to follow.
    if (iOrigin != nullptr && iOrigin->GetCollection() != nullptr)
        ListenTo(iOrigin->GetCollection(), zo_kLockChanged);
}

zo_CImportPanelView::~zo_CImportPanelView() {
    // Ends all listening while the panel is still whole, so no notification arrives during its
    // destruction.
    StopListeningToAllNotifiers();
}

void zo_CImportPanelView::CreateSubViews() {
    mReplaceBox = new zan_CCheckBoxView(this, zan_SRect(4, 40, 200, 60), kReplaceBoxId,
                                        zan_CString("Replace existing cases"));
    // The box takes over the origin's flag before the panel starts listening to it, so this first
    // setting is not handled as a click. Without an origin the box keeps its initial state.
    if (zo_CCollectionOrigin* origin = GetOrigin())
        mReplaceBox->SetState(origin->GetReplaceCases());
    ListenTo(mReplaceBox, zan_kViewChangedCode);
    mImportButton = new zan_CTextButtonView(this, zan_SRect(150, 70, 250, 94), kImportButtonId,
                                            zan_CString("Import Again"));
    ListenTo(mImportButton, zan_kViewChangedCode);
    // Later updates come only with a lock change, so the state at the time of creation has to be
    // applied here.
    PrivUpdateButton();
}

void zo_CImportPanelView::PrivUpdateButton() {
    // The constructor already listens for lock changes, but the button exists only after
    // CreateSubViews, so a notification in between finds none.
    if (mImportButton != nullptr)
        mImportButton->SetClickable(!IsCollectionLocked());
}

void zo_CImportPanelView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    const zan_SFillStyle face(colors.GetButtonFaceColor(), zan_SColor(255, 255, 255), 0);
    // The pane is painted first because the text goes on top of it. What the text says comes from
    // the derived class through GetDescription.
    zan_DrawRect(context, bounds, 2, face, zan_kDefaultPen);
    zan_CString description;
    GetDescription(description);
    zan_SRect box = bounds;
    box.Inset(4, 4);
    const zan_SFillStyle textFill(colors.GetWindowTextColor(), colors.GetWindowColor(), 1);
    zan_DrawTextInBox(context, description, box, zan_GetDefaultTextStyles().GetPlainStyle(),
                      zan_CTextAlignment(0, 0), 1, textFill, zan_kDefaultPen);
}

void zo_CImportPanelView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kLockChanged:
        PrivUpdateButton();
        return;
    case zan_kViewChangedCode:
        ButtonClicked(ioNotification);
        return;
    case zan_kNotifierDyingCode:
        return;
    default:
        return;
    }
}

// Handles both controls, as either one sends the same changed code. If neither source below gives
// an id, it stays 0, matches no control and nothing happens.
void zo_CImportPanelView::ButtonClicked(zan_CNotification& ioNotification) {
    // The sending view names the action; a button notification carries its id too.
    std::uint32_t id = 0;
    if (const auto* view = dynamic_cast<const zan_CView*>(ioNotification.GetSender()))
        id = view->GetId();
    else if (const auto* button = dynamic_cast<const zan_CButtonNotification*>(&ioNotification))
        id = button->GetViewId();
    zo_CCollectionOrigin* origin = GetOrigin();
    if (origin == nullptr)
        return;
    if (id == kReplaceBoxId && mReplaceBox != nullptr) {
        // The flag is read back from the origin after it is set, and only a real difference is
        // marked as a change. A notification that leaves the flag as it was does not mark
        // anything.
        const bool before = origin->GetReplaceCases();
        origin->SetReplaceCases(mReplaceBox->GetState());
        if (origin->GetReplaceCases() != before)
            MarkSettingChanged();
    } else if (id == kImportButtonId && !IsCollectionLocked()) {
        // The lock is asked again just before the run, because this method can be called without
        // the button being clickable. If there is no command owner, an internet origin only
        // recomputes its formulas.
        origin->Run(GetWindowHandle(), GetCommandOwner());
    }
}
