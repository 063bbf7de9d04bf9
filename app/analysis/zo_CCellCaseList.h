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
 * of them was set.
 */
class zo_CCellCaseList {
public:
    void AddCase(int32_t iCase, bool iSelected) {
        if (iSelected || !mSelected.empty())
            PrivFlags().push_back(iSelected ? 1 : 0);
        mCases.push_back(iCase);
        if (iSelected)
            ++mSelectedCount;
    }
    /** Room for the count of cases in all, so that adding them moves nothing. */
    void Reserve(int32_t iCount) { mCases.reserve(static_cast<size_t>(std::max(iCount, 0))); }
    /** Makes the cell hold iCount cases, none selected, and gives their entries, unset, to fill in order. */
    [[nodiscard]] int32_t* ResetCases(int32_t iCount) {
        mCases.resize(static_cast<size_t>(std::max(iCount, 0)));
        mSelected.clear();
        mSelectedCount = 0;
        return mCases.data();
    }
    [[nodiscard]] int32_t GetCaseCount() const { return static_cast<int32_t>(mCases.size()); }
    /** The case indices in order; valid until the cell changes. */
    [[nodiscard]] const int32_t* GetCases() const { return mCases.data(); }
    /** The case indices, in order, onto the end of the vector. */
    void AppendCasesTo(std::vector<int32_t>& ioCases) const {
        ioCases.insert(ioCases.end(), mCases.begin(), mCases.end());
    }
    /** The case index of entry i; 0 <= i < the case count. */
    [[nodiscard]] int32_t GetCase(int32_t iEntry) const { return mCases[static_cast<size_t>(iEntry)]; }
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
        for (size_t i = 0; i < mCases.size(); ++i)
            if (mCases[i] == iCase) {
                if (!mSelected.empty()) {
                    if (mSelected[i])
                        --mSelectedCount;
                    mSelected.erase(mSelected.begin() + static_cast<std::ptrdiff_t>(i));
                }
                mCases.erase(mCases.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }
    /** Adds the case before the first entry of a larger case index, keeping ascending lists ascending. */
    void InsertCaseInOrder(int32_t iCase, bool iSelected) {
        size_t at = mCases.size();
        while (at > 0 && mCases[at - 1] > iCase)
            --at;
        mCases.insert(mCases.begin() + static_cast<std::ptrdiff_t>(at), iCase);
        if (iSelected || !mSelected.empty()) {
            // The new case's entry is made as not selected, then set.
            std::vector<uint8_t>& flags = PrivFlags(mCases.size() - 1);
            flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(at), iSelected ? 1 : 0);
        }
        if (iSelected)
            ++mSelectedCount;
    }
    /** Whether the cached values wait for the cell's cases or values that changed. */
    [[nodiscard]] bool AreValuesStale() const { return mValuesStale; }
    void SetValuesStale(bool iStale) { mValuesStale = iStale; }
    /** Removes the cases; the values stay. */
    void Clear() {
        mCases.clear();
        mSelected.clear();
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
    /** The flags, one per entry of the first iEntries, made all clear when there were none. */
    std::vector<uint8_t>& PrivFlags(size_t iEntries) {
        if (mSelected.empty())
            mSelected.assign(iEntries, 0);
        return mSelected;
    }
    std::vector<uint8_t>& PrivFlags() { return PrivFlags(mCases.size()); }

    // A cell resized for filing is written whole at once: its new entries are left unset.
    std::vector<int32_t, zo_LUnsetAllocator<int32_t>> mCases;
    // Empty while no flag was set since the cases were last cleared; else one per case.
    std::vector<uint8_t> mSelected;
    int32_t mSelectedCount = 0;
    zo_CCellValueTable mValues;
    bool mValuesStale = true;
};
