// The mix-in of an ordered list of formulas (summary tables, graphs and breakdown engines carry one).
#include "zo_MFormulaList.h"

#include "framework/core/zan_CString.h"

void zo_MFormulaList::GetFormulaPrompt(int16_t /*iIndex*/, zan_CString& oPrompt) const {
    oPrompt = zan_CString::LoadListItem(1181, 1);
}
