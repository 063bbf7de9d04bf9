// zo_CStackAttributesPanelView: the "Stack" tab of a stacked collection's inspector.
#include "zo_CStackAttributesPanelView.h"

#include "zo_CStackAttributesOrigin.h"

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
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/text/zan_CSimpleEditView.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "framework/ui/views/zan_CViewContext.h"

namespace {

// Lays out an explanation, two labelled name fields and a button in one column, then turns their
// notifications into changes of the origin. The names live in the origin: the fields are filled
// from it when the subviews are made, and one shared step writes them back when an edit is
// accepted or the button is pressed. The button then also runs the stacking. The collection's lock
// holds back both paths and decides whether the button can be clicked.
constexpr std::int32_t kTextList = 579;
constexpr std::int16_t kNameLimit = 0x7C00;
constexpr std::uint16_t kFieldFlags = 9;

} // namespace

zo_CStackAttributesPanelView::zo_CStackAttributesPanelView(zan_CSuperView* iSuperView,
                                                           const zan_SRect& iBounds,
                                                           zo_CStackAttributesOrigin& ioOrigin)
    : zo_COriginPanelView(iSuperView, iBounds, &ioOrigin, nullptr), mStacker(ioOrigin) {
    // Without a collection there is no lock to listen to, and the button keeps the state it got
    // when the subviews were made.
    if (ioOrigin.GetCollection() != nullptr)
        ListenTo(ioOrigin.GetCollection(), zo_kLockChanged);
}

zo_CStackAttributesPanelView::~zo_CStackAttributesPanelView() {
    StopListeningToAllNotifiers();
}

void zo_CStackAttributesPanelView::CreateSubViews() {
    // The button is made last, so a non-null pointer means the whole set exists. A second pass
    // would add a duplicate of each view.
    if (mStackButton != nullptr)
        return;
    const zan_STextStyle& style = zan_GetDefaultTextStyles().GetPlainStyle();
    const zan_CTextAlignment alignment(0, 0);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    const zan_SFillStyle fill(colors.GetWindowTextColor(), colors.GetButtonFaceColor(), 1);
    zan_SRect r;
    GetLocalBounds(r);
    r.Inset(4, 4);
    r.right = 240;
    r.bottom = 50;
    auto* intro = new zan_CStaticTextView(this, r, zan_CString::LoadListItem(kTextList, 3), style,
                                          zan_FourCC("Intr"), alignment, fill);
    intro->SetAutoSize(true);
    // In a font that wraps the explanation to more lines than its place holds, the explanation grows and
    // everything below it moves down with it.
    intro->GrowToWrappedText();
    zan_SRect introFrame;
    intro->GetFrame(introFrame);
    // How far the explanation grew past its place, taken before r.bottom is overwritten. The place
    // ends at 50, which puts the end of the value field at 146. If the explanation ends at 74,
    // moved is 24, the field ends at 170 and the button starts at 174, so the gap of 4 stays.
    const double moved = introFrame.bottom - r.bottom;
    r.bottom = introFrame.bottom;
    auto next = [&r](double iGap) {
        r.top = r.bottom + iGap;
        r.bottom = r.top + 18;
    };
    next(8);
    (void)new zan_CStaticTextView(this, r, zan_CString::LoadListItem(kTextList, 4), style, zan_FourCC("GrSt"),
                                  alignment, fill);
    next(4);
    mGroupField = new zan_CSimpleEditView(this, r, mStacker.GetGroupName(), style, alignment, 0, kNameLimit,
                                          kFieldFlags);
    ListenTo(static_cast<zan_MNotifier*>(mGroupField), zan_kEditAccepted);
    next(8);
    (void)new zan_CStaticTextView(this, r, zan_CString::LoadListItem(kTextList, 5), style, zan_FourCC("VlSt"),
                                  alignment, fill);
    next(4);
    mValueField = new zan_CSimpleEditView(this, r, mStacker.GetValueName(), style, alignment, 0, kNameLimit,
                                          kFieldFlags);
    ListenTo(static_cast<zan_MNotifier*>(mValueField), zan_kEditAccepted);
    mStackButton = new zan_CTextButtonView(this, zan_SRect(150, 150 + moved, 250, 174 + moved),
                                           kStackButtonId, zan_CString::LoadListItem(kTextList, 6));
    ListenTo(static_cast<zan_MNotifier*>(mStackButton), zan_kViewChangedCode);
    // The lock may already be on, and then no change would announce it.
    PrivUpdateButton();
}

void zo_CStackAttributesPanelView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SFillStyle face(zan_GetSystemColors().GetButtonFaceColor(), zan_SColor(255, 255, 255), 0);
    zan_DrawRect(context, bounds, 2, face, zan_kDefaultPen);
}

void zo_CStackAttributesPanelView::PrivUpdateButton() {
    // The constructor starts listening before the subviews are made, so a lock change can arrive
    // while there is no button yet.
    if (mStackButton != nullptr)
        mStackButton->SetClickable(!IsCollectionLocked());
}

void zo_CStackAttributesPanelView::PrivTakeNames() {
    zan_CString group;
    mGroupField->GetText(group);
    zan_CString value;
    mValueField->GetText(value);
    // One changed name is enough to store both. With neither changed, the origin is left alone and
    // the setting is not marked as changed.
    if (group == mStacker.GetGroupName() && value == mStacker.GetValueName())
        return;
    mStacker.SetGroupName(group);
    mStacker.SetValueName(value);
    MarkSettingChanged();
}

void zo_CStackAttributesPanelView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kLockChanged:
        PrivUpdateButton();
        return;
    case zan_kEditAccepted:
        // PrivUpdateButton disables the button but not the fields, so an edit can still be
        // accepted under a lock and has to be turned away here.
        if (!IsCollectionLocked() && mGroupField != nullptr)
            PrivTakeNames();
        return;
    case zan_kViewChangedCode:
        if (!IsCollectionLocked() && mGroupField != nullptr) {
            // The names go into the origin before the run, so that it stacks under what the fields
            // hold now.
            PrivTakeNames();
            mStacker.Run(GetWindowHandle(), GetCommandOwner());
        }
        return;
    default:
        return;
    }
}
