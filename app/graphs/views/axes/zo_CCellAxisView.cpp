// The axis view of a categorical attribute: one cell per category.
#include "zo_CCellAxisView.h"

#include "zo_CCellAxisTracker.h"

#include "app/graphs/model/axes/zo_CCellAxis.h"

#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CSystemFill.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_URotatedText.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures the categories' names during one ForEachCell pass for GetMaxCellExtent. Both results
// are written through references to the caller's variables, so they hold whatever the pass has
// found so far; the object must not outlive those variables, and a second pass needs a new object
// because mPreviousRight carries over.
class CFindMaxCellExtent : public zo_UNominal::CDoToEachCategoryFunc {
public:
    // The extent and the overlap flag are not reset here: the extent only grows from the caller's
    // starting size, and the flag is only ever raised.
    CFindMaxCellExtent(double iCellLength, zan_SPoint& ioExtent, bool& ioOverlap)
        : mCellLength(iCellLength), mExtent(ioExtent), mOverlap(ioOverlap) {}
    // Places the name as if written along the axis, centred in its cell, and compares its left end
    // with the right end of the label before it. With cells of 40 and a text 50 wide, the first
    // centre is 20 and the left end is -5, which lies before 0 and already counts as an overlap.
    void operator()(std::int32_t iCategory, const zan_CString& iName, std::int32_t, std::int32_t) override {
        zan_CString text(iName);
        // The added space widens the measured text, so names that would merely touch are reported
        // as overlapping.
        text.Append(" ");
        const zan_SPoint size = zan_MeasureTextOnScreen(text, zo_GetAxisLabelStyle());
        const double centre = (iCategory + 0.5) * mCellLength;
        if (centre - size.h / 2.0 < mPreviousRight)
            mOverlap = true;
        mPreviousRight = centre + size.h / 2.0;
        mExtent.h = std::max(mExtent.h, size.h);
        mExtent.v = std::max(mExtent.v, size.v);
    }

private:
    double mCellLength;
    zan_SPoint& mExtent;
    bool& mOverlap;
    // Starts at 0, the start of the axis, so that a first label reaching past that end is treated
    // like a collision.
    double mPreviousRight = 0.0;
};

// Draws the tick and the label of one category per call. Draw settles the rotation, alignment,
// offset and label step beforehand, because they must be the same for the whole axis; this class
// turns them into positions for the orientation at hand.
class CDrawOneTick : public zo_UNominal::CDoToEachCategoryFunc {
public:
    /// Draws the labels of the cells whose index is a multiple of `iLabelEvery` only.
    CDrawOneTick(zan_CGraphicsContext& ioContext, zo_CCellAxisView& iView, const zo_CCellAxis& iAxis,
                 const zan_SPoint& iSize, const zan_STextRotation& iRotation,
                 const zan_CTextAlignment& iAlignment, bool iTicks, double iOffset, std::int32_t iLabelEvery)
        : mContext(ioContext), mView(iView), mAxis(iAxis), mSize(iSize), mRotation(iRotation),
          mAlignment(iAlignment), mTicks(iTicks), mOffset(iOffset), mLabelEvery(iLabelEvery) {}
    void operator()(std::int32_t iCategory, const zan_CString& iName, std::int32_t, std::int32_t) override {
        const double x = mView.CellToPixel(iCategory);
        const bool turned = mRotation.mKind != zan_kRotateNone;
        // The step counts cell positions, not category numbers, so the labelled places stay evenly
        // spaced after categories have been swapped. With a step of 3, cells 0, 3 and 6 are
        // labelled.
        const bool labelled = mLabelEvery == 1 || mAxis.GetCellOfCategory(iCategory) % mLabelEvery == 0;
        // A skipped label becomes an empty text, which suppresses the drawing further down while
        // the tick is still drawn.
        zan_CString text(labelled ? iName : zan_CString());
        zan_SPoint from;
        zan_SPoint to;
        zan_SPoint anchor;
        if (mView.GetOrientation() == zo_kVerticalAxis) {
            // CellToPixel counts from the start end of the axis, so the view coordinate needs the
            // high pixel added here and the low pixel in the horizontal case.
            const double pos = x + mView.GetHighPixel();
            from = zan_SPoint(mSize.h, pos);
            to = zan_SPoint(mSize.h - 4.0, pos);
            // The tick is 4 long, and the label begins one pixel beyond it. The offset moves the
            // label half a cell toward the low end when labels are not centred: down here, to the
            // left on a horizontal axis.
            anchor = zan_SPoint(mSize.h - 5.0, pos + mOffset);
            // Text running across the axis has just the room beside the tick, so it is shortened
            // to that. Text running along the axis is not shortened; the label step or the
            // rotation deals with its length.
            if (!turned)
                zan_TruncateTextToWidth(mContext, mSize.h - 5.0, zo_GetAxisLabelStyle(), text);
        } else if (mView.GetOrientation() == zo_kHorizontalAxis) {
            const double pos = x + mView.GetLowPixel();
            from = zan_SPoint(pos, 0.0);
            to = zan_SPoint(pos, 4.0);
            anchor = zan_SPoint(pos - mOffset, 5.0);
            if (turned)
                zan_TruncateTextToWidth(mContext, mSize.v - 5.0, zo_GetAxisLabelStyle(), text);
        } else {
            return;
        }
        if (mTicks)
            zan_DrawLine(mContext, from, to, 2, zan_kBlackOnWhiteFill, zan_kDefaultPen);
        if (!text.IsEmpty()) {
            // A label at an end of the axis moves along it as little as keeps it inside the view.
            const zan_SPoint measured = zan_MeasureText(mContext, text, zo_GetAxisLabelStyle());
            const bool vertical = mView.GetOrientation() == zo_kVerticalAxis;
            // The label's length along the axis is its height when the text runs across the axis
            // and its width when it runs along it. Unturned text runs across a vertical axis, and
            // turned text runs across a horizontal one.
            const double across = vertical != turned ? measured.v : measured.h;
            // A reference into the anchor, so that the assignment below moves the drawing position
            // itself.
            double& along = vertical ? anchor.v : anchor.h;
            along = PrivInside(along, across, vertical ? mSize.v : mSize.h);
            zan_DrawRotatedText(mContext, text, anchor, zo_GetAxisLabelStyle(), mAlignment, 1,
                                zan_kWindowTextFill, zan_kDefaultPen, mRotation);
        }
    }

private:
    /// The centre of a label `iLength` long at `iCentre`, moved to leave a pixel free at each end of a
    /// view `iRoom` long; a label longer than the room stays centred.
    static double PrivInside(double iCentre, double iLength, double iRoom) {
        const double half = iLength * 0.5 + 1.0;
        // Besides keeping an oversized label centred, this keeps the clamp's lower limit below its
        // upper one, which std::clamp requires. A label 30 long centred at 10 in a room of 200 has
        // a half of 16 and moves to 16.
        if (2.0 * half >= iRoom)
            return iCentre;
        return std::clamp(iCentre, half, iRoom - half);
    }

