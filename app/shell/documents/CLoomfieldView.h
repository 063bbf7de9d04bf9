// CLoomfieldView: the scrolling window in which a document's page is shown and edited.
#pragma once

#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zan_mfc_CPrintInfo.h"
#include "app/shell/zo_ShellCodes.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/mfc/zan_mfc_CView.h"
#include "platform/zan_UWindowPlacement.h"
#include "framework/ui/zan_UiCodes.h"

#include <functional>
#include <memory>
#include <string>

class CLoomfieldDoc;
class zo_CComponentMaker;
class zo_CToolbarFrame;
class zan_mfc_COleDropTarget;
class zo_CPageDropImporter;
class zan_win_CDeviceContext;
class zan_win_CPrintedDocument;

/// The view of one document: a document view window whose frame container is the page's overlapping
/// container. The scroll range follows the extent of the frames on the page and the window size; mouse
/// events go to the page's frames and handles, keys and menu events to the current frame. Escape aborts
/// the pending idle tasks, Ctrl+Home brings the main window to at most 640 by 480, Delete posts the Delete
/// command. The page prints as a grid of printer pages at 96 view pixels per inch.
class CLoomfieldView : public zan_mfc_CView, public zan_MReceiver {
public:
    /// The smallest page extent the scroll range is computed from.
    static constexpr double kMinimumExtentWidth = 1200;
    static constexpr double kMinimumExtentHeight = 2000;
    static constexpr double kScrollLine = 15;
    /// The Delete command ("Delete the selected object.").
    static constexpr std::uint16_t kDeleteCommand = zo_kCmdDeleteObject;
    /// Edit > Delete (Clear), which deletes what the current frame has selected.
    static constexpr std::uint16_t kDeleteSelectionCommand = zan_kCmdClear;
    static constexpr std::uint16_t kPrintCommand = zo_kCmdPrint;
    static constexpr std::uint16_t kPrintDirectCommand = zo_kCmdPrintDirect;
    static constexpr std::uint16_t kPrintPreviewCommand = zo_kCmdPrintPreview;

    /// The pointer tool: normal editing; any other tool places a component.
    static constexpr std::uint32_t kPointerTool = zan_FourCC("tfpb");
    /// The placement outline follows the mouse; this often the view checks whether the mouse left it.
    static constexpr int kFeedbackMilliseconds = 40;

    /// What placing a component needs of the toolbar and of the component maker. Without a current-tool
    /// hook the pointer tool is current; without a maker nothing is made.
    struct SInsertTools {
        std::function<std::uint32_t()> currentTool;
        /// Selects the tool without telling anyone.
        std::function<void(std::uint32_t)> selectTool;
        /// The component class code of the current tool (0 for the pointer tool).
        std::function<std::uint32_t()> toolClassCode;
        /// The default frame size of the current tool.
        std::function<zan_SPoint()> toolSize;
        /// Makes a component of the class code at the page point.
        std::function<void(std::uint32_t, const zan_SPoint&)> makeComponent;
    };

    explicit CLoomfieldView(QWidget* iParent = nullptr);
    ~CLoomfieldView() override;

    /// Attaches the view to its document: the page's container is made and becomes the document's, the
    /// scroll sizes are computed and the view follows the container's changes of frames.
    void OnInitialUpdate(CLoomfieldDoc& ioDocument);
    [[nodiscard]] CLoomfieldDoc* GetDocument() const noexcept { return mDocument; }
    [[nodiscard]] cdc_COverlapFrameContainer& GetFrames() const noexcept { return *mFrames; }
    /// The importer of files and text dropped on the empty page (made by OnInitialUpdate); drags over a
    /// frame go to the frame (cdc_CContainerDropHandler).
    [[nodiscard]] zo_CPageDropImporter* GetDropImporter() const noexcept { return mDropImporter.get(); }

