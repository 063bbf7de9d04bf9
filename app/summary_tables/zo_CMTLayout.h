// The body of a summary table: one line per summary formula in every cell.
#pragma once

#include "zo_CMTTextSizes.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/ui/text/zan_CEditLayoutHelper.h"

#include <cstdint>
#include <vector>

class zan_MCommandOwner;
class zo_CMTSharedLayout;

/**
 * Draws each cell's formula lines from its top left, highlighted when the cell's header attribute is
 * selected, shortened with "..." to the cell; 2-pixel lines at attribute boundaries continue the headers'.
 * A cell is measured as its lines, "100" in place of an empty one or of none. The cells of a two-way
 * entered table take typed counts: negative ones, or ones beyond 32 bits, are refused with an alert.
 */
class zo_CMTLayout : public zan_CEditLayoutHelper, public zan_MReceiver {
public:
    zo_CMTLayout(zan_CTable* iTable, zo_CMTSharedLayout* iSharedLayout);

    void ReceiveNotification(zan_CNotification& /*ioNotification*/) override {}

    /** Each line the cell's typed-in count as a whole number. */
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    void DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                         std::int32_t iLast) override;
    void DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                      std::int32_t iLast) override;
    [[nodiscard]] bool CanEditCell(const zan_CTableCell& iCell) const override;
    /** The I-beam over an editable cell, else the arrow; always handled. */
    bool AdjustCursor(const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    /** A typed whole-text number becomes an undoable frequency change; any other text is dropped. */
    void CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) override;
    /** As CommitEdit, with the command owner given. */
    void CommitText(const zan_CTableCell& iCell, const zan_CString& iText, zan_MCommandOwner* iOwner);
    [[nodiscard]] zan_SPoint GetCellContentSize(const zan_CTableCell& iCell) const;
    [[nodiscard]] zan_SPoint GetPreferredCellSize(const zan_CTableCell& iCell) const {
        return GetCellContentSize(iCell);
    }
    [[nodiscard]] zan_SPoint GetPreferredColumnSize(int32_t iColumn) const override;
    [[nodiscard]] const zo_CMTTextSizes& GetTextSizes() const { return mSizes; }
    /** How many cells a column fit measured from their texts so far (the others kept their sizes). */
    [[nodiscard]] size_t GetFitMeasureCount() const { return mFitMeasures; }

private:
    // A cell's content size, measured while its texts had the stamp.
    struct SKeptSize {
        uint64_t mStamp = 0;
        zan_SPoint mSize;
    };

    zo_CMTSharedLayout* mSharedLayout;
    zan_CTextAlignment mAlignment;
    zo_CMTTextSizes mSizes;
    // The content sizes of the cells of a table of mKeptRows x mKeptColumns, row by row.
    mutable std::vector<SKeptSize> mKeptSizes;
    mutable int32_t mKeptRows = 0;
    mutable int32_t mKeptColumns = 0;
    mutable size_t mFitMeasures = 0;
};
