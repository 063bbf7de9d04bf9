// zo_CFilteredFrame: the frame base of kinds that filter their cases, with the filter bar.
#pragma once

#include "zo_CComponentFrame.h"

#include "framework/core/zan_MReceiver.h"

class zo_CCaseDataFilter;
class zo_CFormulaBarView;

/// Carries a formula bar along its bottom edge, shown exactly while the kind's case filter is on: turning
/// the filter on lengthens the frame by the bar's height and the content keeps its size and place;
/// turning it off shortens it again. Puts the Add/Remove Filter toggle on its chain and the formula
/// editing handler on the bar's. Level `FltF`, empty.
class zo_CFilteredFrame : public zo_CComponentFrame, public zan_MReceiver {
    ZAN_STREAMABLE_CLASS(zo_CFilteredFrame, zo_CComponentFrame, zan_FourCC("FltF"))

    explicit zo_CFilteredFrame(zan_HWND iWindow);
    zo_CFilteredFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CFilteredFrame() override;

    /// The kind's case filter.
    [[nodiscard]] virtual zo_CCaseDataFilter* GetFilter() const = 0;
    /// The filter asked for its on/off flag: the same filter.
    [[nodiscard]] virtual zo_CCaseDataFilter* GetFilterState() const { return GetFilter(); }
    [[nodiscard]] bool IsFilterShown() const;
    /// The height the filter bar takes along the frame's bottom edge: its height while shown, else 0.
    [[nodiscard]] double GetFilterBarRoom() const;
    /// Shows or hides the bar and asks for the frame's size grown or shrunk by its height.
    virtual void ShowFilterBar(bool iShow);
    [[nodiscard]] zo_CFormulaBarView* GetFilterBar() const noexcept { return mFilterBar; }
    /// Takes the keys from the bar (or the formula being typed in it) back to where the frame keeps them, so
    /// that the bar's formula commands no longer come before the frame's own; any other target stays.
    void TakeTargetFromFilterBar();

    void CreateSubViews() override;
    /// Shows the subviews again but the bar, which stays as the filter is.
    void Expand(const zan_SPoint& iSize) override;
    /// While the bar is being shown or hidden, no subview follows the new size.
    void SetSize(const zan_SPoint& iSize) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    /// Also puts the formula editing handler on the bar, follows the filter and attaches the toggle.
    void FinishFrame() override;

private:
    void PrivFollowSourceThing();

    zo_CFormulaBarView* mFilterBar = nullptr; // a subview
    // The measures of the filtered collection, whose renames the bar's copy follows.
    zan_MNotifier* mSourceThing = nullptr;
    bool mBarAdjusting = false;
};
