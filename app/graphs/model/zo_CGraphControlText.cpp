/*
 * Rebuilds the text's nuggets from the notification's sender when the description code arrives,
 * and leaves other codes to the base class.
 */
#include "zo_CGraphControlText.h"

#include "framework/core/zan_CNotification.h"
#include "framework/ui/text/zan_CTextNugget.h"
#include "framework/ui/text/zan_MMakesControlText.h"

zo_CGraphControlText::~zo_CGraphControlText() = default;

void zo_CGraphControlText::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zo_kGraphDescriptionChangedCode) {
        zan_CControlText::ReceiveNotification(ioNotification);
        return;
    }
    auto* maker = dynamic_cast<zan_MMakesControlText*>(ioNotification.GetSender());
    // One by one: removing them all at once would also end the text's subscriptions to the view.
    while (!HasNoNuggets())
        (void)RemoveNugget(NuggetAt(0));
    // A sender that makes no control text leaves the text empty, and the change is still
    // broadcast.
    if (maker != nullptr) {
        // Filled apart, then emptied from the front, so nuggets A, B, C are appended in that
        // order.
        zo_CGraphControlText fresh;
        maker->FillControlText(fresh);
        while (!fresh.HasNoNuggets())
            (void)AppendNugget(fresh.RemoveNugget(fresh.NuggetAt(0)));
    }
    BroadcastCode(zan_kControlTextChanged);
}
