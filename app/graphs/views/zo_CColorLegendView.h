// The legend of a numeric legend attribute.
#pragma once

#include "zo_CLegendView.h"

#include "framework/graphics/zan_SRect.h"

#include <cstdint>

class zan_CGraphicsContext;
class zan_CMouseEvent;
class zo_CBivariateAE;
class zo_CCellLinearAxis;
class zo_CCellLinearAxisView;
class zo_MAxisOwner;

/** The smallest and largest finite legend value (role 4) of the engine; one distinct value v widens to
 *  (0, 2v) or (2v, 0), and 0 to (-1, 1). Without finite values low stays above high. */
void zo_GetLegendValueRange(zo_CBivariateAE& ioEngine, double& oLow, double& oHigh);

/**
 * The legend of a scatter plot's numeric legend attribute: a bold title, a band 10 high that paints the
 * legend values' range in the spectrum (violet low, red high) and the legend axis (axis 4 of the axis
 * source) as a horizontal scale under it. Dragging across the band adds the cases whose legend values lie
 * in the dragged range to the selection; a click takes 8 pixels either side. Follows the plot's bivariate
 * engine, which it does not own; owns its scale view.
 */
class zo_CColorLegendView : public zo_CLegendView {
public:
    static constexpr double kBandHeight = 10.0;
    static constexpr double kClickSlop = 8.0;
    static constexpr std::uint32_t kBandCursor = 28670;
    static constexpr std::uint32_t kDragCursor = 4102;

    /** Holds the legend axis still (factor 1.0) and listens to its 'AXch'. */
    zo_CColorLegendView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, zo_MAxisOwner* iAxisSource);
    ~zo_CColorLegendView() override;

    /** Follows the engine (its end and case changes), leaving the previous one, and fits the scale. */
    void SetEngine(zo_CBivariateAE* iEngine);
    [[nodiscard]] zo_CBivariateAE* GetEngine() const { return mEngine; }
    [[nodiscard]] zo_CCellLinearAxis* GetLegendAxis() const { return mLegendAxis; }
    [[nodiscard]] zo_CCellLinearAxisView* GetScaleView() const { return mScaleView; }
    /** The legend axis's bounds fitted to the legend value range. */
    void FitScaleToData();
    /** The height of "Xy" in the plot text style. */
    [[nodiscard]] static double GetTitleHeight();
    [[nodiscard]] zan_SRect GetBandRect() const;
    /** Adds the unselected cases whose finite legend value lies in [low, high] to the selection. */
    void SelectCasesBetween(double iLow, double iHigh);

    /** The engine's role 4 holds a resolved attribute. */
    [[nodiscard]] bool HasContent() const override;
    void Receive(zan_CNotification& ioNotification) override;
    /** Width 100; the title, the band and the scale's thickness high; (0, 0) without content. */
    void CalcNaturalSize(zan_SPoint& oSize) override;
    void UpdateNaturalSize() override;
    void CreateSubViews() override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /** Over the band: the legend attribute's name and the value under the mouse. */
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /** A press on the band selects (true); elsewhere not handled. */
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;

private:
    void PrivLayoutScale();
    void PrivDrawColorBand(zan_CGraphicsContext& ioContext, const zan_SRect& iBand);
    [[nodiscard]] bool PrivInBand(const zan_SPoint& iLocal) const;

    zo_CBivariateAE* mEngine = nullptr;
    zo_CCellLinearAxisView* mScaleView = nullptr; // a subview
    zo_MAxisOwner* mAxisSource;
    zo_CCellLinearAxis* mLegendAxis = nullptr;
};
