// A node with one upstream source whose cases it presents and whose notifications it relays.
#include "zo_CCaseDataClient.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/attributes/zo_CCaseAttributeIterator.h"
#include "zo_CCaseDataNotification.h"
#include "zo_CCaseRunsNotification.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"

#include "zo_CHomoCaseArray.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSet.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

/** Adds ascending values to the set a run at a time. */
class CAscendingRuns {
public:
    // Collects neighbours and hands them to the set as one range. Adding 3, 4, 5, 9 calls
    // AddRange(3, 5) when 9 arrives and AddRange(9, 9) at the final flush.
    explicit CAscendingRuns(zan_CRunSet& ioSet) : mSet(ioSet) {}
    // The last run reaches the set here, so the set is complete only after the object is gone or
    // Flush was called. Users keep the object in a block of its own for that reason.
    ~CAscendingRuns() { Flush(); }
    // A copy would hold the same pending run and add it to the set a second time.
    CAscendingRuns(const CAscendingRuns&) = delete;
    CAscendingRuns& operator=(const CAscendingRuns&) = delete;
    void Add(int32_t iValue) {
        if (mCount > 0 && iValue == mFirst + mCount) {
            ++mCount;
            return;
        }
        Flush();
        mFirst = iValue;
        mCount = 1;
    }
    void Flush() {
        // The count is turned into an inclusive last value, as AddRange expects: first 3 and count
        // 3 give 3 to 5.
        if (mCount > 0)
            mSet.AddRange(mFirst, mFirst + mCount - 1);
        mCount = 0;
    }

private:
    zan_CRunSet& mSet;
    int32_t mFirst = 0;
    int32_t mCount = 0;
};

/**
 * Puts the places (none below 0, most below the bound) in increasing order without repeats: sorted when they
 * are few, from a mark a place when they are many.
 */
void SortPlaces(std::vector<int32_t>& ioPlaces, int32_t iBound) {
    // Sorting is chosen when at most one place in sixteen is taken: with a bound of 1600, 100
    // places are sorted and 101 are marked. The product is formed in 64 bits so that a large list
    // can't overflow it.
    if (static_cast<int64_t>(ioPlaces.size()) * 16 <= iBound) {
        std::sort(ioPlaces.begin(), ioPlaces.end());
        ioPlaces.erase(std::unique(ioPlaces.begin(), ioPlaces.end()), ioPlaces.end());
        return;
    }
    std::vector<uint8_t> marked(static_cast<size_t>(std::max(iBound, 0)), 0);
    for (const int32_t place : ioPlaces) {
        // A place at or past the bound makes the marks grow. A negative one would become a huge
        // size_t here, so callers leave out the -1 of a case without a place.
        if (static_cast<size_t>(place) >= marked.size())
            marked.resize(static_cast<size_t>(place) + 1, 0);
        marked[static_cast<size_t>(place)] = 1;
    }
    ioPlaces.clear();
    // Reading the marks from the front gives the order, and a place marked twice comes out once.
    for (size_t place = 0; place < marked.size(); ++place)
        if (marked[place])
            ioPlaces.push_back(static_cast<int32_t>(place));
}

// SetSource listens to the source for each of these codes. A code that isn't listed doesn't reach
// ReceiveNotification from the source, so a new kind of notification has to be added here before
// it can be relayed.
const uint32_t kRelayedCodes[] = {
    zan_kNotifierDyingCode,
    zan_kBracketBeginCode,
    zan_kBracketEndCode,
    zo_kSourceAttached,
    zo_kSourceRemoved,
    zo_kSourceChanged,
    zo_kNodeNameChanged,
    zo_kFilterChanged,
    zo_kCasesInserted,
    zo_kCasesRemoved,
    zo_kCaseRunsInserted,
    zo_kCaseRunsRemoved,
    zo_kCasesMoved,
    zo_kCaseValuesChanged,
    zo_kAttributeInserted,
    zo_kAttributeRemoved,
    zo_kAttributesReplaced,
    zo_kAttributeNameChanged,
    zo_kAttributeFormatChanged,
    zo_kAttributeFormulaChanged,
    zo_kSelectionChanged,
    zo_kLockChanged,
};

} // namespace

void zo_CCaseDataClient::GetName(zan_CString& oName) const {
    if (mSource)
        mSource->GetName(oName);
    else
        oName.Clear();
}

void zo_CCaseDataClient::SetName(const zan_CString& iName) {
    if (mSource)
        mSource->SetName(iName);
}

// Swaps the source in two announced steps, removal and then attachment. Setting the present source
// again does nothing, and setting null leaves just the removal notice.
void zo_CCaseDataClient::SetSource(zo_CCaseDataNode* iSource) {
    if (iSource == mSource)
        return;
    // Another source brings other attributes.
    zo_CAttribute::NoteStructureChange();
    if (mSource) {
        StopListeningToAll(mSource);
        // Cleared before the notice, so that a listener asking during zo_kSourceRemoved meets a
        // client without a source and not the old one.
        mSource = nullptr;
        NotifyCaseData(zo_kSourceRemoved, 0, 1);
    }
    mSource = iSource;
    mSelectionValid = false;
    // The hook runs with the new mSource in place and before zo_kSourceAttached, so what a derived
    // class rebuilds in it is ready when listeners hear of the source.
    SourceChanged();
    if (iSource) {
        for (uint32_t code : kRelayedCodes)
            ListenTo(iSource, code);
        NotifyCaseData(zo_kSourceAttached, 0, 1);
    }
}

// Goes down the chain one source at a time. ToSourceIndex answers a negative number for a case
// that has no place in the source, and that ends the walk with -1.
int32_t zo_CCaseDataClient::ToRootIndex(int32_t iCase) const {
    const int32_t s = ToSourceIndex(iCase);
    return mSource && s >= 0 ? mSource->ToRootIndex(s) : -1;
}

