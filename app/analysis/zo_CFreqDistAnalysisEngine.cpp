// The histogram's engine: counts of one numeric attribute in bins of equal width, per cell.
#include "zo_CFreqDistAnalysisEngine.h"

#include "zo_CDoToEachDistBinFunc.h"
#include "zo_CNominalAnalysisEngine.h"
#include "zo_CTestDistBinFunc.h"
#include "zo_UAxisSteps.h"
#include "zo_AnalysisCodes.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseIterator.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/** floor((value - start) / width) as a bin index; -1 outside the bins or on a lattice that is not finite. */
int32_t BinOf(double iValue, double iStart, double iWidth, int32_t iBinCount) {
    // The quotient is floored, not truncated: with start 0 and width 2, 5 gives bin 2, while -0.5
    // gives -1 and is rejected instead of landing in bin 0.
    const double k = std::floor((iValue - iStart) / iWidth);
    // The range test is made on the double, so NaN and infinite quotients fail it and the cast
    // cannot overflow.
    return k >= 0.0 && k < iBinCount ? static_cast<int32_t>(k) : -1;
}

/** Counts each value in the bin of its cell. */
class CStashValueInBin : public zo_UAnalysis::CDoToEachValueFunc {
public:
    // The table is held by reference and must outlive the visitor; its counts are added to, so the
    // caller zeroes them first.
    CStashValueInBin(double iStart, double iWidth, int32_t iBinCount,
                     std::vector<std::vector<zo_CFreqDistAnalysisEngine::CBin>>& ioBins)
        : mStart(iStart), mWidth(iWidth), mBinCount(iBinCount), mBins(ioBins) {}
    void operator()(double iValue, int32_t iCell, int32_t /*iLegend*/, int32_t /*iCase*/,
                    bool iSelected) override {
        Count(iValue, iCell, iSelected);
    }
    // Apart from the visitor's call operator, so that FillBins can count a value directly.
    void Count(double iValue, int32_t iCell, bool iSelected) {
        const int32_t k = BinOf(iValue, mStart, mWidth, mBinCount);
        if (k < 0 || iCell < 0 || iCell >= static_cast<int32_t>(mBins.size()))
            return;
        std::vector<zo_CFreqDistAnalysisEngine::CBin>& cell = mBins[static_cast<size_t>(iCell)];
        const auto bin = static_cast<size_t>(k);
        // The cell's own size is tested as well as the bin count, so a table whose row is shorter
        // than the count is never written past its end.
        if (bin >= cell.size())
            return;
        ++cell[bin].mCount;
        if (iSelected)
            ++cell[bin].mSelectedCount;
    }

private:
    double mStart;
    double mWidth;
    int32_t mBinCount;
    std::vector<std::vector<zo_CFreqDistAnalysisEngine::CBin>>& mBins;
};

/** Adds (0), removes (1) or toggles (2) the cases of one bin of one cell in a run set. */
class SetSelectionIfInBin : public zo_UAnalysis::CDoToEachValueFunc {
public:
    SetSelectionIfInBin(int32_t iCell, int32_t iBin, double iStart, double iWidth, zan_CRunSet& ioSelection,
                        int32_t iMode)
        : mCell(iCell), mBin(iBin), mStart(iStart), mWidth(iWidth), mSelection(ioSelection), mMode(iMode) {}
    void operator()(double iValue, int32_t iCell, int32_t /*iLegend*/, int32_t iCase,
                    bool /*iSelected*/) override {
        // No upper limit on the bin is needed here because the index is only compared, not used to
        // reach into the table.
        if (iCell != mCell || BinOf(iValue, mStart, mWidth, std::numeric_limits<int32_t>::max()) != mBin)
            return;
        if (mMode == 0)
            mSelection.Add(iCase);
        else if (mMode == 1)
            mSelection.Remove(iCase);
        else
            mSelection.Toggle(iCase);
    }

private:
    int32_t mCell;
    int32_t mBin;
    double mStart;
    double mWidth;
    zan_CRunSet& mSelection;
    int32_t mMode;
};

// The finite test comes first because floor leaves an infinity unchanged, which would then pass as
// whole.
bool IsWhole(double iValue) {
    return std::isfinite(iValue) && std::floor(iValue) == iValue;
}

