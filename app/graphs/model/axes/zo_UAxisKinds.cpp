// Axis models made by kind.
#include "zo_UAxisKinds.h"

#include "zo_CNullAxis.h"
#include "zo_CProportionalAxis.h"

// The caller owns the axis that comes back, and it has its position by then.
std::unique_ptr<zo_CAxis> zo_CreateAxisOfKind(std::int32_t iKind, std::int32_t iPosition) {
    std::unique_ptr<zo_CAxis> axis;
    switch (iKind) {
    case 0:
        axis = std::make_unique<zo_CNullAxis>();
        break;
    case 3:
        axis = std::make_unique<zo_CCellAxis>();
        break;
    case 4:
        axis = std::make_unique<zo_CCellLinearAxis>();
        break;
    case 5:
        axis = std::make_unique<zo_CProportionalAxis>();
        break;
    default:
        // Kinds 1 and 2 end here as well, so a caller has to test the result before using it.
        return nullptr;
    }
    axis->SetIndex(iPosition);
    return axis;
}
