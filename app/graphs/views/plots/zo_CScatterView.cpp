// The view of a scatter plot: points, fitted lines, squares, the movable line and their texts.
#include "zo_CScatterView.h"

#include "zo_CMovableLineAdornment.h"
#include "zo_CPlotSpec.h"
#include "zo_CPointTracker.h"
#include "zo_CSymbolBatch.h"
#include "zo_UGraphDilation.h"
#include "zo_ULineGeometry.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/curves/zo_DrawPlottedFunction.h"
#include "app/graphs/views/zo_CColorLegendView.h"
#include "app/graphs/views/zo_CPointLegendView.h"

#include "app/graphs/model/plots/zo_CDragDotCommand.h"
#include "app/graphs/model/plots/zo_CDragPointCommand.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "zo_CScatterPlotMenuH.h"
#include "app/graphs/model/zo_CWidgetNotification.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CBivariateAE.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_USpectrum.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CFrameBits.h"
#include "platform/zan_win_CFrameLayers.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"
#include "app/graphs/model/zo_GraphsCodes.h"
#include "app/shell/zo_ShellCodes.h"

#include <array>
#include <algorithm>
#include <bit>
#include <iterator>
#include <cmath>
#include <vector>

namespace {

// All four edges count as inside. A NaN coordinate fails every comparison and is outside, and a
// rectangle whose left exceeds its right contains nothing.
bool ContainsInclusive(const zan_SRect& iRect, double iH, double iV) {
    return iH >= iRect.left && iH <= iRect.right && iV >= iRect.top && iV <= iRect.bottom;
}

/// The cell-0 mapping of a numeric axis view, p = offset + scale × value, made once per pass.
class CAxisMap {
public:
    // The offset is solved from one known point, the lower bound. With lower bound 10 at pixel 50
    // and 4 pixels per value it is 50 - 40 = 10, and the value 20 maps to 10 + 80 = 90. The
    // numbers are copies: a map made before the axis changes keeps the old mapping.
    explicit CAxisMap(zo_CCellLinearAxisView& iView) {
        const double lower = iView.GetLowerBound();
        mScale = iView.GetPixelsPerValue();
        mOffset = iView.CellToPixel(lower) - lower * mScale;
    }
    double operator()(double iValue) const { return mOffset + mScale * iValue; }
    /// The values whose pixels may lie within [iFrom, iTo]: a little wider than exact, so that the pixel
    /// test decides at the edges.
    void ValuesBetween(double iFrom, double iTo, double& oLow, double& oHigh) const {
        // Solves the mapping for the value. With offset 10 and scale 4, pixels 50 to 90 give 10 to
        // 20, widened by about 3e-8 on either side. An axis whose pixels fall as its values rise
        // has a negative scale and yields the ends swapped, which the minimum and maximum put
        // right.
        const double a = (iFrom - mOffset) / mScale;
        const double b = (iTo - mOffset) / mScale;
        const double slack = 1e-9 * (std::fabs(a) + std::fabs(b) + std::fabs(1.0 / mScale));
        oLow = std::min(a, b) - slack;
        oHigh = std::max(a, b) + slack;
    }

private:
    double mOffset = 0.0;
    double mScale = 0.0;
};

// Cut to whole pixels: a symbol size of 7 gives 3.5 and so 3.
double HalfSymbol() {
    return std::trunc(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() * 0.5);
}

/// A symbol per case of one pass, gathered and drawn slot by slot.
class PlotAPoint : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    // The flag is held by reference and set when a symbol is added, never cleared, so the caller
    // must start it at false and keep it alive for the pass. PlotPoints makes a new object for
    // each pass.
    PlotAPoint(zan_CGraphicsContext& ioContext, double iRadius, zo_CCellLinearAxisView& iX,
               zo_CCellLinearAxisView& iY, bool iPass, bool& oDrew, const zan_SRect& iBounds)
        : mBatch(ioContext, iPass), mRadius(iRadius), mX(iX), mY(iY), mPass(iPass), mDrew(oDrew),
          mBounds(iBounds) {}
    void operator()(double iX, double iY, std::int32_t iLegend, std::int32_t /*iSecond*/,
                    std::int32_t /*iCase*/, bool iSelected) override {
        // Drops cases without a finite position or with no legend category, and those that belong
        // to the other pass: the first pass takes the unselected cases, the second the selected
        // ones.
        if (!std::isfinite(iX) || !std::isfinite(iY) || iLegend == -1 || iSelected != mPass)
            return;
        // From here h and v are the symbol's top left corner, not its centre, and the bounds test
        // looks at that corner alone. This is why PlotPoints hands in bounds widened by more than
        // a symbol.
        const double h = mX(iX) - mRadius;
        const double v = mY(iY) - mRadius;
        if (!ContainsInclusive(mBounds, h, v))
            return;
        mBatch.Add(static_cast<std::uint32_t>(iLegend), false, zan_SPoint(h, v));
        mDrew = true;
    }
    // To be called after the last case of the pass, to draw the symbols the batch still holds.
    void Finish() { mBatch.Flush(); }

private:
    zo_CSymbolBatch mBatch;
    double mRadius;
    CAxisMap mX;
    CAxisMap mY;
    bool mPass;
    bool& mDrew;
    zan_SRect mBounds;
};

