// zo_CSamplePanelView: the "Sample" tab of a sample collection's inspector.
#pragma once

#include "zo_CSimulationPanelView.h"

class zo_CSamplerModel;

/// The simulation controls with "With replacement", the sample texts and their layout for the panel's
/// width W: "Animation on" (10, 5, W/2 − 5, 25), "With replacement" (W/2 + 5, 5, W − 10, 25), the
/// empty-first box (10, 25, W − 10, 45), the source-change box (10, 50, W − 10, 65), the mode cluster
/// (10, 65, W − 10, 105) with the count field over its first label (25, 67, 125, 87), the until bar (20,
/// 110, W − 10, 145) and "Sample More Cases" right-aligned at 150.
class zo_CSamplePanelView : public zo_CSimulationPanelView {
public:
    static constexpr std::uint32_t kReplacementId = zan_FourCC("sawr");

    zo_CSamplePanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CSamplerModel& ioModel);
    ~zo_CSamplePanelView() override;

    void CreateSubViews() override;
    /// Copies the model into the controls, then lays them out.
    void Initialize() override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    bool ControlChanged(zan_CNotification& ioNotification) override;
    void LayOut();

    [[nodiscard]] zan_CCheckBoxView* GetReplacementBox() const noexcept { return mReplacementBox; }

private:
    zo_CSamplerModel& mSampler;
    zan_CCheckBoxView* mReplacementBox = nullptr; // a subview
};