    /// Recomputes the page size (nine tenths of the client size) and the page extent (the frames' extent
    /// on the page, at least 1200 by 2000); applies the total size (page size plus extent) only when the
    /// extent changed since the last time, or while the view is not shown.
    void UpdateScrollSizes();
    [[nodiscard]] const zan_SPoint& GetLastExtent() const noexcept { return mLastExtent; }
    [[nodiscard]] const zan_SPoint& GetPageSize() const noexcept { return mPageSize; }
    /// Each coordinate to the nearest multiple of 5 (halves to the even multiple); a vertical coordinate
    /// below 5 becomes 5.
    static void SnapInsertPoint(zan_SPoint& ioPoint);
    /// Shows the main window normal, at most the width and height with its top-left corner kept.
    void ResizeMainWindowTo(int iWidth, int iHeight);
    /// Narrows the normal position to the width and height and makes the show state normal; answers
    /// whether anything changed.
    static bool FitPlacement(zan_win_SWindowPlacement& ioPlacement, int iWidth, int iHeight);

    // Printing: prepare (the page grid of the page's extent), begin (the printer's metrics), each page
    // (the viewport shows that page's part of the page), end.
    void OnPreparePrinting();
    void OnBeginPrinting(const zan_win_CDeviceContext& iPrinter);
    /// Sets the viewport origin so that page n (from 1) of the grid is drawn; answers the drawing
    /// rectangle in printer pixels.
    zan_SRect OnPrepareDC(zan_win_CDeviceContext& ioPrinter, std::int32_t iPage);
    void OnPrint(zan_win_CDeviceContext& ioPrinter);
    void OnEndPrinting() { mPrintInfo.reset(); }
    [[nodiscard]] const zan_mfc_CPrintInfo* GetPrintInfo() const noexcept { return mPrintInfo.get(); }
    /// The pages of a print job: from first to last of the grid (0 for either: from the first, or to the
    /// last), and the copies the program makes itself, collated (the run of pages again for each copy) or
    /// each page that many times in turn.
    struct SPrintRange {
        std::int32_t first = 0;
        std::int32_t last = 0;
        int copies = 1;
        bool collate = true;
    };
    /// The number of printer pages the page takes on the printer.
    [[nodiscard]] std::int32_t GetPrintPageCount(const zan_win_CDeviceContext& iPrinter);
    /// The job on a printer: the range's pages of the grid, held within the page count, one printer page
    /// each; iNewPage ends a page and starts the next (false stops the job).
    void PrintPages(zan_win_CDeviceContext& ioPrinter, const std::function<bool()>& iNewPage,
                    const SPrintRange& iRange);
    /// PrintPages on a printed document.
    void PrintDocument(zan_win_CPrintedDocument& ioDocument);
    /// The number of pages print preview shows at a time: 2 when there is more than one page.
    [[nodiscard]] int GetPreviewPages() const noexcept { return mPreviewPages; }

    /// Gives the path of the PDF file that the Print command writes; empty cancels. Without one the Print
    /// command is not handled.
    void SetPrintPathPrompt(std::function<std::string()> iPrompt) { mPrintPathPrompt = std::move(iPrompt); }
    /// Routes the menu commands that reach the view (posted ones such as Delete included) to the document
    /// window's handlers; without a router the view runs its own commands and Undo and Redo.
    void SetCommandRouter(std::function<bool(std::uint16_t)> iRouter) { mCommandRouter = std::move(iRouter); }
    /// The view's own commands: printing. Answers whether the command was one of them.
    bool DoViewCommand(std::uint16_t iCommandId);
    void SetInsertTools(SInsertTools iTools) { mInsertTools = std::move(iTools); }
    /// Places with the main window's toolbar and the view's component maker, and follows the toolbar's
    /// tool changes; none detaches.
    void AttachToolbar(zo_CToolbarFrame* iToolbar);
    [[nodiscard]] zo_CToolbarFrame* GetToolbarFrame() const noexcept { return mToolbar; }
    /// The maker of the document's new components; made when the view attaches to its document.
    [[nodiscard]] zo_CComponentMaker* GetComponentMaker() const noexcept { return mComponentMaker.get(); }
    [[nodiscard]] std::uint32_t GetCurrentTool() const;
    [[nodiscard]] bool IsPlacing() const { return GetCurrentTool() != kPointerTool; }
    /// Selects the tool, sets the arrow (pointer tool) or the placing cursor, and erases the outline.
    void SetInsertTool(std::uint32_t iTool);
    /// The toolbar's tool changed: the view follows it and takes the keyboard focus.
    void ToolChanged();
    /// Draws the placement outline, dotted and inverting: drawn twice, it is gone.
    virtual void DrawInsertFeedback(const zan_SRect& iRect);
    /// The outline now drawn (client coordinates); all NaN when none is.
    [[nodiscard]] const zan_SRect& GetInsertFeedbackRect() const noexcept { return mInsertFeedbackRect; }
    [[nodiscard]] bool IsFeedbackTimerRunning() const noexcept { return mFeedbackTimer != 0; }
    /// Ends a placement; then the base's update of Undo and Redo.
    bool HandleMenuUpdate(const zan_win_SMessage& iMessage) override;
    /// The command the Delete key posts when no view took the key; 0 for none.
    [[nodiscard]] std::uint16_t PrivDeleteKeyCommand() const;
    /// While placing, the frames see no mouse input: a move draws the outline, a release places.
    bool HandleMouseMessage(const zan_win_SMessage& iMessage) override;
    /// Called whenever the total size or the scroll position changed (the frame's scroll bars follow).
    void SetScrollListener(std::function<void()> iListener) { mScrollListener = std::move(iListener); }

