// The axes of a graph or a coordinate space by position.
#include "zo_CAxisList.h"

#include "zo_CAxisArchiver.h"
#include "zo_CDoToEachAxisFunc.h"
#include "zo_CNullAxis.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>

// Takes any index, unlike GetAxis and IsOwned, which index the entries directly; the code below
// asks here before using those two.
bool zo_CAxisList::HasAxis(std::int32_t iIndex) const {
    return iIndex >= 0 && iIndex < GetCount() && mEntries[static_cast<std::size_t>(iIndex)].mAxis != nullptr;
}

bool zo_CAxisList::Contains(const zo_CAxis* iAxis) const {
    return iAxis && std::any_of(mEntries.begin(), mEntries.end(),
                                [&](const zo_SAxisEntry& iEntry) { return iEntry.mAxis == iAxis; });
}

// iIndex must be 0 or more, as only the upper end grows the list. Setting the axis already there
// deletes nothing and just renews its owned flag.
void zo_CAxisList::SetAxis(std::int32_t iIndex, zo_CAxis* iAxis, bool iOwned) {
    if (iIndex >= GetCount())
        Resize(iIndex + 1);
    zo_SAxisEntry& entry = mEntries[static_cast<std::size_t>(iIndex)];
    if (entry.mAxis != iAxis && entry.mOwned)
        delete entry.mAxis;
    entry = {iAxis, iOwned};
}

void zo_CAxisList::ReplaceAxis(std::int32_t iIndex, zo_CAxis* iAxis, bool iOwned) {
    if (iIndex >= GetCount()) {
        Resize(iIndex + 1);
    } else {
        zo_SAxisEntry& entry = mEntries[static_cast<std::size_t>(iIndex)];
        if (entry.mOwned)
            delete entry.mAxis;
    }
    mEntries[static_cast<std::size_t>(iIndex)] = {iAxis, iOwned};
}

void zo_CAxisList::Clear() {
    for (zo_SAxisEntry& entry : mEntries)
        if (entry.mOwned)
            delete entry.mAxis;
    mEntries.clear();
}

// oOwned is written only when an axis is found; on null the caller's value stands.
zo_CAxis* zo_CAxisList::FindFreeAxisOfKind(std::int32_t iKind, const zo_CAxisList& iOther,
                                           bool& oOwned) const {
    for (const zo_SAxisEntry& entry : mEntries)
        if (entry.mAxis && entry.mAxis->GetKind() == iKind && !iOther.Contains(entry.mAxis)) {
            oOwned = entry.mOwned;
            return entry.mAxis;
        }
    return nullptr;
}

void zo_CAxisList::TakeFrom(zo_CAxisList& ioOther) {
    for (zo_SAxisEntry& entry : mEntries) {
        if (entry.mAxis && entry.mOwned && !ioOther.Contains(entry.mAxis))
            delete entry.mAxis;
        // Emptying the entry keeps SetAxis below from deleting its axis a second time, or deleting
        // one that the other list also holds.
        entry.mAxis = nullptr;
    }
    // This list never shrinks here: taking 2 entries into a list of 4 leaves positions 2 and 3
    // empty.
    for (std::int32_t i = 0; i < ioOther.GetCount(); ++i) {
        zo_SAxisEntry& other = ioOther.mEntries[static_cast<std::size_t>(i)];
        SetAxis(i, other.mAxis, other.mOwned);
        // The other list keeps its pointers but no longer deletes them, so each axis taken has one
        // owner at most.
        other.mOwned = false;
    }
}

// Empty positions are skipped without renumbering: axes at 0 and 3 are passed with 0 and 3.
void zo_CAxisList::ForEachAxis(zo_CDoToEachAxisFunc& ioFunc) const {
    for (std::int32_t i = 0; i < GetCount(); ++i)
        if (zo_CAxis* axis = mEntries[static_cast<std::size_t>(i)].mAxis)
            ioFunc(*axis, i);
}

void zo_CAxisList::CountAxes(std::int32_t& oFirst, std::int32_t& oRest) const {
    oFirst = 0;
    oRest = 0;
    // Positions 0 and 1 count as first and all higher ones as rest, so axes at 0, 1 and 3 give 2
    // and 1.
    for (std::int32_t i = 0; i < GetCount(); ++i)
        if (mEntries[static_cast<std::size_t>(i)].mAxis)
            ++(i < 2 ? oFirst : oRest);
}

void zo_CAxisList::Resize(std::int32_t iCount) {
    mEntries.resize(static_cast<std::size_t>(std::max(iCount, 0)));
}

