// The view of the simple dot plot: dots on the value axis, stacked per bin and cell.
#include "zo_CSimpleDotPlotView.h"

#include "zo_CPlotSpec.h"
#include "zo_CSymbolBatch.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "zo_CDotPlotMenuH.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"

#include "app/analysis/zo_CCellAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseIterator.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CGraphicsContext.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

// More bins than this along an axis mean its bounds are out of all proportion to its pixels.
constexpr double kMaxBins = 1.0e6;

// All four edges count as inside, so a rectangle with left equal to right still takes a dot lying
// exactly on that line. A NaN coordinate fails the test.
bool ContainsInclusive(const zan_SRect& iRect, const zan_SPoint& iPoint) {
    return iPoint.h >= iRect.left && iPoint.h <= iRect.right && iPoint.v >= iRect.top &&
           iPoint.v <= iRect.bottom;
}

// Truncated to whole pixels: a symbol size of 5 gives 2, a size of 6 gives 3. Drawing, hit tests
// and selection must take the radius from here, because it sets the bin width and stack step, and
// differing values would place the same case differently.
double Radius() {
    return std::trunc(0.5 * zo_CPlotSpec::GetPlotSpec().GetSymbolSize());
}

// Draws the cases whose selection state equals the pass. In a stacked plot the other cases still
// have to run through it, since each one takes up a position in its stack.
class CPlotAPointFunc : public zo_CDotPlotView::CPlotFunc, public zo_CSimpleDotPlotView::DotPlotBaseFunc {
public:
    CPlotAPointFunc(zan_CGraphicsContext& ioContext, double iRadius, zo_CCellLinearAxisView& iValueAxis,
                    zo_CCellAxisView& iCategoryAxis, bool iPass, bool iVertical, bool iStacked, bool* oDrew)
        : DotPlotBaseFunc(iRadius, iValueAxis, iCategoryAxis, iVertical, iStacked), mBatch(ioContext, iPass),
          mPass(iPass), mDrew(oDrew), mBounds(ioContext.GetDrawableBounds()) {
        // A negative inset widens the bounds by three radii a side. The point tested against them
        // is a dot's top-left corner, which may lie outside while part of the dot still shows.
        mBounds.Inset(-3.0 * iRadius, -3.0 * iRadius);
    }
    void operator()(double iValue, std::int32_t iCell, std::int32_t iLegend, std::int32_t /*iCase*/,
                    bool iSelected) override {
        const bool draw = iSelected == mPass;
        // The early exit is for unstacked plots alone. With an unselected case and then a selected
        // one in the same bin, the selected pass must count the first to put the second at level
        // 1.
        if (!mStacked && !draw)
            return;
        double p = 0.0;
        double c = 0.0;
        bool overflow = false;
        // Place stands first in the condition on purpose: it advances the stack's count, which
        // must also happen for a dot this pass does not draw.
        if (!Place(iValue, iCell, p, c, overflow) || !draw)
            return;
        p -= mRadius;
        c -= mRadius;
        const zan_SPoint corner = mVertical ? zan_SPoint(c, p) : zan_SPoint(p, c);
        if (!ContainsInclusive(mBounds, corner))
            return;
        // The symbol is merely queued here, yet *mDrew is set already. The flag is never cleared
        // here, so the caller has to start it at false.
        mBatch.Add(static_cast<std::uint32_t>(iLegend), overflow, corner);
        *mDrew = true;
    }
    // Nothing reaches the graphics context before this call, so it has to follow the last case of
    // the pass.
    void Finish() override { mBatch.Flush(); }

private:
    zo_CSymbolBatch mBatch;
    bool mPass;
    bool* mDrew;
    zan_SRect mBounds;
};

