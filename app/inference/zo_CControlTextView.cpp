// The report view of tests and estimates.
#include "zo_CControlTextView.h"

#include "zo_CCategoryChoiceNugget.h"
#include "zo_CChangeNuggetFormulaCmd.h"
#include "zo_CFormulaValueNugget.h"
#include "zo_COperandChoiceNugget.h"

#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"

#include "framework/core/zan_CStringList.h"
#include "framework/ui/text/zan_CControlText.h"
#include "platform/zan_win_UMenus.h"

#include <memory>
#include <vector>

namespace {

// Adds a formula menu to the report's popups and makes nugget colours depend on a preference.
// ShowPopup finds the nugget at the position, handles operand choices and formula values itself
// and leaves other nuggets to the base. A pick then goes to the choice nugget or to a posted
// command.
constexpr int32_t kTextList = 1344;
constexpr int32_t kChangeItem = 4;

} // namespace

void zo_CControlTextView::ShowPopup(int32_t iPosition)
{
    zan_CControlText* text = GetControlText();
    // Without a control text the nugget is null, both casts give null and the base handles the
    // popup.
    zan_CTextNugget* nugget = text ? NuggetAtPosition(iPosition, nullptr) : nullptr;
    auto* choice = dynamic_cast<zo_COperandChoiceNugget*>(nugget);
    auto* formulaNugget = dynamic_cast<zo_CFormulaValueNugget*>(nugget);
    if (!choice && !formulaNugget) {
        zan_CTableControlTextView::ShowPopup(iPosition);
        return;
    }
    EndNuggetEdit(true);
    text->SelectNuggetAt(text->GetNuggetStart(nugget));
    std::vector<zan_CString> items;
    if (formulaNugget) {
        zan_CString item;
        (void)zan_CStringList(kTextList).TryGetItem(kChangeItem, item);
        items.push_back(item);
    } else {
        nugget->GetChoices(items);
        if (items.empty())
            return;
        // Category names are shown as they stand, never read for a mnemonic.
        if (dynamic_cast<zo_CCategoryChoiceNugget*>(nugget) != nullptr)
            for (zan_CString& item : items)
                item = zan_CString(zan_win_UMenus::Literal(item.View()));
    }
    // The view or its text may go away while the menu is open. The token is tested first, because
    // the later tests use this view's members; a negative index means the nugget has left the
    // text.
    const std::weak_ptr<void> alive = GetLifeToken();
    const int32_t chosen = TrackPopup(items);
    if (alive.expired() || chosen <= 0 || GetControlText() != text || text->IndexOf(nugget) < 0)
        return;
    if (choice) {
        choice->Choose(*text, chosen);
        return;
    }
    (new zo_CChangeNuggetFormulaCmd(GetCommandOwner(), this, text->IndexOf(nugget)))->Post(true);
}

zan_SColor zo_CControlTextView::GetNuggetColor(const zan_CTextNugget& iNugget) const
{
    // With the preference off every nugget is black, whatever its kind.
    if (!UsesColor())
        return zan_SColor(0, 0, 0);
    return zan_CTableControlTextView::GetNuggetColor(iNugget);
}

bool zo_CControlTextView::UsesColor() const { return zo_GetAppInfo().GetPreferences().UsesColor(); }
