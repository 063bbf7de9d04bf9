// The Ntigram's engine: each cell's sorted values cut into bins that hold equal shares of them.
#include "zo_CNtigramAnalysisEngine.h"

#include "zo_CDoToEachDistBinFunc.h"
#include "zo_CNominalAnalysisEngine.h"
#include "zo_CTestDistBinFunc.h"
#include "zo_AnalysisCodes.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/formula/functions/zo_UFunctionLibrary.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

/** Appends every finite value to its cell with its case and selection. */
class StashValueInCaseDataVector : public zo_UAnalysis::CDoToEachValueFunc {
public:
    explicit StashValueInCaseDataVector(std::vector<zo_CNtigramAnalysisEngine::CCell>& ioCells)
        : mCells(ioCells) {}
    void operator()(double iValue, int32_t iCell, int32_t /*iLegend*/, int32_t iCase,
                    bool iSelected) override {
        // NaN must stay out of the cells: it compares false with everything, which would break the
        // strict order that the sort and the binary searches rely on.
        if (!std::isfinite(iValue) || iCell < 0 || iCell >= static_cast<int32_t>(mCells.size()))
            return;
        zo_CNtigramAnalysisEngine::CValue value;
        value.mCaseIndex = iCase;
        value.mValue = iValue;
        value.mSelected = iSelected;
        mCells[static_cast<size_t>(iCell)].mValues.push_back(value);
    }

private:
    std::vector<zo_CNtigramAnalysisEngine::CCell>& mCells;
};

/** Values in order, equal values by case, so that every build sorts the same way. A function object, so
    that the sort and the searches inline it. */
struct SValueLess {
    // The tie on the case index also makes each entry's place unique, so a search with a case's
    // old value and index lands exactly on that case's entry, even among equal values.
    bool operator()(const zo_CNtigramAnalysisEngine::CValue& iA,
                    const zo_CNtigramAnalysisEngine::CValue& iB) const {
        if (iA.mValue != iB.mValue)
            return iA.mValue < iB.mValue;
        return iA.mCaseIndex < iB.mCaseIndex;
    }
};
constexpr SValueLess ValueLess;

} // namespace

zo_CNtigramAnalysisEngine::zo_CNtigramAnalysisEngine(uint32_t iDocumentKey)
    : zo_CDistributionAE(iDocumentKey) {}

zo_CNtigramAnalysisEngine::~zo_CNtigramAnalysisEngine() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CNtigramAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CNtigramAnalysisEngine>(iDocumentKey);
}

void zo_CNtigramAnalysisEngine::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                              const std::vector<bool>& iCategorical) {
    zo_CDistributionAE::SetAttributes(iReferences, iCategorical);
    // The cells hold values of the former attributes, so the next update has to read everything
    // again.
    mCellsValid = false;
}

void zo_CNtigramAnalysisEngine::GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole) {
    PrivUpdate();
    oAllWhole = false;
    if (iRole == 0) {
        // The range starts inverted, so the first real edge replaces both ends. If no cell offers
        // an edge, the caller gets low above high, which marks an empty range.
        oLow = std::numeric_limits<double>::infinity();
        oHigh = -std::numeric_limits<double>::infinity();
        for (const CCell& cell : mCells) {
            if (cell.mEdges.empty())
                continue;
            const double first = cell.mEdges.front().mEdge;
            const double last = cell.mEdges.back().mEdge;
            if (!std::isnan(first))
                oLow = std::min(oLow, first);
            if (!std::isnan(last))
                oHigh = std::max(oHigh, last);
        }
    } else if (iRole == 1) {
        oLow = 0.0;
        oHigh = GetMaxBinHeight();
    }
}

