// ME_Children.cpp: the children of an expression node, the first two kept in the node's own record.
#include "ME_Children.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

// Stores a node's children in order, in two inline slots or in a heap array that shares their
// memory. A capacity of exactly two marks the inline form, so Grow must produce more than two and
// Release must set it back. Insertions go through OpenGap, which grows the storage if needed, and
// moves go through TakeFrom, which expects a released target. Only the array is owned: copying
// copies the pointers, and destruction leaves the nodes alone.
ME_Children::ME_Children(std::initializer_list<ME_Node*> iChildren) : ME_Children() {
    assign(iChildren.begin(), iChildren.end());
}

ME_Children::ME_Children(const std::vector<ME_Node*>& iChildren) : ME_Children() {
    assign(iChildren.begin(), iChildren.end());
}

ME_Children::ME_Children(const ME_Children& iOther) : ME_Children() {
    assign(iOther.begin(), iOther.end());
}

ME_Children::ME_Children(ME_Children&& ioOther) noexcept : ME_Children() {
    TakeFrom(ioOther);
}

ME_Children::~ME_Children() {
    Release();
}

// Self-assignment is skipped because assign needs a range from outside this container. Storage
// that is already large enough is reused.
ME_Children& ME_Children::operator=(const ME_Children& iOther) {
    if (this != &iOther)
        assign(iOther.begin(), iOther.end());
    return *this;
}

ME_Children& ME_Children::operator=(ME_Children&& ioOther) noexcept {
    if (this != &ioOther) {
        // The old array must go first, since TakeFrom overwrites its pointer. On self-assignment
        // this would free the very array about to be taken, hence the test above.
        Release();
        TakeFrom(ioOther);
    }
    return *this;
}

ME_Children& ME_Children::operator=(const std::vector<ME_Node*>& iChildren) {
    assign(iChildren.begin(), iChildren.end());
    return *this;
}

ME_Children& ME_Children::operator=(std::initializer_list<ME_Node*> iChildren) {
    assign(iChildren.begin(), iChildren.end());
    return *this;
}

ME_Children::reference ME_Children::at(size_type iIndex) {
    if (iIndex >= mSize)
        throw std::out_of_range("ME_Children::at");
    return data()[iIndex];
}

ME_Children::const_reference ME_Children::at(size_type iIndex) const {
    if (iIndex >= mSize)
        throw std::out_of_range("ME_Children::at");
    return data()[iIndex];
}

ME_Children::iterator ME_Children::insert(const_iterator iAt, size_type iCount, ME_Node* iChild) {
    // The position is kept as an index because OpenGap may move the children and leave iAt
    // dangling.
    const auto at = static_cast<size_type>(iAt - begin());
    OpenGap(at, iCount);
    std::fill(data() + at, data() + at + iCount, iChild);
    return data() + at;
}

void ME_Children::push_back(ME_Node* iChild) {
    if (mSize == mCapacity)
        Grow(static_cast<size_type>(mSize) + 1);
    data()[mSize++] = iChild;
}

ME_Children::iterator ME_Children::insert(const_iterator iAt, ME_Node* iChild) {
    const auto at = static_cast<size_type>(iAt - begin());
    OpenGap(at, 1);
    data()[at] = iChild;
    return data() + at;
}

ME_Children::iterator ME_Children::erase(const_iterator iFirst, const_iterator iLast) noexcept {
    pointer base = data();
    const auto first = static_cast<size_type>(iFirst - base);
    const auto last = static_cast<size_type>(iLast - base);
    // Closes the gap by moving the tail down. The capacity stays, so a heap array remains in use
    // even with two or fewer children left.
    std::copy(base + last, base + mSize, base + first);
    mSize -= static_cast<std::uint32_t>(last - first);
    return base + first;
}

void ME_Children::resize(size_type iSize, ME_Node* iFill) {
    if (iSize > mCapacity)
        Grow(iSize);
    if (iSize > mSize)
        std::fill(data() + mSize, data() + iSize, iFill);
    mSize = static_cast<std::uint32_t>(iSize);
}

void ME_Children::reserve(size_type iCapacity) {
    if (iCapacity > mCapacity)
        Grow(iCapacity);
}

void ME_Children::shrink_to_fit() {
    if (IsInline() || mSize == mCapacity)
        return;
    ME_Children fitted;
    // Two or fewer children bring the container back to its inline slots. Five get an array of
    // exactly five, but three get four, because Grow doubles the inline capacity of two.
    fitted.reserve(mSize);
    fitted.assign(begin(), end());
    *this = std::move(fitted);
}

void ME_Children::assign(size_type iCount, ME_Node* iChild) {
    clear();
    resize(iCount, iChild);
}

void ME_Children::swap(ME_Children& ioOther) noexcept {
    // Goes through three moves, as the inline slots cannot be exchanged by swapping one pointer.
    // Nothing is allocated.
    ME_Children held(std::move(ioOther));
    ioOther = std::move(*this);
    *this = std::move(held);
}

bool operator==(const ME_Children& iA, const ME_Children& iB) noexcept {
    return std::equal(iA.begin(), iA.end(), iB.begin(), iB.end());
}

void ME_Children::OpenGap(size_type iAt, size_type iCount) {
    if (iCount == 0)
        return;
    const size_type size = mSize;
    if (size + iCount > mCapacity)
        Grow(size + iCount);
    pointer base = data();
    // Copies from the back because the ranges may overlap. With four children and a gap of two at
    // index 1, children 1 to 3 move to 3 to 5.
    std::copy_backward(base + iAt, base + size, base + size + iCount);
    mSize = static_cast<std::uint32_t>(size + iCount);
}

void ME_Children::Grow(size_type iAtLeast) {
    // Callers ask for more than the current capacity, so this limit also keeps the doubled
    // capacity within 32 bits.
    if (iAtLeast > std::numeric_limits<std::uint32_t>::max() / 2)
        throw std::bad_alloc();
    // Doubling, as a vector grows.
    const size_type capacity = std::max<size_type>(iAtLeast, 2 * static_cast<size_type>(mCapacity));
    // Allocating before anything is released leaves the children intact if this throws. The copy
    // must also come before Release, which clears the inline slots.
    auto* heap = static_cast<ME_Node**>(::operator new(capacity * sizeof(ME_Node*)));
    if (mSize > 0)
        std::memcpy(heap, data(), mSize * sizeof(ME_Node*));
    Release();
    mHeap = heap;
    mCapacity = static_cast<std::uint32_t>(capacity);
}

// Leaves mSize unchanged: Grow relies on that, and TakeFrom sets it anew.
void ME_Children::Release() noexcept {
    if (!IsInline()) {
        ::operator delete(mHeap);
        mInline[0] = mInline[1] = nullptr;
        mCapacity = kInlineCapacity;
    }
}

void ME_Children::TakeFrom(ME_Children& ioOther) noexcept {
    // This container is inline and empty here.
    if (ioOther.IsInline()) {
        mInline[0] = ioOther.mInline[0];
        mInline[1] = ioOther.mInline[1];
    } else {
        mHeap = ioOther.mHeap;
        mCapacity = ioOther.mCapacity;
        // The source becomes inline and empty, so its destructor does not free the array that now
        // belongs here.
        ioOther.mInline[0] = ioOther.mInline[1] = nullptr;
        ioOther.mCapacity = kInlineCapacity;
    }
    mSize = ioOther.mSize;
    ioOther.mSize = 0;
}
