// Structural edits shared by the storage kinds, on one contiguous array.
#pragma once

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"
#include "zo_UFreshMemory.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

template <class T>
void zo_InsertEntries(std::vector<T>& ioValues, int32_t iAt, int32_t iCount, const T& iFill) {
    if (iCount <= 0)
        return;
    const auto at = std::min<size_t>(static_cast<size_t>(std::max(iAt, 0)), ioValues.size());
    zo_ReserveFresh(ioValues, static_cast<size_t>(iCount));
    // One entry at the end, as a case appended to the column, is pushed.
    if (iCount == 1 && at == ioValues.size()) {
        ioValues.push_back(iFill);
        return;
    }
    ioValues.insert(ioValues.begin() + static_cast<std::ptrdiff_t>(at), static_cast<size_t>(iCount), iFill);
}

/** zo_InsertEntries at the end. */
template <class T> inline void zo_AppendEntries(std::vector<T>& ioValues, int32_t iCount, const T& iFill) {
    if (iCount <= 0)
        return;
    zo_ReserveFresh(ioValues, static_cast<size_t>(iCount));
    if (iCount == 1)
        ioValues.push_back(iFill);
    else
        ioValues.insert(ioValues.end(), static_cast<size_t>(iCount), iFill);
}

template <class T> void zo_RemoveEntries(std::vector<T>& ioValues, int32_t iFirst, int32_t iCount) {
    if (iCount <= 0)
        return;
    ioValues.erase(ioValues.begin() + iFirst, ioValues.begin() + iFirst + iCount);
}

template <class T>
void zo_RotateEntries(std::vector<T>& ioValues, int32_t iFirst, int32_t iMiddle, int32_t iLast) {
    if (iFirst == iMiddle || iMiddle == iLast)
        return;
    std::rotate(ioValues.begin() + iFirst, ioValues.begin() + iMiddle, ioValues.begin() + iLast);
}

template <class T> void zo_SwapEntries(std::vector<T>& ioValues, int32_t iFirst, int32_t iSecond) {
    using std::swap;
    swap(ioValues[iFirst], ioValues[iSecond]);
}

/**
 * Moves the entries [iFrom, iEnd) to iTo onwards (iTo <= iFrom), first to last; answers the end of the
 * moved entries. Between the runs of a set of many short runs a single entry is the common stretch: it
 * goes without the set-up of a bulk move.
 */
template <class T> inline int64_t zo_MoveEntriesDown(T* ioData, int64_t iFrom, int64_t iEnd, int64_t iTo) {
    const int64_t count = iEnd - iFrom;
    if (count == 1) {
        ioData[iTo] = std::move(ioData[iFrom]);
        return iTo + 1;
    }
    if (count <= 0 || iFrom == iTo)
        return iTo + std::max<int64_t>(count, 0);
    return std::move(ioData + iFrom, ioData + iEnd, ioData + iTo) - ioData;
}

/** Moves the entries [iFrom, iEnd) to end at iToEnd (iToEnd >= iEnd), last to first; answers where the
 * moved entries begin. A single entry goes without the set-up of a bulk move. */
template <class T> inline int64_t zo_MoveEntriesUp(T* ioData, int64_t iFrom, int64_t iEnd, int64_t iToEnd) {
    const int64_t count = iEnd - iFrom;
    if (count == 1) {
        ioData[iToEnd - 1] = std::move(ioData[iFrom]);
        return iToEnd - 1;
    }
    if (count <= 0 || iEnd == iToEnd)
        return iToEnd - std::max<int64_t>(count, 0);
    return std::move_backward(ioData + iFrom, ioData + iEnd, ioData + iToEnd) - ioData;
}

/** Stores iFrom[iFromEnd - count], ..., iFrom[iFromEnd - 1] at iTo - count .. iTo - 1 (count = iTo - iFirst);
 * a single entry goes on its own. */
