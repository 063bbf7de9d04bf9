// zo_CCollapsedCollectionView: the collapsed form of a collection frame.
#pragma once

#include "app/shell/windows/zo_CCollapsedView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"

class zo_CCaseDataFilter;
class zo_CCollectionContent;
class zo_CCorralView;

/// The collection's icon over its name: an empty box (257) without cases, a full one (258) with them,
/// following the cases and the origin. A double click asks for the inspector (38983); dropped cases go to
/// the frame's box of case icons, at the point re-based to it.
class zo_CCollapsedCollectionView : public zo_CCollapsedView, public zan_MDroppableComponentView {
public:
    static constexpr std::int32_t kEmptyIcon = 257;
    static constexpr std::int32_t kFullIcon = 258;

    /// None of the corral, filter and content is owned; each may be null.
    zo_CCollapsedCollectionView(zan_CSuperView* iFrame, const zan_SRect& iBounds, zan_CComponent* iComponent,
                                zo_CCorralView* iCorral, zo_CCaseDataFilter* iFilter,
                                zo_CCollectionContent* iContent);
    ~zo_CCollapsedCollectionView() override;

    /// The icon the collection's state asks for.
    [[nodiscard]] std::int32_t GetIconId() const;
    void UpdateIcon();

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override;
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex,
                                    std::uint32_t& oCode) override;
    [[nodiscard]] std::uint32_t GetDropEffect(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;
    std::uint32_t Drop(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;

private:
    zo_CCorralView* mCorral;
    zo_CCaseDataFilter* mFilter;
    zo_CCollectionContent* mContent;
};
