// zo_CInspectClientHandler: Inspect in the frames of components that show a collection's cases.
#include "zo_CInspectClientHandler.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/shell/documents/zo_CContent.h"
#include "framework/core/zan_CComponent.h"
#include "framework/ui/cdc_CContainerInterface.h"

zan_CComponent* zo_CInspectClientHandler::GetComponent() const {
    zan_CComponent* component = GetOwnComponent();
    // A chain of sources is short, but a damaged document could make it a loop.
    for (int step = 0; component != nullptr && step < 64; ++step) {
        zan_CContent* content = component->GetContent();
        if (dynamic_cast<zo_CCollectionContent*>(content) != nullptr)
            return component;
        const auto* own = dynamic_cast<const zo_CContent*>(content);
        if (own == nullptr)
            return nullptr;
        const zan_CComponentReference& source = own->GetSourceRef();
        component = cdc_ResolveReference(source.GetDocumentKey(), source.GetComponentKey());
    }
    return nullptr;
}