/** Whether a notifying double moved from one value to the other; NaN stays NaN. */
bool Moved(double iFrom, double iTo) {
    // NaN differs from itself, so a plain comparison would report a move from NaN to NaN; a move
    // from NaN to a number still counts.
    return iFrom != iTo && !(std::isnan(iFrom) && std::isnan(iTo));
}

} // namespace

namespace {

// A depth held for the guard's life: the engine setting, counting or announcing its own bins.
class COwnSetting {
public:
    // A depth instead of a flag, so that guards may nest: an inner one ending does not end the
    // outer one. The destructor lowers it on early returns and exceptions too.
    explicit COwnSetting(int32_t& ioDepth) : mDepth(ioDepth) { ++mDepth; }
    ~COwnSetting() { --mDepth; }
    // A copy would lower the depth a second time for a single raise.
    COwnSetting(const COwnSetting&) = delete;
    COwnSetting& operator=(const COwnSetting&) = delete;

private:
    int32_t& mDepth;
};

} // namespace

// Start 0 and width 1 are only placeholders: mBinsInitialized stays false, so the first attributes
// or the first count with cases replace them by the default bins.
zo_CFreqDistAnalysisEngine::zo_CFreqDistAnalysisEngine(uint32_t iDocumentKey)
    : zo_CDistributionAE(iDocumentKey), mBinStart(std::make_unique<zan_LNotifyingValue<double>>()),
      mBinWidth(std::make_unique<zan_LNotifyingValue<double>>()) {
    ListenTo(*mBinStart, zan_kValueChangedCode);
    ListenTo(*mBinWidth, zan_kValueChangedCode);
    mBinStart->StoreValue(0.0);
    mBinWidth->StoreValue(1.0);
}

// Listening ends here, in the body, because the two values are members and are destroyed right
// after it.
zo_CFreqDistAnalysisEngine::~zo_CFreqDistAnalysisEngine() {
    StopListeningToAll(mBinStart.get());
    StopListeningToAll(mBinWidth.get());
}

std::unique_ptr<zo_CAnalysisEngine> zo_CFreqDistAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CFreqDistAnalysisEngine>(iDocumentKey);
}

void zo_CFreqDistAnalysisEngine::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                               const std::vector<bool>& iCategorical) {
    zo_CDistributionAE::SetAttributes(iReferences, iCategorical);
    // Bins already chosen or read survive a change of attributes. Without cases ComputeDefaultBins
    // leaves the flag false, and PrivCountBins tries again later.
    if (!mBinsInitialized)
        ComputeDefaultBins();
}

// This is the span of the bins, not of the data: start 10, width 5 and 4 bins give 10 to 30.
// Methods here that need the data's own range therefore call zo_CAnalysisEngine::GetRange by its
// qualified name. A role other than 0 or 1 leaves the outputs untouched.
void zo_CFreqDistAnalysisEngine::GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole) {
    ComputeBins();
    if (iRole == 0) {
        const double start = GetBinStart();
        const double width = GetBinWidth();
        oLow = start;
        oHigh = start + width * mBinCount;
        oAllWhole = IsWhole(start) && IsWhole(width);
    } else if (iRole == 1) {
        oLow = 0.0;
        oHigh = GetMaxCount();
        oAllWhole = true;
    }
}

