// zan_CTableKeyHandler: keyboard navigation between the editable cells of a table view.
#include "zan_CTableKeyHandler.h"

#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/text/zan_CEditView.h"
#include "zan_CTable.h"
#include "zan_CTableRange.h"
#include "zan_CTableView.h"

namespace {
// Turns navigation keys into moves of the cell edit within the table view's edit range. Each move
// first commits and ends the current edit, then chooses a candidate cell, and finally opens the
// edit there or back where it was. Sideways moves search on for an editable cell and wrap round
// the range, while vertical moves try a single cell.
constexpr std::uint16_t kTab = 9;
constexpr std::uint16_t kReturn = 13;
constexpr std::uint16_t kExecute = 43;
constexpr std::uint16_t kPageUp = 33;
constexpr std::uint16_t kHome = 36;
constexpr std::uint16_t kLeft = 37;
constexpr std::uint16_t kUp = 38;
constexpr std::uint16_t kRight = 39;
constexpr std::uint16_t kDown = 40;
} // namespace

zan_CTableKeyHandler::zan_CTableKeyHandler(zan_CTableView* iTableView, zan_CScroller* iScroller,
                                           std::uint32_t iKeys)
    : zan_MEventHandler(nullptr, 0), mTableView(iTableView), mScroller(iScroller), mKeys(iKeys) {
    // The table view is used without a null check here and in every move, so it must exist; the
    // scroller may be null.
    mTableView->AttachHandler(this);
}

bool zan_CTableKeyHandler::DoKeyDown(zan_CKeyEvent& iEvent) {
    const std::uint16_t key = iEvent.GetVirtualKey();
    const std::uint16_t low = key & 0xFF;
    // Covers the four keys 33 to 36 by their low byte. With a scroller they count as handled
    // whatever HandleKey answers; without one they reach the default case and are declined.
    if (mScroller != nullptr && low >= kPageUp && low <= kHome) {
        (void)mScroller->HandleKey(low);
        return true;
    }
    const bool shift = iEvent.IsShiftDown();
    // Reports the key as handled whenever its bit is enabled, even if the move finds no cell, so
    // the key does not travel on. A key whose bit is off is declined.
    const auto run = [&](std::uint32_t iBit, bool (zan_CTableKeyHandler::*iMove)()) {
        if ((mKeys & iBit) == 0)
            return false;
        (void)(this->*iMove)();
        return true;
    };
    switch (key) {
    case kTab:
        return run(kTabKeys, shift ? &zan_CTableKeyHandler::MovePrevious : &zan_CTableKeyHandler::MoveNext);
    case kReturn:
    case kExecute:
        return run(kReturnKeys, shift ? &zan_CTableKeyHandler::MoveUp : &zan_CTableKeyHandler::MoveDown);
    case kLeft:
        return run(kLeftKey, &zan_CTableKeyHandler::MovePrevious);
    case kUp:
        return run(kUpKey, &zan_CTableKeyHandler::MoveUp);
    case kRight:
        return run(kRightKey, &zan_CTableKeyHandler::MoveNext);
    case kDown:
        return run(kDownKey, &zan_CTableKeyHandler::MoveDown);
    default:
        return false;
    }
}

// Answers whether a valid cell was being edited and, if so, ends that edit. Without one it changes
// nothing in the view, and oCurrent is then not a usable cell.
bool zan_CTableKeyHandler::PrivStart(zan_CTableCell& oCurrent) {
    (void)mTableView->GetEditCell(oCurrent);
    const bool editing = mTableView->GetTable() != nullptr && mTableView->GetTable()->IsValidCell(oCurrent);
    if (!editing)
        return false;
    // The edit ends as its editor ends it: an accepted text is committed before the edit moves.
    if (zan_CEditView* editView = mTableView->GetCurrentEditView())
        editView->CommitEditing();
    mTableView->EndEdit();
    return editing;
}

// Steps cell by cell from the current one until an editable cell turns up or the search is back at
// its start. With columns 1 to 3, forwards from (3, 0) tries (1, 1) next. Without an edit, the
// search begins at the range's first cell, or at its last when going backwards.
bool zan_CTableKeyHandler::PrivMove(bool iForwards) {
    zan_CTableCell current;
    const bool editing = PrivStart(current);
    // Read after PrivStart, so it reflects any change that committing the text made to the range.
    const zan_CTableRange range = mTableView->GetEditRange();
    if (range.IsEmpty())
        return false;
    const zan_CTableCell restart = iForwards ? range.TopLeft() : range.BottomRight();
    zan_CTableCell probe = restart;
    if (editing) {
        probe = current;
        if (iForwards)
            probe.StepForwards(range.left, range.right);
        else
            probe.StepBackwards(range.left, range.right);
    }
    int wraps = 0;
    while (!(probe == current)) {
        if (mTableView->CanEditCell(probe))
            break;
        if (iForwards)
            probe.StepForwards(range.left, range.right);
        else
            probe.StepBackwards(range.left, range.right);
        if (!range.Contains(probe)) {
            probe = restart;
            // Without an edit, current is undefined and the loop never meets it, so the second
            // wrap ends a search in which no cell is editable.
            if (++wraps >= 2)
                break;
        }
    }
    return GoToCell(current, probe);
}

bool zan_CTableKeyHandler::MoveNext() {
    return PrivMove(true);
}

bool zan_CTableKeyHandler::MovePrevious() {
    return PrivMove(false);
}

bool zan_CTableKeyHandler::MoveDown() {
    zan_CTableCell current;
    if (!PrivStart(current))
        return false;
    const zan_CTableRange range = mTableView->GetEditRange();
    zan_CTableCell candidate = range.TopLeft();
    // Committing may have left the current cell no longer editable; the range's top-left cell is
    // then the candidate. Otherwise it is the cell below, such as (2, 5) from (2, 4).
    if (mTableView->CanEditCell(current)) {
        if (current.row >= range.bottom)
            return false;
        candidate = zan_CTableCell(current.column, current.row + 1);
    }
    return GoToCell(current, candidate);
}

bool zan_CTableKeyHandler::MoveUp() {
    zan_CTableCell current;
    if (!PrivStart(current))
        return false;
    const zan_CTableRange range = mTableView->GetEditRange();
    zan_CTableCell candidate = range.BottomRight();
    // In the top row the candidate is the current cell itself, so its edit opens again.
    if (mTableView->CanEditCell(current))
        candidate = current.row <= range.top ? current : zan_CTableCell(current.column, current.row - 1);
    return GoToCell(current, candidate);
}

bool zan_CTableKeyHandler::GoToCell(const zan_CTableCell& iFrom, const zan_CTableCell& iCandidate) {
    const zan_CTableCell target = mTableView->CanEditCell(iCandidate) ? iCandidate : iFrom;
    // Needed for the fallback: iFrom may be undefined or no longer editable, and then no edit is
    // opened.
    if (!mTableView->CanEditCell(target))
        return false;
    mTableView->BeginEdit(target);
    return true;
}
