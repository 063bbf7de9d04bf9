// CLoomfieldView: the scrolling window in which a document's page is shown and edited.
#include "CLoomfieldView.h"

#include "app/shell/windows/zo_SFloatingWindowHooks.h"

#include "CLoomfieldDoc.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/windows/zo_CToolbarFrame.h"
#include "app/shell/container/cdc_CContainerDropHandler.h"
#include "app/shell/container/zo_PendingInsertRecord.h"
#include "app/shell/zo_CPageDropImporter.h"

#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/mfc/zan_mfc_COleDropTarget.h"
#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_CWindowCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CTempMenuBar.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CPrintedDocument.h"
#include "platform/zan_win_UGdi.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

namespace UM = zan_win_UMessages;

// Shows a document's page through a frame container, scrolls and prints it, routes events to its
// frames and places new components with the toolbar's tool. OnInitialUpdate ties the view to its
// document and creates the component maker, the frames listener and the drop target. Frame changes
// and resizes lead to UpdateScrollSizes, while a scroll arrives in PageScrolled, which moves the
// frames. During placing, mouse messages go to PrivPlacingMove and PrivPlace instead of the
// frames. The document, the frames and the toolbar are reached through pointers that can be null,
// so the methods test them first.
CLoomfieldView::CLoomfieldView(QWidget* iParent)
    : zan_mfc_CView(true, iParent),
      mLastExtent(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()) {}

CLoomfieldView::~CLoomfieldView() {
    PrivStopFeedbackTimer();
    AttachToolbar(nullptr);
    mComponentMaker.reset();
    // The drop target goes before the importer, because its drop callback calls through
    // mDropImporter.
    mDropTarget.reset();
    mDropImporter.reset();
    // The document is told to forget the container only if it still holds this view's; one set
    // since by another view stays.
    if (mDocument != nullptr && mDocument->GetFrameContainer() == mFrames)
        mDocument->SetFrameContainer(nullptr);
    if (mFrames != nullptr)
        mFrames->DeselectAllFrames();
    mFrames = nullptr;
}

std::unique_ptr<cdc_MFrameContainer> CLoomfieldView::CreateFrameContainer(const zan_SRect& iClient) {
    auto frames = std::make_unique<cdc_COverlapFrameContainer>(GetHandle(), iClient);
    // Ownership passes to the caller, and the view keeps a plain pointer. The container must
    // therefore outlive the view's use of it.
    mFrames = frames.get();
    return frames;
}

void CLoomfieldView::OnInitialUpdate(CLoomfieldDoc& ioDocument) {
    // mFrames is read right after this call. If it is still null by then, the view gets no
    // component maker, no frames listener and no drop target.
    InitialUpdate();
    mDocument = &ioDocument;
    mDocument->SetFrameContainer(mFrames);
    if (mFrames != nullptr)
        mComponentMaker = std::make_unique<zo_CComponentMaker>(mDocument, *mDocument, *mFrames);
    UpdateScrollSizes();
    // The starting point for PageScrolled, which works out each movement as the difference from
    // this position.
    mLastScrollPosition = GetScrollOrigin();
    if (mFrames != nullptr)
        ListenTo(mFrames, cdc_CFrameContainer::kFramesChangedCode);
    PrivEnableDrops();
}

// Can be called again: the old target and importer are dropped first, so without frames or a
// document the view is left with no drop handling.
void CLoomfieldView::PrivEnableDrops() {
    mDropTarget.reset();
    mDropImporter.reset();
    if (mFrames == nullptr || mDocument == nullptr)
        return;
    mDropImporter = std::make_unique<zo_CPageDropImporter>(*mDocument, GetHandle(), *mDocument, *mFrames);
    // Over the empty page a drag of files or text is taken as a copy.
    const auto pageEffect = [](zan_CDragClient& ioClient, std::uint32_t, double, double) -> std::uint32_t {
        // One item with files or text is enough for the copy effect. The drop below still offers
        // every item to the importer.
        for (std::int32_t i = 0; i < ioClient.GetItemCount(); ++i) {
            if (ioClient.HasFormat(zan_kFileFormat, i) || ioClient.HasFormat(zan_kTextFormat, i))
                return zan_kDropEffectCopy;
        }
        return zan_kDropEffectNone;
    };
    zan_mfc_COleDropTarget::SDefaults defaults;
    defaults.dragEnter = pageEffect;
    defaults.dragOver = pageEffect;
    defaults.drop = [this](zan_CDragClient& ioClient, std::uint32_t, double iH, double iV) {
        bool taken = false;
        // ImportDrop stands left of the ||, so each item is tried even after one was taken. If
        // only the second of three succeeds, taken runs false, true, true.
        for (std::int32_t i = 0; i < ioClient.GetItemCount(); ++i)
            taken = mDropImporter->ImportDrop(ioClient, i, zan_SPoint(iH, iV)) || taken;
        return taken;
    };
    mDropTarget = std::make_unique<zan_mfc_COleDropTarget>(
        std::make_unique<cdc_CContainerDropHandler>(*mFrames), std::move(defaults));
    mDropTarget->Register(this);
}

