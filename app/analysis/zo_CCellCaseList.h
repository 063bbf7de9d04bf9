// The cases of one breakdown cell with their selected flags.
#pragma once

#include <cstdint>
#include <vector>

/** Case indices in the order added, each with a selected flag, and the count of selected ones kept in step. */
class zo_CCellCaseList {
public:
    void AddCase(int32_t iCase, bool iSelected) {
        mCases.push_back({iCase, iSelected});
        if (iSelected)
            ++mSelectedCount;
    }
    [[nodiscard]] int32_t GetCaseCount() const { return static_cast<int32_t>(mCases.size()); }
    /** The case index of entry i; 0 <= i < the case count. */
    [[nodiscard]] int32_t GetCase(int32_t iEntry) const { return mCases[static_cast<size_t>(iEntry)].mCase; }
    [[nodiscard]] bool IsCaseSelected(int32_t iEntry) const { return mCases[static_cast<size_t>(iEntry)].mSelected; }
    /** Stores the flag of entry i, keeping the selected count. */
    void SetCaseSelected(int32_t iEntry, bool iSelected) {
        SEntry& entry = mCases[static_cast<size_t>(iEntry)];
        if (entry.mSelected == iSelected)
            return;
        entry.mSelected = iSelected;
        mSelectedCount += iSelected ? 1 : -1;
    }
    [[nodiscard]] int32_t GetSelectedCount() const { return mSelectedCount; }
    void Clear() {
        mCases.clear();
        mSelectedCount = 0;
    }

private:
    struct SEntry {
        int32_t mCase;
        bool mSelected;
    };
    std::vector<SEntry> mCases;
    int32_t mSelectedCount = 0;
};
