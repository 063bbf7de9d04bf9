// The column-summary row and the row-summary column of a summary table.
#pragma once

#include "zo_CMTTextSizes.h"

#include "framework/ui/views/zan_CStdLayoutHelper.h"

#include <cstdint>

class zo_CMTSharedLayout;

/**
 * Variant 0 summarises one body column per cell, variant 1 one body row. Cells have no plain text; the
 * side facing the body gets one more line.
 */
class zo_CMTSummaryLayout : public zan_CStdLayoutHelper {
public:
    zo_CMTSummaryLayout(zan_CTable* iTable, zo_CMTSharedLayout* iSharedLayout, int32_t iVariant);

    [[nodiscard]] int32_t GetVariant() const { return mVariant; }
    virtual void GetCellLineText(const zan_CTableCell& iCell, int32_t iLine, zan_CString& oText) const;
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    void DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                         std::int32_t iLast) override;
    void DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                      std::int32_t iLast) override;
    [[nodiscard]] zan_SPoint GetCellContentSize(const zan_CTableCell& iCell) const;
    [[nodiscard]] zan_SPoint GetPreferredCellSize(const zan_CTableCell& iCell) const {
        return GetCellContentSize(iCell);
    }
    [[nodiscard]] zan_SPoint GetPreferredColumnSize(int32_t iColumn) const override;

protected:
    [[nodiscard]] zo_CMTSharedLayout* GetSharedLayout() const { return mSharedLayout; }

private:
    zo_CMTSharedLayout* mSharedLayout;
    int32_t mVariant;
    zo_CMTTextSizes mSizes;
};