zan_CUndoHistory* CLoomfieldView::GetUndoHistory() {
    return mDocument != nullptr ? mDocument->GetUndoHistory() : nullptr;
}

// Scrolling.

void CLoomfieldView::UpdateScrollSizes() {
    // PageScrolled moves the frames with this flag set. A change notice sent during that move must
    // not recompute the range in the middle of the scroll.
    if (mScrolling)
        return;
    const double clientWidth = width();
    const double clientHeight = height();
    // Nine tenths of the client area, rounded down: a window of 1000 by 705 gives 900 by 634.
    mPageSize = zan_SPoint(std::floor(90.0 * clientWidth / 100.0), std::floor(90.0 * clientHeight / 100.0));
    zan_SPoint extent(kMinimumExtentWidth, kMinimumExtentHeight);
    if (mFrames != nullptr)
        extent = PrivFramesExtent();
    extent.h = std::max(extent.h, kMinimumExtentWidth);
    extent.v = std::max(extent.v, kMinimumExtentHeight);
    // Until the view shows, its size is not yet that of its maximized document window: the range is kept
    // for an unchanged extent only once it has the size it is seen with.
    if (extent == mLastExtent && isVisible())
        return;
    mLastExtent = extent;
    // The range is the extent plus one page size, so the last frame can be scrolled well into the
    // window. With an extent of 1200 and a page size of 900 the total width is 2100.
    SetTotalSize(zan_SPoint(std::trunc(mPageSize.h + extent.h), std::trunc(mPageSize.v + extent.v)));
    InvalidateArea(rect());
    PrivNotifyScroll();
}

zan_SPoint CLoomfieldView::PrivFramesExtent() const {
    // The frames stand in window coordinates; their extent on the page does not change as it scrolls.
    zan_SRect bounds = mFrames->GetFramesBounds();
    // Adding the scroll position turns window coordinates back into page coordinates. Without
    // frames the bounds have no place on the page to correct.
    if (mFrames->GetFrameCount() > 0)
        bounds.Offset(GetScrollOrigin().h, GetScrollOrigin().v);
    // Joining the unit square at the origin makes the extent count from the page's corner and
    // never be empty. Frames from 300 to 600 across the page give a width of 600, not 300.
    bounds.Union(zan_SRect(0.0, 0.0, 1.0, 1.0));
    return {bounds.Width(), bounds.Height()};
}

void CLoomfieldView::PageScrolled(const zan_SPoint& /*iDelta*/) {
    const zan_SPoint position = GetScrollOrigin();
    if (mFrames != nullptr) {
        mScrolling = true;
        // The frames get only the movement since the last call: going from 40 to 100 passes 60.
        mFrames->ScrollBy(zan_SPoint(position.h - mLastScrollPosition.h, position.v - mLastScrollPosition.v));
        mScrolling = false;
    }
    mLastScrollPosition = position;
    PrivNotifyScroll();
}

void CLoomfieldView::PrivNotifyScroll() const {
    if (mScrollListener)
        mScrollListener();
}

void CLoomfieldView::resizeEvent(QResizeEvent* iEvent) {
    zan_mfc_CView::resizeEvent(iEvent);
    UpdateScrollSizes();
    // Bounds are passed on only once the frame container has a host window.
    if (mFrames != nullptr && mFrames->GetHostWindow() != nullptr)
        mFrames->SetBounds(zan_SRect(0, 0, width(), height()));
    ScrollByAmount(0, 0); // a larger window may leave the position beyond the range
    PrivNotifyScroll();
}

