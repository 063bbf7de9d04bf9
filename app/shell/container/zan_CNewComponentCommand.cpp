// zan_CNewComponentCommand: the undoable creation of a component and its frame on a document page.
#include "zan_CNewComponentCommand.h"

#include "cdc_CComponentArchiver.h"
#include "cdc_CComponentContainer.h"
#include "cdc_CFrameContainer.h"
#include "zan_SetKindUndoRedoText.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "platform/zan_UWindowHelpers.h"

#include <stdexcept>

// The component passes back and forth between this command and the document: mHeld owns it while
// it is out, and mComponent points to it in both states. DoIt makes it and adds it with a frame
// through CreateFrame, UndoIt destroys the frame and takes the component back, and RedoIt sends
// the same component through CreateFrame again for a new frame. mLink leads to the current frame.
// The constructor only records its arguments; the component is made in DoIt.
zan_CNewComponentCommand::zan_CNewComponentCommand(zan_MCommandOwner* iOwner,
                                                   cdc_CComponentContainer& ioComponents,
                                                   cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode,
                                                   const zan_SRect& iRect, std::uint32_t iFlags)
    : zan_CCommand(iOwner, 1, true, true), mComponents(&ioComponents), mFrames(&ioFrames),
      mClassCode(iClassCode), mRect(iRect), mFlags(iFlags) {}

zan_CNewComponentCommand::~zan_CNewComponentCommand() = default;

std::unique_ptr<zan_CComponent> zan_CNewComponentCommand::CreateComponent(std::uint32_t iClassCode,
                                                                          const zan_CStorageSpec& iSpec) {
    return cdc_CComponentArchiver::Get().Create(iClassCode, iSpec);
}

void zan_CNewComponentCommand::SetTexts(const zan_CComponent& iComponent) {
    zan_SetKindUndoRedoText(*this, 18, &iComponent);
}

zan_HWND zan_CNewComponentCommand::GetDocumentViewOf(zan_HWND iWindow) {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    return face != nullptr ? face->GetDocumentWindowOfWindow(iWindow) : nullptr;
}

cdc_CFrameContainer* zan_CNewComponentCommand::GetFrameContainerOf(zan_HWND iWindow) {
    const zan_HWND view = GetDocumentViewOf(iWindow);
    return view != nullptr ? cdc_GetFrameContainer(view) : nullptr;
}

void zan_CNewComponentCommand::NewFrameRectFor(zan_SRect& oRect, zan_HWND iWindow, const zan_SRect& iRect) {
    const cdc_CFrameContainer* frames = GetFrameContainerOf(iWindow);
    oRect = frames != nullptr
                ? frames->NewFrameRect(zan_SPoint(0, 0), zan_SPoint(iRect.Width(), iRect.Height()), false)
                : iRect;
}

zan_HWND zan_CNewComponentCommand::GetWindowArgument() const {
    return mFrames->GetHostWindow();
}

// Searches by component reference instead of keeping a frame pointer, because undo destroys the
// frame and redo makes another one for the same component.
zan_CComponentFrame* zan_CNewComponentCommand::FindFrame() const {
    if (mLink.IsEmpty())
        return nullptr;
    for (const auto& frame : mFrames->GetFrames()) {
        if (frame->GetComponentReference() == mLink.GetReference())
            return frame.get();
    }
    return nullptr;
}

void zan_CNewComponentCommand::DoIt() {
    // The rectangle stands in window coordinates of the page as it is scrolled now.
    cdc_GetScrollOrigin(GetWindowArgument(), mScrollOrigin);
    const zan_CStorageSpec spec(0, 0, mComponents);
    mHeld = CreateComponent(mClassCode, spec);
    if (!mHeld)
        throw std::runtime_error("no component for the class code");
    // Kept apart from mHeld, which CreateFrame empties when the document takes the component.
    mComponent = mHeld.get();
    SetTexts(*mComponent);
    InitComponent(*mComponent);
    zan_CComponentFrame* frame = nullptr;
    try {
        frame = CreateFrame(*mComponent, mRect);
    } catch (...) {
        // The exception may come after the component was added to the document, so it is taken out
        // again before the exception goes on.
        PrivWithdraw();
        throw;
    }
    if (frame == nullptr) {
        PrivWithdraw();
        throw std::runtime_error("no frame for the new component");
    }
    // Must be set before ShowNewFrame, which finds the frame through the link.
    mLink.Set(frame);
    ShowNewFrame();
}

