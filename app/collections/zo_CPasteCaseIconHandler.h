// zo_CPasteCaseIconHandler: Paste As Case Icon: the clipboard's picture becomes the selected cases' icon.
#pragma once

#include "framework/graphics/zan_CIcon.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/ui/zan_CMenuHandler.h"
#include "zo_CollectionsCodes.h"

#include <cstdint>

class zan_CPicture;
class zan_MCommandOwner;
class zo_CCollection;

/// Command 38981, enabled while cases are selected and the clipboard holds a picture (a metafile or a
/// bitmap; bitmaps larger than 8192 pixels a side do not count). The icon is 16 pixels square when the
/// picture fits in 16 × 16, else 32; the picture is drawn stretched into the centred rectangle of at most
/// the icon's size each way, on white, with a mask that shows only that rectangle. The icon takes the
/// document's next pasted-icon id (65537 first) and the cases get it through zo_CPasteCaseIconCommand.
class zo_CPasteCaseIconHandler : public zan_CMenuHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdPasteAsCaseIcon;

    /// Neither is owned; the collection outlives the handler.
    zo_CPasteCaseIconHandler(zan_MCommandOwner* iOwner, zo_CCollection* iCollection);
    ~zo_CPasteCaseIconHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    [[nodiscard]] bool HasSelectedCases() const;
    [[nodiscard]] bool CanPasteIcon() const;
    /// Makes the icon of the clipboard's picture and posts the command; false when nothing was pasted.
    bool PasteIcon();

    /// The icon's side (16 or 32) and the picture's rectangle in it for a picture of the size.
    static std::int32_t IconLayout(std::int32_t iWidth, std::int32_t iHeight, zan_SRect& oPicture);
    /// The icon of the picture, with the id, owned; an empty icon when the picture has no size.
    [[nodiscard]] static zan_CIcon MakeIcon(const zan_CPicture& iPicture, std::uint32_t iId);

private:
    zan_MCommandOwner* mOwner;
    zo_CCollection* mCollection;
};
