// Zooming a plot's numeric axes with Control-clicks and Control-drags.
#include "zo_UGraphDilation.h"

#include "zo_CPlotView.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/axes/zo_UAxisZoom.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CDragAxisCommand.h"

#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/trackers/zan_CMarqueeTracker.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_UWindowHelpers.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// One axis to be zoomed: its bounds are scaled about centre, an axis value, by step, ten times
// over. The pointers are borrowed.
struct SAxisZoom {
    zo_CCellLinearAxisView* view = nullptr;
    zo_CCellLinearAxis* axis = nullptr;
    double centre = 0.0;
    double step = 1.0;
};

double ValueAt(zo_CCellLinearAxisView& iView, double iPixel) {
    return iView.PixelToValue(iView.PixelToCellIndex(iPixel), iPixel);
}

/// The axis's fixed value and step for a factor, so that ten steps give the factor and bring the value
/// to the middle; none for a factor of 1 or a value that is not finite.
bool Prepare(SAxisZoom& ioZoom, double iFactor, double iValue) {
    // The negated comparison also refuses a NaN factor, and a factor of 1 would divide by zero
    // below.
    if (ioZoom.axis == nullptr || !(iFactor > 0.0) || iFactor == 1.0 || !std::isfinite(iFactor) ||
        !std::isfinite(iValue))
        return false;
    const double middle = (ioZoom.axis->GetUpperBound() + ioZoom.axis->GetLowerBound()) * 0.5;
    // With bounds 0 to 100, value 70 and factor 0.5, the centre is 50 - 20 / -0.5 = 90. Scaling
    // about 90 by a half gives 45 to 95, whose middle is 70.
    ioZoom.centre = middle - (iValue - middle) / (iFactor - 1.0);
    ioZoom.step = std::pow(iFactor, 0.1);
    return std::isfinite(ioZoom.centre);
}

/// The lives of the plot view and its axis views: the marquee's loop lets the program run, and a change of
/// the data meanwhile may make the graph's views again.
class CViewsAlive {
public:
    // The tokens are kept as weak pointers, so they notice a view's end without delaying it. Null
    // views are skipped, which lets callers pass an absent second axis.
    CViewsAlive(std::initializer_list<zan_CView*> iViews) {
        for (zan_CView* view : iViews)
            if (view != nullptr)
                mLives.push_back(view->GetLifeToken());
    }
    [[nodiscard]] bool Hold() const {
        return std::none_of(mLives.begin(), mLives.end(), [](const auto& iLife) { return iLife.expired(); });
    }

private:
    std::vector<std::weak_ptr<void>> mLives;
};

// oClick is set whether or not the tracking succeeds, because DilateToRect falls back on it when
// the rectangle has no extent.
zan_SRect Marquee(zo_CPlotView& ioView, const zan_CMouseEvent& iEvent, zan_SPoint& oClick) {
    zan_CMarqueeTracker tracker(ioView, true, false, true);
    oClick = iEvent.GetLocalPoint();
    ioView.WindowToLocal(oClick);
    return tracker.Track(iEvent) ? tracker.GetMarqueeRect() : zan_SRect();
}

} // namespace

