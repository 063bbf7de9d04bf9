// A client that presents only the source cases for which its formula is true.
#include "zo_CCaseDataFilter.h"

#include "zo_CCaseDataNotification.h"
#include "zo_CCaseRunsNotification.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Cases evaluated at a time while the passing list is rebuilt.
constexpr int32_t kBlock = 1024;

} // namespace

zo_CCaseDataFilter::zo_CCaseDataFilter()
    : mFormula(zo_MFormula::New()), mStashedFormula(zo_MFormula::New()) {}

zo_CCaseDataFilter::~zo_CCaseDataFilter() {
    if (mNamespaceNotifier)
        StopListeningToAll(mNamespaceNotifier);
}

int32_t zo_CCaseDataFilter::GetCaseCount() const {
    if (!GetSource())
        return 0;
    if (mFormulaEmpty)
        return GetSource()->GetCaseCount();
    Update();
    return static_cast<int32_t>(mPassing.size() - mGapLength);
}

int32_t zo_CCaseDataFilter::GetSelectedCount() const {
    if (mFormulaEmpty)
        return GetSource() ? GetSource()->GetSelectedCount() : 0;
    return zo_CCaseDataClient::GetSelectedCount();
}

int32_t zo_CCaseDataFilter::ToSourceIndex(int32_t iCase) const {
    if (mFormulaEmpty)
        return iCase;
    Update();
    if (iCase < 0 || iCase >= static_cast<int32_t>(mPassing.size() - mGapLength))
        return -1;
    const auto i = static_cast<size_t>(iCase);
    return mPassing[i < mGapStart ? i : i + mGapLength];
}

int32_t zo_CCaseDataFilter::FromSourceIndex(int32_t iSourceIndex) const {
    if (mFormulaEmpty)
        return iSourceIndex;
    // While a range is being evaluated the list has a gap: entries before it, then entries after it.
    const auto front = mPassing.begin() + static_cast<std::ptrdiff_t>(mGapStart);
    auto it = std::lower_bound(mPassing.begin(), front, iSourceIndex);
    if (it != front)
        return *it == iSourceIndex ? static_cast<int32_t>(it - mPassing.begin()) : -1;
    it = std::lower_bound(front + static_cast<std::ptrdiff_t>(mGapLength), mPassing.end(), iSourceIndex);
    return it != mPassing.end() && *it == iSourceIndex
               ? static_cast<int32_t>(it - mPassing.begin() - static_cast<std::ptrdiff_t>(mGapLength))
               : -1;
}

bool zo_CCaseDataFilter::MapsSourceRangeToOneRun(int32_t iFirst, int32_t iEnd, int32_t& oFirst,
                                                 int32_t& oCount) const {
    if (mFormulaEmpty || mGapLength != 0)
        return false;
    const auto from = std::lower_bound(mPassing.begin(), mPassing.end(), iFirst);
    const auto to = std::lower_bound(from, mPassing.end(), iEnd);
    oFirst = static_cast<int32_t>(from - mPassing.begin());
    oCount = static_cast<int32_t>(to - from);
    return true;
}

void zo_CCaseDataFilter::PrivBeginEdit() const {
    ++mEdits;
    if (mGapLength == 0)
        return;
    const auto front = mPassing.begin() + static_cast<std::ptrdiff_t>(mGapStart);
    mPassing.erase(front, front + static_cast<std::ptrdiff_t>(mGapLength));
    mGapStart = 0;
    mGapLength = 0;
}

std::unique_ptr<zo_CCaseIterator>
zo_CCaseDataFilter::NewValueIterator(const zo_CAttributeReference& iReference) {
    // Passing every case, the filter reads as its source does: packed columns stay packed instead of
    // being walked case by case.
    if (PrivPassesAll())
        return zo_CCaseDataClient::NewValueIterator(iReference);
    return std::make_unique<zo_CClientCaseIterator>(*this, iReference);
}

