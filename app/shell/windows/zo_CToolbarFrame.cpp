// zo_CToolbarFrame: the toolbar's view: the selection tool and the component tools on their shelf.
#include "zo_CToolbarFrame.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/mfc/zan_win_CToolTips.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/controls/zan_CToolbarButtonView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"

namespace {

// Builds a row of tool buttons from one table and tracks which tool is current. A click arrives as
// a notification, ReceiveNotification passes the button's id to ToolButtonClicked, and that
// decides on the new tool and calls SetTool, which broadcasts only a real change. SelectTool makes
// the same switch silently. Tool codes double as view ids, which is how the buttons are found
// again. CreateSubViews must run before FinishCreate, which presses a button that has to exist by
// then. The document query below is a single pointer shared by all toolbar frames.
bool (*sDocumentOpen)() = nullptr;

/// The shelf under the component tools: 311 by 28 pixels.
constexpr double kShelfWidth = 311.0;
constexpr double kShelfHeight = 28.0;

} // namespace

// The rows set the left-to-right order, while the tooltip column indexes a separate string list
// and so does not run in sequence. The first row's zero class code and size mean that no component
// belongs to that tool. The array size is part of the return type, so a tenth row needs the count
// changed here and in the declaration.
const zo_CToolbarFrame::STool (&zo_CToolbarFrame::GetTools())[9] {
    static const STool kTools[9] = {
        {zan_FourCC("tfpb"), 514, 515, 0, 0, 0, 0},
        {zan_FourCC("tfcl"), 517, 258, 1, zan_FourCC("DCol"), 60, 56},
        {zan_FourCC("tftb"), 518, 519, 2, zan_FourCC("TblC"), 300, 245},
        {zan_FourCC("tfgb"), 520, 521, 3, zan_FourCC("graf"), 300, 245},
        {zan_FourCC("tfmt"), 526, 527, 6, zan_FourCC("StTb"), 250, 150},
        {zan_FourCC("tfes"), 530, 531, 8, zan_FourCC("stes"), 265, 270},
        {zan_FourCC("tfht"), 528, 529, 9, zan_FourCC("stts"), 265, 270},
        {zan_FourCC("tfsl"), 524, 525, 5, zan_FourCC("slid"), 210, 80},
        {zan_FourCC("tftx"), 522, 523, 4, zan_FourCC("text"), 175, 50},
    };
    return kTools;
}

zo_CToolbarFrame::zo_CToolbarFrame(zan_HWND iWindow, const zan_SRect& iBounds)
    : zan_CFrameView(iWindow, iBounds) {}

zo_CToolbarFrame::~zo_CToolbarFrame() {
    // The buttons go while the tooltips and the notifier and receiver bases still exist; those are
    // destroyed after this body.
    DeleteSubViews();
}

void zo_CToolbarFrame::SetDocumentOpenQuery(bool (*iQuery)()) {
    sDocumentOpen = iQuery;
    zan_CToolbarButtonView::SetDocumentOpenQuery(iQuery);
}

void zo_CToolbarFrame::CreateSubViews() {
    mToolTips = std::make_unique<zan_win_CToolTips>(this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const double height = bounds.bottom - bounds.top;
    // The shelf: its left edge at 44, centred on the band's middle less a pixel.
    const double middle = height * 0.5 + 1.0;
    // In a band 35 high the middle is 18.5, so the shelf runs from 4.5 to 32.5. Its left edge at
    // 44 is the second button's left edge (gap 4, width 36, gap 4), which leaves the selection
    // tool off the shelf.
    mShelf = zan_SRect(bounds.left + 44.0, middle - kShelfHeight * 0.5, bounds.left + 44.0 + kShelfWidth,
                       middle + kShelfHeight * 0.5);
    // The starting rectangle has no width, because PrivAddTool advances from its right edge: the
    // first button spans 4 to 40, the second 44 to 80. The caller's rectangle is updated in place
    // and carries the position from one tool to the next.
    zan_SRect rect(bounds.left, (height - 36.0) * 0.5, bounds.left, (height + 36.0) * 0.5);
    for (const STool& tool : GetTools()) {
        PrivAddTool(rect, tool);
    }
}

void zo_CToolbarFrame::PrivAddTool(zan_SRect& ioRect, const STool& iTool) {
    ioRect = zan_SRect(ioRect.right + kButtonGap, ioRect.top, ioRect.right + kButtonGap + kButtonWidth,
                       ioRect.bottom);
    zan_CString tip;
    zan_CStringList(519).GetItem(iTool.mTooltip, tip);
    // The tooltip area is the button's own rectangle, so this has to follow the advance above.
    mToolTips->AddTool(ioRect, tip);
    auto* button = new zan_CToolbarButtonView(this, ioRect, iTool.mCode, iTool.mUpIcon, iTool.mPressedIcon, 0,
                                              true, true);
    // Without this the clicks would never reach ReceiveNotification, which lets only this code
    // through.
    ListenTo(button, zan_kViewChangedCode);
}

void zo_CToolbarFrame::FinishCreate() {
    // Set directly rather than through SetTool, so start-up sends no tool-changed broadcast.
    mCurrentTool = kPointerTool;
    SetToolButtonPressed(kPointerTool, true);
}

const zo_CToolbarFrame::STool* zo_CToolbarFrame::PrivFindTool(std::uint32_t iTool) const {
    for (const STool& tool : GetTools()) {
        if (tool.mCode == iTool) {
            return &tool;
        }
    }
    return nullptr;
}

bool zo_CToolbarFrame::SelectTool(std::uint32_t iTool) {
    // Leaves before touching any button, so a caller whose current button has popped up must press
    // it again itself, as ToolButtonClicked does.
    if (iTool == mCurrentTool) {
        return false;
    }
    // The old button is released before the member is overwritten, since the member is the only
    // record of which one it was.
    SetToolButtonPressed(mCurrentTool, false);
    mCurrentTool = iTool;
    SetToolButtonPressed(iTool, true);
    return true;
}

void zo_CToolbarFrame::SetTool(std::uint32_t iTool) {
    if (SelectTool(iTool)) {
        BroadcastCode(kToolChangedCode);
    }
}

std::uint32_t zo_CToolbarFrame::GetToolClassCode() const {
    const STool* tool = PrivFindTool(mCurrentTool);
    return tool != nullptr ? tool->mClassCode : 0;
}

zan_SPoint zo_CToolbarFrame::GetToolSize() const {
    const STool* tool = PrivFindTool(mCurrentTool);
    return tool != nullptr ? zan_SPoint(tool->mWidth, tool->mHeight) : zan_SPoint();
}

void zo_CToolbarFrame::SetToolButtonPressed(std::uint32_t iTool, bool iPressed) {
    // A null result, for a missing view or one of another kind, is skipped. This matters for codes
    // such as kNoTool, the initial value, which has no row in the table.
    if (auto* button = dynamic_cast<zan_CToolbarButtonView*>(FindView(iTool))) {
        button->SetState(iPressed);
    }
}

bool zo_CToolbarFrame::IsToolButtonPressed(std::uint32_t iTool) {
    const auto* button = dynamic_cast<zan_CToolbarButtonView*>(FindView(iTool));
    return button != nullptr && button->GetState();
}

void zo_CToolbarFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zan_kViewChangedCode) {
        return;
    }
    const auto* button = dynamic_cast<const zan_CView*>(ioNotification.GetSender());
    if (button == nullptr) {
        return;
    }
    // The click is settled first because the cursor depends on the tool that results from it.
    ToolButtonClicked(button->GetId());
    PrivUpdateCursor();
}