void zo_CNtigramAnalysisEngine::Receive(zan_CNotification& ioNotification) {
    const auto* change = ioNotification.GetCode() == zo_kCaseValuesChanged
                             ? dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification)
                             : nullptr;
    // Few changes are cheaper to move one by one than to rebuild. The limit is 64 up to 4096 cases
    // and a 64th of the cases beyond that: 6400 cases allow 100 pending ones. The sum below is
    // made in 64 bits so that a large count cannot overflow it.
    const int64_t limit = std::max<int64_t>(64, static_cast<int64_t>(mCaseCell.size()) / 64);
    // Queuing makes sense only on top of valid cells, since stale ones are read afresh anyway. Any
    // other notification, a selection change among them, ends in the else branch, because the
    // cells also store selection flags and selected weights.
    if (mCellsValid && change && !IsWholeColumnChange() && !IsFromRootOnly(ioNotification) &&
        change->GetFirst() >= 0 && change->GetCount() >= 0 &&
        static_cast<int64_t>(mPending.size()) + change->GetCount() <= limit) {
        for (int32_t i = 0; i < change->GetCount(); ++i)
            mPending.push_back(change->GetFirst() + i);
    } else {
        mCellsValid = false;
    }
    // The base class comes last, so whatever it sets off already finds the cells marked stale or
    // the changed cases queued.
    zo_CDistributionAE::Receive(ioNotification);
}

double zo_CNtigramAnalysisEngine::GetBinEdge(int32_t iCell, int32_t iBin, int32_t iWhich) {
    const CCell* cell = PrivCell(iCell);
    if (!cell || (iWhich != 1 && iWhich != 2))
        return zo_UAnalysis::kMissing;
    // Bin b lies between edges b and b + 1, so k bins need k + 1 edges and the high edge of one
    // bin is the low edge of the next.
    const int32_t edge = iBin + (iWhich == 2 ? 1 : 0);
    if (edge < 0 || edge >= static_cast<int32_t>(cell->mEdges.size()))
        return zo_UAnalysis::kMissing;
    return cell->mEdges[static_cast<size_t>(edge)].mEdge;
}

double zo_CNtigramAnalysisEngine::GetBinValue(int32_t iCell, int32_t /*iBin*/) {
    const CCell* cell = PrivCell(iCell);
    if (!cell || cell->mEdges.size() < 2)
        return zo_UAnalysis::kMissing;
    // The share need not be whole: 12 values in 5 bins give 2.4 per bin, and a value on a boundary
    // is split between two bins.
    return static_cast<double>(cell->mValues.size()) / static_cast<double>(cell->mEdges.size() - 1);
}

int32_t zo_CNtigramAnalysisEngine::GetBinCount(int32_t iCell) {
    const CCell* cell = PrivCell(iCell);
    return cell ? static_cast<int32_t>(cell->mEdges.size()) - 1 : 0;
}

void zo_CNtigramAnalysisEngine::SetBinCount(int32_t iCell, int32_t iCount) {
    CCell* cell = PrivCell(iCell);
    if (!cell)
        return;
    // The upper limit is applied first and the lower one last, so a cell without values still gets
    // 1 and not 0. With 12 values, a request for 20 gives 12 and a request for 0 gives 1.
    const int32_t count = std::max(std::min(iCount, static_cast<int32_t>(cell->mValues.size())), 1);
    // The request is compared after limiting it, so asking for more bins than there are values
    // sends nothing once the limit is reached.
    if (count == GetBinCount(iCell))
        return;
    cell->mBinCount = count;
    // Marked stale before the broadcast, so a listener that asks for bins straight away gets the
    // new ones.
    mCellsValid = false;
    BroadcastCode(zo_kEngineChangedCode);
}

void zo_CNtigramAnalysisEngine::DragBinEdge(int32_t iCell, int32_t& ioBin, int32_t iWhich, double iPosition) {
    int32_t change = 0;
    // For a bin from 10 to 20, its low edge dragged to 12 adds a bin and dragged to 8 removes one;
    // the high edge works the other way round. If the edge is NaN both comparisons fail and
    // nothing changes. The bin number is left as it came in.
    if (iWhich == 1) {
        const double edge = GetBinEdge(iCell, ioBin, 1);
        change = iPosition > edge ? 1 : (iPosition < edge ? -1 : 0);
    } else if (iWhich == 2) {
        const double edge = GetBinEdge(iCell, ioBin, 2);
        change = iPosition < edge ? 1 : (iPosition > edge ? -1 : 0);
    }
    if (change != 0)
        ChangeBinCount(iCell, change);
}

