// zo_CTableFrame: the frame on the page that shows a case table component.
#pragma once

#include "app/shell/components/zo_CFilteredFrame.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "app/collections/zo_CScrolledFilteredFrame.h"
#include "app/collections/zo_CollectionsCodes.h"

#include <cstdint>
#include <functional>
#include <memory>

class zan_CTableKeyHandler;
class zan_CTableView;
class zo_CCaseDataFilter;
class zo_CCaseTableSharedLayout;
class zo_CTableComponent;
class zo_CTableContent;
class zo_CTitleBarView;

/// A title bar, the filter bar of the filtered frame for the table's own filter, and a scroller holding
/// the table's view. While the mouse is over it, the status line shows the table's counts (list 641). The
/// context menu follows the selection kind: 2816 for none or cells, 2818 for cases, 2817 for attributes.
/// Command 38917 starts the edit of row 0 in the column of the shared layout's target cell. The scroller,
/// the table view and the case table's handlers come from the makers installed at start-up; without them
/// the table is a plain table view of the body. Level `CTbF`: the table's scroll position, horizontal then
/// vertical (two doubles), no further than the table reaches; an empty level (older files) leaves the table
/// at its start.
class zo_CTableFrame : public zo_CScrolledFilteredFrame {
    ZAN_ARCHIVABLE_CLASS(zo_CTableFrame, zo_CFilteredFrame, zan_FourCC("CTbF"))

    static constexpr std::uint32_t kTitleBarId = zan_FourCC("cttt");
    static constexpr std::uint32_t kScrollerId = zan_FourCC("ScVw");
    static constexpr std::uint32_t kTableViewId = zan_FourCC("CTsv");
    static constexpr std::uint32_t kBodyViewId = zan_FourCC("CTbd");
    static constexpr std::uint32_t kColumnHeaderViewId = zan_FourCC("CTch");
    static constexpr std::uint16_t kEditTargetCommand = zo_kCmdEditPendingCell;
    static constexpr std::int32_t kResizePart = kSizeBoxPart;
    static constexpr std::int32_t kCollapsedIcon = 261;

    /// What the frame builds its views and handlers with.
    struct SMakers {
        /// The scroller over the body rectangle, with the view id.
        std::function<zan_CScrollerView*(zan_CSuperView*, const zan_SRect&, std::uint32_t)> mScroller;
        /// The table view inside the scroller, with the view id 'CTsv' and the content.
        std::function<zan_CView*(zan_CSuperView*, const zan_SRect&, std::uint32_t, zo_CTableContent&)>
            mTableView;
        /// Attaches the case table's menu, formula and number-format handlers to the frame, in that order.
        std::function<void(zo_CTableFrame&)> mHandlers;
    };
    /// Replaces the makers; an empty function keeps the plain default.
    static void SetMakers(SMakers iMakers);

    explicit zo_CTableFrame(zan_HWND iWindow);
    zo_CTableFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CTableFrame() override;

    /// The frame archiver's creator.
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    /// The table's own filter: the filter bar edits and shows it.
    [[nodiscard]] zo_CCaseDataFilter* GetFilter() const override;
    [[nodiscard]] zo_CTableComponent* GetTableComponent() const noexcept { return mComponent; }
    [[nodiscard]] zo_CTableContent* GetContent() const noexcept { return mContent; }
    [[nodiscard]] zo_CCaseTableSharedLayout* GetSharedLayout() const noexcept { return mLayout; }
    [[nodiscard]] zo_CTitleBarView* GetTitleBar() const noexcept { return mTitleBar; }
    [[nodiscard]] zan_CScrollerView* GetScroller() const noexcept { return mScroller; }
    [[nodiscard]] zan_CView* GetTableView() const noexcept { return mTableView; }
    /// The body's table view ('CTbd'), or null.
    [[nodiscard]] zan_CTableView* GetBodyView() const;

    /// The status line of list 641: cases passing the filter, selected, visible, selected and hidden
    /// attribute columns.
    void GetStatusText(zan_CString& oText) const;
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    /// The menu resource of the selection kind.
    [[nodiscard]] std::uint16_t GetContextMenuId() const;
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    /// A press on the frame clears the table's selection kind; the press is left to others.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// Ends the cell edits of the table's header and body first.
    void Deactivate() override;
    void RefreshCollapsed() override;
    [[nodiscard]] std::int32_t GetCollapsedIconId() const override { return kCollapsedIcon; }

    /// Starts the edit of row 0 in the target cell's column when its attribute resolves and the body
    /// allows it, then leaves the target cell undefined. What command 38917 does.
    void EditTargetCell();

    void CreateSubViews() override;
    /// Once the frame is finished, a rebuilt tree (an undone deletion) gets its key handlers again.
    void BuildTree() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 16; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// The position read is taken once the frame's views are built; one that is not finite is ignored.
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    void FinishFrame() override;

private:
    static SMakers& PrivMakers();
    /// Takes the component, content, filter and layout and listens to them; nothing for another kind.
    void PrivBind();
    /// Ends the edits of the header and the body, committing what was typed first when asked.
    void PrivEndEditing(bool iCommit = false);
    /// The body's key handler when it has none, and the frame's own, both on the body view now shown.
    void PrivInstallKeyHandlers();

    zan_SPoint mReadScroll; // the scroll position read, until the views are built
    zo_CTableComponent* mComponent = nullptr;
    zo_CTableContent* mContent = nullptr;
    zo_CTitleBarView* mTitleBar = nullptr; // a subview
    zan_CView* mTableView = nullptr;       // the scroller's scrolled view
    zo_CCaseDataFilter* mFilter = nullptr;
    zo_CCaseTableSharedLayout* mLayout = nullptr;
    zan_CTableKeyHandler* mFrameKeys = nullptr; // attached to the frame
    bool mFinished = false;
};
