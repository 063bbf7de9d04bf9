// zan_MInterchangePlatform: what the interchange classes ask of the platform's clipboard and drag loop.
#include "zan_MInterchangePlatform.h"

#include "zan_CInterchangeClient.h"
#include "zan_XPlatformError.h"

namespace {

// Holds the one installed platform as a plain, non-owning pointer and makes clipboard clients
// through it.
zan_MInterchangePlatform* sPlatform = nullptr;

} // namespace

zan_MInterchangePlatform::~zan_MInterchangePlatform() {
    // Only the installed platform clears the pointer: one already replaced by another must leave
    // its successor in place when destroyed.
    if (sPlatform == this)
        sPlatform = nullptr;
}

void zan_SetInterchangePlatform(zan_MInterchangePlatform* iPlatform) noexcept {
    sPlatform = iPlatform;
}

zan_MInterchangePlatform* zan_GetInterchangePlatform() noexcept {
    return sPlatform;
}

std::unique_ptr<zan_CInterchangeClient> zan_NewClipboardClient() {
    if (sPlatform == nullptr)
        throw zan_XPlatformError(zan_kNoInterchangePlatformError);
    return sPlatform->NewClipboardClient();
}