// Works out a factor and a target value per linear axis, builds the undo commands, moves the
// bounds in ten steps and then posts the commands. Mode 3 zooms out; other modes zoom in.
void zo_UGraphDilation::DilateToRect(zo_CPlotView& ioView, zo_CAxisView* iFirst, zo_CAxisView* iSecond,
                                     const zan_SRect& iRect, const zan_SPoint& iClick, std::int32_t iMode) {
    zan_SPoint size;
    ioView.GetSize(size);
    // Counts the views passed in, not those that can be zoomed: with a second view that is not
    // linear, the rectangle still needs extent both ways.
    const bool twoAxes = iSecond != nullptr;
    // A two-axis plot takes the rectangle only when it has extent both ways; one axis only along itself.
    const bool wide = iRect.right > iRect.left;
    const bool tall = iRect.bottom > iRect.top;
    std::vector<SAxisZoom> zooms;
    for (zo_CAxisView* view : {iFirst, iSecond}) {
        auto* linear = dynamic_cast<zo_CCellLinearAxisView*>(view);
        if (linear == nullptr || linear->GetLinearAxis() == nullptr)
            continue;
        const bool horizontal = linear->GetOrientation() == zo_kHorizontalAxis;
        const bool marquee = twoAxes ? wide && tall : horizontal ? wide : tall;
        // Without a usable rectangle, a click halves the axis's range and brings the clicked value
        // to the middle.
        double factor = 0.5;
        double at = horizontal ? iClick.h : iClick.v;
        if (marquee) {
            // The share of the view that the rectangle covers: 100 of 400 pixels give 0.25, so the
            // axis ends up showing a quarter of its range. Mode 3 turns that into 4.
            factor = horizontal ? (iRect.right - iRect.left) / size.h : (iRect.bottom - iRect.top) / size.v;
            at = horizontal ? (iRect.left + iRect.right) * 0.5 : (iRect.top + iRect.bottom) * 0.5;
        }
        if (iMode == 3)
            factor = 1.0 / factor;
        SAxisZoom zoom;
        zoom.view = linear;
        zoom.axis = linear->GetLinearAxis();
        // An axis that Prepare refuses is left out, and the other one is still zoomed.
        if (Prepare(zoom, factor, ValueAt(*linear, at)))
            zooms.push_back(zoom);
    }
    if (zooms.empty())
        return;
    zan_MCommandOwner* owner = ioView.GetCommandOwner();
    const bool shrink = iMode == 3;
    std::vector<std::unique_ptr<zo_CDragAxisCommand>> commands;
    for (const SAxisZoom& zoom : zooms) {
        // An axis without an owner gets no command, though its bounds still change below.
        if (zoom.view->GetAxisOwner() == nullptr)
            continue;
        // A lone axis carries its own undo and redo texts. With two axes the commands get zeros,
        // and the group supplies the same texts at the end.
        const bool own = zooms.size() == 1;
        commands.push_back(std::make_unique<zo_CDragAxisCommand>(
            owner, *zoom.view->GetAxisOwner(), zoom.view->GetAxisIndex(),
            typeid(static_cast<const zo_CAxis&>(*zoom.axis)), own ? 704 : 0, own ? (shrink ? 72 : 70) : 0,
            own ? (shrink ? 73 : 71) : 0));
    }
    // Ten steps of the tenth root multiply up to the full factor. The commands are built before
    // this loop and posted after it, so their construction sees the old bounds.
    for (int i = 0; i < 10; ++i) {
        for (const SAxisZoom& zoom : zooms)
            (void)zo_DilateAxisBounds(*zoom.axis, zoom.centre, zoom.step);
        if (!twoAxes)
            ioView.BroadcastCode(zo_kGraphNotifyEndCode);
        zan_EnumAllWindows();
    }
    for (const SAxisZoom& zoom : zooms)
        zoom.axis->BroadcastCode(zo_kAxisScaledCode);
    if (commands.empty())
        return;
    if (commands.size() == 1) {
        // release ends the unique_ptr's ownership, so the command is not destroyed along with the
        // vector.
        commands.front().release()->Post(true);
        return;
    }
    // The group is opened before the commands are posted and closed after them, making the two
    // axis changes one step to undo.
    zan_CUndoGroup group(owner != nullptr ? owner->GetUndoHistory() : nullptr, owner);
    for (auto& command : commands)
        command.release()->Post(true);
    zan_CStringList list(704);
    zan_CString undo;
    zan_CString redo;
    list.GetItem(shrink ? 72 : 70, undo);
    list.GetItem(shrink ? 73 : 71, redo);
    group.CloseWithText(undo, redo);
}

bool zo_UGraphDilation::DilatePlot(zo_CPlotView& ioView, zo_CAxisView* iFirst, zo_CAxisView* iSecond,
                                   const zan_CMouseEvent& iEvent, std::int32_t iMode) {
    // The tokens must be taken before the marquee runs, since the views may be gone when it
    // returns. In that case nothing is zoomed, but the result is still true.
    const CViewsAlive alive({&ioView, iFirst, iSecond});
    zan_SPoint click;
    const zan_SRect rect = Marquee(ioView, iEvent, click);
    if (alive.Hold())
        DilateToRect(ioView, iFirst, iSecond, rect, click, iMode);
    return true;
}

bool zo_UGraphDilation::DilatePlotAlongAxis(zo_CPlotView& ioView, zo_CAxisView* iAxis,
                                            const zan_CMouseEvent& iEvent, std::int32_t iMode) {
    const CViewsAlive alive({&ioView, iAxis});
    zan_SPoint click;
    const zan_SRect rect = Marquee(ioView, iEvent, click);
    // The null second axis makes the rectangle count when it has extent along this axis alone, and
    // has the plot view broadcast after each step.
    if (alive.Hold())
        DilateToRect(ioView, iAxis, nullptr, rect, click, iMode);
    return true;
}
