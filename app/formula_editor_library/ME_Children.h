// ME_Children.h: the children of an expression node, the first two kept in the node's own record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

struct ME_Node;

/// The children of a node, in order, with the operations of a vector of node pointers. Up to two are kept
/// inside the container itself, so that walks over the many nodes with one or two children read no array
/// of their own; more go to an array on the heap. As with a vector, growing past the capacity moves the
/// children and invalidates pointers to them; unlike a vector's, a move of an inline container copies the
/// children, so pointers into the moved-from container do not follow them.
class ME_Children {
public:
    using value_type = ME_Node*;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = ME_Node*&;
    using const_reference = ME_Node* const&;
    using pointer = ME_Node**;
    using const_pointer = ME_Node* const*;
    using iterator = ME_Node**;
    using const_iterator = ME_Node* const*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    ME_Children() noexcept : mInline{nullptr, nullptr} {}
    ME_Children(std::initializer_list<ME_Node*> iChildren);
    explicit ME_Children(const std::vector<ME_Node*>& iChildren);
    ME_Children(const ME_Children& iOther);
    ME_Children(ME_Children&& ioOther) noexcept;
    ~ME_Children();

    ME_Children& operator=(const ME_Children& iOther);
    ME_Children& operator=(ME_Children&& ioOther) noexcept;
    ME_Children& operator=(const std::vector<ME_Node*>& iChildren);
    ME_Children& operator=(std::initializer_list<ME_Node*> iChildren);

    /// The children as a vector of their own.
    [[nodiscard]] explicit operator std::vector<ME_Node*>() const { return {begin(), end()}; }

    [[nodiscard]] pointer data() noexcept { return IsInline() ? mInline : mHeap; }
    [[nodiscard]] const_pointer data() const noexcept { return IsInline() ? mInline : mHeap; }
    [[nodiscard]] size_type size() const noexcept { return mSize; }
    [[nodiscard]] bool empty() const noexcept { return mSize == 0; }
    [[nodiscard]] size_type capacity() const noexcept { return mCapacity; }

    [[nodiscard]] reference operator[](size_type iIndex) noexcept { return data()[iIndex]; }
    [[nodiscard]] const_reference operator[](size_type iIndex) const noexcept { return data()[iIndex]; }
    /// The child at iIndex; throws std::out_of_range past the end.
    [[nodiscard]] reference at(size_type iIndex);
    [[nodiscard]] const_reference at(size_type iIndex) const;
    [[nodiscard]] reference front() noexcept { return data()[0]; }
    [[nodiscard]] const_reference front() const noexcept { return data()[0]; }
    [[nodiscard]] reference back() noexcept { return data()[mSize - 1]; }
    [[nodiscard]] const_reference back() const noexcept { return data()[mSize - 1]; }

    [[nodiscard]] iterator begin() noexcept { return data(); }
    [[nodiscard]] const_iterator begin() const noexcept { return data(); }
    [[nodiscard]] const_iterator cbegin() const noexcept { return data(); }
    [[nodiscard]] iterator end() noexcept { return data() + mSize; }
    [[nodiscard]] const_iterator end() const noexcept { return data() + mSize; }
    [[nodiscard]] const_iterator cend() const noexcept { return data() + mSize; }
    [[nodiscard]] reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    [[nodiscard]] const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    [[nodiscard]] reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    [[nodiscard]] const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    void push_back(ME_Node* iChild);
    void pop_back() noexcept { --mSize; }
    /// Inserts before iAt; gives the position of the inserted child.
    iterator insert(const_iterator iAt, ME_Node* iChild);
    /// Inserts iCount copies of iChild before iAt; gives the position of the first.
    iterator insert(const_iterator iAt, size_type iCount, ME_Node* iChild);
    /// Inserts [iFirst, iLast), which must not lie in this container, before iAt; gives the position of the
    /// first inserted child.
    template <std::input_iterator It> iterator insert(const_iterator iAt, It iFirst, It iLast) {
        const auto at = static_cast<size_type>(iAt - begin());
        const auto count = static_cast<size_type>(std::distance(iFirst, iLast));
        OpenGap(at, count);
        pointer slot = data() + at;
        for (; iFirst != iLast; ++iFirst)
            *slot++ = *iFirst;
        return data() + at;
    }
    iterator erase(const_iterator iAt) noexcept { return erase(iAt, iAt + 1); }
    iterator erase(const_iterator iFirst, const_iterator iLast) noexcept;
    void clear() noexcept { mSize = 0; }
    void resize(size_type iSize, ME_Node* iFill = nullptr);
    void reserve(size_type iCapacity);
    void shrink_to_fit();
    void assign(size_type iCount, ME_Node* iChild);
    template <std::input_iterator It> void assign(It iFirst, It iLast) {
        clear();
        insert(end(), iFirst, iLast);
    }
    void assign(std::initializer_list<ME_Node*> iChildren) { assign(iChildren.begin(), iChildren.end()); }
    void swap(ME_Children& ioOther) noexcept;

    friend bool operator==(const ME_Children& iA, const ME_Children& iB) noexcept;

private:
    static constexpr std::uint32_t kInlineCapacity = 2;

    [[nodiscard]] bool IsInline() const noexcept { return mCapacity == kInlineCapacity; }
    /// Makes room for iCount children at iAt, moving the later ones up; the room's content is unset.
    void OpenGap(size_type iAt, size_type iCount);
    void Grow(size_type iAtLeast);
    void Release() noexcept;
    void TakeFrom(ME_Children& ioOther) noexcept;

    union {
        ME_Node* mInline[kInlineCapacity];
        ME_Node** mHeap;
    };
    std::uint32_t mSize = 0;
    std::uint32_t mCapacity = kInlineCapacity;
};

inline void swap(ME_Children& ioA, ME_Children& ioB) noexcept {
    ioA.swap(ioB);
}