// Returns true for a case whose symbol box holds the point and leaves its value in *oValue, which
// stays untouched on a miss. Stacked, the cases before it must be passed in too, in the order used
// for drawing, or its level comes out wrong.
class CIsInPointTestFunc : public zo_UAnalysis::CTestEachValueFunc,
                           public zo_CSimpleDotPlotView::DotPlotBaseFunc {
public:
    CIsInPointTestFunc(double iRadius, zo_CCellLinearAxisView& iValueAxis, zo_CCellAxisView& iCategoryAxis,
                       bool iVertical, bool iStacked, const zan_SPoint& iPoint, double* oValue,
                       double* oSecond)
        : DotPlotBaseFunc(iRadius, iValueAxis, iCategoryAxis, iVertical, iStacked), mPoint(iPoint),
          mValue(oValue), mSide(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() + 1.0) {
        *oSecond = 0.0;
    }
    bool operator()(double iValue, std::int32_t iCell, std::int32_t /*iCase*/, bool /*iSelected*/) override {
        double p = 0.0;
        double c = 0.0;
        bool overflow = false;
        if (!Place(iValue, iCell, p, c, overflow))
            return false;
        const zan_SPoint centre = mVertical ? zan_SPoint(c, p) : zan_SPoint(p, c);
        // The box starts one radius before the centre and is one pixel longer than the symbol: for
        // size 6 it runs from centre - 3 to centre + 4 both ways.
        const zan_SRect box(centre.h - mRadius, centre.v - mRadius, centre.h - mRadius + mSide,
                            centre.v - mRadius + mSide);
        if (!ContainsInclusive(box, mPoint))
            return false;
        *mValue = iValue;
        return true;
    }

private:
    zan_SPoint mPoint;
    double* mValue;
    double mSide;
};

// Collects the cases whose dot centre lies in the rectangle; a dot that is merely touched at its
// rim is left out. Place runs for misses as well, which keeps the stack counts in step with
// drawing.
class CSelectADotPointFunc : public zo_UAnalysis::CDoToEachValueFunc,
                             public zo_CSimpleDotPlotView::DotPlotBaseFunc {
public:
    CSelectADotPointFunc(double iRadius, zo_CCellLinearAxisView& iValueAxis, zo_CCellAxisView& iCategoryAxis,
                         bool iVertical, bool iStacked, const zan_SRect& iRect, zan_CRunSet& ioHits)
        : DotPlotBaseFunc(iRadius, iValueAxis, iCategoryAxis, iVertical, iStacked), mRect(iRect),
          mHits(ioHits) {}
    void operator()(double iValue, std::int32_t iCell, std::int32_t /*iLegend*/, std::int32_t iCase,
                    bool /*iSelected*/) override {
        double p = 0.0;
        double c = 0.0;
        bool overflow = false;
        if (!Place(iValue, iCell, p, c, overflow))
            return;
        if (ContainsInclusive(mRect, mVertical ? zan_SPoint(c, p) : zan_SPoint(p, c)))
            mHits.Add(iCase);
    }

private:
    zan_SRect mRect;
    zan_CRunSet& mHits;
};

} // namespace

zo_CSimpleDotPlotView::DotPlotBaseFunc::DotPlotBaseFunc(double iRadius, zo_CCellLinearAxisView& iValueAxis,
                                                        zo_CCellAxisView& iCategoryAxis, bool iVertical,
                                                        bool iStacked)
    : mRadius(iRadius), mValueAxis(iValueAxis), mCategoryAxis(iCategoryAxis), mVertical(iVertical),
      mStacked(iStacked) {
    // An axis that reports no cells is treated as having one, so cell 0 has a cached centre.
    mCellCount = std::max(mCategoryAxis.CountCells(), 1);
    // The qualified name takes zo_CCellAxisView's own CellToPixel, even where a derived axis
    // overrides it. PrivCentreOutside asks the same way, so cached and uncached centres agree.
    for (std::int32_t cell = 0; cell < mCellCount; ++cell)
        mCellCentres.push_back(mCategoryAxis.zo_CCellAxisView::CellToPixel(cell));
    const double lower = mValueAxis.GetLowerBound();
    mScale = mValueAxis.GetPixelsPerValue();
    // Reduces the axis to one multiply-add. With a lower bound of 10 at pixel 50 and 2 pixels per
    // value the offset is 50 - 20 = 30, and the value 15 lands at 30 + 30 = 60.
    mOffset = mValueAxis.ValueToPixel(0, lower) - lower * mScale;
    if (!mStacked)
        return;
    double lo = mValueAxis.ValueToPixel(0, mValueAxis.GetLowerBound());
    double hi = mValueAxis.ValueToPixel(0, mValueAxis.GetUpperBound());
    // Where pixels fall as values rise, the upper bound has the smaller pixel; bins are counted
    // from the smaller one.
    if (hi < lo)
        std::swap(lo, hi);
    mLow = lo;
    mBinWidth = 2.0 * mRadius;
    // The extra bin takes a value exactly on the far bound: radius 3 over 300 pixels gives 300 / 6
    // + 1 = 51 bins.
    const double bins = std::trunc((hi - lo) / mBinWidth) + 1.0;
    // The range is tested before the cast, as converting a NaN or an oversized double to an
    // integer is undefined. A zero radius also ends here, its division giving infinity or NaN.
    // With 0 bins PlaceInStack refuses every value.
    mBinCount = std::isfinite(bins) && bins >= 1.0 && bins <= kMaxBins ? static_cast<std::int32_t>(bins) : 0;
    const double cellLength = mCategoryAxis.GetCellLength();
    // Offset of the stack's foot from the cell's centre. For a cell 100 pixels long and radius 3
    // it is 50 - 6 = 44, and 44 / 4 allows 11 dots, from 44 down to 44 - 10 × 8 = -36.
    mStackStart = 0.5 * cellLength - mBinWidth;
    const double q = std::trunc(mStackStart / (mRadius + 1.0));
    mMaxPerStack = q > 1.0 && q < 2.0e9 ? static_cast<std::int32_t>(q) : 1;
    // With a vertical value axis the foot lies at the left of the cell and the stack grows
    // rightwards; otherwise it lies at the bottom and grows upwards. PlaceInStack picks the
    // matching sign for the step.
    if (mVertical)
        mStackStart = -mStackStart;
    const auto size = static_cast<std::size_t>(mBinCount) * static_cast<std::size_t>(mCellCount);
    mCounts.assign(size, 0);
    mOverflowed.assign(size, 0);
}

