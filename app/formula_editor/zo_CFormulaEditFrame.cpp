// zo_CFormulaEditFrame: the root view of the formula editor window: edit view, insert panel, message line.
#include "zo_CFormulaEditFrame.h"

#include "zo_CFormulaControlView.h"
#include "zo_CFormulaEditMenuHandler.h"
#include "zo_CFormulaEditView.h"

#include "app/formula/zo_CFormula.h"

#include "framework/graphics/zan_CCursor.h"
#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CKeyForwarder.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/trackers/zan_CSplitViewTracker.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <cmath>

namespace {

// Lays out the formula edit view, the insert panel and the message line one above the other,
// divided by two split bars that can be dragged. Two split positions drive everything: dragging or
// resizing changes them, ConstrainSplits makes them fit, and LayoutSubViews places the views from
// them. A saved pair of splits with its frame height serves as the base for resizing. Return and
// Execute are forwarded from the edit view, key events go on to the panel, and the panel's codes
// are passed to the frame's own listeners.
constexpr std::uint16_t kFixedBinding =
    zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindWidthFixed | zan_kBindHeightFixed;
constexpr std::uint16_t kVkExecute = 0x2B;
constexpr std::uint16_t kVkReturn = 0x0D;
// Below the formula split: the panel's least height, two gaps and the message line.
constexpr double kBelowFormulaSplit = zo_CFormulaEditFrame::kSplitDistance + 3 + 20 + 3 - 1;
// The message line's 20 and a gap of 3.
constexpr double kBelowPanelSplit = 20 + 3;

zan_SFillStyle Solid(const zan_SColor& iColor) {
    return zan_SFillStyle(iColor, iColor, 3);
}

// Draws a raised bar: shadow lines at the top and bottom edges and a highlight just below the top
// one. For a split at 100, Draw passes 97 to 102, so the shadows lie at 97 and 101 and the
// highlight at 98.
void DrawSplitBar(zan_CGraphicsContext& ioContext, const zan_SRect& iRect) {
    const zan_SSystemColors& colors = zan_GetSystemColors();
    zan_DrawRect(ioContext, iRect, 2, Solid(colors.GetButtonFaceColor()), zan_kDefaultPen);
    const zan_SFillStyle shadow = Solid(colors.GetButtonShadowColor());
    zan_DrawLine(ioContext, zan_SPoint(iRect.left, iRect.top), zan_SPoint(iRect.right, iRect.top), 1, shadow,
                 zan_kDefaultPen);
    zan_DrawLine(ioContext, zan_SPoint(iRect.left, iRect.bottom - 1),
                 zan_SPoint(iRect.right, iRect.bottom - 1), 1, shadow, zan_kDefaultPen);
    zan_DrawLine(ioContext, zan_SPoint(iRect.left, iRect.top + 1), zan_SPoint(iRect.right, iRect.top + 1), 1,
                 Solid(colors.GetButtonHighlightColor()), zan_kDefaultPen);
}

// Skips a null view, so a layout can run before the subviews exist.
void Place(zan_CView* ioView, const zan_SRect& iRect) {
    if (ioView == nullptr)
        return;
    ioView->SetOrigin(zan_SPoint(iRect.left, iRect.top));
    ioView->SetSize(zan_SPoint(iRect.right - iRect.left, iRect.bottom - iRect.top));
}

} // namespace

zo_CFormulaEditFrame::zo_CFormulaEditFrame(zan_HWND iWindow, const zan_SRect& iBounds, zo_CFormula* iFormula)
    : zan_CFrameView(iWindow, iBounds), mDispatcher(this), mFormula(iFormula) {
    SetId(kViewId);
}

zo_CFormulaEditFrame::~zo_CFormulaEditFrame() {
    StopListeningToAllNotifiers();
}

// Leaves oFormula untouched while there is no edit view.
void zo_CFormulaEditFrame::GetFormula(zo_CFormula& oFormula) const {
    if (mFormulaView != nullptr)
        mFormulaView->GetFormula(oFormula);
}

void zo_CFormulaEditFrame::FocusFormulaView() {
    if (mFormulaView != nullptr)
        mFormulaView->BecomeTarget(false);
}

