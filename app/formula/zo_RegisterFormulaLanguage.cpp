// Start-up registration of the formula language.
#include "zo_RegisterFormulaLanguage.h"

#include "zo_CCaseDataNamespace.h"
#include "zo_CFormula.h"

#include "app/data/zo_CCaseDataClient.h"
#include "app/data/zo_CCollection.h"

void zo_RegisterFormulaLanguage()
{
    zo_CFormula::InstallAsDataModelFormula();
    zo_CCollection::SetNamespaceFactory([](int32_t iDocumentKey, zo_CCaseDataNode* iNode) {
        return std::make_unique<zo_CCaseDataNamespace>(static_cast<uint32_t>(iDocumentKey), iNode);
    });
    zo_CCaseDataClient::SetDetachedNamespaceFactory(
        [] { return std::make_unique<zo_CCaseDataNamespace>(0u, nullptr); });
}
