// The univariate engine that keeps each cell's values sorted and answers order statistics.
#include "zo_CPercentAnalysisEngine.h"

#include "zo_CNominalAnalysisEngine.h"
#include "zo_AnalysisCodes.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/distributions/zan_CNormalDistribution.h"
#include "app/formula/functions/zo_UFunctionLibrary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {

// Past this many changed cases a rebuild is cheaper than moving them one by one.
int32_t PendingLimit(int32_t iCaseCount) {
    // 64 up to 4096 cases, then one case in 64: 100000 cases allow 1562 pending ones.
    return std::max(64, iCaseCount / 64);
}

// Equal values are told apart by case index, so each case has exactly one place in a cell and a
// binary search with its old value finds it.
bool ValueLess(const zo_CPercentAnalysisEngine::CValue& iA, const zo_CPercentAnalysisEngine::CValue& iB) {
    if (iA.mValue != iB.mValue)
        return iA.mValue < iB.mValue;
    return iA.mCaseIndex < iB.mCaseIndex;
}

// The order of ValueLess as one unsigned key: -0 and +0 alike, negatives reversed below the positives.
uint64_t SortKey(double iValue) {
    const uint64_t bits = std::bit_cast<uint64_t>(iValue == 0.0 ? 0.0 : iValue);
    // As unsigned numbers, doubles of the same sign order by magnitude, so negatives run
    // backwards; inverting all their bits reverses them and clears the top bit. Positives get the
    // top bit set. So -2.0 becomes 0x3FFFFFFFFFFFFFFF, -1.0 becomes 0x400FFFFFFFFFFFFF and 1.0
    // becomes 0xBFF0000000000000, in rising order.
    return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

/**
 * Sorts values that stand in case order into ValueLess order: a stable radix sort on the value's key,
 * which keeps equal values in case order, for large cells; a comparison sort for small ones.
 */
void SortValues(std::vector<zo_CPercentAnalysisEngine::CValue>& ioValues) {
    constexpr size_t kSmall = 2048;
    // Below this size, filling and summing six tables of 2048 counters would outweigh the sort
    // itself.
    if (ioValues.size() < kSmall) {
        std::sort(ioValues.begin(), ioValues.end(), ValueLess);
        return;
    }
    // Six digits of 11 bits cover 66 bits, enough for the 64-bit key; the last digit has only 9
    // bits left.
    constexpr int kBits = 11;
    constexpr int kPasses = 6;
    constexpr size_t kBuckets = size_t{1} << kBits;
    std::vector<std::array<uint32_t, kBuckets>> counts(kPasses);
    for (auto& pass : counts)
        pass.fill(0);
    // One reading counts all six digits. This is possible because how often a digit occurs doesn't
    // depend on the order that earlier passes leave.
    for (const zo_CPercentAnalysisEngine::CValue& value : ioValues) {
        const uint64_t key = SortKey(value.mValue);
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[static_cast<size_t>(pass)][(key >> (pass * kBits)) & (kBuckets - 1)];
    }
    // A buffer kept for the next sort: a million values do not map fresh pages each time.
    static std::vector<zo_CPercentAnalysisEngine::CValue> sScratch;
    std::vector<zo_CPercentAnalysisEngine::CValue> scratch;
    // The kept buffer is swapped into a local one for the length of the sort and handed back at
    // the end, so its storage is reused without copying.
    scratch.swap(sScratch);
    scratch.resize(ioValues.size());
    std::vector<zo_CPercentAnalysisEngine::CValue>* from = &ioValues;
    std::vector<zo_CPercentAnalysisEngine::CValue>* to = &scratch;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<uint32_t, kBuckets>& count = counts[static_cast<size_t>(pass)];
        // If the first value's digit is shared by all values, the pass would copy them in the same
        // order, so it is left out. Values of similar size often share their highest digits.
        const uint64_t first = (SortKey((*from)[0].mValue) >> (pass * kBits)) & (kBuckets - 1);
        if (count[first] == ioValues.size())
            continue;
        // Turns counts into start positions: counts 3, 0, 2 become 0, 3, 3.
        uint32_t position = 0;
        for (uint32_t& slot : count) {
            const uint32_t n = slot;
            slot = position;
            position += n;
        }
        // Reading forwards and advancing the slot after each value keeps values with equal digits
        // in their order. Later passes depend on this, and so does the case order of equal values.
        for (const zo_CPercentAnalysisEngine::CValue& value : *from)
            (*to)[count[(SortKey(value.mValue) >> (pass * kBits)) & (kBuckets - 1)]++] = value;
        std::swap(from, to);
    }
    // After an odd number of passes that were carried out, the sorted values lie in the scratch
    // buffer and have to be swapped back.
    if (from != &ioValues)
        ioValues.swap(scratch);
    sScratch.swap(scratch);
}