template <class T, class Source>
inline void zo_StoreEntriesBefore(T* ioData, int64_t iFirst, int64_t iTo, const Source& iFrom,
                                  int64_t iFromEnd) {
    if (iTo - iFirst == 1) {
        ioData[iFirst] = iFrom[static_cast<size_t>(iFromEnd - 1)];
        return;
    }
    for (int64_t k = iTo - iFirst; k > 0; --k)
        ioData[iFirst + k - 1] = iFrom[static_cast<size_t>(iFromEnd - (iTo - iFirst) + k - 1)];
}

/** Whether every run of the stretch holds a single member; a walk of such a stretch needs no run lengths. */
inline bool zo_AreSingleMembers(const zan_CRunSet::SRun* iStretch, std::size_t iCount) {
    int32_t other = 0;
    for (std::size_t r = 0; r < iCount; ++r)
        other |= iStretch[r].mCount ^ 1;
    return other == 0;
}

/** Removes the entries the runs name (inside the array) in one pass, keeping the others in order. */
template <class T> void zo_RemoveEntrySet(std::vector<T>& ioValues, const zan_CRunSet& iRuns) {
    const auto n = static_cast<int64_t>(ioValues.size());
    T* const data = ioValues.data();
    if (!iRuns.IsEmpty() && iRuns.First() >= 0 && iRuns.Last() < n) {
        // Every run inside the array: no run is cut to it.
        int64_t write = iRuns.First();
        int64_t read = write;
        iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
            for (size_t r = 0; r < iCount; ++r) {
                write = zo_MoveEntriesDown(data, read, iStretch[r].mFirst, write);
                read = int64_t{iStretch[r].mFirst} + iStretch[r].mCount;
            }
        });
        write = zo_MoveEntriesDown(data, read, n, write);
        ioValues.erase(ioValues.begin() + static_cast<std::ptrdiff_t>(write), ioValues.end());
        return;
    }
    int64_t write = -1;
    int64_t read = 0;
    iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
        for (size_t r = 0; r < iCount; ++r) {
            const int64_t first = std::max<int64_t>(iStretch[r].mFirst, 0);
            const int64_t end = std::min<int64_t>(int64_t{iStretch[r].mFirst} + iStretch[r].mCount, n);
            if (first >= end)
                continue;
            write = write < 0 ? first : zo_MoveEntriesDown(data, read, first, write);
            read = end;
        }
    });
    if (write < 0)
        return;
    write = zo_MoveEntriesDown(data, read, n, write);
    ioValues.erase(ioValues.begin() + static_cast<std::ptrdiff_t>(write), ioValues.end());
}

/** How many members of the set lie in 0 .. iCount - 1. */
inline int32_t zo_CountMembersBelow(const zan_CRunSet& iRuns, int32_t iCount) {
    if (iRuns.IsEmpty())
        return 0;
    if (iRuns.First() >= 0 && iRuns.Last() < iCount)
        return iRuns.Count();
    int64_t members = 0;
    iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iRunCount) {
        for (size_t r = 0; r < iRunCount; ++r) {
            const int64_t first = std::max<int64_t>(iStretch[r].mFirst, 0);
            const int64_t end = std::min<int64_t>(int64_t{iStretch[r].mFirst} + iStretch[r].mCount, iCount);
            if (first < end)
                members += end - first;
        }
    });
    return static_cast<int32_t>(members);
}

/** Keeps only the entries the runs name (inside the array), in order, in one pass. */
template <class T> void zo_KeepEntrySet(std::vector<T>& ioValues, const zan_CRunSet& iRuns) {
    const auto n = static_cast<int64_t>(ioValues.size());
    T* const data = ioValues.data();
    int64_t write = 0;
    iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
        for (size_t r = 0; r < iCount; ++r) {
            const int64_t first = std::max<int64_t>(iStretch[r].mFirst, 0);
            const int64_t end = std::min<int64_t>(int64_t{iStretch[r].mFirst} + iStretch[r].mCount, n);
            if (first < end)
                write = zo_MoveEntriesDown(data, first, end, write);
        }
    });
    ioValues.erase(ioValues.begin() + static_cast<std::ptrdiff_t>(write), ioValues.end());
}

