// zo_CSampleAnimController: the sampler's animation: one paced stream of case icons during a run.
#include "zo_CSampleAnimController.h"

#include "zo_CSimulationModel.h"

#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CNotification.h"

namespace {

// Translates the model's run notifications into calls on the flight stream that this class also
// is: a run's start resets it, each fetch advances it, completion drains it.
constexpr std::uint16_t kLandedSound = 260;

} // namespace

zo_CSampleAnimController::zo_CSampleAnimController(zan_MNotifier& ioModel) : zo_CSimAnimController(ioModel) {
    SetIcon(zo_CIconRegistry::Instance().GetDefaultIcon());
}

zo_CSampleAnimController::~zo_CSampleAnimController() = default;

void zo_CSampleAnimController::ReceiveNotification(zan_CNotification& ioNotification) {
    // Without frames even completion is ignored, so no sound plays.
    if (!HasFrames())
        return;
    switch (ioNotification.GetCode()) {
    case zo_kSimRunBegins:
        BeginFlights();
        Reset();
        return;
    // The sampler sends this from its second case on: five cases give four steps.
    case zo_kSimFetched:
        RunTasks();
        return;
    case zo_kSimRunComplete:
        RunUntilEmpty();
        End();
        if (const auto& play = zo_GetComponentDialogs().mPlaySound)
            play(kLandedSound);
        return;
    default:
        return;
    }
}