int32_t zo_CCaseDataClient::GetRootLocation(int32_t iCase, zo_SCaseLocation& oLocation) const {
    // Blanked first, so the caller doesn't keep an earlier location when the case has none.
    oLocation = {};
    const int32_t s = ToSourceIndex(iCase);
    return mSource && s >= 0 ? mSource->GetRootLocation(s, oLocation) : -1;
}

void zo_CCaseDataClient::GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const {
    oLocation = {};
    const int32_t s = ToSourceIndex(iCase);
    if (mSource && s >= 0)
        mSource->GetHolderLocation(s, oLocation);
}

bool zo_CCaseDataClient::HasCaseAttribute(const zo_CAttributeReference& iReference) const {
    return mSource && mSource->HasCaseAttribute(iReference);
}

bool zo_CCaseDataClient::IsOwnAttribute(const zo_CAttributeReference& iReference) const {
    return mSource && mSource->IsOwnAttribute(iReference);
}

int32_t zo_CCaseDataClient::GetValueCount(const zo_CAttributeReference& iReference) const {
    if (!mSource)
        return 0;
    // The source's own count serves only while both number their cases alike. Otherwise it could
    // include cases this client doesn't show, so the client's cases are tested one after another.
    if (!RemapsCaseIndices())
        return mSource->GetValueCount(iReference);
    int32_t count = 0;
    for (int32_t i = 0; i < GetCaseCount(); ++i)
        count += IsValidCaseValue(i, iReference);
    return count;
}

std::unique_ptr<zo_CCaseIterator>
zo_CCaseDataClient::NewValueIterator(const zo_CAttributeReference& iReference) {
    return mSource ? mSource->NewValueIterator(iReference) : nullptr;
}

bool zo_CCaseDataClient::IsValidCaseValue(int32_t iCase, const zo_CAttributeReference& iReference) const {
    const int32_t s = ToSourceIndex(iCase);
    return mSource && s >= 0 && mSource->IsValidCaseValue(s, iReference);
}

void zo_CCaseDataClient::GetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                                      zo_CAttributeValue& oValue) {
    // The pattern of the value methods: translate the index, then forward it if there is a source
    // and a place in it. Otherwise a read gives the empty or missing value and a write is dropped.
    const int32_t s = ToSourceIndex(iCase);
    if (mSource && s >= 0)
        mSource->GetCaseValue(s, iReference, oValue);
    else
        oValue.Clear();
}

void zo_CCaseDataClient::SetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                                      const zo_CAttributeValue& iValue) {
    const int32_t s = ToSourceIndex(iCase);
    if (mSource && s >= 0)
        mSource->SetCaseValue(s, iReference, iValue);
}

double zo_CCaseDataClient::GetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference) {
    const int32_t s = ToSourceIndex(iCase);
    return mSource && s >= 0 ? mSource->GetCaseDouble(s, iReference) : zo_CAttributeValue::kMissingDouble;
}

// Cuts the request into stretches whose source indices rise by one and fetches each stretch with
// one call. If the cases map to 7, 8, 9, 3, 4, the source is asked for three values from 7 and
// then two from 3, written to oValues + 0 and oValues + 3.
void zo_CCaseDataClient::GetCaseDoubles(int32_t iFirst, int32_t iCount,
                                        const zo_CAttributeReference& iReference, double* oValues) {
    int32_t k = 0;
    while (k < iCount) {
        // Without a source this is -1, which keeps n at 1, so the block call below is reached only
        // with mSource set.
        const int32_t s = mSource ? ToSourceIndex(iFirst + k) : -1;
        int32_t n = 1;
        if (s >= 0)
            while (k + n < iCount && ToSourceIndex(iFirst + k + n) == s + n)
                ++n;
        if (n > 1)
            mSource->GetCaseDoubles(s, n, iReference, oValues + k);
        else
            zo_CCaseDataNode::GetCaseDoubles(iFirst + k, 1, iReference, oValues + k);
        k += n;
    }
}

void zo_CCaseDataClient::SetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference,
                                       double iValue) {
    const int32_t s = ToSourceIndex(iCase);
    if (mSource && s >= 0)
        mSource->SetCaseDouble(s, iReference, iValue);
}

void zo_CCaseDataClient::SetCaseDoublePair(int32_t iCase, const zo_CAttributeReference& iFirst,
                                           double iFirstValue, const zo_CAttributeReference& iSecond,
                                           double iSecondValue) {
    const int32_t s = ToSourceIndex(iCase);
    if (mSource && s >= 0)
        mSource->SetCaseDoublePair(s, iFirst, iFirstValue, iSecond, iSecondValue);
}

void zo_CCaseDataClient::GetCaseCaption(int32_t iCase, zan_CString& oCaption) {
    const int32_t s = ToSourceIndex(iCase);
    if (mSource && s >= 0)
        mSource->GetCaseCaption(s, oCaption);
    else
        oCaption.Clear();
}

int32_t zo_CCaseDataClient::GetSelectedCount() const {
    if (!mSource)
        return 0;
    if (!RemapsCaseIndices())
        return mSource->GetSelectedCount();
    // The cast is needed because GetSelection may rebuild the cached set. The result can't be null
    // here, as a source is present and the indices are remapped.
    return const_cast<zo_CCaseDataClient*>(this)->GetSelection()->Count();
}

bool zo_CCaseDataClient::IsCaseSelected(int32_t iCase) const {
    const int32_t s = ToSourceIndex(iCase);
    return mSource && s >= 0 && mSource->IsCaseSelected(s);
}

