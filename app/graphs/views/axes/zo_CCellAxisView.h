// The axis view of a categorical attribute: one cell per category.
#pragma once

#include "zo_CAxisView.h"

#include <memory>

#include "framework/graphics/zan_CCursor.h"
class zo_CCellAxis;

/**
 * A categorical axis (kind 'axcd'): the length divided into one cell per category, a tick at each cell's
 * centre with the category's name, turned by a quarter when the names would collide along the axis.
 * Answers the cell positions the plot views draw at. Base of the numeric axis view.
 */
class zo_CCellAxisView : public zo_CAxisView {
public:
    zo_CCellAxisView() = default;
    zo_CCellAxisView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, zo_MAxisOwner* iAxisOwner,
                     std::int32_t iAxisIndex, zo_CAxis* iAxis, std::int32_t iOrientation);
    ~zo_CCellAxisView() override;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    /// 7 plus the label width when the labels overlap, else plus their height (measured at factor 1).
    [[nodiscard]] double GetThickness() override;
    void SetOrientation(std::int32_t iOrientation) override;
    [[nodiscard]] std::int32_t CountCells() const override;
    /// With more than one cell, the drag that moves the pressed category along the axis.
    [[nodiscard]] std::unique_ptr<zan_CTracker> MakeTracker(double iLow, double iHigh,
                                                            const zan_SPoint& iPoint) override;
    void MakeControlText(zan_CControlText& ioText) override;

    /// The category whose cell holds the view pixel (clamped one pixel inside the axis).
    [[nodiscard]] virtual double PixelToCell(double iPixel);
    /// The centre of the category's cell from the start end (low horizontally, high vertically), pulled
    /// toward the middle by the animation factor.
    [[nodiscard]] virtual double CellToPixel(double iCategory);
    [[nodiscard]] virtual std::int32_t PixelToCellIndex(double iPixel);
    /// 0.9 × length / max(n + 0.5, 1.5) × factor: an item drawn across one cell.
    [[nodiscard]] virtual double GetBarWidth();
    /// length / max(cells, 1) × factor.
    [[nodiscard]] virtual double GetCellLength();
    /// The largest label size ("name " measured on the screen, at least 5 × 5); true when neighbouring
    /// labels overlap along the axis.
    virtual bool GetMaxCellExtent(zan_SPoint& oExtent);

    /// While a category is dragged its cell answers this pixel.
    void SetDraggedCell(std::int32_t iCategory, double iPixel);
    void ClearDraggedCell() { mDragged.mValid = false; }

    /// The axis model as a categorical one; null for another kind.
    [[nodiscard]] zo_CCellAxis* GetCellAxis() const;
    [[nodiscard]] double GetAnimationFactor() const;

protected:
    struct SDraggedCell {
        bool mValid = false;
        std::int32_t mCategory = 0;
        double mPosition = 0.0;
    };
    [[nodiscard]] const SDraggedCell& GetDraggedCell() const { return mDragged; }
    [[nodiscard]] zan_CCursor* GetLowCursor() const { return mLowCursor.get(); }
    [[nodiscard]] zan_CCursor* GetHighCursor() const { return mHighCursor.get(); }
    void SetExtentValid(bool iValid) { mExtentValid = iValid; }

private:
    std::unique_ptr<zan_CCursor> mLowCursor;
    std::unique_ptr<zan_CCursor> mHighCursor;
    SDraggedCell mDragged;
    bool mExtentValid = false;
    zan_SPoint mLabelExtent{5.0, 5.0};
    bool mLabelsOverlap = false;
    // The axis model as a categorical one, cast once per model.
    mutable const zo_CAxis* mCastAxis = nullptr;
    mutable zo_CCellAxis* mCellAxis = nullptr;
};
