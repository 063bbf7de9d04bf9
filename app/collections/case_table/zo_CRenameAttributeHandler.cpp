// zo_CRenameAttributeHandler: Rename Attribute of a case table.
#include "zo_CRenameAttributeHandler.h"

#include "zo_CCaseTableSharedLayout.h"
#include "zo_CTableFrame.h"
#include "zo_UAttributeNaming.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"

// Offers renaming for a single selected attribute and hands the question and the change to
// zo_AskNameAndRenameAttribute. IsEnabled applies the full set of conditions, while DoIt fetches
// layout, source and attribute again and checks what the call itself needs.
zo_CRenameAttributeHandler::zo_CRenameAttributeHandler(zo_CTableFrame& ioFrame)
    : zo_CTableMenuItemHandler(kCommandId, ioFrame) {}

zo_CRenameAttributeHandler::~zo_CRenameAttributeHandler() = default;

bool zo_CRenameAttributeHandler::IsEnabled() {
    const zo_CCaseDataNode* source = GetSourceNode();
    const zo_CCaseTableSharedLayout* layout = GetSharedLayout();
    if (source == nullptr || source->IsLocked() || layout == nullptr || CountSelectedAttributes() != 1)
        return false;
    zo_CAttributeReference attribute;
    // The order matters: GetAttribute is dereferenced only once the reference is known to be
    // resolved. Attributes flagged kAttrNotInTable are refused.
    return layout->GetFirstSelectedAttribute(attribute) && attribute.IsResolved() &&
           (attribute.GetAttribute()->GetFlags() & zo_CAttribute::kAttrNotInTable) == 0;
}

bool zo_CRenameAttributeHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    const zo_CCaseTableSharedLayout* layout = GetSharedLayout();
    zo_CCaseDataNode* source = GetSourceNode();
    zo_CAttributeReference attribute;
    // Both pointers are tested before use, since the source is passed on as a reference.
    if (layout != nullptr && source != nullptr && layout->GetFirstSelectedAttribute(attribute) &&
        attribute.IsResolved())
        static_cast<void>(zo_AskNameAndRenameAttribute(&GetFrame(), GetCommandOwner(), *source, attribute));
    // The outcome of the question is dropped, so the result is true whether or not a new name was
    // given.
    return true;
}