/** The entries of an array at the first members of runs, read in order as a forward range: a stretch of
 * cases alone in their runs appended from its source at once. */
template <class T> struct zo_SRunFirstEntries {
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    reference operator*() const { return mFrom[mRun->mFirst]; }
    zo_SRunFirstEntries& operator++() {
        ++mRun;
        return *this;
    }
    zo_SRunFirstEntries operator++(int) {
        zo_SRunFirstEntries old = *this;
        ++mRun;
        return old;
    }
    friend bool operator==(const zo_SRunFirstEntries& iA, const zo_SRunFirstEntries& iB) {
        return iA.mRun == iB.mRun;
    }

    const T* mFrom;
    const zan_CRunSet::SRun* mRun;
};

/** The entries the runs name inside the other array, in order, into this one (in fresh room). */
template <class T>
void zo_GatherEntrySet(const std::vector<T>& iFrom, const zan_CRunSet& iRuns, std::vector<T>& oTo) {
    const auto n = static_cast<int64_t>(iFrom.size());
    const auto members = static_cast<size_t>(zo_CountMembersBelow(iRuns, static_cast<int32_t>(n)));
    oTo.clear();
    zo_ReserveFresh(oTo, members);
    const T* const from = iFrom.data();
    if (!iRuns.IsEmpty() && iRuns.First() >= 0 && iRuns.Last() < n) {
        // Every run inside the array: none is cut to it. The entries are appended in the room reserved, a
        // stretch of cases alone in their runs straight from the source, without a fill first.
        iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
            if (zo_AreSingleMembers(iStretch, iCount)) {
                oTo.insert(oTo.end(), zo_SRunFirstEntries<T>{from, iStretch},
                           zo_SRunFirstEntries<T>{from, iStretch + iCount});
                return;
            }
            size_t added = 0;
            for (size_t r = 0; r < iCount; ++r)
                added += static_cast<size_t>(iStretch[r].mCount);
            const size_t at = oTo.size();
            oTo.resize(at + added);
            T* const to = oTo.data() + at;
            int64_t write = 0;
            for (size_t r = 0; r < iCount; ++r) {
                const int64_t first = iStretch[r].mFirst;
                const int64_t count = iStretch[r].mCount;
                if (count == 1)
                    to[write] = from[first];
                else
                    std::copy(from + first, from + first + count, to + write);
                write += count;
            }
        });
        return;
    }
    oTo.resize(members);
    T* const to = oTo.data();
    int64_t write = 0;
    iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
        for (size_t r = 0; r < iCount; ++r) {
            const int64_t first = std::max<int64_t>(iStretch[r].mFirst, 0);
            const int64_t end = std::min<int64_t>(int64_t{iStretch[r].mFirst} + iStretch[r].mCount, n);
            if (end - first == 1)
                to[write++] = from[first];
            else if (first < end)
                write = std::copy(from + first, from + end, to + write) - to;
        }
    });
}

/**
 * Whether the set names places of an array of iCount entries after its members were inserted: every
 * member lies in 0 .. iCount + members - 1.
 */
inline bool zo_FitsAsInsertedPlaces(const zan_CRunSet& iRuns, int32_t iCount) {
    return iRuns.IsEmpty() || (iRuns.First() >= 0 && int64_t{iRuns.Last()} < int64_t{iCount} + iRuns.Count());
}

/**
 * Opens places at the set's members, the old entries keeping their order in the other places, and has
 * iStore(data, first, end) write each run's new entries; one pass, from the last run to the first. The set
 * must fit (zo_FitsAsInsertedPlaces).
 */
template <class T, class Store>
void zo_OpenEntrySet(std::vector<T>& ioValues, const zan_CRunSet& iRuns, const T& iGrowWith, Store&& iStore) {
    const int64_t added = iRuns.Count();
    if (added == 0)
        return;
    const auto n = static_cast<int64_t>(ioValues.size());
    ioValues.resize(static_cast<size_t>(n + added), iGrowWith);
    T* const data = ioValues.data();
    int64_t read = n;
    int64_t write = n + added;
    iRuns.ForEachRunStretchFromLast([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
        for (size_t r = iCount; r-- > 0;) {
            const int64_t first = iStretch[r].mFirst;
            const int64_t end = first + iStretch[r].mCount;
            const int64_t gap = write - end;
            zo_MoveEntriesUp(data, read - gap, read, write);
            read -= gap;
            iStore(data, first, end);
            write = first;
        }
    });
}