/** Appends each value to its cell and notes where it went. */
class PlaceAValueInCellFunc final : public zo_UAnalysis::CDoToEachValueFunc {
public:
    PlaceAValueInCellFunc(std::vector<zo_CPercentAnalysisEngine::CCell>& ioCells,
                          std::vector<int32_t>& ioCaseCell, std::vector<double>& ioCaseValue)
        : mCells(ioCells), mCaseCell(ioCaseCell), mCaseValue(ioCaseValue) {}
    void operator()(double iValue, int32_t iCell, int32_t /*iLegend*/, int32_t iCase,
                    bool iSelected) override {
        // A value without a cell is left out of the index too, where its case keeps the initial
        // -1.
        if (iCell < 0 || iCell >= static_cast<int32_t>(mCells.size()))
            return;
        mCells[static_cast<size_t>(iCell)].mValues.push_back({iValue, iCase, iSelected});
        // The exact value is noted beside the cell, since it is the key for finding the entry
        // again when the case changes.
        if (iCase >= 0 && iCase < static_cast<int32_t>(mCaseCell.size())) {
            mCaseCell[static_cast<size_t>(iCase)] = iCell;
            mCaseValue[static_cast<size_t>(iCase)] = iValue;
        }
    }

private:
    std::vector<zo_CPercentAnalysisEngine::CCell>& mCells;
    std::vector<int32_t>& mCaseCell;
    std::vector<double>& mCaseValue;
};

} // namespace

zo_CPercentAnalysisEngine::zo_CPercentAnalysisEngine(uint32_t iDocumentKey)
    : zo_CUnivariateAE(iDocumentKey) {}

zo_CPercentAnalysisEngine::~zo_CPercentAnalysisEngine() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CPercentAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CPercentAnalysisEngine>(iDocumentKey);
}

void zo_CPercentAnalysisEngine::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                              const std::vector<bool>& iCategorical) {
    zo_CUnivariateAE::SetAttributes(iReferences, iCategorical);
    // The sorted values belong to the former attributes. The queues may stay as they are, because
    // the full build clears them.
    mCellsValid = false;
}

