// Walks a node's cases for several attributes at once.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CCaseDataNode;
class zo_CCaseIterator;

/**
 * Walks the cases of one node, skipping cases that carry none of the added attributes. The node's value
 * iterators hold one position per case in the node's own order, so every iterator stands at the current
 * case; IsActive tells for each attribute whether the case carries it (an empty value still counts).
 */
class zo_CParallelCaseIterator {
public:
    explicit zo_CParallelCaseIterator(zo_CCaseDataNode& iNode) : mNode(iNode) {}
    zo_CParallelCaseIterator(const zo_CParallelCaseIterator&) = delete;
    zo_CParallelCaseIterator& operator=(const zo_CParallelCaseIterator&) = delete;
    ~zo_CParallelCaseIterator();

    /** Adds the attribute and answers its iterator, which the walk keeps; null when the node has none. */
    zo_CCaseIterator* AddAttribute(const zo_CAttributeReference& iReference);
    /** The iterator of the first entry whose reference equals; null when none. */
    [[nodiscard]] zo_CCaseIterator* FindIterator(const zo_CAttributeReference& iReference) const;
    /** Whether the entry's current value belongs to the current case. */
    [[nodiscard]] bool IsActive(int32_t iEntry) const {
        return mEntries[static_cast<size_t>(iEntry)].mActive;
    }
    [[nodiscard]] bool IsActive(const zo_CAttributeReference& iReference) const;
    [[nodiscard]] int32_t GetEntryCount() const { return static_cast<int32_t>(mEntries.size()); }
    void First();
    void Next();
    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] int32_t GetCaseIndex() const { return mIndex; }

private:
    struct SEntry {
        zo_CAttributeReference mReference;
        std::unique_ptr<zo_CCaseIterator> mIterator;
        bool mActive = false;
    };
    /** Sets each entry's presence at mIndex; true when any is present. */
    bool PrivMarkPresence();

    zo_CCaseDataNode& mNode;
    int32_t mIndex = 0;
    std::vector<SEntry> mEntries;
};
