// zo_CSimAnimController: the base of the controllers that animate a simulation model's runs.
#include "zo_CSimAnimController.h"

#include "zo_CFlightStream.h"
#include "zo_CSimulationModel.h"

#include "framework/ui/zan_CComponentFrame.h"

// Connects a controller to its model's run steps and aims the flights from the source's frame to
// the target's. Attach stores links, not frames; HasFrames and BeginFlights resolve them again at
// each call, so a frame that has gone is noticed.
zo_CSimAnimController::zo_CSimAnimController(zan_MNotifier& ioModel) {
    ListenTo(ioModel, zo_kSimRunBegins);
    ListenTo(ioModel, zo_kSimFetched);
    ListenTo(ioModel, zo_kSimRunComplete);
}

zo_CSimAnimController::~zo_CSimAnimController() {
    StopListeningToAllNotifiers();
}

void zo_CSimAnimController::Attach(const zan_CComponentFrame& iSource, const zan_CComponentFrame& iTarget) {
    mSourceLink.Set(&iSource);
    mTargetLink.Set(&iTarget);
}

bool zo_CSimAnimController::HasFrames() const {
    return !mSourceLink.IsEmpty() && !mTargetLink.IsEmpty() && mSourceLink.FindFrame() != nullptr &&
           mTargetLink.FindFrame() != nullptr;
}

void zo_CSimAnimController::BeginFlights() {
    zan_CComponentFrame* source = mSourceLink.FindFrame();
    zan_CComponentFrame* target = mTargetLink.FindFrame();
    // With either frame gone the stream is not begun, so its earlier start and end points are left
    // alone.
    if (source == nullptr || target == nullptr)
        return;
    zan_SRect from;
    zan_SRect to;
    source->GetFrameInWindow(from);
    target->GetFrameInWindow(to);
    GetStream().Begin(source->GetWindowHandle(), from.GetCenter(), to.GetCenter());
}
