// zo_CIconList: the balls of the about box: they leave the box icon, bounce and fall into the logo.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_SRect.h"

#include <cstdint>
#include <functional>
#include <list>

/// The balls of the about box, each a position and a velocity in pixels per step. A step moves every
/// ball, mirrors it back into the area at the walls, pulls it toward the target with an inverse-square
/// attraction and removes the balls that came within 4 pixels of the target (each capture plays sound
/// 260); now and then a new ball leaves the source. The random draws come from the random source (by
/// default the program's generator), the capture sound from the sound player (by default sound 260).
class zo_CIconList {
public:
    /// One ball.
    struct SIconState {
        zan_SPoint mPosition;
        zan_SPoint mVelocity;
    };
    /// A function called on each ball, which may change it.
    class CDoToEachIconFunc {
    public:
        virtual ~CDoToEachIconFunc() = default;
        virtual void operator()(zan_SPoint& ioPosition, zan_SPoint& ioVelocity) = 0;
    };
    using RandomSource = std::function<double()>;
    using SoundPlayer = std::function<void()>;

    /// The area ball centres stay in, where new balls start and the attracting point. One ball is there
    /// from the start.
    zo_CIconList(const zan_SRect& iArea, const zan_SPoint& iSource, const zan_SPoint& iTarget,
                 RandomSource iRandom = {}, SoundPlayer iSound = {});
    virtual ~zo_CIconList();
    zo_CIconList(const zo_CIconList&) = delete;
    zo_CIconList& operator=(const zo_CIconList&) = delete;

    /// Moves every ball, removes the captured ones, and adds a ball when a uniform draw is below 0.025.
    void Step();
    /// A new ball at the source with a velocity of two uniform draws, each scaled to [-2.5, 2.5).
    void AddIcon();
    void DoToEachIcon(CDoToEachIconFunc& ioFunc);

    [[nodiscard]] const std::list<SIconState>& GetIcons() const noexcept { return mIcons; }
    /// Whether the last step captured a ball.
    [[nodiscard]] bool WasCaptured() const noexcept { return mCaptured; }
    [[nodiscard]] std::int32_t GetStepsSinceCapture() const noexcept { return mStepsSinceCapture; }
    /// The ball the position folds into inside the area, as a ball bouncing off the walls.
    [[nodiscard]] static zan_SPoint FoldIntoBounds(const zan_SRect& iArea, const zan_SPoint& iPoint);

private:
    zan_SRect mArea;
    zan_SPoint mSource;
    zan_SPoint mTarget;
    std::list<SIconState> mIcons;
    bool mCaptured = false;
    std::int32_t mStepsSinceCapture = 100;
    RandomSource mRandom;
    SoundPlayer mSound;
};
