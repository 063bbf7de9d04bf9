// The grid of cell engines of a summary table, one breakdown engine per (row attribute, column attribute).
#pragma once

#include "framework/core/zan_LFixedArray2D.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <cstdint>

class zo_CBreakdownAnalysisEngine;
class zo_CCaseDataNode;
class zo_CFormula;

/**
 * Makes and owns rows x columns breakdown engines (row-major), hands them one source and the same formula
 * changes, and relays each engine's 'NSdc' once with itself as the sender. Never resized, never streamed:
 * the analysis replaces it on every rebuild.
 */
class zo_CBreakdownWorlds : public zan_LFixedArray2D<zo_CBreakdownAnalysisEngine*>,
                            public zan_MNotifier,
                            public zan_MReceiver {
public:
    zo_CBreakdownWorlds(int32_t iRows, int32_t iColumns, uint32_t iDocumentKey);
    zo_CBreakdownWorlds(const zo_CBreakdownWorlds&) = delete;
    zo_CBreakdownWorlds& operator=(const zo_CBreakdownWorlds&) = delete;
    ~zo_CBreakdownWorlds() override;

    [[nodiscard]] zo_CBreakdownAnalysisEngine* GetEngine(int32_t iRow, int32_t iColumn) const {
        return Get(iRow, iColumn);
    }
    void SetSource(zo_CCaseDataNode* iSource);
    /** The source of engine (0, 0). */
    [[nodiscard]] zo_CCaseDataNode* GetSource() const;
    /** Every engine sets its formula at the index (-1 the last) from a copy. */
    virtual void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool iNotify);
    /** Every engine inserts a copy at the index (-1 and the count append). */
    void InsertFormula(int16_t iIndex, const zo_CFormula& iFormula);
    /** Every engine appends a copy. */
    void AddFormula(const zo_CFormula& iFormula);
    /** Every engine removes its empty formulas. */
    void RemoveEmptyFormulas();

    void ReceiveNotification(zan_CNotification& ioNotification) override;
};
