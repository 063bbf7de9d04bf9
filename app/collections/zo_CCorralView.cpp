// zo_CCorralView: the box of case icons, the body of a collection frame.
#include "zo_CCorralView.h"

#include "zo_CCorralSelectionMarquee.h"
#include "zo_CDeleteCasesCommand.h"
#include "zo_CInsertCasesCommand.h"
#include "zo_CLiveNodeRegistry.h"
#include "zo_CMoveCasesCommand.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CTemporaryCanvas.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_USharedTemporaryCanvas.h"
#include "framework/ui/trackers/zan_CDragImage.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CScrollInfo.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Shows a collection's cases as icons and handles selecting, dragging and dropping them.
// Notifications from the collection and the filter update the appearance list, repaint what became
// dirty and, outside a bracket, measure the image again for the scroller. Mouse presses change the
// selection and then start a marquee or a drag. A drop becomes a move command within the same
// frame, or an insert command when the cases come from another frame on the same collection.
// mImageValid tells whether the measured image still fits, and a null mAppearances means there is
// nothing to draw or hit.
constexpr std::uint32_t kCollectionCodes[] = {
    zan_kBracketEndCode,  zo_kSourceAttached,     zo_kSourceRemoved,     zo_kSourceChanged,
    zo_kCasesInserted,    zo_kCasesRemoved,       zo_kCaseValuesChanged, zo_kAttributeInserted,
    zo_kAttributeRemoved, zo_kAttributesReplaced, zo_kSelectionChanged};

// Rounds to a whole number within the signed 16-bit range: 40000.2 gives 32767 and -12.5 gives
// -13. Infinity and NaN give 0, because converting a NaN to an integer is undefined.
std::int32_t PrivClamp16(double iValue) {
    if (!std::isfinite(iValue))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::round(iValue), -32768.0, 32767.0));
}

} // namespace

zo_CCorralView::zo_CCorralView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                               zo_CCollection* iCollection, zo_CCaseDataFilter* iFilterNode)
    : zan_CSuperView(iSuperView, iBounds, iId) {
    SetCollection(iCollection);
    SetFilterNode(iFilterNode);
    // The list takes both nodes, so it is made after they are set; without a collection it stays
    // null.
    if (mCollection != nullptr)
        mAppearances = std::make_unique<zo_CCaseAppearanceList>(*mCollection, mFilterNode,
                                                                mCollection->GetAppearances());
    UpdateImageSize();
}

zo_CCorralView::~zo_CCorralView() {
    // The list is built on the collection, so it goes before the view lets go of its notifiers.
    mAppearances.reset();
    StopListeningToAllNotifiers();
}

void zo_CCorralView::SetCollection(zo_CCollection* iCollection) {
    // Setting the same collection again returns early, which keeps the listening and the measured
    // image as they are.
    if (iCollection == mCollection)
        return;
    if (mCollection != nullptr)
        StopListeningToAll(mCollection);
    mCollection = iCollection;
    if (mCollection != nullptr) {
        for (std::uint32_t code : kCollectionCodes)
            ListenTo(mCollection, code);
        // The dying code lets ReceiveNotification clear the pointer before it dangles.
        ListenTo(mCollection, zan_kNotifierDyingCode);
    }
    mImageValid = false;
}

void zo_CCorralView::SetFilterNode(zo_CCaseDataFilter* iFilterNode) {
    if (iFilterNode == mFilterNode)
        return;
    if (mFilterNode != nullptr)
        StopListeningToAll(mFilterNode);
    mFilterNode = iFilterNode;
    if (mFilterNode != nullptr) {
        ListenTo(mFilterNode, zo_kFilterChanged);
        ListenTo(mFilterNode, zan_kNotifierDyingCode);
    }
    mImageValid = false;
}

zan_SRect zo_CCorralView::GetVisibleBounds() const {
    zan_SRect visible;
    GetVisibleRectInRoot(visible);
    RootToLocal(visible);
    return visible;
}