// A dying toolbar is just forgotten here, without the StopListeningToAll that AttachToolbar would
// do. The sender is compared so that the death of another notifier leaves mToolbar in place.
void CLoomfieldView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == cdc_CFrameContainer::kFramesChangedCode)
        UpdateScrollSizes();
    else if (code == zo_CToolbarFrame::kToolChangedCode)
        ToolChanged();
    else if (code == zan_kNotifierDyingCode && mToolbar != nullptr &&
             ioNotification.GetSender() == static_cast<zan_MNotifier*>(mToolbar))
        mToolbar = nullptr;
}

void CLoomfieldView::AttachToolbar(zo_CToolbarFrame* iToolbar) {
    // Attaching the same toolbar again would otherwise register the view with it a second time.
    if (iToolbar == mToolbar)
        return;
    if (mToolbar != nullptr)
        StopListeningToAll(static_cast<zan_MNotifier*>(mToolbar));
    mToolbar = iToolbar;
    if (mToolbar == nullptr)
        return;
    ListenTo(static_cast<zan_MNotifier*>(mToolbar), zo_CToolbarFrame::kToolChangedCode);
    ListenTo(static_cast<zan_MNotifier*>(mToolbar), static_cast<std::uint32_t>(zan_kNotifierDyingCode));
    // The callbacks look at mToolbar when they run, not when they are set. They can stay in place
    // after the toolbar is detached or dies, and then answer the pointer tool, class code 0 and a
    // default size.
    mInsertTools.currentTool = [this] {
        return mToolbar != nullptr ? mToolbar->GetCurrentTool() : kPointerTool;
    };
    mInsertTools.selectTool = [this](std::uint32_t iTool) {
        if (mToolbar != nullptr)
            (void)mToolbar->SelectTool(iTool);
    };
    mInsertTools.toolClassCode = [this] { return mToolbar != nullptr ? mToolbar->GetToolClassCode() : 0u; };
    mInsertTools.toolSize = [this] { return mToolbar != nullptr ? mToolbar->GetToolSize() : zan_SPoint(); };
    // The maker exists only after OnInitialUpdate has found a frame container; until then a
    // request to make a component does nothing.
    mInsertTools.makeComponent = [this](std::uint32_t iClassCode, const zan_SPoint& iPoint) {
        if (mComponentMaker)
            (void)mComponentMaker->MakeByClassCode(iClassCode, iPoint);
    };
}

// Only the vertical position has a lower limit: a point that snaps to v = 0 or above the page is
// moved to 5, while h is left as snapped.
void CLoomfieldView::SnapInsertPoint(zan_SPoint& ioPoint) {
    ioPoint.SnapToGrid(zan_SPoint(5, 5), zan_SPoint(0, 0));
    if (ioPoint.v < 5)
        ioPoint.v = 5;
}

// Events.

zan_HWND CLoomfieldView::GetActiveFloatingWindow() {
    // A component window has precedence; the hooks are asked only when none is active.
    zan_CComponentWindow* window = zan_CComponentWindow::GetActive();
    if (window != nullptr)
        return window->GetHandle();
    const zo_SFloatingWindowHooks& hooks = zo_GetFloatingWindowHooks();
    return hooks.mActiveWindow ? hooks.mActiveWindow() : nullptr;
}

// While a component window keeps the menu bar, an activation of this view does not reach the base
// class. Deactivations still do.
bool CLoomfieldView::HandleActivateMessage(const zan_win_SMessage& iMessage) {
    if (zan_CSystemEvent::ComputeActive(iMessage) && zan_CComponentWindow::GetMenuBarKeeper() != nullptr)
        return false;
    return zan_mfc_CView::HandleActivateMessage(iMessage);
}

bool CLoomfieldView::DispatchToFloatingWindow(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) {
    return DispatchToComponentWindow(iKind, iMessage, iWindow, zan_CStdMenuBar::Get());
}