void zo_CFreqDistAnalysisEngine::Receive(zan_CNotification& ioNotification) {
    const zan_MNotifier* sender = ioNotification.GetSender();
    // The engine's own choice of bins, which it counts with already.
    if (mAnnouncing > 0 && (sender == mBinStart.get() || sender == mBinWidth.get()))
        return;
    // Set before any branch, so that whoever hears the broadcasts below and asks for a count gets
    // a fresh one.
    mCountsValid = false;
    if (ioNotification.GetCode() == zan_kValueChangedCode) {
        if (sender == mBinWidth.get() && GetCaseCount() > 0 &&
            (!(mBinWidth->GetValue() > 0.0) || PrivNeedsTooManyBins())) {
            // An unusable typed width, or one too narrow for the data, is replaced at once, so that the
            // fields showing it follow.
            ComputeDefaultBins();
            // The width can still be unusable when the data has no range, as ComputeDefaultBins
            // then changes nothing; the code below handles that case.
            if (mBinWidth->GetValue() > 0.0) {
                // Unlike the announcement inside ComputeDefaultBins, these are sent without
                // mAnnouncing raised, so the engine hears them too: Receive runs again with a
                // usable width and carries on from there.
                mBinStart->BroadcastCode(mBinStart->GetValueChangeCode());
                mBinWidth->BroadcastCode(mBinWidth->GetValueChangeCode());
                return;
            }
        }
        if (sender == mBinStart.get() || sender == mBinWidth.get()) {
            // A typed width or start realigns the start to the data: stored and announced here, so that
            // the fields show the start the bins use.
            double start = 0.0;
            double count = 0.0;
            // While one of the engine's own setters runs, the start is left as it was set, since
            // that setter recounts and announces when it is done.
            if (mOwnSettings == 0 && GetCaseCount() > 0 && mBinWidth->GetValue() > 0.0 &&
                PrivAlignBins(start, count) && start != mBinStart->GetValue()) {
                // Storing the aligned start notifies again. That second pass finds the start in
                // place and sends the engine change, so this one stops here.
                mBinStart->SetValue(start);
                return;
            }
            BroadcastCode(zo_kEngineChangedCode);
            return;
        }
    }
    zo_CDistributionAE::Receive(ioNotification);
}

void zo_CFreqDistAnalysisEngine::Read(zan_CReadStream& ioStream) {
    zo_CDistributionAE::Read(ioStream);
    // The bins are made for the count read; bins of that count already held are kept with it.
    SetBinCount(mBinCount);
    // FillBins counts with the bins exactly as read and does not mark the counts valid; realigning
    // to the data is left to the next ComputeBins.
    if (GetSource()) {
        FillBins();
        BroadcastCode(zo_kEngineChangedCode);
    }
}

// The cell plays no part because all cells share one start and width. With start 10 and width 5,
// bin 2 has edges 20 and 25. ComputeBins runs first because it may move the start.
double zo_CFreqDistAnalysisEngine::GetBinEdge(int32_t /*iCell*/, int32_t iBin, int32_t iSide) {
    ComputeBins();
    if (iSide == 1)
        return GetBinStart() + iBin * GetBinWidth();
    if (iSide == 2)
        return GetBinStart() + (iBin + 1) * GetBinWidth();
    return zo_UAnalysis::kMissing;
}

double zo_CFreqDistAnalysisEngine::GetCountInBin(int32_t iCell, int32_t iBin) {
    ComputeBins();
    if (iCell < 0 || iCell >= static_cast<int32_t>(mBins.size()))
        return 0.0;
    const std::vector<CBin>& cell = mBins[static_cast<size_t>(iCell)];
    if (iBin < 0 || iBin >= static_cast<int32_t>(cell.size()))
        return 0.0;
    return cell[static_cast<size_t>(iBin)].mCount;
}

// Not a plain getter: replacing the width also changes the start and can rebuild the table, so
// read the width before the start where both must match. Without cases the width held is returned
// as it is.
double zo_CFreqDistAnalysisEngine::GetBinWidth() {
    if (mBinWidth->GetValue() <= 0.0)
        ComputeDefaultBins();
    return mBinWidth->GetValue();
}

// The guard keeps Receive from realigning the start while it is stored. The recount uses the start
// exactly as given, and the next query that finds the counts stale moves it by whole widths.
void zo_CFreqDistAnalysisEngine::SetBinStart(double iStart) {
    const COwnSetting own(mOwnSettings);
    mBinStart->SetValue(iStart);
    FillBins();
    BroadcastCode(zo_kEngineChangedCode);
}

void zo_CFreqDistAnalysisEngine::SetBinWidth(double iWidth) {
    const COwnSetting own(mOwnSettings);
    mBinWidth->SetValue(iWidth);
    FillBins();
    BroadcastCode(zo_kEngineChangedCode);
}

