// zo_CCaseTableRowHeaderView: the case numbers at the left of a case table, swept to select cases.
#pragma once

#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"

class zo_CCaseTableModel;

/// A press applies to the case selection through the layout, then a sweep over the numbers selects the
/// cases of the rows it covers (`zo_CCaseTableRowMarquee`). Nothing is ever dragged from the numbers.
class zo_CCaseTableRowHeaderView : public zan_CTableView, public zan_MDraggableComponentView {
public:
    static constexpr std::uint16_t kBinding = 0x1d;

    zo_CCaseTableRowHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                               zo_CCaseTableModel& ioModel);
    ~zo_CCaseTableRowHeaderView() override;

    void ClickCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    [[nodiscard]] bool CanDragCell(zan_CMouseEvent&, const zan_SPoint&, const zan_CTableCell&) const override {
        return false;
    }
    void DragCell(zan_CMouseEvent&, const zan_SPoint&, const zan_CTableCell&) override {}
    void TransformChanged() override;

    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override { AddDragFlavours(oFormats); }
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return zan_CTableView::GetCommandOwner(); }
    /// Offers nothing.
    virtual void AddDragFlavours(std::vector<std::uint32_t>& /*oFormats*/) {}

private:
    zo_CCaseTableModel& mModel;
};
