// cdc_CContainerDropHandler: offers drags over a window's page to the frame under the mouse.
#pragma once

#include "framework/ui/trackers/cdc_MContainerDropHandler.h"

#include <cstdint>

class cdc_CFrameContainer;
class zan_CComponentFrame;

/// Finds the frame under the mouse and offers the drag to its content holder, which decides whether and
/// how it takes the data; over the empty page it answers no effect. Moving from one frame to another
/// leaves the old before entering the new. With the Control key down, copy and move swap. A drop with
/// effect 0 never reaches the frame (an entered frame
/// is left instead, so its feedback goes), and an error inside a frame's drop counts as not taken. A target
/// frame that leaves the container during the drag is forgotten, not called.
class cdc_CContainerDropHandler : public cdc_MContainerDropHandler {
public:
    explicit cdc_CContainerDropHandler(cdc_CFrameContainer& ioFrames) : mFrames(&ioFrames) {}
    ~cdc_CContainerDropHandler() override;

    [[nodiscard]] bool HasFrameAt(double iH, double iV) const override {
        return FrameUnder(iH, iV) != nullptr;
    }
    std::uint32_t DragEnter(zan_CDragClient& ioClient, std::uint32_t iKeyState, double iH,
                            double iV) override;
    std::uint32_t DragOver(zan_CDragClient& ioClient, std::uint32_t iKeyState, double iH, double iV) override;
    bool Drop(zan_CDragClient& ioClient, double iH, double iV, std::uint32_t iEffect) override;
    void DragLeave(zan_CDragClient& ioClient) override;
    /// Forgets the target frame.
    virtual void EndDrag();
    /// Copy becomes move and move copy while Control (key state bit 8) is down; other effects stay.
    [[nodiscard]] virtual std::uint32_t AdjustEffect(std::uint32_t iEffect, std::uint32_t iKeyState) const;

    /// The frame under the point (host-window coordinates), or null.
    [[nodiscard]] zan_CComponentFrame* FrameUnder(double iH, double iV) const;
    /// The frame the drag was last offered to, while it is still in the container.
    [[nodiscard]] zan_CComponentFrame* GetTargetFrame() const;

private:
    cdc_CFrameContainer* mFrames;
    zan_CComponentFrame* mTarget = nullptr;
};
