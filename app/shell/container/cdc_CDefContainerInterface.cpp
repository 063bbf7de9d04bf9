// cdc_CDefContainerInterface: the container interface's operations built on documents and frame containers.
#include "cdc_CDefContainerInterface.h"

#include "cdc_CComponentArchiver.h"
#include "cdc_CComponentContainer.h"
#include "cdc_CFrameContainer.h"
#include "framework/ui/trackers/zan_UDragKeep.h"

#include "framework/core/zan_CStorageSpec.h"

cdc_CDefContainerInterface::~cdc_CDefContainerInterface() = default;

zan_CComponent* cdc_CDefContainerInterface::NewComponent(std::uint32_t iDocumentKey,
                                                         std::uint32_t iClassCode) {
    cdc_CComponentContainer* container = GetComponentContainer(iDocumentKey);
    if (container == nullptr)
        return nullptr;
    const zan_CStorageSpec spec(zan_CStorageSpec::kNew, 0, container);
    std::unique_ptr<zan_CComponent> component = cdc_CComponentArchiver::Get().Create(iClassCode, spec);
    if (!component)
        return nullptr;
    zan_CComponent* made = component.get();
    return container->AddComponent(std::move(component)) != 0 ? made : nullptr;
}

void cdc_CDefContainerInterface::DeleteComponent(std::uint32_t iDocumentKey, zan_CComponent* iComponent) {
    cdc_CComponentContainer* container = GetComponentContainer(iDocumentKey);
    if (container == nullptr || iComponent == nullptr)
        return;
    std::unique_ptr<zan_CComponent> removed = container->RemoveComponent(*iComponent);
}

void cdc_CDefContainerInterface::DeleteComponentOfFrame(zan_CComponentFrame* iFrame) {
    if (iFrame == nullptr)
        return;
    zan_CComponent* component = iFrame->GetContainerEntry();
    const std::uint32_t documentKey = iFrame->GetComponentReference().GetDocumentKey();
    DeleteFrame(iFrame);
    if (component != nullptr)
        DeleteComponent(documentKey, component);
}

zan_CComponent* cdc_CDefContainerInterface::FirstComponent(std::uint32_t iDocumentKey) {
    cdc_CComponentContainer* container = GetComponentContainer(iDocumentKey);
    return container != nullptr ? container->FirstComponent() : nullptr;
}

zan_CComponent* cdc_CDefContainerInterface::NextComponent(std::uint32_t iDocumentKey,
                                                          zan_CComponent* iComponent) {
    cdc_CComponentContainer* container = GetComponentContainer(iDocumentKey);
    return container != nullptr && iComponent != nullptr ? container->NextComponent(*iComponent) : nullptr;
}

zan_CComponent* cdc_CDefContainerInterface::FirstComponentOfClass(std::uint32_t iDocumentKey,
                                                                  std::uint32_t iCode) {
    for (zan_CComponent* c = FirstComponent(iDocumentKey); c != nullptr; c = NextComponent(iDocumentKey, c)) {
        if (c->GetArchiveID() == iCode)
            return c;
    }
    return nullptr;
}

zan_CComponent* cdc_CDefContainerInterface::NextComponentOfClass(std::uint32_t iDocumentKey,
                                                                 zan_CComponent* iComponent,
                                                                 std::uint32_t iCode) {
    for (zan_CComponent* c = NextComponent(iDocumentKey, iComponent); c != nullptr;
         c = NextComponent(iDocumentKey, c)) {
        if (c->GetArchiveID() == iCode)
            return c;
    }
    return nullptr;
}

std::int32_t cdc_CDefContainerInterface::CountComponentsOfClass(std::uint32_t iDocumentKey,
                                                                std::uint32_t iCode) {
    cdc_CComponentContainer* container = GetComponentContainer(iDocumentKey);
    return container != nullptr ? container->CountOfClass(iCode) : 0;
}

