// The information text of a graph, rebuilt whenever the graph's description changes.
#pragma once

#include "framework/ui/text/zan_CControlText.h"
#include "zo_GraphsCodes.h"

#include <cstdint>

/** On 'GLVC' from the view that describes the graph (a zan_MMakesControlText notifier), the nuggets are
 *  made again by that view and the text sends 'CTac' once more when they are in place. */
class zo_CGraphControlText : public zan_CControlText {
public:
    zo_CGraphControlText() = default;
    ~zo_CGraphControlText() override;

    void ReceiveNotification(zan_CNotification& ioNotification) override;
};