// Resizes all bins while the opposite edge of the dragged bin stays put. With data from 3 to 45,
// start 0 and width 10, dragging the lower edge of bin 1 from 10 to 8 keeps its upper edge at 20:
// the width becomes 12, the start -4, the bin count 6, and the bin's index remains 1.
void zo_CFreqDistAnalysisEngine::DragBinEdge(int32_t& ioBin, int32_t iSide, double iX) {
    // The bins as shown, which the index passed in names: realigned, if the last step left them stale.
    ComputeBins();
    const COwnSetting own(mOwnSettings);
    const double start = GetBinStart();
    const double width = mBinWidth->GetValue();
    double x = iX;
    double newWidth;
    if (iSide == 1) {
        newWidth = start + (ioBin + 1) * width - x;
    } else if (iSide == 2) {
        const double lower = start + ioBin * width;
        newWidth = x - lower;
        // From here on x is the lower edge of the dragged bin for either side, so the rest needs
        // no case for the side.
        x = lower;
    } else {
        return;
    }
    double low = 0.0;
    double high = 0.0;
    bool allWhole = false;
    // The range of the data, not the span of the bins that the override would give.
    zo_CAnalysisEngine::GetRange(0, low, high, allWhole);
    if (low > high)
        return;
    const double range = high - low;
    // The negated comparison also refuses NaN. A width above the data's range plus 1 is refused,
    // except when all values are equal and the range is 0.
    if (!(newWidth > 0.0) || newWidth == width || (range != 0.0 && newWidth > range + 1.0))
        return;
    mBinWidth->SetValue(newWidth);
    // Read back instead of using newWidth, because Receive replaces a width that needs too many
    // bins while it is being stored.
    double w = GetBinWidth();
    // Counts the widths from x down to a start just below the smallest value, keeping x on an
    // edge. With x 8, low 3 and width 12, k is 1 and the start is -4.
    const double k = std::floor((x - low) / w) + 1.0;
    const double newStart = x - k * w;
    mBinStart->SetValue(newStart);
    double n = std::ceil((high - newStart) / w) + 1.0;
    if (n > kMaxBinCount) {
        n = kMaxBinCount;
        // The factor is 1/999: 999 widths reach from the new start to the highest value, and the
        // thousandth bin lies beyond it.
        mBinWidth->SetValue((high - newStart) * 0.001001001001001001);
    } else if (!(n > 0.0)) {
        n = 1.0;
        mBinWidth->SetValue(high - newStart);
    }
    SetBinCount(static_cast<int32_t>(n));
    // The dragged bin's index under the bins of the next count, which realigns the start to the widened
    // range, so that the next step drags the same edge.
    double alignedStart = GetBinStart();
    double alignedCount = 0.0;
    if (!PrivAlignBins(alignedStart, alignedCount))
        alignedStart = GetBinStart();
    w = mBinWidth->GetValue();
    // The quotient is whole but for rounding error, so it is rounded: 0.9999 must give bin 1, not
    // 0. The next line checks the range before the cast.
    const double bin = std::round((x - alignedStart) / w);
    ioBin = bin >= 0.0 && bin < kMaxBinCount ? static_cast<int32_t>(bin) : 0;
    FillBins();
    BroadcastCode(zo_kEngineChangedCode);
}

// Only the shift's remainder after whole widths shows. With low 2, start 0 and width 5, a delta of
// 8 gives 8, which is brought back by one width to 3; the next ComputeBins moves it to -2, so that
// the first bin holds the 2.
void zo_CFreqDistAnalysisEngine::ShiftBins(double iDelta) {
    const COwnSetting own(mOwnSettings);
    double low = 0.0;
    double high = 0.0;
    bool allWhole = false;
    zo_CAnalysisEngine::GetRange(0, low, high, allWhole);
    mBinStart->SetValue(GetBinStart() + iDelta);
    const double w = GetBinWidth();
    if (low <= high) {
        const double k = std::trunc((GetBinStart() - low) / w);
        // Skipped for an infinite or NaN quotient, which would spoil the start.
        if (std::isfinite(k))
            mBinStart->SetValue(GetBinStart() - k * w);
        PrivSetBinCount(std::trunc((high - GetBinStart()) / w + 1.0));
    }
    FillBins();
    BroadcastCode(zo_kEngineChangedCode);
}

void zo_CFreqDistAnalysisEngine::DoToEachBin(zo_CDoToEachDistBinFunc& iFunc) {
    ComputeBins();
    const double start = GetBinStart();
    const double width = GetBinWidth();
    for (size_t c = 0; c < mBins.size(); ++c) {
        const auto cell = static_cast<int32_t>(c);
        for (size_t b = 0; b < mBins[c].size(); ++b) {
            // Each edge is multiplied out from the start instead of summed up, so rounding errors
            // do not build up over many bins. Start and width were read once, so a visitor should
            // not change the bins during the visit.
            const double lower = start + static_cast<double>(b) * width;
            iFunc(cell, static_cast<int32_t>(b), lower, lower + width,
                  GetScaledCount(cell, mBins[c][b].mCount), GetScaledCount(cell, mBins[c][b].mSelectedCount));
        }
    }
}

