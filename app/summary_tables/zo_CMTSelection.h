// The selection of a summary table's body table.
#pragma once

#include "zo_CMTItemSelection.h"

/** The body table: cells of the selected column attribute, else of the selected row attribute. */
class zo_CMTSelection : public zo_CMTItemSelection {
    ZAN_STREAMABLE_CLASS(zo_CMTSelection, zan_CTableRangeSelection, zan_FourCC("MTsl"))
public:
    explicit zo_CMTSelection(zo_CMTSharedLayout* iSharedLayout)
        : zo_CMTItemSelection(iSharedLayout, true, true) {}

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
