// Structural edits shared by the storage kinds, on one contiguous array.
#pragma once

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"
#include "zo_UFreshMemory.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

template <class T>
void zo_InsertEntries(std::vector<T>& ioValues, int32_t iAt, int32_t iCount, const T& iFill) {
    if (iCount <= 0)
        return;
    const auto at = std::min<size_t>(static_cast<size_t>(std::max(iAt, 0)), ioValues.size());
    zo_ReserveFresh(ioValues, static_cast<size_t>(iCount));
    ioValues.insert(ioValues.begin() + static_cast<std::ptrdiff_t>(at), static_cast<size_t>(iCount), iFill);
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

/** Removes the entries the runs name (inside the array) in one pass, keeping the others in order. */
template <class T> void zo_RemoveEntrySet(std::vector<T>& ioValues, const zan_CRunSet& iRuns) {
    const auto n = static_cast<int64_t>(ioValues.size());
    int64_t write = -1;
    int64_t read = 0;
    zan_CRunSetRunIterator it(iRuns);
    for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next()) {
        const int64_t first = std::max<int64_t>(run.mFirst, 0);
        const int64_t end = std::min<int64_t>(int64_t{run.mFirst} + run.mCount, n);
        if (first >= end)
            continue;
        if (write < 0)
            write = first;
        else
            for (; read < first; ++read, ++write)
                ioValues[static_cast<size_t>(write)] = std::move(ioValues[static_cast<size_t>(read)]);
        read = end;
    }
    if (write < 0)
        return;
    for (; read < n; ++read, ++write)
        ioValues[static_cast<size_t>(write)] = std::move(ioValues[static_cast<size_t>(read)]);
    ioValues.resize(static_cast<size_t>(write));
}

/** The runs of the set as (first, count) pairs, in increasing order. */
inline std::vector<zan_CRunSet::SRun> zo_RunsOf(const zan_CRunSet& iRuns) {
    std::vector<zan_CRunSet::SRun> runs;
    runs.reserve(static_cast<size_t>(iRuns.GetRunCount()));
    zan_CRunSetRunIterator it(iRuns);
    for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next())
        runs.push_back(run);
    return runs;
}

/**
 * Whether the set names places of an array of iCount entries after its members were inserted: every
 * member lies in 0 .. iCount + members - 1.
 */
inline bool zo_FitsAsInsertedPlaces(const zan_CRunSet& iRuns, int32_t iCount) {
    return iRuns.IsEmpty() ||
           (iRuns.First() >= 0 && int64_t{iRuns.Last()} < int64_t{iCount} + iRuns.Count());
}

/**
 * Inserts fill entries so that they stand at the set's members afterwards, the old entries keeping their
 * order in the other places; one pass. The set must fit (zo_FitsAsInsertedPlaces).
 */
template <class T>
void zo_InsertEntrySet(std::vector<T>& ioValues, const std::vector<zan_CRunSet::SRun>& iRuns, const T& iFill) {
    int64_t added = 0;
    for (const auto& run : iRuns)
        added += run.mCount;
    if (added == 0)
        return;
    const auto n = static_cast<int64_t>(ioValues.size());
    ioValues.resize(static_cast<size_t>(n + added), iFill);
    int64_t read = n;
    int64_t write = n + added;
    for (auto run = iRuns.rbegin(); run != iRuns.rend(); ++run) {
        const int64_t end = int64_t{run->mFirst} + run->mCount;
        while (write > end)
            ioValues[static_cast<size_t>(--write)] = std::move(ioValues[static_cast<size_t>(--read)]);
        for (; write > run->mFirst;)
            ioValues[static_cast<size_t>(--write)] = iFill;
    }
}

/**
 * zo_InsertEntrySet with the new places taking iFrom[0], iFrom[1], ... in order instead of a fill; one
 * pass. iFrom holds one entry per member of the runs.
 */
template <class T, class Source>
void zo_InsertEntrySetFrom(std::vector<T>& ioValues, const std::vector<zan_CRunSet::SRun>& iRuns,
                           const Source& iFrom) {
    int64_t added = 0;
    for (const auto& run : iRuns)
        added += run.mCount;
    if (added == 0)
        return;
    const auto n = static_cast<int64_t>(ioValues.size());
    ioValues.resize(static_cast<size_t>(n + added));
    int64_t read = n;
    int64_t write = n + added;
    int64_t from = added;
    for (auto run = iRuns.rbegin(); run != iRuns.rend(); ++run) {
        const int64_t end = int64_t{run->mFirst} + run->mCount;
        while (write > end)
            ioValues[static_cast<size_t>(--write)] = std::move(ioValues[static_cast<size_t>(--read)]);
        while (write > run->mFirst)
            ioValues[static_cast<size_t>(--write)] = iFrom[static_cast<size_t>(--from)];
    }
}

/** One entry read at every index, as zo_InsertEntrySetFrom reads its source. */
template <class T> struct zo_SOneEntry {
    const T& mEntry;
    const T& operator[](size_t) const { return mEntry; }
};

/** Calls iFunction(i) for each member of the runs below iLimit, in increasing order. */
template <class Function>
void zo_ForEachMemberIn(const zan_CRunSet& iRuns, int32_t iLimit, const Function& iFunction) {
    zan_CRunSetRunIterator it(iRuns);
    for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next())
        for (int32_t i = std::max(run.mFirst, 0); i < run.mFirst + run.mCount && i < iLimit; ++i)
            iFunction(i);
}
