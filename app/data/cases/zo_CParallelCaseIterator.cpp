// Walks a node's cases for several attributes at once.
#include "zo_CParallelCaseIterator.h"

#include "zo_CCaseDataNode.h"
#include "zo_CCaseIterator.h"

// Defined here because the header only forward declares the iterator class, and unique_ptr needs
// the complete type to delete it.
zo_CParallelCaseIterator::~zo_CParallelCaseIterator() = default;

zo_CCaseIterator* zo_CParallelCaseIterator::AddAttribute(const zo_CAttributeReference& iReference) {
    SEntry entry;
    entry.mReference = iReference;
    entry.mIterator = mNode.NewValueIterator(iReference);
    // Taken before the move below empties the entry's pointer; the iterator itself stays at its
    // address when mEntries grows.
    zo_CCaseIterator* iterator = entry.mIterator.get();
    // Entries without an iterator are not kept, so First and Next can use mIterator unchecked.
    if (iterator)
        mEntries.push_back(std::move(entry));
    return iterator;
}

zo_CCaseIterator* zo_CParallelCaseIterator::FindIterator(const zo_CAttributeReference& iReference) const {
    for (const SEntry& entry : mEntries)
        if (entry.mReference == iReference)
            return entry.mIterator.get();
    return nullptr;
}

bool zo_CParallelCaseIterator::IsActive(const zo_CAttributeReference& iReference) const {
    for (const SEntry& entry : mEntries)
        if (entry.mReference == iReference)
            return entry.mActive;
    return false;
}

bool zo_CParallelCaseIterator::IsDone() const {
    return mIndex < 0 || mIndex >= mNode.GetCaseCount();
}

bool zo_CParallelCaseIterator::PrivMarkPresence() {
    bool any = false;
    for (SEntry& entry : mEntries) {
        // Asked for every entry even once one is present, or later entries would keep the flag of
        // an earlier case.
        entry.mActive = mNode.IsValidCaseValue(mIndex, entry.mReference);
        any = any || entry.mActive;
    }
    return any;
}

void zo_CParallelCaseIterator::First() {
    mIndex = 0;
    for (SEntry& entry : mEntries)
        entry.mIterator->First();
    if (IsDone()) {
        for (SEntry& entry : mEntries)
            entry.mActive = false;
        return;
    }
    // If the attributes occur only in cases 3 and 5, the walk starts at 3.
    if (!PrivMarkPresence())
        Next();
}

void zo_CParallelCaseIterator::Next() {
    if (IsDone())
        return;
    for (;;) {
        ++mIndex;
        if (IsDone()) {
            for (SEntry& entry : mEntries)
                entry.mActive = false;
            return;
        }
        bool any = false;
        // Every iterator steps for skipped cases too, which keeps its position equal to mIndex.
        for (SEntry& entry : mEntries) {
            entry.mIterator->Next();
            entry.mActive = mNode.IsValidCaseValue(mIndex, entry.mReference);
            any = any || entry.mActive;
        }
        if (any)
            return;
    }
}
