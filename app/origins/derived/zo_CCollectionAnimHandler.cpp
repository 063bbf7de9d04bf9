// zo_CCollectionAnimHandler: a collection frame's part in animating its collection's runs.
#include "zo_CCollectionAnimHandler.h"

#include "zo_CSimAnimController.h"
#include "zo_CSimulationModel.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "framework/core/zan_CNotification.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "platform/zan_UWindowHelpers.h"

// Keeps an animation controller in step with the origin of a frame's collection and repaints
// windows while a simulation runs. A change of origin, announced by the content, leads to
// PrivRebuildController, which subscribes to the new origin's run notices and attaches a
// controller if the source has a frame in the same container.
zo_CCollectionAnimHandler::zo_CCollectionAnimHandler(zo_CCollectionFrame& ioFrame) : mFrame(ioFrame) {
    if (zo_CCollectionContent* content = mFrame.GetContent())
        ListenTo(static_cast<zan_MNotifier&>(*content), zo_kOriginChanged);
    PrivRebuildController();
}

zo_CCollectionAnimHandler::~zo_CCollectionAnimHandler() {
    mController.reset();
    StopListeningToAllNotifiers();
}

void zo_CCollectionAnimHandler::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kOriginChanged:
        PrivRebuildController();
        return;
    case zo_kSimRunBegins:
    case zo_kSimFetched:
        // The run does not return to the event loop: the boxes show the cases added so far this way.
        zan_EnumAllWindows();
        return;
    default:
        return;
    }
}

void zo_CCollectionAnimHandler::PrivRebuildController() {
    // Dropped before the checks, so that each early return below leaves no controller tied to a
    // former origin or source frame.
    mController.reset();
    zo_CCollectionContent* content = mFrame.GetContent();
    if (content == nullptr)
        return;
    zo_CCollectionOrigin& origin = content->GetOrigin();
    // Subscribed before the controller, so that the windows are repainted before the icons move.
    if (auto* notifier = dynamic_cast<zan_MNotifier*>(&origin);
        notifier != nullptr && !notifier->IsRegistered(this, zo_kSimFetched)) {
        // The two codes are registered together, so the test for one covers both and a rebuild
        // with the same origin does not subscribe twice. The subscription stays even if no source
        // frame is found, so the repainting does not depend on a controller.
        ListenTo(*notifier, zo_kSimRunBegins);
        ListenTo(*notifier, zo_kSimFetched);
    }
    zan_CComponentFrame* source = PrivFindSourceFrame(origin);
    if (source == nullptr)
        return;
    mController.reset(origin.CreateAnimationController());
    // An origin may offer no controller; the pointer then stays null.
    if (mController)
        mController->Attach(*source, mFrame);
}

zan_CComponentFrame* zo_CCollectionAnimHandler::PrivFindSourceFrame(zo_CCollectionOrigin& ioOrigin) const {
    auto* derived = dynamic_cast<zo_CDerivedCollectionOrigin*>(&ioOrigin);
    if (derived == nullptr)
        return nullptr;
    const zan_CComponentReference& source = derived->GetSourceReference();
    // A zero in either key counts as having no source.
    if (source.GetDocumentKey() == 0 || source.GetComponentKey() == 0)
        return nullptr;
    cdc_CFrameContainer* frames = cdc_GetFrameContainer(mFrame.GetWindowHandle());
    if (frames == nullptr)
        return nullptr;
    for (const auto& frame : frames->GetFrames())
        if (frame->GetComponentReference() == source)
            return frame.get();
    return nullptr;
}
