// The animation of sampler and measures runs: flights per run, the sound at their end, the frame pace,
// and no animation for a source that no frame of the page shows.
#include "DerivedTestSupport.h"

#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CDefaultCollectionOrigin.h"
#include "app/data/zo_CComplexThing.h"
#include "app/origins/derived/zo_CCollectionAnimHandler.h"
#include "app/origins/derived/zo_CFlightStream.h"
#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/derived/zo_CSampleAnimController.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CStackAttributesOrigin.h"
#include "app/origins/derived/zo_CSimAnimController.h"
#include "app/shell/components/zo_SComponentDialogs.h"

#include <chrono>

namespace {

using derivedtest::CollectionOf;

/// A derived origin of no simulation kind that offers a sampler's controller on its own notifier.
class CAnimatedOrigin : public zo_CDerivedCollectionOrigin, public zan_MNotifier {
    // Gives the class its own archive code below its base. WriteLevel and ReadLevel are empty, so
    // this level adds no data of its own.
    ZAN_ARCHIVABLE_CLASS(CAnimatedOrigin, zo_CDerivedCollectionOrigin, zan_FourCC("tsAO"))
    using zo_CDerivedCollectionOrigin::zo_CDerivedCollectionOrigin;
    zo_CSimAnimController* CreateAnimationController() override {
        // A new controller is made on every call and noted in mMade, which does not delete it. The
        // notes let a test compare addresses with the controller that the frame keeps.
        mMade.push_back(new zo_CSampleAnimController(*this));
        return mMade.back();
    }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
    std::vector<zo_CSimAnimController*> mMade;
};

// Reaches the controller by the path the page uses, from component to frame to animation handler,
// and puts a recorder in place of the sound. Tests install a model, look up its controller, run
// the model and then read launches, sounds and cases.
class Animation : public derivedtest::CDerivedTest {
protected:
    void SetUp() override {
        CDerivedTest::SetUp();
        // Keeps the number of each sound asked for, in order, instead of playing it.
        zo_GetComponentDialogs().mPlaySound = [this](std::uint16_t iSound) { mSounds.push_back(iSound); };
    }
    // Compares references, not addresses. The answer is null when no frame on the page shows the
    // component, and also when the frame found is not a collection frame.
    zo_CCollectionFrame* FrameOf(const zan_CComponent& iComponent) {
        for (const auto& frame : mView.GetFrames().GetFrames())
            if (frame->GetComponentReference() == iComponent.GetReference())
                return dynamic_cast<zo_CCollectionFrame*>(frame.get());
        return nullptr;
    }
    /// The controller the target's frame keeps for its origin, once the origin is installed.
    zo_CSimAnimController* Controller(zo_CCollectionComponent& ioTarget) {
        zo_CCollectionFrame* frame = FrameOf(ioTarget);
        auto* handler = frame != nullptr
                            ? dynamic_cast<zo_CCollectionAnimHandler*>(frame->GetAnimationHandler())
                            : nullptr;
        return handler != nullptr ? handler->GetController() : nullptr;
    }
    template <class Model>
    Model& Install(zo_CCollectionComponent& ioTarget, zo_CCollectionComponent& ioSource) {
        // The reference is taken before the pointer is moved into the content; moving a unique_ptr
        // leaves the object where it is, so the caller can go on using the model.
        auto model = std::make_unique<Model>(&CollectionOf(ioTarget), ioSource.GetReference());
        Model& installed = *model;
        (void)ioTarget.GetCollectionContent()->SetOrigin(std::move(model));
        ioTarget.GetCollectionContent()->SetSourceRef(ioSource.GetReference());
        return installed;
    }
    std::vector<std::uint16_t> mSounds;
};

} // namespace

