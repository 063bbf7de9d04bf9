// zan_CIconAnimationTask: one icon flying in a straight line across a window.
#pragma once

#include "zan_CIcon.h"
#include "zan_SPoint.h"

#include "framework/core/zan_CTask.h"

#include <cstdint>
#include <memory>

class zan_win_CImageSurface;

/// Moves a copy of the icon, centred on the line from start to end (window coordinates), one step per
/// Step: at step k it stands at start + (end - start) × k / steps. What lay under the icon is saved and
/// put back as it moves on; the step after the last puts the window back as it was and finishes the task.
class zan_CIconAnimationTask : public zan_CTask {
public:
    zan_CIconAnimationTask(zan_win_CImageSurface& iWindow, const zan_SPoint& iStart, const zan_SPoint& iEnd,
                           std::int32_t iSteps, const zan_CIcon& iIcon);
    ~zan_CIconAnimationTask() override;

    void Step() override;
    /// The icon's centre at step k.
    [[nodiscard]] zan_SPoint GetPositionAt(std::int32_t iStep) const;
    [[nodiscard]] std::int32_t GetStepsDone() const noexcept { return mStep; }

private:
    void PrivRestore();

    zan_win_CImageSurface* mWindow;
    zan_SPoint mStart;
    zan_SPoint mEnd;
    std::int32_t mSteps;
    zan_CIcon mIcon;
    std::int32_t mStep = 0;
    std::unique_ptr<zan_win_CImageSurface> mSaved;
    std::int32_t mSavedX = 0;
    std::int32_t mSavedY = 0;
};