void zo_CCaseDataClient::SetCasesSelected(int32_t iFirst, bool iSelected, int32_t iCount) {
    if (!mSource)
        return;
    if (!RemapsCaseIndices()) {
        mSource->SetCasesSelected(ToSourceIndex(iFirst), iSelected, iCount);
        return;
    }
    // The range is cut to the cases that exist: first -2 with count 5 becomes 0 to 2. The sum is
    // formed in 64 bits, so a very large count can't wrap around.
    const int32_t begin = std::max(iFirst, 0);
    const auto end =
        static_cast<int32_t>(std::min<int64_t>(int64_t{iFirst} + std::max(iCount, 0), GetCaseCount()));
    std::vector<int32_t> changed;
    changed.reserve(static_cast<size_t>(std::max(end - begin, 0)));
    for (int32_t i = begin; i < end; ++i)
        if (const int32_t s = ToSourceIndex(i); s >= 0)
            changed.push_back(s);
    if (changed.empty())
        return;
    // Cases that follow each other in the source go on as they are; others as one new selection.
    const auto size = static_cast<int32_t>(changed.size());
    bool oneRun = true;
    // The places must follow each other in this client's order: 4, 5, 6 pass as one run, while 4,
    // 6, 5 don't, although they cover the same cases.
    for (int32_t k = 1; k < size && oneRun; ++k)
        oneRun = changed[static_cast<size_t>(k)] == changed[0] + k;
    if (oneRun) {
        mSource->SetCasesSelected(changed[0], iSelected, size);
        return;
    }
    // Brackets what the new selection sets off, which begins at the source because BeginBracket is
    // forwarded to it.
    zan_CNotifierBracketGuard bracket(this);
    std::vector<int32_t> unchanged;
    // One of the two lists is empty, depending on iSelected. Both are handed over by reference and
    // may be reordered.
    PrivSetSourceSelection(iSelected ? changed : unchanged, iSelected ? unchanged : changed);
}

// Makes the client's cases in the runs selected and its other cases deselected. Source cases that
// this client doesn't show keep their state, because neither list names them.
void zo_CCaseDataClient::SetSelection(const zan_CRunSet& iRuns) {
    if (!mSource)
        return;
    const int32_t count = GetCaseCount();
    // Equal numbering alone isn't enough to pass the runs on. With a different number of cases the
    // source would also take a new state for cases outside this client's range.
    if (!RemapsCaseIndices() && count == mSource->GetCaseCount()) {
        mSource->SetSelection(iRuns);
        return;
    }
    zan_CNotifierBracketGuard bracket(this);
    std::vector<int32_t> selected;
    std::vector<int32_t> deselected;
    const auto place = [&](int32_t iFrom, int32_t iTo, std::vector<int32_t>& ioInto) {
        for (int32_t i = iFrom; i < iTo; ++i)
            if (const int32_t s = ToSourceIndex(i); s >= 0)
                ioInto.push_back(s);
    };
    int32_t next = 0;
    zo_ForEachRun(iRuns, [&](int32_t iRunFirst, int32_t iRunCount) {
        // Walks the runs and the gaps between them. For a run of 2 and 3 among 6 cases, 0 and 1
        // are deselected, 2 and 3 selected, and the call after the loop deselects 4 and 5.
        // Clamping to next and count cuts off what lies before case 0 or past the last case, and
        // keeps next from moving back.
        const auto first = static_cast<int32_t>(std::clamp<int64_t>(iRunFirst, next, count));
        const auto end =
            static_cast<int32_t>(std::clamp<int64_t>(int64_t{iRunFirst} + iRunCount, first, count));
        place(next, first, deselected);
        place(first, end, selected);
        next = end;
    });
    // The gap after the last run; with no runs at all it covers every case.
    place(next, count, deselected);
    PrivSetSourceSelection(selected, deselected);
}

// Changes the listed places in a copy of the source's selection and sets the result in one call.
// The caller must have checked mSource, and both lists come back sorted and without repeats.
void zo_CCaseDataClient::PrivSetSourceSelection(std::vector<int32_t>& ioSelected,
                                                std::vector<int32_t>& ioDeselected) {
    zan_CRunSet runs;
    // Starting from the present selection is what preserves the cases that neither list mentions.
    // Without one, the work starts from an empty set.
    if (const zan_CRunSet* current = mSource->GetSelection()) {
        runs = *current;
        runs.SetEndValue(current->GetEndValue());
    }
    const int32_t sourceCases = mSource->GetCaseCount();
    // Removal comes before addition, so a place found in both lists ends up selected.
    SortPlaces(ioDeselected, sourceCases);
    zo_ForEachRunOfSorted(
        ioDeselected, [&](int32_t iFirst, int32_t iCount) { runs.RemoveRange(iFirst, iFirst + iCount - 1); });
    SortPlaces(ioSelected, sourceCases);
    zo_ForEachRunOfSorted(
        ioSelected, [&](int32_t iFirst, int32_t iCount) { runs.AddRange(iFirst, iFirst + iCount - 1); });
    mSource->SetSelection(runs);
}

void zo_CCaseDataClient::ClearSelection() {
    if (mSource)
        mSource->ClearSelection();
}

// With remapped indices the answer is the client's own set, numbered by its cases. If the client
// shows source cases 5, 2, 8 as 0, 1, 2 and the source has 2 and 5 selected, the set holds 0 and
// 1. The pointer leads to mSelection, whose contents are replaced at the next rebuild.
const zan_CRunSet* zo_CCaseDataClient::GetSelection() {
    if (!mSource)
        return nullptr;
    if (!RemapsCaseIndices())
        return mSource->GetSelection();
    // Filled on demand: SetSource and the notifications about cases or a dying source clear the
    // flag, and the next call here rebuilds the set.
    if (!mSelectionValid) {
        mSelection.Clear();
        for (int32_t i = 0; i < GetCaseCount(); ++i)
            if (IsCaseSelected(i))
                mSelection.Add(i);
        mSelectionValid = true;
    }
    return &mSelection;
}