void zo_CCaseDataFilter::GetCaseDoubles(int32_t iFirst, int32_t iCount,
                                        const zo_CAttributeReference& iReference, double* oValues) {
    if (PrivPassesAll())
        GetSource()->GetCaseDoubles(iFirst, iCount, iReference, oValues);
    else
        zo_CCaseDataClient::GetCaseDoubles(iFirst, iCount, iReference, oValues);
}

const double* zo_CCaseDataFilter::GetCaseDoublesInPlace(int32_t iFirst, int32_t iCount,
                                                        const zo_CAttributeReference& iReference) {
    return PrivPassesAll() ? GetSource()->GetCaseDoublesInPlace(iFirst, iCount, iReference) : nullptr;
}

const double* zo_CCaseDataFilter::GetPreparedCaseDoublesInPlace(int32_t iFirst, int32_t iCount,
                                                                const zo_CAttributeReference& iReference) {
    return PrivPassesAll() ? GetSource()->GetPreparedCaseDoublesInPlace(iFirst, iCount, iReference) : nullptr;
}

bool zo_CCaseDataFilter::PrivPassesAll() const {
    const zo_CCaseDataNode* source = GetSource();
    return source != nullptr && !RemapsCaseIndices() && GetCaseCount() == source->GetCaseCount();
}

void zo_CCaseDataFilter::PassesBlock(int32_t iFirst, int32_t iCount, uint8_t* oPassing) const {
    const zo_CCaseDataNode* source = GetSource();
    int32_t k = 0;
    while (k < iCount) {
        const int32_t root = source->ToRootIndex(iFirst + k);
        if (root == -1 || mFormulaEmpty || !mFormula->CanEvaluate()) {
            oPassing[k++] = root != -1 && mFormulaEmpty;
            continue;
        }
        // The run of source cases whose root cases follow each other goes to the formula at once.
        int32_t n = 1;
        while (k + n < iCount && source->ToRootIndex(iFirst + k + n) == root + n)
            ++n;
        if (n == 1)
            oPassing[k] = mFormula->IsTrueFor(root);
        else
            mFormula->IsTrueForBlock(root, n, oPassing + k);
        k += n;
    }
}

void zo_CCaseDataFilter::RebuildAll() const {
    PrivBeginEdit();
    mPassing.clear();
    if (!GetSource())
        return;
    const int32_t n = GetSource()->GetCaseCount();
    mListedCount = n;
    std::vector<uint8_t> passing(static_cast<size_t>(std::min(n, kBlock)));
    for (int32_t first = 0; first < n; first += kBlock) {
        const int32_t count = std::min(kBlock, n - first);
        PassesBlock(first, count, passing.data());
        // Written without a branch per case: each case is stored, and kept when it passes.
        size_t kept = mPassing.size();
        mPassing.resize(kept + static_cast<size_t>(count));
        for (int32_t k = 0; k < count; ++k) {
            mPassing[kept] = first + k;
            kept += passing[static_cast<size_t>(k)] != 0 ? 1 : 0;
        }
        mPassing.resize(kept);
    }
}

void zo_CCaseDataFilter::Update() const {
    if (mDirty) {
        RebuildAll();
        mDirty = false;
    }
}

