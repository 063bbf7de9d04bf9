// The entries of a column, one per case, kept as one value while every case holds it.
#pragma once

#include "zo_UCaseDataVector.h"
#include "zo_UFreshMemory.h"

#include "framework/core/zan_CRunSet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

/**
 * Whether two entries are alike in every way a reader can tell: numbers by their bits, others by ==.
 * Entry types for which == says less give an overload of their own beside the type.
 */
template <class T> [[nodiscard]] bool zo_AreSameEntries(const T& iA, const T& iB) {
    if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
        return std::bit_cast<Bits>(iA) == std::bit_cast<Bits>(iB);
    } else {
        return iA == iB;
    }
}

/**
 * One entry per case. While every case holds the same entry the column keeps that entry once (the
 * constant form): reads answer it, structural edits only change the count, and a store of the same
 * entry changes nothing. An insertion of another fill keeps the form, with the inserted cases as one run
 * of their own entry, until a store of the constant entry over the whole run gives the constant form
 * back (new cases filled at once keep the column one entry). The first store of another entry, or any
 * other change the run cannot follow, makes the column dense (one entry per case), which it stays until
 * a fill of every case or an assignment. A column with no case takes the fill of its first insertion as
 * its entry. Observably the forms are the same; only their cost differs.
 */
template <class T> class zo_LCaseEntries {
public:
    zo_LCaseEntries() = default;
    zo_LCaseEntries(const zo_LCaseEntries&) = default;
    zo_LCaseEntries(zo_LCaseEntries&&) noexcept = default;
    zo_LCaseEntries& operator=(const zo_LCaseEntries&) = default;
    zo_LCaseEntries& operator=(zo_LCaseEntries&&) noexcept = default;
    ~zo_LCaseEntries() {
        if constexpr (std::is_trivially_destructible_v<T>)
            zo_ReleaseFresh(mDense.data(), mDense.capacity() * sizeof(T));
    }

    [[nodiscard]] int32_t Size() const {
        return mConstant ? mConstantCount : static_cast<int32_t>(mDense.size());
    }
    /** Whether every case holds one entry, kept once. */
    [[nodiscard]] bool IsConstant() const { return mConstant && mRunCount == 0; }
    /** Whether the entries are one per case in an array (GetDense); otherwise read them with []. */
    [[nodiscard]] bool IsDense() const { return !mConstant; }
    /** The entry every case holds in the constant form. */
    [[nodiscard]] const T& GetConstant() const { return mOne; }
    [[nodiscard]] const T& operator[](size_t iCase) const {
        if (!mConstant)
            return mDense[iCase];
        return iCase - static_cast<size_t>(mRunFirst) < static_cast<size_t>(mRunCount) ? mRunEntry : mOne;
    }
    /** The dense array, null unless the form is dense. */
    [[nodiscard]] const T* GetDenseData() const { return mConstant ? nullptr : mDense.data(); }
    /** The dense array, made from the constant entry first when needed; the form stays dense. */
    [[nodiscard]] std::vector<T>& Dense() {
        if (mConstant)
            PrivMakeDense();
        return mDense;
    }
    /** Every dense entry, in place (only the dense form holds them: see IsDense). */
    [[nodiscard]] const std::vector<T>& GetDense() const { return mDense; }

    /** Count cases that hold the entry, in the constant form. */
    void AssignConstant(int32_t iCount, T iEntry) {
        std::vector<T>().swap(mDense);
        mOne = std::move(iEntry);
        mConstantCount = iCount;
        mConstant = true;
        PrivDropRun();
    }
    /** Dense entries taken over. */
    void AssignDense(std::vector<T> iEntries) {
        mDense = std::move(iEntries);
        mConstant = false;
        mConstantCount = 0;
        mOne = T();
        PrivDropRun();
    }
    /** No case, and the constant form again. */
    void Clear() { AssignConstant(0, T()); }

    /** Stores the entry at the case; answers whether the form became dense for it. */
    bool Set(size_t iCase, const T& iEntry) {
        if (PrivSetInRun(iCase, iEntry))
            return false;
        const bool densified = PrivDenseFor(iEntry);
        if (!mConstant)
            mDense[iCase] = iEntry;
        return densified;
    }
    bool Set(size_t iCase, T&& iEntry) {
        if (PrivSetInRun(iCase, iEntry))
            return false;
        const bool densified = PrivDenseFor(iEntry);
        if (!mConstant)
            mDense[iCase] = std::move(iEntry);
        return densified;
    }
    /** Stores the entry at count cases from first; covering every case gives the constant form. */
    void Fill(int32_t iFirst, int32_t iCount, const T& iEntry) {
        if (iCount <= 0)
            return;
        if (iFirst == 0 && iCount >= Size()) {
            AssignConstant(Size(), iEntry);
            return;
        }
        if (mRunCount > 0) {
            // The constant entry over the whole run, or the run's entry inside it, keeps the form.
            const bool coversRun =
                iFirst <= mRunFirst && int64_t{iFirst} + iCount >= int64_t{mRunFirst} + mRunCount;
            if (coversRun && zo_AreSameEntries(mOne, iEntry)) {
                PrivDropRun();
                return;
            }
            const bool insideRun =
                iFirst >= mRunFirst && int64_t{iFirst} + iCount <= int64_t{mRunFirst} + mRunCount;
            if (insideRun && zo_AreSameEntries(mRunEntry, iEntry))
                return;
        }
        if (IsConstant() && zo_AreSameEntries(mOne, iEntry))
            return;
        std::vector<T>& dense = Dense();
        std::fill_n(dense.begin() + iFirst, iCount, iEntry);
    }
    void Insert(int32_t iAt, int32_t iCount, const T& iFill) {
        if (iCount <= 0)
            return;
        if (mConstant && PrivInsertKeepsForm(std::clamp(iAt, 0, mConstantCount), iCount, iFill))
            return;
        zo_InsertEntries(Dense(), iAt, iCount, iFill);
    }
    /** Insert at the end: a fill of the constant entry only counts, a dense form pushes. */
    void Append(int32_t iCount, const T& iFill) {
        if (iCount <= 0 || AppendConstant(iCount, iFill))
            return;
        if (!mConstant) {
            zo_AppendEntries(mDense, iCount, iFill);
            return;
        }
        Insert(mConstantCount, iCount, iFill);
    }
    /** Append of the constant entry to the constant form without a run, which only counts the cases; false
     * (nothing done) otherwise. */
    bool AppendConstant(int32_t iCount, const T& iEntry) {
        if (!mConstant || mRunCount != 0 || mConstantCount == 0 || !zo_AreSameEntries(mOne, iEntry))
            return false;
        mConstantCount += iCount;
        return true;
    }
    /** Inserts fill entries that stand at the set's members afterwards (zo_InsertEntrySet); the constant
     * form only counts them. */
    void InsertSet(const zan_CRunSet& iRuns, const T& iFill) {
        if (iRuns.IsEmpty())
            return;
        PrivResolveRun();
        if (PrivKeepsConstant(iFill)) {
            mConstantCount += iRuns.Count();
            return;
        }
        zo_InsertEntrySet(Dense(), iRuns, iFill);
    }
    /**
     * InsertSet of the fill, then iFrom[0], iFrom[1], ... stored at the new places in order, in one pass,
     * when InsertSet makes the form dense; otherwise changes nothing and answers false.
     */
    template <class Source>
    bool InsertSetFrom(const zan_CRunSet& iRuns, const Source& iFrom, const T& iFill) {
        if (mConstant && mRunCount == 0 && (mConstantCount == 0 || zo_AreSameEntries(mOne, iFill)))
            return false;
        PrivResolveRun();
        zo_InsertEntrySetFrom(Dense(), iRuns, iFrom);
        return true;
    }
    void Remove(int32_t iFirst, int32_t iCount) {
        if (iCount <= 0)
            return;
        if (mRunCount > 0) {
            // Cases wholly before or after the run keep it; any other removal resolves it.
            const int64_t end = int64_t{iFirst} + iCount;
            const int64_t runEnd = int64_t{mRunFirst} + mRunCount;
            if (end <= mRunFirst)
                mRunFirst -= iCount;
            else if (iFirst <= mRunFirst && end >= runEnd)
                PrivDropRun();
            else if (iFirst < runEnd)
                PrivResolveRun();
        }
        if (mConstant)
            mConstantCount -= iCount;
        else
            zo_RemoveEntries(mDense, iFirst, iCount);
    }
    /** Removes the entries the runs name inside the column (zo_RemoveEntrySet). */
    void RemoveSet(const zan_CRunSet& iRuns) {
        PrivResolveRun();
        if (!mConstant) {
            zo_RemoveEntrySet(mDense, iRuns);
            return;
        }
        if (iRuns.IsEmpty())
            return;
        // A set inside the cases removes its count.
        if (iRuns.First() >= 0 && iRuns.Last() < mConstantCount) {
            mConstantCount -= iRuns.Count();
            return;
        }
        int32_t removed = 0;
        zan_CRunSetRunIterator it(iRuns);
        for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next()) {
            const int64_t first = std::max<int64_t>(run.mFirst, 0);
            const int64_t end = std::min<int64_t>(int64_t{run.mFirst} + run.mCount, mConstantCount);
            if (first < end)
                removed += static_cast<int32_t>(end - first);
        }
        mConstantCount -= removed;
    }
    /** The entries the runs name inside the other column, in order; one entry kept for every case of the
     * other stays one entry. */
    void AssignSetOf(const zo_LCaseEntries& iOther, const zan_CRunSet& iRuns) {
        if (iOther.IsConstant()) {
            AssignConstant(zo_CountMembersBelow(iRuns, iOther.mConstantCount), iOther.mOne);
            return;
        }
        if (iOther.IsDense()) {
            std::vector<T> dense;
            zo_GatherEntrySet(iOther.mDense, iRuns, dense);
            AssignDense(std::move(dense));
            return;
        }
        *this = iOther;
        KeepSet(iRuns);
    }
    /** Keeps only the entries the runs name inside the column (zo_KeepEntrySet). */
    void KeepSet(const zan_CRunSet& iRuns) {
        PrivResolveRun();
        if (!mConstant) {
            zo_KeepEntrySet(mDense, iRuns);
            return;
        }
        mConstantCount = zo_CountMembersBelow(iRuns, mConstantCount);
    }
    void Rotate(int32_t iFirst, int32_t iMiddle, int32_t iLast) {
        // A run wholly outside the cases rotated stays where it is.
        if (mRunCount > 0 && iFirst != iMiddle && iMiddle != iLast && mRunFirst < iLast &&
            int64_t{mRunFirst} + mRunCount > iFirst)
            PrivResolveRun();
        if (!mConstant)
            zo_RotateEntries(mDense, iFirst, iMiddle, iLast);
    }
    void Swap(int32_t iFirst, int32_t iSecond) {
        if (mRunCount > 0 &&
            !zo_AreSameEntries((*this)[static_cast<size_t>(iFirst)], (*this)[static_cast<size_t>(iSecond)]))
            PrivResolveRun();
        if (!mConstant)
            zo_SwapEntries(mDense, iFirst, iSecond);
    }
    /** Entries the dense array has room for; none in the constant form, whose entry is held inline. */
    [[nodiscard]] size_t GetCapacity() const { return mConstant ? 0 : mDense.capacity(); }

