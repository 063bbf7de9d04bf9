// Structural edits shared by the storage kinds, on one contiguous array.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Edits one array of per-case entries in place, with case indices used directly as positions.
// Insertion clamps its position, while the other edits take theirs as given, so the caller must
// keep them inside the array.
template <class T>
void zo_InsertEntries(std::vector<T>& ioValues, int32_t iAt, int32_t iCount, const T& iFill)
{
    if (iCount <= 0)
        return;
    // With 5 entries, iAt 9 appends at 5 and iAt -2 inserts at 0.
    const auto at = std::min<size_t>(static_cast<size_t>(std::max(iAt, 0)), ioValues.size());
    ioValues.insert(ioValues.begin() + static_cast<std::ptrdiff_t>(at), static_cast<size_t>(iCount), iFill);
}

template <class T>
void zo_RemoveEntries(std::vector<T>& ioValues, int32_t iFirst, int32_t iCount)
{
    if (iCount <= 0)
        return;
    ioValues.erase(ioValues.begin() + iFirst, ioValues.begin() + iFirst + iCount);
}

template <class T>
void zo_RotateEntries(std::vector<T>& ioValues, int32_t iFirst, int32_t iMiddle, int32_t iLast)
{
    if (iFirst == iMiddle || iMiddle == iLast)
        return;
    // The entry at iMiddle moves to iFirst: a b c d e with 1, 3, 5 becomes a d e b c.
    std::rotate(ioValues.begin() + iFirst, ioValues.begin() + iMiddle, ioValues.begin() + iLast);
}

template <class T>
void zo_SwapEntries(std::vector<T>& ioValues, int32_t iFirst, int32_t iSecond)
{
    using std::swap;
    swap(ioValues[iFirst], ioValues[iSecond]);
}