/// Squares coloured by the numeric legend value (pass false, every case), or the black outlines of the
/// selected ones (pass true); gathered by colour and drawn in one call per colour.
class PlotATriplet : public zo_UAnalysis::CDoToEachTripletValueFunc {
public:
    PlotATriplet(zan_CGraphicsContext& ioContext, double iRadius, zo_CCellLinearAxisView& iX,
                 zo_CCellLinearAxisView& iY, double iLow, double iHigh, bool iPass, bool& oDrew,
                 const zan_SRect& iBounds)
        : mContext(ioContext), mRadius(iRadius), mX(iX), mY(iY), mLow(iLow), mHigh(iHigh), mPass(iPass),
          mDrew(oDrew), mBounds(iBounds) {}
    void operator()(double iX, double iY, double iZ, std::int32_t /*iCase*/, bool iSelected) override {
        if (!std::isfinite(iX) || !std::isfinite(iY) || !std::isfinite(iZ))
            return;
        // The first pass does not filter, so a selected case gets its coloured square there and
        // its black outline here on top of it.
        if (mPass && !iSelected)
            return;
        const double h = mX(iX) - mRadius;
        const double v = mY(iY) - mRadius;
        if (!ContainsInclusive(mBounds, h, v))
            return;
        const double side = 2.0 * mRadius;
        if (mPass) {
            // One pixel larger than the square on each side. A case at (50, 40) with radius 6 has
            // its square from (44, 34) to (56, 46) and its outline from (43, 33) to (57, 47). The
            // flag stays unset on this path; the first pass has already set it for the same
            // square.
            mOutlines.emplace_back(h - 1.0, v - 1.0, h + side + 1.0, v + side + 1.0);
            return;
        }
        // The position of the value in the legend's range: 2.5 between 0 and 10 gives 0.25. When
        // low equals high the division has no finite result: a value equal to both gives NaN and
        // takes the middle colour, one above gives 1 and one below gives 0.
        double t = (iZ - mLow) / (mHigh - mLow);
        if (!std::isfinite(t))
            t = t < 0.0 ? 0.0 : t > 0.0 ? 1.0 : 0.5;
        zan_SColor color;
        zan_SpectrumColor(t, 1.0, color);
        // Only the corner and a colour index are kept per case; the squares themselves are made in
        // Finish, which knows the common side.
        mCorners.push_back({h, v, PrivIndexOf(color)});
        mDrew = true;
    }
    void Finish() {
        // The corners are put in order of colour, each colour's in the order they came, and turned into
        // squares a block at a time.
        std::vector<std::size_t> starts(mColors.size() + 1, 0);
        // Each count goes one place beyond its colour so that the running sum below turns counts
        // into first positions. Three colours with 2, 1 and 3 squares give 0, 2, 1, 3 and then 0,
        // 2, 3, 6: colour i owns the places from starts[i] up to, but not including, starts[i +
        // 1].
        for (const SCorner& corner : mCorners)
            ++starts[static_cast<std::size_t>(corner.mColor) + 1];
        for (std::size_t i = 1; i < starts.size(); ++i)
            starts[i] += starts[i - 1];
        std::vector<std::pair<double, double>> sorted(mCorners.size());
        {
            // A second copy of the first positions, advanced as the corners are placed. The array
            // starts itself must stay unchanged, since the drawing loop below still reads each
            // colour's range from it.
            std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
            for (const SCorner& corner : mCorners)
                sorted[next[static_cast<std::size_t>(corner.mColor)]++] = {corner.mH, corner.mV};
        }
        mCorners = {};
        const double side = 2.0 * mRadius;
        std::vector<zan_SRect> block;
        block.reserve(kBlock);
        for (std::size_t i = 0; i < mColors.size(); ++i) {
            const zan_SFillStyle fill(mColors[i], zan_SColor(255, 255, 255), 0);
            // The blocks of one colour: 10000 squares are drawn as 4096, 4096 and 1808. The block
            // is cleared but keeps its reserved room, so it does not grow while it is filled.
            for (std::size_t first = starts[i]; first < starts[i + 1]; first += kBlock) {
                block.clear();
                for (std::size_t k = first; k < std::min(first + kBlock, starts[i + 1]); ++k)
                    block.emplace_back(sorted[k].first, sorted[k].second, sorted[k].first + side,
                                       sorted[k].second + side);
                zan_DrawRects(mContext, block, 2, fill, zan_kDefaultPen);
            }
        }
        // Outlines exist only after the pass over the selected cases, in which no corners were
        // gathered, so one call of Finish draws either squares or outlines.
        if (!mOutlines.empty())
            zan_DrawRects(mContext, mOutlines, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
    }

private:
    zan_CGraphicsContext& mContext;
    double mRadius;
    CAxisMap mX;
    CAxisMap mY;
    double mLow;
    double mHigh;
    bool mPass;
    bool& mDrew;
    zan_SRect mBounds;
    static constexpr std::size_t kBlock = 4096;

    /// The index of a colour: the spectrum has at most a few thousand, found by open addressing in a table at
    /// most half full whose slots hold the colour beside its index.
    struct SSlot {
        std::uint32_t mValue = 0;
        std::int32_t mIndex = -1;
    };
    struct SCorner {
        double mH;
        double mV;
        std::int32_t mColor;
    };
    // Gives each distinct colour the next free index, in order of first appearance. The growth
    // test comes before the lookup because PrivSlotOf needs a table that is not empty and has free
    // slots. The first call makes 2048 slots; once 1024 colours are held, 2 * 1025 exceeds 2048
    // and the next call doubles the table, even when it asks for a known colour.
    std::int32_t PrivIndexOf(zan_SColor iColor) {
        if (2 * (mColors.size() + 1) > mSlots.size())
            PrivGrow();
        SSlot& slot = mSlots[PrivSlotOf(iColor.mValue)];
        if (slot.mIndex < 0) {
            // The index is the number of colours before the new one is appended, so the slot must
            // be filled before the push_back.
            slot = {iColor.mValue, static_cast<std::int32_t>(mColors.size())};
            mColors.push_back(iColor);
        }
        return slot.mIndex;
    }
    [[nodiscard]] std::size_t PrivSlotOf(std::uint32_t iValue) const {
        const std::size_t mask = mSlots.size() - 1;
        // The product's high bits: its low ones follow the colour's low byte alone, which many share.
        const auto hash = static_cast<std::uint32_t>(iValue * 2654435761u);
        // Takes as many high bits as the table needs: 2048 slots have 11 trailing zero bits, the
        // shift is 21 and the result lies in 0 to 2047. Both this and the mask hold only while the
        // number of slots is a power of two, which PrivGrow keeps up by starting at 2048 and
        // doubling.
        std::size_t at = hash >> (32 - std::countr_zero(mSlots.size()));
        // Walks on, wrapping at the end, to the slot of this colour or to the first free one,
        // where the caller may put it. The walk ends because at least half of the slots are free.
        while (mSlots[at].mIndex >= 0 && mSlots[at].mValue != iValue)
            at = (at + 1) & mask;
        return at;
    }
    // Empties the table at its new size and enters the colours again from mColors. Their indices
    // do not change, so the corners gathered so far still point at the right colours.
    void PrivGrow() {
        mSlots.assign(mSlots.empty() ? 2048 : 2 * mSlots.size(), SSlot());
        for (std::size_t i = 0; i < mColors.size(); ++i)
            mSlots[PrivSlotOf(mColors[i].mValue)] = {mColors[i].mValue, static_cast<std::int32_t>(i)};
    }

    std::vector<SSlot> mSlots;
    std::vector<zan_SColor> mColors;
    std::vector<SCorner> mCorners;
    std::vector<zan_SRect> mOutlines;
};

/// Whether the point lies in the case's hit box of 2r + 1 pixels; the outs keep the last finite values.
class IsInScatterPointTestFunc : public zo_UAnalysis::CTestEachPairedValueFunc {
public:
    // The box starts the rounded radius before the centre. For radius 3 the side is 7 and the
    // offset trunc(3.5) = 3, so a case at pixel 50 is hit from 47 to 54, both included. The two
    // outs are references and must outlive the search.
    IsInScatterPointTestFunc(double iRadius, zo_CCellLinearAxisView& iX, zo_CCellLinearAxisView& iY,
                             const zan_SPoint& iPoint, double& oX, double& oY)
        : mSide(2.0 * iRadius + 1.0), mX(iX), mY(iY), mPoint(iPoint), mXOut(oX), mYOut(oY),
          mOffset(std::trunc(iRadius + 0.5)) {}
    bool operator()(double iX, double iY, std::int32_t /*iCase*/, bool /*iSelected*/) override {
        if (!std::isfinite(iX) || !std::isfinite(iY))
            return false;
        const double left = mX(iX) - mOffset;
        const double top = mY(iY) - mOffset;
        // Written before the hit is decided, so after a miss the outs hold a case that was not
        // under the point. Callers may read them only when a case was found.
        mXOut = iX;
        mYOut = iY;
        return ContainsInclusive(zan_SRect(left, top, left + mSide, top + mSide), mPoint.h, mPoint.v);
    }

private:
    double mSide;
    CAxisMap mX;
    CAxisMap mY;
    zan_SPoint mPoint;
    double& mXOut;
    double& mYOut;
    double mOffset;
};

/// Adds the cases whose points lie in the rectangle to the run set.
class SelectAPointFunc final : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    // The rectangle is turned into value ranges once, so that most cases cost four comparisons
    // instead of two mappings. The hits go into the caller's set, which must already hold the
    // current selection when extending.
    SelectAPointFunc(const zan_SRect& iRect, zo_CCellLinearAxisView& iX, zo_CCellLinearAxisView& iY,
                     zan_CRunSet& ioHits, bool iExtend)
        : mRect(iRect), mX(iX), mY(iY), mHits(ioHits), mExtend(iExtend) {
        mX.ValuesBetween(iRect.left, iRect.right, mXLow, mXHigh);
        mY.ValuesBetween(iRect.top, iRect.bottom, mYLow, mYHigh);
    }
    // The range test is written as a negated "inside", so a NaN coordinate, for which each
    // comparison is false, is turned away without a test of its own.
    void operator()(double iX, double iY, std::int32_t /*iLegend*/, std::int32_t /*iSecond*/,
                    std::int32_t iCase, bool iSelected) override {
        // Most points are turned away by their values; the pixels decide the rest, as drawn.
        if (!(iX >= mXLow && iX <= mXHigh && iY >= mYLow && iY <= mYHigh))
            return;
        // Extending, a selected case is in the set already; otherwise the set starts empty.
        if (iSelected && mExtend)
            return;
        if (ContainsInclusive(mRect, mX(iX), mY(iY)))
            mHits.Add(iCase);
    }

private:
    zan_SRect mRect;
    CAxisMap mX;
    CAxisMap mY;
    zan_CRunSet& mHits;
    bool mExtend;
    double mXLow = 0.0;
    double mXHigh = 0.0;
    double mYLow = 0.0;
    double mYHigh = 0.0;
};

