// ME_PendingStack.h: a stack of the items a tree walk has still to handle.
#pragma once

#include <cstddef>
#include <vector>

/// A last-in first-out stack for the nodes (or pairs of nodes) a walk of a tree has still to visit. The
/// first kInline items live inside the object, so that walks of small trees, the most common by far, do
/// not allocate; past that the items move to the heap.
template <typename T, std::size_t kInline = 64> class ME_PendingStack {
public:
    ME_PendingStack() = default;
    ME_PendingStack(const ME_PendingStack&) = delete;
    ME_PendingStack& operator=(const ME_PendingStack&) = delete;

    [[nodiscard]] bool Empty() const noexcept { return mSize == 0; }

    void Push(const T& iItem) {
        if (mSize == mCapacity)
            Grow();
        mItems[mSize++] = iItem;
    }

    /// The top item, which is removed; the stack must not be empty.
    [[nodiscard]] T Pop() noexcept { return mItems[--mSize]; }

    /// The item iDepth places below the top (0 is the top), or null when the stack is not that deep.
    [[nodiscard]] const T* Below(std::size_t iDepth) const noexcept {
        return iDepth < mSize ? &mItems[mSize - 1 - iDepth] : nullptr;
    }

private:
    void Grow() {
        std::vector<T> grown(2 * mCapacity);
        for (std::size_t i = 0; i < mSize; ++i)
            grown[i] = mItems[i];
        mGrown = std::move(grown);
        mItems = mGrown.data();
        mCapacity = mGrown.size();
    }

    T mInline[kInline];
    std::vector<T> mGrown;
    T* mItems = mInline;
    std::size_t mCapacity = kInline;
    std::size_t mSize = 0;
};