bool cdc_CDefContainerInterface::HasComponent(std::uint32_t iDocumentKey, std::uint32_t iComponentKey) {
    return GetComponent(iDocumentKey, iComponentKey) != nullptr;
}

zan_CComponent* cdc_CDefContainerInterface::GetComponent(std::uint32_t iDocumentKey,
                                                         std::uint32_t iComponentKey) {
    cdc_CComponentContainer* container = GetComponentContainer(iDocumentKey);
    return container != nullptr ? container->GetComponent(iComponentKey) : nullptr;
}

zan_CComponent* cdc_CDefContainerInterface::ResolveReference(const zan_CComponentReference& iReference) {
    return GetComponent(iReference.GetDocumentKey(), iReference.GetComponentKey());
}

zan_CComponentFrame* cdc_CDefContainerInterface::MakeFrame(zan_HWND iWindow, zan_CComponent& ioComponent,
                                                           const zan_SRect& iBounds, bool /*iFlag*/) {
    cdc_CFrameContainer* container = GetFrameContainer(iWindow);
    std::unique_ptr<zan_CComponentFrame> frame(ioComponent.CreateFrame(iWindow, iBounds));
    if (!frame || container == nullptr)
        return nullptr;
    zan_CComponentFrame* made = frame.get();
    container->AddFrame(std::move(frame));
    return made;
}

void cdc_CDefContainerInterface::DeleteFrame(zan_CComponentFrame* iFrame) {
    if (iFrame == nullptr)
        return;
    if (cdc_CFrameContainer* container = GetFrameContainer(iFrame->GetWindowHandle())) {
        zan_DeleteFrameAfterDrag(container->RemoveFrame(*iFrame));
    }
}

bool cdc_CDefContainerInterface::WindowHoldsFrame(zan_HWND iWindow, const zan_CComponentFrame* iFrame) {
    cdc_CFrameContainer* container = GetFrameContainer(iWindow);
    return container != nullptr && container->HoldsFrame(iFrame);
}

bool cdc_CDefContainerInterface::IsCurrentFrame(const zan_CComponentFrame* iFrame) {
    return iFrame != nullptr && GetCurrentFrame(iFrame->GetWindowHandle()) == iFrame;
}

zan_CComponentFrame* cdc_CDefContainerInterface::GetCurrentFrame(zan_HWND iWindow) {
    cdc_CFrameContainer* container = GetFrameContainer(iWindow);
    return container != nullptr ? container->GetCurrentFrame() : nullptr;
}

void cdc_CDefContainerInterface::MakeFrameCurrent(zan_CComponentFrame* iFrame) {
    if (iFrame == nullptr)
        return;
    cdc_CFrameContainer* container = GetFrameContainer(iFrame->GetWindowHandle());
    if (container != nullptr && container->HoldsFrame(iFrame))
        container->SetCurrentFrame(iFrame);
}

zan_CComponentFrame* cdc_CDefContainerInterface::FindFrameOfComponent(zan_HWND iWindow,
                                                                      const zan_CComponent* iComponent) {
    cdc_CFrameContainer* container = GetFrameContainer(iWindow);
    if (container == nullptr || iComponent == nullptr)
        return nullptr;
    const zan_CComponentReference reference = iComponent->GetReference();
    for (const auto& frame : container->GetFrames()) {
        if (frame->GetComponentReference() == reference)
            return frame.get();
    }
    return nullptr;
}

void cdc_CDefContainerInterface::MoveFrameTo(zan_CComponentFrame* iFrame, const zan_SPoint& iPoint) {
    if (iFrame == nullptr)
        return;
    if (cdc_CFrameContainer* container = GetFrameContainer(iFrame->GetWindowHandle()))
        container->MoveFrameTo(*iFrame, iPoint);
}

void cdc_CDefContainerInterface::SetFrameSize(zan_CComponentFrame* iFrame, zan_SPoint& ioSize) {
    if (iFrame == nullptr)
        return;
    if (cdc_CFrameContainer* container = GetFrameContainer(iFrame->GetWindowHandle()))
        container->SetFrameSize(*iFrame, ioSize);
}

