// The per-column interface of case attributes and value storage.
#include "zo_MCaseAttributeAPI.h"

#include "zo_CAttributeValue.h"

#include "framework/core/zan_CRunSetRunIterator.h"

#include <vector>

// Carries out run-set edits and permutations on one column by means of its single-run and
// single-case operations. Removal works from the last run back and insertion from the first run
// on, because each edit shifts the cases behind it.
void zo_MCaseAttributeAPI::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    std::vector<zan_CRunSet::SRun> runs;
    zan_CRunSetRunIterator it(iRuns);
    for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next())
        runs.push_back(run);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        RemoveCases(run->mFirst, run->mCount);
}

void zo_MCaseAttributeAPI::InsertCaseRuns(const zan_CRunSet& iRuns) {
    zan_CRunSetRunIterator it(iRuns);
    for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next())
        InsertCases(run.mFirst, run.mCount);
}

// iFrom counts from iFirst. With iFirst 10 and iFrom {2, 0, 1}, case 10 gets the old 12, case 11
// the old 10 and case 12 the old 11. All values are read before the first write, so no source is
// overwritten early.
void zo_MCaseAttributeAPI::PermuteCases(int32_t iFirst, int32_t iCount, const int32_t* iFrom) {
    std::vector<zo_CAttributeValue> values(static_cast<size_t>(std::max(iCount, 0)));
    for (int32_t k = 0; k < iCount; ++k)
        GetValue(iFirst + k, values[static_cast<size_t>(k)]);
    for (int32_t k = 0; k < iCount; ++k)
        if (iFrom[k] != k)
            SetValue(iFirst + k, values[static_cast<size_t>(iFrom[k])]);
}
