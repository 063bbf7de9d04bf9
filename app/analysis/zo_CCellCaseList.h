// The cases of one breakdown cell with their selected flags.
#pragma once

#include "zo_CCellValueTable.h"
#include "zo_LUnsetAllocator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

/**
 * Case indices in the order added, each with a selected flag, the count of selected ones kept in step, and
 * the cached value of every formula copy of the engine for this cell. The flags take room only once one
 * of them was set. While the cases ascend they are held in two bytes each, the low half of the index, with
 * where each run of 65536 source cases begins among them; a case out of order takes the list over to four
 * bytes a case. A cell may also only count its cases, until its engine files them.
 */
class zo_CCellCaseList {
public:
    static constexpr int32_t kBlockBits = 16;

    /** Where a narrow filing writes: the entries' low halves, and the block starts to fill from 1 on. */
    struct SNarrowFiling {
        uint16_t* mLow;
        int32_t* mStarts;
    };

    void AddCase(int32_t iCase, bool iSelected) {
        if (iSelected || !mSelected.empty())
            PrivFlags().push_back(iSelected ? 1 : 0);
        if (mNarrow && iCase >= 0 && (mLow.empty() || iCase > GetCase(GetCaseCount() - 1))) {
            const size_t block = static_cast<size_t>(iCase) >> kBlockBits;
            PrivEnsureBlock(block);
            mLow.push_back(static_cast<uint16_t>(iCase));
            for (size_t b = block + 1; b < mStarts.size(); ++b)
                ++mStarts[b];
        } else {
            PrivWiden();
            mWide.push_back(iCase);
        }
        if (iSelected)
            ++mSelectedCount;
    }
    /** Room for the count of cases in all, so that adding them moves nothing. */
    void Reserve(int32_t iCount) {
        if (mNarrow)
            mLow.reserve(static_cast<size_t>(std::max(iCount, 0)));
        else
            mWide.reserve(static_cast<size_t>(std::max(iCount, 0)));
    }
    /** Makes the cell hold iCount cases, none selected, four bytes each, and gives their entries, unset, to
        fill in order. */
    [[nodiscard]] int32_t* ResetCases(int32_t iCount) {
        PrivReset(false);
        mWide.resize(static_cast<size_t>(std::max(iCount, 0)));
        return mWide.data();
    }
    /** Makes the cell hold iCount ascending cases below iBlocks * 65536, none selected, and gives their
        entries and the iBlocks + 1 block starts, unset but start 0, to fill; start b + 1 is where block b
        ends, the last one iCount. */
    [[nodiscard]] SNarrowFiling ResetNarrowCases(int32_t iCount, size_t iBlocks) {
        PrivReset(true);
        mLow.resize(static_cast<size_t>(std::max(iCount, 0)));
        mStarts.resize(iBlocks + 1);
        mStarts[0] = 0;
        return {mLow.data(), mStarts.data()};
    }
    /** Makes the cell count iCount cases, none selected, without listing them: until the cases are filed,
        only the counts, the values and the stale mark may be read. */
    void SetUnfiledCount(int32_t iCount) {
        PrivEmpty(true);
        mUnfiledCount = std::max(iCount, 0);
    }
    /** Counts a case more (iDelta 1) or fewer (-1), selected or not, in a cell that is not filed. */
    void AddToUnfiledCount(int32_t iDelta, bool iSelected) {
        mUnfiledCount += iDelta;
        if (iSelected)
            mSelectedCount += iDelta;
    }
    /** The count of selected cases of a cell that is not filed. */
    void SetUnfiledSelectedCount(int32_t iCount) { mSelectedCount = iCount; }
    [[nodiscard]] int32_t GetCaseCount() const {
        if (mUnfiledCount >= 0)
            return mUnfiledCount;
        return static_cast<int32_t>(mNarrow ? mLow.size() : mWide.size());
    }
    /** The case indices in order where they are kept in four bytes each, else null; valid until the cell
        changes. */
    [[nodiscard]] const int32_t* GetWideCases() const { return mNarrow ? nullptr : mWide.data(); }
    /** The case indices, in order, onto the end of the vector. */
    void AppendCasesTo(std::vector<int32_t>& ioCases) const {
        if (!mNarrow) {
            ioCases.insert(ioCases.end(), mWide.begin(), mWide.end());
            return;
        }
        const size_t at = ioCases.size();
        ioCases.resize(at + mLow.size());
        int32_t* out = ioCases.data() + at;
        ForEachCase([out](int32_t iEntry, int32_t iCase) { out[iEntry] = iCase; });
    }
    /** Calls iVisit(entry, case) for each entry in order. */
    template <class Visit> void ForEachCase(Visit&& iVisit) const {
        if (!mNarrow) {
            for (size_t k = 0; k < mWide.size(); ++k)
                iVisit(static_cast<int32_t>(k), mWide[k]);
            return;
        }
        for (size_t b = 0; b + 1 < mStarts.size(); ++b) {
            const auto base = static_cast<int32_t>(b << kBlockBits);
            for (int32_t k = mStarts[b]; k < mStarts[b + 1]; ++k)
                iVisit(k, base + mLow[static_cast<size_t>(k)]);
        }
    }
    /** Calls iVisit(case, later) for each case in order, later being the case iAhead entries on (iAhead
        >= 0), or -1 past the last: what to ask for ahead of reading. */
    template <class Visit> void ForEachCaseAhead(int32_t iAhead, Visit&& iVisit) const {
        const int32_t count = GetCaseCount();
        if (!mNarrow) {
            for (int32_t k = 0; k < count; ++k)
                iVisit(mWide[static_cast<size_t>(k)],
                       k + iAhead < count ? mWide[static_cast<size_t>(k + iAhead)] : -1);
            return;
        }
        const uint16_t* low = mLow.data();
        // The block of the entry iAhead on, once that lies past the block read.
        size_t aheadBlock = 0;
        for (size_t b = 0; b + 1 < mStarts.size(); ++b) {
            const auto base = static_cast<int32_t>(b << kBlockBits);
            const int32_t end = mStarts[b + 1];
            int32_t k = mStarts[b];
            for (const int32_t split = std::max(k, end - iAhead); k < split; ++k)
                iVisit(base + low[k], base + low[k + iAhead]);
            for (; k < end; ++k) {
                const int32_t ahead = k + iAhead;
                int32_t later = -1;
                if (ahead < count) {
                    aheadBlock = std::max(aheadBlock, b);
                    while (mStarts[aheadBlock + 1] <= ahead)
                        ++aheadBlock;
                    later = static_cast<int32_t>(aheadBlock << kBlockBits) + low[ahead];
                }
                iVisit(base + low[k], later);
            }
        }
    }
    /** Calls iVisit(case, later) for each case from iFirst below iEnd in order, later being the case
        iAhead entries on below iEnd (iAhead >= 0), or -1 past the last. The cases must ascend, and the
        indices lie within one block of 65536 (0 <= iFirst <= iEnd <= where that block ends). */
    template <class Visit>
    void ForEachCaseInRangeAhead(int32_t iFirst, int32_t iEnd, int32_t iAhead, Visit&& iVisit) const {
        if (mNarrow) {
            const auto block = static_cast<size_t>(iFirst) >> kBlockBits;
            if (iFirst >= iEnd || block + 1 >= mStarts.size())
                return;
            const auto base = static_cast<int32_t>(block << kBlockBits);
            const uint16_t* const blockEnd = mLow.data() + mStarts[block + 1];
            const uint16_t* const begin = std::lower_bound(mLow.data() + mStarts[block], blockEnd,
                                                           static_cast<uint16_t>(iFirst - base));
            const uint16_t* const end =
                iEnd - base > 0xffff ? blockEnd
                                     : std::lower_bound(begin, blockEnd, static_cast<uint16_t>(iEnd - base));
            for (const uint16_t* at = begin; at < end; ++at)
                iVisit(base + *at, end - at > iAhead ? base + at[iAhead] : -1);
            return;
        }
        const int32_t* const begin = std::lower_bound(mWide.data(), mWide.data() + mWide.size(), iFirst);
        const int32_t* const end = std::lower_bound(begin, mWide.data() + mWide.size(), iEnd);
        for (const int32_t* at = begin; at < end; ++at)
            iVisit(*at, end - at > iAhead ? at[iAhead] : -1);
    }
    /** The case index of entry i; 0 <= i < the case count. */
    [[nodiscard]] int32_t GetCase(int32_t iEntry) const {
        if (!mNarrow)
            return mWide[static_cast<size_t>(iEntry)];
        const auto block = std::upper_bound(mStarts.begin(), mStarts.end(), iEntry) - mStarts.begin() - 1;
        return static_cast<int32_t>(static_cast<size_t>(block) << kBlockBits) +
               mLow[static_cast<size_t>(iEntry)];
    }
    [[nodiscard]] bool IsCaseSelected(int32_t iEntry) const {
        return !mSelected.empty() && mSelected[static_cast<size_t>(iEntry)] != 0;
    }
    /** Stores the flag of entry i, keeping the selected count. */
    void SetCaseSelected(int32_t iEntry, bool iSelected) {
        if (IsCaseSelected(iEntry) == iSelected)
            return;
        PrivFlags()[static_cast<size_t>(iEntry)] = iSelected ? 1 : 0;
        mSelectedCount += iSelected ? 1 : -1;
    }
    [[nodiscard]] int32_t GetSelectedCount() const { return mSelectedCount; }
    /** Clears every flag. */
    void ClearSelection() {
        mSelected.clear();
        mSelectedCount = 0;
    }
    /** Removes the entry of the case; false when the cell does not hold it. */
    bool RemoveCase(int32_t iCase) {
        size_t i = 0;
        if (mNarrow) {
            const size_t block = static_cast<size_t>(static_cast<uint32_t>(iCase)) >> kBlockBits;
            if (iCase < 0 || block + 1 >= mStarts.size())
                return false;
            const auto begin = mLow.begin() + mStarts[block];
            const auto end = mLow.begin() + mStarts[block + 1];
            const auto found = std::lower_bound(begin, end, static_cast<uint16_t>(iCase));
            if (found == end || *found != static_cast<uint16_t>(iCase))
                return false;
            i = static_cast<size_t>(found - mLow.begin());
            mLow.erase(found);
            for (size_t b = block + 1; b < mStarts.size(); ++b)
                --mStarts[b];
        } else {
            while (i < mWide.size() && mWide[i] != iCase)
                ++i;
            if (i == mWide.size())
                return false;
            mWide.erase(mWide.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (!mSelected.empty()) {
            if (mSelected[i])
                --mSelectedCount;
            mSelected.erase(mSelected.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return true;
    }
    /** Adds the case before the first entry of a larger case index, keeping ascending lists ascending. */
    void InsertCaseInOrder(int32_t iCase, bool iSelected) {
        if (mNarrow && iCase < 0)
            PrivWiden();
        size_t at = 0;
        if (mNarrow) {
            const size_t block = static_cast<size_t>(iCase) >> kBlockBits;
            PrivEnsureBlock(block);
            const auto found =
                std::upper_bound(mLow.begin() + mStarts[block], mLow.begin() + mStarts[block + 1],
                                 static_cast<uint16_t>(iCase));
            at = static_cast<size_t>(found - mLow.begin());
            mLow.insert(found, static_cast<uint16_t>(iCase));
            for (size_t b = block + 1; b < mStarts.size(); ++b)
                ++mStarts[b];
        } else {
            at = mWide.size();
            while (at > 0 && mWide[at - 1] > iCase)
                --at;
            mWide.insert(mWide.begin() + static_cast<std::ptrdiff_t>(at), iCase);
        }
        if (iSelected || !mSelected.empty()) {
            // The new case's entry is made as not selected, then set.
            std::vector<uint8_t>& flags = PrivFlags(static_cast<size_t>(GetCaseCount()) - 1);
            flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(at), iSelected ? 1 : 0);
        }
        if (iSelected)
            ++mSelectedCount;
    }
    /** Whether the cached values wait for the cell's cases or values that changed. */
    [[nodiscard]] bool AreValuesStale() const { return mValuesStale; }
    void SetValuesStale(bool iStale) { mValuesStale = iStale; }
    /** Removes the cases; the values stay. */
    void Clear() { PrivEmpty(true); }
    [[nodiscard]] zo_CCellValueTable& GetValues() { return mValues; }
    /** The cached value; attribute -1 is 0; outside the table a number NaN. Never evaluates. */
    void GetCellValue(int32_t iFormula, int32_t iAttribute, zo_CAttributeValue& oValue) const {
        const int32_t attribute = iAttribute == -1 ? 0 : iAttribute;
        if (mValues.HasValueAt(iFormula, attribute))
            oValue = const_cast<zo_CCellValueTable&>(mValues).GetAt(iFormula, attribute);
        else
            oValue.SetDouble(static_cast<double>(std::nanf("")));
    }

private:
    /** The flags, one per entry of the first iEntries, made all clear when there were none. */
    std::vector<uint8_t>& PrivFlags(size_t iEntries) {
        if (mSelected.empty())
            mSelected.assign(iEntries, 0);
        return mSelected;
    }
    std::vector<uint8_t>& PrivFlags() { return PrivFlags(static_cast<size_t>(GetCaseCount())); }
    /** Empties the cell, none selected, in two bytes a case or four; the other width's room goes back. */
    void PrivReset(bool iNarrow) {
        if (iNarrow)
            decltype(mWide)().swap(mWide);
        else
            decltype(mLow)().swap(mLow);
        PrivEmpty(iNarrow);
    }
    /** No cases, none selected, in two bytes a case or four; both widths keep their room. */
    void PrivEmpty(bool iNarrow) {
        mUnfiledCount = -1;
        mLow.clear();
        mWide.clear();
        mStarts.assign(1, 0);
        mNarrow = iNarrow;
        mSelected.clear();
        mSelectedCount = 0;
    }
    /** Block starts up to that of iBlock's end, the blocks added empty. */
    void PrivEnsureBlock(size_t iBlock) {
        while (mStarts.size() < iBlock + 2)
            mStarts.push_back(mStarts.back());
    }
    /** Goes over to four bytes a case. */
    void PrivWiden() {
        if (!mNarrow)
            return;
        mWide.resize(mLow.size());
        int32_t* out = mWide.data();
        ForEachCase([out](int32_t iEntry, int32_t iCase) { out[iEntry] = iCase; });
        decltype(mLow)().swap(mLow);
        mStarts.assign(1, 0);
        mNarrow = false;
    }

    // A cell resized for filing is written whole at once: its new entries are left unset. While mNarrow
    // the cases are mLow, block b's being [mStarts[b], mStarts[b + 1]) with indices from b * 65536 on
    // (the last start is the count); else mWide.
    bool mNarrow = true;
    std::vector<uint16_t, zo_LUnsetAllocator<uint16_t>> mLow;
    std::vector<int32_t> mStarts{0};
    std::vector<int32_t, zo_LUnsetAllocator<int32_t>> mWide;
    // Empty while no flag was set since the cases were last cleared; else one per case.
    std::vector<uint8_t> mSelected;
    int32_t mSelectedCount = 0;
    // The count of a cell whose cases are not filed; -1 once they are listed.
    int32_t mUnfiledCount = -1;
    zo_CCellValueTable mValues;
    bool mValuesStale = true;
};