/// The frame of each case's square about a line, gathered and drawn many at a time: frames of one colour
/// give the same pixels in whatever groups they are drawn.
class PlotAResidual : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    // Bounds the memory of a pass: the frames are handed on whenever this many are gathered. For
    // 100000 finite cases that is once at 65536 and once, by the caller's Finish, for the other
    // 34464.
    static constexpr std::size_t kGroup = 1 << 16;

    /// Draws the frames, or marks them in the bits when given.
    PlotAResidual(zan_CGraphicsContext& ioContext, const zan_SFillStyle& iFill, double iSlope,
                  double iIntercept, double iHalf, zo_CCellLinearAxisView& iX, zo_CCellLinearAxisView& iY,
                  zan_win_CFrameBits* ioBits)
        : mContext(ioContext), mFill(iFill), mSlope(iSlope), mIntercept(iIntercept), mHalf(iHalf), mX(iX),
          mY(iY), mBits(ioBits) {
        mSquares.reserve(kGroup);
    }
    // The object holds references to the context and the fill and a buffer of pending frames; a
    // copy would draw those frames a second time.
    PlotAResidual(const PlotAResidual&) = delete;
    PlotAResidual& operator=(const PlotAResidual&) = delete;
    ~PlotAResidual() override = default;

    /// Draws or marks the frames gathered.
    void Finish() {
        // Called when the buffer is full and once more by the caller after the pass, without which
        // the last partial group would be lost. Clearing the buffer makes it ready for the next
        // group.
        if (mBits != nullptr)
            zan_MarkFrames(mContext, mSquares, *mBits);
        else
            zan_DrawRects(mContext, mSquares, 1, mFill, zan_kDefaultPen);
        mSquares.clear();
    }
    void operator()(double iX, double iY, std::int32_t /*iLegend*/, std::int32_t /*iSecond*/,
                    std::int32_t /*iCase*/, bool /*iSelected*/) override {
        if (!std::isfinite(iX) || !std::isfinite(iY))
            return;
        // The side of the square is the vertical pixel distance between the point and the line.
        // With the point at h 100, v 40 and the line at w 70, the corners (100, 40) and (70, 70)
        // normalize to 70 to 100 across and 40 to 70 down. With the point below at v 70 and the
        // line at 40 the square lies to the right, 100 to 130.
        const double fitted = mSlope * iX + mIntercept;
        const double h = mX(iX);
        const double v = mY(iY);
        const double w = mY(fitted);
        zan_SRect square(h, v, h + v - w, w);
        square.Normalize();
        // The edge through the point is moved out by half a symbol: on the right for a point on or
        // above the line (100 becomes 103 with a half of 3), on the left for one below it (100
        // becomes 97).
        if (iY >= fitted)
            square.right += mHalf;
        else
            square.left -= mHalf;
        mSquares.push_back(square);
        if (mSquares.size() == kGroup)
            Finish();
    }

private:
    zan_CGraphicsContext& mContext;
    // A reference: the caller's fill must live until the last Finish.
    const zan_SFillStyle& mFill;
    double mSlope;
    double mIntercept;
    double mHalf;
    CAxisMap mX;
    CAxisMap mY;
    zan_win_CFrameBits* mBits;
    std::vector<zan_SRect> mSquares;
};

/// What a line's squares depend on besides the device: the data's version, the line, the symbol, both
/// axes' bounds and pixels, the colour, the view's bounds and where the context puts them.
struct SSquaresKey {
    const zo_CBivariateAE* mEngine = nullptr;
    std::uint64_t mVersion = 0;
    double mNumbers[15] = {};
    zan_SColor mColor;
    zan_STransform mTransform;

    // The numbers are compared exactly, so the slightest move of a line or an axis makes the
    // squares anew. A NaN among them never equals itself, and such a key never matches.
    [[nodiscard]] bool Equals(const SSquaresKey& iOther) const {
        return mEngine == iOther.mEngine && mVersion == iOther.mVersion &&
               std::equal(std::begin(mNumbers), std::end(mNumbers), std::begin(iOther.mNumbers)) &&
               mColor.GetValue() == iOther.mColor.GetValue() && mTransform.Equals(iOther.mTransform);
    }
};

} // namespace

/// A line's squares as the pixels they cover, kept while their key stands.
struct zo_CScatterView::SKeptSquares {
    // False until a pass has filled the bits for the key, and again as soon as a new pass begins.
    bool mValid = false;
    SSquaresKey mKey;
    zan_win_CFrameBits mBits;
    /// Counts the changes of the bits.
    std::uint64_t mGeneration = 0;
};

/// The kept squares of the lines drawn last as layers, kept while those squares stand.
struct zo_CScatterView::SKeptLayers {
    // How many entries of the arrays below describe the built layers; 0 means that nothing usable
    // is built. The pointers serve to recognise the squares and stay comparable because each
    // SKeptSquares keeps its address once it is made.
    std::size_t mCount = 0;
    const SKeptSquares* mSquares[zan_win_CFrameLayers::kMaxLayers] = {};
    std::uint64_t mGenerations[zan_win_CFrameLayers::kMaxLayers] = {};
    std::uint32_t mColors[zan_win_CFrameLayers::kMaxLayers] = {};
    zan_win_CFrameLayers mLayers;
};

zo_CScatterView::zo_CScatterView() = default;

zo_CScatterView::~zo_CScatterView() = default;

// Null without a plot and for a plot of another kind.
zo_CScatterPlot* zo_CScatterView::GetScatterPlot() const {
    return dynamic_cast<zo_CScatterPlot*>(GetPlot());
}

// The base class takes the plot first. The registrations below cover widgets, globals and
// attribute names; their notifications arrive in ReceiveNotification.
void zo_CScatterView::SetPlot(zo_CPlot* iPlot) {
    zo_CPlotView::SetPlot(iPlot);
    if (iPlot == nullptr)
        return;
    ListenTo(iPlot, zo_kWidgetAddedCode);
    ListenTo(iPlot, zo_kWidgetRemovedCode);
    ListenTo(iPlot, zo_kGlobalAddedCode);
    ListenTo(iPlot, zo_kGlobalRenamedCode);
    ListenTo(iPlot, zo_kAttributeNameChanged);
}

// Keeps the view twice: as given, for zooming and for the getter, and as a numeric axis view,
// which is null for another kind of axis and then keeps the plot from being drawn. The movable
// line's adornment was made with the former axis view, so it is dropped here. SetLayout makes the
// new one and therefore has to follow both axis setters.
void zo_CScatterView::SetPrimaryAxisView(zo_CAxisView* iView) {
    mPrimaryAxis = iView;
    mPrimaryAxisView = dynamic_cast<zo_CCellLinearAxisView*>(iView);
    mMovableLine.reset();
}

void zo_CScatterView::SetSecondaryAxisView(zo_CAxisView* iView) {
    mSecondaryAxis = iView;
    mSecondaryAxisView = dynamic_cast<zo_CCellLinearAxisView*>(iView);
    mMovableLine.reset();
}

