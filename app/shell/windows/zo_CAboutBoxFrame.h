// zo_CAboutBoxFrame: the view of the about box: the picture, the box icon, the version and the animations.
#pragma once

#include "zo_CAboutBoxMessage.h"
#include "zo_CIconList.h"

#include "framework/graphics/zan_CIcon.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/ui/views/zan_CFrameView.h"

#include <cstdint>
#include <functional>
#include <memory>

class zan_CGraphicsContext;
class zo_CIconAnimator;
class zo_CMessageAnimator;

/// The root view of the about box. It draws, in this order, the picture, the collection box icon centred
/// on (375, 258) with the program's version at (8, 8), the credit line and the balls with their sparkle.
/// Its two animations are idle tasks that it adds in StartAnimations and removes when it goes.
class zo_CAboutBoxFrame : public zan_CFrameView {
public:
    /// Where the animations take their time, random draws and capture sound from (the program's own
    /// when empty).
    struct SAnimationSources {
        std::function<std::uint32_t()> mClock;
        zo_CIconList::RandomSource mRandom;
        zo_CIconList::SoundPlayer mSound;
    };
    static constexpr std::uint32_t kStepInterval = 10;
    static constexpr double kStripHeight = 50.0;
    static inline constexpr zan_SPoint kBoxCentre{375.0, 258.0};
    static inline constexpr zan_SPoint kLogoBall{108.0, 68.0};
    static inline constexpr zan_SPoint kVersionAt{8.0, 8.0};

    /// The view for the window with the bounds (window coordinates) and the picture it shows.
    zo_CAboutBoxFrame(zan_HWND iWindow, const zan_SRect& iBounds, zan_CPicture iPicture);
    /// Takes both animations off the idle task list first.
    ~zo_CAboutBoxFrame() override;

    /// The credit animator over the bottom strip and the ball animator over the ball area, both on the
    /// idle task list; once per about box.
    void StartAnimations(SAnimationSources iSources = {});

    void Draw(zan_CCanvas& ioCanvas) override;
    void DrawContents(zan_CGraphicsContext& ioContext);
    void DrawPicture(zan_CGraphicsContext& ioContext, const zan_SPoint& iAt);
    void DrawBoxAndVersion(zan_CGraphicsContext& ioContext);
    /// The credit at the right of the strip less its offset; once it has passed the left edge, the next.
    void DrawMessage(zan_CGraphicsContext& ioContext);
    /// The balls, then the sparkle in the step that captured a ball and the two after it.
    void DrawIcons(zan_CGraphicsContext& ioContext);

    [[nodiscard]] zo_CAboutBoxMessage& GetMessage() noexcept { return *mMessage; }
    [[nodiscard]] zo_CIconList* GetIconList() const noexcept { return mIconList.get(); }
    [[nodiscard]] zo_CMessageAnimator* GetMessageAnimator() const noexcept { return mMessageAnimator.get(); }
    [[nodiscard]] zo_CIconAnimator* GetIconAnimator() const noexcept { return mIconAnimator.get(); }
    /// Whether the last drawing drew the sparkle.
    [[nodiscard]] bool DrewSparkle() const noexcept { return mDrewSparkle; }

private:
    zan_CPicture mPicture;
    std::unique_ptr<zo_CIconList> mIconList;
    zan_CIcon mBallIcon;
    std::unique_ptr<zo_CIconAnimator> mIconAnimator;
    std::unique_ptr<zo_CAboutBoxMessage> mMessage;
    std::unique_ptr<zo_CMessageAnimator> mMessageAnimator;
    bool mDrewSparkle = false;
};
