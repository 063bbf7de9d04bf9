// zo_CRandomizeDocItemHandler: Re-randomize for the whole document: every collection draws again.
#include "zo_CRandomizeDocItemHandler.h"

#include "app/shell/components/zo_CComponent.h"
#include "app/distributions/zo_ReRandomizeCollection.h"
#include "app/shell/container/cdc_CComponentContainer.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_UFourCC.h"

namespace {
// Looks for collections by one class code, both to enable the menu item and to choose what to
// randomize again. DoIt ignores its event and hands over to ReRandomizeDocument, which walks the
// container and can also be called without a menu.
constexpr std::uint32_t kCollectionCode = zan_FourCC("DCol");
} // namespace

zo_CRandomizeDocItemHandler::zo_CRandomizeDocItemHandler(cdc_CComponentContainer& ioComponents)
    : zan_CMenuItemHandler(kCommandId), mComponents(ioComponents) {}

bool zo_CRandomizeDocItemHandler::IsEnabled() {
    return mComponents.CountOfClass(kCollectionCode) > 0;
}

bool zo_CRandomizeDocItemHandler::GetItemText(bool, zan_CString& ioText) {
    // A text the caller already filled in is kept.
    if (ioText.IsEmpty()) {
        (void)zan_CStringList(514).TryGetItem(17, ioText);
    }
    return true;
}

bool zo_CRandomizeDocItemHandler::DoIt(zan_CMenuEvent&) {
    ReRandomizeDocument();
    return true;
}

void zo_CRandomizeDocItemHandler::ReRandomizeDocument() {
    for (zan_CComponent* component = mComponents.FirstComponent(); component != nullptr;
         component = mComponents.NextComponent(*component)) {
        // The cast gives null for a component of another type, which is passed over. The walk
        // steps on from this component, so re-randomizing must not remove it from the container.
        const auto* collection = dynamic_cast<const zo_CComponent*>(component);
        if (collection != nullptr && collection->GetArchiveID() == kCollectionCode) {
            zo_ReRandomizeCollection(collection->GetDataSource());
        }
    }
}