zo_CAxisView* zo_CScatterView::GetPrimaryAxisView() const {
    return mPrimaryAxis;
}

zo_CAxisView* zo_CScatterView::GetSecondaryAxisView() const {
    return mSecondaryAxis;
}

// Rebuilds what depends on the layout: the menu handler and the movable line's adornment. The plot
// must be set by now, and both numeric axis views too, or there is no adornment; the line is then
// still drawn, by DrawMovableLine, but takes no mouse presses.
void zo_CScatterView::SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) {
    zo_CPlotView::SetLayout(iLayout, iPlotIndex);
    zo_CScatterPlot* plot = GetScatterPlot();
    // The old handler is deleted only if this view really gave it up. The new one attaches itself
    // in its constructor, so nothing further is done with it here.
    if (mMenuHandler != nullptr && DetachHandler(mMenuHandler))
        delete mMenuHandler;
    mMenuHandler = nullptr;
    if (plot != nullptr && iLayout != nullptr)
        mMenuHandler = new zo_CScatterPlotMenuH(*this, zan_GetComponentFrameOf(*this), *iLayout, *plot);
    mMovableLine.reset();
    if (plot != nullptr && mPrimaryAxisView != nullptr && mSecondaryAxisView != nullptr)
        mMovableLine = std::make_unique<zo_CMovableLineAdornment>(*this, iLayout, plot->GetMovableLine(),
                                                                  *mPrimaryAxisView, *mSecondaryAxisView);
}

// Squares coloured by a numeric legend are twice as large as other symbols: a symbol size of 7
// gives 3, and 6 with such a legend. Drawing and hit testing both take the radius from here, so
// what is seen is what can be clicked.
double zo_CScatterView::GetPointRadius() const {
    double r = HalfSymbol();
    const zo_CScatterPlot* plot = GetScatterPlot();
    if (plot != nullptr && plot->HasNumericLegend())
        r *= 2.0;
    return r;
}

// The precondition for the code that draws or looks up cases: when true, the scatter plot and both
// numeric axis views exist and may be used without further null tests.
bool zo_CScatterView::IsPlottable() const {
    const zo_CScatterPlot* plot = GetScatterPlot();
    return plot != nullptr && plot->IsReadyToPlot() && mPrimaryAxisView != nullptr &&
           mSecondaryAxisView != nullptr;
}

// The line, its squares and its equation text all take their colour from here. The first two lines
// use entries 0 and 1 of the plot's palette; any other element, the movable line among them, is
// brown.
zan_SFillStyle zo_CScatterView::GetLineFill(std::int32_t iElement) {
    const zan_SColor white(255, 255, 255);
    switch (iElement) {
    case kLeastSquaresElement:
        return zan_SFillStyle(zo_CPlotSpec::GetPlotSpec().GetColor(0), white, 0);
    case kMedianMedianElement:
        return zan_SFillStyle(zo_CPlotSpec::GetPlotSpec().GetColor(1), white, 0);
    default:
        return zan_SFillStyle(zan_SColor(128, 64, 0), white, 0);
    }
}

void zo_CScatterView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    zan_CViewContext context(ioCanvas, *this);
    if (IsPlottable())
        DrawPlot(context);
}

// The order is the stacking order: zero lines, points, lines with their squares, plotted formulas.
// With no point drawn, the two fitted lines are left out, while the movable line and the formulas
// still appear.
void zo_CScatterView::DrawPlot(zan_CGraphicsContext& ioContext) {
    if (mPrimaryAxisView == nullptr || mSecondaryAxisView == nullptr)
        return;
    DrawZeroLines(ioContext, *mPrimaryAxisView, *mSecondaryAxisView);
    const bool drew = PlotPoints(ioContext);
    // True means that all the shown lines are already on the context. False means that none is,
    // and each line draws itself and its squares here.
    if (!PrivDrawLinesOverKeptSquares(ioContext, drew)) {
        if (drew)
            DrawLeastSquaresLine(ioContext);
        DrawMovableLine(ioContext);
        if (drew)
            DrawMedianMedianLine(ioContext);
    }
    DrawPlottedFormulas(ioContext);
}

// Needs a plot and both axis views. A plotted value is an upright line over the full range of the
// y axis, a function a curve; entries of other kinds are passed over.
void zo_CScatterView::DrawPlottedFormulas(zan_CGraphicsContext& ioContext) {
    zo_CPlot& plot = *GetPlot();
    const double top = mSecondaryAxisView->CellToPixel(mSecondaryAxisView->GetUpperBound());
    const double bottom = mSecondaryAxisView->CellToPixel(mSecondaryAxisView->GetLowerBound());
    for (std::int16_t i = 0; i < plot.CountFormulas(); ++i) {
        const std::uint32_t kind = plot.GetFormulaKind(i);
        if (kind == zo_kPlottedFunctionKey) {
            zo_DrawPlottedFunction(ioContext, *mPrimaryAxisView, *mSecondaryAxisView, plot, i, 0, false);
        } else if (kind == zo_kPlottedValueKey) {
            // The formula is evaluated as part of drawing. A result that gives no finite pixel is
            // skipped and the entries after it are still drawn.
            const double value = mFormulaViews.UpdatePlottedValue(plot, i);
            const double h = mPrimaryAxisView->CellToPixel(value);
            if (!std::isfinite(h))
                continue;
            const zan_SFillStyle fill(zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(i)),
                                      zan_SColor(255, 255, 255), 0);
            zan_DrawLine(ioContext, zan_SPoint(h, top), zan_SPoint(h, bottom), 2, fill, zan_kDefaultPen);
        }
    }
}

// Draws the points, or the empty plot when there are none, and reports whether there were any;
// DrawPlot makes the fitted lines depend on the answer.
bool zo_CScatterView::PlotPoints(zan_CGraphicsContext& ioContext) {
    zo_CScatterPlot* plot = GetScatterPlot();
    const double r = GetPointRadius();
    zan_SRect bounds = ioContext.GetDrawableBounds();
    // A negative inset widens the bounds, by 9 pixels for a radius of 3. The functors test the top
    // left corner of a symbol 6 wide, and a corner just outside the bounds may belong to a symbol
    // that reaches into them.
    bounds.Inset(-3.0 * r, -3.0 * r);
    bool drew[2] = {false, false};
    // Without a selected case the second pass would draw nothing.
    zo_CCaseDataNode* source = plot->GetSource();
    const zan_CRunSet* selection = source != nullptr ? source->GetSelection() : nullptr;
    const bool anySelected = selection != nullptr && !selection->IsEmpty();
    if (plot->HasNumericLegend()) {
        double low = 0.0;
        double high = 0.0;
        plot->GetNumericLegendRange(low, high);
        // Two runs over the cases so that the outlines of the selected ones lie over all the
        // squares, whatever the order of the cases.
        for (const bool pass : {false, true}) {
            if (pass && !anySelected)
                break;
            PlotATriplet squares(ioContext, r, *mPrimaryAxisView, *mSecondaryAxisView, low, high, pass,
                                 drew[pass ? 1 : 0], bounds);
            plot->DoToEachPlottedTriplet(squares);
            squares.Finish();
        }
    } else {
        for (const bool pass : {false, true}) {
            if (pass && !anySelected)
                break;
            PlotAPoint points(ioContext, r, *mPrimaryAxisView, *mSecondaryAxisView, pass, drew[pass ? 1 : 0],
                              bounds);
            plot->DoToEachPlottedPoint(points);
            points.Finish();
        }
    }
    // Both flags are needed: with every plotted case selected and no numeric legend, the first
    // pass draws nothing and the second draws everything.
    const bool any = drew[0] || drew[1];
    if (!any)
        DrawEmptyPlot(ioContext);
    return any;
}