void zo_CCaseDataFilter::EvaluateRange(int32_t iFirst, int32_t iCount, bool iReportUnchanged) {
    const zo_CCaseDataNotification* change = std::exchange(mValueChange, nullptr);
    zan_CNotifierBracketGuard bracket(this);
    if (iCount <= 0)
        return;
    PrivBeginEdit();
    if (!iReportUnchanged) {
        if (!PrivEvaluateRangeAsSets(iFirst, iCount) && GetSource())
            EvaluateRange(0, PrivListedCount(), false);
        return;
    }
    const int32_t end = iFirst + iCount;
    // The range's old entries move behind a gap as large as the number of the range's cases that did not
    // pass; the new entries are written in front of the gap as the cases are evaluated, so the list seen
    // by receivers is always the updated cases followed by the old ones, and the work is linear.
    const auto lo = std::lower_bound(mPassing.begin(), mPassing.end(), iFirst);
    const auto hi = std::lower_bound(lo, mPassing.end(), end);
    const auto base = static_cast<size_t>(lo - mPassing.begin());
    const auto old = static_cast<size_t>(hi - lo);
    mPassing.insert(lo, static_cast<size_t>(iCount) - old, 0);
    mGapStart = base;
    mGapLength = static_cast<size_t>(iCount) - old;
    const uint64_t edits = mEdits;
    size_t read = base + mGapLength;
    const size_t readEnd = read + old;
    // Changes of one kind at consecutive places go out as one notification.
    uint32_t runCode = 0;
    int32_t runFirst = 0;
    int32_t runCount = 0;
    auto flush = [&] {
        if (runCode == zo_kCaseValuesChanged && change)
            NotifyValuesChanged(runFirst, runCount, change->GetChangedAttribute(0),
                                change->GetChangedAttribute(1));
        else if (runCode != 0)
            NotifyCaseData(runCode, runFirst, runCount);
        runCode = 0;
        return mEdits == edits;
    };
    // One block's results, kept on the stack: a case or two evaluated as they come asks for no memory.
    std::array<uint8_t, kBlock> passing;
    for (int32_t first = iFirst; first < end && mEdits == edits; first += kBlock) {
        const int32_t count = std::min(kBlock, end - first);
        PassesBlock(first, count, passing.data());
        for (int32_t s = first; s < first + count; ++s) {
            const bool was = read < readEnd && mPassing[read] == s;
            const bool now = passing[static_cast<size_t>(s - first)] != 0;
            const auto m = static_cast<int32_t>(mGapStart);
            const uint32_t code =
                was ? (now ? zo_kCaseValuesChanged : zo_kCasesRemoved) : (now ? zo_kCasesInserted : 0);
            const bool report = code != 0 && (iReportUnchanged || code != zo_kCaseValuesChanged);
            // A removal keeps its place; insertions and unchanged cases advance it.
            const bool extends =
                report && code == runCode && runFirst + (code == zo_kCasesRemoved ? 0 : runCount) == m;
            if (report && !extends && !flush())
                break;
            if (was) {
                ++read;
                ++mGapLength;
            }
            if (now) {
                mPassing[mGapStart++] = s;
                --mGapLength;
            }
            if (report) {
                if (!extends) {
                    runCode = code;
                    runFirst = m;
                    runCount = 0;
                }
                ++runCount;
            }
        }
    }
    if (mEdits == edits && flush()) {
        PrivBeginEdit();
        return;
    }
    // A receiver changed the source or the list while the range was announced: what the rest of the range
    // means is unknown, so every case is brought up to date.
    if (GetSource())
        EvaluateRange(0, PrivListedCount(), iReportUnchanged);
}

