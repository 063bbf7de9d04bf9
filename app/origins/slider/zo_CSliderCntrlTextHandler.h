// Opens the slider's editable text below its frame on a double click.
#pragma once

#include "framework/ui/text/zan_CControlTextHandler.h"

class zo_CSliderView;

/**
 * The slider's text component is 70 high and holds the name, the value and the axis bounds as the
 * slider view states them; removing it is an undoable deletion of the component. Attached to the slider view,
 * it is offered the view's clicks before the view. The view is not owned.
 */
class zo_CSliderCntrlTextHandler : public zan_CControlTextHandler {
public:
    static constexpr double kTextHeight = 70.0;

    explicit zo_CSliderCntrlTextHandler(zo_CSliderView& ioView);
    ~zo_CSliderCntrlTextHandler() override;

    /** A double click that the slider view keeps (on the thumb or the button) opens nothing. */
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;

protected:
    void CreateTextComponent() override;
    [[nodiscard]] double GetTextComponentHeight() const override { return kTextHeight; }
    void DeleteTextComponent() override;
    /** The slider's text read back with the document, filled anew to follow the slider as a new one does. */
    void FindTextComponent() override;

private:
    zo_CSliderView* mView;
};
