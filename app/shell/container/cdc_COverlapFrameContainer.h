// cdc_COverlapFrameContainer: the frame container of a document page, where frames overlap.
#pragma once

#include "cdc_CFrameContainer.h"

#include <vector>

/// The page's frames in a z-order (the frame list, bottom first), with one current frame and a selection
/// in the order frames were selected. Adding, removing, a real move and every resize broadcast `frms`;
/// selection, current-frame and z-order changes only invalidate what must be redrawn. A removed frame
/// always leaves the selection.
class cdc_COverlapFrameContainer : public cdc_CFrameContainer {
public:
    /// How far a selected frame's handle ring reaches beyond its rectangle.
    static constexpr double kHandleReachSide = 5.0;
    static constexpr double kHandleReachTop = 14.0;

    cdc_COverlapFrameContainer(zan_HWND iHostWindow, const zan_SRect& iBounds)
        : cdc_CFrameContainer(iHostWindow, iBounds) {}
    ~cdc_COverlapFrameContainer() override;

    [[nodiscard]] bool HoldsManyFrames() const override { return true; }
    /// Puts the frame on top and raises the page extent; neither selects it nor makes it current.
    void AddFrame(std::unique_ptr<zan_CComponentFrame> iFrame) override;
    std::unique_ptr<zan_CComponentFrame> RemoveFrame(zan_CComponentFrame& ioFrame) override;
    /// Hiding the current frame clears the current frame first.
    void ShowFrame(zan_CComponentFrame& ioFrame, bool iShow) override;
    void SetCurrentFrame(zan_CComponentFrame* iFrame) override;
    void ActivateCurrentFrame() override;
    void MoveFrameTo(zan_CComponentFrame& ioFrame, const zan_SPoint& iPoint) override;
    void SetFrameSize(zan_CComponentFrame& ioFrame, zan_SPoint& ioSize) override;
    /// The union of every frame's page rectangle, hidden ones included; all zeros without frames.
    [[nodiscard]] zan_SRect GetFramesBounds() const override;
    /// The frame regions of the visible frames and the handle rings of the selected ones.
    void GetFramesRegion(zan_CRegion& oRegion) const override;
    /// The frame's region less every visible frame above it and, for selected ones, their handle rings.
    void GetFrameClipRegion(const zan_CComponentFrame& iFrame, zan_CRegion& ioRegion) const override;

    [[nodiscard]] bool IsSelected(const zan_CComponentFrame* iFrame) const;
    [[nodiscard]] zan_CComponentFrame* GetFirstSelectedFrame() const;
    [[nodiscard]] const std::vector<zan_CComponentFrame*>& GetSelection() const noexcept {
        return mSelection;
    }
    void SelectFrame(zan_CComponentFrame& ioFrame);
    void DeselectFrame(zan_CComponentFrame& ioFrame);
    /// Selects every visible frame not yet selected, then deactivates and clears the current frame.
    void SelectAllFrames();
    void DeselectAllFrames();
    /// Puts the frame at the top of the z-order (when it is held and not there already) and invalidates it.
    void BringToFront(zan_CComponentFrame& ioFrame);
    /// The host window's forms: a held component frame to the front; made current and active.
    void BringFrameToFront(zan_MEventFrame& ioFrame) override;
    void SetActiveFrame(zan_MEventFrame& ioFrame) override;
    /// The frame's rectangle grown by the reach of its handle ring (window coordinates).
    [[nodiscard]] static zan_SRect HandleBounds(const zan_CComponentFrame& iFrame);

private:
    void PrivInvalidateFrameArea(const zan_CComponentFrame& iFrame);
    void PrivInvalidateSelectionMarks(const zan_CComponentFrame& iFrame);
    void PrivRaiseExtent(const zan_SRect& iPageRect);

    std::vector<zan_CComponentFrame*> mSelection;
};