[[gnu::hot]] zo_CAttrFormulaRegistry* zo_CCaseDataClient::GetFormulaRegistry() const {
    return mSource ? mSource->GetFormulaRegistry() : nullptr;
}

void zo_CCaseDataClient::AddAttributeForCase(int32_t iCase, zo_CAttributeReference& oReference,
                                             const zan_CString& iName, int32_t iFlags) {
    if (mSource)
        mSource->AddAttributeForCase(ToSourceIndex(iCase), oReference, iName, iFlags);
}

void zo_CCaseDataClient::InsertAttributeForCase(int32_t iCase, const zo_CAttributeReference& iBefore,
                                                zo_CAttributeReference& oReference, const zan_CString& iName,
                                                int32_t iFlags) {
    if (mSource)
        mSource->InsertAttributeForCase(ToSourceIndex(iCase), iBefore, oReference, iName, iFlags);
}

void zo_CCaseDataClient::CopyCaseValues(zo_CCaseDataNode& iOther,
                                        const zo_CAttributeReference& iOtherReference, int32_t iOtherFirst,
                                        const zo_CAttributeReference& iReference, int32_t iFirst,
                                        int32_t iCount) {
    if (!mSource)
        return;
    if (!RemapsCaseIndices()) {
        mSource->CopyCaseValues(iOther, iOtherReference, iOtherFirst, iReference, iFirst, iCount);
        return;
    }
    if (iCount <= 0)
        return;
    // Only the rows this client shows have places in the source.
    const auto begin = static_cast<int32_t>(std::clamp<int64_t>(-int64_t{iFirst}, 0, iCount));
    // Using begin as the lower limit keeps the length from going negative when the range lies
    // wholly past the last case: first 12 with 10 cases gives -2, clamped to 0.
    const auto end = static_cast<int32_t>(std::clamp<int64_t>(int64_t{GetCaseCount()} - iFirst, begin, iCount));
    std::vector<SCopyPlace> places;
    places.reserve(static_cast<size_t>(end - begin));
    for (int32_t k = begin; k < end; ++k)
        places.push_back({iOtherFirst + k, ToSourceIndex(iFirst + k)});
    PrivCopyToSourcePlaces(iOther, iOtherReference, iReference, places);
}

void zo_CCaseDataClient::CopyCaseValueRuns(zo_CCaseDataNode& iOther,
                                           const zo_CAttributeReference& iOtherReference,
                                           const zan_CRunSet& iOtherRuns,
                                           const zo_CAttributeReference& iReference,
                                           const zan_CRunSet& iRuns) {
    if (!mSource)
        return;
    if (!RemapsCaseIndices()) {
        mSource->CopyCaseValueRuns(iOther, iOtherReference, iOtherRuns, iReference, iRuns);
        return;
    }
    std::vector<SCopyPlace> places;
    const int32_t rows = GetCaseCount();
    int32_t x = iOtherRuns.First();
    int32_t y = iRuns.First();
    // Pairs the nth member of one set with the nth of the other until the shorter one ends. With
    // 1, 4, 6 and 0, 2 the pairs are 1 to 0 and 4 to 2, and 6 is left over. Members ascend, so the
    // first y past the last row can end the walk.
    while (x != iOtherRuns.GetEndValue() && y != iRuns.GetEndValue() && y < rows) {
        // A negative row is skipped, but both sides still advance, so the later pairs stay
        // matched.
        if (y >= 0)
            places.push_back({x, ToSourceIndex(y)});
        x = iOtherRuns.NextAfter(x);
        y = iRuns.NextAfter(y);
    }
    PrivCopyToSourcePlaces(iOther, iOtherReference, iReference, places);
}

