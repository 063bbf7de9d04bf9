// The legend of a categorical legend attribute.
#include "zo_CNominalLegendView.h"

#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/zo_DataCodes.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_CSystemFill.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>
#include <cmath>

namespace {

// Lays out, draws and hit-tests a legend of category cells under a title row. CLegendFunc turns
// bounds, category count and line height into a grid, and both the cell drawing and the click test
// derive from it, so they agree as long as they get the same three inputs. The view holds a
// pointer to a nominal engine that supplies the categories and takes the selection; the pointer
// may be null, and the methods that use it check for that first.
constexpr std::int32_t kMaxAskedCategories = 50;
constexpr double kNaturalWidth = 100.0;

} // namespace

zo_CNominalLegendView::CLegendFunc::CLegendFunc(const zan_SRect& iBounds, std::int32_t iCategories,
                                                double iLineHeight) {
    const double width = iBounds.right - iBounds.left;
    const double height = iBounds.bottom - iBounds.top;
    const std::int32_t categories = std::max(iCategories, 0);
    // First try: two columns, with the title taking one more row. Ten categories in a height of
    // 100 give 5 rows of 100 / 6 = 16.7, which is too low for a line height of 20, so the branch
    // below rearranges them.
    std::int32_t rows = GetRowCount(categories);
    mRowHeight = height / (rows + 1);
    mShownRows = rows;
    if (mRowHeight < iLineHeight) {
        // Rows a line high below the title's; more columns hold the categories those rows leave out.
        const auto fitting = std::max(static_cast<std::int32_t>(std::floor(height / iLineHeight)) - 1, 0);
        // At least 2, because std::clamp needs an upper bound that is not below its lower bound.
        const auto widest = std::max(static_cast<std::int32_t>(std::floor(width / kLeastColumnWidth)), 2);
        if (fitting > 0)
            mColumns = std::clamp((categories + fitting - 1) / fitting, 2, widest);
        // Continuing the example with a width of 240: 4 rows fit, up to 3 columns are allowed, and
        // ceil(10 / 4) = 3 columns need 4 rows, so all are shown. With a width of 160 there are
        // just 2 columns and 5 rows, of which 4 are shown, and categories 8 and 9 drop out.
        rows = (categories + mColumns - 1) / mColumns;
        mRowHeight = std::max(height / (rows + 1), iLineHeight);
        // When not even one row fits below the title, fitting is 0 and no cell is shown.
        mShownRows = std::min(rows, fitting);
    }
    mColumnWidth = width / mColumns;
}

zan_SPoint zo_CNominalLegendView::CLegendFunc::GetCellOrigin(std::int32_t iCategory) const {
    // Cells fill row by row, and the + 1 skips the title row. With 3 columns, category 4 lands in
    // column 1 of the second cell row, two row heights down.
    return zan_SPoint((iCategory % mColumns) * mColumnWidth, (iCategory / mColumns + 1) * mRowHeight);
}

bool zo_CNominalLegendView::CLegendFunc::IsCellShown(std::int32_t iCategory) const {
    // The sign test is needed because integer division rounds toward zero: -1 / 2 is 0 and would
    // pass as the first row.
    return iCategory >= 0 && iCategory / mColumns < mShownRows;
}

void zo_CNominalLegendView::CLegendBaseDrawCellFunc::DrawLabel(const zan_CString& iName, double iX, double iY,
                                                               double iDx, double iDy) {
    const zan_STextStyle& style = zo_CPlotSpec::GetPlotSpec().GetTextStyle();
    // A copy, since the truncation changes the text in place and the caller's name is const.
    zan_CString text(iName);
    zan_TruncateTextToWidth(mContext, mColumnWidth - 2.0 * iDx, style, text);
    zan_DrawTextAt(mContext, text, zan_SPoint(iX + iDx, iY + iDy), style, zan_CTextAlignment(), 2,
                   zan_kWindowTextFill, zan_kDefaultPen);
}

bool zo_CNominalLegendView::CLegendPointInCellFunc::operator()(std::int32_t iCategory,
                                                               const zan_CString& iName, std::int32_t,
                                                               std::int32_t) {
    if (!IsCellShown(iCategory))
        return false;
    const zan_SPoint origin = GetCellOrigin(iCategory);
    // Measures the full name, not the shortened one that DrawLabel puts on the screen.
    const double width = zan_MeasureTextOnScreen(iName, zo_CPlotSpec::GetPlotSpec().GetTextStyle()).h;
    return mPoint.h >= origin.h && mPoint.h <= origin.h + 2.0 * mRowHeight + width && mPoint.v >= origin.v &&
           mPoint.v <= origin.v + mRowHeight;
}

