// zo_CUseAsCaptionHandler: Use As Caption: the selected attributes become the caption of the cases.
#include "zo_CUseAsCaptionHandler.h"

#include "zo_CAttrFormulaChangeCmd.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/formula/zo_CFormula.h"

// Turns the selected attributes into a formula and posts a command that gives it to the caption
// attribute of the root collection. DoIt drives the rest: IsEnabled guards it, GetCaptionAttribute
// finds the target and BuildCaptionFormula writes the keystrokes. The selection and the node are
// asked of the derived class at each call, so none of them is kept here.
zo_CUseAsCaptionHandler::zo_CUseAsCaptionHandler(zan_MCommandOwner* iOwner, std::uint32_t iCommandId,
                                                 zan_MEventHandler* iNextHandler, std::int32_t iPriority)
    : zan_CMenuItemHandler(iCommandId, iNextHandler, iPriority), mOwner(iOwner) {}

zo_CUseAsCaptionHandler::~zo_CUseAsCaptionHandler() = default;

bool zo_CUseAsCaptionHandler::IsEnabled() {
    return GetSelectedAttributeCount() > 0;
}

bool zo_CUseAsCaptionHandler::GetCaptionAttribute(zo_CAttributeReference& oReference) const {
    // Cleared first, so that the early return leaves an empty reference rather than whatever the
    // caller passed in.
    oReference = zo_CAttributeReference();
    zo_CCaseDataNode* node = GetCollection();
    if (node == nullptr || !node->HasRootSource())
        return false;
    auto* collection = dynamic_cast<zo_CCollection*>(node->GetRootSource(nullptr));
    return collection != nullptr && collection->GetAppearances().FindCaptionText(oReference);
}

void zo_CUseAsCaptionHandler::BuildCaptionFormula(zo_CFormula& oFormula) const {
    std::vector<zo_CAttributeReference> attributes;
    GetSelectedAttributes(attributes);
    // Separators go between names, not after the last: A, B and C give concat(A," ",B," ",C),
    // while A alone gives just A without the call.
    std::string text = attributes.size() > 1 ? "concat(" : "";
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (i > 0)
            text += ",\" \",";
        text += attributes[i].Name().ToStdString();
    }
    if (attributes.size() > 1)
        text += ")";
    oFormula.SetFromKeystrokes(zan_CString(text.c_str()));
}

bool zo_CUseAsCaptionHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    if (!IsEnabled())
        return false;
    zo_CAttributeReference caption;
    // Without a caption attribute there is nothing the formula could go to: nothing is posted.
    if (!GetCaptionAttribute(caption))
        return true;
    zo_CFormula formula;
    BuildCaptionFormula(formula);
    // Relies on GetCaptionAttribute: the base version returns true only once the node and this
    // same cast have held. An override must keep to that, because the result is dereferenced
    // below.
    auto* collection = dynamic_cast<zo_CCollection*>(GetCollection()->GetRootSource(nullptr));
    auto* command = new zo_CAttrFormulaChangeCmd(mOwner, *collection, caption, formula, GetCommandId());
    (void)command->Post(true);
    return true;
}