void zo_CPercentAnalysisEngine::Receive(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    if (IsFromRootOnly(ioNotification)) {
        // Here only a change of the whole column makes the cells stale, and a dying notifier
        // doesn't.
        if (code != zan_kNotifierDyingCode && IsWholeColumnChange())
            mCellsValid = false;
        zo_CUnivariateAE::Receive(ioNotification);
        return;
    }
    switch (code) {
    case zan_kBracketBeginCode:
    case zan_kBracketEndCode:
    case zo_CNominalAnalysisEngine::kCategoriesChanged:
    case zo_kEngineChangedCode:
        // A renumbering of the cell engine's categories shows in its revision, checked at the next build.
        break;
    // Selection has its own queue and flag, because it affects neither the order of the values nor
    // their sums: flags can be renewed without touching the cells' contents.
    case zo_kSelectionChanged: {
        const auto* change = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification);
        if (mSelectionValid && change && change->GetFirst() >= 0 && change->GetCount() >= 0 &&
            static_cast<int64_t>(mPendingSelection.size()) + change->GetCount() <=
                PendingLimit(GetCaseCount())) {
            for (int32_t i = 0; i < change->GetCount(); ++i)
                mPendingSelection.push_back(change->GetFirst() + i);
        } else {
            // Once the flag is down, all selection flags are read again, which makes single queued
            // cases pointless.
            mSelectionValid = false;
            mPendingSelection.clear();
        }
        break;
    }
    case zo_kCaseValuesChanged: {
        const auto* change = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification);
        // Cases are queued only on top of valid cells and while the queue stays short; the total
        // is formed in 64 bits so that a large count cannot overflow it. A change of the whole
        // column goes straight to a rebuild.
        if (mCellsValid && change && !IsWholeColumnChange() && change->GetFirst() >= 0 &&
            change->GetCount() >= 0 &&
            static_cast<int64_t>(mPending.size()) + change->GetCount() <= PendingLimit(GetCaseCount())) {
            for (int32_t i = 0; i < change->GetCount(); ++i)
                mPending.push_back(change->GetFirst() + i);
        } else {
            mCellsValid = false;
        }
        break;
    }
    default:
        // A code not known here might concern the values, so the cells are given up.
        mCellsValid = false;
        break;
    }
    // Passed on after the bookkeeping, so that whatever the base class sets off meets cells
    // already marked stale or cases already queued.
    zo_CUnivariateAE::Receive(ioNotification);
}

int32_t zo_CPercentAnalysisEngine::FindCell(zo_UNominal::CTestCategoryFunc& iFunc) {
    zo_CNominalAnalysisEngine* engine = GetCellAxisEngine();
    return engine ? engine->TestEachCategory(iFunc) : -1;
}

void zo_CPercentAnalysisEngine::DoToEachValue(zo_UAnalysis::CDoToEachValueFunc& iFunc) {
    // The cell count below is valid only after this call. The visit then goes cell by cell in
    // rising value, not in case order.
    if (!PrivPrepare())
        return;
    for (int32_t cell = 0; cell < mCellCount; ++cell)
        DoToEachValueInCell(cell, iFunc);
}

// Brings the cells up to date with as little work as possible. It first checks whether they still
// fit the cell engine, then moves queued cases, and rebuilds everything if either fails. Selection
// flags are renewed last.
void zo_CPercentAnalysisEngine::BuildCells() {
    zo_CNominalAnalysisEngine* engine = GetCellAxisEngine();
    // The engine must be current before its category count, revision and moved cases are compared
    // with those of the last build.
    if (engine)
        engine->Update();
    if (mCellsValid) {
        const int32_t cellCount = engine ? std::max(1, engine->GetCategoryCount()) : 1;
        // Another engine, another number of cells or another number of cases makes the existing
        // cells and the case index unusable as a whole.
        if (engine != mSyncedEngine || cellCount != mCellCount ||
            static_cast<int32_t>(mCaseCell.size()) != GetCaseCount()) {
            mCellsValid = false;
        } else if (engine && engine->GetRevision() != mSyncedRevision) {
            // Cases that only moved between categories move between cells; a renumbering rebuilds.
            if (engine->GetLastMoveBase() == mSyncedRevision) {
                const std::vector<int32_t>& moved = engine->GetLastMovedCases();
                // These cases have kept their values, but PrivApplyPending compares the cell as
                // well and so moves them.
                mPending.insert(mPending.end(), moved.begin(), moved.end());
                mSyncedRevision = engine->GetRevision();
            } else {
                mCellsValid = false;
            }
        }
    }
    if (mCellsValid && !mPending.empty() && !PrivApplyPending())
        mCellsValid = false;
    if (!mCellsValid) {
        // The full build also reads the selection, so nothing is left to refresh.
        PrivBuildAll();
        return;
    }
    // This has to follow the moves: single cases are found through the case index, which must
    // agree with the cells by now. If one can't be found, all flags are read again.
    if (!mSelectionValid || (!mPendingSelection.empty() && !PrivRefreshSelectionOf(mPendingSelection)))
        PrivRefreshSelection();
    mPendingSelection.clear();
}

