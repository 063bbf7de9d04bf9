// zo_CDeleteComponentCommand: the undoable removal of a component and its frame from a document.
#include "zo_CDeleteComponentCommand.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "app/shell/container/zan_SetKindUndoRedoText.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"

namespace {

constexpr std::int32_t kTextList = 129;
static_assert(zan_UsesStringItems(kTextList, 20, 21));

} // namespace

zo_CDeleteComponentCommand::zo_CDeleteComponentCommand(zan_MCommandOwner* iOwner,
                                                       cdc_CComponentContainer& ioComponents,
                                                       zan_CComponentFrame& ioFrame)
    : zan_CStreamedObjectCommand(&ioFrame, iOwner, 1, true, true), mComponents(ioComponents),
      mComponent(ioFrame.GetContainerEntry()), mFrameClassCode(ioFrame.GetStoredClassCode()),
      mWindow(ioFrame.GetWindowHandle()), mFrames(cdc_GetFrameContainer(mWindow)) {
    mLink.Set(&ioFrame);
    zan_SetKindUndoRedoText(*this, 20, mComponent);
}

zo_CDeleteComponentCommand::~zo_CDeleteComponentCommand() = default;

void zo_CDeleteComponentCommand::DoIt() {
    zan_CComponentFrame* frame = mLink.FindFrame();
    // The frame as it is when it goes (a redo may take a frame moved since the undo).
    if (frame != nullptr)
        mState.Capture(*frame);
    if (mComponent != nullptr)
        mHeld = mComponents.RemoveComponent(*mComponent);
    if (frame != nullptr)
        cdc_DeleteFrame(frame);
    mLink.Clear();
    mObject = nullptr;
}

void zo_CDeleteComponentCommand::RestoreBefore() {
    if (!mHeld || mFrames == nullptr)
        return;
    const std::uint32_t key = mHeld->GetKey();
    if (!mComponents.AddComponentWithKey(mHeld, key, 0))
        return;
    std::unique_ptr<zan_CComponentFrame> frame = cdc_CFrameArchiver::Get().Create(mFrameClassCode, mWindow);
    if (!frame)
        return;
    mObject = frame.get();
    // The kept state is read, not exchanged: exchanged, it would be the new frame's blank one, and a
    // second undo would bring back a frame of no size that names no component.
    mState.Restore(*frame);
    // Built once, as a frame made or read is: what a frame links when its views first stand (a scroller's
    // headers, its handlers) would not hold for the views of a second build.
    frame->RebuildContent();
    const zan_SPoint stored = frame->GetLocation();
    const zan_SPoint corner = mFrames->GetBounds().TopLeft();
    zan_CComponentFrame& added = *frame;
    mFrames->AddFrame(std::move(frame));
    mFrames->MoveFrameTo(added, zan_SPoint(stored.h + corner.h, stored.v + corner.v));
    mFrames->SetCurrentFrame(&added);
    mLink.Set(&added);
}

void zo_CDeleteComponentCommand::RestoreAfter() {
    DoIt();
}