    zan_CGraphicsContext& mContext;
    zo_CCellAxisView& mView;
    const zo_CCellAxis& mAxis;
    zan_SPoint mSize;
    zan_STextRotation mRotation;
    zan_CTextAlignment mAlignment;
    bool mTicks;
    double mOffset;
    std::int32_t mLabelEvery;
};

} // namespace

zo_CCellAxisView::zo_CCellAxisView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                   zo_MAxisOwner* iAxisOwner, std::int32_t iAxisIndex, zo_CAxis* iAxis,
                                   std::int32_t iOrientation)
    : zo_CAxisView(iSuperView, iFrame, iAxisOwner, iAxisIndex, iAxis, iOrientation) {
    // While the base constructor runs, this class's override is not yet reachable, so the cursors
    // have to be made here.
    zo_CCellAxisView::SetOrientation(iOrientation);
}

zo_CCellAxisView::~zo_CCellAxisView() = default;

// The cast is repeated only when the model pointer differs from the one last cast. A failed cast
// is remembered as null in the same way, so callers must test the result.
zo_CCellAxis* zo_CCellAxisView::GetCellAxis() const {
    if (GetAxis() != mCastAxis) {
        mCastAxis = GetAxis();
        mCellAxis = dynamic_cast<zo_CCellAxis*>(GetAxis());
    }
    return mCellAxis;
}

double zo_CCellAxisView::GetAnimationFactor() const {
    return GetAxis() != nullptr ? GetAxis()->GetAnimationFactor() : 1.0;
}

void zo_CCellAxisView::SetOrientation(std::int32_t iOrientation) {
    zo_CAxisView::SetOrientation(iOrientation);
    // Cleared first, so that an orientation other than vertical or horizontal leaves both cursors
    // null.
    mLowCursor.reset();
    mHighCursor.reset();
    if (iOrientation == zo_kVerticalAxis) {
        mLowCursor = std::make_unique<zan_CCursor>(4099);
        mHighCursor = std::make_unique<zan_CCursor>(4101);
    } else if (iOrientation == zo_kHorizontalAxis) {
        mLowCursor = std::make_unique<zan_CCursor>(4096);
        mHighCursor = std::make_unique<zan_CCursor>(4098);
    }
}

// A single category has nowhere to move. CountCells answers 1 without a categorical model, so that
// case gets no tracker either.
std::unique_ptr<zan_CTracker> zo_CCellAxisView::MakeTracker(double /*iLow*/, double /*iHigh*/,
                                                            const zan_SPoint& /*iPoint*/) {
    if (CountCells() < 2)
        return nullptr;
    return std::make_unique<zo_CCellAxisTracker>(*this, GetOrientation() == zo_kHorizontalAxis);
}