bool zo_CCaseDataFilter::PrivEvaluateRangeAsSets(int32_t iFirst, int32_t iCount) {
    const int32_t end = iFirst + iCount;
    std::vector<int32_t> now;
    std::array<uint8_t, kBlock> passing;
    for (int32_t first = iFirst; first < end; first += kBlock) {
        const int32_t count = std::min(kBlock, end - first);
        PassesBlock(first, count, passing.data());
        for (int32_t k = 0; k < count; ++k)
            if (passing[static_cast<size_t>(k)] != 0)
                now.push_back(first + k);
    }
    const uint64_t edits = mEdits;
    const auto base = std::lower_bound(mPassing.begin(), mPassing.end(), iFirst) - mPassing.begin();
    const auto old = std::lower_bound(mPassing.begin() + base, mPassing.end(), end) - mPassing.begin() - base;
    // The old entries that stop passing, at their places in the old list; those that start, at their places
    // in the new one; and the entries of both.
    zan_CRunSet removed;
    zan_CRunSet inserted;
    std::vector<int32_t> kept;
    size_t i = 0;
    size_t j = 0;
    const auto oldCount = static_cast<size_t>(old);
    // Members come in increasing order, each joining its set's last run or starting the next.
    while (i < oldCount || j < now.size()) {
        const int32_t was = i < oldCount ? mPassing[static_cast<size_t>(base) + i] : end;
        const int32_t is = j < now.size() ? now[j] : end;
        if (was == is) {
            kept.push_back(was);
            ++i;
            ++j;
        } else if (was < is) {
            removed.Add(static_cast<int32_t>(base + static_cast<std::ptrdiff_t>(i)));
            ++i;
        } else {
            inserted.Add(static_cast<int32_t>(base + static_cast<std::ptrdiff_t>(j)));
            ++j;
        }
    }
    const auto range = [&](std::ptrdiff_t iCountNow) {
        return std::pair{mPassing.begin() + base, mPassing.begin() + base + iCountNow};
    };
    if (!removed.IsEmpty()) {
        const auto [from, to] = range(old);
        mPassing.insert(mPassing.erase(from, to), kept.begin(), kept.end());
        NotifyCaseRuns(zo_kCasesRemoved, removed);
        if (mEdits != edits)
            return false;
    }
    if (!inserted.IsEmpty()) {
        const auto [from, to] = range(static_cast<std::ptrdiff_t>(kept.size()));
        mPassing.insert(mPassing.erase(from, to), now.begin(), now.end());
        NotifyCaseRuns(zo_kCasesInserted, inserted);
        if (mEdits != edits)
            return false;
    }
    return true;
}

int32_t zo_CCaseDataFilter::PrivListedCount() const {
    if (!GetSource())
        return 0;
    return mDirty ? GetSource()->GetCaseCount() : mListedCount;
}

bool zo_CCaseDataFilter::PrivReadsAggregate() const {
    // Asked at each change: a formula attribute the filter reads may have gained or lost an aggregate.
    return mFormula->GetNamespace() && mFormula->HasAggregate();
}

void zo_CCaseDataFilter::AttachNamespace(zo_CCaseDataNode* iSource) {
    if (mNamespaceNotifier) {
        StopListeningToAll(mNamespaceNotifier);
        mNamespaceNotifier = nullptr;
    }
    std::unique_ptr<zo_MNamespace> space =
        iSource && iSource->HasRootSource() ? iSource->NewNamespace() : nullptr;
    if (space && (mNamespaceNotifier = space->AsNotifier()))
        ListenTo(mNamespaceNotifier, zo_kNamespaceDataChanged);
    mFormula->AdoptNamespace(std::move(space));
}

void zo_CCaseDataFilter::Recompute() {
    mFormula->InvalidateCachedResults();
    MarkSelectionStale();
    zan_CNotifierBracketGuard bracket(this);
    if (GetSource())
        EvaluateRange(0, PrivListedCount(), false);
    mDirty = false;
    NotifyCaseData(zo_kFilterChanged, 0, 1);
}

void zo_CCaseDataFilter::SourceChanged() {
    AttachNamespace(GetSource());
    mDirty = true;
    Update();
}

void zo_CCaseDataFilter::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zo_kCasesInserted && mFormulaEmpty && GetSource() &&
        ioNotification.GetSender() == GetSource()) {
        if (auto* inserted = zo_CCaseDataNotification::From(ioNotification)) {
            // Every case passes: the new cases stand at the source's places, and the notice goes on as it
            // came, as ReceiveCaseData and CasesInserted would pass it. The empty formula is never evaluated,
            // so it holds no results to drop.
            MarkSelectionStale();
            mListedCount = GetSource()->GetCaseCount();
            mDirty = false;
            PassOn(*inserted);
            return;
        }
    }
    if (ioNotification.GetCode() == zo_kNamespaceDataChanged && mNamespaceNotifier &&
        ioNotification.GetSender() == mNamespaceNotifier) {
        Recompute();
        return;
    }
    if (ioNotification.GetCode() == zan_kNotifierDyingCode && mNamespaceNotifier &&
        ioNotification.GetSender() == mNamespaceNotifier) {
        mNamespaceNotifier = nullptr;
        return;
    }
    zo_CCaseDataClient::ReceiveNotification(ioNotification);
}

