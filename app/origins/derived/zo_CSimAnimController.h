// zo_CSimAnimController: the base of the controllers that animate a simulation model's runs.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/zo_CComponentLink.h"

class zan_CComponentFrame;
class zan_MNotifier;
class zo_CFlightStream;

/// Listens to the model's 'sbeg', 'sfch' and 'scom' and knows the source's frame and the frame of the
/// collection being filled, by their components, so that it works again once a closed frame is shown
/// again. Every reaction first asks HasFrames.
class zo_CSimAnimController : public zan_MReceiver {
public:
    explicit zo_CSimAnimController(zan_MNotifier& ioModel);
    ~zo_CSimAnimController() override;

    virtual void Attach(const zan_CComponentFrame& iSource, const zan_CComponentFrame& iTarget);
    [[nodiscard]] bool HasFrames() const;
    /// The flights' stream (tests count its launches).
    [[nodiscard]] virtual zo_CFlightStream& GetStream() = 0;

protected:
    /// Points the stream at the centres of the two frames, on an overlay of the source frame's window.
    void BeginFlights();

private:
    zo_CComponentLink mSourceLink;
    zo_CComponentLink mTargetLink;
};
