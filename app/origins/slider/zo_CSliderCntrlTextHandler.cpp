// Opens the slider's editable text below its frame on a double click.
#include "zo_CSliderCntrlTextHandler.h"

#include "zo_CSliderView.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextComponent.h"

#include <memory>

// Connects a slider view to the separate text component that edits it. Clicks go to the view
// first, and those it declines reach the inherited handler. The view fills a newly made text,
// while a text already on the page is adopted and refilled. Removal goes through the document's
// delete command.
zo_CSliderCntrlTextHandler::zo_CSliderCntrlTextHandler(zo_CSliderView& ioView) : mView(&ioView) {}

zo_CSliderCntrlTextHandler::~zo_CSliderCntrlTextHandler() = default;

bool zo_CSliderCntrlTextHandler::DoMouseDown(zan_CMouseEvent& iEvent) {
    // The short circuit matters: once the view returns true, the inherited handler never sees the
    // click.
    return mView->DoMouseDown(iEvent) || zan_CControlTextHandler::DoMouseDown(iEvent);
}

void zo_CSliderCntrlTextHandler::CreateTextComponent() {
    auto text = std::make_unique<zan_CControlText>();
    mView->FillControlText(*text);
    MakeTextComponent(*mView, mView, std::move(text));
}

void zo_CSliderCntrlTextHandler::FindTextComponent() {
    // A null result means there was no text to adopt, and nothing is made in its place.
    if (zan_CControlTextComponent* taken = AdoptTextOf(*mView))
        RefillTakenText(*taken, std::make_unique<zan_CControlText>(), *mView, mView);
}

void zo_CSliderCntrlTextHandler::DeleteTextComponent() {
    zan_CComponentFrame* frame = GetTextFrame();
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    // The component is reached through its frame, and its reference gives the document key needed
    // to find the right container.
    zan_CComponent* component = frame != nullptr ? frame->GetContainerEntry() : nullptr;
    if (face == nullptr || component == nullptr)
        return;
    cdc_CComponentContainer* components =
        face->GetComponentContainer(component->GetReference().GetDocumentKey());
    auto* frames = dynamic_cast<cdc_COverlapFrameContainer*>(
        face->GetFrameContainer(face->GetDocumentWindowOfFrame(frame)));
    // Both containers are needed for the deletion; if either is missing, the text stays as it is.
    if (components == nullptr || frames == nullptr)
        return;
    // The document owns the deletion: the component it deletes lives on only inside the command, so it
    // can't be the command's owner.
    auto* document = dynamic_cast<zan_MCommandOwner*>(components);
    if (document == nullptr)
        return;
    zo_CDeleteComponentHandler deletion(document, *components, *frames);
    deletion.DeleteFrameComponent(*frame);
}