void zo_CCaseDataFilter::ReceiveCaseData(zo_CCaseDataNotification& ioNotification) {
    mFormula->InvalidateCachedResults();
    const uint32_t code = ioNotification.GetCode();
    if (code != zo_kSelectionChanged)
        mDirty = true;
    switch (code) {
    case zo_kSourceChanged:
    case zo_kSourceAttached:
    case zo_kSourceRemoved:
        SourceChanged();
        break;
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
        if (mFormula->GetNamespace() && mFormula->GetNamespace()->RebindIdentifiers() && GetSource()) {
            zo_CCaseDataNotification all(zo_kCaseValuesChanged, 0, GetSource()->GetCaseCount());
            CaseValuesChanged(all);
        }
        break;
    case zo_kAttributesReplaced:
        PrivBeginEdit();
        mPassing.clear();
        mListedCount = GetSource() ? GetSource()->GetCaseCount() : 0;
        mDirty = false;
        break;
    default:
        break;
    }
    zo_CCaseDataClient::ReceiveCaseData(ioNotification);
}

bool zo_CCaseDataFilter::ReceiveCaseRuns(const zo_CCaseRunsNotification& iNotification) {
    const zan_CRunSet& runs = iNotification.GetRuns();
    if (!GetSource() || runs.IsEmpty() || runs.First() < 0)
        return false;
    mFormula->InvalidateCachedResults();
    if (mFormulaEmpty) {
        mListedCount = GetSource()->GetCaseCount();
        mDirty = false;
        NotifyCaseRuns(zo_CCaseRunsNotification::PerRunCodeOf(iNotification.GetCode()), runs,
                       iNotification.GetRunList());
        return true;
    }
    const int64_t listed = mListedCount;
    if (iNotification.IsInsertion() ? runs.Last() >= listed + runs.Count() : runs.Last() >= listed)
        return false;
    PrivBeginEdit();
    std::vector<zan_CRunSet::SRun> placeList;
    zan_CRunSet places;
    if (iNotification.IsInsertion())
        PrivInsertRuns(iNotification, placeList, places);
    else
        PrivRemoveRuns(iNotification, placeList, places);
    mDirty = false;
    // Runs of places that touch stay apart, as the source's runs one at a time give them.
    const bool touching = placeList.size() > static_cast<size_t>(places.GetRunCount());
    NotifyCaseRuns(zo_CCaseRunsNotification::PerRunCodeOf(iNotification.GetCode()), places,
                   touching ? &placeList : nullptr);
    if (PrivReadsAggregate() && GetSource())
        EvaluateRange(0, PrivListedCount(), false);
    return true;
}

void zo_CCaseDataFilter::PrivRemoveRuns(const zo_CCaseRunsNotification& iNotification,
                                        std::vector<zan_CRunSet::SRun>& oPlaceList, zan_CRunSet& oPlaces) {
    // One pass over the list: the entries of each run go, at their places before the removal, and those
    // after it are renumbered.
    size_t read = 0;
    size_t write = 0;
    int32_t removed = 0;
    auto keepBelow = [&](int64_t iEnd) {
        for (; read < mPassing.size() && mPassing[read] < iEnd; ++read)
            mPassing[write++] = mPassing[read] - removed;
    };
    iNotification.ForEachRun([&](int32_t iFirst, int32_t iCount) {
        keepBelow(iFirst);
        const auto place = static_cast<int32_t>(read);
        while (read < mPassing.size() && mPassing[read] < int64_t{iFirst} + iCount)
            ++read;
        if (const auto count = static_cast<int32_t>(read) - place; count > 0) {
            oPlaceList.push_back(zan_CRunSet::SRun{place, count});
            oPlaces.AddRange(place, place + count - 1);
        }
        removed += iCount;
    });
    keepBelow(std::numeric_limits<int64_t>::max());
    mPassing.resize(write);
    mListedCount = std::max(mListedCount - removed, 0);
}

