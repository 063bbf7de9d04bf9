// The header selection shared by the layouts of an analysis table, and the counts they all read.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "zo_SummaryTablesCodes.h"

#include <cstdint>
#include <vector>

/**
 * Which attribute of the column header (mode 1) or of the row header (mode 2) is selected: one flag per
 * attribute position of each axis. Broadcasts 'ATsc' when the mode changes, 'ATcs' / 'ATrs' when a column
 * or row flag is set. The counts come from the derived layout.
 */
class zo_CAnalTableSharedLayout : public zan_MNotifier {
public:
    static constexpr uint32_t kSelectionModeChanged = zo_kHeaderSelectionModeCode;
    static constexpr uint32_t kColumnSelected = zo_kColumnHeaderSelectedCode;
    static constexpr uint32_t kRowSelected = zo_kRowHeaderSelectedCode;

    [[nodiscard]] virtual int32_t GetColumnCount() const = 0;
    [[nodiscard]] virtual int32_t GetBodyRowCount() const = 0;
    [[nodiscard]] virtual int32_t GetRowCount() const = 0;
    [[nodiscard]] virtual int32_t GetHeaderRowCount() const = 0;
    [[nodiscard]] virtual int32_t GetHeaderColumnCount() const = 0;

    /** A new mode clears the column flags unless it is 1 and the row flags unless it is 2; 'ATsc'. */
    void SetSelectionMode(int32_t iType);
    [[nodiscard]] int32_t GetSelectionMode() const { return mSelectionMode; }
    /** Sets the flag of the position on the axis and broadcasts 'ATcs' or 'ATrs'; nothing past the flags. */
    void SetHeaderSelected(int32_t iPosition, int32_t iAxis, bool iSelected);
    [[nodiscard]] bool IsNothingSelected() const { return NoColumnSelected() && NoRowSelected(); }
    [[nodiscard]] bool NoColumnSelected() const;
    [[nodiscard]] bool NoRowSelected() const;
    void ClearColumnFlags() { mColumnSelected.assign(mColumnSelected.size(), false); }
    void ClearRowFlags() { mRowSelected.assign(mRowSelected.size(), false); }

protected:
    std::vector<bool> mColumnSelected;
    std::vector<bool> mRowSelected;
    int32_t mSelectionMode = 0;
};
