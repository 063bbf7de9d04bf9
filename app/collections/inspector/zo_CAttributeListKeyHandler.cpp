// zo_CAttributeListKeyHandler: the key handler of the inspector's attribute list tables.
#include "zo_CAttributeListKeyHandler.h"

#include "framework/ui/zan_CKeyEvent.h"

namespace {
constexpr std::uint16_t kVkTab = 9;
} // namespace

zo_CAttributeListKeyHandler::zo_CAttributeListKeyHandler(zan_CTableView* iTableView, zan_CScroller* iScroller,
                                                         std::uint32_t iOptions)
    : zan_CTableKeyHandler(iTableView, iScroller, iOptions), mOptions(iOptions) {}

// Every other key goes to the base handler. For Tab the results of both moves are dropped, so the
// press counts as handled whatever they return.
bool zo_CAttributeListKeyHandler::DoKeyDown(zan_CKeyEvent& iEvent) {
    if (iEvent.GetVirtualKey() != kVkTab)
        return zan_CTableKeyHandler::DoKeyDown(iEvent);
    // The base handler is not asked here, so a Tab without the option bit bypasses it.
    if ((mOptions & kTabKeys) == 0)
        return false;
    if (iEvent.IsShiftDown())
        (void)MovePrevious();
    else
        (void)MoveNext();
    return true;
}
