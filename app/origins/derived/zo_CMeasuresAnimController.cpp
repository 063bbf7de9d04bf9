// zo_CMeasuresAnimController: the measures model's animation: one whole flight per collected measure.
#include "zo_CMeasuresAnimController.h"

#include "zo_CSimulationModel.h"

#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CNotification.h"

namespace {

// Turns the model's run notifications into icon flights: the begin sets up the overlay, each fetch
// flies one icon to its end and then plays the sound, and completion removes the overlay.
constexpr std::uint16_t kLandedSound = 260;
constexpr std::int32_t kMeasureIcon = 310;

} // namespace

zo_CMeasuresAnimController::zo_CMeasuresAnimController(zan_MNotifier& ioModel)
    : zo_CSimAnimController(ioModel) {
    mStream.SetIcon(zo_CIconRegistry::Instance().GetIcon(kMeasureIcon, 0));
}

zo_CMeasuresAnimController::~zo_CMeasuresAnimController() = default;

void zo_CMeasuresAnimController::ReceiveNotification(zan_CNotification& ioNotification) {
    if (!HasFrames())
        return;
    switch (ioNotification.GetCode()) {
    case zo_kSimRunBegins:
        BeginFlights();
        return;
    case zo_kSimFetched:
        // Covers a fetch that arrives while no overlay is up.
        if (!mStream.IsShown())
            BeginFlights();
        // Reset fills the countdown, so the single RunTasks launches one icon; RunUntilEmpty then
        // finishes that flight without launching another.
        mStream.Reset();
        mStream.RunTasks();
        mStream.RunUntilEmpty();
        if (const auto& play = zo_GetComponentDialogs().mPlaySound)
            play(kLandedSound);
        return;
    case zo_kSimRunComplete:
        mStream.End();
        return;
    default:
        return;
    }
}
