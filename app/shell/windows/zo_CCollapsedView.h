// zo_CCollapsedView: the collapsed form of a component frame: its kind's icon over its data source.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CCollapsedView.h"

class zan_CComponent;
class zo_CDataSourceView;
class zo_CThingAppearanceView;

/// The kind's icon on top and the data-source label along the bottom at its preferred height. When the
/// label's text changes while the view is visible, the frame widens or narrows by the change of the
/// label's preferred width.
class zo_CCollapsedView : public zan_CCollapsedView, public zan_MReceiver {
public:
    zo_CCollapsedView(zan_CSuperView* iFrame, const zan_SRect& iBounds, std::uint32_t iId,
                      std::int32_t iIconId, zan_CComponent* iComponent);
    ~zo_CCollapsedView() override;

    /// Width the larger of 42 and the label's; height 42 plus the label's.
    [[nodiscard]] zan_SPoint GetPreferredSize() const;
    /// A collapsed frame takes the preferred size.
    void GetFrameSize(zan_SPoint& oSize, const zan_SPoint& iFrameSize) const override;
    void RefreshHook() override { Relayout(); }
    /// The label along the bottom at its preferred height, the icon filling the rest.
    void Relayout();

    [[nodiscard]] zo_CDataSourceView* GetDataSourceView() const noexcept { return mDataSourceView; }
    [[nodiscard]] zo_CThingAppearanceView* GetAppearanceView() const noexcept { return mAppearanceView; }

    void CreateSubViews() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    /// The framed label's height for its text's size.
    [[nodiscard]] static double PrivLabelHeight(const zan_SPoint& iPreferred);

    zo_CThingAppearanceView* mAppearanceView = nullptr; // a subview
    zo_CDataSourceView* mDataSourceView = nullptr;      // a subview
    std::int32_t mIconId;
    zan_CComponent* mComponent;
};
