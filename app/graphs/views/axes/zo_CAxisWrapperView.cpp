// The strip of a graph view along one axis: the axis view and its label.
#include "zo_CAxisWrapperView.h"

#include "zo_CAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/axes/zo_CNullAxis.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/shell/zo_CAttributeFormat.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/graphics/zan_CSystemFill.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/text/zan_CRotatedTextView.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"

#include <algorithm>
#include <utility>

namespace {
constexpr std::uint32_t kClosedHandCursor = 28671;
// Room of the axis line and ticks and the gap to the labels.
constexpr double kTickRoom = 7.0;

// The strip's extent across the axis that the axis view may take: its labels give way to the name and are
// cut short, but the axis keeps its tick room and one line of labels (the name is in the same style).
double AxisRoom(double iAcross, double iLabelAcross) {
    // With a label of 15, a strip 60 across gives the axis max(45, 22) = 45; one of 30 gives
    // max(15, 22) = 22, where axis and label overlap; one of 18 gives all its 18.
    return std::min(iAcross, std::max(iAcross - iLabelAcross, kTickRoom + iLabelAcross));
}

// One prompt shared by all strips. Being a function-local static it exists from its first use, so
// it can be set at start-up whatever the order of static initialisation.
zo_CAxisWrapperView::RenamePrompt& Prompt() {
    static zo_CAxisWrapperView::RenamePrompt sPrompt;
    return sPrompt;
}
} // namespace

void zo_CAxisWrapperView::SetRenamePrompt(RenamePrompt iPrompt) {
    Prompt() = std::move(iPrompt);
}

zo_CAxisWrapperView::zo_CAxisWrapperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                         std::int32_t iOrientation, std::int32_t iPlacementIndex,
                                         zo_CGraph* iGraph, bool iFollowsSuperView)
    : zo_CGraphDroppableView(iSuperView, iFrame), mOrientation(iOrientation),
      mPlacementIndex(iPlacementIndex), mGraph(iGraph), mFollowsSuperView(iFollowsSuperView) {
    if (!mFollowsSuperView)
        SetBinding(0x35);
}

// Takes the axis view off the handler chain while the pointer is still good, then ends all
// listening so that no axis notifies a strip that is gone.
zo_CAxisWrapperView::~zo_CAxisWrapperView() {
    if (mAxisView != nullptr)
        DetachHandler(mAxisView);
    StopListeningToAllNotifiers();
}

// Swaps the model: leaves the old axis, puts the new name in the label, then makes a view to suit
// the new axis. The same axis again changes nothing; null empties the label and makes no new view.
void zo_CAxisWrapperView::SetAxis(zo_CAxis* iAxis) {
    if (iAxis == mAxis)
        return;
    if (mAxis != nullptr)
        StopListeningToAll(mAxis);
    mAxis = iAxis;
    if (mLabelView != nullptr) {
        zan_CString name;
        if (mAxis != nullptr)
            mAxis->GetLabel(name);
        mLabelView->SetText(name);
    }
    if (mAxis == nullptr)
        return;
    ListenTo(mAxis, zo_kAxisScaledCode);
    ListenTo(mAxis, zan_kNotifierDyingCode);
    // The axis view must exist before the layout, which does nothing without one.
    PrivMakeAxisView();
    LayoutSubViews();
}

void zo_CAxisWrapperView::PrivMakeAxisView() {
    if (mAxisView != nullptr) {
        // RemoveSubView sets mAxisView to null, so the delete needs this copy of the pointer.
        zo_CAxisView* old = mAxisView;
        RemoveSubView(old);
        delete old;
    }
    // The axis's archive ID selects the view class. If the result is null or no axis view, the
    // unique_ptr cleans up and mAxisView stays null, a state the other methods test for.
    std::unique_ptr<zan_CView> made = zo_CreateAxisView(mAxis->GetArchiveID());
    auto* view = dynamic_cast<zo_CAxisView*>(made.get());
    if (view == nullptr)
        return;
    // SetUp adds the view to this strip, so the unique_ptr must give it up first.
    made.release();
    // The placement index serves as the axis index too, so drag commands find the axis in the
    // graph by it.
    view->SetUp(this, mGraph, mPlacementIndex, mAxis, mOrientation);
    mAxisView = view;
    AttachHandler(mAxisView);
}

// A null axis counts as having no attribute, so its label shows no hand cursor and can be neither
// dragged nor double-clicked for a rename.
bool zo_CAxisWrapperView::PrivHasAttribute() const {
    return mAxis != nullptr && dynamic_cast<const zo_CNullAxis*>(mAxis) == nullptr;
}

// Zero for a missing or empty label; otherwise the preferred size, 2 wider, held to the strip's
// own size. A preferred 50 by 12 in a strip 40 by 100 gives 40 by 12.
zan_SPoint zo_CAxisWrapperView::GetLabelSize() const {
    zan_SPoint result;
    if (mLabelView == nullptr || mLabelView->GetFullText().IsEmpty())
        return result;
    zan_SPoint extent;
    mLabelView->GetPreferredSize(extent);
    if (extent.h == 0.0 && extent.v == 0.0)
        return result;
    zan_SPoint size;
    GetSize(size);
    result.h = std::min(extent.h + 2.0, size.h);
    result.v = std::min(extent.v, size.v);
    return result;
}

