// The frame on the page that shows a graph component.
#pragma once

#include "app/shell/menus/zo_CFrameMenu.h"
#include "app/shell/components/zo_CFilteredFrame.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/ui/text/zan_MMakesControlText.h"

#include <cstdint>
#include <memory>

class zan_CMenu;
class zan_CMenuBar;
class zan_CMouseEvent;
class zan_CPopupMenu;
class zo_CGraphComponent;
class zo_CGraphContent;
class zo_CGraphControlTextHandler;
class zo_CGraphHandler;
class zo_CGraphLayoutView;
class zo_CGraphPopupHandler;
class zo_CTitleBarPopupView;

/**
 * A title bar with the plot-kind pop-up, the filter bar of the graph's own filter and the graph layout view
 * under the title bar. Owns the Graph menu (3072, "&Graph"): while the frame is active the menu stands in
 * its window's menu bar with the graph's items and the plots' own, inactive it holds only the graph's five;
 * the context menu copies it. After an undo or redo restored the graph ('grst') the views, the residual
 * graph's view and the menu are made again from the models. Level 'GrpF', empty.
 */
class zo_CGraphFrame : public zo_CFilteredFrame, public zan_MMakesControlText {
    ZAN_ARCHIVABLE_CLASS(zo_CGraphFrame, zo_CFilteredFrame, zan_FourCC("GrpF"))

    static constexpr std::uint32_t kGraphMenuId = 3072;
    static constexpr std::uint32_t kContextMenuId = 3073;
    static constexpr std::uint32_t kTitleBarId = zan_FourCC("gtit");
    static constexpr std::int32_t kCollapsedIcon = 521;

    explicit zo_CGraphFrame(zan_HWND iWindow);
    zo_CGraphFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CGraphFrame() override;

    /** The frame archiver's creator. */
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] zo_CCaseDataFilter* GetFilter() const override;
    [[nodiscard]] zo_CGraphContent* GetContent() const noexcept { return mContent; }
    [[nodiscard]] zo_CGraphLayoutView* GetLayoutView() const noexcept { return mLayoutView; }
    [[nodiscard]] zo_CTitleBarPopupView* GetTitleBar() const noexcept { return mTitleBar; }
    [[nodiscard]] zan_CMenu* GetGraphMenu() const noexcept { return mGraphMenu ? mGraphMenu->Get() : nullptr; }
    [[nodiscard]] zo_CGraphControlTextHandler* GetTextHandler() const noexcept { return mTextHandler; }
    [[nodiscard]] std::int32_t GetCollapsedIconId() const override { return kCollapsedIcon; }

    void BuildTree() override;
    void CreateSubViews() override;
    /** Hands the target to the layout view. */
    void MakeTarget() override;
    /** A click that leaves the frame itself the target hands the target on to the layout view, on whose
     *  chain the plots' menu handlers are. */
    bool HandleMouseDown(zan_CMouseEvent& iEvent) override;
    /** Over a plot or a numeric axis: Ctrl+Shift-click shrinks the plot or the axis. */
    [[nodiscard]] bool TakesControlShiftClickAt(const zan_SPoint& iPoint) override;
    /** The full Graph menu, put into the window's menu bar. */
    void Activate() override;
    /// Takes on the information text read back with the page.
    void PageFramesRead() override;
    /** The Graph menu out of the bar, left with the graph's five items. */
    void Deactivate() override;
    /** A pop-up copy of the Graph menu as it stands. */
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    void RefreshCollapsed() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    void FillControlText(zan_CControlText& ioText) override;
    /** After an undo or redo restored the graph: target, residual view, views and menu from the models. */
    void GraphStateRestored();

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    void FinishFrame() override;

private:
    /** Takes the component, content and filter, listens to the layout and makes the Graph menu. */
    void PrivBind();
    void PrivConnectLayoutView();
    void PrivTakeMenuOffBar();

    zo_CGraphComponent* mComponent = nullptr;
    zo_CGraphContent* mContent = nullptr;
    zo_CCaseDataFilter* mFilter = nullptr;
    zo_CGraphLayoutView* mLayoutView = nullptr; // a subview
    zo_CTitleBarPopupView* mTitleBar = nullptr; // a subview
    std::unique_ptr<zo_CFrameMenu> mGraphMenu;
    zo_CGraphControlTextHandler* mTextHandler = nullptr; // on the layout view's handlers
    zo_CGraphHandler* mGraphHandler = nullptr;           // on the frame's handlers
    zo_CGraphPopupHandler* mPopupHandler = nullptr;      // on the frame's handlers
};
