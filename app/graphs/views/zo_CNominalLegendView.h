// The legend of a categorical legend attribute.
#pragma once

#include "zo_CLegendView.h"

#include "app/analysis/zo_UNominal.h"

#include "framework/graphics/zan_SRect.h"

#include <cstdint>

class zan_CGraphicsContext;
class zan_CMouseEvent;
class zo_CNominalAnalysisEngine;

/**
 * A bold title (the legend attribute's name) above two columns of category cells, category i in column
 * i mod 2 and row i / 2 + 1; the rows share the legend's height, but are never lower than a line of text
 * (see CLegendFunc). A click on a cell selects the category's cases (Shift or Control toggles them).
 * Follows a nominal engine it does not own; the point and fill legends draw the cells.
 */
class zo_CNominalLegendView : public zo_CLegendView {
public:
    /**
     * The cell metrics from the legend's bounds, its category count n and the height of a line: two
     * columns of k = ceil(n / 2) rows, the title row and the k rows sharing the height. When those rows
     * would be lower than a line, the cells take more columns, as many as let every row be a line high
     * but none narrower than kLeastColumnWidth; the rows that still do not fit are not shown.
     */
    class CLegendFunc {
    public:
        /** Leaves a label at least 50 wide beside a swatch or a symbol. */
        static constexpr double kLeastColumnWidth = 80.0;

        CLegendFunc(const zan_SRect& iBounds, std::int32_t iCategories, double iLineHeight);
        /** The top left corner of category i's cell, in column i mod columns. */
        [[nodiscard]] zan_SPoint GetCellOrigin(std::int32_t iCategory) const;
        /** Whether category i's cell lies inside the bounds. */
        [[nodiscard]] bool IsCellShown(std::int32_t iCategory) const;
        [[nodiscard]] std::int32_t GetColumnCount() const { return mColumns; }
        [[nodiscard]] std::int32_t GetShownRowCount() const { return mShownRows; }
        [[nodiscard]] double GetColumnWidth() const { return mColumnWidth; }
        [[nodiscard]] double GetRowHeight() const { return mRowHeight; }

    protected:
        std::int32_t mColumns = 2;
        std::int32_t mShownRows = 0;
        double mColumnWidth;
        double mRowHeight;
    };

    /** Draws one cell per category in the context. */
    class CLegendBaseDrawCellFunc : public zo_UNominal::CDoToEachCategoryFunc, public CLegendFunc {
    public:
        CLegendBaseDrawCellFunc(zan_CGraphicsContext& ioContext, const zan_SRect& iBounds,
                                std::int32_t iCategories, double iLineHeight)
            : CLegendFunc(iBounds, iCategories, iLineHeight), mContext(ioContext) {}
        /** The name cut to the column less 2 dx, at (x + dx, y + dy). */
        void DrawLabel(const zan_CString& iName, double iX, double iY, double iDx, double iDy);

    protected:
        zan_CGraphicsContext& mContext;
    };

    /** Whether the point lies in a category's cell: from the origin 2 row heights plus the untruncated
     *  name's width across and one row height down, edges included; never a cell that is not shown. */
    class CLegendPointInCellFunc : public zo_UNominal::CTestCategoryFunc, public CLegendFunc {
    public:
        CLegendPointInCellFunc(const zan_SRect& iBounds, std::int32_t iCategories, double iLineHeight,
                               const zan_SPoint& iPoint)
            : CLegendFunc(iBounds, iCategories, iLineHeight), mPoint(iPoint) {}
        bool operator()(std::int32_t iCategory, const zan_CString& iName, std::int32_t iCount,
                        std::int32_t iSelected) override;

    private:
        zan_SPoint mPoint;
    };

    zo_CNominalLegendView(zan_CSuperView* iSuperView, const zan_SRect& iFrame);
    ~zo_CNominalLegendView() override;

    /** Follows the engine ('NMcc', 'Tanc', its data changes and its end), leaving the previous one; null
     *  detaches. */
    void SetNominalEngine(zo_CNominalAnalysisEngine* iEngine);
    [[nodiscard]] zo_CNominalAnalysisEngine* GetNominalEngine() const { return mEngine; }
    /** The row count for n categories: ceil(n / 2). */
    [[nodiscard]] static std::int32_t GetRowCount(std::int32_t iCategories);
    /** The height of "Xy" on the screen in the plot text style. */
    [[nodiscard]] static double GetLineHeight();
    /** The category whose cell holds the local point, -1 when none. */
    [[nodiscard]] std::int32_t FindCategoryAt(const zan_SPoint& iPoint);

    /** More than one category. */
    [[nodiscard]] bool HasContent() const override;
    void Receive(zan_CNotification& ioNotification) override;
    /** Width 100, and the title and at most 25 category rows of "Xy"'s height; (0, 0) without engine. */
    void CalcNaturalSize(zan_SPoint& oSize) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    /** A click on a cell selects its category; always false, so the press goes on to the views behind. */
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;

    virtual void DrawCells(zan_CGraphicsContext& ioContext) = 0;

private:
    zo_CNominalAnalysisEngine* mEngine = nullptr;
};