void zo_CPercentAnalysisEngine::PrivBuildAll() {
    mCellCount = 0;
    zo_CNominalAnalysisEngine* engine = GetCellAxisEngine();
    const int32_t cellCount = engine ? std::max(1, engine->GetCategoryCount()) : 1;
    // The cells keep their storage from the last build.
    mCells.resize(static_cast<size_t>(cellCount));
    // Resetting the whole cell would free its vector, so the vector is taken out, emptied and put
    // back with its capacity.
    for (CCell& cell : mCells) {
        std::vector<CValue> values = std::move(cell.mValues);
        values.clear();
        cell = CCell();
        cell.mValues = std::move(values);
    }
    mCellCount = cellCount;
    const auto caseCount = static_cast<size_t>(std::max(0, GetCaseCount()));
    mCaseCell.assign(caseCount, -1);
    mCaseValue.assign(caseCount, zo_UAnalysis::kMissing);
    for (int32_t i = 0; i < cellCount; ++i) {
        // With categories each cell expects its own number of cases; without them the single cell
        // may receive all.
        const int32_t expected =
            engine && !engine->HasNoCategories() ? engine->GetCellCaseCount(i) : GetCaseCount();
        mCells[static_cast<size_t>(i)].mValues.reserve(static_cast<size_t>(std::max(0, expected)));
    }
    PlaceAValueInCellFunc place(mCells, mCaseCell, mCaseValue);
    // SortValues needs the values in case order, so it depends on this visit going through the
    // cases in rising order.
    ForEachSourceValue(place);
    // The sums are formed after sorting, so that they add up in the same order as after a single
    // move.
    for (CCell& cell : mCells) {
        SortValues(cell.mValues);
        PrivFinishCell(cell);
    }
    // All values and flags were read just now, so both queues are settled. Engine and revision are
    // noted for the comparison in the next BuildCells.
    mPending.clear();
    mPendingSelection.clear();
    mSyncedEngine = engine;
    mSyncedRevision = engine ? engine->GetRevision() : 0;
    mCellsValid = true;
    mSelectionValid = true;
}

// Takes each queued case out of the cell it was filed in and puts it where its current value and
// category belong. On false the cells may be half changed; the caller must then rebuild, and that
// also empties the queue.
bool zo_CPercentAnalysisEngine::PrivApplyPending() {
    // Value changes and category moves can queue the same case twice; after this it is handled
    // once.
    std::sort(mPending.begin(), mPending.end());
    mPending.erase(std::unique(mPending.begin(), mPending.end()), mPending.end());
    zo_CAttributeReference reference;
    GetRoleAttributeRef(0, reference);
    zo_CCaseDataNode* source = GetSource();
    if (!reference.IsResolved() || !source)
        return false;
    const zan_CRunSet* selection = source->GetSelection();
    std::vector<bool> touched(mCells.size(), false);
    zo_CAttributeValue read;
    for (int32_t c : mPending) {
        if (c < 0 || c >= static_cast<int32_t>(mCaseCell.size()))
            continue;
        read.Clear();
        source->GetCaseValue(c, reference, read);
        const double value = read.IsNumber() ? read.GetDouble() : zo_UAnalysis::kMissing;
        // A case without a finite number belongs to no cell, so one whose value is deleted is only
        // taken out.
        int32_t cell = std::isfinite(value) ? GetCellOfCase(c) : -1;
        if (cell >= mCellCount)
            cell = -1;
        const auto index = static_cast<size_t>(c);
        const int32_t oldCell = mCaseCell[index];
        const double oldValue = mCaseValue[index];
        // The comparison goes by bits because NaN never equals itself; with != a case that stays
        // missing would count as changed each time.
        if (cell == oldCell && std::bit_cast<uint64_t>(value) == std::bit_cast<uint64_t>(oldValue))
            continue;
        bool selected = selection && selection->Contains(c);
        if (oldCell >= 0) {
            std::vector<CValue>& values = mCells[static_cast<size_t>(oldCell)].mValues;
            // The search key needs the old value and the case; the selection flag plays no part in
            // the order.
            const CValue key{oldValue, c, false};
            const auto at = std::lower_bound(values.begin(), values.end(), key, ValueLess);
            // Index and cell disagree, so the position of this entry can't be relied on and the
            // caller builds anew.
            if (at == values.end() || at->mCaseIndex != c)
                return false;
            values.erase(at);
            touched[static_cast<size_t>(oldCell)] = true;
        }
        if (cell >= 0) {
            std::vector<CValue>& values = mCells[static_cast<size_t>(cell)].mValues;
            const CValue entry{value, c, selected};
            values.insert(std::lower_bound(values.begin(), values.end(), entry, ValueLess), entry);
            touched[static_cast<size_t>(cell)] = true;
        }
        // The index follows at once, so it names the new place the next time this case changes or
        // is selected.
        mCaseCell[index] = cell;
        mCaseValue[index] = cell >= 0 ? value : zo_UAnalysis::kMissing;
    }
    mPending.clear();
    // Sums and deviation are made again for touched cells only. Their values are still sorted, as
    // both erasing and inserting keep the order.
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (touched[i])
            PrivFinishCell(mCells[i]);
    }
    return true;
}

