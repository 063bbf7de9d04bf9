// zo_CCTEditCasesHandler: the case table's Edit commands on cases.
#include "zo_CCTEditCasesHandler.h"

#include "zo_UAttributeScrap.h"
#include "case_table/zo_CCaseTableSharedLayout.h"

#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_MInterchangePlatform.h"

// Decides when clipboard text may become new cases in a case table, leaving the other Edit
// commands to the base class. The node is fixed at construction, but the selection and the
// clipboard are looked at on each call.
zo_CCTEditCasesHandler::zo_CCTEditCasesHandler(zan_MCommandOwner* iOwner, zo_CCaseTableSharedLayout& ioLayout)
    : zo_CEditCasesHandler(iOwner, ioLayout.GetSource()), mLayout(ioLayout) {}

zo_CCTEditCasesHandler::~zo_CCTEditCasesHandler() = default;

bool zo_CCTEditCasesHandler::AcceptsTextPaste() const {
    if (mLayout.CountSelectedAttributes() > 0 || zan_GetInterchangePlatform() == nullptr)
        return false;
    // Copied attributes rule out the text even with no column selected.
    return !zan_NewClipboardClient()->HasFormat(zo_kAttributesFormat, 0);
}