// Returns the line's kept squares, filled anew if the key no longer matches or iAfresh asks for
// it; oMade tells which. Null means that they cannot be kept (another kind of engine, a residual
// plot, an element without a slot, bits that could not be started), and the caller must draw the
// squares directly. The result stays owned by the view.
zo_CScatterView::SKeptSquares*
zo_CScatterView::PrivKeptSquares(zan_CGraphicsContext& ioContext, std::int32_t iElement, double iSlope,
                                 double iIntercept, const zan_SFillStyle& iFill, bool iAfresh, bool& oMade) {
    oMade = false;
    // The squares of the kept pairs are kept as the pixels they cover and drawn again while nothing they
    // depend on changes; the residuals of a residual plot come from another graph's line.
    zo_CScatterPlot* plot = GetScatterPlot();
    auto* engine = dynamic_cast<zo_CBivariateAE*>(plot->GetAnalysisEngine());
    // An element below kMovableLineElement gives a negative difference, which becomes a huge
    // unsigned index and fails the range test below along with the indices that are too large.
    const auto index = static_cast<std::size_t>(iElement - kMovableLineElement);
    if (engine == nullptr || plot->IsResidualPlot() || index >= std::size(mKeptSquares))
        return nullptr;
    std::unique_ptr<SKeptSquares>& kept = mKeptSquares[index];
    if (kept == nullptr)
        kept = std::make_unique<SKeptSquares>();
    const double half = HalfSymbol();
    zan_SRect area;
    GetLocalBounds(area);
    SSquaresKey key;
    key.mEngine = engine;
    key.mVersion = engine->GetDataVersion();
    zo_CCellLinearAxisView& x = *mPrimaryAxisView;
    zo_CCellLinearAxisView& y = *mSecondaryAxisView;
    // Each axis is described by its bounds and the pixels of those bounds, which together fix its
    // linear mapping, so zooming and resizing change the key as well.
    const double numbers[] = {iSlope,
                              iIntercept,
                              half,
                              x.GetLowerBound(),
                              x.GetUpperBound(),
                              x.CellToPixel(x.GetLowerBound()),
                              x.CellToPixel(x.GetUpperBound()),
                              y.GetLowerBound(),
                              y.GetUpperBound(),
                              y.CellToPixel(y.GetLowerBound()),
                              y.CellToPixel(y.GetUpperBound()),
                              area.left,
                              area.top,
                              area.right,
                              area.bottom};
    static_assert(std::size(numbers) == std::size(SSquaresKey{}.mNumbers));
    std::copy(std::begin(numbers), std::end(numbers), std::begin(key.mNumbers));
    key.mColor = iFill.mForeground;
    key.mTransform = ioContext.GetTransform();
    if (!iAfresh && kept->mValid && kept->mKey.Equals(key))
        return kept.get();
    // Marked as stale before the bits are touched: if starting them fails, the old key cannot
    // match later, and the raised generation keeps layers built from the former bits from being
    // taken as current.
    kept->mValid = false;
    ++kept->mGeneration;
    if (!zan_StartFrameBits(ioContext, area, iFill, zan_kDefaultPen, kept->mBits))
        return nullptr;
    PlotAResidual residuals(ioContext, iFill, iSlope, iIntercept, half, x, y, &kept->mBits);
    plot->DoToEachPlottedPoint(residuals);
    // The last partial group must be marked before the bits are sealed.
    residuals.Finish();
    kept->mBits.Seal();
    kept->mKey = key;
    // The version is read again because the pass over the pairs may itself have brought the data
    // up to date. The squares are then used this once, but made again at the next drawing.
    kept->mValid = engine->GetDataVersion() == key.mVersion;
    oMade = true;
    return kept.get();
}

// Tries three ways in turn: the kept bits, bits made again for this context, and drawing the
// frames one group at a time. The last needs no kept bits and works for residual plots too.
void zo_CScatterView::DrawSquares(zan_CGraphicsContext& ioContext, std::int32_t iElement, double iSlope,
                                  double iIntercept, const zan_SFillStyle& iFill) {
    // Squares about a line that has no value would all be empty or infinite.
    if (std::isnan(iSlope) || std::isnan(iIntercept))
        return;
    bool made = false;
    SKeptSquares* kept = PrivKeptSquares(ioContext, iElement, iSlope, iIntercept, iFill, false, made);
    if (kept != nullptr && zan_DrawFrameBits(ioContext, kept->mBits, iFill, zan_kDefaultPen))
        return;
    // Bits kept for another device are made again for this one.
    if (kept != nullptr && !made) {
        kept = PrivKeptSquares(ioContext, iElement, iSlope, iIntercept, iFill, true, made);
        if (kept != nullptr && zan_DrawFrameBits(ioContext, kept->mBits, iFill, zan_kDefaultPen))
            return;
    }
    // A null for the bits makes the functor draw to the context instead of marking.
    PlotAResidual residuals(ioContext, iFill, iSlope, iIntercept, HalfSymbol(), *mPrimaryAxisView,
                            *mSecondaryAxisView, nullptr);
    GetScatterPlot()->DoToEachPlottedPoint(residuals);
    residuals.Finish();
}

