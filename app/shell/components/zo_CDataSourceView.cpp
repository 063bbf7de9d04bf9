// zo_CDataSourceView: the framed label that names the collection a component's cases come from.
#include "zo_CDataSourceView.h"

#include "zo_CComponent.h"
#include "app/shell/documents/zo_CContent.h"
#include "zo_CRenameDataSourceCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/views/zan_CViewContext.h"

namespace {

// Shows a source's name and lets it be renamed or dragged. SetComponent stores the component and
// source and listens to the source; each later change comes back through ReceiveNotification,
// which refits the label and tells the view's own listeners. The mouse, cursor and drag methods
// all ask GetSourceReference first, so they agree on when the label stands for a collection.
// Neither the component nor the source is owned.
constexpr std::uint32_t kCollectionCode = zan_FourCC("DCol");

// Measuring, truncating and drawing share this style; with different ones the fitted width would
// not suit the drawn text.
const zan_STextStyle& PrivLabelStyle() {
    return zan_GetDefaultTextStyles().GetPlainStyle();
}

} // namespace

zo_CDataSourceView::zo_CDataSourceView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                       std::uint32_t iId, zan_CComponent* iComponent, bool iFitsWidthToText,
                                       std::uint32_t iOptionFlags, zan_SColor iFillColor)
    : zan_CView(iSuperView, iBounds, iId), mFitsWidthToText(iFitsWidthToText), mOptionFlags(iOptionFlags),
      mFillColor(iFillColor) {
    SetBinding(zan_kBindRightFollows | zan_kBindTopFixed | zan_kBindWidthFixed | zan_kBindHeightFixed);
    // A component that is not a zo_CComponent has no source to ask for, so the label starts with
    // the empty text.
    const auto* component = dynamic_cast<const zo_CComponent*>(iComponent);
    (void)SetComponent(iComponent, component != nullptr ? component->GetDataSource() : nullptr);
}

zo_CDataSourceView::~zo_CDataSourceView() = default;

bool zo_CDataSourceView::SetComponent(zan_CComponent* iComponent, zo_CCaseDataNode* iSource) {
    if (iComponent == mComponent && iSource == mSource)
        return false;
    mComponent = iComponent;
    // The old source is released before the pointer is replaced; otherwise its changes would still
    // reach this view.
    if (mSource != nullptr)
        StopListeningToAll(mSource);
    mSource = iSource;
    if (mSource != nullptr) {
        // mSource is a plain pointer, so the view must hear of the source's end to drop it in
        // time.
        ListenTo(mSource, zan_kNotifierDyingCode);
        ListenTo(mSource, zo_kSourceAttached);
        ListenTo(mSource, zo_kSourceRemoved);
        ListenTo(mSource, zo_kSourceChanged);
        ListenTo(mSource, zo_kNodeNameChanged);
    }
    AdjustToText();
    return true;
}

void zo_CDataSourceView::SetEmptyText(std::int32_t iList, std::int32_t iItem) {
    mEmptyList = iList;
    mEmptyItem = iItem;
    AdjustToText();
}

void zo_CDataSourceView::GetLabel(zan_CString& oLabel) const {
    oLabel.Clear();
    if (mSource != nullptr)
        mSource->GetName(oLabel);
    else
        (void)zan_CStringList(mEmptyList).TryGetItem(mEmptyItem, oLabel);
}

zan_SPoint zo_CDataSourceView::MeasureLabel() const {
    zan_CString label;
    GetLabel(label);
    zan_SPoint size = zan_MeasureTextOnScreen(label, PrivLabelStyle());
    // Room for 4 on each side, matching the inset in Draw: a text 92 wide asks for 100.
    size.h += 8.0;
    return size;
}

void zo_CDataSourceView::AdjustToText() {
    if (!mFitsWidthToText) {
        Invalidate();
        return;
    }
    double available = 0.0;
    if (const zan_CSuperView* super = GetSuperView()) {
        zan_SRect bounds;
        super->GetLocalBounds(bounds);
        available = bounds.right - bounds.left;
    }
    // The super view's width caps the label first and the minimum is applied last, so the minimum
    // wins. A measure of 128 in a super view 100 wide gives 100, in one 30 wide gives 40; without
    // a super view the cap is 0 and the result is also 40.
    double width = MeasureLabel().h;
    if (available < width)
        width = available;
    if (width < kMinimumWidth)
        width = kMinimumWidth;
    zan_SPoint size;
    GetSize(size);
    // A new name can need the same width as the old one, so the view is still redrawn when its
    // size stays.
    if (size.h != width)
        SetSize(zan_SPoint(width, size.v));
    else
        Invalidate();
}

