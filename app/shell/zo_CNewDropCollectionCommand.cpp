// zo_CNewDropCollectionCommand: the undoable making of the collection a page drop imports into.
#include "zo_CNewDropCollectionCommand.h"

#include "container/cdc_CComponentContainer.h"
#include "container/cdc_CFrameContainer.h"
#include "zo_CDropPlaceholder.h"

#include "framework/core/zan_CComponent.h"
#include "framework/ui/zan_CComponentFrame.h"

namespace {

// Adds a placeholder component to the document and shows it in a collapsed frame, as a command
// that can be undone. DoIt records the key and position the container gave the component. UndoIt
// removes the frame and moves the component into mHeld, and RedoIt offers it back with that same
// key and position. Whether mHeld is empty tells the two states apart, which GetComponent relies
// on.
constexpr double kCollapsedWidth = 60;
constexpr double kCollapsedHeight = 56;

} // namespace

zo_CNewDropCollectionCommand::zo_CNewDropCollectionCommand(zan_MCommandOwner* iOwner,
                                                           cdc_CComponentContainer& ioComponents,
                                                           cdc_CFrameContainer& ioFrames, const zan_SPoint& iPagePoint)
    : zan_CCommand(iOwner, zan_CUndoAction::kCommand, true, true), mComponents(&ioComponents), mFrames(&ioFrames),
      mPagePoint(iPagePoint) {}

zo_CNewDropCollectionCommand::~zo_CNewDropCollectionCommand() = default;

zan_CComponent* zo_CNewDropCollectionCommand::GetComponent() const {
    return mKey != 0 && mHeld == nullptr ? mComponents->GetComponent(mKey) : nullptr;
}

void zo_CNewDropCollectionCommand::PrivShowFrame(zan_CComponent& ioComponent) {
    const zan_SRect bounds = mFrames->GetBounds();
    // The page point counts from the corner of the frame container's bounds, so that corner is
    // added: page (10, 20) with bounds starting at (-100, 0) gives window (-90, 20).
    const zan_SPoint windowPoint(mPagePoint.h + bounds.left, mPagePoint.v + bounds.top);
    const zan_SRect rect = mFrames->NewFrameRect(windowPoint, zan_SPoint(kCollapsedWidth, kCollapsedHeight), false);
    std::unique_ptr<zan_CComponentFrame> frame(ioComponent.CreateFrame(mFrames->GetHostWindow(), rect));
    if (frame == nullptr)
        return;
    // Taken before the move, which leaves the local pointer null.
    zan_CComponentFrame& shown = *frame;
    mFrames->AddFrame(std::move(frame));
    shown.Collapse();
}

void zo_CNewDropCollectionCommand::DoIt() {
    auto component = std::make_unique<zo_CDropPlaceholder>(mComponents);
    zan_CComponent& made = *component;
    mKey = mComponents->AddComponent(std::move(component));
    mPosition = mComponents->GetKeptPosition(mKey);
    PrivShowFrame(made);
}

void zo_CNewDropCollectionCommand::UndoIt() {
    zan_CComponent* component = GetComponent();
    if (component == nullptr)
        return;
    for (const auto& frame : mFrames->GetFrames()) {
        if (frame->GetComponentReference().GetComponentKey() == mKey) {
            (void)mFrames->RemoveFrame(*frame);
            // The walk must end here, because the removal may change the list being walked.
            break;
        }
    }
    mHeld = mComponents->RemoveComponent(*component);
}

void zo_CNewDropCollectionCommand::RedoIt() {
    if (mHeld == nullptr)
        return;
    // Bound before the call, since mHeld no longer holds the component once the container has
    // taken it.
    zan_CComponent& component = *mHeld;
    if (mComponents->AddComponentWithKey(mHeld, mKey, mPosition))
        PrivShowFrame(component);
}