    [[nodiscard]] std::unique_ptr<cdc_MFrameContainer>
    CreateFrameContainer(const zan_SRect& iClient) override;
    zan_CUndoHistory* GetUndoHistory() override;
    /// The active component window while one is the active window, else none.
    [[nodiscard]] zan_HWND GetActiveFloatingWindow() override;
    /// The activation to the page's frames; none while a component window keeps the menu bar, whose
    /// frame keeps its activation and its menus.
    bool HandleActivateMessage(const zan_win_SMessage& iMessage) override;
    /// Gives the event to the component window with the standard menu bar.
    bool DispatchToFloatingWindow(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) override;
    /// Gives the event and the menu bar to the component window of the handle; false when there is none.
    static bool DispatchToComponentWindow(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                          zan_CMenuBar* ioMenuBar);
    /// To the active floating window while there is one, else to the page's current frame.
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override;
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override;
    /// The topmost shown frame of the page under the window point.
    [[nodiscard]] zan_MEventFrame* FrameAtPoint(const zan_SPoint& iPoint) override;
    bool HandleKeyMessage(const zan_win_SMessage& iMessage) override;
    bool DoMenuCommand(std::uint16_t iCommandId) override;
    void PageScrolled(const zan_SPoint& iDelta) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

protected:
    void resizeEvent(QResizeEvent* iEvent) override;
    /// The feedback timer: once the mouse has left the view, the outline goes and the timer stops.
    void timerEvent(QTimerEvent* iEvent) override;

private:
    void PrivNotifyScroll() const;
    void PrivPlacingMove(const zan_SPoint& iPoint);
    void PrivPlace(const zan_SPoint& iPoint);
    void PrivEraseFeedback();
    void PrivStopFeedbackTimer();
    /// The extent of the frames on the page (their bounds at scroll origin (0, 0) with (0, 0, 1, 1)).
    [[nodiscard]] zan_SPoint PrivFramesExtent() const;
    bool PrivPrintToFile();
    void PrivEnableDrops();

    CLoomfieldDoc* mDocument = nullptr;
    cdc_COverlapFrameContainer* mFrames = nullptr; // the base's container
    zan_SPoint mLastScrollPosition;
    zan_SPoint mLastExtent;
    zan_SPoint mPageSize;
    std::unique_ptr<zan_mfc_CPrintInfo> mPrintInfo;
    int mPreviewPages = 1;
    bool mScrolling = false;
    std::function<void()> mScrollListener;
    std::function<std::string()> mPrintPathPrompt;
    std::function<bool(std::uint16_t)> mCommandRouter;
    SInsertTools mInsertTools;
    zo_CToolbarFrame* mToolbar = nullptr; // dropped when it dies
    std::unique_ptr<zo_CComponentMaker> mComponentMaker;
    zan_SRect mInsertFeedbackRect = zan_kUndefinedRect;
    int mFeedbackTimer = 0;
    std::unique_ptr<zo_CPageDropImporter> mDropImporter;
    std::unique_ptr<zan_mfc_COleDropTarget> mDropTarget;
};
