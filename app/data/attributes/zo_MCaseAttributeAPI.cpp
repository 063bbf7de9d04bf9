// The per-column interface of case attributes and value storage.
#include "zo_MCaseAttributeAPI.h"

#include "zo_CAttributeValue.h"

#include "framework/core/zan_CRunSetRunIterator.h"

#include <vector>

void zo_MCaseAttributeAPI::FillDouble(int32_t iFirst, int32_t iCount, double iNumber) {
    zo_CAttributeValue value;
    value.SetDouble(iNumber);
    FillValue(iFirst, iCount, value);
}

void zo_MCaseAttributeAPI::FillText(int32_t iFirst, int32_t iCount, const zan_CString& iText) {
    zo_CAttributeValue value;
    value.SetText(iText);
    FillValue(iFirst, iCount, value);
}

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
