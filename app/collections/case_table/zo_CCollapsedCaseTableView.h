// zo_CCollapsedCaseTableView: the icon of a collapsed case table, which takes dropped collections too.
#pragma once

#include "app/shell/windows/zo_CCollapsedView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"

class zo_CCaseTableView;

/// The collapsed component view (icon and name) that hands a dropped data source to the frame's case
/// table view, as a drop on the expanded table would be; it does not test where the item comes from.
class zo_CCollapsedCaseTableView : public zo_CCollapsedView, public zan_MDroppableComponentView {
public:
    static constexpr std::int32_t kIconId = 261;

    zo_CCollapsedCaseTableView(zan_CSuperView* iFrame, const zan_SRect& iBounds, std::uint32_t iId,
                               std::int32_t iIconId, zan_CComponent* iComponent, zo_CCaseTableView& ioTableView);
    ~zo_CCollapsedCaseTableView() override;

    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override { AddDropFlavours(oFormats); }
    void ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;

    virtual void AddDropFlavours(std::vector<std::uint32_t>& oFormats);
    virtual void AcceptSourceDrop(zan_CReadStream& ioStream);

private:
    zo_CCaseTableView& mTableView;
};
