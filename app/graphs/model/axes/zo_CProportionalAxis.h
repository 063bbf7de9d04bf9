// The axis model of a ribbon chart's shares.
#pragma once

#include "zo_CCellLinearAxis.h"

#include "app/analysis/zo_UNominal.h"

/**
 * Kind 5: a numeric scale of percentages, held within 0 .. 105, whose categories (the shares the chart
 * stacks) come from the nominal engine of its split attribute, which it follows but does not own. The
 * engine does not divide the axis into cells. Adds an empty 'axpr' level; the plot gives the engine again
 * after reading.
 */
class zo_CProportionalAxis : public zo_CCellLinearAxis {
public:
    static constexpr double kMaxPercent = 100.0;

    zo_CProportionalAxis() = default;
    explicit zo_CProportionalAxis(std::int32_t iIndex) : zo_CCellLinearAxis(iIndex) {}

    ZAN_ARCHIVABLE_CLASS(zo_CProportionalAxis, zo_CCellLinearAxis, zan_FourCC("axpr"))

    [[nodiscard]] static std::unique_ptr<zo_CAxis> Create(void*) {
        return std::make_unique<zo_CProportionalAxis>();
    }

    [[nodiscard]] std::int32_t GetKind() const override { return 5; }
    /** Follows the engine ('NMcc' and its end); rescales nothing. */
    void SetNominalEngine(zo_CNominalAnalysisEngine* iEngine, bool iRebuild) override;
    /** The engine's end forgets it; then the numeric axis's own handling. */
    void Receive(zan_CNotification& ioNotification) override;
    /** Reversed or NaN bounds give 0 .. 100, equal ones 10 more above; half a tick beyond each end. */
    void SetBoundsRounded(double iLower, double iUpper) override;
    /** The requested bounds held within 0 .. 100 below and 0 .. 105 above (0 while pinned), exchanged
     *  when crossed, stored as requested and shown without notification; true when a shown one changed. */
    bool ApplyRequestedBounds() override;

    [[nodiscard]] zo_CNominalAnalysisEngine* GetSplitEngine() const { return mEngine; }
    /** The engine's case count; 0 without one. */
    [[nodiscard]] std::int32_t GetTotalCount() const;
    /** Once per category of the engine; nothing without one. */
    void DoToEachCategory(zo_UNominal::CDoToEachCategoryFunc& ioFunc) const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

private:
    zo_CNominalAnalysisEngine* mEngine = nullptr;
};
