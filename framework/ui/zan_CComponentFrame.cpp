// zan_CComponentFrame: the framework base of every frame that shows a component on a page.
#include "zan_CComponentFrame.h"

#include "cdc_CContainerInterface.h"
#include "cdc_CWindowPlaceMemo.h"
#include "framework/ui/views/zan_CCollapsedView.h"
#include "framework/ui/trackers/zan_CDropHandler.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStoredDocumentKeyScope.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XGeometryError.h"
#include "platform/zan_CTempMenuBar.h"
#include "platform/zan_win_ULimits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Bytes of the level before the reference record, without a transform.
constexpr std::int32_t kFixedLevelBytes = 60;
constexpr std::int32_t kTransformBytes = 32;
/// A reference record: word 0, one level `CmRf` of 8 bytes, the two keys.
constexpr std::int32_t kReferenceRecordBytes = 4 + 6 + 8;

/// Whether the reference record at the bytes has the form every writer gives it (a word, one level `CmRf`
/// of 8 bytes, the two keys), and then its component key.
bool PrivIsPlainReference(const zan_CReadStream& iStream, const std::uint8_t* iBytes,
                          std::uint32_t& oComponentKey) {
    (void)iStream.TakeValue<std::int16_t>(iBytes);
    const auto levels = iStream.TakeValue<std::int16_t>(iBytes);
    const auto code = iStream.TakeValue<std::uint32_t>(iBytes);
    const auto size = iStream.TakeValue<std::uint16_t>(iBytes);
    if (levels != 1 || code != zan_CComponentReference::kClassID || size != 8)
        return false;
    (void)iStream.TakeValue<std::uint32_t>(iBytes);
    oComponentKey = iStream.TakeValue<std::uint32_t>(iBytes);
    return true;
}

/// Reads the reference record and gives its component key: in place when the record has the plain form,
/// through the record reader otherwise; the same key either way.
std::uint32_t PrivReadReferenceKey(zan_CReadStream& ioStream) {
    zan_CSink& sink = ioStream.GetSink();
    std::uint32_t componentKey = 0;
    if (const std::uint8_t* bytes = sink.PeekDirect(kReferenceRecordBytes);
        bytes != nullptr && PrivIsPlainReference(ioStream, bytes, componentKey)) {
        (void)sink.TakeDirect(kReferenceRecordBytes);
        return componentKey;
    }
    zan_CComponentReference reference;
    reference.Read(ioStream);
    return reference.GetComponentKey();
}

/// The fields of a frame level, as stored.
struct SStoredFields {
    zan_SPoint origin;
    zan_SPoint size;
    std::uint32_t id = 0;
    std::uint8_t shown = 0;
    std::int16_t binding = 0;
    std::uint8_t invalidateOnChange = 0;
    std::uint8_t invalidateWhole = 0;
    zan_SPoint position;
    std::uint8_t collapsed = 0;
    std::uint8_t ownWindow = 0;
    std::uint32_t componentKey = 0;
};

/// Takes a level without a transform and with a plain reference record in one step when the sink's window
/// holds all of it, as it holds every frame of a document read from memory; false, nothing taken,
/// otherwise.
bool PrivTakeUntransformedLevel(zan_CReadStream& ioStream, SStoredFields& oFields) {
    constexpr std::int32_t kBytes = kFixedLevelBytes + kReferenceRecordBytes;
    constexpr std::int32_t kTransformedAt = 36;
    zan_CSink& sink = ioStream.GetSink();
    const std::uint8_t* bytes = sink.PeekDirect(kBytes);
    if (bytes == nullptr || bytes[kTransformedAt] != 0)
        return false;
    if (!PrivIsPlainReference(ioStream, bytes + kFixedLevelBytes, oFields.componentKey))
        return false;
    oFields.origin.h = ioStream.TakeValue<double>(bytes);
    oFields.origin.v = ioStream.TakeValue<double>(bytes);
    oFields.size.h = ioStream.TakeValue<double>(bytes);
    oFields.size.v = ioStream.TakeValue<double>(bytes);
    oFields.id = ioStream.TakeValue<std::uint32_t>(bytes);
    ++bytes; // the transform flag, clear
    oFields.shown = *bytes++;
    oFields.binding = ioStream.TakeValue<std::int16_t>(bytes);
    oFields.invalidateOnChange = *bytes++;
    oFields.invalidateWhole = *bytes++;
    oFields.position.h = ioStream.TakeValue<double>(bytes);
    oFields.position.v = ioStream.TakeValue<double>(bytes);
    oFields.collapsed = *bytes++;
    oFields.ownWindow = *bytes;
    (void)sink.TakeDirect(kBytes);
    return true;
}

} // namespace