void zo_CToolbarFrame::ToolButtonClicked(std::uint32_t iTool) {
    if (sDocumentOpen != nullptr && !sDocumentOpen()) {
        return;
    }
    // The button's state tells what the click meant: pressed, the tool was chosen; released, a
    // tool was switched off. If 'tfgb' is current and its button is clicked again, the button is
    // up and the selection tool takes over. The selection tool cannot be switched off: SetTool
    // would return early for it, so its button is simply pressed again.
    if (IsToolButtonPressed(iTool)) {
        SetTool(iTool);
    } else if (mCurrentTool == kPointerTool) {
        SetToolButtonPressed(kPointerTool, true);
    } else {
        SetTool(kPointerTool);
    }
}

bool zo_CToolbarFrame::DoMouseDown(zan_CMouseEvent&) {
    SetTool(kPointerTool);
    zan_GetArrowCursor().Set();
    return true;
}

void zo_CToolbarFrame::PrivUpdateCursor() {
    if (mCurrentTool == kPointerTool) {
        zan_GetArrowCursor().Set();
    } else if (zan_IsPrimaryButtonDown()) {
        zan_GetResourceCursor28671().Set();
    } else {
        zan_GetResourceCursor28670().Set();
    }
}

bool zo_CToolbarFrame::AdjustCursor(const zan_SPoint&) {
    PrivUpdateCursor();
    return true;
}

bool zo_CToolbarFrame::ShowStatusText(const zan_SPoint&) {
    // There may be no status bar; the call still counts as handled.
    if (zan_CStatusBar* bar = zan_GetStatusBar()) {
        bar->ClearText(GetWindowHandle());
    }
    return true;
}

void zo_CToolbarFrame::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    DrawContents(context);
}

void zo_CToolbarFrame::DrawContents(zan_CGraphicsContext& ioContext) {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SPenStyle black(1, 0, 0, zan_SColor(0, 0, 0));
    // Painted from back to front: the grey ground, the edge lines, then the shelf, because a later
    // fill covers what lies under it.
    zan_DrawRect(ioContext, bounds, 2,
                 zan_SFillStyle(zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0), black);
    const zan_SFillStyle lines(zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0);
    zan_DrawLine(ioContext, zan_SPoint(bounds.left + 1.0, bounds.top),
                 zan_SPoint(bounds.right - 2.0, bounds.top), 2, lines, black);
    zan_DrawLine(ioContext, zan_SPoint(bounds.left + 1.0, bounds.top),
                 zan_SPoint(bounds.left + 1.0, bounds.bottom), 2, lines, black);
    zan_DrawLine(ioContext, zan_SPoint(bounds.right - 2.0, bounds.top),
                 zan_SPoint(bounds.right - 2.0, bounds.bottom), 2, lines, black);
    // The shelf the component tools rest on.
    zan_DrawRect(ioContext, mShelf, 3,
                 zan_SFillStyle(zan_SColor(196, 168, 120), zan_SColor(255, 255, 255), 0),
                 zan_SPenStyle(1, 0, 0, zan_SColor(96, 72, 40)));
}