// Writes the other's cases to places in the source, with as few announcements as the order allows.
// The caller must have checked mSource and must list the places with mOther ascending, as both
// callers do; the list itself may lose entries here.
void zo_CCaseDataClient::PrivCopyToSourcePlaces(zo_CCaseDataNode& iOther,
                                                const zo_CAttributeReference& iOtherReference,
                                                const zo_CAttributeReference& iReference,
                                                std::vector<SCopyPlace>& ioPlaces) {
    if (ioPlaces.empty())
        return;
    // A copy from a node that reads through this chain (or is part of it) may read values the copy has
    // already written: case by case, in order.
    if (FindCommonSource(&iOther) != nullptr) {
        for (const SCopyPlace& place : ioPlaces)
            mSource->CopyCaseValues(iOther, iOtherReference, place.mOther, iReference, place.mSource, 1);
        return;
    }
    // A row this client doesn't show has no place in the source and takes no value.
    const int32_t sourceCases = mSource->GetCaseCount();
    std::erase_if(ioPlaces, [sourceCases](const SCopyPlace& iPlace) {
        return iPlace.mSource < 0 || iPlace.mSource >= sourceCases;
    });
    if (ioPlaces.empty())
        return;
    // The source takes the whole copy in one call, and so announces it once. Where its places ascend with
    // the other's cases, both sides go as runs; otherwise the other's values (empty before its first case)
    // are first gathered in the source's order, the last copy to a place winning as it would case by case.
    const bool ascending =
        ioPlaces.front().mOther >= 0 &&
        std::adjacent_find(ioPlaces.begin(), ioPlaces.end(), [](const SCopyPlace& iA, const SCopyPlace& iB) {
            return iB.mSource <= iA.mSource;
        }) == ioPlaces.end();
    zan_CRunSet others;
    zan_CRunSet sources;
    // Copies 0 to 3, 1 to 5 and 2 to 6 become the sets 0-2 and 3, 5-6, which the source pairs off
    // again in order.
    if (ascending) {
        {
            CAscendingRuns otherRuns(others);
            CAscendingRuns sourceRuns(sources);
            for (const SCopyPlace& place : ioPlaces) {
                otherRuns.Add(place.mOther);
                sourceRuns.Add(place.mSource);
            }
        }
        mSource->CopyCaseValueRuns(iOther, iOtherReference, others, iReference, sources);
        return;
    }
    // Each source place keeps the other's case copied to it last, as case by case.
    const int32_t most =
        std::max_element(ioPlaces.begin(), ioPlaces.end(), [](const SCopyPlace& iA, const SCopyPlace& iB) {
            return iA.mSource < iB.mSource;
        })->mSource;
    // mOther is a 32-bit number and may be negative, so the mark for an unused place lies outside
    // that range.
    constexpr int64_t kNoCopy = std::numeric_limits<int64_t>::min();
    std::vector<int64_t> otherAt(static_cast<size_t>(most) + 1, kNoCopy);
    // Later entries overwrite earlier ones. Copies 0 to 5, 1 to 2 and 2 to 5 leave case 1 at place
    // 2 and case 2 at place 5, so two rows are gathered, in that order.
    for (const SCopyPlace& place : ioPlaces)
        otherAt[static_cast<size_t>(place.mSource)] = place.mOther;
    const auto rows = static_cast<int32_t>(
        std::count_if(otherAt.begin(), otherAt.end(), [](int64_t iOther) { return iOther != kNoCopy; }));
    // A temporary node with one column and a row for each place used. It stands in for the other
    // node in the final call, with its rows already in the source's order.
    zo_CHomoCaseArray gathered;
    zo_CAttributeReference column;
    gathered.AddAttribute(column, zan_CString("value"), 0);
    gathered.InsertCases(0, rows);
    zo_CAttributeValue scratch;
    {
        CAscendingRuns sourceRuns(sources);
        int32_t row = 0;
        for (size_t place = 0; place < otherAt.size(); ++place) {
            if (otherAt[place] == kNoCopy)
                continue;
            const auto other = static_cast<int32_t>(otherAt[place]);
            // A case without a value there is gathered as an empty one, so the place is still
            // overwritten and doesn't keep its old value.
            if (iOther.IsValidCaseValue(other, iOtherReference))
                iOther.GetCaseValue(other, iOtherReference, scratch);
            else
                scratch.Clear();
            gathered.SetCaseValue(row++, column, scratch);
            sourceRuns.Add(static_cast<int32_t>(place));
        }
    }
    // At least one place was filled, so the last row is 0 or higher.
    others.AddRange(0, rows - 1);
    mSource->CopyCaseValueRuns(gathered, column, others, iReference, sources);
}

// Inserting before a shown case means inserting before that case in the source; a position outside
// the client's range appends to the source. If the client shows source cases 4, 7, 9, position 1
// gives 7 and position 3 gives the source's case count. Needs mSource.
int32_t zo_CCaseDataClient::PrivSourceInsertionPoint(int32_t iAt) const {
    if (iAt >= 0 && iAt < GetCaseCount())
        return ToSourceIndex(iAt);
    return mSource->GetCaseCount();
}

void zo_CCaseDataClient::InsertCases(int32_t iAt, int32_t iCount) {
    if (mSource)
        mSource->InsertCases(PrivSourceInsertionPoint(iAt), iCount);
}

void zo_CCaseDataClient::InsertCaseRuns(const zan_CRunSet& iRuns) {
    if (!mSource)
        return;
    if (!RemapsCaseIndices()) {
        mSource->InsertCaseRuns(iRuns);
        return;
    }
    // One insertion at a time, because each may change the mapping: InsertCases translates its
    // position after the earlier insertions have been made.
    zo_ForEachMember(iRuns, [&](int32_t e) { InsertCases(e, 1); });
}

void zo_CCaseDataClient::InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt,
                                         int32_t iCount) {
    if (mSource)
        mSource->InsertCasesFrom(iOther, iOtherFirst, PrivSourceInsertionPoint(iAt), iCount);
}

// Ownership passes to the source, and what it returns goes back to the caller. Without a source
// the caller gets its own node back.
std::unique_ptr<zo_CCaseDataNode> zo_CCaseDataClient::AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) {
    return mSource ? mSource->AbsorbCases(std::move(iOther)) : std::move(iOther);
}

void zo_CCaseDataClient::CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                                           int32_t iCount) {
    if (!mSource)
        return;
    if (!RemapsCaseIndices()) {
        mSource->CopyAllCaseValues(iOther, iOtherFirst, iFirst, iCount);
        return;
    }
    // The target rows needn't be neighbours in the source, so each case is copied by a call of its
    // own.
    for (int32_t k = 0; k < iCount; ++k)
        mSource->CopyAllCaseValues(iOther, iOtherFirst + k, ToSourceIndex(iFirst + k), 1);
}

void zo_CCaseDataClient::CopyAllCaseValueRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iOtherRuns,
                                              const zan_CRunSet& iRuns) {
    if (!mSource)
        return;
    if (!RemapsCaseIndices()) {
        mSource->CopyAllCaseValueRuns(iOther, iOtherRuns, iRuns);
        return;
    }
    int32_t x = iOtherRuns.First();
    int32_t y = iRuns.First();
    // Members are paired in order, and the surplus of the longer set isn't copied.
    while (x != iOtherRuns.GetEndValue() && y != iRuns.GetEndValue()) {
        mSource->CopyAllCaseValues(iOther, x, ToSourceIndex(y), 1);
        x = iOtherRuns.NextAfter(x);
        y = iRuns.NextAfter(y);
    }
}

