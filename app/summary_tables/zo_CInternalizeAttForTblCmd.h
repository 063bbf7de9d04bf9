// The drop of an attribute on a summary table: the attribute goes on an axis, its collection becomes the
// table's source.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponentReference.h"

#include <cstdint>

class zan_CReadStream;
class zo_CCaseDataNode;

/**
 * Made from dropped 'DCar' data (outside input, read through zo_CAttributeFormat); only its first entry
 * is used. Shift at the drop asks for one position per category, Control for one position for the
 * attribute, neither lets the values decide. Not recorded itself: its undo step is the table-state command
 * it posts before the change ("Undo Add Attribute"). Nothing happens for data without an entry, for an
 * attribute already on the axis in the same mode, or (with an alert) for a collection derived from the
 * table.
 */
class zo_CInternalizeAttForTblCmd : public zan_CCommand {
public:
    static constexpr std::int32_t kAppend = INT32_MIN;

    zo_CInternalizeAttForTblCmd(zan_MCommandOwner* iOwner, zan_CReadStream& ioStream, std::int32_t iAxis,
                                std::int32_t iPosition);
    ~zo_CInternalizeAttForTblCmd() override;

    void DoIt() override;

    [[nodiscard]] std::int32_t GetMode() const { return mMode; }
    [[nodiscard]] const zo_CAttributeReference& GetAttribute() const { return mAttribute; }
    [[nodiscard]] const zan_CComponentReference& GetCollectionRef() const { return mCollectionRef; }

private:
    zan_MCommandOwner* mTableOwner;
    zan_CComponentReference mCollectionRef;
    zo_CCaseDataNode* mCollection = nullptr;
    zo_CAttributeReference mAttribute;
    std::int32_t mAxis;
    std::int32_t mPosition;
    std::int32_t mMode = -1;
    bool mHasEntry = false;
};