// Adds up the room axis and label ask for across the axis; LayoutSubViews may grant the axis less
// when the strip is narrow.
double zo_CAxisWrapperView::GetThickness() {
    if (mAxisView == nullptr)
        return 0.0;
    const zan_SPoint label = GetLabelSize();
    return mAxisView->GetThickness() + (mOrientation == 0 ? label.h : label.v);
}

void zo_CAxisWrapperView::SetAxisSpan(double iLowEnd, double iHighEnd) {
    if (mAxisView == nullptr)
        return;
    double lowEnd = 0.0;
    double highEnd = 0.0;
    // The old range has to be read before it is overwritten, or a moved low end could not be
    // noticed. A change of the high end alone needs no layout, as the sub views are placed by the
    // low end only.
    mAxisView->GetPixelRange(lowEnd, highEnd);
    mAxisView->SetPixelRange(iLowEnd, iHighEnd);
    // The label spans the axis from its low end: a new span places it again, also when the size stays.
    if (lowEnd != iLowEnd)
        LayoutSubViews();
}

void zo_CAxisWrapperView::SetLabelText(const zan_CString& iText) {
    if (mLabelView != nullptr)
        mLabelView->SetText(iText);
}

void zo_CAxisWrapperView::RefreshTextStyle() {
    if (mLabelView != nullptr)
        mLabelView->SetTextStyle(zo_GetAxisLabelStyle());
    // The sizes of label and tick labels depend on the style, so the room is shared out again.
    LayoutSubViews();
}

void zo_CAxisWrapperView::CreateSubViews() {
    if (mLabelView != nullptr)
        return;
    zan_CString text;
    // SetAxis may have run before the label existed and then had nowhere to put the name, so it is
    // fetched here.
    if (mAxis != nullptr)
        mAxis->GetLabel(text);
    const bool vertical = mOrientation == 0;
    const zan_CTextAlignment alignment(zan_kTextCenter, vertical ? zan_kTextTop : zan_kTextBottom);
    const zan_STextRotation rotation(vertical ? zan_kRotateUp : zan_kRotateNone);
    mLabelView = new zan_CRotatedTextView(this, zan_SRect(), text, zo_GetAxisLabelStyle(), rotation, 0,
                                          alignment, 1, zan_kWindowTextFill, zan_kDefaultPen);
}

void zo_CAxisWrapperView::LayoutSubViews() {
    if (mLabelView == nullptr || mAxisView == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    const zan_SPoint label = GetLabelSize();
    double lowEnd = 0.0;
    double highEnd = 0.0;
    mAxisView->GetPixelRange(lowEnd, highEnd);
    const double thickness = mAxisView->GetThickness();
    if (mOrientation == 0) {
        // Vertical strip: label at the left, axis flush with the right edge. For a strip 60 by
        // 201, label width 15, thickness 40 and low end 180, the axis gets min(40, 45) = 40 and
        // starts at h 20, 200 high; the label runs from the top down to 180.
        const double width = std::min(thickness, AxisRoom(size.h, label.h));
        mAxisView->SetOrigin(zan_SPoint(size.h - width, 0.0));
        mAxisView->SetSize(zan_SPoint(width, std::max(size.v - 1.0, 0.0)));
        mLabelView->SetOrigin(zan_SPoint(2.0, 0.0));
        mLabelView->SetSize(zan_SPoint(label.h, std::max(lowEnd, 0.0)));
    } else {
        // Horizontal strip: axis on top, label beneath it from the low end to the right edge. A
        // strip 300 wide with the low end at 40 gives a label 260 wide; a low end beyond the edge
        // gives width 0, not a negative one.
        const double height = std::min(thickness, AxisRoom(size.v, label.v));
        mAxisView->SetOrigin(zan_SPoint(0.0, 0.0));
        mAxisView->SetSize(zan_SPoint(size.h, height));
        mLabelView->SetOrigin(zan_SPoint(lowEnd, height));
        mLabelView->SetSize(zan_SPoint(std::max(size.h - lowEnd, 0.0), label.v));
    }
}

// A strip that does not follow its super view keeps its frame when that one is resized.
void zo_CAxisWrapperView::SuperViewResized(const zan_SPoint& iOldSuperSize, const zan_SPoint& iNewSuperSize) {
    if (mFollowsSuperView)
        zo_CGraphDroppableView::SuperViewResized(iOldSuperSize, iNewSuperSize);
}

// Forgets the strip's own pointer to a leaving sub view, so later layouts and size queries see
// null and not a view that may be deleted. The axis view also leaves the handler chain here.
void zo_CAxisWrapperView::RemoveSubView(zan_CView* iView) {
    if (iView == mAxisView) {
        DetachHandler(mAxisView);
        mAxisView = nullptr;
    } else if (iView == mLabelView) {
        mLabelView = nullptr;
    }
    zo_CGraphDroppableView::RemoveSubView(iView);
}

// The frame's edges count as inside.
bool zo_CAxisWrapperView::PrivIsInLabel(const zan_SPoint& iLocal) const {
    if (mLabelView == nullptr || !PrivHasAttribute())
        return false;
    zan_SRect frame;
    mLabelView->GetFrame(frame);
    return iLocal.h >= frame.left && iLocal.h <= frame.right && iLocal.v >= frame.top &&
           iLocal.v <= frame.bottom;
}

bool zo_CAxisWrapperView::AdjustCursor(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    // The point arrives in root coordinates here, unlike the event point in DoMouseDown, which is
    // converted from the window's.
    RootToLocal(local);
    if (!PrivIsInLabel(local))
        return false;
    zan_GetResourceCursor28670().Set();
    return true;
}

bool zo_CAxisWrapperView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent))
        return false;
    zan_SPoint local = iEvent.GetLocalPoint();
    WindowToLocal(local);
    if (!PrivIsInLabel(local))
        return false;
    zo_CCaseDataNode* source = mGraph != nullptr ? mGraph->GetCaseSource() : nullptr;
    // Without a case source, or with a locked one, a double click goes on to the drag below like a
    // single press.
    if (iEvent.GetClickCount() == 2 && source != nullptr && !source->IsLocked()) {
        zo_CAttributeReference attribute;
        mGraph->GetAttributeRef(mPlacementIndex, attribute);
        // An unresolved attribute, or one with this flag, is not renamed, and the double click is
        // reported as unhandled.
        if (!attribute.IsResolved() ||
            (attribute.GetAttribute()->GetFlags() & zo_CAttribute::kAttrNotInTable) != 0)
            return false;
        // The double click counts as handled whether or not a prompt is set and whatever it
        // answers.
        if (Prompt())
            (void)Prompt()(*this, GetCommandOwner(), *source, attribute);
        return true;
    }
    zan_CCursor(kClosedHandCursor).Set();
    (void)TrackDrag(iEvent);
    // Puts the label's cursor back as soon as the drag ends, without waiting for the next
    // AdjustCursor.
    zan_GetResourceCursor28670().Set();
    return true;
}