// The frame view and its bases are made inline here, in one step: every frame read is made this way.
zan_CComponentFrame::zan_CComponentFrame(zan_HWND iWindow) : zan_CFrameView(iWindow) {}

zan_CComponentFrame::zan_CComponentFrame(zan_CComponent& iComponent, zan_HWND iWindow,
                                         const zan_SRect& iBounds, bool iOwnWindow)
    : zan_CFrameView(iWindow, iBounds), mOwnWindow(iOwnWindow) {
    AttachComponent(iComponent);
}

zan_CComponentFrame::~zan_CComponentFrame() {
    mContentBuilt = false;
    mDropHandler.reset();
    mEventDispatcher.reset();
}

void zan_CComponentFrame::AttachComponent(const zan_CComponent& iComponent) {
    iComponent.GetReference(mReference);
}

zan_CComponent* zan_CComponentFrame::GetContainerEntry() const {
    return cdc_ResolveComponentRef(mReference);
}

void zan_CComponentFrame::RebuildContent() {
    PrivBuildContent(true);
}

void zan_CComponentFrame::BuildContentBeforeAdding() {
    PrivBuildContent(false);
}

void zan_CComponentFrame::PrivBuildContent(bool iInvalidate) {
    const bool collapsed = IsCollapsedPending();
    BuildTree();
    if (iInvalidate)
        Invalidate();
    else
        ContentInvalidated();
    // The old dispatcher and drop handler go now; their successors are made on first request.
    mEventDispatcher.reset();
    mDropHandler.reset();
    mContentBuilt = true;
    if (collapsed)
        Collapse();
}

zan_CEventDispatcher* zan_CComponentFrame::GetEventDispatcher() {
    if (!mEventDispatcher && mContentBuilt)
        mEventDispatcher = CreateEventDispatcher();
    return mEventDispatcher.get();
}

zan_CDropHandler* zan_CComponentFrame::GetContentHolder() const {
    if (!mDropHandler && mContentBuilt)
        mDropHandler = std::make_unique<zan_CDropHandler>(const_cast<zan_CComponentFrame&>(*this));
    return mDropHandler.get();
}

std::unique_ptr<zan_CEventDispatcher> zan_CComponentFrame::CreateEventDispatcher() {
    return std::make_unique<zan_CEventDispatcher>(this, GetMenuBar());
}

zan_CMenuBar* zan_CComponentFrame::GetMenuBar() const {
    auto* face = cdc_GetContainerInterface();
    return face != nullptr ? face->GetMenuBar(GetWindowHandle()) : nullptr;
}

void zan_CComponentFrame::UpdateMenuAlongChain(const zan_CMouseEvent& /*iEvent*/, zan_CMenu* ioMenu) {
    if (ioMenu == nullptr)
        return;
    zan_CTempMenuBar bar(ioMenu);
    bar.UpdateAllMenus();
    if (auto* face = cdc_GetContainerInterface())
        (void)face->UpdateMenus(GetWindowHandle(), &bar);
    // The walk of the dispatcher's menu update without its greying, which would take back the view's items.
    if (mContentBuilt)
        (void)zan_UpdateMenuAlongChain(GetTarget(), &bar, true);
}

void zan_CComponentFrame::ShowThenHide() {
    if (IsShown())
        return;
    SetShown(true);
    SetShown(false);
}

void zan_CComponentFrame::SetLocation(const zan_SPoint& iLocation) {
    SetWindowPosition(iLocation);
    NotifyWindowPositionChanged();
}

void zan_CComponentFrame::MakeTarget() {
    (void)BecomeTarget(false);
}

void zan_CComponentFrame::Activate() {
    zan_CFrameView::Activate();
}

void zan_CComponentFrame::Deactivate() {
    zan_CFrameView::Deactivate();
    if (zan_MTargetableHandler* target = GetTarget(); target != nullptr && target != this)
        (void)target->ResignTarget();
}