// Draws all shown lines and squares from one merged set of layers, so that many squares cost
// little on a redraw. Each return of false comes before the first drawing call, which lets
// DrawPlot start over with the separate methods without drawing anything twice. Bits made by then
// are not wasted: DrawSquares finds them again.
bool zo_CScatterView::PrivDrawLinesOverKeptSquares(zan_CGraphicsContext& ioContext, bool iDrewPoints) {
    zo_CScatterPlot* plot = GetScatterPlot();
    if (!plot->ShowsSquares())
        return false;
    // The shown lines in drawing order, each followed by its squares.
    struct SLine {
        std::int32_t element = kNoElement;
        double slope = 0.0;
        double intercept = 0.0;
        std::size_t layer = 0;
    };
    SLine lines[zan_win_CFrameLayers::kMaxLayers];
    std::size_t count = 0;
    // Does not check for room: the three calls below, one for each kind of line, must fit into
    // kMaxLayers. Their order here is the drawing order of DrawPlot.
    const auto add = [&](std::int32_t iElement, double iSlope, double iIntercept) {
        lines[count++] = {iElement, iSlope, iIntercept, 0};
    };
    double slope = 0.0;
    double intercept = 0.0;
    if (iDrewPoints && plot->ShowsLeastSquaresLine()) {
        plot->GetLeastSquaresLine(0, 1, slope, intercept);
        add(kLeastSquaresElement, slope, intercept);
    }
    if (plot->IsMovableLineShown()) {
        plot->GetMovableLineParameters(slope, intercept);
        add(kMovableLineElement, slope, intercept);
    }
    if (iDrewPoints && plot->ShowsMedianMedianLine()) {
        plot->GetMedianMedianLine(0, 1, slope, intercept);
        add(kMedianMedianElement, slope, intercept);
    }
    // A line without a value draws neither itself nor squares.
    const auto valued = [](const SLine& iLine) {
        return !std::isnan(iLine.slope) && !std::isnan(iLine.intercept);
    };
    const zan_win_CFrameBits* bits[zan_win_CFrameLayers::kMaxLayers] = {};
    const SKeptSquares* squares[zan_win_CFrameLayers::kMaxLayers] = {};
    std::uint32_t colors[zan_win_CFrameLayers::kMaxLayers] = {};
    std::size_t layers = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SLine& line = lines[i];
        // Lines without a value get no layer, so layer and line numbers may differ: if the
        // least-squares line has none, the movable line takes layer 0 and the median-median line
        // layer 1.
        line.layer = layers;
        if (!valued(line))
            continue;
        const zan_SFillStyle fill = GetLineFill(line.element);
        bool made = false;
        SKeptSquares* kept =
            PrivKeptSquares(ioContext, line.element, line.slope, line.intercept, fill, false, made);
        // One line whose squares cannot be kept gives up the merged drawing for all, since the
        // squares of the lines overlap in a fixed order.
        if (kept == nullptr)
            return false;
        bits[layers] = &kept->mBits;
        squares[layers] = kept;
        colors[layers] = fill.mForeground.GetValue();
        ++layers;
    }
    if (layers == 0)
        return false;
    if (mKeptLayers == nullptr)
        mKeptLayers = std::make_unique<SKeptLayers>();
    SKeptLayers& kept = *mKeptLayers;
    // The layers stand while they were built from the same squares, at the same generations, in
    // the same colours and order. The generation is what shows new bits behind an unchanged
    // pointer.
    bool same = kept.mCount == layers;
    for (std::size_t k = 0; same && k < layers; ++k)
        same = kept.mSquares[k] == squares[k] && kept.mGenerations[k] == squares[k]->mGeneration &&
               kept.mColors[k] == colors[k];
    if (!same) {
        // Set to 0 before building, so that after a failed build the next call does not match; at
        // least one layer is wanted here, and 0 never equals that.
        kept.mCount = 0;
        if (!kept.mLayers.Build({bits, layers}, {colors, layers}))
            return false;
        kept.mCount = layers;
        for (std::size_t k = 0; k < layers; ++k) {
            kept.mSquares[k] = squares[k];
            kept.mGenerations[k] = squares[k]->mGeneration;
            kept.mColors[k] = colors[k];
        }
    }
    zo_CCellLinearAxisView& x = *mPrimaryAxisView;
    zo_CCellLinearAxisView& y = *mSecondaryAxisView;
    // Each line is drawn as DrawLeastSquaresLine, DrawMovableLine and DrawMedianMedianLine draw it (the
    // movable line's adornment draws the line alone).
    const auto drawLine = [&](const SLine& iLine) {
        if (iLine.element == kMovableLineElement && mMovableLine != nullptr)
            mMovableLine->Draw(ioContext);
        else
            zo_DrawLineAcrossAxes(ioContext, iLine.slope, iLine.intercept, x, y, GetLineFill(iLine.element));
    };
    // The first line lies under every square; then every line's squares at once; then each later line,
    // and over it again the squares drawn after it.
    std::size_t under = 0;
    // Ends within the array because at least one layer exists, and a layer is made only for a line
    // with a value.
    while (!valued(lines[under]))
        ++under;
    drawLine(lines[under]);
    const zan_SFillStyle frames = GetLineFill(lines[under].element);
    // Layer 0 as the first one means the squares of every line. If this fails, the loop below
    // draws line by line; it leaves out the first line itself, which is already on the context,
    // but not its squares.
    if (!zan_DrawFrameLayers(ioContext, kept.mLayers, 0, frames, zan_kDefaultPen)) {
        // Each line's squares and the later lines in turn.
        for (std::size_t i = under; i < count; ++i) {
            const SLine& line = lines[i];
            if (!valued(line))
                continue;
            if (i != under)
                drawLine(line);
            DrawSquares(ioContext, line.element, line.slope, line.intercept, GetLineFill(line.element));
        }
        return true;
    }
    for (std::size_t i = under + 1; i < count; ++i) {
        const SLine& line = lines[i];
        if (!valued(line))
            continue;
        drawLine(line);
        zan_SPoint from;
        zan_SPoint to;
        zo_ClipLineToAxes(line.slope, line.intercept, x, y, from, to);
        // Without finite ends there is no stretch of line over which squares would have to be
        // drawn again.
        if (!std::isfinite(from.h) || !std::isfinite(from.v) || !std::isfinite(to.h) || !std::isfinite(to.v))
            continue;
        const auto first = static_cast<std::int32_t>(line.layer);
        // Only the squares near the line were painted over, so only those are drawn again; if that
        // cannot be done, the layers are drawn whole, with the same order on top.
        if (!zan_DrawFrameLayersNearLine(ioContext, kept.mLayers, first, frames, zan_kDefaultPen, from, to,
                                         zan_kDefaultPen))
            (void)zan_DrawFrameLayers(ioContext, kept.mLayers, first, frames, zan_kDefaultPen);
    }
    return true;
}

// The numbers 0 and 1 passed to the plot are the roles of x and y, as in DoMouseDown. The line is
// drawn first and its squares over it.
void zo_CScatterView::DrawLeastSquaresLine(zan_CGraphicsContext& ioContext) {
    zo_CScatterPlot* plot = GetScatterPlot();
    if (!plot->ShowsLeastSquaresLine())
        return;
    double slope = 0.0;
    double intercept = 0.0;
    plot->GetLeastSquaresLine(0, 1, slope, intercept);
    const zan_SFillStyle fill = GetLineFill(kLeastSquaresElement);
    zo_DrawLineAcrossAxes(ioContext, slope, intercept, *mPrimaryAxisView, *mSecondaryAxisView, fill);
    if (plot->ShowsSquares())
        DrawSquares(ioContext, kLeastSquaresElement, slope, intercept, fill);
}

// Unlike the fitted lines, this one has parameters of its own and is drawn without any points. The
// adornment draws the line alone, so the squares are drawn here in both cases.
void zo_CScatterView::DrawMovableLine(zan_CGraphicsContext& ioContext) {
    zo_CScatterPlot* plot = GetScatterPlot();
    if (!plot->IsMovableLineShown())
        return;
    double slope = 0.0;
    double intercept = 0.0;
    plot->GetMovableLineParameters(slope, intercept);
    if (mMovableLine != nullptr)
        mMovableLine->Draw(ioContext);
    else
        zo_DrawLineAcrossAxes(ioContext, slope, intercept, *mPrimaryAxisView, *mSecondaryAxisView,
                              GetLineFill(kMovableLineElement));
    if (!plot->ShowsSquares())
        return;
    DrawSquares(ioContext, kMovableLineElement, slope, intercept, GetLineFill(kMovableLineElement));
}

void zo_CScatterView::DrawMedianMedianLine(zan_CGraphicsContext& ioContext) {
    zo_CScatterPlot* plot = GetScatterPlot();
    if (!plot->ShowsMedianMedianLine())
        return;
    double slope = 0.0;
    double intercept = 0.0;
    plot->GetMedianMedianLine(0, 1, slope, intercept);
    const zan_SFillStyle fill = GetLineFill(kMedianMedianElement);
    zo_DrawLineAcrossAxes(ioContext, slope, intercept, *mPrimaryAxisView, *mSecondaryAxisView, fill);
    if (plot->ShowsSquares())
        DrawSquares(ioContext, kMedianMedianElement, slope, intercept, fill);
}

// When the result is false oCase is -1, and oX and oY are not to be used. The test uses the same
// radius as drawing, so the larger squares of a numeric legend have a larger hit box.
bool zo_CScatterView::FindCaseAtPoint(const zan_SPoint& iPoint, double& oX, double& oY, std::int32_t& oCase) {
    oCase = -1;
    if (!IsPlottable())
        return false;
    IsInScatterPointTestFunc test(GetPointRadius(), *mPrimaryAxisView, *mSecondaryAxisView, iPoint, oX, oY);
    oCase = GetScatterPlot()->FindPoint(test);
    return oCase != -1;
}