zo_CNominalLegendView::zo_CNominalLegendView(zan_CSuperView* iSuperView, const zan_SRect& iFrame)
    : zo_CLegendView(iSuperView, iFrame) {}

zo_CNominalLegendView::~zo_CNominalLegendView() = default;

void zo_CNominalLegendView::SetNominalEngine(zo_CNominalAnalysisEngine* iEngine) {
    // The old engine is released before the pointer changes; otherwise its notifications would
    // keep arriving here.
    if (mEngine != nullptr)
        StopListeningToAll(mEngine);
    mEngine = iEngine;
    // Registration for the category code stands for the whole group below, so the six codes must
    // be added together.
    if (mEngine != nullptr && !mEngine->IsRegistered(this, zo_CNominalAnalysisEngine::kCategoriesChanged)) {
        ListenTo(mEngine, zo_CNominalAnalysisEngine::kCategoriesChanged);
        ListenTo(mEngine, zo_kAttributeNameChanged);
        // The engine is not owned, so this notice is what lets Receive clear the pointer before it
        // dangles.
        ListenTo(mEngine, zan_kNotifierDyingCode);
        // A change of the data asks the engine at once, so that new categories reach the layout now and
        // not first from the drawing.
        ListenTo(mEngine, zo_kCaseValuesChanged);
        ListenTo(mEngine, zo_kCasesInserted);
        ListenTo(mEngine, zo_kCasesRemoved);
    }
}

std::int32_t zo_CNominalLegendView::GetRowCount(std::int32_t iCategories) {
    return (std::max(iCategories, 0) + 1) / 2;
}

double zo_CNominalLegendView::GetLineHeight() {
    return zan_MeasureTextOnScreen(zan_CString("Xy"), zo_CPlotSpec::GetPlotSpec().GetTextStyle()).v;
}

bool zo_CNominalLegendView::HasContent() const {
    return mEngine != nullptr && mEngine->GetCategoryCount() > 1;
}

void zo_CNominalLegendView::Receive(zan_CNotification& ioNotification) {
    // The sender is compared too, so the end of some other notifier leaves the engine in place.
    // The cast gives both sides the same base type for the comparison.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode && mEngine != nullptr &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(mEngine))
        mEngine = nullptr;
    else if (ioNotification.GetCode() == zo_CNominalAnalysisEngine::kCategoriesChanged ||
             ioNotification.GetCode() == zo_kAttributeNameChanged)
        Invalidate();
}

void zo_CNominalLegendView::CalcNaturalSize(zan_SPoint& oSize) {
    if (mEngine == nullptr) {
        oSize = zan_SPoint(0.0, 0.0);
        return;
    }
    // Caps the request, not the display: 7 categories ask for 4 + 1 = 5 lines, while 50 or more
    // ask for 25 + 1 = 26. CLegendFunc still receives the full count.
    const std::int32_t asked = std::min(mEngine->GetCategoryCount(), kMaxAskedCategories);
    oSize = zan_SPoint(kNaturalWidth, (GetRowCount(asked) + 1.0) * GetLineHeight());
}

void zo_CNominalLegendView::Draw(zan_CCanvas& ioCanvas) {
    if (mEngine == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_CString title;
    mEngine->GetRoleAttributeName(0, title);
    DrawTitle(context, title);
    DrawCells(context);
}

std::int32_t zo_CNominalLegendView::FindCategoryAt(const zan_SPoint& iPoint) {
    if (mEngine == nullptr)
        return -1;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // Takes the current local bounds, the full count and the same line height as the drawing; a
    // different value here would shift clicks to other cells.
    CLegendPointInCellFunc test(bounds, mEngine->GetCategoryCount(), GetLineHeight(), iPoint);
    return mEngine->TestEachCategory(test);
}

bool zo_CNominalLegendView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent) || mEngine == nullptr)
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    const std::int32_t category = FindCategoryAt(point);
    // A miss comes back as -1 and leaves the selection alone.
    if (category >= 0 && category < mEngine->GetCategoryCount()) {
        // A plain click passes true and false to SelectCategory, a click with Shift or Control
        // false and true.
        const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
        mEngine->SelectCategory(category, !extend, extend);
    }
    return false;
}
