// Which attributes sit on a graph's horizontal axis, vertical axis and legend.
#pragma once

#include "zo_SPlacedAttribute.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <vector>

class zo_CCaseDataNode;
class zo_MAttributeOwnerImp;

/**
 * The attributes a graph shows: slot 0 the horizontal axis, 1 the vertical axis, 2 the legend, each with
 * its numeric flag. The vector holds only the slots used so far (0 to 3). Owned by the graph, copied by
 * value to whoever needs a snapshot; sends no notifications. Streamed as the 'ATpl' level.
 */
class zo_CAttributePlacement : public zan_MStreamable {
public:
    static constexpr std::uint32_t kSlotCount = 3;

    zo_CAttributePlacement() = default;
    zo_CAttributePlacement(const zo_CAttributePlacement&) = default;
    zo_CAttributePlacement& operator=(const zo_CAttributePlacement&) = default;
    ~zo_CAttributePlacement() override { Clear(); }

    ZAN_STREAMABLE_CLASS(zo_CAttributePlacement, zan_MStreamable, zan_FourCC("ATpl"))

    /** The slot's reference, or an empty one beyond the vector. */
    void GetAttributeRef(std::uint32_t iSlot, zo_CAttributeReference& oReference) const;
    /** The slot's record; the slot must exist (test HasAttribute first). */
    void GetPlacedAttribute(std::uint32_t iSlot, zo_SPlacedAttribute& oPlaced) const;
    /** 1 when the slot exists and names an attribute, else 0. */
    [[nodiscard]] int HasAttribute(std::uint32_t iSlot) const;
    [[nodiscard]] bool IsNumeric(std::uint32_t iSlot) const;
    /** True when the slot exists and its flag is clear. */
    [[nodiscard]] bool IsCategorical(std::uint32_t iSlot) const;
    /** Grows to the slot; stores the reference and flag only when the reference is bound. */
    void PlaceAttribute(std::uint32_t iSlot, const zo_CAttributeReference& iReference, bool iNumeric);
    /** Empties the slot's reference; its flag and the length stay. */
    void RemoveAttribute(std::uint32_t iSlot);
    /** Binds every named slot by its name through the owner; failures are ignored. */
    virtual void BindReferences(zo_MAttributeOwnerImp& ioOwner);
    /** Binds every slot again; a slot the source cannot bind to a case attribute is emptied. */
    void Reresolve(zo_CCaseDataNode& ioSource);
    /** Binds every slot again; a slot that fails is unbound but keeps its name. False on any failure or
     *  when the source is not connected (then nothing changes). */
    bool ReferencesAreValid(zo_CCaseDataNode& ioSource);
    virtual void Clear() { mEntries.clear(); }
    void Resize(std::uint32_t iLength) { mEntries.resize(iLength); }
    [[nodiscard]] std::uint32_t GetLength() const { return static_cast<std::uint32_t>(mEntries.size()); }

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] static bool PrivBindsCaseAttribute(zo_CCaseDataNode& ioSource,
                                                     zo_CAttributeReference& ioRef);

    std::vector<zo_SPlacedAttribute> mEntries;
};