void zo_CCaseDataClient::RemoveCases(int32_t iFirst, int32_t iCount) {
    if (!mSource)
        return;
    if (!RemapsCaseIndices()) {
        mSource->RemoveCases(iFirst, iCount);
        return;
    }
    // Translate every position first: each removal renumbers the cases after it.
    std::vector<int32_t> sources;
    for (int32_t k = 0; k < iCount; ++k)
        sources.push_back(ToSourceIndex(iFirst + k));
    // Removing from the highest place down keeps the remaining numbers true. For places 7, 2, 5
    // the order is 7, 5, 2; starting with 2 would turn the old 5 into 4.
    std::sort(sources.begin(), sources.end());
    for (auto it = sources.rbegin(); it != sources.rend(); ++it)
        if (*it >= 0)
            mSource->RemoveCases(*it, 1);
}

void zo_CCaseDataClient::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    if (!mSource)
        return;
    if (!RemapsCaseIndices()) {
        mSource->RemoveCaseRuns(iRuns);
        return;
    }
    std::vector<int32_t> sources;
    // The members are translated before the first removal, and the removals then go from the
    // highest place down, as in RemoveCases.
    zo_ForEachMember(iRuns, [&](int32_t e) { sources.push_back(ToSourceIndex(e)); });
    std::sort(sources.begin(), sources.end());
    for (auto it = sources.rbegin(); it != sources.rend(); ++it)
        if (*it >= 0)
            mSource->RemoveCases(*it, 1);
}

void zo_CCaseDataClient::DeleteAllAttributes() {
    if (mSource)
        mSource->DeleteAllAttributes();
}

void zo_CCaseDataClient::RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) {
    if (mSource)
        mSource->RenameAttribute(iReference, iName);
}

bool zo_CCaseDataClient::FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                                       bool iRecursive) {
    return mSource && mSource->FindAttribute(iName, oReference, iRecursive);
}

bool zo_CCaseDataClient::FindAttributeLike(const zo_CAttributeReference& iModel,
                                           zo_CAttributeReference& oReference, bool iRecursive) {
    return mSource && mSource->FindAttributeLike(iModel, oReference, iRecursive);
}

// Null without a source, unlike NewAttributeIterator, which then gives an iterator over no list.
// Callers have to test this one.
std::unique_ptr<zo_CCaseAttributeIterator> zo_CCaseDataClient::NewCaseAttributeIterator(int32_t iCase) {
    return mSource ? mSource->NewCaseAttributeIterator(ToSourceIndex(iCase)) : nullptr;
}

std::unique_ptr<zo_CAttributeIterator> zo_CCaseDataClient::NewAttributeIterator() {
    return mSource ? mSource->NewAttributeIterator() : std::make_unique<zo_CAttributeIterator>(nullptr);
}

bool zo_CCaseDataClient::HasAttributeFormula(const zo_CAttributeReference& iReference) const {
    return mSource && mSource->HasAttributeFormula(iReference);
}

zo_MFormula* zo_CCaseDataClient::GetAttributeFormula(const zo_CAttributeReference& iReference) {
    return mSource ? mSource->GetAttributeFormula(iReference) : nullptr;
}

// The formula belongs to this call; without a source it is destroyed on return.
void zo_CCaseDataClient::SetAttributeFormula(const zo_CAttributeReference& iReference,
                                             std::unique_ptr<zo_MFormula> iFormula) {
    if (mSource)
        mSource->SetAttributeFormula(iReference, std::move(iFormula));
}

void zo_CCaseDataClient::SetNumberFormat(const zo_CAttributeReference& iReference,
                                         const zan_CSimplePropertyList& iFormat) {
    if (mSource)
        mSource->SetNumberFormat(iReference, iFormat);
    else
        zo_CCaseDataNode::SetNumberFormat(iReference, iFormat);
}

namespace {

// One factory shared by all clients. As a static inside the function it is built at the first
// call, so it can be installed while other statics are still being initialised.
zo_CCaseDataClient::DetachedNamespaceFactory& DetachedFactory() {
    static zo_CCaseDataClient::DetachedNamespaceFactory sFactory;
    return sFactory;
}

} // namespace

void zo_CCaseDataClient::SetDetachedNamespaceFactory(DetachedNamespaceFactory iFactory) {
    DetachedFactory() = std::move(iFactory);
}

// The attributes that names can refer to come from the source. A client without one asks the
// installed factory, and the answer is null if none is installed.
std::unique_ptr<zo_MNamespace> zo_CCaseDataClient::NewNamespace() {
    if (mSource)
        return mSource->NewNamespace();
    const DetachedNamespaceFactory& factory = DetachedFactory();
    return factory ? factory() : nullptr;
}

void zo_CCaseDataClient::AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName,
                                      int32_t iFlags) {
    if (mSource)
        mSource->AddAttribute(oReference, iName, iFlags);
}

void zo_CCaseDataClient::InsertAttribute(const zo_CAttributeReference& iBefore,
                                         zo_CAttributeReference& oReference, const zan_CString& iName,
                                         int32_t iFlags) {
    if (mSource)
        mSource->InsertAttribute(iBefore, oReference, iName, iFlags);
}

void zo_CCaseDataClient::DeleteAttribute(const zo_CAttributeReference& iReference) {
    if (mSource)
        mSource->DeleteAttribute(iReference);
}

// With a source the bracket opens there, and this client's own notifier follows when
// zan_kBracketBeginCode comes back through ReceiveNotification. Calling the base class here as
// well would open it twice.
void zo_CCaseDataClient::BeginBracket() {
    if (mSource)
        mSource->BeginBracket();
    else
        zan_MNotifier::BeginBracket();
}