void zo_CNtigramAnalysisEngine::ShiftBins(double iOffset) {
    if (iOffset == 0.0)
        return;
    RebuildBins();
    BroadcastCode(zo_kEngineChangedCode);
}

// The shared walk behind drawing, searching and measuring. It brings the cells up to date first,
// then hands each bin to the visitor, which returns true to stop the walk; that true is passed on
// to the caller.
template <class Visit> bool zo_CNtigramAnalysisEngine::PrivVisitBins(Visit iVisit) {
    PrivUpdate();
    for (size_t c = 0; c < mCells.size(); ++c) {
        const CCell& cell = mCells[c];
        if (cell.mEdges.size() < 2)
            continue;
        const auto bins = static_cast<int32_t>(cell.mEdges.size()) - 1;
        const double per = static_cast<double>(cell.mValues.size()) / bins;
        for (int32_t b = 0; b < bins; ++b) {
            const double low = cell.mEdges[static_cast<size_t>(b)].mEdge;
            const double high = cell.mEdges[static_cast<size_t>(b) + 1].mEdge;
            // Repeated values can put two neighbouring edges at the same place. The width is then
            // 0 and the height infinite, or NaN for a selected weight of 0, so visitors must be
            // ready for heights that are not finite.
            const double width = high - low;
            // Height times width gives back the number of values: 12 values in 4 bins make 3 per
            // bin, and a bin 2 wide gets height 1.5. The selected height uses the same width, so
            // the two can be compared.
            if (iVisit(static_cast<int32_t>(c), b, low, high, per / width,
                       cell.mEdges[static_cast<size_t>(b)].mSelectedWeight / width))
                return true;
        }
    }
    return false;
}

void zo_CNtigramAnalysisEngine::DoToEachBin(zo_CDoToEachDistBinFunc& iFunc) {
    PrivVisitBins(
        [&](int32_t iCell, int32_t iBin, double iLow, double iHigh, double iHeight, double iSelected) {
            iFunc(iCell, iBin, iLow, iHigh, iHeight, iSelected);
            return false;
        });
}

bool zo_CNtigramAnalysisEngine::FindBin(int32_t& oCell, int32_t& oBin, zo_CTestDistBinFunc& iFunc) {
    // Set before the walk, so both stay -1 when there are no bins or the test accepts none.
    oCell = -1;
    oBin = -1;
    return PrivVisitBins(
        [&](int32_t iCell, int32_t iBin, double iLow, double iHigh, double iHeight, double iSelected) {
            if (!iFunc(iCell, iBin, iLow, iHigh, iHeight, iSelected))
                return false;
            oCell = iCell;
            oBin = iBin;
            return true;
        });
}

double zo_CNtigramAnalysisEngine::GetMaxBinHeight() {
    double most = 0.0;
    PrivVisitBins([&](int32_t, int32_t, double, double, double iHeight, double) {
        // Bins of zero width are infinitely tall; counting them would make the axis range of
        // GetRange useless.
        if (std::isfinite(iHeight) && iHeight >= most)
            most = iHeight;
        return false;
    });
    return most;
}

void zo_CNtigramAnalysisEngine::SelectBin(int32_t iCell, int32_t iBin) {
    PrivChangeSelection(iCell, iBin, true);
}

void zo_CNtigramAnalysisEngine::DeselectBin(int32_t iCell, int32_t iBin) {
    PrivChangeSelection(iCell, iBin, false);
}

