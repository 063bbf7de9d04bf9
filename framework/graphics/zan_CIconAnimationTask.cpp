// zan_CIconAnimationTask: one icon flying in a straight line across a window.
#include "zan_CIconAnimationTask.h"

#include "zan_CWindowCanvas.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UGdi.h"

// Flies an icon across a window by saving the pixels under it, drawing it, and putting the pixels
// back at the next step. mSaved is set exactly while the icon stands on the window, and mSavedX
// and mSavedY say where. The window must outlive the task, since the destructor may still draw to
// it.
zan_CIconAnimationTask::zan_CIconAnimationTask(zan_win_CImageSurface& iWindow, const zan_SPoint& iStart,
                                               const zan_SPoint& iEnd, std::int32_t iSteps,
                                               const zan_CIcon& iIcon)
    : mWindow(&iWindow), mStart(iStart), mEnd(iEnd), mSteps(iSteps < 1 ? 1 : iSteps), mIcon(iIcon) {}

zan_CIconAnimationTask::~zan_CIconAnimationTask() {
    PrivRestore();
}

zan_SPoint zan_CIconAnimationTask::GetPositionAt(std::int32_t iStep) const {
    // The constructor keeps mSteps at 1 or more, so this can't divide by zero. From 0 to 100 in 4
    // steps, step 1 is at 25 and step 4 at 100.
    const double t = static_cast<double>(iStep) / mSteps;
    return zan_SPoint{mStart.h + (mEnd.h - mStart.h) * t, mStart.v + (mEnd.v - mStart.v) * t};
}

void zan_CIconAnimationTask::Step() {
    // Must come before the new save, or overlapping positions would save parts of the old icon as
    // background.
    PrivRestore();
    // With 4 steps the fifth call ends here; an empty icon ends at the first.
    if (mStep >= mSteps || !mIcon.IsValid()) {
        Finish(0);
        return;
    }
    ++mStep;
    const std::int32_t size = mIcon.GetPixelSize();
    const zan_SPoint centre = GetPositionAt(mStep);
    // The centre is truncated first: 100.7 with a 32-pixel icon gives 100 - 16 = 84.
    mSavedX = static_cast<std::int32_t>(centre.h) - size / 2;
    mSavedY = static_cast<std::int32_t>(centre.v) - size / 2;
    zan_CWindowCanvas canvas(*mWindow);
    zan_win_CDeviceContext* window = canvas.GetHDC();
    mSaved = std::make_unique<zan_win_CImageSurface>(size, size);
    {
        zan_win_CDeviceContext saver(*mSaved);
        saver.BitBlt(0, 0, size, size, window, mSavedX, mSavedY, zan_win_UGdi::kSrcCopy);
    }
    zan_win_UHandles::DrawIconHandle(*window, mIcon.GetHandle(),
                                     zan_win_SIntRect{mSavedX, mSavedY, mSavedX + size, mSavedY + size});
    canvas.Flush();
}

void zan_CIconAnimationTask::PrivRestore() {
    if (!mSaved) {
        return;
    }
    {
        // The contexts go before the saved pixels do.
        zan_CWindowCanvas canvas(*mWindow);
        zan_win_CDeviceContext source(*mSaved);
        canvas.GetHDC()->BitBlt(mSavedX, mSavedY, mSaved->GetWidth(), mSaved->GetHeight(), &source, 0, 0,
                                zan_win_UGdi::kSrcCopy);
        canvas.Flush();
    }
    // Marks the window as restored, so a second call, such as the destructor's, does nothing.
    mSaved.reset();
}
