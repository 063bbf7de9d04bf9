// zan_CPictureComponent: a picture on the page, and its frame.
#include "zan_CPictureComponent.h"

#include "zan_CPictureContent.h"
#include "zan_CPictureView.h"

#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CoreCodes.h"
#include "platform/zan_CPopupMenu.h"

// Puts a picture on the page: the component keeps it in a content object, and each frame shows it
// through one picture view. SetPicture stores a new picture and broadcasts the change, while
// CreateFrame builds a frame in steps and hands it over.
zan_CPictureComponent::zan_CPictureComponent(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) {
    InstallHelper();
}

zan_CPictureComponent::~zan_CPictureComponent() = default;

std::unique_ptr<zan_CComponent> zan_CPictureComponent::Create(const zan_CStorageSpec& iSpec) {
    return std::make_unique<zan_CPictureComponent>(iSpec.GetOwner());
}

std::unique_ptr<zan_CContent> zan_CPictureComponent::CreateContent() {
    return std::make_unique<zan_CPictureContent>();
}

zan_CPictureContent& zan_CPictureComponent::GetPictureContent() const {
    // The cast is unchecked and relies on the content being of the kind CreateContent makes.
    return static_cast<zan_CPictureContent&>(*GetContent());
}

void zan_CPictureComponent::SetPicture(const zan_CPicture& iPicture) {
    GetPictureContent().SetPicture(iPicture);
    // Sent after the content has changed, so a receiver that reads the picture in response gets
    // the new one.
    BroadcastCode(zan_kComponentChangedCode);
}

zan_CComponentFrame* zan_CPictureComponent::CreateFrame(zan_win_SWindowTag* iWindow,
                                                        const zan_SRect& iBounds) {
    // The smart pointer owns the frame until both steps below are done, so an exception in either
    // destroys it; after release the caller holds a plain pointer.
    auto frame = std::make_unique<zan_CPictureFrame>(*this, iWindow, iBounds);
    frame->FinishCreate();
    frame->RebuildContent();
    return frame.release();
}

zan_CPictureFrame::zan_CPictureFrame(zan_HWND iWindow) : zan_CComponentFrame(iWindow) {}

zan_CPictureFrame::zan_CPictureFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zan_CComponentFrame(iComponent, iWindow, iBounds) {}

zan_CPictureFrame::~zan_CPictureFrame() = default;

std::unique_ptr<zan_CComponentFrame> zan_CPictureFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zan_CPictureFrame>(iWindow);
}

zan_CPopupMenu* zan_CPictureFrame::GetContextMenu(zan_CMouseEvent& /*iEvent*/) {
    // No pointer to the menu is kept here, so each call makes a new one and leaves it to the
    // caller.
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), kContextMenu);
}

void zan_CPictureFrame::CreateSubViews() {
    // A second call must not add another view on top of the first.
    if (mView != nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    mView = new zan_CPictureView(this, bounds, zan_FourCC("pctv"));
}
