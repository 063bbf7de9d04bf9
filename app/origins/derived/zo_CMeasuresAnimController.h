// zo_CMeasuresAnimController: the measures model's animation: one whole flight per collected measure.
#pragma once

#include "zo_CFlightStream.h"
#include "zo_CSimAnimController.h"

/// On 'sbeg' the stream is pointed between the frames' centres; each 'sfch' flies one icon 310 the whole
/// way (20 frames, each at least 20 ms after the one before) and plays sound 260; 'scom' takes the
/// overlay away.
class zo_CMeasuresAnimController : public zo_CSimAnimController {
public:
    explicit zo_CMeasuresAnimController(zan_MNotifier& ioModel);
    ~zo_CMeasuresAnimController() override;

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    [[nodiscard]] zo_CFlightStream& GetStream() override { return mStream; }

private:
    zo_CFlightStream mStream;
};
