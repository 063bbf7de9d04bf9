// zo_CInspectorColHeaderView: the column titles above an inspector attribute table.
#pragma once

#include "framework/core/zan_UFourCC.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/zan_UiCodes.h"

/// Shows the header table through its inspector column layout; a press on a column edge drags the
/// column's width (at least 20). The width is a view size: the view has no command owner, so the drag
/// leaves the undo history untouched.
class zo_CInspectorColHeaderView : public zan_CTableView {
public:
    static constexpr std::uint32_t kViewId = zan_FourCC("colv");
    static constexpr std::uint16_t kEndTextEditCommand = zan_kCmdCommitEditing;

    zo_CInspectorColHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    ~zo_CInspectorColHeaderView() override = default;

    bool AdjustCursor(const zan_SPoint& iPoint) override;
    void ClickCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    [[nodiscard]] bool CanStartEdit(const zan_CTableCell&, zan_CMouseEvent&) const override { return false; }
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return nullptr; }
};
