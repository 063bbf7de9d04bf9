// The view of an Ntigram: the binned view whose edge drags change the number of bins.
#pragma once

#include "zo_CDistPlotView.h"

/** The count axis is labelled "Density"; an edge drag adds or removes one bin of the cell per move; its
 *  texts describe closed bins and Ntigram drags. */
class zo_CNtigramView : public zo_CDistPlotView {
public:
    zo_CNtigramView() = default;

    /// The base's, then the count axis takes the plot's label for it.
    void SetSecondaryAxisView(zo_CAxisView* iView) override;

    [[nodiscard]] std::unique_ptr<zan_CTracker> MakeBoundTracker(zo_CCellLinearAxisView& iAxisView,
                                                                 std::int32_t iCell, std::int32_t iEdge,
                                                                 std::int32_t iBin) override;
    void GetBarStatusTextItems(std::int32_t& oSingular, std::int32_t& oPlural) const override {
        oSingular = 10;
        oPlural = 11;
    }
    void GetBoundDragUndoItems(std::int32_t& oUndo, std::int32_t& oRedo) const override {
        oUndo = 26;
        oRedo = 27;
    }
};
