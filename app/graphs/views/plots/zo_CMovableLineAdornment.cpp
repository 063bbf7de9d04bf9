// The movable line of a plot on the screen: drawn, hit by thirds, its cursors and its drag.
#include "zo_CMovableLineAdornment.h"

#include "zo_CDragLineTracker.h"
#include "zo_MStatusBarUpdater.h"
#include "zo_ULineGeometry.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/lines/zo_CDragMoveableCommand.h"
#include "app/graphs/model/lines/zo_CMovableLine.h"

#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CView.h"

#include <cmath>

namespace {

// Draws a plot's movable line, picks the cursor for the part under the mouse and runs the drag
// that turns or slides it. Drawing, pressing and cursor choice each read the current slope and
// intercept from the line model, so nothing about its position is cached here. The press and the
// cursor share one hit test, zo_HitTestLine, so the cursor shown agrees with the part a press
// would take. The view, line, axis views and layout are plain pointers that must outlive the
// adornment.
const zan_SFillStyle kBrownOnWhite(zan_SColor(128, 64, 0), zan_SColor(255, 255, 255), 0);

} // namespace

zo_CMovableLineAdornment::zo_CMovableLineAdornment(zan_CView& ioView, zo_CGraphLayout* iLayout,
                                                   zo_CMovableLine& ioLine, zo_CCellLinearAxisView& ioXView,
                                                   zo_CCellLinearAxisView& ioYView)
    : mView(&ioView), mMovableLine(&ioLine), mXAxisView(&ioXView), mYAxisView(&ioYView), mLayout(iLayout),
      mUpperLeftCursor(std::make_unique<zan_CCursor>(4109)),
      mUpperRightCursor(std::make_unique<zan_CCursor>(4108)),
      mLowerLeftCursor(std::make_unique<zan_CCursor>(4111)),
      mLowerRightCursor(std::make_unique<zan_CCursor>(4110)),
      mMoveCursor(std::make_unique<zan_CCursor>(4112)) {}

zo_CMovableLineAdornment::~zo_CMovableLineAdornment() = default;

void zo_CMovableLineAdornment::Draw(zan_CGraphicsContext& ioContext) {
    if (!mMovableLine->IsShown())
        return;
    double slope = 0.0;
    double intercept = 0.0;
    mMovableLine->GetLine(slope, intercept);
    zo_DrawLineAcrossAxes(ioContext, slope, intercept, *mXAxisView, *mYAxisView, kBrownOnWhite);
}

bool zo_CMovableLineAdornment::DoMouseDown(const zan_CMouseEvent& iEvent) {
    if (!mMovableLine->IsShown())
        return false;
    double slope = 0.0;
    double intercept = 0.0;
    mMovableLine->GetLine(slope, intercept);
    zan_SPoint point = iEvent.GetLocalPoint();
    // The hit test works in the view's local pixels, so the event's point is converted first.
    mView->WindowToLocal(point);
    double pivotX = 0.0;
    double pivotY = 0.0;
    const std::int32_t part =
        zo_HitTestLine(point, slope, intercept, *mXAxisView, *mYAxisView, pivotX, pivotY);
    auto* status = dynamic_cast<zo_MStatusBarUpdater*>(mView);
    // A miss leaves the press for others, and so does a view that cannot update the status bar,
    // since the tracker needs that interface.
    if (part == 0 || status == nullptr)
        return false;
    zo_CDragLineTracker tracker(*mView, *status, *mMovableLine, *mXAxisView, *mYAxisView, part, pivotX,
                                pivotY);
    // The slope and intercept passed on were read before tracking, so the command gets the line as
    // it was before the drag. Nothing is posted when the tracker returns false or there is no
    // layout, yet the press still counts as handled.
    if (tracker.Track(iEvent) && mLayout != nullptr)
        (new zo_CDragMoveableCommand(mView->GetCommandOwner(), *mLayout, slope, intercept))->Post(true);
    return true;
}

zan_CCursor* zo_CMovableLineAdornment::ChooseCursor(const zan_SPoint& iPoint) {
    if (!mMovableLine->IsShown())
        return nullptr;
    double slope = 0.0;
    double intercept = 0.0;
    mMovableLine->GetLine(slope, intercept);
    double pivotX = 0.0;
    double pivotY = 0.0;
    const std::int32_t part =
        zo_HitTestLine(iPoint, slope, intercept, *mXAxisView, *mYAxisView, pivotX, pivotY);
    if (part == 0)
        return nullptr;
    // With a locked intercept the third that was hit does not matter; the cursor follows the signs
    // of the values under the mouse. At x = 3, y = -2 it is the lower right one, and zero counts
    // as positive.
    if (mMovableLine->IsInterceptLocked()) {
        const double x = mXAxisView->PixelToValue(0, iPoint.h);
        const double y = mYAxisView->PixelToValue(0, iPoint.v);
        if (std::isnan(x) || std::isnan(y))
            return mLowerLeftCursor.get();
        if (x >= 0.0)
            return y >= 0.0 ? mUpperRightCursor.get() : mLowerRightCursor.get();
        return y >= 0.0 ? mUpperLeftCursor.get() : mLowerLeftCursor.get();
    }
    // A rising line has its first third at the lower left and its last at the upper right. A flat
    // line counts as falling: with slope 0, part 1 gives the upper left cursor and part 3 the
    // lower right.
    const bool rising = slope > 0.0;
    if (part == 1)
        return rising ? mLowerLeftCursor.get() : mUpperLeftCursor.get();
    if (part == 2)
        return mMoveCursor.get();
    return rising ? mUpperRightCursor.get() : mLowerRightCursor.get();
}

bool zo_CMovableLineAdornment::AdjustCursor(const zan_SPoint& iPoint) {
    zan_CCursor* cursor = ChooseCursor(iPoint);
    if (cursor == nullptr)
        return false;
    cursor->Set();
    return true;
}

// These numbers must match those in the constructor. Cursors are compared by address, so one made
// elsewhere gives 0 even if it has the same resource number.
std::uint16_t zo_CMovableLineAdornment::GetCursorId(const zan_CCursor* iCursor) const {
    if (iCursor == nullptr)
        return 0;
    if (iCursor == mUpperLeftCursor.get())
        return 4109;
    if (iCursor == mUpperRightCursor.get())
        return 4108;
    if (iCursor == mLowerLeftCursor.get())
        return 4111;
    if (iCursor == mLowerRightCursor.get())
        return 4110;
    return iCursor == mMoveCursor.get() ? 4112 : 0;
}
