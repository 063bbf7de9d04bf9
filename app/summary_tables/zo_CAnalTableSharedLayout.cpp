// The header selection shared by the layouts of an analysis table.
#include "zo_CAnalTableSharedLayout.h"

#include <algorithm>

void zo_CAnalTableSharedLayout::SetSelectionType(int32_t iType) {
    if (iType == mSelectionType)
        return;
    if (iType != 1)
        ClearColumnHeaderSelection();
    if (iType != 2)
        ClearRowHeaderSelection();
    mSelectionType = iType;
    BroadcastCode(kSelectionTypeChanged);
}

void zo_CAnalTableSharedLayout::SetHeaderSelected(int32_t iPosition, int32_t iAxis, bool iSelected) {
    std::vector<bool>& flags = iAxis == 0 ? mColumnFlags : mRowFlags;
    if (iPosition < 0 || static_cast<size_t>(iPosition) >= flags.size())
        return;
    flags[static_cast<size_t>(iPosition)] = iSelected;
    BroadcastCode(iAxis == 0 ? kColumnSelected : kRowSelected);
}

bool zo_CAnalTableSharedLayout::IsNoColumnSelected() const {
    return std::none_of(mColumnFlags.begin(), mColumnFlags.end(), [](bool iFlag) { return iFlag; });
}

bool zo_CAnalTableSharedLayout::IsNoRowSelected() const {
    return std::none_of(mRowFlags.begin(), mRowFlags.end(), [](bool iFlag) { return iFlag; });
}