void zan_CComponentFrame::GetSizeLimits(zan_SRect& oLimits) const {
    zan_SPoint smallest(kMinimumWidth, kMinimumHeight);
    if (mCollapsedView != nullptr) {
        zan_SPoint size;
        GetSize(size);
        mCollapsedView->GetFrameSize(smallest, size);
    }
    constexpr double kLargest = std::numeric_limits<double>::max();
    oLimits = zan_SRect(smallest.h, smallest.v, kLargest, kLargest);
}

zan_CCollapsedView* zan_CComponentFrame::CreateCollapsedView() {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    return new zan_CCollapsedView(this, bounds, 0);
}

void zan_CComponentFrame::Collapse() {
    for (zan_CView* view : GetSubViews())
        view->SetShown(false);
    if (mCollapsedView == nullptr) {
        mCollapsedView = CreateCollapsedView();
        mCollapsedView->Invalidate();
    }
    mCollapsedView->SetShown(true);
    mCollapsed = true;
    zan_SPoint size;
    GetSize(size);
    zan_SPoint collapsed;
    mCollapsedView->GetFrameSize(collapsed, size);
    RequestResize(collapsed);
    mCollapsedView->SetSize(collapsed);
}

void zan_CComponentFrame::Expand(const zan_SPoint& iSize) {
    for (zan_CView* view : GetSubViews())
        view->SetShown(true);
    if (mCollapsedView != nullptr)
        mCollapsedView->SetShown(false);
    mCollapsed = false;
    zan_SPoint size = iSize;
    RequestResize(size);
}

void zan_CComponentFrame::RefreshCollapsed() {
    if (mCollapsedView != nullptr)
        mCollapsedView->RefreshHook();
    Invalidate();
}

void zan_CComponentFrame::RequestResize(zan_SPoint& ioSize) {
    if (cdc_GetFrameContainer(GetWindowHandle()) != nullptr) {
        cdc_ResizeFrame(this, ioSize);
        return;
    }
    zan_SRect limits;
    GetSizeLimits(limits);
    ioSize.h = std::min(std::max(ioSize.h, limits.left), limits.right);
    ioSize.v = std::min(std::max(ioSize.v, limits.top), limits.bottom);
    SetSize(ioSize);
}

void zan_CComponentFrame::SetFrameSize(const zan_SPoint& iSize) {
    zan_SPoint size = iSize;
    RequestResize(size);
}

zan_MCommandOwner* zan_CComponentFrame::GetCommandOwner() const {
    return GetContainerEntry();
}

std::int32_t zan_CComponentFrame::GetLevelSize() const {
    return kFixedLevelBytes + (HasTransform() ? kTransformBytes : 0) + kReferenceRecordBytes;
}

void zan_CComponentFrame::WriteLevel(zan_CWriteStream& ioStream) const {
    zan_SPoint origin;
    GetOrigin(origin);
    zan_SPoint size;
    GetSize(size);
    const bool transformed = HasTransform();
    ioStream.WriteValues(origin.h, origin.v, size.h, size.v, GetId(), std::uint8_t{transformed});
    if (transformed) {
        const zan_STransform& transform = const_cast<zan_CComponentFrame*>(this)->GetTransform();
        ioStream.WriteValues(transform.GetScaleH(), transform.GetScaleV(), transform.GetOffsetH(),
                             transform.GetOffsetV());
    }
    zan_SPoint position;
    if (auto* face = cdc_GetContainerInterface())
        face->AddFrameOffset(*this, position);
    else
        position = GetLocation();
    // The reference record, spelt out: it is the same for every frame, and one per frame adds up.
    const std::uint32_t document = zan_CStoredDocumentKeyScope::GetStoredKey(mReference.GetDocumentKey());
    ioStream.WriteValues(std::uint8_t{IsShown()}, static_cast<std::int16_t>(GetBinding()),
                         std::uint8_t{GetInvalidateOnChange()}, std::uint8_t{GetInvalidateWhole()},
                         position.h, position.v, std::uint8_t{mCollapsed}, std::uint8_t{mOwnWindow},
                         std::int16_t{0}, std::int16_t{1}, zan_CComponentReference::kClassID,
                         std::uint16_t{8}, document, mReference.GetComponentKey());
}

