// The header selection shared by the layouts of an analysis table.
#include "zo_CAnalTableSharedLayout.h"

#include <algorithm>

// Keeps the selection flags of both header axes in step with the mode and tells listeners after
// each change. Setting the current mode again returns early, leaving flags untouched and sending
// nothing.
void zo_CAnalTableSharedLayout::SetSelectionMode(int32_t iType) {
    if (iType == mSelectionMode)
        return;
    if (iType != 1)
        ClearColumnFlags();
    if (iType != 2)
        ClearRowFlags();
    mSelectionMode = iType;
    BroadcastCode(kSelectionModeChanged);
}

void zo_CAnalTableSharedLayout::SetHeaderSelected(int32_t iPosition, int32_t iAxis, bool iSelected) {
    std::vector<bool>& flags = iAxis == 0 ? mColumnSelected : mRowSelected;
    if (iPosition < 0 || static_cast<size_t>(iPosition) >= flags.size())
        return;
    flags[static_cast<size_t>(iPosition)] = iSelected;
    // The code is sent even if the flag already had this value.
    BroadcastCode(iAxis == 0 ? kColumnSelected : kRowSelected);
}

bool zo_CAnalTableSharedLayout::NoColumnSelected() const {
    // An axis without flags counts as having nothing selected.
    return std::none_of(mColumnSelected.begin(), mColumnSelected.end(), [](bool iFlag) { return iFlag; });
}

bool zo_CAnalTableSharedLayout::NoRowSelected() const {
    return std::none_of(mRowSelected.begin(), mRowSelected.end(), [](bool iFlag) { return iFlag; });
}
