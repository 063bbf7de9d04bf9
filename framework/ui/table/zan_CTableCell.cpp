// zan_CTableCell: one cell of a framework table, by column and row.
#include "zan_CTableCell.h"

void zan_CTableCell::StepForwards(std::int32_t iLeft, std::int32_t iRight) {
    if (column >= iRight) {
        column = iLeft;
        ++row;
    } else {
        ++column;
    }
}

void zan_CTableCell::StepBackwards(std::int32_t iLeft, std::int32_t iRight) {
    if (column <= iLeft) {
        column = iRight;
        --row;
    } else {
        --column;
    }
}
