// zo_CMoveAttributesCommand: reorders the columns of a case table.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>
#include <utility>
#include <vector>

class zo_CCaseTableSharedLayout;

/// Moves visible columns, each before the column that stood at its target index; undo moves them back
/// from the last move to the first. A command without moves changes nothing and leaves the undo history
/// untouched. Texts "Move Attribute" for one move (list 642 items 38, 39), "Move Attributes" for more
/// (40, 41).
class zo_CMoveAttributesCommand : public zan_CCommand {
public:
    zo_CMoveAttributesCommand(zan_MCommandOwner* iOwner, zo_CCaseTableSharedLayout& ioLayout);
    ~zo_CMoveAttributesCommand() override;

    /// Adds the move of the column at iFrom before the one at iTo; a move onto itself is ignored.
    void AddMove(std::int32_t iFrom, std::int32_t iTo);
    [[nodiscard]] const std::vector<std::pair<std::int32_t, std::int32_t>>& GetMoves() const noexcept {
        return mMoves;
    }

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    zo_CCaseTableSharedLayout& mLayout;
    std::vector<std::pair<std::int32_t, std::int32_t>> mMoves;
};