// Takes the same way as BeginBracket: the source closes its bracket, and zan_kBracketEndCode
// closes this client's.
void zo_CCaseDataClient::EndBracket() {
    if (mSource)
        mSource->EndBracket();
    else
        zan_MNotifier::EndBracket();
}

// Sorts what arrives in three: batches of runs, single notifications about cases, and the
// notifier's own codes for brackets and dying. What doesn't come from the present source is
// ignored.
void zo_CCaseDataClient::ReceiveNotification(zan_CNotification& ioNotification) {
    if (auto* caseData = zo_CCaseDataNotification::From(ioNotification)) {
        if (ioNotification.GetSender() != mSource)
            return;
        // A nonzero answer marks a code that stands for a set of runs and names the code for a
        // single run. The cast below relies on such codes being carried by
        // zo_CCaseRunsNotification.
        if (const uint32_t perRun = zo_CCaseRunsNotification::PerRunCodeOf(caseData->GetCode())) {
            const auto& batch = static_cast<const zo_CCaseRunsNotification&>(*caseData);
            mSelectionValid = false;
            // A derived class that handles the whole set answers true; otherwise the batch is
            // taken apart below.
            if (ReceiveCaseRuns(batch))
                return;
            // Run by run, as the source announces them to a receiver that takes no set of runs.
            zan_MNotifier* sender = ioNotification.GetSender();
            batch.ForEachRunInTurn([&](int32_t iFirst, int32_t iCount) {
                zo_CCaseDataNotification one(perRun, iFirst, iCount);
                // Each piece carries the source as its sender, as a notification received straight
                // from it would.
                one.SetSender(sender);
                ReceiveCaseData(one);
            });
            return;
        }
        ReceiveCaseData(*caseData);
        return;
    }
    const uint32_t code = ioNotification.GetCode();
    // The second test matters when there is no source: a notification without a sender would
    // otherwise match the null mSource.
    if (ioNotification.GetSender() != mSource || !mSource)
        return;
    if (code == zan_kBracketBeginCode) {
        // The base class is named on purpose. The client's own BeginBracket would send the call
        // back to the source, which has just announced its bracket.
        zan_MNotifier::BeginBracket();
    } else if (code == zan_kBracketEndCode) {
        zan_MNotifier::EndBracket();
    } else if (code == zan_kNotifierDyingCode) {
        // The same steps as taking the source away in SetSource, except that nothing is
        // unregistered from the dying notifier. mSource is cleared before the hook and the notice,
        // so neither can reach the dying node through it.
        zo_CAttribute::NoteStructureChange();
        mSource = nullptr;
        mSelectionValid = false;
        SourceChanged();
        NotifyCaseData(zo_kSourceRemoved, 0, 1);
    }
}

void zo_CCaseDataClient::ReceiveCaseData(zo_CCaseDataNotification& ioNotification) {
    // Dropped before the hooks run, so a listener that asks for the selection during the relay
    // gets one built from the source's new state.
    mSelectionValid = false;
    switch (ioNotification.GetCode()) {
    case zo_kCasesInserted:
        CasesInserted(ioNotification);
        break;
    case zo_kCasesRemoved:
        CasesRemoved(ioNotification);
        break;
    case zo_kCaseValuesChanged:
        CaseValuesChanged(ioNotification);
        break;
    case zo_kSelectionChanged:
        SelectionChanged(ioNotification);
        break;
    // Moves aren't passed on by this class.
    case zo_kCasesMoved:
        break;
    // Codes that carry no case range to translate, such as attribute and name changes, go on as
    // they are.
    default:
        Relay(ioNotification);
        break;
    }
}

void zo_CCaseDataClient::CasesInserted(zo_CCaseDataNotification& ioNotification) {
    // Only the first index needs translating; the number of inserted cases and the extra value
    // stay. If source place 7 is case 1 here, an insertion at 7 is announced as one at 1.
    const int32_t first = FromSourceIndex(ioNotification.GetFirst());
    if (first == ioNotification.GetFirst()) {
        PassOn(ioNotification);
        return;
    }
    zo_CCaseDataNotification copy(ioNotification);
    copy.SetFirstAndExtra(first, ioNotification.GetExtra());
    Notify(copy);
}

void zo_CCaseDataClient::Relay(const zo_CCaseDataNotification& iNotification) {
    // The copy is sent in this client's name, and the notification that came from the source stays
    // as it was for its other receivers.
    zo_CCaseDataNotification copy(iNotification);
    Notify(copy);
}

// Announces a range of source cases under this client's numbers. If source cases 4, 5, 6 map to 9,
// -1, 8, the hidden one is left out and a single notification tells of two cases from 8.
void zo_CCaseDataClient::RelayMappedRuns(const zo_CCaseDataNotification& iNotification) {
    if (!RemapsCaseIndices()) {
        Relay(iNotification);
        return;
    }
    // The mapped places in increasing order; each run of them is announced.
    const int32_t first = iNotification.GetFirst();
    // A negative count is taken as 0, so that end isn't below first and the size reserved further
    // down isn't negative.
    const int32_t end = first + std::max(iNotification.GetCount(), 0);
    // The shortcut for mappings that can answer for the whole range at once. A count of 0 means
    // that none of the cases is shown: nothing is announced, and the slow way is skipped as well.
    if (int32_t place = 0, count = 0; MapsSourceRangeToOneRun(first, end, place, count)) {
        zan_CNotifierBracketGuard bracket(this);
        if (count > 0)
            PrivNotifyMapped(iNotification, place, count);
        return;
    }
    std::vector<int32_t> mapped;
    mapped.reserve(static_cast<size_t>(end - first));
    for (int32_t s = first; s < end; ++s)
        if (const int32_t m = FromSourceIndex(s); m >= 0)
            mapped.push_back(m);
    // Places are found in source order, which needn't be this client's, so they are sorted before
    // runs are looked for.
    SortPlaces(mapped, GetCaseCount());
    zan_CNotifierBracketGuard bracket(this);
    zo_ForEachRunOfSorted(
        mapped, [&](int32_t iFirst, int32_t iCount) { PrivNotifyMapped(iNotification, iFirst, iCount); });
}

