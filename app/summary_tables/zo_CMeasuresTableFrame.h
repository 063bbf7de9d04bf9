// The frame of a summary table on the page.
#pragma once

#include "app/shell/menus/zo_CFrameMenu.h"
#include "zo_CAnalysisTableFrame.h"

#include "framework/core/zan_LArchivable.h"
#include "framework/ui/views/zan_CScrollerView.h"

#include <memory>

class zan_CMenu;
class zo_CMTModel;
class zo_CSumTableScrollerView;
class zo_CMTView;
class zo_CMeasuresTableComponent;
class zo_CStackedFormulaView;

/**
 * Under the title bar: a scroller view around the table view, then the stacked view of the summary
 * formulas ("S1 = ..."). The table takes the height it needs and the frame has, keeping room for the
 * formulas while the table can still show its minimum. Puts the "S&ummary" menu in the menu bar while
 * active; the context menu is 3329. Inside a batch of model changes the header tables' size changes wait
 * for the batch's end. Level 'MeTF', empty.
 */
class zo_CMeasuresTableFrame : public zo_CAnalysisTableFrame {
    ZAN_ARCHIVABLE_CLASS(zo_CMeasuresTableFrame, zo_CAnalysisTableFrame, zan_FourCC("MeTF"))

    static constexpr std::uint32_t kScrollerId = zan_FourCC("MTSV");
    static constexpr std::uint32_t kFormulaViewId = zan_FourCC("STfv");
    static constexpr std::uint32_t kSummaryMenuId = 3328;
    static constexpr std::uint16_t kContextMenu = 3329;

    explicit zo_CMeasuresTableFrame(zan_HWND iWindow);
    zo_CMeasuresTableFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CMeasuresTableFrame() override;

    /** The frame archiver's creator. */
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] zo_CMeasuresTableComponent* GetMeasuresComponent() const;
    [[nodiscard]] zo_CMTModel* GetModel() const;
    [[nodiscard]] zo_CSumTableScrollerView* GetScrollerView() const { return mScrollerView; }
    [[nodiscard]] zo_CMTView* GetTableView() const { return mTableView; }
    [[nodiscard]] zo_CStackedFormulaView* GetFormulaView() const { return mFormulaView; }
    [[nodiscard]] zan_CMenu* GetSummaryMenu() const { return mSummaryMenu ? mSummaryMenu->Get() : nullptr; }

    void MakeTableViews() override;
    /** Places the title bar, the scroller view and the formula view. */
    void Layout();
    /** Where Layout puts the table's scroller view and the formula view, under a title bar iTop high. */
    static void PlaceViews(const zan_SPoint& iFrame, double iTop, double iTableHeight, double iTableMinimum,
                           const zan_SPoint& iFormulas, zan_SRect& oTable, zan_SRect& oFormulas);
    /** Layout, unless the content is inside a bracket or the frame waits collapsed. */
    void ArrangeViews();

    void SizeChanged(const zan_SPoint& iOldSize) override;
    bool SubViewExtentChanged(zan_CView* iView) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void Activate() override;
    void Deactivate() override;
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    /** A press that nothing else took deselects the header attribute; the press is left to others. */
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** The base's; then, the text size having changed (large fonts), the formulas, the cells' sizes and the
     * places of both again. */
    void RefreshCollapsed() override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    void FinishFrame() override;

private:
    void PrivMakeMenu();

    zo_CSumTableScrollerView* mScrollerView = nullptr; // a subview
    zo_CMTView* mTableView = nullptr;                // the scroller view's subview
    zo_CStackedFormulaView* mFormulaView = nullptr;  // a subview
    std::unique_ptr<zo_CFrameMenu> mSummaryMenu;
    // The bars are native windows: the page clips them where frames above this one lie.
    std::unique_ptr<zan_CScrollerView::ScrollBarRegistration> mScrollBars;
    bool mInBatch = false;
    bool mLayingOut = false;
};
