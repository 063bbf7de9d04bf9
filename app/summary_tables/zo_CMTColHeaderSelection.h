// The selection of a summary table's column header.
#pragma once

#include "zo_CMTItemSelection.h"

/** The column header: columns of the selected column attribute. */
class zo_CMTColHeaderSelection : public zo_CMTItemSelection {
    ZAN_STREAMABLE_CLASS(zo_CMTColHeaderSelection, zan_CTableRangeSelection, zan_FourCC("MTch"))
public:
    explicit zo_CMTColHeaderSelection(zo_CMTSharedLayout* iSharedLayout)
        : zo_CMTItemSelection(iSharedLayout, true, false) {}

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
