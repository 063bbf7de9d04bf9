// The axis view of a ribbon chart's shares.
#pragma once

#include "zo_CCellLinearAxisView.h"

#include "app/analysis/zo_UNominal.h"

#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_STextRotation.h"

#include <cstdint>
#include <vector>

class zan_CGraphicsContext;
class zo_CProportionalAxis;

/**
 * A percentage scale (labels with "%") that also names each category of the axis's split attribute at
 * the middle of its share of all cases, beyond the numeric labels. The names read along the axis, or
 * across it when they would overlap. Writes the axis's sentence with the bounds in percent.
 */
class zo_CProportionalAxisView : public zo_CCellLinearAxisView {
public:
    /** Draws each category's name at the middle of its share, recording where. */
    class DrawOneSplitLabel : public zo_UNominal::CDoToEachCategoryFunc {
    public:
        DrawOneSplitLabel(zan_CGraphicsContext& ioContext, zo_CProportionalAxisView& ioView,
                          double iLabelEdge, std::int32_t iTotal);
        void operator()(std::int32_t iCategory, const zan_CString& iName, std::int32_t iCount,
                        std::int32_t iSelected) override;
        [[nodiscard]] const std::vector<zan_SPoint>& GetPoints() const { return mPoints; }
        [[nodiscard]] const zan_CTextAlignment& GetAlignment() const { return mAlignment; }
        [[nodiscard]] const zan_STextRotation& GetRotation() const { return mRotation; }

    private:
        zan_CGraphicsContext& mContext;
        zo_CProportionalAxisView& mView;
        double mLabelEdge;
        /// The length a name may take across the axis before the view's far side; 0 for names along it.
        double mRoom = 0.0;
        std::int32_t mTotal;
        std::int32_t mRunning = 0;
        zan_CTextAlignment mAlignment;
        zan_STextRotation mRotation;
        std::vector<zan_SPoint> mPoints;
    };

    /** The largest name and whether neighbouring names overlap along the axis, by unrotated width. */
    class FindMaxLabelExtent : public zo_UNominal::CDoToEachCategoryFunc {
    public:
        FindMaxLabelExtent(zo_CProportionalAxisView& ioView, std::int32_t iTotal, zan_SPoint& ioExtent,
                           bool& oOverlap)
            : mView(ioView), mTotal(iTotal), mExtent(ioExtent), mOverlap(oOverlap) {}
        void operator()(std::int32_t iCategory, const zan_CString& iName, std::int32_t iCount,
                        std::int32_t iSelected) override;

    private:
        zo_CProportionalAxisView& mView;
        std::int32_t mTotal;
        zan_SPoint& mExtent;
        bool& mOverlap;
        std::int32_t mRunning = 0;
        double mEdge = 0.0;
    };

    zo_CProportionalAxisView();

    /** The scale, then the split labels. */
    void Draw(zan_CCanvas& ioCanvas) override;
    /** 7, the widest numeric label, and the split labels' width when they overlap, else their height. */
    [[nodiscard]] double GetThickness() override;
    /** "The <label> axis is horizontal  from <lower>% to <upper>%" ("0" while pinned at zero). */
    void MakeControlText(zan_CControlText& ioText) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    /** 'AXch' (also after the split categories changed) measures the split labels again. */
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /** The split labels' largest extent (at least 20 × 20), measured once until the size or the axis
     *  changes; true when they overlap. */
    bool GetSplitLabelExtent(zan_SPoint& oExtent);
    /** The pixel, as the scale's values map, of the middle of the share after r of the total cases. */
    [[nodiscard]] double SharePixel(std::int32_t iRunning, std::int32_t iCount, std::int32_t iTotal);
    [[nodiscard]] zo_CProportionalAxis* GetProportionalAxis() const;

private:
    zan_SPoint mSplitExtent{20.0, 20.0};
    bool mSplitOverlap = false;
    bool mSplitExtentValid = false;
};