// Each successful call takes the next free level of its bin and cell, so the result depends on the
// calls before it. Calling it twice for one case, or in another order, shifts the dots that
// follow.
bool zo_CSimpleDotPlotView::DotPlotBaseFunc::PlaceInStack(std::int32_t iCell, double iP, double& ioC,
                                                          bool& oOverflow) {
    // Truncation goes toward zero, so a pixel less than one bin width below mLow still falls into
    // bin 0.
    const double bin = std::trunc((iP - mLow) / mBinWidth);
    // Written as a negated range so that a NaN is refused too; the cast to an index below relies
    // on this.
    if (!(bin >= 0.0 && bin < mBinCount) || iCell < 0 || iCell >= mCellCount)
        return false;
    // The counts lie bin by bin, with all cells of a bin side by side: of 4 cells, cell 2 in bin 3
    // is entry 2 + 3 × 4 = 14.
    const std::size_t at = static_cast<std::size_t>(iCell) + static_cast<std::size_t>(bin) * mCellCount;
    std::int32_t n = mCounts[at];
    bool overflow = false;
    // A full stack starts over at its foot. With room for 11, the 12th dot goes back to level 0
    // and the count becomes 1.
    if (n >= mMaxPerStack) {
        n = 0;
        overflow = true;
    }
    const double step = (2.0 * mRadius + 2.0) * n;
    ioC += mVertical ? mStackStart + step : mStackStart - step;
    mCounts[at] = n + 1;
    if (overflow)
        mOverflowed[at] = 1;
    // The mark stays set for the rest of the pass, so after the first restart all later dots of
    // this stack get the alternate look, whatever their level.
    oOverflow = mOverflowed[at] != 0;
    return true;
}

// Serves cells that have no cached centre. Stacked, such a cell gets no place in the end, because
// PlaceInStack refuses it.
double zo_CSimpleDotPlotView::DotPlotBaseFunc::PrivCentreOutside(std::int32_t iCell) const {
    return mCategoryAxis.zo_CCellAxisView::CellToPixel(iCell);
}