void zo_CFormulaEditFrame::CreateSubViews() {
    // Return and Execute are the two keys the panel answers with Apply; the forwarder is attached
    // to the edit view, which is the target while the user types.
    auto* forwarder = new zan_CKeyForwarder(*this);
    forwarder->AddVirtualKey(kVkExecute);
    forwarder->AddVirtualKey(kVkReturn);

    const zo_CFormula empty;
    // A null formula starts the editor with an empty one.
    mFormulaView = new zo_CFormulaEditView(this, zan_SRect(), zo_CFormulaEditView::kViewId,
                                           mFormula != nullptr ? *mFormula : empty, false);
    mFormulaView->SetBinding(kFixedBinding);
    mFormulaView->AttachHandler(forwarder);
    mEditMenuHandler = new zo_CFormulaEditMenuHandler(*mFormulaView);
    mFormulaView->AttachHandler(mEditMenuHandler);

    zan_SDefaultTextStyles& styles = zan_GetDefaultTextStyles();
    mMessageLine = new zan_CStaticTextView(this, zan_SRect(), zan_CString(""), styles.GetPlainStyle(), 0,
                                           zan_CTextAlignment(0, 0), styles.GetWindowTextFill());
    mMessageLine->SetBinding(kFixedBinding);

    // Comes after the edit view and the message line because the panel takes both pointers in its
    // constructor.
    mControlView = new zo_CFormulaControlView(this, zan_SRect(), mFormula, mFormulaView, mMessageLine);
    mControlView->SetBinding(kFixedBinding);
    ListenTo(mControlView, zo_CFormulaControlView::kOK);
    ListenTo(mControlView, zo_CFormulaControlView::kCancel);
    ListenTo(mControlView, zo_CFormulaControlView::kApply);

    mFormulaView->BecomeTarget(false);
    // Constrain, save and lay out in this order, so that the saved base holds positions that fit
    // the frame.
    ConstrainSplits(ESplit::kNone);
    SaveSplits();
    LayoutSubViews();
}

double zo_CFormulaEditFrame::PrivBottom() const {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    return bounds.bottom;
}

// Later tests override earlier ones, so in a low frame the split may end above its minimum. At its
// lower limit of bottom - kSplitDistance - 25, a panel split kSplitDistance further down lies at
// bottom - 25, still inside its own limit of bottom - 23.
void zo_CFormulaEditFrame::PrivConstrainFormulaSplit() {
    if (sFormulaSplit < kMinFormulaSplit)
        sFormulaSplit = kMinFormulaSplit;
    if (sFormulaSplit > PrivBottom() - kBelowFormulaSplit)
        sFormulaSplit = PrivBottom() - kBelowFormulaSplit;
    if (sPanelSplit - sFormulaSplit < kSplitDistance)
        sFormulaSplit = sPanelSplit - kSplitDistance;
}

void zo_CFormulaEditFrame::PrivConstrainPanelSplit() {
    if (sPanelSplit < kMinPanelSplit)
        sPanelSplit = kMinPanelSplit;
    if (sPanelSplit > PrivBottom() - kBelowPanelSplit)
        sPanelSplit = PrivBottom() - kBelowPanelSplit;
    if (sPanelSplit - sFormulaSplit < kSplitDistance)
        sPanelSplit = sFormulaSplit + kSplitDistance;
}

// The split that was not moved is constrained first and gives way, so a dragged bar pushes the
// other ahead of it. The moved one then adjusts to whatever distance is left. With kNone, the
// panel split gives way first.
void zo_CFormulaEditFrame::ConstrainSplits(ESplit iMoved) {
    if (iMoved == ESplit::kPanel) {
        PrivConstrainFormulaSplit();
        PrivConstrainPanelSplit();
    } else {
        PrivConstrainPanelSplit();
        PrivConstrainFormulaSplit();
    }
}

// Splits and frame size belong together: SizeChanged works out the change in height from this size
// and adds it to these positions.
void zo_CFormulaEditFrame::SaveSplits() {
    sSavedFormulaSplit = sFormulaSplit;
    sSavedPanelSplit = sPanelSplit;
    GetSize(sSavedFrameSize);
}

void zo_CFormulaEditFrame::LayoutSubViews() {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const double w = bounds.right;
    const double h = bounds.bottom;
    Place(mFormulaView, zan_SRect(1, 1, w - 1, sFormulaSplit - 3));
    Place(mControlView, zan_SRect(1, sFormulaSplit + 3, w - 1, sPanelSplit - 3));
    zan_SRect message(1, sPanelSplit + 2, w - 1, h - 1);
    message.Inset(2, 2);
    Place(mMessageLine, message);
}