// The handle is looked up among the component windows first. Any other window goes to the hook,
// and without a hook the event counts as not handled.
bool CLoomfieldView::DispatchToComponentWindow(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                               zan_CMenuBar* ioMenuBar) {
    zan_CComponentWindow* window = zan_CComponentWindow::FromHandle(iWindow);
    if (window != nullptr)
        return window->DispatchEvent(iKind, iMessage, ioMenuBar);
    const zo_SFloatingWindowHooks& hooks = zo_GetFloatingWindowHooks();
    return hooks.mDispatch && hooks.mDispatch(iKind, iMessage, iWindow, ioMenuBar);
}

// An active floating window gets the event alone: even if it answers false, the current frame is
// not tried.
bool CLoomfieldView::DispatchEvent(int iKind, const zan_win_SMessage& iMessage) {
    if (zan_HWND floating = GetActiveFloatingWindow())
        return DispatchToFloatingWindow(iKind, iMessage, floating);
    return mFrames != nullptr && mFrames->DispatchToCurrentFrame(iKind, iMessage, iMessage.hwnd);
}

// Mouse events follow the pointer, not the current frame, and do not look for an active floating
// window.
bool CLoomfieldView::DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage,
                                        const zan_SPoint& iPoint) {
    return mFrames != nullptr && mFrames->DispatchToFrameAt(iKind, iMessage, iMessage.hwnd, iPoint);
}

zan_MEventFrame* CLoomfieldView::FrameAtPoint(const zan_SPoint& iPoint) {
    if (mFrames == nullptr)
        return nullptr;
    // Walked from the back, so where visible frames overlap, the one later in the list is found.
    const auto& frames = mFrames->GetFrames();
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        if ((*frame)->IsVisible() && (*frame)->GetFrameRect().Contains(iPoint))
            return frame->get();
    return nullptr;
}

bool CLoomfieldView::HandleKeyMessage(const zan_win_SMessage& iMessage) {
    // Done before the key is looked at, so every key message, a release included, clears the
    // pending insert position.
    zo_SetPendingInsertRecord(
        zan_SPoint(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()));
    const bool keyDown = iMessage.message == UM::kKeyDown;
    const std::uint16_t key = UM::LoWord(iMessage.wParam);
    // Escape is not used up here. After stopping idle tasks and placing, it still goes to the base
    // class.
    if (keyDown && key == UM::kVkEscape) {
        zan_GetIdleTaskList().AbortTasks();
        if (IsPlacing())
            SetInsertTool(kPointerTool);
    }
    // The base class is asked first, so a key it handles never reaches the Home and Delete cases
    // below.
    if (zan_mfc_CView::HandleKeyMessage(iMessage))
        return true;
    if (!keyDown)
        return false;
    if (key == UM::kVkHome && zan_IsControlKeyDown()) {
        ResizeMainWindowTo(640, 480);
        return true;
    }
    // The command is posted rather than run here, and the key is still reported as not handled. A
    // command of 0 posts nothing.
    if (key == UM::kVkDelete && mFrames != nullptr)
        if (const std::uint16_t command = PrivDeleteKeyCommand(); command != 0)
            zan_PostCommand(mFrames->GetHostWindow(), command);
    return false;
}

std::uint16_t CLoomfieldView::PrivDeleteKeyCommand() const {
    // What the current frame has selected (cases, a text) goes before the frame itself; a selection that
    // cannot be deleted (the cases of a locked collection, a report's text) keeps the frame too.
    zan_CComponentFrame* frame = mFrames->GetCurrentFrame();
    if (frame == nullptr)
        return kDeleteCommand;
    // A throwaway menu serves as a question to the current frame's target chain: the state of its
    // two items after the update tells what can be done with the selection.
    zan_CMenu menu(0, zan_CString("Delete key"));
    menu.AppendItem(zan_CString(""), kDeleteSelectionCommand);
    menu.AppendItem(zan_CString(""), zan_kCmdCopy);
    // Both items start disabled, so one that is enabled afterwards was enabled by the update.
    menu.EnableItem(0, false);
    menu.EnableItem(1, false);
    zan_CTempMenuBar bar(&menu);
    (void)zan_UpdateMenuAlongChain(frame->GetTarget(), &bar, true);
    if (menu.IsItemEnabled(0))
        return kDeleteSelectionCommand;
    // Copy enabled without delete means there is a selection that must stay, and 0 makes the key
    // do nothing. With neither enabled, the frame itself is deleted.
    return menu.IsItemEnabled(1) ? 0 : kDeleteCommand;
}

