// The selection of a summary table's row header.
#pragma once

#include "zo_CMTItemSelection.h"

/** The row header: rows of the selected row attribute. */
class zo_CMTRowHeaderSelection : public zo_CMTItemSelection {
    ZAN_STREAMABLE_CLASS(zo_CMTRowHeaderSelection, zan_CTableRangeSelection, zan_FourCC("MTrh"))
public:
    explicit zo_CMTRowHeaderSelection(zo_CMTSharedLayout* iSharedLayout)
        : zo_CMTItemSelection(iSharedLayout, false, true) {}

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