// Positions 0 .. m-1 are written; an empty position 0 under a filled 1 is written as a null axis.
std::int32_t zo_CAxisList::PrivFirstSectionCount() const {
    return HasAxis(1) ? 2 : HasAxis(0) ? 1 : 0;
}

std::int32_t zo_CAxisList::GetLevelSize() const {
    const zo_CAxisArchiver& archiver = zo_CAxisArchiver::Get();
    // The 8 bytes are the two section counts. An axis in the first section adds a flag byte, a
    // later one 5 bytes for position and flag. Axes at 0 and 3 thus take 8 + 1 + 5 bytes plus
    // their own written sizes. Any change to WriteLevel must be made here too.
    std::int32_t size = 8;
    const zo_CNullAxis filler;
    for (std::int32_t i = 0; i < PrivFirstSectionCount(); ++i)
        size += 1 + archiver.GetWrittenSize(HasAxis(i) ? static_cast<const zo_CAxis&>(*GetAxis(i)) : filler);
    for (std::int32_t i = 2; i < GetCount(); ++i)
        if (HasAxis(i))
            size += 5 + archiver.GetWrittenSize(*GetAxis(i));
    return size;
}

void zo_CAxisList::WriteLevel(zan_CWriteStream& ioStream) const {
    const zo_CAxisArchiver& archiver = zo_CAxisArchiver::Get();
    const std::int32_t first = PrivFirstSectionCount();
    ioStream.WriteInt32(first);
    for (std::int32_t i = 0; i < first; ++i) {
        if (HasAxis(i)) {
            ioStream.WriteBool(IsOwned(i));
            archiver.WriteAxis(ioStream, *GetAxis(i));
        } else {
            // Only position 0 can get here, because the section reaches position 1 only when an
            // axis is there.
            ioStream.WriteBool(true);
            archiver.WriteAxis(ioStream, zo_CNullAxis(i));
        }
    }
    std::int32_t rest = 0;
    // Counted ahead of the entries because the reader needs the number before the first of them.
    for (std::int32_t i = 2; i < GetCount(); ++i)
        rest += HasAxis(i) ? 1 : 0;
    ioStream.WriteInt32(rest);
    for (std::int32_t i = 2; i < GetCount(); ++i)
        if (HasAxis(i)) {
            ioStream.WriteInt32(i);
            ioStream.WriteBool(IsOwned(i));
            archiver.WriteAxis(ioStream, *GetAxis(i));
        }
}

// An axis read is made by this list, so the list owns it whatever flag was written; one whose record
// fails is kept, owned, so that it is freed with the list.
void zo_CAxisList::PrivReadOwnedAxis(zan_CReadStream& ioStream, std::int32_t iIndex) {
    std::unique_ptr<zo_CAxis> axis;
    try {
        zo_CAxisArchiver::Get().ReadAxis(ioStream, axis);
    } catch (...) {
        // If reading fails before an axis is made, the pointer is null and the position just
        // becomes an empty entry.
        SetAxis(iIndex, axis.release(), true);
        throw;
    }
    SetAxis(iIndex, axis.release(), true);
}

void zo_CAxisList::ReadLevel(zan_CReadStream& ioStream) {
    // The old axes go first, so a throw further down leaves the list with only the axes read so
    // far.
    Clear();
    const std::int32_t first = ioStream.ReadInt32();
    if (first < 0 || first > 2)
        throw zan_XFormatError();
    for (std::int32_t i = 0; i < first; ++i) {
        (void)ioStream.ReadBool();
        PrivReadOwnedAxis(ioStream, i);
    }
    // Positions 2 to 15 make 14 places, so a larger count could not be filled without a repeat.
    const std::int32_t rest = ioStream.ReadInt32();
    // Each entry takes a position, a flag and a tag at least.
    if (rest < 0 || rest > kMaxPosition - 1)
        throw zan_XFormatError();
    ioStream.CheckReadable(std::int64_t{rest} * 9);
    for (std::int32_t k = 0; k < rest; ++k) {
        const std::int32_t position = ioStream.ReadInt32();
        // Checked before the axis is read: the upper limit bounds how far SetAxis can grow the
        // list, and the repeat test keeps it from deleting an axis read a moment ago.
        if (position < 2 || position > kMaxPosition || HasAxis(position))
            throw zan_XFormatError();
        (void)ioStream.ReadBool();
        PrivReadOwnedAxis(ioStream, position);
    }
}
