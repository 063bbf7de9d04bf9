// zo_CTitleBarPopupView: a title bar with a pop-up menu view at its right end.
#pragma once

#include "zo_CTitleBarView.h"

#include "framework/core/zan_MReceiver.h"

class zan_CPopupMenuView;

/// The title bar of graphs, tests and estimates: the data-source icon at the left and a pop-up menu view
/// right-aligned one unit inside the bar, placed again whenever its title changes. The owning frame fills
/// the menu.
class zo_CTitleBarPopupView : public zo_CTitleBarView, public zan_MReceiver {
public:
    zo_CTitleBarPopupView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                          zan_CComponent* iComponent);
    ~zo_CTitleBarPopupView() override;

    [[nodiscard]] zan_CPopupMenuView* GetPopupView() const noexcept { return mPopup; }
    /// Right-aligns the pop-up at its preferred width.
    void LayoutPopup();

    void CreateSubViews() override;
    void RefreshDataSource() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    zan_CPopupMenuView* mPopup = nullptr; // a subview
};