void zo_CCaseDataFilter::PrivInsertRuns(const zo_CCaseRunsNotification& iNotification,
                                        std::vector<zan_CRunSet::SRun>& oPlaceList, zan_CRunSet& oPlaces) {
    // The old entries, renumbered, and each run's cases that pass, evaluated as they come, merged in one
    // pass; a run's passing cases stand together, before the entries that follow the run.
    std::vector<int32_t> merged;
    merged.reserve(mPassing.size() + static_cast<size_t>(iNotification.GetRuns().Count()));
    size_t read = 0;
    int32_t inserted = 0;
    auto keepBelow = [&](int64_t iEnd) {
        for (; read < mPassing.size() && int64_t{mPassing[read]} + inserted < iEnd; ++read)
            merged.push_back(mPassing[read] + inserted);
    };
    std::array<uint8_t, kBlock> passing;
    iNotification.ForEachRun([&](int32_t iFirst, int32_t iCount) {
        keepBelow(iFirst);
        const auto place = static_cast<int32_t>(merged.size());
        for (int32_t first = iFirst; first < iFirst + iCount; first += kBlock) {
            const int32_t count = std::min(kBlock, iFirst + iCount - first);
            PassesBlock(first, count, passing.data());
            for (int32_t k = 0; k < count; ++k)
                if (passing[static_cast<size_t>(k)] != 0)
                    merged.push_back(first + k);
        }
        if (const auto count = static_cast<int32_t>(merged.size()) - place; count > 0) {
            oPlaceList.push_back(zan_CRunSet::SRun{place, count});
            oPlaces.AddRange(place, place + count - 1);
        }
        inserted += iCount;
    });
    keepBelow(std::numeric_limits<int64_t>::max());
    mPassing.swap(merged);
    mListedCount += inserted;
}

void zo_CCaseDataFilter::CasesInserted(zo_CCaseDataNotification& ioNotification) {
    if (mFormulaEmpty) {
        mListedCount = GetSource() ? GetSource()->GetCaseCount() : 0;
        mDirty = false;
        zo_CCaseDataClient::CasesInserted(ioNotification);
        return;
    }
    const int32_t first = ioNotification.GetFirst();
    const int32_t count = ioNotification.GetCount();
    PrivBeginEdit();
    // The list is sorted: only its entries from the first new case on move.
    const auto place = std::lower_bound(mPassing.begin(), mPassing.end(), first);
    const auto at = static_cast<int32_t>(place - mPassing.begin());
    for (auto it = place; it != mPassing.end(); ++it)
        *it += count;
    mListedCount += std::max(count, 0);
    mDirty = false;
    const int32_t shown = GetCaseCount();
    EvaluateRange(first, count, true);
    // Attributes the cases bring are announced with the cases alone: when none of them passes, the
    // insertion goes on empty at their place, so that receivers still hear of the attributes.
    if (GetCaseCount() == shown)
        NotifyCaseData(zo_kCasesInserted, at, 0);
    if (PrivReadsAggregate() && GetSource())
        EvaluateRange(0, PrivListedCount(), false);
}