std::int32_t zo_CCellAxisView::CountCells() const {
    const zo_CCellAxis* axis = GetCellAxis();
    return axis != nullptr ? axis->GetCellCount() : 1;
}

// With 4 cells on an axis 200 long, the category in cell 1 has t = 1.5 / 4 = 0.375, giving 75
// horizontally and 125 vertically, where cells count up from the bottom. At an animation factor of
// 0.5 the 75 becomes 100 + (75 - 100) * 0.5 = 87.5.
double zo_CCellAxisView::CellToPixel(double iCategory) {
    // A dragged category follows the mouse: its pixel is returned as stored, without cell position
    // or animation.
    if (mDragged.mValid && mDragged.mCategory == static_cast<std::int32_t>(std::lround(iCategory)))
        return mDragged.mPosition;
    const zo_CCellAxis* axis = GetCellAxis();
    const std::int32_t category = static_cast<std::int32_t>(iCategory);
    const double place = axis != nullptr ? axis->GetCellOfCategory(category) : 0.0;
    const double m = std::max(CountCells(), 1);
    const double t = (place + 0.5) / m;
    const double length = GetAxisLength();
    const double x = GetOrientation() == zo_kVerticalAxis ? (1.0 - t) * length : t * length;
    // The middle of the axis, measured from its start end as x is.
    const double c = length / 2.0;
    return c + (x - c) * GetAnimationFactor();
}

double zo_CCellAxisView::PixelToCell(double iPixel) {
    const double low = GetLowPixel();
    const double high = GetHighPixel();
    // Clamping inside the axis keeps the far end from falling into a cell that does not exist:
    // with 4 cells over 200 pixels, 200 would give index 4, while 199 gives 3.98 and so 3.
    double p = iPixel;
    if (GetOrientation() == zo_kVerticalAxis)
        p = std::max(high + 1.0, std::min(low - 1.0, p));
    else
        p = std::min(high - 1.0, std::max(low + 1.0, p));
    const zo_CCellAxis* axis = GetCellAxis();
    if (axis == nullptr || high == low)
        return 0.0;
    // On a vertical axis both p - low and high - low are negative, so the quotient is positive for
    // either orientation. With low 200, high 0 and 4 cells, pixel 75 gives 2.5 and so cell 2.
    const double k = std::trunc((p - low) * (axis->GetLastCellIndex() + 1) / (high - low));
    // Converting a NaN or an infinity to an integer is undefined in C++, so it is stopped before
    // the cast below.
    if (!std::isfinite(k))
        return 0.0;
    return axis->GetCategoryAtCell(static_cast<std::int32_t>(k));
}

std::int32_t zo_CCellAxisView::PixelToCellIndex(double iPixel) {
    return static_cast<std::int32_t>(PixelToCell(iPixel));
}

double zo_CCellAxisView::GetCellLength() {
    return GetAxisLength() / std::max(CountCells(), 1) * GetAnimationFactor();
}

// The half cell added to the count keeps items narrower than their cells: 4 cells on 200 pixels
// give 0.9 * 200 / 4.5 = 40 in cells of 50. The lower limit of 1.5 makes an empty axis answer like
// one with a single cell.
double zo_CCellAxisView::GetBarWidth() {
    const zo_CCellAxis* axis = GetCellAxis();
    const double n = axis != nullptr ? axis->GetCellCount() : 1;
    return 0.9 * GetAxisLength() / std::max(n + 0.5, 1.5) * GetAnimationFactor();
}

// The distance between two neighbouring categories' pixels serves as the cell length, so the
// overlap answer depends on the axis length and on the animation factor at the time of measuring.
bool zo_CCellAxisView::GetMaxCellExtent(zan_SPoint& oExtent) {
    if (!mExtentValid) {
        mLabelExtent = zan_SPoint(5.0, 5.0);
        mLabelsOverlap = false;
        const double cellLength = std::fabs(CellToPixel(1.0) - CellToPixel(0.0));
        CFindMaxCellExtent find(cellLength, mLabelExtent, mLabelsOverlap);
        if (const zo_CCellAxis* axis = GetCellAxis())
            axis->ForEachCell(find);
    }
    oExtent = mLabelExtent;
    return mLabelsOverlap;
}

double zo_CCellAxisView::GetThickness() {
    zo_CAxis* axis = GetAxis();
    const double factor = GetAnimationFactor();
    // The factor is set to 1 while measuring and put back afterwards. With cells shrunk by the
    // animation the labels would seem to collide, and the thickness would jump between label
    // height and label width as it runs.
    if (axis != nullptr)
        axis->SetAnimationFactor(1.0, false);
    zan_SPoint extent;
    const bool overlap = GetMaxCellExtent(extent);
    if (axis != nullptr)
        axis->SetAnimationFactor(factor, false);
    return 7.0 + (overlap ? extent.h : extent.v);
}

