// Which attributes sit on a graph's horizontal axis, vertical axis and legend.
#include "zo_CAttributePlacement.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Keeps one record per slot in a vector that grows on demand, so a slot beyond its length reads as
// a default record. PlaceAttribute and ReadLevel lengthen the vector, while RemoveAttribute and
// Reresolve empty records in place. Binding goes by the name kept in each reference: Reresolve and
// ReferencesAreValid share PrivBindsCaseAttribute and differ in whether a failing slot loses that
// name. GetLevelSize, WriteLevel and ReadLevel must agree on one layout.
void zo_CAttributePlacement::GetAttributeRef(std::uint32_t iSlot, zo_CAttributeReference& oReference) const {
    oReference = iSlot < mEntries.size() ? mEntries[iSlot].mReference : zo_CAttributeReference();
}

void zo_CAttributePlacement::GetPlacedAttribute(std::uint32_t iSlot, zo_SPlacedAttribute& oPlaced) const {
    oPlaced = iSlot < mEntries.size() ? mEntries[iSlot] : zo_SPlacedAttribute();
}

int zo_CAttributePlacement::HasAttribute(std::uint32_t iSlot) const {
    return iSlot < mEntries.size() && !mEntries[iSlot].mReference.Name().IsEmpty() ? 1 : 0;
}

bool zo_CAttributePlacement::IsNumeric(std::uint32_t iSlot) const {
    return iSlot < mEntries.size() && mEntries[iSlot].mIsNumeric;
}

bool zo_CAttributePlacement::IsCategorical(std::uint32_t iSlot) const {
    return iSlot < mEntries.size() && !mEntries[iSlot].mIsNumeric;
}

void zo_CAttributePlacement::PlaceAttribute(std::uint32_t iSlot, const zo_CAttributeReference& iReference,
                                            bool iNumeric) {
    if (iSlot >= kSlotCount)
        return;
    // Placing slot 2 in an empty vector makes its length 3, with default records at 0 and 1. The
    // growth comes before the test for a bound reference, so an unbound one may lengthen the
    // vector but changes no record already there.
    if (iSlot >= mEntries.size())
        mEntries.resize(iSlot + 1);
    if (!iReference.IsResolved())
        return;
    mEntries[iSlot].mReference = iReference;
    mEntries[iSlot].mIsNumeric = iNumeric;
}

void zo_CAttributePlacement::RemoveAttribute(std::uint32_t iSlot) {
    if (iSlot < mEntries.size())
        mEntries[iSlot].mReference = zo_CAttributeReference();
}

void zo_CAttributePlacement::BindReferences(zo_MAttributeOwnerImp& ioOwner) {
    for (zo_SPlacedAttribute& entry : mEntries)
        if (!entry.mReference.Name().IsEmpty())
            (void)ioOwner.FindAttribute(entry.mReference.Name(), entry.mReference, true);
}

bool zo_CAttributePlacement::PrivBindsCaseAttribute(zo_CCaseDataNode& ioSource,
                                                    zo_CAttributeReference& ioRef) {
    if (ioRef.Name().IsEmpty() || !ioSource.ResolveAttribute(ioRef))
        return false;
    return ioRef.GetAttribute() != nullptr && ioRef.GetAttribute()->AsCaseAttribute() != nullptr;
}

void zo_CAttributePlacement::Reresolve(zo_CCaseDataNode& ioSource) {
    const bool connected = ioSource.HasRootSource();
    for (zo_SPlacedAttribute& entry : mEntries) {
        // The old binding is dropped first, so that the lookup starts again from the name and not
        // from an attribute of an earlier source.
        entry.mReference.Unresolve();
        if (!connected || !PrivBindsCaseAttribute(ioSource, entry.mReference)) {
            entry.mReference = zo_CAttributeReference();
            entry.mIsNumeric = false;
        }
    }
}

// An emptied slot is skipped and counts as valid, so a lost attribute gives false just until
// Reresolve empties its slot.
bool zo_CAttributePlacement::ReferencesAreValid(zo_CCaseDataNode& ioSource) {
    bool valid = ioSource.HasRootSource();
    if (!valid)
        return false;
    for (zo_SPlacedAttribute& entry : mEntries) {
        if (entry.mReference.Name().IsEmpty())
            continue;
        if (!PrivBindsCaseAttribute(ioSource, entry.mReference)) {
            entry.mReference.Unresolve();
            valid = false;
        }
    }
    return valid;
}

std::int32_t zo_CAttributePlacement::GetLevelSize() const {
    std::int32_t size = 0;
    for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
        size += 4;
        // A slot in the vector adds its flag byte and its reference to the 4 byte presence mark: a
        // length of 1 gives 4 + 1 + 4 + 4 = 13 bytes plus the reference.
        if (slot < mEntries.size())
            size += 1 + mEntries[slot].mReference.GetStreamedSize();
    }
    return size;
}

void zo_CAttributePlacement::WriteLevel(zan_CWriteStream& ioStream) const {
    for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
        const bool present = slot < mEntries.size();
        ioStream.WriteInt32(present ? 1 : 0);
        if (present) {
            ioStream.WriteBool(mEntries[slot].mIsNumeric);
            mEntries[slot].mReference.Write(ioStream);
        }
    }
}

void zo_CAttributePlacement::ReadLevel(zan_CReadStream& ioStream) {
    Clear();
    for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
        if (ioStream.ReadInt32() <= 0)
            continue;
        // Slots come in rising order, so this lengthens the vector and cuts nothing off; marks 0,
        // 0, 1 give length 3 with default records at 0 and 1.
        mEntries.resize(slot + 1);
        mEntries[slot].mIsNumeric = ioStream.ReadBool();
        mEntries[slot].mReference.Read(ioStream);
    }
}
