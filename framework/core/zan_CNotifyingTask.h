// zan_CNotifyingTask.h - a task that broadcasts when it finishes.
#pragma once

#include "zan_CTask.h"
#include "zan_MNotifier.h"
#include "zan_CoreCodes.h"

/// A task that is also a notifier: it broadcasts zan_kTaskCompletedCode when it finishes (and, as every
/// notifier, -102 when it is destroyed).
class zan_CNotifyingTask : public zan_CTask, public zan_MNotifier {
public:
    zan_CNotifyingTask() = default;

    void OnFinished() override;
};
