// The cases of one breakdown cell with their selected flags.
#pragma once

#include "zo_CCellValueTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

/**
 * Case indices in the order added, each with a selected flag, the count of selected ones kept in step, and
 * the cached value of every formula copy of the engine for this cell.
 */
class zo_CCellCaseList {
public:
    void AddCase(int32_t iCase, bool iSelected) {
        mCases.push_back({iCase, iSelected});
        if (iSelected)
            ++mSelectedCount;
    }
    /** Room for the count of cases in all, so that adding them moves nothing. */
    void Reserve(int32_t iCount) { mCases.reserve(static_cast<size_t>(std::max(iCount, 0))); }
    [[nodiscard]] int32_t GetCaseCount() const { return static_cast<int32_t>(mCases.size()); }
    /** The case indices, in order, onto the end of the vector. */
    void AppendCasesTo(std::vector<int32_t>& ioCases) const {
        const size_t at = ioCases.size();
        ioCases.resize(at + mCases.size());
        int32_t* out = ioCases.data() + at;
        for (size_t k = 0; k < mCases.size(); ++k)
            out[k] = mCases[k].mCase;
    }
    /** The case index of entry i; 0 <= i < the case count. */
    [[nodiscard]] int32_t GetCase(int32_t iEntry) const { return mCases[static_cast<size_t>(iEntry)].mCase; }
    [[nodiscard]] bool IsCaseSelected(int32_t iEntry) const {
        return mCases[static_cast<size_t>(iEntry)].mSelected;
    }
    /** Stores the flag of entry i, keeping the selected count. */
    void SetCaseSelected(int32_t iEntry, bool iSelected) {
        SEntry& entry = mCases[static_cast<size_t>(iEntry)];
        if (entry.mSelected == iSelected)
            return;
        entry.mSelected = iSelected;
        mSelectedCount += iSelected ? 1 : -1;
    }
    [[nodiscard]] int32_t GetSelectedCount() const { return mSelectedCount; }
    /** Removes the entry of the case; false when the cell does not hold it. */
    bool RemoveCase(int32_t iCase) {
        for (size_t i = 0; i < mCases.size(); ++i)
            if (mCases[i].mCase == iCase) {
                if (mCases[i].mSelected)
                    --mSelectedCount;
                mCases.erase(mCases.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }
    /** Adds the case before the first entry of a larger case index, keeping ascending lists ascending. */
    void InsertCaseInOrder(int32_t iCase, bool iSelected) {
        size_t at = mCases.size();
        while (at > 0 && mCases[at - 1].mCase > iCase)
            --at;
        mCases.insert(mCases.begin() + static_cast<std::ptrdiff_t>(at), {iCase, iSelected});
        if (iSelected)
            ++mSelectedCount;
    }
    /** Whether the cached values wait for the cell's cases or values that changed. */
    [[nodiscard]] bool AreValuesStale() const { return mValuesStale; }
    void SetValuesStale(bool iStale) { mValuesStale = iStale; }
    /** Removes the cases; the values stay. */
    void Clear() {
        mCases.clear();
        mSelectedCount = 0;
    }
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
    struct SEntry {
        int32_t mCase;
        bool mSelected;
    };
    std::vector<SEntry> mCases;
    int32_t mSelectedCount = 0;
    zo_CCellValueTable mValues;
    bool mValuesStale = true;
};