void zo_CAxisWrapperView::GetDragFormats(std::vector<std::uint32_t>& oFormats) {
    if (!PrivHasAttribute())
        return;
    oFormats.push_back(kAttributeFormat);
    oFormats.push_back(kTextFormat);
}

void zo_CAxisWrapperView::WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) {
    const zan_CComponent* component = zan_GetComponentOfView(*this);
    const auto* content =
        component != nullptr ? dynamic_cast<const zo_CGraphContent*>(component->GetContent()) : nullptr;
    // Writes nothing unless the view's component holds graph content and the graph has a resolved
    // attribute at this placement.
    if (content == nullptr || mGraph == nullptr)
        return;
    zo_CAttributeReference attribute;
    mGraph->GetAttributeRef(mPlacementIndex, attribute);
    if (!attribute.IsResolved())
        return;
    zo_CAttributeFormat format;
    format.AddEntry(content->GetSourceRef(), attribute);
    // Every other format code gets text, which fits the two formats GetDragFormats offers.
    if (iSpec.GetFormatCode() == kAttributeFormat)
        format.WriteTo(ioStream);
    else
        format.GetText(ioStream);
}

bool zo_CAxisWrapperView::CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) {
    if (!zo_CGraphDroppableView::CanAcceptAny(ioClient, iIndex, oCode))
        return false;
    // A label dropped on its own strip would change nothing, so it is refused; the code is reset
    // because the base class has already accepted the drag and may have filled it in.
    if (IsDragFromSameView(ioClient)) {
        oCode = 0;
        return false;
    }
    return true;
}

// Narrows the bounds along the axis to its pixel range and keeps the strip's full extent across
// it, label included. On a vertical axis the high end is the top.
void zo_CAxisWrapperView::GetFeedbackBounds(zan_SRect& oBounds) const {
    GetLocalBounds(oBounds);
    if (mAxisView == nullptr)
        return;
    double lowEnd = 0.0;
    double highEnd = 0.0;
    mAxisView->GetPixelRange(lowEnd, highEnd);
    if (mOrientation == 0) {
        oBounds.top = highEnd;
        oBounds.bottom = lowEnd;
    } else {
        oBounds.left = lowEnd;
        oBounds.right = highEnd;
    }
}

// A rescaled axis may need other room for its tick labels. When the axis dies only the pointer is
// dropped here, since the axis view hears of it too and deletes itself.
void zo_CAxisWrapperView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zo_kAxisScaledCode)
        LayoutSubViews();
    else if (ioNotification.GetCode() == zan_kNotifierDyingCode && ioNotification.GetSender() == mAxis)
        mAxis = nullptr;
}
