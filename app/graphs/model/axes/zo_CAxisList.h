// The axes of a graph or a coordinate space by position.
#pragma once

#include "zo_SAxisEntry.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <vector>

class zo_CDoToEachAxisFunc;

/**
 * Axes by position, each owned or not: the graph's list owns its axes, a coordinate space's holds them
 * unowned. Streamed as the 'Axls' level: the axes at positions 0 and 1, then those above with positions.
 */
class zo_CAxisList : public zan_MStreamable {
public:
    static constexpr std::int32_t kMaxPosition = 15;

    zo_CAxisList() = default;
    zo_CAxisList(const zo_CAxisList&) = delete;
    zo_CAxisList& operator=(const zo_CAxisList&) = delete;
    ~zo_CAxisList() override { Clear(); }

    ZAN_STREAMABLE_CLASS(zo_CAxisList, zan_MStreamable, zan_FourCC("Axls"))

    [[nodiscard]] std::int32_t GetCount() const { return static_cast<std::int32_t>(mEntries.size()); }
    [[nodiscard]] zo_CAxis* GetAxis(std::int32_t iIndex) const {
        return mEntries[static_cast<std::size_t>(iIndex)].mAxis;
    }
    [[nodiscard]] bool IsOwned(std::int32_t iIndex) const {
        return mEntries[static_cast<std::size_t>(iIndex)].mOwned;
    }
    [[nodiscard]] bool HasAxis(std::int32_t iIndex) const;
    [[nodiscard]] bool Contains(const zo_CAxis* iAxis) const;
    /** Stores the axis at the position, growing the list; an owned different axis there is deleted. */
    void SetAxis(std::int32_t iIndex, zo_CAxis* iAxis, bool iOwned);
    /** As SetAxis, but deletes an owned axis there even when it is the new one. */
    void ReplaceAxis(std::int32_t iIndex, zo_CAxis* iAxis, bool iOwned);
    void Clear();
    /** The first axis of the kind that the other list does not hold, or none. */
    [[nodiscard]] zo_CAxis* FindFreeAxisOfKind(std::int32_t iKind, const zo_CAxisList& iOther,
                                               bool& oOwned) const;
    /** Deletes this list's owned axes that the other does not hold, then takes the other's entries and
     *  their ownership. */
    void TakeFrom(zo_CAxisList& ioOther);
    void ForEachAxis(zo_CDoToEachAxisFunc& ioFunc) const;
    void CountAxes(std::int32_t& oFirst, std::int32_t& oRest) const;
    /** Grows with empty owned entries or drops entries without deleting their axes. */
    void Resize(std::int32_t iCount);

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /** Raises zan_XFormatError for m outside 0 .. 2, a count beyond the bytes, or a position below 2,
     *  above 15 or repeated. */
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] std::int32_t PrivFirstSectionCount() const;
    void PrivReadOwnedAxis(zan_CReadStream& ioStream, std::int32_t iIndex);

    std::vector<zo_SAxisEntry> mEntries;
};
