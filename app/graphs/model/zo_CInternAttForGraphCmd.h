// Puts a dropped attribute onto a graph position, taking the graph to the attribute's collection.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CString.h"

#include <cstdint>

class zan_CReadStream;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CGraph;

/**
 * Made at a drop from 'DCar' data (entry 0 only) and the position dropped on (0 x, 1 y, 2 legend). Posts
 * a graph-state snapshot ("Undo Attribute Assignment"), makes the attribute's collection the graph's
 * source and places the attribute; when it sat on another axis position, the attribute it displaced goes
 * there. A name the collection no longer knows changes nothing; data without an entry empties the position
 * and the source. The owner is the graph component.
 */
class zo_CInternAttForGraphCmd : public zan_CCommand {
public:
    /** The mode from the keys held now: Shift categorical, else Control numeric, else by the values. */
    zo_CInternAttForGraphCmd(zan_MCommandOwner* iOwner, zan_CReadStream& ioDropped, std::int32_t iPosition);
    /** Mode -1 by the values, 0 numeric, 1 categorical. */
    zo_CInternAttForGraphCmd(zan_MCommandOwner* iOwner, zan_CReadStream& ioDropped, std::int32_t iPosition,
                             std::int32_t iNumericMode);
    ~zo_CInternAttForGraphCmd() override;

    void DoIt() override;

    [[nodiscard]] std::int32_t GetNumericMode() const { return mNumericMode; }
    /** Shift wins over Control. */
    [[nodiscard]] static std::int32_t ModeFromKeys(bool iShift, bool iControl);

private:
    [[nodiscard]] bool PrivFindOtherPosition(const zo_CGraph& iGraph, const zo_CAttributeReference& iReference,
                                             std::int32_t& oPosition) const;

    zan_CComponentReference mCollectionRef;
    zo_CCaseDataNode* mSourceNode = nullptr;
    zan_CString mName;
    std::int32_t mPosition;
    std::int32_t mNumericMode;
};
