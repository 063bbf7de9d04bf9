// zo_CMeasuresPanelView: the "Collect Measures" tab of a measures collection's inspector.
#pragma once

#include "zo_CSimulationPanelView.h"

class zo_CMeasuresModel;

/// The simulation controls with the measures texts, laid out for the panel's width W: "Animation on"
/// (10, 5, W − 10, 25), the empty-first box (10, 30, W − 10, 50), the re-collect box (10, 55, W − 10, 75),
/// the mode cluster (10, 75, W − 10, 115) with the count field over its first label (R + 5, 77, R + 105,
/// 97), the until bar (R, 120, W − 10, 160) and "Collect More Measures" right-aligned at 165.
class zo_CMeasuresPanelView : public zo_CSimulationPanelView {
public:
    zo_CMeasuresPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CMeasuresModel& ioModel);
    ~zo_CMeasuresPanelView() override;

    /// Copies the model into the controls, sets their texts, then lays them out.
    void Initialize() override;
    void SizeChanged(const zan_SPoint& iOldSize) override;

private:
    void PrivLayout();
};