void zo_CPercentAnalysisEngine::PrivRefreshSelection() {
    zo_CCaseDataNode* source = GetSource();
    const zan_CRunSet* selection = source ? source->GetSelection() : nullptr;
    // With nothing selected, the lookup for each value is skipped.
    const bool any = selection && !selection->IsEmpty();
    for (CCell& cell : mCells) {
        for (CValue& value : cell.mValues)
            value.mSelected = any && selection->Contains(value.mCaseIndex);
    }
    mSelectionValid = true;
    mPendingSelection.clear();
}

// Renews the flags of the given cases alone, each found by binary search. A case listed twice does
// no harm, since it takes the current state both times. False asks the caller to refresh all
// flags.
bool zo_CPercentAnalysisEngine::PrivRefreshSelectionOf(const std::vector<int32_t>& iCases) {
    zo_CCaseDataNode* source = GetSource();
    const zan_CRunSet* selection = source ? source->GetSelection() : nullptr;
    for (int32_t c : iCases) {
        if (c < 0 || c >= static_cast<int32_t>(mCaseCell.size()))
            return false;
        const int32_t cell = mCaseCell[static_cast<size_t>(c)];
        // A case without a value has no entry that could carry a flag.
        if (cell < 0)
            continue;
        std::vector<CValue>& values = mCells[static_cast<size_t>(cell)].mValues;
        const CValue key{mCaseValue[static_cast<size_t>(c)], c, false};
        const auto at = std::lower_bound(values.begin(), values.end(), key, ValueLess);
        if (at == values.end() || at->mCaseIndex != c)
            return false;
        at->mSelected = selection && selection->Contains(c);
    }
    return true;
}

void zo_CPercentAnalysisEngine::PrivFinishCell(CCell& ioCell) {
    // Summed in sorted order, so that moving a value gives the sums a rebuild gives.
    double sum = 0.0;
    double squares = 0.0;
    for (const CValue& value : ioCell.mValues) {
        sum += value.mValue;
        squares += value.mValue * value.mValue;
    }
    const auto n = static_cast<int32_t>(ioCell.mValues.size());
    ioCell.mSum = sum;
    ioCell.mSumOfSquaredValues = squares;
    // For an empty cell this divides 0.0 by 0 and gives NaN, so the mean needs a check before use.
    ioCell.mMean = sum / n;
    ioCell.mStdDev = zo_UAnalysis::StdDevFromSums(n, sum, squares);
}

// The gate in front of all cell access. References are resolved before readiness is tested, and
// the cells are built only when the engine is ready. When nothing has changed, it costs little
// more than the comparisons in BuildCells.
bool zo_CPercentAnalysisEngine::PrivPrepare() {
    ResolveReferences();
    if (!IsReady())
        return false;
    BuildCells();
    return true;
}

