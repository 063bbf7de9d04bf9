// The axis model of a categorical attribute.
#pragma once

#include "zo_CAxis.h"

#include "app/analysis/zo_UNominal.h"

#include <vector>

/**
 * Kind 3: the cells of a nominal engine's categories, in the order cell k shows category mCellOrder[k].
 * The order returns to the identity when the engine's categories change; an order read waits for the
 * categories of the engine and stays when they come in its number. Streamed as the 'axcd' level.
 */
class zo_CCellAxis : public zo_CAxis {
public:
    zo_CCellAxis() = default;
    explicit zo_CCellAxis(std::int32_t iIndex) : zo_CAxis(iIndex) {}

    ZAN_ARCHIVABLE_CLASS(zo_CCellAxis, zo_CAxis, zan_FourCC("axcd"))

    [[nodiscard]] static std::unique_ptr<zo_CAxis> Create(void*) { return std::make_unique<zo_CCellAxis>(); }

    [[nodiscard]] std::int32_t GetKind() const override { return 3; }
    void ResetOptions() override;
    /** Ignores the values: rebuilds the cell order as the identity. */
    void SetBounds(double iLower, double iUpper) override;
    /** Stores the engine, subscribing once to 'NMcc', -102 and 'Cfch'; rebuild resets the order. */
    void SetNominalEngine(zo_CNominalAnalysisEngine* iEngine, bool iRebuild) override;
    /** Steps the draw factor up by 0.1 to 1.0 with a 'GRne' per step. */
    void AnimateOpen() override;
    void Receive(zan_CNotification& ioNotification) override;

    [[nodiscard]] zo_CNominalAnalysisEngine* GetNominalEngine() const { return mNominalEngine; }
    /** Completes the order to the engine's category count in order, or cuts it there. */
    void SyncCellOrder();
    [[nodiscard]] std::int32_t GetCellCount() const;
    /** The engine's category count minus 1; 0 without an engine. */
    [[nodiscard]] std::int32_t GetLastCellIndex() const;
    [[nodiscard]] bool HasCategories() const;
    void GetAttributeName(zan_CString& oName) const;
    /** Once per category through the engine; without one, once with index 0, no name, no counts. */
    void ForEachCell(zo_UNominal::CDoToEachCategoryFunc& ioFunc) const;
    [[nodiscard]] std::int32_t GetCategoryAtCell(std::int32_t iCell) const;
    [[nodiscard]] std::int32_t GetCellOfCategory(std::int32_t iCategory) const;
    /** Both cells must be below the order's length; sends nothing. */
    void SwapCells(std::int32_t iFirst, std::int32_t iSecond);
    [[nodiscard]] const std::vector<std::int32_t>& GetCellOrder() const { return mCellOrder; }
    [[nodiscard]] bool GetDrawTicks() const { return mDrawTicks; }
    [[nodiscard]] bool GetCenterLabels() const { return mCenterLabels; }
    void SetDrawTicks(bool iFlag);
    void SetCenterLabels(bool iFlag);

    /** Both bring the engine's categories up to date first, which may renew the order. */
    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /** An order that is not a permutation of 0 .. n-1 reads as the identity. */
    void ReadLevel(zan_CReadStream& ioStream);

private:
    /// The identity, unless the order read is still kept.
    void PrivRenewCellOrder();
    /// Whether the order read stays for the engine's categories as they are now.
    bool PrivKeepsReadOrder();
    /// Has the engine bring its categories up to date; an 'NMcc' it sends renews the order.
    void PrivUpdateCategories() const;

    zo_CNominalAnalysisEngine* mNominalEngine = nullptr;
    std::vector<std::int32_t> mCellOrder;
    // The cell of each category (its first in the order), while mCellOfValid.
    mutable std::vector<std::int32_t> mCellOf;
    mutable bool mCellOfValid = false;
    bool mWaitsWithReadOrder = false;
    bool mDrawTicks = true;
    bool mCenterLabels = true;
};