// Searches cell by cell and, within a cell, from the lowest bin up; the first hit ends the search.
bool zo_CFreqDistAnalysisEngine::FindBin(int32_t& oCell, int32_t& oBin, zo_CTestDistBinFunc& iFunc) {
    oCell = -1;
    oBin = -1;
    ComputeBins();
    const double start = GetBinStart();
    const double width = GetBinWidth();
    for (size_t c = 0; c < mBins.size(); ++c) {
        const auto cell = static_cast<int32_t>(c);
        for (size_t b = 0; b < mBins[c].size(); ++b) {
            const double lower = start + static_cast<double>(b) * width;
            if (iFunc(cell, static_cast<int32_t>(b), lower, lower + width,
                      GetScaledCount(cell, mBins[c][b].mCount),
                      GetScaledCount(cell, mBins[c][b].mSelectedCount))) {
                oCell = cell;
                oBin = static_cast<int32_t>(b);
                return true;
            }
        }
    }
    return false;
}

// The modes 0, 1 and 2 passed by this method and the next two are those SetSelectionIfInBin tells
// apart.
void zo_CFreqDistAnalysisEngine::SelectBin(int32_t iCell, int32_t iBin) {
    PrivChangeBinSelection(iCell, iBin, 0);
}

void zo_CFreqDistAnalysisEngine::DeselectBin(int32_t iCell, int32_t iBin) {
    PrivChangeBinSelection(iCell, iBin, 1);
}

void zo_CFreqDistAnalysisEngine::ToggleBinSelection(int32_t iCell, int32_t iBin) {
    PrivChangeBinSelection(iCell, iBin, 2);
}

// mBinCount is kept, so SetCellCount can rebuild the rows at the same length.
void zo_CFreqDistAnalysisEngine::ClearBins() {
    mBins.clear();
}

void zo_CFreqDistAnalysisEngine::ComputeBins() {
    ResolveReferences();
    if (mCountsValid)
        return;
    // Remembered before the recount, which stores its values silently; PrivAnnounceBins compares
    // against them to see what moved.
    const double start = mBinStart->GetValue();
    const double width = mBinWidth->GetValue();
    {
        // The guard must end before PrivAnnounceBins is called below, which does nothing while
        // mCounting is above zero.
        const COwnSetting counting(mCounting);
        PrivCountBins();
    }
    // Announced once the counts are valid, so that a receiver that asks gets them as they stand.
    PrivAnnounceBins(start, width);
}

void zo_CFreqDistAnalysisEngine::PrivCountBins() {
    zo_CAttributeReference reference;
    GetRoleAttributeRef(0, reference);
    // Returns with the counts still stale, so a later query tries again once the source and
    // attribute are there. The exits below for no cases or no range mark them valid, as there is
    // nothing to count.
    if (!IsReady() || !GetSource()->HasAttribute(reference))
        return;
    if (!mBinsInitialized)
        ComputeDefaultBins();
    SetCellCount(GetCellAxisEngine()->GetCategoryCount());
    if (GetCaseCount() <= 0) {
        ClearBins();
        mCountsValid = true;
        return;
    }
    double start = 0.0;
    double count = 0.0;
    if (!PrivAlignBins(start, count)) {
        mCountsValid = true;
        return;
    }
    // Stored without a notification: one sent here would reach Receive, which would mark the
    // counts stale in the middle of the recount.
    mBinStart->StoreValue(start);
    PrivSetBinCount(count);
    FillBins();
    // Set last, because PrivSetBinCount can fall back on ComputeDefaultBins, which clears the
    // flag.
    mCountsValid = true;
}

