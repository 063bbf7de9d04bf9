/*
 * Makes the text component that describes a graph, takes over a text already there for the view,
 * and deletes the component through its document. Created and adopted texts alike end up as a
 * zo_CGraphControlText listening to the notifier for description changes. The view, maker and
 * notifier are held as plain pointers and not owned, so they must stay alive as long as the
 * handler uses them.
 */
#include "zo_CGraphControlTextHandler.h"

#include "app/graphs/model/zo_CGraphControlText.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/text/zan_MMakesControlText.h"

zo_CGraphControlTextHandler::zo_CGraphControlTextHandler(zan_CView& ioView, zan_MMakesControlText& ioMaker,
                                                         zan_MNotifier& ioNotifier)
    : mView(&ioView), mMaker(&ioMaker), mNotifier(&ioNotifier) {}

zo_CGraphControlTextHandler::~zo_CGraphControlTextHandler() = default;

void zo_CGraphControlTextHandler::CreateTextComponent() {
    auto text = std::make_unique<zo_CGraphControlText>();
    // Filling and listening come before the hand-over, because the local pointer is empty once the
    // text has been moved.
    mMaker->FillControlText(*text);
    text->ListenTo(mNotifier, zo_kGraphDescriptionChangedCode);
    MakeTextComponent(*mView, mNotifier, std::move(text));
}

void zo_CGraphControlTextHandler::FindTextComponent() {
    // With no text to adopt nothing is made. The new text isn't filled here as in
    // CreateTextComponent; the maker goes to RefillTakenText instead.
    if (zan_CControlTextComponent* taken = AdoptTextOf(*mView)) {
        auto text = std::make_unique<zo_CGraphControlText>();
        text->ListenTo(mNotifier, zo_kGraphDescriptionChangedCode);
        RefillTakenText(*taken, std::move(text), *mMaker, mNotifier);
    }
}

void zo_CGraphControlTextHandler::DeleteTextComponent() {
    zan_CComponentFrame* frame = GetTextFrame();
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    zan_CComponent* component = frame != nullptr ? frame->GetContainerEntry() : nullptr;
    if (face == nullptr || component == nullptr)
        return;
    cdc_CComponentContainer* components =
        face->GetComponentContainer(component->GetReference().GetDocumentKey());
    // The cast gives null both for no frame container and for one of another kind, so the check
    // below covers both.
    auto* frames = dynamic_cast<cdc_COverlapFrameContainer*>(
        face->GetFrameContainer(face->GetDocumentWindowOfFrame(frame)));
    if (components == nullptr || frames == nullptr)
        return;
    // The document's deletion: the component and its frame go as one undoable step. The document owns it:
    // the component it deletes lives on only inside the command, so it can't be the command's owner.
    auto* document = dynamic_cast<zan_MCommandOwner*>(components);
    if (document == nullptr)
        return;
    zo_CDeleteComponentHandler deletion(document, *components, *frames);
    deletion.DeleteFrameComponent(*frame);
}
