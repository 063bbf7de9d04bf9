// zo_CDeleteCasesCommand: removes cases from a collection, keeping copies for undo.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CRunSet.h"

#include <cstdint>
#include <memory>

class zo_CCaseDataNode;
class zo_CCollection;
class zo_CCollectionCases;

/// Deletes the cases chosen in a node's numbering from the collection at the top of its source chain.
/// The cases are located by their rows in the collection and copied at construction, so deleting through
/// a sorted or filtered view removes the chosen cases and undo puts them back at their rows, selected.
/// Texts by kind: 2 "Cut Cases" (list 580 items 12, 13), 3 "Drag Cases" (8, 9), any other "Delete Case"
/// for one case (18, 19) and "Delete Cases" for more (20, 21).
class zo_CDeleteCasesCommand : public zan_CCommand {
public:
    static constexpr std::int32_t kDelete = 0;
    static constexpr std::int32_t kCut = 2;
    static constexpr std::int32_t kDrag = 3;

    zo_CDeleteCasesCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode, const zan_CRunSet& iCases,
                           std::int32_t iKind);
    ~zo_CDeleteCasesCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

    /// The deleted cases' rows in the collection.
    [[nodiscard]] const zan_CRunSet& GetRows() const noexcept { return mRows; }

private:
    zo_CCaseDataNode& mNode;
    zo_CCollection* mCollection = nullptr;
    zan_CRunSet mRows;
    std::unique_ptr<zo_CCaseDataNode> mDeletedCases;
};
