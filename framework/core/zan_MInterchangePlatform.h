// zan_MInterchangePlatform: what the interchange classes ask of the platform's clipboard and drag loop.
#pragma once

#include "zan_CInterchangeClient.h"
#include "zan_CInterchangeSource.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CDragImage;
class zan_CMouseEvent;

/// The platform's clipboard and drag and drop, installed once at start-up (zan_SetInterchangePlatform);
/// the framework's own classes stay free of the toolkit. Tests install a fake.
class zan_MInterchangePlatform {
public:
    zan_MInterchangePlatform() = default;
    zan_MInterchangePlatform(const zan_MInterchangePlatform&) = delete;
    zan_MInterchangePlatform& operator=(const zan_MInterchangePlatform&) = delete;
    virtual ~zan_MInterchangePlatform();

    /// A client over the clipboard's current data.
    [[nodiscard]] virtual std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() = 0;
    /// Replaces the clipboard's data with the items.
    virtual void PutOnClipboard(std::vector<zan_SInterchangeItem> iItems) = 0;
    /// Whether a drag starts from the mouse-down event: the button is held and the mouse moves far
    /// enough before it is released.
    [[nodiscard]] virtual bool DetectDrag(const zan_CMouseEvent& iEvent) = 0;
    /// Runs the drag loop with the source's items; answers the chosen drop effect, 0 when cancelled.
    [[nodiscard]] virtual std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource,
                                                   const zan_CMouseEvent& iEvent,
                                                   const zan_CDragImage* iImage,
                                                   std::uint32_t iAllowedEffects) = 0;
};

/// The error code when no platform is installed (the system's "clipboard not open").
inline constexpr std::uint32_t zan_kNoInterchangePlatformError = 1418;

/// Installs the platform (null removes it); the caller keeps it alive while installed.
void zan_SetInterchangePlatform(zan_MInterchangePlatform* iPlatform) noexcept;
/// The installed platform, or null.
[[nodiscard]] zan_MInterchangePlatform* zan_GetInterchangePlatform() noexcept;
/// A client over the clipboard; throws zan_XPlatformError when no platform is installed.
[[nodiscard]] std::unique_ptr<zan_CInterchangeClient> zan_NewClipboardClient();
