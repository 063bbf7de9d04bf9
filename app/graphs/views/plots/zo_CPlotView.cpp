// The base of the views that draw one plot of a graph.
#include "zo_CPlotView.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/plots/zo_CPlot.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/trackers/zan_CMarqueeTracker.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"
#include "platform/zan_UWindowHelpers.h"
#include "app/data/zo_DataCodes.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cmath>

// Ties one view to one plot model: SetPlot subscribes to the plot, and ReceiveNotification answers
// its codes with a redraw, or with deletion of the view when the plot dies. Drawing is clipped to
// the view's bounds, and the base adds just the border, leaving the marks to derived views. A
// background press runs through DragSelect, which handles deselection and the marquee and then
// passes the rectangle to the virtual SelectInRect. Key and mouse handling share AdjustCursor, so
// the zoom cursor follows the modifier keys even while the mouse rests. The plot, layout and axis
// owner are plain pointers that the view does not own.
zo_CPlotView::zo_CPlotView()
    : zan_CView(nullptr, zan_SRect(), 0), mCursor(std::make_unique<zan_CCursor>(4102)) {
    SetInvalidateWhole(true);
}

zo_CPlotView::~zo_CPlotView() = default;

// Unsubscribes from the old plot before the pointer is replaced, so passing the same plot again
// does not leave it listened to twice. Null is allowed and leaves the view without a plot, which
// is why the other methods test mPlot before using it.
void zo_CPlotView::SetPlot(zo_CPlot* iPlot) {
    if (mPlot != nullptr)
        StopListeningToAll(mPlot);
    mPlot = iPlot;
    if (mPlot == nullptr)
        return;
    ListenTo(mPlot, zo_kPlotSettingChangedCode);
    ListenTo(mPlot, zo_kPlotChangedCode);
    ListenTo(mPlot, zo_kPlotValuesChangedCode);
    ListenTo(mPlot, zo_kNamespaceDataChanged);
    // Without this code the view would not hear of the plot's end and mPlot would be left
    // dangling.
    ListenTo(mPlot, zan_kNotifierDyingCode);
}

// A null superview skips the attachment and the rest is still set. SetPlot is virtual, so a
// derived view's override runs from here, before the origin, size and axis owner are set.
void zo_CPlotView::Init(zan_CSuperView* iSuperView, zo_CPlot* iPlot, const zan_SPoint& iOrigin,
                        const zan_SPoint& iSize, zo_MAxisOwner* iAxisOwner) {
    if (iSuperView != nullptr)
        iSuperView->AddSubView(this);
    SetPlot(iPlot);
    SetOrigin(iOrigin);
    SetSize(iSize);
    mAxisOwner = iAxisOwner;
}

void zo_CPlotView::GetKindName(zan_CString& oName) const {
    if (mPlot != nullptr)
        mPlot->GetKindName(oName);
    else
        zan_CStringList(713).GetItem(1, oName);
}

bool zo_CPlotView::IsSwapped() const {
    return mPlot != nullptr && mPlot->IsRoleSwapped();
}

void zo_CPlotView::SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) {
    mLayout = iLayout;
    mPlotIndex = iPlotIndex;
}

// The axis views come from virtual getters that return null in the base, so a view that does not
// override them contributes just the heading line.
void zo_CPlotView::MakeControlText(zan_CControlText& ioText) {
    zan_CString name;
    GetKindName(name);
    zan_CString line("\r\n");
    line.Append(name);
    line.Append(":");
    ioText.AppendStaticText(line);
    if (zo_CAxisView* primary = GetPrimaryAxisView())
        primary->MakeControlText(ioText);
    if (zo_CAxisView* secondary = GetSecondaryAxisView())
        secondary->MakeControlText(ioText);
}

void zo_CPlotView::ReceiveNotification(zan_CNotification& ioNotification) {
    // The sender is compared as well, so another notifier's end causes a redraw and not the
    // deletion of this view.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode && ioNotification.GetSender() == mPlot) {
        mPlot = nullptr;
        // The view must have been created with new, and nothing may touch a member after this
        // statement, hence the immediate return.
        delete this;
        return;
    }
    Invalidate();
}

void zo_CPlotView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SPoint size;
    GetSize(size);
    // Drawn one unit inside the width, because DrawIfVisible clips at the bounds: a view 200 wide
    // gets its line at 199.
    zan_DrawLine(context, zan_SPoint(size.h - 1.0, 0.0), zan_SPoint(size.h - 1.0, size.v), 2,
                 zan_kBlackOnWhiteFill, zan_kDefaultPen);
}

bool zo_CPlotView::DrawIfVisible(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // The clip object must stay alive until the base call below has returned, since that call does
    // the drawing it limits.
    zan_CClipSaver clip(context, bounds);
    return zan_CView::DrawIfVisible(ioCanvas);
}

bool zo_CPlotView::AdjustCursor(const zan_SPoint& /*iPoint*/) {
    const bool control = zan_IsControlKeyDown();
    // The pair of keys is tested before Control alone, which would otherwise match both cases and
    // hide the first cursor.
    if (control && zan_IsShiftKeyDown()) {
        zan_GetResourceCursor28668().Set();
        return true;
    }
    if (control) {
        zan_GetResourceCursor28669().Set();
        return true;
    }
    return false;
}

