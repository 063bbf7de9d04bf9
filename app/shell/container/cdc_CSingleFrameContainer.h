// cdc_CSingleFrameContainer: the frame container of a window that shows exactly one frame.
#pragma once

#include "cdc_CFrameContainer.h"

/// Shows one frame filling its window (a component shown in a window of its own). The frame is set with
/// SetFrame; it stays at (0, 0), and a size asked of it is clamped to its limits and passed on to the
/// host window.
class cdc_CSingleFrameContainer : public cdc_CFrameContainer {
public:
    cdc_CSingleFrameContainer(zan_HWND iHostWindow, const zan_SRect& iBounds);
    ~cdc_CSingleFrameContainer() override;

    /// Puts the frame in the container, at (0, 0) and the size of the bounds.
    void SetFrame(std::unique_ptr<zan_CComponentFrame> iFrame);

    [[nodiscard]] bool HoldsManyFrames() const override { return false; }
    /// Frames come in through SetFrame: an empty container takes the frame as SetFrame would, so that a
    /// frame made for the window is not lost; a second frame is refused (and deleted).
    void AddFrame(std::unique_ptr<zan_CComponentFrame> iFrame) override;
    /// The frame stays: null.
    std::unique_ptr<zan_CComponentFrame> RemoveFrame(zan_CComponentFrame& ioFrame) override;
    void SetCurrentFrame(zan_CComponentFrame* iFrame) override;
    void MoveFrameTo(zan_CComponentFrame& /*ioFrame*/, const zan_SPoint& /*iPoint*/) override {}
    void SetFrameSize(zan_CComponentFrame& ioFrame, zan_SPoint& ioSize) override;
    [[nodiscard]] zan_SRect GetFramesBounds() const override;
    void SetBounds(const zan_SRect& iBounds) override;

protected:
    /// Resizes the host window to hold a frame of the size; the component window supplies it.
    virtual void ResizeHostWindow(const zan_SPoint& /*iFrameSize*/) {}
};