// Gathers the new selection in a local set and hands it over in one call at the end. Without
// iExtend the set starts empty, so a rectangle that meets no point clears the selection.
void zo_CScatterView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) {
    if (iCaseSource == nullptr || !IsPlottable())
        return;
    zan_CRunSet selection;
    if (iExtend)
        if (const zan_CRunSet* current = iCaseSource->GetSelection())
            selection = *current;
    SelectAPointFunc select(iRect, *mPrimaryAxisView, *mSecondaryAxisView, selection, iExtend);
    zo_CScatterPlot* plot = GetScatterPlot();
    auto* engine = dynamic_cast<zo_CBivariateAE*>(plot->GetAnalysisEngine());
    if (engine != nullptr && !plot->IsResidualPlot()) {
        // The kept pairs are read directly: the same test, without a call per case. A case selected
        // already is in the set already when extending, and adding it again changes nothing.
        const zo_CBivariateAE::CComputeSums& pairs = engine->GetKeptPairs();
        // The three arrays run in parallel, one entry per pair. Passing false for the selected
        // flag switches off the functor's shortcut, as the flag is not known here; legend and
        // second index are ignored by it.
        for (std::size_t i = 0; i < pairs.mX.size(); ++i)
            select(pairs.mX[i], pairs.mY[i], 0, 0, pairs.mCases[i], false);
    } else {
        plot->DoToEachPlottedPoint(select);
    }
    iCaseSource->SetSelection(selection);
}

// Tries in turn a zoom, a case under the pointer, the movable line and a marquee. A press on a
// case changes the selection first and then drags whatever is selected, so the order of the steps
// below matters.
bool zo_CScatterView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent) || !IsPlottable())
        return false;
    // A zoom mode takes the whole press before any case is looked up; it gets the axis views as
    // they were set, numeric or not.
    const std::int32_t mode = GetZoomMode(iEvent);
    if (mode != 0)
        return zo_UGraphDilation::DilatePlot(*this, mPrimaryAxis, mSecondaryAxis, iEvent, mode);
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    zo_CScatterPlot* plot = GetScatterPlot();
    zo_CAnalysisEngine* engine = plot->GetAnalysisEngine();
    zo_CCaseDataNode* source = engine != nullptr ? engine->GetSource() : nullptr;
    if (source == nullptr)
        return false;
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    double x = 0.0;
    double y = 0.0;
    std::int32_t found = -1;
    if (FindCaseAtPoint(point, x, y, found)) {
        // A double click opens the inspector only without Shift or Control; with one of them, the
        // second click toggles the case like the first.
        if (!extend && iEvent.GetClickCount() > 1) {
            zan_SendCommand(GetWindowHandle(), zo_kCmdInspect);
            return true;
        }
        const bool was = source->IsCaseSelected(found);
        // A plain press on a case already selected leaves the selection alone, so that all
        // selected cases can be dragged together. A plain press on another case replaces the
        // selection with it; with Shift or Control the pressed case is added or removed.
        if (extend || !was) {
            zan_CRunSet selection;
            if (extend)
                if (const zan_CRunSet* current = source->GetSelection())
                    selection = *current;
            if (extend && was)
                selection.Remove(found);
            else
                selection.Add(found);
            if (!extend)
                DeselectWhatItHides(*source);
            source->SetSelection(selection);
        }
        zo_CAttributeReference xReference;
        zo_CAttributeReference yReference;
        engine->GetRoleAttributeRef(0, xReference);
        engine->GetRoleAttributeRef(1, yReference);
        zo_CCollectionOrder cases;
        // Read after the change above, so the drag covers the selection as it now stands. It may
        // be empty, when Control has just removed the last case.
        if (const zan_CRunSet* selected = source->GetSelection())
            cases.SetFromRunSet(*source, *selected);
        // The values must be read before tracking starts: the command posted afterwards needs
        // those from before the drag, in the order of the cases.
        std::vector<double> xBefore = zo_CDragDotCommand::ReadValues(cases, xReference);
        std::vector<double> yBefore = zo_CDragDotCommand::ReadValues(cases, yReference);
        // The start of the drag in axis values, taken from the pointer and not from the case, so
        // pressing beside a symbol's centre does not by itself count as a move.
        const double x0 = mPrimaryAxisView->PixelToCell(point.h);
        const double y0 = mSecondaryAxisView->PixelToCell(point.v);
        double dx = 0.0;
        double dy = 0.0;
        bool moved = false;
        {
            // The inner block ends the tracker's life before a command is posted.
            zo_CPointTracker tracker(*this, *mPrimaryAxisView, *mSecondaryAxisView, *source, found, cases,
                                     xReference, yReference, x0, y0, dx, dy);
            moved = tracker.Track(iEvent);
        }
        // A press without a drag posts nothing; its change of selection was made directly.
        if (moved)
            (new zo_CDragPointCommand(GetCommandOwner(), *source, cases, xReference, yReference,
                                      std::move(xBefore), std::move(yBefore)))
                ->Post(true);
        return true;
    }
    // The second click of a double click on empty ground is left to others, before the movable
    // line or a marquee could take it.
    if (iEvent.GetClickCount() == 2)
        return false;
    // The movable line is asked after the cases, so a point lying on the line is picked before the
    // line. A press that neither takes starts a marquee.
    if (mMovableLine != nullptr && mMovableLine->DoMouseDown(iEvent))
        return true;
    DragSelect(iEvent, source);
    return true;
}

// The point arrives in root coordinates and a copy is made local for the tests. The status bar
// shows the case's own values over a point and the position under the pointer elsewhere, also
// while the movable line sets the cursor.
bool zo_CScatterView::AdjustCursor(const zan_SPoint& iPoint) {
    if (zo_CPlotView::AdjustCursor(iPoint))
        return true;
    zan_SPoint local = iPoint;
    RootToLocal(local);
    double x = 0.0;
    double y = 0.0;
    std::int32_t found = -1;
    if (FindCaseAtPoint(local, x, y, found)) {
        GetCursor()->Set();
        ShowValueInStatusBar(found, x, y);
        return true;
    }
    UpdateStatusBar(local);
    if (mMovableLine != nullptr && mMovableLine->AdjustCursor(local))
        return true;
    zan_GetArrowCursor().Set();
    return true;
}

// Case -1 stands for no case; the values are the pointer's position read back through the axes. It
// has its own null test because AdjustCursor calls it even when the plot cannot be drawn.
void zo_CScatterView::UpdateStatusBar(const zan_SPoint& iPoint) {
    if (mPrimaryAxisView == nullptr || mSecondaryAxisView == nullptr)
        return;
    ShowValueInStatusBar(-1, mPrimaryAxisView->PixelToCell(iPoint.h),
                         mSecondaryAxisView->PixelToCell(iPoint.v));
}

// Listens for the end of the text view, because this view keeps a plain pointer to it that
// ReceiveNotification has to clear.
zan_COneLineTextView* zo_CScatterView::PrivMakeTextView(zan_CSuperView& ioLayoutView, std::int32_t iElement,
                                                        std::vector<zan_CView*>& ioViews) {
    zan_COneLineTextView* view = zo_MakeEquationTextView(ioLayoutView, GetLineFill(iElement));
    ListenTo(static_cast<zan_MNotifier*>(view), zan_kNotifierDyingCode);
    ioViews.push_back(view);
    return view;
}

// All three line texts are made, shown or not, before UpdateLineTexts, which does nothing while
// one is missing. The list receives the line texts, then the formula views, then the legend.
void zo_CScatterView::AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) {
    if (iLayoutView == nullptr)
        return;
    mLeastSquaresText = PrivMakeTextView(*iLayoutView, kLeastSquaresElement, ioViews);
    mMovableLineText = PrivMakeTextView(*iLayoutView, kMovableLineElement, ioViews);
    mMedianMedianText = PrivMakeTextView(*iLayoutView, kMedianMedianElement, ioViews);
    UpdateLineTexts();
    mFormulaViews.Build(*this, iLayoutView, ioViews);
    PrivMakeLegendView(*iLayoutView, ioViews);
}

