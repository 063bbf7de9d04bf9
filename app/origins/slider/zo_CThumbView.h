// The strip of a slider in which the thumb sits above the value's place on the axis.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CView.h"

class zo_CCellLinearAxisView;
class zo_CSliderModel;

/**
 * Draws the thumb icon (263) above the axis pixel of the model's value and redraws when the value
 * changes. A press on the thumb drags the value; a drag that moved is one undoable "Change Value" step.
 * Model and axis view are not owned.
 */
class zo_CThumbView : public zan_CView, public zan_MReceiver {
public:
    static constexpr std::int32_t kThumbIcon = 263;
    static constexpr double kIconSize = 16.0;

    zo_CThumbView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CSliderModel& iModel);
    ~zo_CThumbView() override;

    void SetAxisView(zo_CCellLinearAxisView* iAxisView) { mAxisView = iAxisView; }
    /** The thumb's rectangle in local coordinates: the icon's width centred on the value's pixel. */
    [[nodiscard]] zan_SRect GetThumbRect() const;

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    /** The open hand over the thumb (root coordinates). */
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    zo_CSliderModel* mModel;
    zo_CCellLinearAxisView* mAxisView = nullptr;
};
