// zan_CTableKeyHandler: keyboard navigation between the editable cells of a table view.
#pragma once

#include "zan_CTableCell.h"
#include "framework/ui/zan_MEventHandler.h"

#include <cstdint>

class zan_CScroller;
class zan_CTableView;

/// Moves a table view's cell editor with Tab, Return and the arrow keys, and passes the page keys to a
/// scroller. It attaches itself to the table view, which owns it from then on. Key groups: 0x01 Tab,
/// 0x02 Return, 0x04 Right, 0x08 Left, 0x10 Down, 0x20 Up.
class zan_CTableKeyHandler : public zan_MEventHandler {
public:
    static constexpr std::uint32_t kTabKeys = 0x01;
    static constexpr std::uint32_t kReturnKeys = 0x02;
    static constexpr std::uint32_t kRightKey = 0x04;
    static constexpr std::uint32_t kLeftKey = 0x08;
    static constexpr std::uint32_t kDownKey = 0x10;
    static constexpr std::uint32_t kUpKey = 0x20;
    static constexpr std::uint32_t kAllKeys = 0x3F;

    zan_CTableKeyHandler(zan_CTableView* iTableView, zan_CScroller* iScroller, std::uint32_t iKeys);
    ~zan_CTableKeyHandler() override = default;

    bool DoKeyDown(zan_CKeyEvent& iEvent) override;

protected:
    bool MoveNext();
    bool MovePrevious();
    bool MoveDown();
    bool MoveUp();
    /// Edits the candidate when it is editable, else the cell that was being edited when it still is.
    bool GoToCell(const zan_CTableCell& iFrom, const zan_CTableCell& iCandidate);

private:
    /// Ends the edit in progress; answers whether there was one, with its cell.
    bool PrivStart(zan_CTableCell& oCurrent);
    bool PrivMove(bool iForwards);

    zan_CTableView* mTableView;
    zan_CScroller* mScroller;
    std::uint32_t mKeys;
};