TEST_F(Animation, SampleRunsFlyOneIconPerSixteenCasesAndEndWithTheSound) {
    zo_CCollectionComponent& source = Source("S", 40);
    struct SCase {
        std::int32_t mSize;
        std::int32_t mFlights;
    };
    // The flights count the cases after the first in started sixteens: size 1 leaves 0 cases and 0
    // flights, size 2 leaves 1 case and 1 flight, size 33 leaves 32 cases and 2 flights.
    for (const SCase& c : {SCase{1, 0}, SCase{2, 1}, SCase{33, 2}}) {
        SCOPED_TRACE(c.mSize);
        zo_CCollectionComponent& target = NewCollection();
        auto& model = Install<zo_CSamplerModel>(target, source);
        model.SetSampleSize(c.mSize);
        zo_CSimAnimController* controller = Controller(target);
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(controller->HasFrames());
        mSounds.clear();
        const auto start = std::chrono::steady_clock::now();
        model.Run(nullptr, nullptr);
        // The time has only a lower bound, since a slow machine may take longer. For 33 cases
        // there are 32 frames with 31 gaps, so at least 620 ms; sizes 1 and 2 have no gap and the
        // bound is 0.
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(controller->GetStream().GetLaunchCount(), c.mFlights);
        // One sound per run, whatever the size; size 1 has it too, though nothing flies.
        EXPECT_EQ(mSounds, std::vector<std::uint16_t>{260});
        EXPECT_EQ(CollectionOf(target).GetCaseCount(), c.mSize);
        // One frame per case after the first, at least 20 ms apart.
        EXPECT_GE(took, std::chrono::milliseconds(20) * (c.mSize - 2 > 0 ? c.mSize - 2 : 0));
        EXPECT_FALSE(controller->GetStream().IsShown());
    }
    // An origin that is no sample has no controller.
    zo_CCollectionComponent& target = NewCollection();
    // A sampler goes in first, so that the null at the end shows a controller taken away and not
    // one that was never there.
    Install<zo_CSamplerModel>(target, source);
    ASSERT_NE(Controller(target), nullptr);
    (void)target.GetCollectionContent()->SetOrigin(
        std::make_unique<zo_CDefaultCollectionOrigin>(&CollectionOf(target)));
    EXPECT_EQ(Controller(target), nullptr);
}

TEST_F(Animation, MeasuresFlyOneWholeFlightPerMeasure) {
    zo_CCollectionComponent& source = Source("S", 4);
    zo_CAttributeReference total;
    // The attribute is added to the thing of the collection, not to its cases.
    CollectionOf(source).GetThing()->AddAttribute(total, zan_CString("n"), 0);
    zo_CCollectionComponent& target = NewCollection();
    auto& model = Install<zo_CMeasuresModel>(target, source);
    zo_CSimAnimController* controller = Controller(target);
    ASSERT_NE(controller, nullptr);
    mSounds.clear();
    model.Run(nullptr, nullptr);
    // No number of measures is set, so five is what the model collects by itself. Each has its own
    // flight and its own sound, where a sampler run has a single sound.
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 5);
    EXPECT_EQ(controller->GetStream().GetLaunchCount(), 5);
    EXPECT_EQ(mSounds, std::vector<std::uint16_t>(5, 260));
}

TEST_F(Animation, ASourceNoFrameShowsIsNotAnimated) {
    zo_CCollectionComponent& source = Source("S", 10);
    // Its frame leaves the page.
    zo_CCollectionFrame* frame = FrameOf(source);
    ASSERT_NE(frame, nullptr);
    // The returned pointer owns the frame until the test ends, so the frame is off the page but
    // not destroyed.
    std::unique_ptr<zan_CComponentFrame> removed = mView.GetFrames().RemoveFrame(*frame);
    zo_CCollectionComponent& target = NewCollection();
    auto& model = Install<zo_CSamplerModel>(target, source);
    EXPECT_EQ(Controller(target), nullptr);
    mSounds.clear();
    model.Run(nullptr, nullptr);
    // The run does its work without a controller: the cases arrive, and just the flights and the
    // sound are left out.
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 10);
    EXPECT_TRUE(mSounds.empty());
}

TEST_F(Animation, TheFrameKeepsTheControllerItsOriginOffers) {
    zo_CCollectionComponent& source = Source("S", 3);
    // Any origin's controller is asked for and attached, not only a simulation model's.
    zo_CCollectionComponent& target = NewCollection();
    auto& origin = Install<CAnimatedOrigin>(target, source);
    // Stops the test here if no controller was asked for, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(origin.mMade.empty());
    zo_CSimAnimController* controller = Controller(target);
    // The last one made is compared, so the test holds even if the frame asks for a controller
    // more than once during the installation.
    EXPECT_EQ(controller, origin.mMade.back());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->HasFrames());
    // A derived origin that offers none leaves the frame without one.
    (void)target.GetCollectionContent()->SetOrigin(
        std::make_unique<zo_CStackAttributesOrigin>(&CollectionOf(target), source.GetReference()));
    EXPECT_EQ(Controller(target), nullptr);
}