void cdc_CDefContainerInterface::ShowFrame(zan_CComponentFrame* iFrame, bool iShow) {
    if (iFrame == nullptr)
        return;
    if (cdc_CFrameContainer* container = GetFrameContainer(iFrame->GetWindowHandle()))
        container->ShowFrame(*iFrame, iShow);
}

bool cdc_CDefContainerInterface::HoldsManyFrames(zan_HWND iWindow) {
    cdc_CFrameContainer* container = GetFrameContainer(iWindow);
    return container != nullptr && container->HoldsManyFrames();
}

zan_HWND cdc_CDefContainerInterface::GetDocumentWindowOfFrame(const zan_CComponentFrame* iFrame) {
    return GetDocumentWindow(iFrame != nullptr ? iFrame->GetComponentReference().GetDocumentKey() : 0);
}

zan_HWND cdc_CDefContainerInterface::GetDocumentWindowOfWindow(zan_HWND iWindow) {
    return GetDocumentWindow(GetDocumentKeyOfWindow(iWindow));
}

namespace {

cdc_CDefContainerInterface::CWindowOffsetMemo* sOffsetMemo = nullptr;

} // namespace

cdc_CDefContainerInterface::CWindowOffsetMemo::CWindowOffsetMemo() : mOuter(sOffsetMemo == nullptr) {
    if (mOuter)
        sOffsetMemo = this;
}

cdc_CDefContainerInterface::CWindowOffsetMemo::~CWindowOffsetMemo() {
    if (mShifted != nullptr && mShifted != this)
        mShifted->mShiftWindow = nullptr;
    if (mOuter)
        sOffsetMemo = nullptr;
}

void cdc_CDefContainerInterface::CWindowOffsetMemo::ShiftWindow(zan_HWND iWindow, const zan_SPoint& iShift) {
    mShifted = sOffsetMemo;
    mShifted->mShiftWindow = iWindow;
    mShifted->mShift = iShift;
}

zan_SPoint cdc_CDefContainerInterface::PrivFrameOffset(const zan_CView& iView) {
    zan_SPoint location;
    iView.GetOriginInWindow(location);
    const zan_HWND window = iView.GetWindowHandle();
    CWindowOffsetMemo* memo = sOffsetMemo;
    if (memo == nullptr || memo->mFace != this || memo->mWindow != window) {
        zan_SPoint scroll;
        GetScrollPosition(window, scroll);
        zan_SPoint corner;
        if (cdc_CFrameContainer* container = GetFrameContainer(window))
            corner = container->GetBounds().TopLeft();
        if (memo == nullptr)
            return {location.h + scroll.h - corner.h, location.v + scroll.v - corner.v};
        memo->mFace = this;
        memo->mWindow = window;
        memo->mScroll = scroll;
        memo->mCorner = corner;
    }
    zan_SPoint offset(location.h + memo->mScroll.h - memo->mCorner.h,
                      location.v + memo->mScroll.v - memo->mCorner.v);
    if (window == memo->mShiftWindow)
        offset = zan_SPoint(offset.h - memo->mShift.h, offset.v - memo->mShift.v);
    return offset;
}

void cdc_CDefContainerInterface::AddFrameOffset(const zan_CView& iView, zan_SPoint& ioPoint) {
    const zan_SPoint offset = PrivFrameOffset(iView);
    ioPoint = zan_SPoint(ioPoint.h + offset.h, ioPoint.v + offset.v);
}

void cdc_CDefContainerInterface::SubtractFrameOffset(const zan_CView& iView, zan_SPoint& ioPoint) {
    const zan_SPoint offset = PrivFrameOffset(iView);
    ioPoint = zan_SPoint(ioPoint.h - offset.h, ioPoint.v - offset.v);
}
