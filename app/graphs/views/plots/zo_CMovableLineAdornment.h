// The movable line of a plot on the screen: drawn, hit by thirds, its cursors and its drag.
#pragma once

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>
#include <memory>

class zan_CCursor;
class zan_CGraphicsContext;
class zan_CMouseEvent;
class zan_CView;
class zo_CCellLinearAxisView;
class zo_CGraphLayout;
class zo_CMovableLine;

/**
 * Held by a scatter or function plot view, made afresh whenever the view is set up: draws the shown line in
 * brown across the plot, takes presses less than 3 pixels from it (a drag of its first or last third turns
 * it about the far end, of its middle slides it; then one "Undo Drag Line" step) and shows the cursor that
 * says what a drag will do. Keeps only its references and its five cursors, which it owns.
 */
class zo_CMovableLineAdornment {
public:
    zo_CMovableLineAdornment(zan_CView& ioView, zo_CGraphLayout* iLayout, zo_CMovableLine& ioLine,
                             zo_CCellLinearAxisView& ioXView, zo_CCellLinearAxisView& ioYView);
    zo_CMovableLineAdornment(const zo_CMovableLineAdornment&) = delete;
    zo_CMovableLineAdornment& operator=(const zo_CMovableLineAdornment&) = delete;
    virtual ~zo_CMovableLineAdornment();

    /// The shown line across the axes; nothing when it is hidden or has a NaN coefficient.
    void Draw(zan_CGraphicsContext& ioContext);
    /// A press on the shown line runs the drag and answers true; a moved line posts one undo step.
    bool DoMouseDown(const zan_CMouseEvent& iEvent);
    /// Over the shown line (local point) sets the turn or move cursor and answers true.
    bool AdjustCursor(const zan_SPoint& iPoint);
    /// The cursor for the part of the line at the local point, or none off the line.
    [[nodiscard]] zan_CCursor* ChooseCursor(const zan_SPoint& iPoint);

    /// The resource number of a cursor made by the adornment, or 0.
    [[nodiscard]] std::uint16_t GetCursorId(const zan_CCursor* iCursor) const;

private:
    zan_CView* mView;
    zo_CMovableLine* mMovableLine;
    zo_CCellLinearAxisView* mXAxisView;
    zo_CCellLinearAxisView* mYAxisView;
    zo_CGraphLayout* mLayout;
    std::unique_ptr<zan_CCursor> mUpperLeftCursor;
    std::unique_ptr<zan_CCursor> mUpperRightCursor;
    std::unique_ptr<zan_CCursor> mLowerLeftCursor;
    std::unique_ptr<zan_CCursor> mLowerRightCursor;
    std::unique_ptr<zan_CCursor> mMoveCursor;
};