zo_CPercentAnalysisEngine::CCell* zo_CPercentAnalysisEngine::PrivCell(int32_t iCell) {
    // The index is tested after preparing, since that may change the number of cells. The returned
    // pointer must not be kept across later changes, because a rebuild or a move alters the values
    // behind it.
    if (!PrivPrepare() || iCell < 0 || iCell >= mCellCount)
        return nullptr;
    return &mCells[static_cast<size_t>(iCell)];
}

int32_t zo_CPercentAnalysisEngine::GetCellCount() {
    return PrivPrepare() ? mCellCount : 0;
}

const zo_CPercentAnalysisEngine::CCell* zo_CPercentAnalysisEngine::GetCell(int32_t iCell) {
    return PrivCell(iCell);
}

double zo_CPercentAnalysisEngine::GetPercentile(int32_t iCell, double iProportion) {
    const CCell* cell = PrivCell(iCell);
    if (!cell || cell->mValues.empty() || std::isnan(iProportion))
        return zo_UAnalysis::kMissing;
    return zo_UAnalysis::QuantileOfSorted(cell->mValues, iProportion);
}

double zo_CPercentAnalysisEngine::GetUpperAdjacentValue(int32_t iCell, double iBound) {
    const CCell* cell = PrivCell(iCell);
    if (!cell)
        return zo_UAnalysis::kMissing;
    // Finds the first value above the bound and steps back one, giving the largest value not above
    // it. With values 1, 3, 7, the bound 5 gives 3 and the bound 3 also gives 3, while 0 has
    // nothing below it and gives missing.
    const auto at =
        std::upper_bound(cell->mValues.begin(), cell->mValues.end(), iBound,
                         [](double iValue, const CValue& iEntry) { return iValue < iEntry.mValue; });
    return at == cell->mValues.begin() ? zo_UAnalysis::kMissing : (at - 1)->mValue;
}

double zo_CPercentAnalysisEngine::GetLowerAdjacentValue(int32_t iCell, double iBound) {
    const CCell* cell = PrivCell(iCell);
    if (!cell)
        return zo_UAnalysis::kMissing;
    // The counterpart: the smallest value not below the bound. With values 1, 3, 7, the bound 5
    // gives 7, and 8 gives missing.
    const auto at =
        std::lower_bound(cell->mValues.begin(), cell->mValues.end(), iBound,
                         [](const CValue& iEntry, double iValue) { return iEntry.mValue < iValue; });
    return at == cell->mValues.end() ? zo_UAnalysis::kMissing : at->mValue;
}

double zo_CPercentAnalysisEngine::NormalScore(int32_t iRank, int32_t iCount) {
    static const zan_CNormalDistribution sStandard(0.0, 1.0);
    // Subtracting a half keeps the proportion strictly between 0 and 1, where the normal quantile
    // is finite. Of 4 values the first stands at 0.125 and the last at 0.875; a single value
    // stands at 0.5 and scores 0.
    return sStandard.Quantile((iRank - 0.5) / iCount);
}

void zo_CPercentAnalysisEngine::GetNormalScoreRange(int32_t iCell, double& oLow, double& oHigh) {
    const CCell* cell = PrivCell(iCell);
    if (!cell || cell->mValues.empty()) {
        oLow = zo_UAnalysis::kMissing;
        oHigh = zo_UAnalysis::kMissing;
        return;
    }
    const auto n = static_cast<int32_t>(cell->mValues.size());
    // Scores rise with rank, so the first and last rank give the range without visiting the
    // values.
    oLow = NormalScore(1, n);
    oHigh = NormalScore(n, n);
}

void zo_CPercentAnalysisEngine::DoToEachValueInCell(int32_t iCell, zo_UAnalysis::CDoToEachValueFunc& iFunc) {
    const CCell* cell = PrivCell(iCell);
    if (!cell)
        return;
    // The loop runs directly over the stored values, so the function must not do anything that
    // makes the engine rebuild or move them meanwhile. The legend is passed as 0 here.
    for (const CValue& value : cell->mValues)
        iFunc(value.mValue, iCell, 0, value.mCaseIndex, value.mSelected);
}

