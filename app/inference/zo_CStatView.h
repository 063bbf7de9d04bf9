// The main view of a test or estimate frame: attribute panel, the panel of the kind's settings and the report.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "zo_InferenceCodes.h"

#include <cstdint>
#include <vector>

class zan_CEditTextScrollerView;
class zan_CMenu;
class zan_CPopupMenuView;
class zo_CAttributePanel;
class zo_CControlTextView;
class zo_CStatModel;
class zo_CSpecPanelView;
class zo_CStatTest;
class zo_MSpecPanelModel;

/**
 * Follows its model: outside a batch every change re-binds the report and lays the parts out at once;
 * inside one ('NSbg' ... 'NSen' of the model) it only notes what is due and does it once at 'NSen'.
 * Rebuilds the frame's "&Test" menu on request; the family fills the kind popup.
 */
class zo_CStatView : public zan_CSuperView, public zan_MReceiver {
public:
    static constexpr uint32_t kAttributePanelId = zan_FourCC("STap");
    static constexpr uint32_t kScrollerId = zan_FourCC("ScVw");
    static constexpr uint32_t kTextViewId = zan_FourCC("STmp");
    static constexpr uint16_t kFixedBinding = 0x35;
    static constexpr uint32_t kFirstKindCommand = zo_kCmdFirstStatKind;
    static constexpr uint32_t kSpecPanelId = zan_FourCC("STsp");

    zo_CStatView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, uint32_t iId, zo_CStatModel* iModel,
                 zan_CMenu* iTestMenu);
    ~zo_CStatView() override;

    [[nodiscard]] zo_CStatModel* GetModel() const { return mModel; }
    [[nodiscard]] zo_CAttributePanel* GetAttributePanel() const { return mAttributePanel; }
    [[nodiscard]] zan_CEditTextScrollerView* GetScroller() const { return mScroller; }
    [[nodiscard]] zo_CControlTextView* GetTextView() const { return mTextView; }
    [[nodiscard]] zan_CPopupMenuView* GetKindPopup() const { return mKindPopup; }
    [[nodiscard]] zo_CSpecPanelView* GetSpecPanel() const { return mSpecPanel; }

    /** Keeps the popup and fills it. */
    void SetKindPopup(zan_CPopupMenuView* iPopup);
    [[nodiscard]] bool CanRemoveAttribute() const;
    /** The "&Test" menu emptied and filled from the model's items. */
    void RebuildTestMenu();
    /** The platform window of the report text; none without a text view. */
    [[nodiscard]] zan_HWND GetReportWindow() const;
    /** The report text and the attribute panel take the default plain style; the report's selection stays. */
    void ResetTextStyle();
    /** Binds the report view to the model's current report. */
    void UpdateReportText(bool iRefresh);
    void LayoutSubViews();
    /** Replaces the table panel with one over the kind's table model, or none. */
    void RebuildSpecPanel();
    /** A panel over the table model behind iPanelModel, pointed at the kind's source; none for a kind
     *  without a panel kind. */
    [[nodiscard]] static zo_CSpecPanelView* MakeSpecPanel(zan_CSuperView* iSuperView, uint32_t iId,
                                                          zo_CStatTest& ioKind,
                                                          zo_MSpecPanelModel* iPanelModel);
    /** How many times the report was bound and laid out, for the batch tests. */
    [[nodiscard]] int32_t GetUpdateCount() const { return mUpdateCount; }

    /** Fills the kind popup (the family's kinds, ids 42772 + i), then ShowCurrentKind. */
    virtual void FillKindPopup() {}
    virtual void ShowCurrentKind() {}

    [[nodiscard]] bool HasSubViews() const override { return true; }
    void CreateSubViews() override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

protected:
    /** Fills the popup with the names and ids 42772 + i, and shows the current kind from the list. */
    void FillPopupWith(const std::vector<zan_CString>& iNames);
    void ShowKindOfList(int32_t iList);

private:
    void PrivApplyPendingUpdates();
    void PrivUpdateNow(bool iKind);

    zo_CStatModel* mModel;
    zo_CAttributePanel* mAttributePanel = nullptr; // a subview
    zan_CEditTextScrollerView* mScroller = nullptr; // a subview
    zo_CControlTextView* mTextView = nullptr;      // the scroller's subview
    zan_CPopupMenuView* mKindPopup = nullptr;      // the title bar's
    zo_CSpecPanelView* mSpecPanel = nullptr;       // a subview
    zan_CMenu* mTestMenu;
    bool mTextPending = false;
    bool mLayoutPending = false;
    bool mKindPending = false;
    int32_t mUpdateCount = 0;
};