void zo_CFreqDistAnalysisEngine::PrivAnnounceBins(double iStart, double iWidth) {
    if (mCounting > 0)
        return;
    // Raised so that Receive ignores the two broadcasts; otherwise the engine would discard the
    // counts it has just made.
    const COwnSetting announcing(mAnnouncing);
    if (Moved(iStart, mBinStart->GetValue()))
        mBinStart->BroadcastCode(mBinStart->GetValueChangeCode());
    if (Moved(iWidth, mBinWidth->GetValue()))
        mBinWidth->BroadcastCode(mBinWidth->GetValueChangeCode());
}

void zo_CFreqDistAnalysisEngine::FillBins() {
    zo_CNominalAnalysisEngine* cells = GetCellAxisEngine();
    if (cells)
        SetCellCount(cells->GetCategoryCount());
    // Zeroed before the early returns below, so an engine that is not ready shows empty bins and
    // not old counts.
    for (std::vector<CBin>& cell : mBins)
        std::fill(cell.begin(), cell.end(), CBin());
    CStashValueInBin stash(GetBinStart(), GetBinWidth(), mBinCount, mBins);
    // The visit of DoToEachValue, without a call through the visitor per value.
    ResolveReferences();
    zo_CAttributeReference reference;
    GetRoleAttributeRef(0, reference);
    zo_CCaseDataNode* source = GetSource();
    if (!IsReady() || GetCaseCount() <= 0 || !reference.IsResolved())
        return;
    const zan_CRunSet* selection = source->GetSelection();
    // Settled once for the whole pass, so that without a selection no case is looked up in the run
    // set.
    const bool anySelected = selection && !selection->IsEmpty();
    // A column the source stores as packed numbers is read where it lies: its missing and error values
    // are NaN, which no bin takes, as the iterator skips every value that is not a number.
    const int32_t n = source->GetCaseCount();
    if (const double* packed = n > 0 ? source->GetCaseDoublesInPlace(0, n, reference) : nullptr) {
        // An empty table stands for "no cell axis": known is then 0 and every case falls in cell
        // 0.
        static const zo_CNominalAnalysisEngine::CCaseTable kEveryCaseInTheFirst;
        const zo_CNominalAnalysisEngine::CCaseTable& categories =
            cells ? cells->GetCaseCategories() : kEveryCaseInTheFirst;
        const auto known = static_cast<int32_t>(categories.size());
        for (int32_t c = 0; c < n; ++c) {
            const double value = packed[c];
            if (!std::isfinite(value))
                continue;
            // GetCellOfCase without a call per case.
            const int32_t cell = known == 0 ? 0 : c < known ? categories[static_cast<size_t>(c)] : -1;
            if (cell != -1)
                stash.Count(value, cell, anySelected && selection->Contains(c));
        }
        return;
    }
    // The slower path, for a source that offers no packed column.
    std::unique_ptr<zo_CCaseIterator> iterator = source->NewValueIterator(reference);
    if (!iterator)
        return;
    for (iterator->First(); !iterator->IsDone(); iterator->Next()) {
        if (!iterator->IsNumber())
            continue;
        const double value = iterator->GetDouble();
        if (!std::isfinite(value))
            continue;
        const int32_t c = iterator->GetIndex();
        const int32_t cell = GetCellOfCase(c);
        if (cell != -1)
            stash.Count(value, cell, anySelected && selection->Contains(c));
    }
}

// Rebuilds the table with zeroed counts, so a recount must follow. Zero or less is ignored. The
// fallback on ComputeDefaultBins cannot loop, since that passes kMaxBinCount at most.
void zo_CFreqDistAnalysisEngine::SetBinCount(int32_t iCount) {
    if (iCount <= 0)
        return;
    if (iCount > kMaxBinCount) {
        ComputeDefaultBins();
        return;
    }
    // Compares with the table and not with mBinCount, so that a count just read from a stream
    // still gets its table built.
    if (!mBins.empty() && static_cast<int32_t>(mBins.front().size()) == iCount)
        return;
    const size_t cells = std::max<size_t>(mBins.size(), 1);
    ClearBins();
    mBins.assign(cells, std::vector<CBin>(static_cast<size_t>(iCount)));
    mBinCount = iCount;
    // Sent after the table and mBinCount agree, so a receiver may query at once.
    BroadcastCode(kBinCountChanged);
}

// Keeps at least one cell. A change in the number of cells drops all counts, so callers recount
// afterwards.
void zo_CFreqDistAnalysisEngine::SetCellCount(int32_t iCount) {
    const auto count = static_cast<size_t>(std::max(iCount, 1));
    if (mBins.size() == count)
        return;
    ClearBins();
    mBins.assign(count, std::vector<CBin>(static_cast<size_t>(mBinCount)));
}