// Only shrinks, keeping the top left corner: with limits of 640 by 480, a window of 800 by 460
// becomes 640 by 460. A placement in another show state is set to normal, which counts as a change
// even if the size already fits.
bool CLoomfieldView::FitPlacement(zan_win_SWindowPlacement& ioPlacement, int iWidth, int iHeight) {
    bool changed = false;
    zan_win_SIntRect& r = ioPlacement.normalPosition;
    if (r.Width() > iWidth) {
        r.right = r.left + iWidth;
        changed = true;
    }
    if (r.Height() > iHeight) {
        r.bottom = r.top + iHeight;
        changed = true;
    }
    if (ioPlacement.showCmd != zan_kShowNormal) {
        ioPlacement.showCmd = zan_kShowNormal;
        changed = true;
    }
    return changed;
}

void CLoomfieldView::ResizeMainWindowTo(int iWidth, int iHeight) {
    zan_win_SWindowPlacement placement;
    if (zan_GetWindowPlacement(GetHandle(), placement) && FitPlacement(placement, iWidth, iHeight))
        (void)zan_SetWindowPlacement(GetHandle(), placement);
}

bool CLoomfieldView::DoMenuCommand(std::uint16_t iCommandId) {
    // A router replaces the view's own handling entirely. DoViewCommand then runs only if the
    // router calls it.
    if (mCommandRouter)
        return mCommandRouter(iCommandId);
    return DoViewCommand(iCommandId) || zan_mfc_CView::DoMenuCommand(iCommandId);
}

bool CLoomfieldView::DoViewCommand(std::uint16_t iCommandId) {
    return (iCommandId == kPrintCommand || iCommandId == kPrintDirectCommand) && PrivPrintToFile();
}

// Printing.

void CLoomfieldView::OnPreparePrinting() {
    // Without frames a 1 by 1 extent stands in. Each call replaces mPrintInfo, so the extent is
    // taken afresh for every print.
    const zan_SPoint extent = mFrames != nullptr ? PrivFramesExtent() : zan_SPoint(1, 1);
    mPrintInfo = std::make_unique<zan_mfc_CPrintInfo>(extent.h, extent.v);
}

void CLoomfieldView::OnBeginPrinting(const zan_win_CDeviceContext& iPrinter) {
    // The printing steps catch up on each other: OnPrepareDC starts this one if needed, and this
    // one prepares the extent if that was not done.
    if (!mPrintInfo)
        OnPreparePrinting();
    mPrintInfo->SetDeviceMetrics(iPrinter);
    mPreviewPages = mPrintInfo->GetPageCount() > 1 ? 2 : 1;
}

zan_SRect CLoomfieldView::OnPrepareDC(zan_win_CDeviceContext& ioPrinter, std::int32_t iPage) {
    if (!mPrintInfo)
        OnBeginPrinting(ioPrinter);
    const zan_SRect page = mPrintInfo->GetPageRect(iPage);
    // The frames stand at their window places: page point p shows at window point p - scroll, which
    // must land on the page's corner, in printer pixels.
    const zan_SPoint scale = mPrintInfo->GetScale();
    const zan_SPoint scroll = GetScrollOrigin();
    // With a scroll of 100, a scale of 2 and a page starting at pixel 600, the origin is 200 - 600
    // = -400. Page point 300 shows at window point 200, which is pixel 400, and lands at 0.
    ioPrinter.SetViewportOrg(static_cast<std::int32_t>(std::lround(scroll.h * scale.h - page.left)),
                             static_cast<std::int32_t>(std::lround(scroll.v * scale.v - page.top)));
    return page;
}

void CLoomfieldView::OnPrint(zan_win_CDeviceContext& ioPrinter) {
    if (mFrames == nullptr)
        return;
    zan_CPaintCanvas canvas(ioPrinter);
    // All frames are drawn for each page; the origin set by OnPrepareDC decides which part falls
    // on the paper.
    mFrames->DrawFrames(canvas);
}

