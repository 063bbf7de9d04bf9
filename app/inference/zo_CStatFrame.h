// The frame base of tests and estimates: filter bar, title bar with the kind popup, the stat view, a menu.
#pragma once

#include "app/shell/menus/zo_CFrameMenu.h"
#include "app/shell/components/zo_CFilteredFrame.h"

#include "framework/ui/views/zan_CScrollerView.h"
#include "app/summary_tables/zo_SummaryTablesCodes.h"

#include <functional>
#include <memory>

class zan_CMenu;
class zan_CMenuBar;
class zo_CStatComponent;
class zo_CStatContent;
class zo_CStatView;
class zo_CTitleBarPopupView;

/**
 * Stacks the filter bar over the input node, a title bar whose popup picks the kind, and the stat view the
 * family makes. Its "&Test" menu (3584) stands in the menu bar while the frame is active, rebuilt from the
 * current kind at each activation. Puts the kind popup's handler, the Collect Measures (38994) handler
 * when one is installed, and the menu's handler on its chain, in that order. The report's window is entered
 * with the container as this frame's, so that it raises and clips with it. Level 'stfr', empty.
 */
class zo_CStatFrame : public zo_CFilteredFrame {
    ZAN_STREAMABLE_CLASS(zo_CStatFrame, zo_CFilteredFrame, zan_FourCC("stfr"))

    static constexpr uint32_t kMenuId = 3584;
    static constexpr uint32_t kTitleBarId = zan_FourCC("stit");
    static constexpr uint32_t kStatViewId = zan_FourCC("stvw");
    static constexpr uint32_t kCollectMeasures = zo_kCmdCollectMeasures;
    /** Makes the Collect Measures handler of a frame (the derived collections install it; none before). */
    using CollectMeasuresMaker = std::function<std::unique_ptr<zan_MEventHandler>(zo_CStatFrame&)>;
    static void SetCollectMeasuresMaker(CollectMeasuresMaker iMaker);

    explicit zo_CStatFrame(zan_HWND iWindow);
    zo_CStatFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CStatFrame() override;

    [[nodiscard]] zo_CStatComponent* GetStatComponent() const;
    [[nodiscard]] zo_CStatContent* GetStatContent() const;
    [[nodiscard]] zo_CStatView* GetStatView() const { return mStatView; }
    [[nodiscard]] zo_CTitleBarPopupView* GetTitleBar() const { return mTitleBar; }
    [[nodiscard]] zan_CMenu* GetMenu() const { return mMenu ? mMenu->Get() : nullptr; }
    /** The input node. */
    [[nodiscard]] zo_CCaseDataFilter* GetFilter() const override;

    void CreateSubViews() override;
    /** Fills the frame with the system window colour; the views draw over it. */
    void Draw(zan_CCanvas& ioCanvas) override;
    void Activate() override;
    void Deactivate() override;
    /** The stat view below the title bar, above the filter bar when it shows. */
    void LayoutStatView();
    void SizeChanged(const zan_SPoint& iOldSize) override;
    /** The base's, then the title bar's source text and the stat view's text style (a preference changed). */
    void RefreshCollapsed() override;
    /** The base's; without a source the collapsed box reads "From Summary Statistics", as the title bar does.
     */
    void Collapse() override;
    /** The base's; the title bar's label follows the input node to the source it is given. */
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    /** The family's view over the rectangle; none here. */
    [[nodiscard]] virtual zo_CStatView* MakeStatView(const zan_SRect& /*iBounds*/) { return nullptr; }
    void FinishFrame() override;

private:
    static CollectMeasuresMaker& PrivCollectMeasuresMaker();
    void PrivAttach() const;
    [[nodiscard]] zan_CMenuBar* PrivInstalledBar() const;
    void PrivFollowSource();

    mutable zo_CStatComponent* mComponent = nullptr;
    mutable std::unique_ptr<zo_CFrameMenu> mMenu;
    zo_CStatView* mStatView = nullptr;          // a subview
    zo_CTitleBarPopupView* mTitleBar = nullptr; // a subview
    std::unique_ptr<zan_CScrollerView::ScrollBarRegistration> mScrollInfoLock;
    zan_HWND mReportWindow = nullptr; // registered with the container under this frame
};