void zo_CFreqDistAnalysisEngine::ComputeDefaultBins() {
    // Nothing to choose from yet: mBinsInitialized stays as it is, and the stale counts bring a
    // later query back.
    if (GetCaseCount() <= 0) {
        mCountsValid = false;
        return;
    }
    double low = 0.0;
    double high = 0.0;
    bool allWhole = false;
    zo_CAnalysisEngine::GetRange(0, low, high, allWhole);
    PrivWiden(low, high);
    if (!(low <= high))
        return;
    const double heldStart = mBinStart->GetValue();
    const double heldWidth = mBinWidth->GetValue();
    // Whole data from 3 to 47 gives 4.4, floored to 4 before zo_NiceStep picks the width, so that
    // whole values aim at a whole step.
    double step = (high - low) * 0.1;
    if (allWhole)
        step = std::floor(step);
    // Stored silently and announced when the bins stand, as the realigned start is.
    mBinWidth->StoreValue(zo_NiceStep(step));
    const double w = mBinWidth->GetValue();
    double start = zo_HalfStepBelow(low, w);
    // Data without negative values does not start below zero, except whole values in bins of width
    // 1, which keep their half step.
    if (low >= 0.0 && start < 0.0 && !(allWhole && w == 1.0))
        start = 0.0;
    mBinStart->StoreValue(start);
    // One bin more than the span needs, as the upper edge of a bin is open: start 0, width 5 and
    // highest value 50 give 11 bins, and 50 counts in the last.
    double n = std::trunc(std::ceil((high - start) / w)) + 1.0;
    // The negated test also turns NaN into a single bin.
    if (!(n >= 1.0))
        n = 1.0;
    // Set before SetBinCount, whose broadcast may lead a receiver to query; that query must not
    // start choosing default bins again.
    mBinsInitialized = true;
    // The default lattice of a range too wide for a double's arithmetic still gets a table of its own.
    SetBinCount(static_cast<int32_t>(std::min<double>(n, kMaxBinCount)));
    mCountsValid = false;
    PrivAnnounceBins(heldStart, heldWidth);
}

// The ten bins last only where ComputeDefaultBins cannot choose, as without cases; otherwise its
// own count replaces them.
void zo_CFreqDistAnalysisEngine::ResetBins() {
    SetBinCount(kDefaultBinCount);
    ComputeDefaultBins();
}

void zo_CFreqDistAnalysisEngine::SetScaleKind(int32_t iKind) {
    if (iKind == mScaleKind)
        return;
    // The counts stay valid, since the scale is applied only when a count is handed out.
    mScaleKind = iKind;
    BroadcastCode(kScaleKindChanged);
}

// With 6 of a cell's 30 cases in a bin of width 5, the relative frequency is 0.2 and the density
// 0.04, so that the areas of a cell's bars, density times width, give frequencies. A kind that is
// neither count nor relative frequency is taken as density.
double zo_CFreqDistAnalysisEngine::GetScaledCount(int32_t iCell, double iCount) const {
    if (mScaleKind == kCount)
        return iCount;
    const double cases = GetCellCaseCount(iCell);
    if (mScaleKind == kRelativeFrequency)
        return iCount / cases;
    return iCount / (cases * mBinWidth->GetValue());
}

// The largest unscaled count over all cells, whatever the scale kind; 0 for an empty table.
int32_t zo_CFreqDistAnalysisEngine::GetMaxCount() {
    ComputeBins();
    int32_t most = 0;
    for (const std::vector<CBin>& cell : mBins)
        for (const CBin& bin : cell)
            most = std::max(most, bin.mCount);
    return most;
}

// The order and sizes must match ReadLevel and GetLevelSize: two doubles, an int32 and a byte make
// 21 bytes.
void zo_CFreqDistAnalysisEngine::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteDouble(mBinStart->GetValue());
    ioStream.WriteDouble(mBinWidth->GetValue());
    ioStream.WriteInt32(mBinCount);
    ioStream.WriteUInt8(static_cast<uint8_t>(mScaleKind));
}

