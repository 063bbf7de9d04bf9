// zo_CCollapsedView: the collapsed form of a component frame: its kind's icon over its data source.
#include "zo_CCollapsedView.h"

#include "app/shell/components/zo_CDataSourceView.h"
#include "zo_CThingAppearanceView.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>

namespace {

// Stacks an icon view over a data-source label and keeps their split, and the width of the
// enclosing frame, in step with the label. CreateSubViews makes both views once, lays them out and
// starts listening to the label. Relayout, which the refresh hook also runs, gives the label its
// framed height and the icon whatever is left. A change notice from the label resizes the
// component frame around this view rather than the view itself.
constexpr double kIconHeight = 42.0;

} // namespace

zo_CCollapsedView::zo_CCollapsedView(zan_CSuperView* iFrame, const zan_SRect& iBounds, std::uint32_t iId,
                                     std::int32_t iIconId, zan_CComponent* iComponent)
    : zan_CCollapsedView(iFrame, iBounds, iId), mIconId(iIconId), mComponent(iComponent) {}

zo_CCollapsedView::~zo_CCollapsedView() = default;

void zo_CCollapsedView::CreateSubViews() {
    // A second call stops here, so the subviews are not made twice and the label is not listened
    // to twice.
    if (mAppearanceView != nullptr)
        return;
    zan_SRect b;
    GetLocalBounds(b);
    mAppearanceView = new zo_CThingAppearanceView(
        this, zan_SRect(b.left, b.top, b.right, b.top + kIconHeight), mIconId, zan_FourCC("thga"));
    mAppearanceView->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed |
                                zan_kBindBottomFollows);
    mDataSourceView =
        new zo_CDataSourceView(this, zan_SRect(b.left, b.top + kIconHeight, b.right, b.bottom),
                               zan_FourCC("dsrc"), mComponent, false, 1, zan_SColor(255, 255, 255));
    mDataSourceView->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindBottomFollows |
                                zan_kBindHeightFixed);
    mDataSourceView->SetAlignment(zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle));
    // The bounds passed above only split the view at 42; the label gets its preferred height here,
    // once both subviews exist.
    Relayout();
    ListenTo(mDataSourceView, zo_kDataSourceViewChangedCode);
}

void zo_CCollapsedView::Relayout() {
    // The label is created after the icon view, so a label that is not null means that both
    // pointers can be used below. Before CreateSubViews a refresh does nothing.
    if (mDataSourceView == nullptr)
        return;
    zan_SRect b;
    GetLocalBounds(b);
    const zan_SPoint preferred = mDataSourceView->GetPreferredSize();
    // A label without a height leaves the present layout as it is.
    if (preferred.v == 0.0)
        return;
    const double height = PrivLabelHeight(preferred);
    // With local bounds from 0 to 100 and a label text 14 high, the framed height is 18: the icon
    // gets 82 and the label starts at 82.
    mAppearanceView->SetSize(zan_SPoint(b.right - b.left, (b.bottom - height) - b.top));
    (void)mDataSourceView->SetOrigin(zan_SPoint(b.left, b.bottom - height));
    mDataSourceView->SetSize(zan_SPoint(b.right - b.left, height));
}

// Relayout and GetPreferredSize both take the height from here, so the two agree. A text height of
// 14 gives 18, while 0 stays 0, so an empty or absent label adds no frame.
double zo_CCollapsedView::PrivLabelHeight(const zan_SPoint& iPreferred) {
    // The label is framed: a line and a pixel above and below the text, whose underscores and descenders
    // reach a pixel past its measured height, so that none of it lies under the lines.
    return iPreferred.v > 0.0 ? iPreferred.v + 4.0 : 0.0;
}

zan_SPoint zo_CCollapsedView::GetPreferredSize() const {
    const zan_SPoint label = mDataSourceView != nullptr ? mDataSourceView->GetPreferredSize() : zan_SPoint();
    // A label of 90 by 14 gives 90 by 60, and without a label the result is 42 by 42.
    return {std::max(kIconHeight, label.h), kIconHeight + PrivLabelHeight(label)};
}

void zo_CCollapsedView::GetFrameSize(zan_SPoint& oSize, const zan_SPoint& /*iFrameSize*/) const {
    oSize = GetPreferredSize();
}

void zo_CCollapsedView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SColor white(255, 255, 255);
    zan_DrawRect(context, bounds, 2, zan_SFillStyle(white, white, 0), zan_kDefaultPen);
}

void zo_CCollapsedView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zo_kDataSourceViewChangedCode || !IsVisible() ||
        mDataSourceView == nullptr)
        return;
    zan_SPoint current;
    mDataSourceView->GetSize(current);
    const zan_SPoint preferred = mDataSourceView->GetPreferredSize();
    // The label still has its old width while its preferred width already follows the new text.
    // With 80 now and 95 preferred, the frame grows by 15; a negative change narrows it. The
    // frame's height is kept.
    const double change = preferred.h - current.h;
    if (change == 0.0)
        return;
    // A superview of another type gives null here, and then nothing is resized.
    auto* frame = dynamic_cast<zan_CComponentFrame*>(GetSuperView());
    if (frame == nullptr)
        return;
    zan_SPoint size;
    frame->GetSize(size);
    size.h += change;
    cdc_ResizeFrame(frame, size);
}
