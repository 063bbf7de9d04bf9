// zan_CPopupMenu: a menu shown at a point that returns the command chosen.
#include "zan_CPopupMenu.h"

#include "zan_win_CCommandEvent.h"
#include "zan_win_CNestedLoopScope.h"
#include "zan_win_UMenus.h"

#include <QAction>
#include <QMenu>
#include <QPoint>

namespace {

// Opens a menu at a screen point, waits for the choice and turns the chosen action into a command
// id, with 0 for none. Track does the showing and the optional check marking; TrackAndPost adds
// the posting through PostCommand. The counter below is shared by all pop-up menus of the program.
std::uint64_t sTracked = 0;

} // namespace

zan_CPopupMenu::zan_CPopupMenu(std::uint32_t iMenuId, const zan_CString& iTitle)
    : zan_CMenu(iMenuId, iTitle) {
    PrivInitMarking();
}

zan_CPopupMenu::zan_CPopupMenu(zan_HModule iModule, std::uint16_t iResource, const zan_CString& iTitle)
    : zan_CMenu(iModule, iResource, iTitle) {
    PrivInitMarking();
}

zan_CPopupMenu::~zan_CPopupMenu() = default;

int zan_CPopupMenu::GetCheckedItemIndex() const {
    const int count = GetItemCount();
    for (int position = 0; position < count; ++position) {
        if (IsItemChecked(position)) {
            return position;
        }
    }
    return -1;
}

std::uint32_t zan_CPopupMenu::Track(QWidget* /*iWindow*/, const zan_SPoint& iScreenPoint,
                                    bool /*iLeftButton*/) {
    const double line = GetLineHeight();
    // The index is -1 when nothing is checked, which makes k 0 and leaves the point unmoved. With
    // position 2 checked and a line height of 20, k is 3 and a point at v 400 opens at 340.
    const double k = GetCheckedItemIndex() + 1;
    mLastTrackX = static_cast<int>(iScreenPoint.h);
    mLastTrackY = static_cast<int>(iScreenPoint.v - line * k);
    QAction* chosen = nullptr;
    ++sTracked;
    {
        const zan_win_CNestedLoopScope loop;
        chosen = GetHandle()->exec(QPoint(mLastTrackX, mLastTrackY));
    }
    const std::uint32_t result = chosen == nullptr ? 0 : zan_win_UMenus::GetId(chosen);
    if (result != 0 && mMarkChosen) {
        // Exclusive counts only together with mMarkChosen. The old marks go before the new one is
        // set, or it would be cleared with them.
        if (mExclusive) {
            UncheckAllItems();
        }
        int position = -1;
        if (FindItemIndex(result, position)) {
            CheckItem(position, true);
        }
    }
    return result;
}

std::uint32_t zan_CPopupMenu::TrackAndPost(QWidget* iWindow, const zan_SPoint& iScreenPoint,
                                           bool iLeftButton) {
    const std::uint32_t result = Track(iWindow, iScreenPoint, iLeftButton);
    if (result != 0) {
        PostCommand(iWindow, result);
    }
    return result;
}

void zan_CPopupMenu::PostCommand(QWidget* iWindow, std::uint32_t iCommandId) {
    // While a command is waiting this one is dropped, not queued; TrackAndPost still returns its
    // id.
    if (!zan_win_CCommandEvent::HasPending(iWindow)) {
        zan_PostCommand(iWindow, iCommandId);
    }
}

std::uint64_t zan_CPopupMenu::CountTracked() noexcept {
    return sTracked;
}

void zan_CPopupMenu::PrivInitMarking() noexcept {
    mMarkChosen = false;
    mExclusive = false;
}