// Places the cases of the source with one DotPlotBaseFunc, gathers those whose centre lies in the
// rectangle as runs of case numbers, and sets the selection once. Three ways of reading the values
// share the run state: packed unstacked, packed stacked, and blocks copied from the source.
void zo_CSimpleDotPlotView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource,
                                         bool iExtend) {
    auto* engine = GetPlot() != nullptr
                       ? dynamic_cast<zo_CCellAnalysisEngine*>(GetPlot()->GetAnalysisEngine())
                       : nullptr;
    // The shortcut needs the engine to work on this very source, since the category table is
    // indexed by the source's case numbers. Otherwise the base class does the selecting.
    if (engine == nullptr || iCaseSource == nullptr || !IsPlottable() || engine->GetSource() != iCaseSource) {
        zo_CDotPlotView::SelectInRect(iRect, iCaseSource, iExtend);
        return;
    }
    zan_CRunSet selection;
    // Extending starts from a copy of the current selection and adds to it; a case already
    // selected stays selected.
    if (iExtend)
        if (const zan_CRunSet* current = iCaseSource->GetSelection())
            selection = *current;
    const bool vertical = IsValueAxisVertical();
    DotPlotBaseFunc place(Radius(), *GetValueAxisView(), *GetCellAxisView(), vertical, IsStacked());
    zo_CAttributeReference reference;
    engine->GetRoleAttributeRef(0, reference);
    // Without a cell attribute (or categories) every case lies in cell 0; a case past the categories in none.
    static const zo_CNominalAnalysisEngine::CCaseTable kNoCategories;
    zo_CNominalAnalysisEngine* cells = engine->GetCellAxisEngine();
    const zo_CNominalAnalysisEngine::CCaseTable& categories =
        cells != nullptr ? cells->GetCaseCategories() : kNoCategories;
    const auto categoryCount = static_cast<std::int32_t>(categories.size());
    // The hits come in case order: each run of them goes into the selection at once.
    std::int32_t runFirst = 0;
    // The open run is [runFirst, runEnd). For the hits 0, 1 and 4, the first two extend it to [0,
    // 2); case 4 flushes it as AddRange(0, 1) and opens [4, 5), which the final flush adds.
    std::int32_t runEnd = 0;
    const auto flush = [&] {
        if (runEnd > runFirst)
            selection.AddRange(runFirst, runEnd - 1);
    };
    const auto visit = [&](std::int32_t iCase, double iValue) {
        if (!std::isfinite(iValue))
            return;
        const std::int32_t cell = categoryCount == 0      ? 0
                                  : iCase < categoryCount ? categories[static_cast<std::size_t>(iCase)]
                                                          : -1;
        double p = 0.0;
        double c = 0.0;
        bool overflow = false;
        // Cell -1 is tested before Place, so a case without a category takes up no level in a
        // stack.
        if (cell == -1 || !place.Place(iValue, cell, p, c, overflow) ||
            !ContainsInclusive(iRect, vertical ? zan_SPoint(c, p) : zan_SPoint(p, c)))
            return;
        if (iCase != runEnd) {
            flush();
            runFirst = iCase;
        }
        runEnd = iCase + 1;
    };
    std::unique_ptr<zo_CCaseIterator> iterator = iCaseSource->NewValueIterator(reference);
    std::int64_t packedCount = 0;
    std::uint64_t emptyBits = 0;
    const double* packed = nullptr;
    if (iterator != nullptr) {
        iterator->First();
        // Without packed storage the pointer stays null, and the values are fetched in blocks
        // further down.
        packed = iterator->GetPackedDoubles(packedCount, emptyBits);
    }
    if (packed != nullptr && !IsStacked()) {
        // Unstacked, a dot's place is a multiply-add: the hits of a block are marked first, in a loop free of
        // branches, then read off as runs.
        const double pLow = vertical ? iRect.top : iRect.left;
        const double pHigh = vertical ? iRect.bottom : iRect.right;
        const double cLow = vertical ? iRect.left : iRect.top;
        const double cHigh = vertical ? iRect.right : iRect.bottom;
        const std::vector<double>& centres = place.GetCellCentres();
        // Unstacked, the position across the value axis depends on the cell alone, so it is tested
        // once per cell instead of once per case.
        std::vector<std::uint8_t> cellInside(centres.size());
        for (std::size_t cell = 0; cell < centres.size(); ++cell)
            cellInside[cell] = centres[cell] >= cLow && centres[cell] <= cHigh ? 1 : 0;
        const double offset = place.GetOffset();
        const double scale = place.GetScale();
        const auto cellCount = static_cast<std::int32_t>(centres.size());
        constexpr std::int64_t kBlock = 4096;
        std::vector<std::uint8_t> hits(kBlock);
        for (std::int64_t first = 0; first < packedCount; first += kBlock) {
            const std::int64_t n = std::min(kBlock, packedCount - first);
            const double* values = packed + first;
            for (std::int64_t i = 0; i < n; ++i) {
                // Must stay the same formula as in Place, or selection and drawing would disagree.
                const double p = offset + scale * values[i];
                // The single & evaluates every test without branching. Empty values are compared
                // by their bits, which works even for a NaN pattern, and the fabs test is false
                // for NaN and infinity, standing in for isfinite.
                hits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
                    (std::bit_cast<std::uint64_t>(values[i]) != emptyBits) &
                    (std::fabs(p) <= std::numeric_limits<double>::max()) & (p >= pLow) & (p <= pHigh));
            }
            for (std::int64_t i = 0; i < n; ++i) {
                if (hits[static_cast<std::size_t>(i)] == 0)
                    continue;
                const auto at = static_cast<std::int32_t>(first + i);
                const std::int32_t cell = categoryCount == 0   ? 0
                                          : at < categoryCount ? categories[static_cast<std::size_t>(at)]
                                                               : -1;
                // Cell -1 is dropped, while other cells off the axis go through visit. As visit
                // uses the same run variables, the hits remain in case order.
                if (cell < 0 || cell >= cellCount) {
                    if (cell != -1)
                        visit(at, values[i]); // a cell the axis does not have: placed the general way
                    continue;
                }
                if (cellInside[static_cast<std::size_t>(cell)] == 0)
                    continue;
                if (at != runEnd) {
                    flush();
                    runFirst = at;
                }
                runEnd = at + 1;
            }
        }
    } else if (packed != nullptr) {
        // A column of plain doubles is read straight from its storage.
        for (std::int64_t i = 0; i < packedCount; ++i)
            if (std::bit_cast<std::uint64_t>(packed[i]) != emptyBits)
                visit(static_cast<std::int32_t>(i), packed[i]);
    } else {
        constexpr std::int32_t kBlock = 4096;
        std::vector<double> values(kBlock);
        const std::int32_t count = iCaseSource->GetCaseCount();
        for (std::int32_t first = 0; first < count; first += kBlock) {
            const std::int32_t n = std::min(kBlock, count - first);
            // The buffer holds kBlock values, and n never exceeds that; the last block may be
            // shorter.
            iCaseSource->GetCaseDoubles(first, n, reference, values.data());
            for (std::int32_t i = 0; i < n; ++i)
                visit(first + i, values[static_cast<std::size_t>(i)]);
        }
    }
    // The last run is still open when the loops end and would be lost without this.
    flush();
    iCaseSource->SetSelection(selection);
}