// Reads all values again but keeps each cell's bin count. The order matters: the cells are
// emptied, filled in one visit, then sorted and binned, and last the case index is made from the
// finished cells.
void zo_CNtigramAnalysisEngine::RebuildBins() {
    for (size_t c = 0; c < mCells.size(); ++c) {
        mCells[c].mValues.clear();
        // Limited to 0 from below, because a negative count turned into size_t would ask for an
        // enormous reservation.
        mCells[c].mValues.reserve(static_cast<size_t>(std::max(GetCellCaseCount(static_cast<int32_t>(c)), 0)));
    }
    StashValueInCaseDataVector stash(mCells);
    DoToEachValue(stash);
    for (CCell& cell : mCells)
        PrivBuildCell(cell);
    // The visit has just read the current values, so the queued changes are already in the cells.
    mPending.clear();
    const int32_t cases = GetSource() ? std::max(GetSource()->GetCaseCount(), 0) : 0;
    // The reverse index that PrivApplyPending needs: for each case the cell and the exact value
    // under which it was filed. Cases without a usable value keep -1.
    mCaseCell.assign(static_cast<size_t>(cases), -1);
    mCaseValue.assign(static_cast<size_t>(cases), zo_UAnalysis::kMissing);
    for (size_t c = 0; c < mCells.size(); ++c)
        for (const CValue& value : mCells[c].mValues)
            if (value.mCaseIndex >= 0 && value.mCaseIndex < cases) {
                mCaseCell[static_cast<size_t>(value.mCaseIndex)] = static_cast<int32_t>(c);
                mCaseValue[static_cast<size_t>(value.mCaseIndex)] = value.mValue;
            }
}

const zo_CNtigramAnalysisEngine::CCell* zo_CNtigramAnalysisEngine::GetCell(int32_t iCell) const {
    // Unlike PrivCell this doesn't update first, so it shows the cells as last built. The pointer
    // holds only until the cells are replaced.
    return iCell >= 0 && iCell < static_cast<int32_t>(mCells.size()) ? &mCells[static_cast<size_t>(iCell)]
                                                                     : nullptr;
}

void zo_CNtigramAnalysisEngine::WriteLevel(zan_CWriteStream& ioStream) const {
    // The layout must match ReadLevel and GetLevelSize: the number of cells, then one bin count
    // per cell, four bytes each. Three cells take 16 bytes.
    ioStream.WriteInt32(static_cast<int32_t>(mCells.size()));
    for (const CCell& cell : mCells)
        ioStream.WriteInt32(cell.mBinCount);
}

void zo_CNtigramAnalysisEngine::ReadLevel(zan_CReadStream& ioStream) {
    if (ioStream.GetSink().GetReadableCount() < 4)
        throw zan_XFormatError("zo_CNtigramAnalysisEngine: short cell level");
    const int32_t count = ioStream.ReadInt32();
    // The bytes are divided instead of multiplying the count by 4, so a huge count cannot overflow
    // its way past the check. It also limits how many cells are allocated below.
    if (count < 0 || count > ioStream.GetSink().GetReadableCount() / 4)
        throw zan_XFormatError("zo_CNtigramAnalysisEngine: bad cell count");
    // Cells come back with nothing but their bin counts. These survive the next update only if the
    // number of cells still equals the number of categories.
    mCells.assign(static_cast<size_t>(count), CCell());
    for (CCell& cell : mCells)
        cell.mBinCount = ioStream.ReadInt32();
    mCellsValid = false;
    BroadcastCode(zo_kEngineChangedCode);
}

void zo_CNtigramAnalysisEngine::PrivUpdate() {
    ResolveReferences();
    // Moving the queued cases is tried first; if that fails, the cells are taken as stale and
    // rebuilt below.
    if (mCellsValid && !mPending.empty() && !PrivApplyPending())
        mCellsValid = false;
    // While the engine isn't ready the cells stay invalid, so a later call tries again.
    if (mCellsValid || !IsReady())
        return;
    // Without categories there is still one cell, which holds all values.
    const auto categories = static_cast<size_t>(std::max(GetCellAxisEngine()->GetCategoryCount(), 1));
    // With another number of categories the old bin counts no longer belong to particular cells,
    // so all are made new. With the same number they are kept, including those just read from a
    // document.
    if (categories != mCells.size())
        mCells.assign(categories, CCell());
    if (GetCaseCount() > 0)
        RebuildBins();
    else
        mCells.clear();
    mCellsValid = true;
}

