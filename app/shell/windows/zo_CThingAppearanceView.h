// zo_CThingAppearanceView: a component kind's icon, centred in its view.
#pragma once

#include "framework/ui/views/zan_CView.h"

#include <memory>

class zan_CIcon;
class zan_CIconShape;

/// Shows one icon at its own size, centred in the bounds (collapsed frames show their kind this way).
class zo_CThingAppearanceView : public zan_CView {
public:
    /// The icon is fetched from the program's icon cache by resource id.
    zo_CThingAppearanceView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::int32_t iIconId,
                            std::uint32_t iViewId);
    ~zo_CThingAppearanceView() override;

    void SetIcon(const zan_CIcon& iIcon);
    /// 42 by 42: a 32-pixel icon and 10 around it.
    [[nodiscard]] static zan_SPoint GetDefaultSize();
    [[nodiscard]] const zan_CIconShape& GetShape() const noexcept { return *mShape; }

    void Draw(zan_CCanvas& ioCanvas) override;
    void OriginChanged(const zan_SPoint& iOldOrigin) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;

private:
    void PrivCentre();

    std::unique_ptr<zan_CIconShape> mShape;
};
