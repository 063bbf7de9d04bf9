// zo_CHideShowAttributesCmd: hides or shows columns of a case table.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>
#include <utility>
#include <vector>

class zo_CCaseTableSharedLayout;

/// Hides visible columns or shows hidden entries. Each pair holds (visible column, entry index); a run
/// fills the coordinate the opposite run needs. Columns are kept in increasing order, so hiding from the
/// last to the first keeps the indices not yet handled valid whatever order they were added in. Texts
/// "Hide Attribute(s)" (list 642 items 24-27), "Show Attribute(s)" (28-31).
class zo_CHideShowAttributesCmd : public zan_CCommand {
public:
    static constexpr std::int32_t kUndefined = INT32_MIN;

    zo_CHideShowAttributesCmd(zan_MCommandOwner* iOwner, zo_CCaseTableSharedLayout& ioLayout, bool iHide);
    ~zo_CHideShowAttributesCmd() override;

    /// A visible column index for a hide command, an entry index of a hidden entry for a show command;
    /// an index already added is ignored.
    void AddColumn(std::int32_t iIndex);
    [[nodiscard]] const std::vector<std::pair<std::int32_t, std::int32_t>>& GetColumns() const noexcept {
        return mColumns;
    }

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    void PrivChooseTexts();
    void PrivHideColumns();
    void PrivShowColumns();

    zo_CCaseTableSharedLayout& mLayout;
    std::vector<std::pair<std::int32_t, std::int32_t>> mColumns;
    bool mHide;
};