// Runs a whole preparation just to count, replacing mPrintInfo, so it must not be called while
// pages are being printed.
std::int32_t CLoomfieldView::GetPrintPageCount(const zan_win_CDeviceContext& iPrinter) {
    OnPreparePrinting();
    OnBeginPrinting(iPrinter);
    const std::int32_t count = mPrintInfo->GetPageCount();
    OnEndPrinting();
    return count;
}

void CLoomfieldView::PrintPages(zan_win_CDeviceContext& ioPrinter, const std::function<bool()>& iNewPage,
                                const SPrintRange& iRange) {
    OnPreparePrinting();
    OnBeginPrinting(ioPrinter);
    const std::int32_t count = mPrintInfo->GetPageCount();
    // Page numbers start at 1. A last page of 0 or less means through the end, and one beyond the
    // end is cut back to the page count.
    const std::int32_t first = std::max(iRange.first, 1);
    const std::int32_t last = iRange.last > 0 ? std::min(iRange.last, count) : count;
    // A range that starts after its end gives no pages, so the loop and its division by pages are
    // never entered. The 64-bit type keeps pages times copies from overflowing.
    const std::int64_t pages = std::max(std::int64_t{last} - first + 1, std::int64_t{0});
    const std::int64_t copies = std::max(iRange.copies, 1);
    for (std::int64_t printed = 0; printed < pages * copies; ++printed) {
        // The caller has the first page ready, so iNewPage runs only between pages. When it
        // answers false the job stops, but the cleanup after the loop still happens.
        if (printed > 0 && !iNewPage())
            break;
        // Three pages in two copies give the offsets 0 1 2 0 1 2 when collated and 0 0 1 1 2 2
        // when not.
        const std::int64_t offset = iRange.collate ? printed % pages : printed / copies;
        (void)OnPrepareDC(ioPrinter, static_cast<std::int32_t>(first + offset));
        OnPrint(ioPrinter);
    }
    ioPrinter.SetViewportOrg(0, 0);
    OnEndPrinting();
}

void CLoomfieldView::PrintDocument(zan_win_CPrintedDocument& ioDocument) {
    PrintPages(
        ioDocument.GetDevice(), [&ioDocument] { return ioDocument.NewPage(); }, SPrintRange());
}

bool CLoomfieldView::PrivPrintToFile() {
    // Without a prompt the command is left unhandled, so that DoMenuCommand passes it to the base
    // class. An empty path prints nothing, yet counts as handled.
    if (!mPrintPathPrompt)
        return false;
    const std::string path = mPrintPathPrompt();
    if (path.empty())
        return true;
    zan_win_CPrintedDocument document(600, 8.5, 11.0);
    PrintDocument(document);
    const std::vector<std::uint8_t> bytes = document.Finish();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return true;
}

// Placing a component.

std::uint32_t CLoomfieldView::GetCurrentTool() const {
    return mInsertTools.currentTool ? mInsertTools.currentTool() : kPointerTool;
}

void CLoomfieldView::SetInsertTool(std::uint32_t iTool) {
    if (mInsertTools.selectTool)
        mInsertTools.selectTool(iTool);
    // The cursor follows the tool in force after the selection, not iTool: without a toolbar
    // GetCurrentTool still answers the pointer tool.
    if (GetCurrentTool() == kPointerTool)
        zan_GetArrowCursor().Set();
    else
        zan_GetResourceCursor28671().Set();
    PrivEraseFeedback();
}

void CLoomfieldView::ToolChanged() {
    SetInsertTool(GetCurrentTool());
    // Every document's view hears the toolbar: the focus only in the active one, which the focus would
    // otherwise take from it (a tool dragged from the toolbar went to another document).
    if (zan_IsInActiveDocumentWindow(GetHandle()))
        setFocus();
}

// Drawing inverts the pixels, so a second call with the same rectangle removes the outline.
// PrivEraseFeedback relies on this.
void CLoomfieldView::DrawInsertFeedback(const zan_SRect& iRect) {
    if (GetSurface().GetImage().isNull())
        return;
    zan_CWindowCanvas canvas(GetSurface());
    zan_CGraphicsContext context(canvas);
    // An inverting outline in white would leave every pixel as it is: black inverts what it crosses.
    const zan_SPenStyle dotted(0, 2, 0, zan_SColor(0, 0, 0));
    zan_DrawRect(context, iRect, 1, zan_kInvertingFillStyle, dotted);
}