// The former legend is forgotten first, so each early return leaves no pointer to an old view. A
// categorical legend is tried before a numeric one; with neither, no view is made. The life token
// is kept beside the plain pointer so that the end of the legend view can be noticed.
void zo_CScatterView::PrivMakeLegendView(zan_CSuperView& ioLayoutView, std::vector<zan_CView*>& ioViews) {
    mLegendView = nullptr;
    mLegendAlive.reset();
    zo_CScatterPlot* plot = GetScatterPlot();
    if (plot == nullptr)
        return;
    zan_CView* legend = nullptr;
    if (plot->HasCategoricalLegend()) {
        auto* points = new zo_CPointLegendView(&ioLayoutView, zan_SRect(0, 0, 0, 0));
        points->SetNominalEngine(plot->GetLegendEngine());
        legend = points;
    } else if (plot->HasNumericLegend()) {
        auto* colors = new zo_CColorLegendView(&ioLayoutView, zan_SRect(0, 0, 0, 0), GetAxisOwner());
        colors->SetEngine(dynamic_cast<zo_CBivariateAE*>(plot->GetAnalysisEngine()));
        legend = colors;
    }
    if (legend == nullptr)
        return;
    legend->SetBinding(0x35);
    legend->FinishCreate();
    mLegendView = legend;
    mLegendAlive = legend->GetLifeToken();
    ioViews.push_back(legend);
}

// Passes a selection among the layout's widgets on to the plot. The null tests matter because the
// text pointers may themselves be null, and a null view would otherwise pass for the least-squares
// text.
void zo_CScatterView::WidgetSelected(zan_CView* iView) {
    zo_CScatterPlot* plot = GetScatterPlot();
    if (plot == nullptr)
        return;
    std::int32_t kind = kNoElement;
    if (iView != nullptr && iView == mLeastSquaresText)
        kind = kLeastSquaresElement;
    else if (iView != nullptr && iView == mMovableLineText)
        kind = kMovableLineElement;
    else if (iView != nullptr && iView == mMedianMedianText)
        kind = kMedianMedianElement;
    if (kind != kNoElement) {
        plot->SetSelectedElement(kind, 0);
        return;
    }
    // A plotted formula's view stands for its entry; the legend view, and any other view, for no line.
    const std::int32_t index = mFormulaViews.IndexOf(iView);
    // With no line or formula selected the index is one past the last formula: with two formulas
    // the plot gets kNoElement and 2.
    if (index >= 0)
        plot->SetSelectedElement(zo_CScatterPlot::kFormulaLine, index);
    else
        plot->SetSelectedElement(kNoElement, mFormulaViews.Count());
}

void zo_CScatterView::UpdateAdornments() {
    UpdateLineTexts();
    mFormulaViews.InvalidateAll();
}

// Compares which texts are shown before and after. A change of wording alone sends nothing from
// here, since the texts redraw themselves.
void zo_CScatterView::UpdateLineTexts() {
    zo_CScatterPlot* plot = GetScatterPlot();
    if (mLeastSquaresText == nullptr || mMovableLineText == nullptr || mMedianMedianText == nullptr ||
        plot == nullptr)
        return;
    const auto shown = [this] {
        return std::array<bool, 3>{mLeastSquaresText->IsShown(), mMovableLineText->IsShown(),
                                   mMedianMedianText->IsShown()};
    };
    const std::array<bool, 3> before = shown();
    PrivSetLineTexts(*plot);
    // A text shown or hidden takes or gives back its room in the layout, which lays out on this code.
    if (shown() != before)
        BroadcastCode(zo_kPlotChangedCode);
}

void zo_CScatterView::PrivSetLineTexts(zo_CScatterPlot& ioPlot) {
    zo_CScatterPlot* plot = &ioPlot;
    const bool squares = plot->ShowsSquares();
    double slope = 0.0;
    double intercept = 0.0;
    const bool movable = plot->IsMovableLineShown();
    // The movable line comes first because it has parameters even when the plot is not ready; the
    // fitted lines do not, and their texts are then left as they are. The total of 0 is a finite
    // filler, as this text shows no r^2.
    if (movable)
        plot->GetMovableLineParameters(slope, intercept);
    SetLineText(mMovableLineText, movable, squares, false, slope, intercept, 0.0);
    if (!plot->IsReadyToPlot())
        return;
    const bool leastSquares = plot->ShowsLeastSquaresLine();
    const bool medianMedian = plot->ShowsMedianMedianLine();
    // The total sum of squares of y serves only a line that is shown.
    const double total = leastSquares || medianMedian ? plot->GetSumOfSquaredDeviations(1) : 0.0;
    if (leastSquares)
        plot->GetLeastSquaresLine(0, 1, slope, intercept);
    // r^2 is left out when the engine's intercept is locked.
    SetLineText(mLeastSquaresText, leastSquares, squares, !plot->IsEngineInterceptLocked(), slope, intercept,
                total);
    if (medianMedian)
        plot->GetMedianMedianLine(0, 1, slope, intercept);
    SetLineText(mMedianMedianText, medianMedian, squares, false, slope, intercept, total);
}

// Hides the text when its line is not shown or the total is not finite; otherwise builds the
// equation and appends the wanted parts. With residual squares of 20 and a total of 80 the r^2
// part is 1 - 20 / 80 = 0.75.
void zo_CScatterView::SetLineText(zan_COneLineTextView* iView, bool iShow, bool iWithSquares, bool iWithR2,
                                  double iSlope, double iIntercept, double iSSTot) {
    if (iView == nullptr)
        return;
    if (!std::isfinite(iSSTot) || !iShow) {
        iView->SetShown(false);
        return;
    }
    iView->SetShown(true);
    zan_CString text;
    zo_MakeLineEquationText(iSlope, iIntercept, mPrimaryAxisView, mSecondaryAxisView, text);
    const double residuals = GetScatterPlot()->GetSumOfSquaredResiduals(0, 1, iSlope, iIntercept);
    zan_CString number;
    if (iWithR2) {
        text.Append("; r^2 = ");
        zan_RealToSignificantText(1.0 - residuals / iSSTot, 2, number);
        text.Append(number);
    }
    if (iWithSquares) {
        text.Append(";\r\n     Sum of squares = ");
        zan_RealToSignificantText(residuals, 4, number);
        text.Append(number);
    }
    iView->SetText(text);
    iView->Invalidate();
}

// Deals with ending views first, then with what the formula views take for themselves, then with
// changes of the plot; only what gets past the first two reaches the base class.
void zo_CScatterView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    zan_MNotifier* sender = ioNotification.GetSender();
    // The sender is going away, so it is only compared with the kept pointers. The plot's own end
    // is excepted here and goes on to the base class.
    if (code == zan_kNotifierDyingCode && sender != nullptr &&
        sender != static_cast<zan_MNotifier*>(GetPlot())) {
        for (zan_COneLineTextView** view : {&mLeastSquaresText, &mMovableLineText, &mMedianMedianText})
            if (*view != nullptr && static_cast<zan_MNotifier*>(*view) == sender)
                *view = nullptr;
        (void)mFormulaViews.Forget(sender);
        return;
    }
    if (sender != nullptr && sender == static_cast<zan_MNotifier*>(GetPlot()) &&
        mFormulaViews.HandleNotification(*this, ioNotification)) {
        Invalidate();
        return;
    }
    // The texts are brought up to date before the broadcasts, so that a listener laying out on
    // them finds the texts already shown or hidden as they should be.
    if (code == zo_kPlotDisplayChangedCode || code == zo_kNamespaceDataChanged ||
        code == zo_kPlotChangedCode || code == zo_kPlotValuesChangedCode) {
        UpdateAdornments();
        BroadcastCode(zo_kPlotChangedCode);
        BroadcastCode(zo_kGraphNotifyEndCode);
    }
    zo_CPlotView::ReceiveNotification(ioNotification);
}
