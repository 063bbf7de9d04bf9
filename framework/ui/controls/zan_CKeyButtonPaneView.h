// zan_CKeyButtonPaneView: an on-screen key pad of icon keys laid out in rows.
#pragma once

#include "framework/ui/views/zan_CSuperView.h"

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <cstdint>
#include <vector>

/// Makes one 20 by 20 key per entry of its layout, on a 24-unit pitch 4 units in from its left and top
/// edges, the last row of the layout at the top; each key's view id is its icon id. Every key press
/// ('VwCh' with the key's id and the click's modifiers) is passed on to the pane's own listeners.
class zan_CKeyButtonPaneView : public zan_CSuperView, public zan_MReceiver, public zan_MNotifier {
public:
    using Layout = std::vector<std::vector<std::int32_t>>;

    zan_CKeyButtonPaneView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, Layout iLayout);
    ~zan_CKeyButtonPaneView() override;

    /// Makes the keys (icons of 16 pixels) and listens to them.
    void CreateSubViews() override;
    void LayoutKeys();
    void SizeChanged(const zan_SPoint& iOldSize) override;
    [[nodiscard]] bool HasSubViews() const override { return true; }
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /// Gives the key with the view id an alternate icon.
    void SetKeyAltIcon(std::uint32_t iKeyId, std::int32_t iIconId);

private:
    Layout mLayout;
};
