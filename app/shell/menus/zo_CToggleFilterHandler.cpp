// zo_CToggleFilterHandler: the Add Filter / Remove Filter item of a filtered frame.
#include "zo_CToggleFilterHandler.h"

#include "app/shell/components/zo_CToggleFilterCommand.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/zo_MFormula.h"
#include "app/formula_editor/zo_CEditFilterHandler.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/zan_CMenuEvent.h"

namespace {

// Switches a case data filter on or off through an undoable command, and leads the user on to
// typing a condition when there is none yet. SetOn first posts the toggle command, then looks for
// a condition on the filter or upstream, and if it finds none makes the formula bar the target and
// sends it the edit command.
static_assert(zan_UsesStringItems(514, 1, 2));

/// Whether the filter, or a node upstream, has a condition.
bool PrivHasFilterCondition(const zo_CCaseDataFilter& iFilter) {
    const zo_MFormula* formula = iFilter.GetFilterFormula();
    if (formula != nullptr && !formula->IsEmpty())
        return true;
    // The filter's own formula is empty here, but a source that is filtering already supplies a
    // condition, so the editor need not open.
    const zo_CCaseDataNode* source = iFilter.GetSource();
    return source != nullptr && source->IsFiltering();
}

} // namespace

zo_CToggleFilterHandler::zo_CToggleFilterHandler(zan_MCommandOwner* iOwner, zo_CCaseDataFilter* iFilter,
                                                 zo_CFormulaBarView* iBar)
    : zan_CToggleItemHandler(kCommandId), mFilter(iFilter), mBar(iBar), mOwner(iOwner) {
    LoadItemTexts(514, 1, 2);
}

zo_CToggleFilterHandler::~zo_CToggleFilterHandler() = default;

bool zo_CToggleFilterHandler::IsEnabled() {
    return mFilter != nullptr && mFilter->HasRootSource();
}

bool zo_CToggleFilterHandler::IsOn() {
    return mFilter != nullptr && mFilter->IsFilterEnabled();
}

void zo_CToggleFilterHandler::SetOn(bool iOn) {
    // The command takes both as references, so neither may be null.
    if (mFilter == nullptr || mBar == nullptr)
        return;
    auto* command = new zo_CToggleFilterCommand(mOwner, *mFilter, *mBar, iOn);
    (void)command->Post(true);
    // Switching off never opens the editor. Switching on does so only with an empty formula and no
    // filtering source.
    if (iOn && !PrivHasFilterCondition(*mFilter)) {
        (void)mBar->BecomeTarget(false);
        // The command goes to the window's target, the bar: its edit handler begins editing.
        zan_win_SMessage message;
        message.hwnd = mBar->GetWindowHandle();
        message.message = 0x0111; // WM_COMMAND
        message.wParam = zo_CEditFilterHandler::kCommandId;
        zan_CMenuEvent event(11, message, message.hwnd);
        (void)zan_MEventHandler::OfferMenuCommand(mBar, event);
    }
}
