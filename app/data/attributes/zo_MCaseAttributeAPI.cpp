// The per-column interface of case attributes and value storage.
#include "zo_MCaseAttributeAPI.h"

#include "zo_CAttributeValue.h"

#include "framework/core/zan_CRunSetRunIterator.h"

#include <algorithm>
#include <vector>

// Builds the bulk edits of a column out of a few virtual primitives: InsertCases, RemoveCases and
// FillValue. Numbers and texts are wrapped in one attribute value and passed to FillValue, and run
// sets are broken into single runs. A storage kind can override any of these for speed but must
// leave the same cases behind.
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

void zo_MCaseAttributeAPI::InsertFilledCases(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue) {
    if (iCount <= 0)
        return;
    // Clamped first so that insertion and fill agree on the place: with 10 cases, iAt 50 and count
    // 3 append and fill cases 10 to 12.
    const int32_t at = std::clamp(iAt, 0, GetCaseCount());
    InsertCases(at, iCount);
    FillValue(at, iCount, iValue);
}

void zo_MCaseAttributeAPI::InsertFilledText(int32_t iAt, int32_t iCount, const zan_CString& iText) {
    if (iCount <= 0)
        return;
    const int32_t at = std::clamp(iAt, 0, GetCaseCount());
    InsertCases(at, iCount);
    FillText(at, iCount, iText);
}

void zo_MCaseAttributeAPI::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    std::vector<zan_CRunSet::SRun> runs;
    zan_CRunSetRunIterator it(iRuns);
    for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next())
        runs.push_back(run);
    // Working from the last run back keeps the indices of the earlier runs valid; removing 2
    // before 5 would shift case 5 to 4.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        RemoveCases(run->mFirst, run->mCount);
}

void zo_MCaseAttributeAPI::KeepCaseRuns(const zan_CRunSet& iRuns) {
    const int32_t n = GetCaseCount();
    zan_CRunSet dropped;
    // next is the first case not yet covered by a kept run. With 10 cases and runs 2-3 and 6-7,
    // the dropped ranges are 0-1, 4-5 and 8-9; an empty set drops everything.
    int32_t next = 0;
    zan_CRunSetRunIterator it(iRuns);
    for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next()) {
        const int32_t begin = std::clamp(run.mFirst, 0, n);
        // The end is summed in 64 bits, so a run reaching past the int32_t range is cut to n
        // instead of overflowing.
        const auto end = static_cast<int32_t>(std::clamp<int64_t>(int64_t{run.mFirst} + run.mCount, 0, n));
        if (begin > next)
            dropped.AddRange(next, begin - 1);
        next = std::max(next, end);
    }
    if (next < n)
        dropped.AddRange(next, n - 1);
    if (!dropped.IsEmpty())
        RemoveCaseRuns(dropped);
}

void zo_MCaseAttributeAPI::InsertCaseRuns(const zan_CRunSet& iRuns) {
    zan_CRunSetRunIterator it(iRuns);
    for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next())
        InsertCases(run.mFirst, run.mCount);
}
