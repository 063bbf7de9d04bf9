// zo_CColumnWidthTracker: drags the right edge of a table column to a new width.
#include "zo_CColumnWidthTracker.h"

#include "zo_CChangeCellSizesCmd.h"
#include "zo_InvertedLine.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

// Follows a drag of a column's right edge with an inverted line and turns the end of the drag into
// a width command. The column's edges are read once, at construction, and all later widths are
// worked out from them. Drawing the line a second time at the same place removes it, so mLastLineX
// must always name the line now on screen: OnBegin draws it, OnContinue replaces it and OnEnd
// removes it.
zo_CColumnWidthTracker::zo_CColumnWidthTracker(zan_CView& iView, zan_CTable& ioTable, std::int32_t iColumn)
    : zan_CInWindowTracker(iView, true, true, true), mTable(&ioTable), mColumn(iColumn),
      mFeedbackView(iView.GetSuperView()) {
    if (const zan_CTableGeometry* geometry = ioTable.GetGeometry())
        geometry->GetColumnExtent(iColumn, mColumnLeft, mColumnRight);
}

zo_CColumnWidthTracker::~zo_CColumnWidthTracker() = default;

// Both limits only raise h. For a column from 100 to 160 gripped at 158, the lowest point is 158 -
// 60 + 20 = 118, which leaves a width of exactly 20.
zan_SPoint zo_CColumnWidthTracker::PrivConstrainPoint(const zan_SPoint& iAnchor, const zan_SPoint& iPoint) const {
    zan_SPoint point = iPoint;
    if (const zan_CView* view = GetView()) {
        zan_SRect visible;
        view->GetLocalBounds(visible);
        if (point.h < visible.left)
            point.h = visible.left;
    }
    const double lowest = iAnchor.h - (mColumnRight - mColumnLeft) + kMinimumWidth;
    if (point.h < lowest)
        point.h = lowest;
    return point;
}

void zo_CColumnWidthTracker::PrivDrawLineAt(double iFeedbackX) {
    if (mFeedbackView == nullptr)
        return;
    zan_SRect visible;
    mFeedbackView->GetLocalBounds(visible);
    // A line outside the visible bounds is skipped.
    if (iFeedbackX < visible.left || iFeedbackX > visible.right)
        return;
    zo_DrawInvertedLine(GetWindow(), *mFeedbackView, zan_SPoint(iFeedbackX, visible.top),
                        zan_SPoint(iFeedbackX, visible.bottom), 1);
}

void zo_CColumnWidthTracker::PrivDrawFeedback(const zan_SPoint& iPoint) {
    const zan_CView* view = GetView();
    if (view == nullptr || mFeedbackView == nullptr)
        return;
    // Stored before drawing, so that the next call can remove exactly this line.
    mLastLineX = zo_ConvertViewPoint(*view, *mFeedbackView, iPoint).h;
    PrivDrawLineAt(mLastLineX);
}

void zo_CColumnWidthTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnBegin(oPoint, iPoint);
    PrivDrawFeedback(zan_SPoint(mColumnRight, iPoint.v));
    oPoint = iPoint;
}

void zo_CColumnWidthTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                                        const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnContinue(oPoint, iStart, iLast, iPoint);
    oPoint = iPoint;
    // Purely vertical movement leaves the line alone and avoids needless redrawing.
    if (iPoint.h == iLast.h)
        return;
    // The old line has to go first, because PrivDrawFeedback overwrites mLastLineX.
    PrivDrawLineAt(mLastLineX);
    PrivDrawFeedback(PrivConstrainPoint(iStart, iPoint));
}

bool zo_CColumnWidthTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    static_cast<void>(zan_CInWindowTracker::OnEnd(iStart, iPoint));
    // Comes before every return, so no line is left behind when nothing changes.
    PrivDrawLineAt(mLastLineX);
    if (iPoint == iStart)
        return false;
    // The width changes by the distance dragged: 60 wide, gripped at 158 and released at 198,
    // gives 100.
    const double width = (mColumnRight - mColumnLeft) + PrivConstrainPoint(iStart, iPoint).h - iStart.h;
    const zan_CTableGeometry* geometry = mTable->GetGeometry();
    zan_CView* view = GetView();
    // An unchanged width posts no command, so no empty step can be undone.
    if (geometry == nullptr || view == nullptr || geometry->GetColumnWidth(mColumn) == width)
        return true;
    auto* command =
        new zo_CChangeCellSizesCmd(view->GetCommandOwner(), *mTable, zo_CChangeCellSizesCmd::kColumns);
    command->AddSize(mColumn, width);
    command->Post(true);
    if (mFeedbackView != nullptr)
        mFeedbackView->Invalidate();
    return true;
}