bool zo_CDataSourceView::GetSourceReference(zan_CComponentReference& oReference) const {
    // Cleared first, so a missing component or a content of another type ends in the false answer
    // below.
    oReference.Set(0, 0);
    if (mComponent != nullptr) {
        if (mComponent->GetArchiveID() == kCollectionCode)
            mComponent->GetReference(oReference);
        else if (const auto* content = dynamic_cast<const zo_CContent*>(mComponent->GetContent()))
            oReference = content->GetSourceRef();
    }
    return oReference.GetDocumentKey() != 0 && oReference.GetComponentKey() != 0;
}

void zo_CDataSourceView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SFillStyle fill(mFillColor, zan_SColor(255, 255, 255), 0);
    zan_DrawRect(context, bounds, 2, fill, zan_kDefaultPen);
    if ((mOptionFlags & 1) != 0)
        zan_DrawRect(context, bounds, 1, zan_SFillStyle(zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0),
                     zan_kDefaultPen);
    zan_CString label;
    GetLabel(label);
    // Uses the same 8 as MeasureLabel. A view 100 wide leaves 92 for the text, and a longer name
    // is cut only in this local copy.
    zan_TruncateTextToWidth(context, bounds.right - bounds.left - 8.0, PrivLabelStyle(), label);
    zan_SPoint anchor(4.0, (bounds.bottom - bounds.top) * 0.5);
    // Centred text is anchored at the middle of the width instead of at the left inset.
    if (mAlignment.GetHorizontalKind() == zan_kTextCenter)
        anchor.h = bounds.right * 0.5;
    zan_DrawTextAt(context, label, anchor, PrivLabelStyle(), mAlignment, 1,
                   zan_SFillStyle(zan_GetSystemColors().GetWindowTextColor(), zan_SColor(255, 255, 255), 1),
                   zan_kDefaultPen);
}

bool zo_CDataSourceView::DoMouseDown(zan_CMouseEvent& iEvent) {
    zan_CComponentReference reference;
    if (!GetSourceReference(reference))
        return false;
    // A double click on a source that cannot be renamed falls through and is treated as a drag.
    if (iEvent.GetClickCount() == 2 && zo_CanRenameDataSource(mSource)) {
        (void)zo_RenameDataSource(GetWindowHandle(), GetCommandOwner(), *mSource);
        return true;
    }
    zan_GetResourceCursor28671().Set();
    (void)TrackDrag(iEvent);
    zan_GetResourceCursor28670().Set();
    return true;
}

void zo_CDataSourceView::GetDragFormats(std::vector<std::uint32_t>& oFormats) {
    zan_CComponentReference reference;
    if (GetSourceReference(reference))
        oFormats.push_back(kDataSourceFormat);
}

void zo_CDataSourceView::WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) {
    zan_CComponentReference reference;
    // Repeats the test of GetDragFormats, because nothing may be written once the label has no
    // reference.
    if (iSpec.GetFormatCode() != kDataSourceFormat || !GetSourceReference(reference))
        return;
    reference.Write(ioStream);
    // The word once held the source object's address; receivers ignore it, and no address leaves the
    // program.
    ioStream.WriteUInt32(0);
}

bool zo_CDataSourceView::AdjustCursor(const zan_SPoint& /*iPoint*/) {
    zan_CComponentReference reference;
    if (GetSourceReference(reference))
        zan_GetResourceCursor28670().Set();
    else
        zan_GetArrowCursor().Set();
    return true;
}

void zo_CDataSourceView::SuperViewResized(const zan_SPoint& iOldSuperSize, const zan_SPoint& iNewSuperSize) {
    // The fitted width depends on the super view's, so it is worked out again after the base class
    // has applied the bindings.
    zan_CView::SuperViewResized(iOldSuperSize, iNewSuperSize);
    AdjustToText();
}

void zo_CDataSourceView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
        // Cleared so that GetLabel does not ask a dying source for its name and SetComponent does
        // not try to stop listening to it.
        mSource = nullptr;
        return;
    }
    AdjustToText();
    BroadcastCode(zo_kDataSourceViewChangedCode);
}
