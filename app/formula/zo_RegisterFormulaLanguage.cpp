// Start-up registration of the formula language.
#include "zo_RegisterFormulaLanguage.h"

#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "zo_CFormula.h"
#include "app/formula/namespaces/zo_CGlobalNameNugget.h"
#include "app/formula/namespaces/zo_CGlobalValueNugget.h"
#include "app/formula/evaluation/zo_UValue.h"

#include "app/data/cases/zo_CCaseDataClient.h"
#include "app/data/collections/zo_CCollection.h"

#include "app/formula_editor_library/algebra/ME_Definitions.h"
#include "framework/ui/text/zan_CNuggetArchiver.h"

// Plugs the formula language into the data model, the algebra library and the text archiver by
// handing over a function pointer and factory lambdas. Namespaces and nuggets are therefore
// created when a factory is called, not here.
void zo_RegisterFormulaLanguage()
{
    zo_CFormula::InstallAsDataModelFormula();
    ME_SetFactorial(&zo_Factorial);
    zo_CCollection::SetNamespaceFactory([](int32_t iDocumentKey, zo_CCaseDataNode* iNode) {
        return std::make_unique<zo_CCaseDataNamespace>(static_cast<uint32_t>(iDocumentKey), iNode);
    });
    // This factory takes no arguments, so its namespace starts with key 0 and no node, whereas the
    // one above gets both from its caller.
    zo_CCaseDataClient::SetDetachedNamespaceFactory(
        [] { return std::make_unique<zo_CCaseDataNamespace>(0u, nullptr); });
    zan_CNuggetArchiver& nuggets = zan_CNuggetArchiver::Get();
    // The class ID selects the factory, so the ID and the type made must belong together.
    nuggets.Register(zo_CGlobalNameNugget::kClassID,
                     [](void*) -> std::unique_ptr<zan_CTextNugget> { return std::make_unique<zo_CGlobalNameNugget>(); });
    nuggets.Register(zo_CGlobalValueNugget::kClassID, [](void*) -> std::unique_ptr<zan_CTextNugget> {
        return std::make_unique<zo_CGlobalValueNugget>();
    });
}
