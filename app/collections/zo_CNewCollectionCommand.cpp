// zo_CNewCollectionCommand: a new, empty collection on the document's page.
#include "zo_CNewCollectionCommand.h"

#include "zo_CCollectionComponent.h"

#include "app/shell/container/cdc_CFrameContainer.h"
#include "framework/ui/cdc_CContainerInterface.h"

#include <limits>

namespace {

zan_SRect NewCollectionRect(cdc_CFrameContainer& ioFrames) {
    constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    return ioFrames.NewFrameRect(zan_SPoint(kUnset, kUnset),
                                 zan_SPoint(zo_CNewCollectionCommand::kFrameWidth,
                                            zo_CNewCollectionCommand::kFrameHeight),
                                 true);
}

} // namespace

zo_CNewCollectionCommand::zo_CNewCollectionCommand(zan_MCommandOwner* iOwner,
                                                   cdc_CComponentContainer& ioComponents,
                                                   cdc_CFrameContainer& ioFrames, std::uint32_t iFrameFlags)
    : zo_CNewComponentCommand(iOwner, ioComponents, ioFrames, zo_CCollectionComponent::kClassID, 0,
                              NewCollectionRect(ioFrames), iFrameFlags) {}

zo_CNewCollectionCommand::~zo_CNewCollectionCommand() = default;

std::unique_ptr<zo_CNewCollectionCommand> zo_CNewCollectionCommand::Create(zan_MCommandOwner* iOwner,
                                                                           zan_HWND iWindow,
                                                                           std::uint32_t iFrameFlags) {
    cdc_CFrameContainer* frames = cdc_GetFrameContainer(iWindow);
    cdc_CComponentContainer* components = cdc_GetComponentContainer(cdc_FindDocumentWindow(iWindow));
    if (frames == nullptr || components == nullptr)
        return nullptr;
    return std::make_unique<zo_CNewCollectionCommand>(iOwner, *components, *frames, iFrameFlags);
}