template <class Position>
void zo_CPercentAnalysisEngine::PrivVisitPoints(int32_t iCell, zo_UAnalysis::CDoToEachPairedValueFunc& iFunc,
                                                Position iPosition) {
    const CCell* cell = PrivCell(iCell);
    if (!cell)
        return;
    const auto n = static_cast<int32_t>(cell->mValues.size());
    // Ranks count from 1, as the position functions expect. Equal values get successive ranks in
    // case order, so they appear as separate points and not on top of each other.
    for (int32_t i = 1; i <= n; ++i) {
        const CValue& value = cell->mValues[static_cast<size_t>(i - 1)];
        iFunc(value.mValue, iPosition(i, n), iCell, GetLegendCategoryOfCase(value.mCaseIndex),
              value.mCaseIndex, value.mSelected);
    }
}

template <class Position>
int32_t zo_CPercentAnalysisEngine::PrivFindPoint(int32_t iCell, zo_UAnalysis::CTestEachPairedValueFunc& iFunc,
                                                 Position iPosition) {
    const CCell* cell = PrivCell(iCell);
    if (!cell)
        return -1;
    const auto n = static_cast<int32_t>(cell->mValues.size());
    for (int32_t i = 1; i <= n; ++i) {
        const CValue& value = cell->mValues[static_cast<size_t>(i - 1)];
        // Points are tested with the same ranks and positions as in PrivVisitPoints, so a search
        // meets a point where the visit put it. The result is the case index, not the rank.
        if (iFunc(value.mValue, iPosition(i, n), iCell, value.mSelected))
            return value.mCaseIndex;
    }
    return -1;
}

namespace {

double PercentilePosition(int32_t iRank, int32_t iCount) {
    // The same half-step as in NormalScore, in percent: 4 values stand at 12.5, 37.5, 62.5 and
    // 87.5.
    return 100.0 * (iRank - 0.5) / iCount;
}

} // namespace

void zo_CPercentAnalysisEngine::DoToEachPercentilePointInCell(int32_t iCell,
                                                              zo_UAnalysis::CDoToEachPairedValueFunc& iFunc) {
    PrivVisitPoints(iCell, iFunc, PercentilePosition);
}

void zo_CPercentAnalysisEngine::DoToEachNormalScorePointInCell(
    int32_t iCell, zo_UAnalysis::CDoToEachPairedValueFunc& iFunc) {
    PrivVisitPoints(iCell, iFunc, NormalScore);
}

void zo_CPercentAnalysisEngine::DoToEachPercentilePoint(zo_UAnalysis::CDoToEachPairedValueFunc& iFunc) {
    for (int32_t cell = 0; cell < GetCellCount(); ++cell)
        DoToEachPercentilePointInCell(cell, iFunc);
}

void zo_CPercentAnalysisEngine::DoToEachNormalScorePoint(zo_UAnalysis::CDoToEachPairedValueFunc& iFunc) {
    for (int32_t cell = 0; cell < GetCellCount(); ++cell)
        DoToEachNormalScorePointInCell(cell, iFunc);
}

int32_t zo_CPercentAnalysisEngine::TestEachValueInCell(int32_t iCell,
                                                       zo_UAnalysis::CTestEachValueFunc& iFunc) {
    const CCell* cell = PrivCell(iCell);
    if (!cell)
        return -1;
    // Values are tried in rising order, so the case returned is the one with the lowest accepted
    // value.
    for (const CValue& value : cell->mValues) {
        if (iFunc(value.mValue, iCell, value.mCaseIndex, value.mSelected))
            return value.mCaseIndex;
    }
    return -1;
}

int32_t zo_CPercentAnalysisEngine::FindValueOutside(int32_t iCell, double iLow, double iHigh,
                                                    zo_UAnalysis::CTestEachValueFunc& iFunc) {
    const CCell* cell = PrivCell(iCell);
    if (!cell)
        return -1;
    for (const CValue& value : cell->mValues) {
        // Values equal to a bound count as inside. The test function isn't called for inside
        // values, as the range is checked first.
        if ((value.mValue < iLow || value.mValue > iHigh) &&
            iFunc(value.mValue, iCell, value.mCaseIndex, value.mSelected))
            return value.mCaseIndex;
    }
    return -1;
}

