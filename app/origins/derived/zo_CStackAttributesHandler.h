// zo_CStackAttributesHandler: a collection frame's Stack Attributes.
#pragma once

#include "app/collections/zo_CCollectionItemHandler.h"
#include "app/origins/zo_OriginsCodes.h"

/// 38997, enabled while the collection has two case attributes that are not internal: a new collection
/// stacking them, following the frame's collection, made in one undoable step.
class zo_CStackAttributesHandler : public zo_CCollectionItemHandler {
public:
    static constexpr std::uint32_t kStackAttributes = zo_kCmdStackAttributes;

    explicit zo_CStackAttributesHandler(zo_CCollectionFrame& ioFrame)
        : zo_CCollectionItemHandler(kStackAttributes, ioFrame) {}
    ~zo_CStackAttributesHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