// Refreshes the cursor when Shift or Control goes down or up without any mouse movement. After
// Control is released AdjustCursor finds no key held and returns false, so the key event is then
// reported as not handled.
bool zo_CPlotView::HandleModifierKey(const zan_CKeyEvent& iEvent) {
    const std::uint16_t key = iEvent.GetVirtualKey();
    // These are the Windows virtual key codes for Shift (0x10) and Control (0x11).
    if (key != 0x10 && key != 0x11)
        return false;
    zan_SPoint point(zan_GetMouseInWindow(GetWindowHandle()));
    WindowToLocal(point);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // All four edges count as inside.
    if (!(point.h >= bounds.left && point.h <= bounds.right && point.v >= bounds.top &&
          point.v <= bounds.bottom))
        return false;
    LocalToRoot(point);
    return AdjustCursor(point);
}

// Takes the modifiers from the event and not from the keyboard's present state, so the answer
// belongs to the moment of the click. Shift without Control gives 0.
std::int32_t zo_CPlotView::GetZoomMode(const zan_CMouseEvent& iEvent) {
    if (!iEvent.IsControlDown())
        return 0;
    return iEvent.IsShiftDown() ? 3 : 2;
}

void zo_CPlotView::DragSelect(const zan_CMouseEvent& iEvent, zo_CCaseDataNode* iCaseSource) {
    // Opened before the first change to the selection and held until the method returns, so
    // deselecting and selecting anew fall within the same bracket.
    zan_CNotifierBracketGuard bracket(iCaseSource);
    zan_CMarqueeTracker tracker(*this, true, false, true);
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    // A press on the background deselects every case of the collection.
    if (!extend && iCaseSource != nullptr)
        DeselectWhatItHides(*iCaseSource);
    if (tracker.Track(iEvent)) {
        const bool many = iCaseSource != nullptr && iCaseSource->GetCaseCount() > 100;
        // The wait cursor appears from 101 cases upwards; with exactly 100 the pointer is left
        // alone.
        if (many)
            zan_GetWaitCursor().Set();
        SelectInRect(tracker.GetMarqueeRect(), iCaseSource, extend);
        if (many)
            zan_GetArrowCursor().Set();
    } else if (!extend && iCaseSource != nullptr) {
        // The empty selection is set only if something is selected, so a click on the background
        // with nothing selected changes nothing in the source.
        const zan_CRunSet* selection = iCaseSource->GetSelection();
        if (selection != nullptr && !selection->IsEmpty())
            iCaseSource->SetSelection(zan_CRunSet());
    }
}

void zo_CPlotView::DeselectWhatItHides(zo_CCaseDataNode& ioSource) {
    if (ioSource.RemapsCaseIndices())
        ioSource.ClearSelection();
}

// The caption stays empty when there is no plot, no source or the case index is out of range; the
// values are shown all the same.
void zo_CPlotView::ShowValueInStatusBar(std::int32_t iCase, double iValue, double iSecond) const {
    zan_CString caption;
    zo_CCaseDataNode* source = mPlot != nullptr ? mPlot->GetSource() : nullptr;
    if (source != nullptr && iCase >= 0 && iCase < source->GetCaseCount())
        source->GetCaseCaption(iCase, caption);
    zo_ShowPlotPointStatus(GetWindowHandle(), caption, iValue, iSecond);
}

void zo_CPlotView::DrawZeroLines(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& iHorizontal,
                                 zo_CCellLinearAxisView& iVertical) const {
    const zan_SFillStyle grey(zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0);
    const double x0 = iHorizontal.GetLowerBound();
    const double x1 = iHorizontal.GetUpperBound();
    const double y0 = iVertical.GetLowerBound();
    const double y1 = iVertical.GetUpperBound();
    // Horizontal axis pixels count from the axis's low end, where the plot area starts; vertical ones are
    // the plot area's own.
    for (std::int32_t i = 0; i < iHorizontal.CountCells(); ++i) {
        for (std::int32_t j = 0; j < iVertical.CountCells(); ++j) {
            // Both bounds are included: an axis from -5 to 10 gets a line, one from 0 to 10 gets
            // it at its very end, and one from 2 to 10 gets none. Each line runs between the other
            // axis's bounds within its own cell, so 2 by 3 cells give 6 separate segments per
            // direction.
            if (x0 <= 0.0 && 0.0 <= x1) {
                const double x = iHorizontal.ValueToPixel(i, 0.0);
                zan_DrawLine(ioContext, zan_SPoint(x, iVertical.ValueToPixel(j, y0)),
                             zan_SPoint(x, iVertical.ValueToPixel(j, y1)), 2, grey, zan_kDefaultPen);
            }
            if (y0 <= 0.0 && 0.0 <= y1) {
                const double y = iVertical.ValueToPixel(j, 0.0);
                zan_DrawLine(ioContext, zan_SPoint(iHorizontal.ValueToPixel(i, x0), y),
                             zan_SPoint(iHorizontal.ValueToPixel(i, x1), y), 2, grey, zan_kDefaultPen);
            }
        }
    }
}
