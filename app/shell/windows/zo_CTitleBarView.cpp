// zo_CTitleBarView: the strip along the top of a component frame, with the data-source icon at its left.
#include "zo_CTitleBarView.h"

#include "app/shell/components/zo_CDataSourceView.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

// Paints the bar's background and manages one data-source view at its left. CreateSubViews makes
// that view from the component given at construction, and FollowDataSource later hands it another
// source, refreshing only when SetComponent reports true. The refresh is virtual, so a derived bar
// can lay out its own element at the same moment.
zo_CTitleBarView::zo_CTitleBarView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                   zan_CComponent* iComponent)
    : zan_CSuperView(iSuperView, iBounds, iId), mComponent(iComponent) {
    SetInvalidateWhole(true);
    SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed | zan_kBindHeightFixed);
}

zo_CTitleBarView::~zo_CTitleBarView() = default;

double zo_CTitleBarView::GetTitleBarHeight() {
    return zan_GetDefaultTextStyles().GetPlainStyle().mSize + 8.0;
}

void zo_CTitleBarView::RefreshDataSource() {
    if (mDataSourceView != nullptr)
        mDataSourceView->AdjustToText();
}

void zo_CTitleBarView::FollowDataSource(zan_CComponent* iComponent, zo_CCaseDataNode* iSource) {
    if (mDataSourceView != nullptr && mDataSourceView->SetComponent(iComponent, iSource))
        RefreshDataSource();
}

void zo_CTitleBarView::CreateSubViews() {
    // A repeated call keeps the existing view. The flag is read only here, so clearing it later
    // does not remove a view already made.
    if (!mShowsDataSource || mDataSourceView != nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // A third of the bar, 100 units of 300, is only a starting width; AdjustToText below fits the
    // view to its label.
    mDataSourceView =
        new zo_CDataSourceView(this, zan_SRect(bounds.left, bounds.top, bounds.right / 3.0, bounds.bottom),
                               zan_FourCC("dsrc"), mComponent, true, 1, zan_SColor(255, 255, 255));
    mDataSourceView->SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindWidthFixed |
                                zan_kBindHeightFixed);
    mDataSourceView->AdjustToText();
}

void zo_CTitleBarView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // With the option set, a bar 22 high is painted down to 21.
    if (mOptionFlag)
        bounds.bottom -= 1.0;
    zan_DrawRect(context, bounds, 2,
                 zan_SFillStyle(zan_GetSystemColors().GetWindowColor(), zan_SColor(255, 255, 255), 0),
                 zan_kDefaultPen);
}