void zo_CCorralView::UpdateImageSize() {
    // A hidden view stays unmeasured; VisibilityChanged calls this again when that changes.
    if (mImageValid || !IsVisible() || !mAppearances)
        return;
    mAppearances->GetContentBounds(mImageBounds);
    // The image is widened to include the origin. Content from 30 to 200 across gives a right edge
    // of 200 and a left edge of 0 or less, so the extent covers the space before the first icon
    // too.
    mImageBounds.left = std::min(mImageBounds.left - kImageMargin, 0.0);
    mImageBounds.top = std::min(mImageBounds.top - kImageMargin, 0.0);
    mImageBounds.right = std::max(mImageBounds.right, 0.0);
    mImageBounds.bottom = std::max(mImageBounds.bottom + kImageMargin, 0.0);
    // Set before SetExtent, so that a call that came back here during the resize would return at
    // once.
    mImageValid = true;
    (void)SetExtent(
        zan_SPoint(mImageBounds.right - mImageBounds.left, mImageBounds.bottom - mImageBounds.top));
    PrivFitScrollRange();
}

void zo_CCorralView::BuildTree() {
    zan_CSuperView::BuildTree();
    // The scroller view made its scroller after this view measured its image.
    if (mImageValid)
        PrivFitScrollRange();
}

void zo_CCorralView::PrivFitScrollRange() {
    auto* scrollerView = dynamic_cast<zan_CScrollerView*>(GetSuperView());
    zan_CScroller* scroller = scrollerView != nullptr ? scrollerView->GetScroller() : nullptr;
    // There is nothing to fit outside a scroller view or before its scroller exists; BuildTree
    // makes up for the latter.
    if (scroller == nullptr)
        return;
    // The extent is measured from the image's left and top, which lie left of and above the origin when
    // cases do: the range starts there.
    bool startMoved = false;
    for (const std::int32_t orientation : {1, 2}) {
        zan_CScrollInfo* info = scroller->GetInfo(orientation);
        const double start = orientation == 1 ? mImageBounds.left : mImageBounds.top;
        // Compared first, so that the bars are laid out anew only when a start really moved.
        if (info != nullptr && info->GetMinimum() != start) {
            info->SetMinimum(start);
            startMoved = true;
        }
    }
    // An image that shrank or moved under the box is scrolled back into its new range, so that no case is
    // left out of reach when the bars go.
    if (startMoved)
        scrollerView->LayoutScrollBars();
    else
        scrollerView->KeepPositionsInRange();
}

std::int32_t zo_CCorralView::PrivCaseAt(const zan_SPoint& iLocalPoint) const {
    if (!mAppearances)
        return -1;
    // Hit testing needs a graphics context but happens outside drawing, so the shared temporary
    // canvas lends one. A negative answer means no case.
    zan_CGraphicsContext context(zan_GetSharedTemporaryCanvas());
    return mAppearances->FindCaseAt(context, iLocalPoint);
}

bool zo_CCorralView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (mCollection == nullptr || !mAppearances)
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    const bool shift = iEvent.IsShiftDown();
    const bool control = iEvent.IsControlDown();
    const bool extend = shift || control;
    // Comes before the hit test, so a double click opens the inspector on empty space as well.
    // With Shift or Control down, a repeated click is handled as an ordinary press.
    if (!extend && iEvent.GetClickCount() > 1) {
        zan_SendCommand(GetWindowHandle(), kInspectCommand);
        return true;
    }
    const std::int32_t hit = PrivCaseAt(point);
    if (hit < 0) {
        // A plain press on empty space drops the selection before the marquee starts; with Shift
        // or Control the marquee starts from the existing one.
        if (!extend)
            mCollection->ClearSelection();
        zo_CCorralSelectionMarquee marquee(*this, *mCollection, shift, control, *mAppearances);
        (void)marquee.Track(iEvent);
        return true;
    }
    // A press on a selected case leaves the selection alone, so that a drag takes all selected
    // cases along. An unselected case replaces the selection, or joins it with Shift or Control,
    // before the drag begins.
    if (!mCollection->IsCaseSelected(hit)) {
        if (!extend)
            mCollection->ClearSelection();
        mCollection->SetCasesSelected(hit, true, 1);
    }
    (void)TrackDrag(iEvent);
    return true;
}