void zo_CCaseDataClient::PrivNotifyMapped(const zo_CCaseDataNotification& iNotification, int32_t iFirst,
                                          int32_t iCount) {
    zo_CCaseDataNotification mapped(iNotification.GetCode(), iFirst, iCount);
    // The new notification starts with just code, first and count; this carries over which
    // attributes changed.
    mapped.SetChangedAttributesOf(iNotification);
    Notify(mapped);
}

// Walks the client's cases but reads the values straight from the attribute's column by root
// index, so a read doesn't pass through the chain of sources. mColumn is null when the reference
// has no attribute or not one for cases, and the reads then answer as for an empty case.
zo_CClientCaseIterator::zo_CClientCaseIterator(zo_CCaseDataNode& iClient,
                                               const zo_CAttributeReference& iReference)
    : mClient(iClient), mReference(iReference),
      mColumn(iReference.GetAttribute() ? iReference.GetAttribute()->AsCaseAttribute() : nullptr) {}

// Has to run after each change of mPosition, since the reads use mRootIndex and not the position.
// Past either end the index becomes -1, which the reads take as no case.
void zo_CClientCaseIterator::PrivArrive() {
    mRootIndex = IsDone() ? -1 : mClient.ToRootIndex(mPosition);
    // The column is told of the case before it is read, provided that the index is one it has.
    if (mColumn && mRootIndex >= 0 && mColumn->IsValidCaseIndex(mRootIndex))
        mColumn->PrepareCase(mRootIndex, mRootIndex);
}

void zo_CClientCaseIterator::First() {
    mPosition = 0;
    // If case 0 has no value, Next goes on to the first that has one and arrives there itself, so
    // PrivArrive isn't called again here.
    if (!IsDone() && !mClient.IsValidCaseValue(mPosition, mReference)) {
        Next();
        return;
    }
    PrivArrive();
}

void zo_CClientCaseIterator::Last() {
    // Without cases the position is -1 and the test for a value is skipped.
    mPosition = GetCount() - 1;
    if (!IsDone() && !mClient.IsValidCaseValue(mPosition, mReference)) {
        Previous();
        return;
    }
    PrivArrive();
}

void zo_CClientCaseIterator::DoNext() {
    // Steps at least once, then over cases without a value. With values at 1 and 4 of five cases,
    // it goes from 1 to 4 and then to 5, past the end.
    do
        ++mPosition;
    while (!IsDone() && !mClient.IsValidCaseValue(mPosition, mReference));
    PrivArrive();
}

void zo_CClientCaseIterator::Previous() {
    // The mirror of DoNext: from 4 it goes to 1 and then to -1, before the first case.
    do
        --mPosition;
    while (!IsDone() && !mClient.IsValidCaseValue(mPosition, mReference));
    PrivArrive();
}

bool zo_CClientCaseIterator::DoIsEmpty() const {
    // A missing column or case counts as empty, while the other tests of kind below answer false
    // for it.
    return !mColumn || mRootIndex < 0 || mColumn->IsEmpty(mRootIndex);
}
bool zo_CClientCaseIterator::DoIsNumber() const {
    return mColumn && mRootIndex >= 0 && mColumn->IsNumber(mRootIndex);
}
bool zo_CClientCaseIterator::IsString() const {
    return mColumn && mRootIndex >= 0 && mColumn->IsString(mRootIndex);
}
bool zo_CClientCaseIterator::IsKindSix() const {
    return mColumn && mRootIndex >= 0 && mColumn->IsKindSix(mRootIndex);
}
bool zo_CClientCaseIterator::IsExternal() const {
    return mColumn && mRootIndex >= 0 && mColumn->IsExternal(mRootIndex);
}
bool zo_CClientCaseIterator::HasExtraWord() const {
    return mColumn && mRootIndex >= 0 && mColumn->HasExtraWord(mRootIndex);
}
double zo_CClientCaseIterator::DoGetDouble() const {
    // The missing number stands for no column or no case, so a caller can't take it for a stored
    // 0.
    return mColumn && mRootIndex >= 0 ? mColumn->GetDouble(mRootIndex) : zo_CAttributeValue::kMissingDouble;
}
void zo_CClientCaseIterator::GetExtraWord(uint16_t& oExtra) const {
    // Set first, so that the caller reads 0 and not an old word when there is nothing to ask.
    oExtra = 0;
    if (mColumn && mRootIndex >= 0)
        mColumn->GetExtraWord(mRootIndex, oExtra);
}
double zo_CClientCaseIterator::GetDoubleWithExtra(uint16_t iRequire) const {
    return mColumn && mRootIndex >= 0 ? mColumn->GetDoubleWithExtra(mRootIndex, iRequire)
                                      : zo_CAttributeValue::kMissingDouble;
}
void zo_CClientCaseIterator::GetText(zan_CString& oText) const {
    if (mColumn && mRootIndex >= 0)
        mColumn->GetText(mRootIndex, oText);
    else
        oText.Clear();
}
void zo_CClientCaseIterator::GetValue(zo_CAttributeValue& oValue) const {
    if (mColumn && mRootIndex >= 0)
        mColumn->GetValue(mRootIndex, oValue);
    else
        oValue.Clear();
}
