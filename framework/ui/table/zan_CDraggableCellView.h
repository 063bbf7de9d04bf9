// zan_CDraggableCellView: a table view whose cells drag out as a component reference.
#pragma once

#include "zan_CTableView.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"

#include <cstdint>
#include <vector>

/// A table view inside a component frame whose every cell starts a drag of the component under one
/// interchange format (given at construction). Over a cell the cursor is the open hand; while the drag
/// runs it is the closed hand.
class zan_CDraggableCellView : public zan_CTableView, public zan_MDraggableComponentView {
public:
    zan_CDraggableCellView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                           std::uint32_t iFormatCode);
    ~zan_CDraggableCellView() override;

    [[nodiscard]] std::uint32_t GetFormatCode() const noexcept { return mFormatCode; }
    /// The open hand, whatever the cell.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    [[nodiscard]] bool CanDragCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                   const zan_CTableCell& iCell) const override;
    /// Runs the drag with the closed hand, then shows the open hand again.
    void DragCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override;

private:
    std::uint32_t mFormatCode;
};
