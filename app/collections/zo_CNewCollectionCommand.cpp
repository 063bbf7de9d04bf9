// zo_CNewCollectionCommand: the undoable creation of an empty collection on the page of a window.
#include "zo_CNewCollectionCommand.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "framework/ui/cdc_CContainerInterface.h"

#include <limits>

namespace {

// Prepares the command that adds an empty collection component and its frame to a document. Make
// starts from a window, finds the frame and component containers, asks the frames for a free
// rectangle and hands all of it to the constructor. The base command does the creation; this class
// supplies the component code and the kind.
constexpr std::uint32_t kCollectionCode = zan_FourCC("DCol");
constexpr std::int16_t kCollectionKind = 0;
// Only the size is used, 60 wide and 56 high; the origin of 0, 0 does not place the frame.
const zan_SRect kCollectionRect(0, 0, 60, 56);

} // namespace

zo_CNewCollectionCommand::zo_CNewCollectionCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                                                   cdc_CFrameContainer& ioFrames, const zan_SRect& iRect,
                                                   std::uint32_t iOptions)
    : zo_CNewComponentCommand(iOwner, ioComponents, ioFrames, kCollectionCode, kCollectionKind, iRect, iOptions) {}

zo_CNewCollectionCommand::~zo_CNewCollectionCommand() = default;

std::unique_ptr<zo_CNewCollectionCommand> zo_CNewCollectionCommand::Make(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                                                         std::uint32_t iOptions) {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    // The window's own frame container is tried first, and the second lookup runs only when that
    // gives null.
    cdc_CFrameContainer* frames = GetFrameContainerOf(iWindow);
    if (frames == nullptr)
        frames = cdc_GetFrameContainer(iWindow);
    cdc_CComponentContainer* components =
        face != nullptr ? cdc_GetComponentContainer(face->GetDocumentKeyOfWindow(iWindow)) : nullptr;
    // Both containers are needed, because they are dereferenced below. A null interface also ends
    // here, since it leaves the components null.
    if (frames == nullptr || components == nullptr)
        return nullptr;
    // No given place: the page puts the box at its first free place, never over the frames already there.
    constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
    const zan_SRect rect =
        frames->NewFrameRect(zan_SPoint(kUndefined, kUndefined),
                             zan_SPoint(kCollectionRect.Width(), kCollectionRect.Height()), true);
    // The caller owns the command, which has not been posted or run yet.
    return std::make_unique<zo_CNewCollectionCommand>(iOwner, *components, *frames, rect, iOptions);
}