// Shares a height change equally among the three areas: from a saved height of 300 with splits at
// 100 and 200, a height of 360 gives 120 and 240. It starts from the saved values and does not
// save the result, so positions squeezed by a small frame come back when it grows again.
void zo_CFormulaEditFrame::SizeChanged(const zan_SPoint&) {
    zan_SPoint size;
    GetSize(size);
    const double change = size.v - sSavedFrameSize.v;
    sFormulaSplit = sSavedFormulaSplit + change * (1.0 / 3.0);
    sPanelSplit = sSavedPanelSplit + change * (2.0 / 3.0);
    ConstrainSplits(ESplit::kNone);
    LayoutSubViews();
}

// The formula bar wins where both are within reach. The point must be in the frame's local
// coordinates.
zo_CFormulaEditFrame::ESplit zo_CFormulaEditFrame::HitSplitBar(const zan_SPoint& iPoint) {
    if (std::abs(iPoint.v - sFormulaSplit) <= kHitDistance)
        return ESplit::kFormula;
    if (std::abs(iPoint.v - sPanelSplit) <= kHitDistance)
        return ESplit::kPanel;
    return ESplit::kNone;
}

bool zo_CFormulaEditFrame::AdjustCursor(const zan_SPoint& iPoint) {
    if (HitSplitBar(iPoint) == ESplit::kNone)
        return false;
    zan_GetResourceCursor30981().Set();
    return true;
}

// Saves after constraining, so that later resizing starts from positions that fit. The frame
// paints the bars itself and so has to be redrawn as well.
void zo_CFormulaEditFrame::MoveSplit(ESplit iSplit, double iPosition) {
    if (iSplit == ESplit::kFormula)
        sFormulaSplit = iPosition;
    else if (iSplit == ESplit::kPanel)
        sPanelSplit = iPosition;
    else
        return;
    ConstrainSplits(iSplit);
    SaveSplits();
    LayoutSubViews();
    Invalidate();
}

bool zo_CFormulaEditFrame::DoMouseDown(zan_CMouseEvent& iEvent) {
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    const ESplit split = HitSplitBar(point);
    if (split != ESplit::kNone) {
        zan_CSplitViewTracker tracker(*this, 2);
        const double bottom = PrivBottom();
        // The limits cover the dragged bar alone; the distance to the other one is settled
        // afterwards by ConstrainSplits in MoveSplit.
        if (split == ESplit::kFormula)
            tracker.SetVerticalLimits(kMinFormulaSplit, bottom - kBelowFormulaSplit);
        else
            tracker.SetVerticalLimits(kMinPanelSplit, bottom - kBelowPanelSplit);
        if (tracker.Track(iEvent))
            MoveSplit(split, tracker.GetSplitPoint().v);
    }
    // Also runs after a drag, so a click on the frame returns typing to the formula.
    FocusFormulaView();
    return true;
}

// The panel decides what the keys do; without a panel the key counts as unhandled.
bool zo_CFormulaEditFrame::DoKeyDown(zan_CKeyEvent& iEvent) {
    return mControlView != nullptr && mControlView->DoKeyDown(iEvent);
}

bool zo_CFormulaEditFrame::DoKeyUp(zan_CKeyEvent& iEvent) {
    return mControlView != nullptr && mControlView->DoKeyUp(iEvent);
}

void zo_CFormulaEditFrame::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    zan_DrawRect(context, context.GetDrawableBounds(), 2, Solid(colors.GetButtonFaceColor()),
                 zan_kDefaultPen);
    if (mMessageLine != nullptr) {
        zan_SRect message;
        mMessageLine->GetFrame(message);
        // Undoes the inset of 2 from LayoutSubViews, giving the text a white margin.
        message.Inset(-2, -2);
        zan_DrawRect(context, message, 2, zan_kWhiteFill, zan_kDefaultPen);
    }
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_DrawRect(context, bounds, 1, Solid(zan_SColor(0, 0, 0)), zan_kDefaultPen);
    // Painted last, one unit in from both sides so that the black border stays visible.
    for (const double split : {sFormulaSplit, sPanelSplit})
        DrawSplitBar(context, zan_SRect(bounds.left + 1, split - 3, bounds.right - 1, split + 2));
}

// Passes the panel's OK, Cancel and Apply codes on unchanged; the frame does not act on them
// itself.
void zo_CFormulaEditFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    Notify(ioNotification);
}