void zo_CCorralView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_DrawRect(context, context.GetDrawableBounds(), 2, zan_kWhiteFill, zan_kDefaultPen);
    if (!mAppearances)
        return;
    // The list must know the visible part before it draws, since scrolling may have changed it
    // since the last time.
    mAppearances->SetVisibleRect(GetVisibleBounds());
    mAppearances->Draw(context);
}

void zo_CCorralView::VisibilityChanged(bool iShown) {
    if (mAppearances)
        mAppearances->ResetIfHidden(iShown);
    // Catches up on measuring that was skipped while the view was hidden.
    UpdateImageSize();
}

void zo_CCorralView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zan_kNotifierDyingCode) {
        // Both nodes send the same dying code, so the sender decides which pointer to clear.
        if (ioNotification.GetSender() == static_cast<zan_MNotifier*>(mCollection)) {
            mAppearances.reset();
            mCollection = nullptr;
        } else if (ioNotification.GetSender() == static_cast<zan_MNotifier*>(mFilterNode)) {
            mFilterNode = nullptr;
            // The old list was built with the dying filter, so a new one is made without any.
            if (mCollection != nullptr)
                mAppearances = std::make_unique<zo_CCaseAppearanceList>(*mCollection, nullptr,
                                                                        mCollection->GetAppearances());
        }
        return;
    }
    if (const auto* data = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification)) {
        HandleCaseDataNotification(*data);
        return;
    }
    // Measures once for the changes whose measuring was put off while the collection was in a
    // bracket.
    if (code == zan_kBracketEndCode)
        UpdateImageSize();
}

void zo_CCorralView::HandleCaseDataNotification(const zo_CCaseDataNotification& iNotification) {
    // The image is presumed stale; the codes that leave the measured bounds usable put this value
    // back below.
    const bool wasValid = mImageValid;
    mImageValid = false;
    // Leaving here keeps the image marked stale, so the next UpdateImageSize of a visible view
    // measures it.
    if (!IsVisible() || !mAppearances || mCollection == nullptr)
        return;
    const std::int32_t first = iNotification.GetFirst();
    const std::int32_t count = iNotification.GetCount();
    switch (iNotification.GetCode()) {
    case zo_kAttributesReplaced:
    case zo_kSourceRemoved:
        mAppearances->ClearAll();
        break;
    case zo_kCasesRemoved:
        mAppearances->RemoveCases(first, count);
        break;
    case zo_kCaseValuesChanged:
        mAppearances->CasesChanged(first, count);
        break;
    case zo_kFilterChanged:
        mAppearances->FilterChanged();
        mImageValid = wasValid;
        break;
    case zo_kSourceChanged:
        // The old appearances no longer match the source's cases, so they are all dropped before
        // the present ones are inserted.
        mAppearances->ClearAll();
        if (mCollection->GetCaseCount() > 0)
            mAppearances->InsertCases(0, mCollection->GetCaseCount());
        break;
    case zo_kCasesInserted:
        mAppearances->InsertCases(first, count);
        break;
    case zo_kSourceAttached:
        if (mCollection->GetCaseCount() > 0)
            mAppearances->InsertCases(0, mCollection->GetCaseCount());
        break;
    case zo_kSelectionChanged:
        mAppearances->SelectionChanged(first, count);
        mImageValid = wasValid;
        break;
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
        mAppearances->GeometryChanged();
        break;
    default:
        // A code not handled above changes nothing and repaints nothing.
        mImageValid = wasValid;
        return;
    }
    zan_SRect dirty;
    // Read after the list has taken in the change and cleared once invalidated, so that the next
    // notification repaints only its own area.
    mAppearances->GetDirtyBounds(dirty);
    if (!dirty.IsEmpty())
        InvalidateRect(dirty);
    mAppearances->ClearDirty();
    // Measuring waits for the bracket's end: 50 changes in one bracket repaint as they come but
    // cost one measurement.
    if (mCollection->IsInBracket())
        return;
    UpdateImageSize();
}

