// zan_USharedTemporaryCanvas: the one temporary canvas that measuring code shares.
#include "zan_USharedTemporaryCanvas.h"

#include "zan_CTemporaryCanvas.h"

#include <memory>

namespace {

std::unique_ptr<zan_CTemporaryCanvas>& Slot() {
    static std::unique_ptr<zan_CTemporaryCanvas> slot;
    return slot;
}

} // namespace

zan_CTemporaryCanvas& zan_GetSharedTemporaryCanvas() {
    std::unique_ptr<zan_CTemporaryCanvas>& slot = Slot();
    if (!slot)
        slot = std::make_unique<zan_CTemporaryCanvas>(); // a throw leaves the slot empty
    return *slot;
}

void zan_ReleaseSharedTemporaryCanvas() {
    Slot().reset();
}