void zo_CCaseDataFilter::CasesRemoved(zo_CCaseDataNotification& ioNotification) {
    if (mFormulaEmpty) {
        mListedCount = GetSource() ? GetSource()->GetCaseCount() : 0;
        mDirty = false;
        zo_CCaseDataClient::CasesRemoved(ioNotification);
        return;
    }
    const int32_t first = ioNotification.GetFirst();
    const int32_t count = ioNotification.GetCount();
    PrivBeginEdit();
    const auto p1 = std::lower_bound(mPassing.begin(), mPassing.end(), first);
    const auto p2 = std::lower_bound(p1, mPassing.end(), first + count);
    const int32_t position = static_cast<int32_t>(p1 - mPassing.begin());
    const int32_t k = static_cast<int32_t>(p2 - p1);
    for (auto it = p2; it != mPassing.end(); ++it)
        *it -= count;
    mPassing.erase(p1, p2);
    mListedCount = std::max(mListedCount - std::max(count, 0), 0);
    mDirty = false;
    if (k > 0)
        NotifyCaseData(zo_kCasesRemoved, position, k);
    if (PrivReadsAggregate() && GetSource())
        EvaluateRange(0, PrivListedCount(), false);
}

void zo_CCaseDataFilter::CaseValuesChanged(zo_CCaseDataNotification& ioNotification) {
    if (mFormulaEmpty) {
        mDirty = false;
        zo_CCaseDataClient::CaseValuesChanged(ioNotification);
        return;
    }
    mDirty = false;
    // Cases past those listed are not known here yet (a change announced while their insertion is on its
    // way, as formula values recomputed for it): their insertion evaluates them when it arrives.
    const int32_t first = std::max(ioNotification.GetFirst(), 0);
    const int64_t end =
        std::min<int64_t>(int64_t{ioNotification.GetFirst()} + ioNotification.GetCount(), mListedCount);
    if (end > first) {
        mValueChange = &ioNotification;
        EvaluateRange(first, static_cast<int32_t>(end - first), true);
    }
    if (PrivReadsAggregate() && GetSource())
        EvaluateRange(0, PrivListedCount(), false);
}

void zo_CCaseDataFilter::SetFilterEnabled(bool iOn) {
    if (iOn == mEnabled)
        return;
    if (iOn) {
        mEnabled = true;
        SetFilterFormula(mStashedFormula ? std::move(mStashedFormula) : zo_MFormula::New());
        mStashedFormula.reset();
        BroadcastCode(zo_kFilterAdded);
    } else {
        mEnabled = false;
        mStashedFormula = mFormula->Clone();
        SetFilterFormula(zo_MFormula::New());
        BroadcastCode(zo_kFilterRemoved);
    }
}

void zo_CCaseDataFilter::SetFilterFormula(std::unique_ptr<zo_MFormula> iFormula) {
    // While the formula is empty every case passes and the passing list is not kept; rebuild it so that
    // the changes announced below are relative to what subscribers saw.
    if (mFormulaEmpty)
        RebuildAll();
    mFormula = iFormula ? std::move(iFormula) : zo_MFormula::New();
    AttachNamespace(GetSource());
    mFormulaEmpty = mFormula->IsEmpty();
    Recompute();
}

bool zo_CCaseDataFilter::IsSourceCasePassing(int32_t iSourceIndex) const {
    if (mFormulaEmpty)
        return GetSource() && iSourceIndex >= 0 && iSourceIndex < GetSource()->GetCaseCount();
    Update();
    return FromSourceIndex(iSourceIndex) != -1;
}

int32_t zo_CCaseDataFilter::GetLevelSize() const {
    return 1 + mFormula->GetStreamSize();
}

void zo_CCaseDataFilter::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteBool(mEnabled);
    mFormula->WriteTo(iStream);
}

void zo_CCaseDataFilter::ReadLevel(zan_CReadStream& iStream) {
    mEnabled = iStream.ReadBool();
    mFormula->ReadFrom(iStream);
    AttachNamespace(GetSource());
    mFormulaEmpty = mFormula->IsEmpty();
    mDirty = true;
    Update();
}
