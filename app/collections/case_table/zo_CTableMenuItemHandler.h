// zo_CTableMenuItemHandler: the base of the case table's attribute menu items.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "platform/zan_win_UMessages.h"

class zan_MCommandOwner;
class zo_CCaseDataNode;
class zo_CCaseTableModel;
class zo_CCaseTableSharedLayout;
class zo_CTableContent;
class zo_CTableFrame;

/// One command of a case table frame. The table's parts are asked of the frame at every use, so a change
/// of the table's source between two commands needs no notice. A command with the handler's id is carried
/// out whenever it arrives, after the frame became the window's target (ending an in-place edit).
class zo_CTableMenuItemHandler : public zan_CMenuItemHandler {
public:
    zo_CTableMenuItemHandler(std::uint32_t iCommandId, zo_CTableFrame& ioFrame, bool iPrepareTarget = true);
    ~zo_CTableMenuItemHandler() override;

    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    [[nodiscard]] zo_CTableFrame& GetFrame() const noexcept { return mFrame; }
    [[nodiscard]] zan_HWND GetWindow() const;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const;
    [[nodiscard]] zo_CTableContent* GetTableContent() const;
    /// The collection the table's filter reads; null while the table shows none.
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const;
    [[nodiscard]] zo_CCaseTableModel* GetTableModel() const;
    [[nodiscard]] zo_CCaseTableSharedLayout* GetSharedLayout() const;
    /// The attribute columns selected (0 unless the selection kind is attributes).
    [[nodiscard]] std::int32_t CountSelectedAttributes() const;

protected:
    /// The frame becomes the target first when asked.
    void PrepareTarget();

private:
    zo_CTableFrame& mFrame;
    bool mPrepareTarget;
};