private:
    /** Makes the form dense unless the entry is the constant one; answers whether it did. */
    bool PrivDenseFor(const T& iEntry) {
        if (!mConstant || (mRunCount == 0 && zo_AreSameEntries(mOne, iEntry)))
            return false;
        PrivMakeDense();
        return true;
    }
    /** A store the form with a run takes as it stands: the entry the case holds already, or the constant
     * entry over the run's only case; answers whether it was taken. */
    bool PrivSetInRun(size_t iCase, const T& iEntry) {
        if (mRunCount == 0)
            return false;
        if (iCase - static_cast<size_t>(mRunFirst) >= static_cast<size_t>(mRunCount))
            return zo_AreSameEntries(mOne, iEntry);
        if (zo_AreSameEntries(mRunEntry, iEntry))
            return true;
        if (mRunCount == 1 && zo_AreSameEntries(mOne, iEntry)) {
            PrivDropRun();
            return true;
        }
        return false;
    }
    /** Inserts count cases of the fill at (a place inside the column) in the constant form when the form
     * can hold them: as constant cases, as the run, or beside a run; answers whether it did. */
    bool PrivInsertKeepsForm(int32_t iAt, int32_t iCount, const T& iFill) {
        if (mRunCount == 0) {
            if (PrivKeepsConstant(iFill)) {
                mConstantCount += iCount;
                return true;
            }
            mRunFirst = iAt;
            mRunCount = iCount;
            mRunEntry = iFill;
            mConstantCount += iCount;
            return true;
        }
        const int64_t runEnd = int64_t{mRunFirst} + mRunCount;
        if (zo_AreSameEntries(mOne, iFill) && (iAt <= mRunFirst || iAt >= runEnd)) {
            if (iAt <= mRunFirst)
                mRunFirst += iCount;
            mConstantCount += iCount;
            return true;
        }
        if (zo_AreSameEntries(mRunEntry, iFill) && iAt >= mRunFirst && iAt <= runEnd) {
            mRunCount += iCount;
            mConstantCount += iCount;
            return true;
        }
        return false;
    }
    void PrivDropRun() {
        mRunFirst = 0;
        mRunCount = 0;
        mRunEntry = T();
    }
    /** Makes the form dense while a run is held. */
    void PrivResolveRun() {
        if (mRunCount > 0)
            PrivMakeDense();
    }
    /** Whether count cases of the fill join the constant form: the fill is its entry, or no case is held. */
    bool PrivKeepsConstant(const T& iFill) {
        if (!mConstant)
            return false;
        if (mConstantCount == 0) {
            mOne = iFill;
            return true;
        }
        return zo_AreSameEntries(mOne, iFill);
    }
    void PrivMakeDense() {
        std::vector<T> dense;
        zo_ReserveFresh(dense, static_cast<size_t>(mConstantCount));
        dense.assign(static_cast<size_t>(mConstantCount), mOne);
        if (mRunCount > 0)
            std::fill_n(dense.begin() + mRunFirst, mRunCount, mRunEntry);
        mDense = std::move(dense);
        mConstant = false;
        mConstantCount = 0;
        mOne = T();
        PrivDropRun();
    }

    std::vector<T> mDense;
    T mOne{};
    int32_t mConstantCount = 0;
    bool mConstant = true;
    // In the constant form, count cases from first that hold the run's entry instead (none: count 0).
    int32_t mRunFirst = 0;
    int32_t mRunCount = 0;
    T mRunEntry{};
};
