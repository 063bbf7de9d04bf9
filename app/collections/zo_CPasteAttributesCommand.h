// zo_CPasteAttributesCommand: pastes copied attributes into a collection under unique names.
#pragma once

#include "zo_CCopyAttributes.h"

#include "framework/core/zan_CCommand.h"

#include <memory>
#include <vector>

class zo_CCaseDataNode;

/// Every attribute of the source arrives with its values, under a name the collection does not hold yet,
/// before the insertion attribute when it is still there and at the end otherwise; a collection with
/// fewer cases grows to the source's count. Undo removes the pasted attributes (added cases stay); redo
/// pastes afresh. Plain "&Undo" / "&Redo" texts.
class zo_CPasteAttributesCommand : public zan_CCommand {
public:
    /// Takes the source over; the destination is not owned.
    zo_CPasteAttributesCommand(zan_MCommandOwner* iOwner, std::unique_ptr<zo_CCaseDataNode> iSource,
                               zo_CCaseDataNode& ioDestination, const zo_CAttributeReference& iInsertBefore);
    ~zo_CPasteAttributesCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

    [[nodiscard]] const std::vector<zo_CCopyAttributes::Pair>& GetPairs() const noexcept { return mPairs; }

private:
    std::unique_ptr<zo_CCaseDataNode> mSource;
    zo_CCaseDataNode& mDestination;
    zo_CAttributeReference mInsertBefore;
    std::vector<zo_CCopyAttributes::Pair> mPairs;
};