int32_t zo_CPercentAnalysisEngine::FindPercentilePointInCell(int32_t iCell,
                                                             zo_UAnalysis::CTestEachPairedValueFunc& iFunc) {
    return PrivFindPoint(iCell, iFunc, PercentilePosition);
}

int32_t zo_CPercentAnalysisEngine::FindNormalScorePointInCell(int32_t iCell,
                                                              zo_UAnalysis::CTestEachPairedValueFunc& iFunc) {
    return PrivFindPoint(iCell, iFunc, NormalScore);
}

int32_t zo_CPercentAnalysisEngine::FindPercentilePoint(zo_UAnalysis::CTestEachPairedValueFunc& iFunc) {
    for (int32_t cell = 0; cell < GetCellCount(); ++cell) {
        // -1 means that this cell has no match, so the search goes on with the next cell.
        if (const int32_t found = FindPercentilePointInCell(cell, iFunc); found != -1)
            return found;
    }
    return -1;
}

int32_t zo_CPercentAnalysisEngine::FindNormalScorePoint(zo_UAnalysis::CTestEachPairedValueFunc& iFunc) {
    for (int32_t cell = 0; cell < GetCellCount(); ++cell) {
        if (const int32_t found = FindNormalScorePointInCell(cell, iFunc); found != -1)
            return found;
    }
    return -1;
}

void zo_CPercentAnalysisEngine::SelectValueRange(int32_t iCell, double iLow, double iHigh) {
    // Fetched before the selection is rebuilt, so that the flags read below are current.
    const CCell* cell = PrivCell(iCell);
    zo_CCaseDataNode* source = GetSource();
    if (!source)
        return;
    // The new selection starts empty and replaces the old one. It takes the cases in range, bounds
    // included, that were not selected before: with values 1, 2, 3 and 2 selected, the range 1 to
    // 3 leaves 1 and 3 selected. An invalid cell leaves nothing selected.
    zan_CRunSet selection;
    if (cell) {
        for (const CValue& value : cell->mValues) {
            if (!value.mSelected && iLow <= value.mValue && value.mValue <= iHigh)
                selection.Add(value.mCaseIndex);
        }
    }
    source->SetSelection(selection);
}

bool zo_CPercentAnalysisEngine::HasSelectedValueInRange(int32_t iCell, double iLow, double iHigh) {
    const CCell* cell = PrivCell(iCell);
    if (!cell)
        return false;
    for (const CValue& value : cell->mValues) {
        // Relies on the flags that PrivCell has just renewed; both bounds belong to the range.
        if (value.mSelected && iLow <= value.mValue && value.mValue <= iHigh)
            return true;
    }
    return false;
}

void zo_CPercentAnalysisEngine::ToggleValueRange(int32_t iCell, double iLow, double iHigh) {
    const CCell* cell = PrivCell(iCell);
    zo_CCaseDataNode* source = GetSource();
    if (!source)
        return;
    const zan_CRunSet* current = source->GetSelection();
    // Starts from a copy, so cases of other cells and values outside the range keep their state.
    zan_CRunSet selection = current ? *current : zan_CRunSet();
    if (cell) {
        for (const CValue& value : cell->mValues) {
            // Values strictly inside change state, while those exactly on a bound are only ever
            // added. With values 1, 2, 3 all selected and the range 1 to 3, 2 is deselected and 1
            // and 3 stay selected.
            if (iLow < value.mValue && value.mValue < iHigh)
                selection.Toggle(value.mCaseIndex);
            else if ((value.mValue == iLow || value.mValue == iHigh) && !selection.Contains(value.mCaseIndex))
                selection.Add(value.mCaseIndex);
        }
    }
    source->SetSelection(selection);
}