// Both the drag and the drop descriptor carry this key, so that the two ends can be matched by
// collection; 0 stands for no collection.
std::uint32_t zo_CCorralView::PrivObjectKey() const {
    return mCollection != nullptr ? zo_CLiveNodeRegistry::Get().HandleOf(*mCollection) : 0;
}

void zo_CCorralView::FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor) {
    zan_MDraggableComponentView::FillDragDescriptor(iEvent, oDescriptor);
    oDescriptor.mObjectKey = PrivObjectKey();
    zan_SPoint grab = iEvent.GetLocalPoint();
    WindowToLocal(grab);
    // The grab point is stored in the view's own coordinates, limited to 16 bits.
    oDescriptor.mGrabH = PrivClamp16(grab.h);
    oDescriptor.mGrabV = PrivClamp16(grab.v);
}

std::unique_ptr<zan_CDragImage> zo_CCorralView::CreateDragImage(zan_CInterchangeSource& /*ioSource*/,
                                                                const zan_CMouseEvent& iEvent) {
    if (mCollection == nullptr)
        return nullptr;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    const std::int32_t hit = PrivCaseAt(point);
    // Without a case under the pointer there is no icon to carry, hence no image.
    if (hit < 0)
        return nullptr;
    zo_CCollectionAppearances& appearances = mCollection->GetAppearances();
    auto image = std::make_unique<zan_CDragImage>(appearances.GetCaseIcon(hit));
    // The icon's top-left corner where the icon stands: its centre less half its pixel size.
    const zan_SPoint at = appearances.GetCaseGeometry(hit);
    const zan_SPoint offset = appearances.GetCasePictureOffset(hit);
    const int half = image->GetIcon().GetPixelSize() / 2;
    // With the case at (100, 60), a picture offset of (4, 0) and a 32-pixel icon, half is 16 and
    // the corner is (88, 44), still in local coordinates.
    zan_SPoint origin(at.h + offset.h - half, at.v + offset.v - half);
    LocalToWindow(origin);
    image->SetOrigin(origin);
    return image;
}

void zo_CCorralView::GetDragFormats(std::vector<std::uint32_t>& oFormats) {
    oFormats.push_back(kCasesFormat);
}

std::uint32_t zo_CCorralView::GetAllowedEffects(zan_CInterchangeSource& /*ioSource*/) {
    const zan_CRunSet* selection = mCollection != nullptr ? mCollection->GetSelection() : nullptr;
    // Remembers the selection at this moment for CreateMoveCommand. Without one the set is
    // emptied, so that cases from an earlier drag cannot be deleted later.
    mDraggedCases = selection != nullptr ? *selection : zan_CRunSet();
    // Moving out would delete cases, so a locked collection offers copying only.
    if (mCollection == nullptr || mCollection->IsLocked())
        return zan_kDropEffectCopy;
    return zan_kDropEffectCopy | zan_kDropEffectMove;
}

void zo_CCorralView::WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) {
    if (iSpec.GetFormatCode() != kCasesFormat || mCollection == nullptr)
        return;
    const zan_CRunSet* selection = mCollection->GetSelection();
    // An empty selection writes no bytes at all, not an empty record.
    if (selection == nullptr || selection->IsEmpty())
        return;
    zo_CCollectionCases copies;
    copies.CopyCasesFrom(mCollection->GetCases(), *selection);
    copies.Write(ioStream);
}

std::unique_ptr<zan_CCommand> zo_CCorralView::CreateMoveCommand(zan_CInterchangeSource& /*ioSource*/,
                                                                std::uint32_t iEffect) {
    // The lock is tested again, as it may have been set since the effects were offered.
    if (iEffect != zan_kDropEffectMove || mCollection == nullptr || mCollection->IsLocked() ||
        mDraggedCases.IsEmpty())
        return nullptr;
    // Deletes the cases remembered by GetAllowedEffects, not the current selection, which may have
    // changed since.
    auto command = std::make_unique<zo_CDeleteCasesCommand>(GetCommandOwner(), *mCollection, mDraggedCases,
                                                            zo_CDeleteCasesCommand::kDrag);
    // Emptied so that a second call for the same drag answers null.
    mDraggedCases.Clear();
    return command;
}

