// zo_CRowHeightTracker: drags the bottom edge of a table row to a new height.
#include "zo_CRowHeightTracker.h"

#include "zo_CChangeCellSizesCmd.h"
#include "zo_InvertedLine.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

// Follows the mouse while a row's bottom edge is dragged, and posts one size command at the end.
// The row's extent is read once here, and later heights are that original height plus the
// pointer's travel. The feedback line is drawn by inversion, so every draw must be matched by one
// erase at the same position, which mFeedbackHeight remembers between events.
zo_CRowHeightTracker::zo_CRowHeightTracker(zan_CView& iView, zan_CTable& ioTable, std::int32_t iRow)
    : zan_CInWindowTracker(iView, true, true, true), mTable(&ioTable), mRow(iRow),
      mSuperView(iView.GetSuperView()) {
    if (const zan_CTableGeometry* geometry = ioTable.GetGeometry())
        geometry->GetRowExtent(iRow, mRowTop, mRowBottom);
}

zo_CRowHeightTracker::~zo_CRowHeightTracker() = default;

zan_SPoint zo_CRowHeightTracker::PrivConstrainPoint(const zan_SPoint& iAnchor, const zan_SPoint& iPoint) const {
    zan_SPoint point = iPoint;
    if (const zan_CView* view = GetView()) {
        zan_SRect bounds;
        view->GetLocalBounds(bounds);
        if (point.v < bounds.top)
            point.v = bounds.top;
    }
    const double height = mRowBottom - mRowTop;
    // Applied after the view's top limit, so the minimum height wins. For a row 20 high grabbed at
    // 59 and dragged to 30, the height would be -9; v becomes 59 + 10 - 20 = 49, which gives 10.
    if (point.v - iAnchor.v + height < kMinimumHeight)
        point.v = iAnchor.v + kMinimumHeight - height;
    return point;
}

void zo_CRowHeightTracker::PrivDrawLineAt(double iSuperV) {
    if (mSuperView == nullptr)
        return;
    zan_SRect bounds;
    mSuperView->GetLocalBounds(bounds);
    // Drawing and erasing both pass this test, so a line skipped outside the super view is skipped
    // by its erase too.
    if (iSuperV < bounds.top || iSuperV > bounds.bottom)
        return;
    zo_DrawInvertedLine(GetWindow(), *mSuperView, zan_SPoint(bounds.left, iSuperV),
                        zan_SPoint(bounds.right, iSuperV), 1);
}

void zo_CRowHeightTracker::PrivDrawFeedback(const zan_SPoint& iPoint) {
    const zan_CView* view = GetView();
    if (view == nullptr || mSuperView == nullptr)
        return;
    // Kept in super view coordinates, the ones the line is drawn in.
    mFeedbackHeight = zo_ConvertViewPoint(*view, *mSuperView, iPoint).v;
    PrivDrawLineAt(mFeedbackHeight);
}

void zo_CRowHeightTracker::PrivEraseFeedback() {
    // Inverting the same line a second time restores what was under it.
    PrivDrawLineAt(mFeedbackHeight);
}

void zo_CRowHeightTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnBegin(oPoint, iPoint);
    // The first line lies on the row's present edge, not at the pointer, which may have grabbed it
    // slightly off.
    PrivDrawFeedback(zan_SPoint(iPoint.h, mRowBottom));
    oPoint = iPoint;
}

void zo_CRowHeightTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                                      const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnContinue(oPoint, iStart, iLast, iPoint);
    oPoint = iPoint;
    // Sideways motion leaves the line where it is and avoids flicker.
    if (iPoint.v == iLast.v)
        return;
    PrivEraseFeedback();
    PrivDrawFeedback(PrivConstrainPoint(iStart, iPoint));
}

bool zo_CRowHeightTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    static_cast<void>(zan_CInWindowTracker::OnEnd(iStart, iPoint));
    // Comes before every return, so no line is left on the screen.
    PrivEraseFeedback();
    if (iPoint == iStart)
        return false;
    const zan_SPoint constrained = PrivConstrainPoint(iStart, iPoint);
    // Travel plus old height: from 59 to 74 on a row 20 high gives 35.
    const double height = constrained.v - iStart.v + (mRowBottom - mRowTop);
    const zan_CTableGeometry* geometry = mTable->GetGeometry();
    zan_CView* view = GetView();
    // An unchanged height posts no command, so no empty step is made.
    if (geometry == nullptr || view == nullptr || geometry->GetRowHeight(mRow) == height)
        return true;
    auto* command = new zo_CChangeCellSizesCmd(view->GetCommandOwner(), *mTable, zo_CChangeCellSizesCmd::kRows);
    command->AddSize(mRow, height);
    command->Post(true);
    if (mSuperView != nullptr)
        mSuperView->Invalidate();
    return true;
}