bool zo_CNtigramAnalysisEngine::PrivApplyPending() {
    // A case changed several times is handled once, with its current value: 7, 3, 7 becomes 3, 7.
    std::sort(mPending.begin(), mPending.end());
    mPending.erase(std::unique(mPending.begin(), mPending.end()), mPending.end());
    // Taken out of the member first, so the queue is empty on every way out, including the
    // failures that lead to a rebuild.
    const std::vector<int32_t> pending = std::move(mPending);
    mPending.clear();
    zo_CAttributeReference reference;
    GetRoleAttributeRef(0, reference);
    zo_CCaseDataNode* source = GetSource();
    // The reverse index is addressed by case number, so it is useless once the number of cases has
    // changed.
    if (!reference.IsResolved() || !source || !IsReady() ||
        static_cast<int32_t>(mCaseCell.size()) != source->GetCaseCount())
        return false;
    const zan_CRunSet* selection = source->GetSelection();
    const bool anySelected = selection && !selection->IsEmpty();
    std::vector<bool> touched(mCells.size(), false);
    zo_CAttributeValue read;
    for (int32_t c : pending) {
        if (c < 0 || c >= static_cast<int32_t>(mCaseCell.size()))
            continue;
        read.Clear();
        source->GetCaseValue(c, reference, read);
        const double value = read.IsNumber() ? read.GetDouble() : zo_UAnalysis::kMissing;
        int32_t cell = std::isfinite(value) ? GetCellOfCase(c) : -1;
        // The case belongs to a category for which no cell exists yet; only a rebuild can add one.
        if (cell >= static_cast<int32_t>(mCells.size()))
            return false;
        const auto index = static_cast<size_t>(c);
        const int32_t oldCell = mCaseCell[index];
        const double oldValue = mCaseValue[index];
        // The bits are compared because NaN is not equal to itself: a case that was missing and
        // still is would otherwise look changed. The cell is compared too, since a case may change
        // category with its value unchanged.
        if (cell == oldCell && std::bit_cast<uint64_t>(value) == std::bit_cast<uint64_t>(oldValue))
            continue;
        // The old entry is found by the value it was filed under, not by the new one. If it isn't
        // there, index and cell disagree and the caller rebuilds, so cells already altered by this
        // loop do no harm.
        if (oldCell >= 0) {
            std::vector<CValue>& values = mCells[static_cast<size_t>(oldCell)].mValues;
            CValue key;
            key.mCaseIndex = c;
            key.mValue = oldValue;
            const auto at = std::lower_bound(values.begin(), values.end(), key, ValueLess);
            if (at == values.end() || at->mCaseIndex != c)
                return false;
            values.erase(at);
            touched[static_cast<size_t>(oldCell)] = true;
        }
        if (cell >= 0) {
            std::vector<CValue>& values = mCells[static_cast<size_t>(cell)].mValues;
            CValue entry;
            entry.mCaseIndex = c;
            entry.mValue = value;
            entry.mSelected = anySelected && selection->Contains(c);
            // Inserted at its sorted place, which lets the cell be binned below without sorting.
            values.insert(std::lower_bound(values.begin(), values.end(), entry, ValueLess), entry);
            touched[static_cast<size_t>(cell)] = true;
        }
        mCaseCell[index] = cell;
        mCaseValue[index] = cell >= 0 ? value : zo_UAnalysis::kMissing;
    }
    // Edges and weights depend on all values of a cell, so a touched cell is binned anew; the
    // others keep their bins.
    for (size_t i = 0; i < mCells.size(); ++i)
        if (touched[i])
            PrivBuildCell(mCells[i], true);
    return true;
}