/** Inserts fill entries so that they stand at the set's members afterwards (zo_OpenEntrySet). */
template <class T>
void zo_InsertEntrySet(std::vector<T>& ioValues, const zan_CRunSet& iRuns, const T& iFill) {
    zo_OpenEntrySet(ioValues, iRuns, iFill, [&](T* ioData, int64_t iFirst, int64_t iEnd) {
        std::fill(ioData + iFirst, ioData + iEnd, iFill);
    });
}

/**
 * zo_InsertEntrySet with the new places taking iFrom[0], iFrom[1], ... in order instead of a fill; one
 * pass. iFrom holds one entry per member of the set.
 */
template <class T, class Source>
void zo_InsertEntrySetFrom(std::vector<T>& ioValues, const zan_CRunSet& iRuns, const Source& iFrom) {
    if constexpr (std::is_pointer_v<Source>) {
        // From an array: the walk keeps its places in locals, a stretch of runs at a time.
        const int64_t added = iRuns.Count();
        if (added == 0)
            return;
        const auto n = static_cast<int64_t>(ioValues.size());
        ioValues.resize(static_cast<size_t>(n + added), T());
        T* const data = ioValues.data();
        // Walked down from the end: the kept entries not moved yet end at 'read', the places not filled
        // yet at 'write', and the new entries not stored yet at 'source'.
        T* read = data + n;
        T* write = data + n + added;
        Source source = iFrom + added;
        iRuns.ForEachRunStretchFromLast([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
            T* r = read;
            T* w = write;
            Source k = source;
            if (zo_AreSingleMembers(iStretch, iCount)) {
                for (size_t i = iCount; i-- > 0;) {
                    T* const place = data + iStretch[i].mFirst;
                    if (w - place == 2) {
                        *--w = std::move(*--r);
                    } else if (w - place > 2) {
                        r -= w - place - 1;
                        w = std::move_backward(r, r + (w - place - 1), w);
                    }
                    *place = *--k;
                    w = place;
                }
                read = r;
                write = w;
                source = k;
                return;
            }
            for (size_t i = iCount; i-- > 0;) {
                T* const first = data + iStretch[i].mFirst;
                const int64_t count = iStretch[i].mCount;
                const int64_t gap = w - (first + count);
                if (gap == 1) {
                    *--w = std::move(*--r);
                } else if (gap > 0) {
                    r -= gap;
                    w = std::move_backward(r, r + gap, w);
                }
                if (count == 1) {
                    *--w = *--k;
                } else {
                    k -= count;
                    w = std::copy_backward(k, k + count, w);
                }
            }
            read = r;
            write = w;
            source = k;
        });
        return;
    }
    int64_t from = iRuns.Count();
    zo_OpenEntrySet(ioValues, iRuns, T(), [&](T* ioData, int64_t iFirst, int64_t iEnd) {
        zo_StoreEntriesBefore(ioData, iFirst, iEnd, iFrom, from);
        from -= iEnd - iFirst;
    });
}

/** One entry read at every index, as zo_InsertEntrySetFrom reads its source. */
template <class T> struct zo_SOneEntry {
    const T& mEntry;
    const T& operator[](size_t) const { return mEntry; }
};

/** Calls iFunction(i) for each member of the runs below iLimit, in increasing order. */
template <class Function>
void zo_ForEachMemberIn(const zan_CRunSet& iRuns, int32_t iLimit, const Function& iFunction) {
    iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
        for (size_t r = 0; r < iCount; ++r)
            for (int32_t i = std::max(iStretch[r].mFirst, 0);
                 i < iStretch[r].mFirst + iStretch[r].mCount && i < iLimit; ++i)
                iFunction(i);
    });
}
