// zo_CIconList: the balls of the about box: they leave the box icon, bounce and fall into the logo.
#include "zo_CIconList.h"

#include "app/distributions/zan_CRandomGenerator.h"
#include "platform/zan_USounds.h"

#include <cmath>
#include <vector>

namespace {

/// Moves each ball and notes the ones that reach the target; removes them at the end.
class CMoveIconFunc : public zo_CIconList::CDoToEachIconFunc {
public:
    // Simulates balls that bounce inside a rectangle while a target point pulls at them. Step
    // hands a short-lived function object to DoToEachIcon, which moves each ball and notes the
    // index of any that is close to the target. The object's destructor then erases those balls,
    // so the list does not change while it is being walked. After that Step reads the capture
    // flag, restarts its counter and may add a ball.
    CMoveIconFunc(const zan_SRect& iArea, const zan_SPoint& iTarget,
                  std::list<zo_CIconList::SIconState>& ioIcons, bool& ioCaptured,
                  const zo_CIconList::SoundPlayer& iSound)
        : mArea(iArea), mTarget(iTarget), mIcons(ioIcons), mCaptured(ioCaptured), mSound(iSound) {
        mCaptured = false;
    }
    CMoveIconFunc(const CMoveIconFunc&) = delete;
    CMoveIconFunc& operator=(const CMoveIconFunc&) = delete;

    /// Removes the captured balls in one walk, counting positions as they were before the step.
    ~CMoveIconFunc() override {
        auto icon = mIcons.begin();
        std::int32_t position = 0;
        // The indices were noted in walking order and so ascend, which lets one forward pass reach
        // them all.
        for (const std::int32_t index : mToRemove) {
            while (icon != mIcons.end() && position < index) {
                ++icon;
                ++position;
            }
            if (icon == mIcons.end()) {
                break;
            }
            icon = mIcons.erase(icon);
            // The erase has already moved the iterator to the following ball, so only the count
            // advances. With 1 and 2 to remove, erasing 1 leaves the iterator on old ball 2 and
            // the position at 2.
            ++position;
            mSound();
            mCaptured = true;
        }
    }

    void operator()(zan_SPoint& ioPosition, zan_SPoint& ioVelocity) override {
        const zan_SPoint moved(ioPosition.h + ioVelocity.h, ioPosition.v + ioVelocity.v);
        const zan_SPoint folded = zo_CIconList::FoldIntoBounds(mArea, moved);
        if (folded.h != moved.h) {
            ioVelocity.h = -ioVelocity.h;
        }
        if (folded.v != moved.v) {
            ioVelocity.v = -ioVelocity.v;
        }
        ioPosition = folded;
        ioVelocity = Attract(ioPosition, ioVelocity);
        ++mIndex;
    }

private:
    // Keeps 98% of the velocity and adds a pull of 250 divided by the squared distance, directed
    // at the target. A ball 10 pixels to the left has a squared distance of 100 and gains 2.5 to
    // the right. On the target itself the division gives no usable velocity, but that ball is
    // already marked for removal.
    zan_SPoint Attract(const zan_SPoint& iPosition, const zan_SPoint& iVelocity) {
        const double dx = mTarget.h - iPosition.h;
        const double dy = mTarget.v - iPosition.v;
        const double d2 = dx * dx + dy * dy;
        // Compares squares to avoid a root: 16 is 4 pixels squared, and a ball at exactly 4 stays.
        if (d2 < 16.0) {
            mToRemove.push_back(mIndex);
        }
        const double angle = std::atan2(dy, dx);
        return zan_SPoint(0.98 * iVelocity.h + 250.0 * std::cos(angle) / d2,
                          0.98 * iVelocity.v + 250.0 * std::sin(angle) / d2);
    }

    zan_SRect mArea;
    zan_SPoint mTarget;
    std::int32_t mIndex = 0;
    std::vector<std::int32_t> mToRemove;
    std::list<zo_CIconList::SIconState>& mIcons;
    bool& mCaptured;
    const zo_CIconList::SoundPlayer& mSound;
};

// Reflects a coordinate between two walls as often as needed; an odd number of whole widths means
// that the rest runs backwards. With low 10 and size 100, 125 is 115 away: one turn, rest 15,
// mirrored to 85, result 95. The value 4 gives 16.
double FoldAxis(double iValue, double iLow, double iSize) {
    // Written as a negation so that a NaN size is caught along with zero and negative ones, before
    // the division.
    if (!(iSize > 0.0)) {
        return iLow;
    }
    const double distance = std::fabs(iValue - iLow);
    const double turns = std::trunc(distance / iSize);
    double rest = distance - turns * iSize;
    if (std::fmod(turns, 2.0) != 0.0) {
        rest = iSize - rest;
    }
    return iLow + rest;
}

} // namespace

zo_CIconList::zo_CIconList(const zan_SRect& iArea, const zan_SPoint& iSource, const zan_SPoint& iTarget,
                           RandomSource iRandom, SoundPlayer iSound)
    : mArea(iArea), mSource(iSource), mTarget(iTarget), mRandom(std::move(iRandom)),
      mSound(std::move(iSound)) {
    if (!mRandom) {
        mRandom = [] { return zan_GetRandomGenerator().NextUniformDouble(); };
    }
    if (!mSound) {
        mSound = [] { zan_PlaySoundResource(260, false, false, false); };
    }
    AddIcon();
}

zo_CIconList::~zo_CIconList() = default;

zan_SPoint zo_CIconList::FoldIntoBounds(const zan_SRect& iArea, const zan_SPoint& iPoint) {
    return zan_SPoint(FoldAxis(iPoint.h, iArea.left, iArea.right - iArea.left),
                      FoldAxis(iPoint.v, iArea.top, iArea.bottom - iArea.top));
}

void zo_CIconList::AddIcon() {
    // Separate statements fix the order of the draws, horizontal first; as constructor arguments
    // their order would be unspecified.
    const double u1 = mRandom();
    const double u2 = mRandom();
    mIcons.push_back(SIconState{mSource, zan_SPoint(u1 * 5.0 - 2.5, u2 * 5.0 - 2.5)});
}

void zo_CIconList::DoToEachIcon(CDoToEachIconFunc& ioFunc) {
    for (SIconState& icon : mIcons) {
        ioFunc(icon.mPosition, icon.mVelocity);
    }
}

void zo_CIconList::Step() {
    ++mStepsSinceCapture;
    {
        // The inner block ends this object's life before the flag is read: its constructor clears
        // mCaptured and its destructor removes the balls and sets it.
        CMoveIconFunc move(mArea, mTarget, mIcons, mCaptured, mSound);
        DoToEachIcon(move);
    }
    if (mCaptured) {
        mStepsSinceCapture = 0;
    }
    // This happens in about one step in 40. Coming after the move, the new ball is first seen
    // exactly at the source.
    if (mRandom() < 0.025) {
        AddIcon();
    }
}