// An empty mHeld means that the document has the component and it must be fetched back. If the
// command still holds it, as after a refused add, there is nothing to remove.
void zan_CNewComponentCommand::PrivWithdraw() {
    // A component without a frame is not made: the document goes back to how it was.
    if (!mHeld && mComponent != nullptr)
        mHeld = mComponents->RemoveComponent(*mComponent);
}

zan_CComponentFrame* zan_CNewComponentCommand::CreateFrame(zan_CComponent& ioComponent,
                                                           const zan_SRect& iRect) {
    // Clears the current frame before the new one is made; with the keep flag, neither this nor
    // the activation at the end takes place.
    if ((mFlags & kKeepActiveFlag) == 0)
        mFrames->ClearCurrentFrame();
    // Only a component still held here is added. One already in the document just gets a frame.
    if (mHeld.get() == &ioComponent) {
        // After an undo the component goes back under the key it had; a refused one stays held.
        const std::uint32_t key = ioComponent.GetKey();
        // Key 0 marks a component that has not been given a key, so the container assigns one.
        // After an undo, a component with key 7 goes back under 7 at the position kept for that
        // key.
        if (key == 0) {
            if (mComponents->AddComponent(std::move(mHeld)) == 0)
                return nullptr;
        } else if (!mComponents->AddComponentWithKey(mHeld, key, mComponents->GetKeptPosition(key)))
            return nullptr;
    }
    std::unique_ptr<zan_CComponentFrame> made(ioComponent.CreateFrame(GetWindowArgument(), iRect));
    if (!made)
        return nullptr;
    // Taken before the move below, which leaves the unique pointer empty.
    zan_CComponentFrame* frame = made.get();
    mFrames->AddFrame(std::move(made));
    // AddFrame's outcome is read by asking the container; the pointer is used further only if the
    // frame is held there.
    if (!mFrames->HoldsFrame(frame))
        return nullptr;
    // The flags are independent bits: 3 collapses the new frame and leaves the active one alone.
    if ((mFlags & kCollapseFlag) != 0)
        frame->Collapse();
    if ((mFlags & kKeepActiveFlag) == 0)
        mFrames->SetCurrentFrame(frame);
    return frame;
}

// Does nothing when the link leads to no frame, so RedoIt can call it without checking what
// CreateFrame returned.
void zan_CNewComponentCommand::ShowNewFrame() {
    zan_CComponentFrame* frame = FindFrame();
    if (frame == nullptr)
        return;
    if (cdc_CContainerInterface* face = cdc_GetContainerInterface())
        (void)face->ScrollFrameIntoView(frame);
    // Posted after the scrolling, to the frame's own window.
    zan_PostCommand(frame->GetWindowHandle(), kShowNewFrameCommand);
}

void zan_CNewComponentCommand::UndoIt() {
    PrepareUndo();
    // The frame goes before its component and is destroyed at the end of this statement, as
    // nothing else takes it over.
    if (zan_CComponentFrame* frame = FindFrame())
        std::unique_ptr<zan_CComponentFrame> removed = mFrames->RemoveFrame(*frame);
    // Cleared only after FindFrame has used it; from here until a redo, FindFrame answers none.
    mLink.Clear();
    // The held check keeps a component that is already out of the document from being removed
    // twice.
    if (mComponent != nullptr && !mHeld)
        mHeld = mComponents->RemoveComponent(*mComponent);
}

void zan_CNewComponentCommand::RedoIt() {
    // Without an earlier do there is no component to bring back.
    if (mComponent == nullptr)
        return;
    // Frames stand in window coordinates: a page scrolled since the do moves the rectangle with it, so
    // that the frame comes back to its place on the page.
    zan_SPoint origin;
    cdc_GetScrollOrigin(GetWindowArgument(), origin);
    zan_SRect rect = mRect;
    // A rectangle taken at left 100 with scroll origin 0 is shifted by 0 - 40 when the page now
    // stands at 40, so the frame is made at 60. mRect and mScrollOrigin stay unchanged, so each
    // redo starts from the same pair.
    rect.Offset(mScrollOrigin.h - origin.h, mScrollOrigin.v - origin.v);
    mLink.Set(CreateFrame(*mComponent, rect));
    ShowNewFrame();
}