void zo_CNtigramAnalysisEngine::PrivBuildCell(CCell& ioCell, bool iSorted) {
    // An empty cell returns before its bin count is limited, so the count chosen for it is kept
    // until values arrive.
    const auto n = static_cast<int32_t>(ioCell.mValues.size());
    if (n == 0)
        return;
    // A bin count read from a document may be anything; a cell has at least one bin.
    const int32_t k = std::max(std::min(ioCell.mBinCount, n), 1);
    // The limited count is stored back. A cell cut to 3 bins because it had 3 values stays at 3
    // when more values come in.
    ioCell.mBinCount = k;
    ioCell.mEdges.assign(static_cast<size_t>(k) + 1, CEdge());
    // All percentiles of a single value coincide, which would give a bin without width. It gets a
    // bin of width 1 around it instead: the value 7 lies in 6.5 to 7.5 with height 1.
    if (n == 1) {
        CValue& value = ioCell.mValues.front();
        ioCell.mEdges[0].mEdge = value.mValue - 0.5;
        ioCell.mEdges[1].mEdge = value.mValue + 0.5;
        value.mBin = 0;
        value.mFraction = 1.0;
        if (value.mSelected)
            ioCell.mEdges[0].mSelectedWeight = 1.0;
        return;
    }
    if (!iSorted)
        std::sort(ioCell.mValues.begin(), ioCell.mValues.end(), ValueLess);
    for (int32_t j = 0; j <= k; ++j)
        ioCell.mEdges[static_cast<size_t>(j)].mEdge =
            zo_UAnalysis::QuantileOfSorted(ioCell.mValues, static_cast<double>(j) / k);
    // Since k is at most n, a bin's share is at least 1, so one value can cross at most one
    // boundary. With 5 values in 2 bins the share is 2.5: the third value brings the total to 3,
    // leaves half of itself in bin 0 and carries 0.5 into bin 1, which the last two values then
    // fill to 2.5.
    const double per = static_cast<double>(n) / k;
    double total = 0.0;
    int32_t bin = 0;
    for (CValue& value : ioCell.mValues) {
        // Rounding may leave the last values past a full last bin: they stay in it.
        bin = std::min(bin, k - 1);
        value.mBin = bin;
        value.mFraction = 1.0;
        total += 1.0;
        if (value.mSelected)
            ioCell.mEdges[static_cast<size_t>(bin)].mSelectedWeight += 1.0;
        if (total >= per) {
            const double over = total - per;
            value.mFraction = 1.0 - over;
            if (value.mSelected) {
                ioCell.mEdges[static_cast<size_t>(bin)].mSelectedWeight -= over;
                // Plain assignment is enough, as the next bin has received nothing yet. After the
                // last bin this writes to the final edge, which exists because there are k + 1 of
                // them.
                ioCell.mEdges[static_cast<size_t>(bin) + 1].mSelectedWeight = over;
            }
            ++bin;
            total = over;
        }
    }
}

void zo_CNtigramAnalysisEngine::PrivChangeSelection(int32_t iCell, int32_t iBin, bool iAdd) {
    zo_CCaseDataNode* source = GetSource();
    // The cell is fetched through PrivCell so that the bin numbers compared below match the
    // current data.
    const CCell* cell = PrivCell(iCell);
    if (!source || !cell)
        return;
    const zan_CRunSet* current = source->GetSelection();
    zan_CRunSet selection = current ? *current : zan_CRunSet();
    for (const CValue& value : cell->mValues) {
        // A value split by a boundary carries the number of the bin it starts in, so it is
        // selected with that bin and not with the next.
        if (value.mBin != iBin)
            continue;
        if (iAdd)
            selection.Add(value.mCaseIndex);
        else
            selection.Remove(value.mCaseIndex);
    }
    // The whole set is handed over once. It began as a copy of the current selection, so cases
    // outside this bin keep their state.
    source->SetSelection(selection);
}

zo_CNtigramAnalysisEngine::CCell* zo_CNtigramAnalysisEngine::PrivCell(int32_t iCell) {
    // Queries and changes of one cell see the bins of the latest bin counts and data.
    PrivUpdate();
    // Tested after the update, which can change the number of cells.
    return iCell >= 0 && iCell < static_cast<int32_t>(mCells.size()) ? &mCells[static_cast<size_t>(iCell)]
                                                                     : nullptr;
}