void CLoomfieldView::PrivEraseFeedback() {
    if (mInsertFeedbackRect.IsFinite())
        DrawInsertFeedback(mInsertFeedbackRect);
    // Marks that no outline is on screen. Without it the next erase would invert the old place
    // again and make the outline reappear.
    mInsertFeedbackRect = zan_kUndefinedRect;
}

void CLoomfieldView::PrivStopFeedbackTimer() {
    if (mFeedbackTimer != 0)
        killTimer(mFeedbackTimer);
    mFeedbackTimer = 0;
}

bool CLoomfieldView::HandleMenuUpdate(const zan_win_SMessage& iMessage) {
    // A menu update ends placing, which also takes away the outline.
    SetInsertTool(kPointerTool);
    return zan_mfc_CView::HandleMenuUpdate(iMessage);
}

bool CLoomfieldView::HandleMouseMessage(const zan_win_SMessage& iMessage) {
    // During placing the base class is not given the message, so frames under the pointer do not
    // react to the move or the click.
    if (!IsPlacing()) {
        if (zan_mfc_CView::HandleMouseMessage(iMessage))
            return true;
        if (iMessage.message == UM::kMouseMove) {
            // Over the bare page: the status bar's idle text and the arrow.
            if (zan_CStatusBar* bar = zan_GetStatusBar())
                bar->ClearText(GetHandle());
            zan_GetArrowCursor().Set();
        }
        return false;
    }
    if (iMessage.message == UM::kMouseMove)
        PrivPlacingMove(zan_GetMessagePoint(iMessage));
    else if (iMessage.message == UM::kLButtonUp)
        PrivPlace(zan_GetMessagePoint(iMessage));
    return false;
}

void CLoomfieldView::PrivPlacingMove(const zan_SPoint& iPoint) {
    zan_GetResourceCursor28671().Set();
    // The old outline must go before mInsertFeedbackRect takes the new rectangle, since erasing
    // needs the exact one that was drawn.
    PrivEraseFeedback();
    const zan_SPoint size = mInsertTools.toolSize ? mInsertTools.toolSize() : zan_SPoint(0, 0);
    zan_SRect rect(0, 0, size.h, size.v);
    // The size is fitted to the window before the rectangle is aligned, so that the anchor applies
    // to the final size.
    cdc_FitFrameSizeToWindow(zan_SPoint(width(), height()), rect);
    zan_SPoint point = iPoint;
    SnapInsertPoint(point);
    rect.AlignToAnchor(point, 0x11);
    mInsertFeedbackRect = rect;
    DrawInsertFeedback(rect);
    // One timer serves the whole movement; it is started again only after PrivStopFeedbackTimer
    // has set the id back to 0.
    if (mFeedbackTimer == 0)
        mFeedbackTimer = startTimer(kFeedbackMilliseconds);
}

void CLoomfieldView::PrivPlace(const zan_SPoint& iPoint) {
    // Read before the tool goes back to the pointer, because the toolbar answers for its current
    // tool.
    const std::uint32_t classCode = mInsertTools.toolClassCode ? mInsertTools.toolClassCode() : 0;
    SetInsertTool(kPointerTool);
    zan_SPoint point = iPoint;
    // Snapped in the same way as in PrivPlacingMove, so the component is placed by the point that
    // the outline was aligned to.
    SnapInsertPoint(point);
    // The document placed into becomes the active one first: its menus and its undo take the new frame.
    zan_ActivateDocumentWindowOf(GetHandle());
    if (classCode != 0 && mInsertTools.makeComponent)
        mInsertTools.makeComponent(classCode, point);
}

// Ends the feedback once the pointer is over another window or outside the program; the next
// placing move over this view draws the outline and starts the timer again.
void CLoomfieldView::timerEvent(QTimerEvent* iEvent) {
    // The pointer as it is now: once it has left the program's windows no input event tells where it went.
    if (zan_WindowFromScreenPoint(zan_GetPointerScreenPoint()) != GetHandle()) {
        PrivEraseFeedback();
        PrivStopFeedbackTimer();
    }
    zan_mfc_CView::timerEvent(iEvent);
}
