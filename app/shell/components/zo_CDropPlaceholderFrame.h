// zo_CDropPlaceholderFrame: the frame of a page drop's placeholder component.
#pragma once

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/zan_CComponentFrame.h"

#include <memory>

/// A plain component frame with no levels of its own; it collapses like every component frame.
class zo_CDropPlaceholderFrame : public zan_CComponentFrame {
    ZAN_ARCHIVABLE_CLASS(zo_CDropPlaceholderFrame, zan_CComponentFrame, zan_FourCC("DPhF"))
    explicit zo_CDropPlaceholderFrame(zan_HWND iWindow) : zan_CComponentFrame(iWindow) {}
    zo_CDropPlaceholderFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
        : zan_CComponentFrame(iComponent, iWindow, iBounds) {}
    ~zo_CDropPlaceholderFrame() override;
    /// The archiver's creator.
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
