// zo_CLiveNodeRegistry: opaque handles for case-data nodes within the running program.
#pragma once

#include "framework/core/zan_MReceiver.h"

#include <cstdint>
#include <unordered_map>

class zan_MNotifier;
class zo_CCaseDataNode;

/// Gives a live node a 32-bit handle that interchange data may carry (the word of a `DCrf` item) and
/// maps it back while the node lives. Handles are never 0, never an address and not in sequence: a handle
/// from another program, a stale or a forged one finds nothing (a guess hits a live node only by chance,
/// and receivers act on the item's component reference, never on the word alone). A node leaves when it
/// broadcasts its death (-102).
class zo_CLiveNodeRegistry : public zan_MReceiver {
public:
    [[nodiscard]] static zo_CLiveNodeRegistry& Get();

    /// The node's handle, made on first request.
    [[nodiscard]] std::uint32_t HandleOf(zo_CCaseDataNode& ioNode);
    /// The live node of the handle, or null.
    [[nodiscard]] zo_CCaseDataNode* Find(std::uint32_t iHandle) const;

    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    zo_CLiveNodeRegistry() = default;

    std::unordered_map<std::uint32_t, zo_CCaseDataNode*> mNodes;
    std::unordered_map<const zan_MNotifier*, std::uint32_t> mHandles;
    std::uint32_t mNextHandle = 1;
};
