// zo_CScramblerPanelView: the "Scramble" tab of a scrambled collection's inspector.
#pragma once

#include "zo_CSimulationPanelView.h"
#include "app/origins/zo_OriginsCodes.h"

class zan_CPopupMenuView;
class zo_CScramblerModel;

/// The pop-up of the source's scramblable attributes (10, 5, W − 10, 25), the re-run box (10, 30, W − 10,
/// 50) and "Scramble Attribute Values Again" right-aligned at 55; the other simulation controls are made
/// but never placed. Choosing an attribute only stores its name; 'SMat' refills the pop-up.
class zo_CScramblerPanelView : public zo_CSimulationPanelView {
public:
    static constexpr std::uint32_t kAttributeMenuId = zan_FourCC("scca");
    static constexpr std::uint32_t kFirstItemId = zo_kCmdFirstScrambleItem;

    zo_CScramblerPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CScramblerModel& ioModel);
    ~zo_CScramblerPanelView() override;

    void CreateSubViews() override;
    void Initialize() override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] zan_CPopupMenuView* GetAttributeMenu() const noexcept { return mAttributeMenu; }

private:
    void PrivFillAttributeMenu();
    void PrivLayout();

    zo_CScramblerModel& mScrambler;
    zan_CPopupMenuView* mAttributeMenu = nullptr; // a subview
};