void zo_CCorralView::FillDropDescriptor(zan_CDragDescriptor& oDescriptor) const {
    zan_MDroppableComponentView::FillDropDescriptor(oDescriptor);
    oDescriptor.mObjectKey = PrivObjectKey();
}

void zo_CCorralView::GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) {
    // A locked collection does not list the case format, so it takes no cases.
    if (mCollection != nullptr && !mCollection->IsLocked())
        oFormats.push_back(kCasesFormat);
}

bool zo_CCorralView::CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) {
    if (!zan_MDroppableComponentView::CanAcceptAny(ioClient, iIndex, oCode))
        return false;
    // The base may accept the case format from any collection; here it must come from this one,
    // and a refusal also resets the code to 0.
    if (oCode == kCasesFormat && !IsDragOfSameObject(ioClient)) {
        oCode = 0;
        return false;
    }
    return true;
}

std::uint32_t zo_CCorralView::GetDropEffect(zan_CDragClient& ioClient, const zan_SPoint& /*iPoint*/) {
    // Two or more items answer copy without a look at their formats; DropItem still tests each
    // one.
    if (ioClient.GetItemCount() >= 2)
        return zan_kDropEffectCopy;
    std::uint32_t code = 0;
    if (!CanAcceptAny(ioClient, 0, code))
        return zan_kDropEffectNone;
    // Cases from another frame on the same collection are moved: this view inserts them and the
    // source deletes its own. Within one frame the answer is copy, so nothing is deleted.
    if (code == kCasesFormat && IsDragOfSameObject(ioClient) && !IsDragFromSameFrame(ioClient))
        return zan_kDropEffectMove;
    return zan_kDropEffectCopy;
}

bool zo_CCorralView::WantsFeedback(zan_CDragClient& ioClient) {
    // Cases dragged over the view they came from get no drop feedback.
    return !(ioClient.HasFormat(kCasesFormat, 0) && IsDragFromSameView(ioClient));
}

void zo_CCorralView::DropItem(zan_CDragClient& ioClient, std::int32_t iIndex) {
    std::uint32_t code = 0;
    if (!CanAcceptAny(ioClient, iIndex, code))
        return;
    if (code != kCasesFormat) {
        // Formats other than cases are left to the base class.
        zan_MDroppableComponentView::DropItem(ioClient, iIndex);
        return;
    }
    if (mCollection == nullptr)
        return;
    if (IsDragFromSameFrame(ioClient)) {
        // Icons dragged within their own box move there at most: the drag's source must not delete them as
        // moved out, which a Ctrl-drag answers here.
        ioClient.SetDropEffect(zan_kDropEffectCopy);
        const std::uint8_t* bytes = GetDragDescriptor(ioClient);
        const auto descriptor = bytes != nullptr
                                    ? zan_CDragDescriptor::Unpack(bytes, zan_CDragDescriptor::kByteSize)
                                    : std::nullopt;
        // Without a readable descriptor the start point is unknown, so the cases stay where they
        // are.
        if (!descriptor)
            return;
        const zan_SPoint drop = GetDropPoint();
        // The cases move by the pointer's travel: from (50, 40) to (80, 30) the offset is (30,
        // -10), the same for every selected case, so their arrangement is kept.
        const zan_SPoint offset(drop.h - descriptor->mStartH, drop.v - descriptor->mStartV);
        const zan_CRunSet* selection = mCollection->GetSelection();
        if (selection == nullptr || selection->IsEmpty() || !std::isfinite(offset.h) ||
            !std::isfinite(offset.v))
            return;
        auto* command = new zo_CMoveCasesCommand(GetCommandOwner(), *mCollection, *selection, offset);
        (void)command->Post(true);
        return;
    }
    zan_SPoint drop = GetDropPoint();
    // Inserted cases need a place in the box, so the point is made local; the move above needs
    // only a difference.
    WindowToLocal(drop);
    auto* command = new zo_CInsertCasesCommand(GetCommandOwner(), *mCollection, ioClient, drop);
    if (!command->HasCases()) {
        // A command that found no cases is never posted, so it is deleted here.
        delete command;
        return;
    }
    (void)command->Post(true);
    Invalidate();
}
