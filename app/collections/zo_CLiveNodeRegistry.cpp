// zo_CLiveNodeRegistry: opaque handles for case-data nodes within the running program.
#include "zo_CLiveNodeRegistry.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CNotification.h"

#include <random>

zo_CLiveNodeRegistry& zo_CLiveNodeRegistry::Get() {
    static zo_CLiveNodeRegistry sRegistry;
    return sRegistry;
}

std::uint32_t zo_CLiveNodeRegistry::HandleOf(zo_CCaseDataNode& ioNode) {
    const auto found = mHandles.find(static_cast<const zan_MNotifier*>(&ioNode));
    if (found != mHandles.end())
        return found->second;
    // Handles follow a counter scrambled by a key drawn once per program, so that they are not guessed.
    static const std::uint32_t sKey = std::random_device()();
    std::uint32_t handle = (mNextHandle++ * 2654435761u) ^ sKey;
    while (handle == 0 || mNodes.contains(handle))
        handle = (mNextHandle++ * 2654435761u) ^ sKey;
    mHandles.emplace(static_cast<const zan_MNotifier*>(&ioNode), handle);
    mNodes.emplace(handle, &ioNode);
    ListenTo(ioNode, zan_kNotifierDyingCode);
    return handle;
}

zo_CCaseDataNode* zo_CLiveNodeRegistry::Find(std::uint32_t iHandle) const {
    const auto found = mNodes.find(iHandle);
    return found != mNodes.end() ? found->second : nullptr;
}

void zo_CLiveNodeRegistry::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zan_kNotifierDyingCode)
        return;
    // The dying node is only its notifier part by now: it is found by that part's address.
    const auto found = mHandles.find(ioNotification.GetSender());
    if (found == mHandles.end())
        return;
    mNodes.erase(found->second);
    mHandles.erase(found);
}