void zan_CComponentFrame::ReadLevel(zan_CReadStream& ioStream) {
    // An empty level (a record from before the frame level existed) leaves the frame as made.
    if (!ioStream.GetSink().HasReadable(1))
        return;
    SStoredFields stored;
    if (!PrivTakeUntransformedLevel(ioStream, stored)) {
        ioStream.CheckReadable(37);
        std::uint8_t transformed = 0;
        ioStream.ReadValues(stored.origin.h, stored.origin.v, stored.size.h, stored.size.v, stored.id,
                            transformed);
        if (transformed != 0) {
            ioStream.CheckReadable(kTransformBytes);
            zan_STransform& transform = GetTransform();
            double scaleH = 0.0;
            double scaleV = 0.0;
            double offsetH = 0.0;
            double offsetV = 0.0;
            ioStream.ReadValues(scaleH, scaleV, offsetH, offsetV);
            if (!std::isfinite(scaleH) || !std::isfinite(scaleV) || !std::isfinite(offsetH) ||
                !std::isfinite(offsetV))
                throw zan_XFormatError();
            transform.SetScale(scaleH, scaleV);
            transform.SetOffset(offsetH, offsetV);
        }
        ioStream.CheckReadable(1 + 2 + 1 + 1 + 16 + 1 + 1);
        ioStream.ReadValues(stored.shown, stored.binding, stored.invalidateOnChange, stored.invalidateWhole,
                            stored.position.h, stored.position.v, stored.collapsed, stored.ownWindow);
        stored.componentKey = PrivReadReferenceKey(ioStream);
    }
    SetBinding(static_cast<std::uint16_t>(stored.binding));
    SetInvalidateWhole(stored.invalidateWhole != 0);
    mCollapsed = stored.collapsed != 0;
    mOwnWindow = stored.ownWindow != 0;
    // Geometry from a file reaches device conversions: a place off any page, or a side that no frame can
    // have, makes the record malformed.
    using namespace zan_win_ULimits;
    const zan_SPoint& position = stored.position;
    if (!IsPageCoordinate(stored.origin.h) || !IsPageCoordinate(stored.origin.v) ||
        !IsFrameSide(stored.size.h) || !IsFrameSide(stored.size.v) || !IsPageCoordinate(position.h) ||
        !IsPageCoordinate(position.v))
        throw zan_XGeometryError();

    SetBoundsOrigin(stored.origin);
    SetId(stored.id);
    // Frames are made shown, and telling one the state it has changes nothing: only a hidden one is told.
    if (IsShown() != (stored.shown != 0))
        SetShown(stored.shown != 0);
    // The frame is drawn where its container puts it: taking its stored size invalidates nothing.
    SetInvalidateOnChange(false);
    SetSize(stored.size);
    SetInvalidateOnChange(stored.invalidateOnChange != 0);
    // The container interface, looked up once, answers the window's scroll position and document (once
    // for all the frames of a page read, through the memo) and finds the component, as
    // cdc_GetScrollOrigin, cdc_FindDocumentWindow and cdc_ResolveReference do.
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    zan_SPoint scroll;
    std::uint32_t documentKey = 0;
    if (face != nullptr)
        cdc_CWindowPlaceMemo::GetPlace(*face, GetWindowHandle(), scroll, documentKey);
    SetLocation(zan_SPoint(position.h - scroll.h, position.v - scroll.v));
    if (const zan_CComponent* component =
            face != nullptr ? face->GetComponent(documentKey, stored.componentKey) : nullptr)
        AttachComponent(*component);
    else
        mReference.Set(documentKey, stored.componentKey);
}

zan_CView* zan_GetFrameViewOf(const zan_CView& iView) {
    return iView.GetFrameView();
}

zan_CComponentFrame* zan_GetComponentFrameOf(const zan_CView& iView) {
    return dynamic_cast<zan_CComponentFrame*>(iView.GetFrameView());
}

zan_CComponent* zan_GetComponentOfView(const zan_CView& iView) {
    const zan_CComponentFrame* frame = zan_GetComponentFrameOf(iView);
    return frame != nullptr ? frame->GetContainerEntry() : nullptr;
}
