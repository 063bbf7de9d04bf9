// zo_CSampleAnimController: the sampler's animation: one paced stream of case icons during a run.
#pragma once

#include "zo_CFlightStream.h"
#include "zo_CSimAnimController.h"

/// On 'sbeg' the stream starts between the frames' centres; each 'sfch' is one frame (at least 20 ms
/// after the one before), a flight leaving every 16 frames, the first at once; on 'scom' the flights
/// land and sound 260 plays. Icon 128.
class zo_CSampleAnimController : public zo_CFlightStream, public zo_CSimAnimController {
public:
    explicit zo_CSampleAnimController(zan_MNotifier& ioModel);
    ~zo_CSampleAnimController() override;

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    [[nodiscard]] zo_CFlightStream& GetStream() override { return *this; }
};
