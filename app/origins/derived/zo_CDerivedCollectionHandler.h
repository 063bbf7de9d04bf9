// zo_CDerivedCollectionHandler: a collection frame's Sample Cases, Scramble Attribute Values and Collect
// Measures.
#pragma once

#include "app/collections/zo_CCollectionItemHandler.h"

/// 38992 posts a new sample of the frame's collection (enabled with cases), 38993 a scrambled copy
/// (enabled with cases and case attributes), 38994 a measures collection (enabled while the collection
/// has a measure that is not internal). The item texts stay the menu's.
class zo_CDerivedCollectionHandler : public zo_CCollectionItemHandler {
public:
    static constexpr std::uint32_t kSampleCases = 38992;
    static constexpr std::uint32_t kScrambleAttribute = 38993;
    static constexpr std::uint32_t kCollectMeasures = 38994;

    zo_CDerivedCollectionHandler(std::uint32_t iCommandId, zo_CCollectionFrame& ioFrame)
        : zo_CCollectionItemHandler(iCommandId, ioFrame) {}
    ~zo_CDerivedCollectionHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