bool zo_CSimpleDotPlotView::IsStacked() const {
    // Gives null, and so false, both without a plot and for a plot of another class.
    const auto* plot = dynamic_cast<const zo_CSimpleDotPlot*>(GetPlot());
    return plot != nullptr && plot->IsStacked();
}

// Both axis views are dereferenced, so they must exist by now. Each call returns an object with
// empty stacks; reusing one for a second pass would pile its dots on top of the first pass's
// counts.
std::unique_ptr<zo_CDotPlotView::CPlotFunc>
zo_CSimpleDotPlotView::MakePlotAPointFunc(zan_CGraphicsContext& ioContext, bool iPass, bool* oDrew) {
    return std::make_unique<CPlotAPointFunc>(ioContext, Radius(), *GetValueAxisView(), *GetCellAxisView(),
                                             iPass, IsValueAxisVertical(), IsStacked(), oDrew);
}

std::unique_ptr<zo_UAnalysis::CTestEachValueFunc>
zo_CSimpleDotPlotView::MakeIsInPointTestFunc(const zan_SPoint& iPoint, double* oValue, double* oSecond) {
    return std::make_unique<CIsInPointTestFunc>(Radius(), *GetValueAxisView(), *GetCellAxisView(),
                                                IsValueAxisVertical(), IsStacked(), iPoint, oValue, oSecond);
}

std::unique_ptr<zo_UAnalysis::CDoToEachValueFunc>
zo_CSimpleDotPlotView::MakeSelectAPointFunc(const zan_SRect& iRect, zan_CRunSet& ioHits) {
    return std::make_unique<CSelectADotPointFunc>(Radius(), *GetValueAxisView(), *GetCellAxisView(),
                                                  IsValueAxisVertical(), IsStacked(), iRect, ioHits);
}

void zo_CSimpleDotPlotView::SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) {
    zo_CDotPlotView::SetLayout(iLayout, iPlotIndex);
    // The old handler is deleted only if DetachHandler returns true. This has to happen before the
    // pointer is overwritten below.
    if (mMenuHandler != nullptr && DetachHandler(mMenuHandler))
        delete mMenuHandler;
    mMenuHandler = new zo_CDotPlotMenuH(GetCommandOwner(), dynamic_cast<zo_CSimpleDotPlot*>(GetPlot()));
    AttachHandler(mMenuHandler);
}