void zo_CFreqDistAnalysisEngine::ReadLevel(zan_CReadStream& ioStream) {
    // Keeps Receive from realigning the start to the data while the stored values are put in.
    const COwnSetting own(mOwnSettings);
    const int32_t readable = ioStream.GetSink().GetReadableCount();
    // A record from before the level existed has none; a part of one is damage.
    if (readable == 0)
        return;
    if (readable < GetLevelSize())
        throw zan_XFormatError("zo_CFreqDistAnalysisEngine: short bin level");
    const double start = ioStream.ReadDouble();
    const double width = ioStream.ReadDouble();
    const int32_t count = ioStream.ReadInt32();
    mScaleKind = ioStream.ReadInt8();
    if (count <= 0 || count > kMaxBinCount || !std::isfinite(start) || !std::isfinite(width) ||
        !(width > 0.0)) {
        // Bins that cannot be counted with: the default bins follow at the first computation.
        mBinCount = kDefaultBinCount;
        mBinStart->SetValue(0.0);
        mBinWidth->SetValue(1.0);
        mBinsInitialized = false;
        return;
    }
    // Only the number is set here; Read builds the table for it once all levels are read.
    mBinCount = count;
    mBinStart->SetValue(start);
    mBinWidth->SetValue(width);
    mBinsInitialized = true;
}

// Gives a range of one repeated value some breadth, so that a width can be derived: 0 becomes -10
// to 10, 4 becomes 0 to 8, and -4 becomes -8 to 0. Other ranges are left alone.
void zo_CFreqDistAnalysisEngine::PrivWiden(double& ioLow, double& ioHigh) {
    if (ioLow != ioHigh)
        return;
    if (ioLow == 0.0) {
        ioLow = -10.0;
        ioHigh = 10.0;
    } else if (ioLow > 0.0) {
        ioHigh = 2.0 * ioLow;
        ioLow = 0.0;
    } else {
        ioLow = 2.0 * ioLow;
        ioHigh = 0.0;
    }
}

// Computes without storing, so callers decide whether to adopt the result. With data from 12 to
// 25, width 5 and start 0, the start moves to 10 and the count is 4; the last bin, 25 to 30, holds
// the 25.
bool zo_CFreqDistAnalysisEngine::PrivAlignBins(double& oStart, double& oCount) {
    double low = 0.0;
    double high = 0.0;
    bool allWhole = false;
    zo_CAnalysisEngine::GetRange(0, low, high, allWhole);
    if (std::isnan(low) || low > high)
        return false;
    PrivWiden(low, high);
    // Realigned always, also when the bins span the data exactly: the highest value then gets a bin of its
    // own instead of lying on the upper edge of the last one, where it would not count.
    const double width = GetBinWidth();
    oStart = GetBinStart();
    if (const double aligned = oStart - std::ceil((oStart - low) / width) * width; std::isfinite(aligned))
        oStart = aligned;
    oCount = std::trunc(std::ceil((high - oStart) / width)) + 1.0;
    return true;
}

bool zo_CFreqDistAnalysisEngine::PrivNeedsTooManyBins() {
    double start = 0.0;
    double count = 0.0;
    return PrivAlignBins(start, count) && count > kMaxBinCount;
}

void zo_CFreqDistAnalysisEngine::PrivSetBinCount(double iCount) {
    if (std::isnan(iCount))
        return;
    // Anything above the limit, infinity included, becomes 1001, which makes SetBinCount choose
    // the default bins; a negative count becomes 0, which it ignores.
    SetBinCount(iCount > kMaxBinCount ? kMaxBinCount + 1 : static_cast<int32_t>(std::max(iCount, 0.0)));
}

void zo_CFreqDistAnalysisEngine::PrivChangeBinSelection(int32_t iCell, int32_t iBin, int32_t iMode) {
    zo_CCaseDataNode* source = GetSource();
    if (!source)
        return;
    const zan_CRunSet* current = source->GetSelection();
    // The change is made on a copy and handed to the source once after the visit, so the source's
    // own selection stays as it was while the cases are visited. No selection counts as an empty
    // one.
    zan_CRunSet selection = current ? *current : zan_CRunSet();
    SetSelectionIfInBin change(iCell, iBin, GetBinStart(), GetBinWidth(), selection, iMode);
    DoToEachValue(change);
    source->SetSelection(selection);
}