// Whether labels overlap depends on the cell length, so a new size calls for a new measurement.
void zo_CCellAxisView::SizeChanged(const zan_SPoint& iOldSize) {
    zo_CAxisView::SizeChanged(iOldSize);
    mExtentValid = false;
}

void zo_CCellAxisView::SetDraggedCell(std::int32_t iCategory, double iPixel) {
    mDragged.mValid = true;
    mDragged.mCategory = iCategory;
    // Stored in the form CellToPixel answers horizontally, counted from the low pixel, since it
    // returns this value unchanged.
    mDragged.mPosition = GetOrientation() == zo_kHorizontalAxis ? iPixel - GetLowPixel() : iPixel;
}

// Uses the same limit of two cells as MakeTracker, so the drag cursor appears where a press can
// start a drag.
bool zo_CCellAxisView::AdjustCursor(const zan_SPoint& /*iPoint*/) {
    const zo_CCellAxis* axis = GetCellAxis();
    if (axis == nullptr || axis->GetCellCount() <= 1)
        return false;
    zan_GetResourceCursor28670().Set();
    return true;
}

void zo_CCellAxisView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SPoint size;
    GetSize(size);
    const std::int32_t orientation = GetOrientation();
    if (orientation == zo_kVerticalAxis)
        zan_DrawLine(context, zan_SPoint(size.h - 1.0, GetLowPixel()),
                     zan_SPoint(size.h - 1.0, GetHighPixel()), 2, zan_kBlackOnWhiteFill, zan_kDefaultPen);
    else if (orientation == zo_kHorizontalAxis)
        zan_DrawLine(context, zan_SPoint(GetLowPixel(), 0.0), zan_SPoint(GetHighPixel(), 0.0), 2,
                     zan_kBlackOnWhiteFill, zan_kDefaultPen);
    else
        return;
    zo_CCellAxis* axis = GetCellAxis();
    if (axis == nullptr)
        return;
    zan_SPoint extent;
    const bool overlap = GetMaxCellExtent(extent);
    // On both kinds of axis, overlapping labels run across the axis and the others run along it.
    // Across means turned on a horizontal axis but unturned on a vertical one, hence the negation.
    // GetThickness relies on the same rule when it takes the width for overlapping labels and the
    // height otherwise.
    const bool turned = orientation == zo_kHorizontalAxis ? overlap : !overlap;
    const zan_STextRotation rotation(turned ? zan_kRotateUp : zan_kRotateNone);
    zan_CTextAlignment alignment;
    if (orientation == zo_kHorizontalAxis)
        alignment = turned ? zan_CTextAlignment(zan_kTextRight, zan_kTextMiddle)
                           : zan_CTextAlignment(zan_kTextCenter, zan_kTextTop);
    else
        alignment = turned ? zan_CTextAlignment(zan_kTextCenter, zan_kTextBottom)
                           : zan_CTextAlignment(zan_kTextRight, zan_kTextMiddle);
    // Half a cell moves a label from the centre of its cell to the cell's low edge.
    const double offset = axis->GetCenterLabels() ? 0.0 : GetCellLength() * 0.5;
    // Overlapping labels are laid across the axis, each a text's height along it: where cells are
    // shorter than that, only every few cells' labels are drawn, so that none runs into the next.
    std::int32_t labelEvery = 1;
    const double cell = std::fabs(GetCellLength());
    // A cell length of 0, as at an animation factor of 0, must not become the divisor. For a text
    // height of 25 and cells of 10, the step is ceil(2.5) = 3.
    if (overlap && cell > 0.0 && extent.v > cell)
        labelEvery = static_cast<std::int32_t>(std::ceil(extent.v / cell));
    CDrawOneTick draw(context, *this, *axis, size, rotation, alignment, axis->GetDrawTicks(), offset,
                      labelEvery);
    axis->ForEachCell(draw);
}

void zo_CCellAxisView::MakeControlText(zan_CControlText& ioText) {
    zan_CString name;
    GetAxisName(name);
    // Without a name no sentence is started, so the control text stays as it was.
    if (name.IsEmpty())
        return;
    ioText.AppendStaticText(zan_CString("\r\n  The "));
    ioText.AppendStaticText(name);
    ioText.AppendStaticText(zan_CString(" axis is"));
    const std::int32_t orientation = GetOrientation();
    ioText.AppendStaticText(zan_CString(orientation == zo_kHorizontalAxis ? " horizontal "
                                        : orientation == zo_kVerticalAxis ? " vertical "
                                                                          : " mysterious "));
}
