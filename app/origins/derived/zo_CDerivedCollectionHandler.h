// zo_CDerivedCollectionHandler: a collection frame's Sample Cases, Scramble Attribute Values and Collect
// Measures.
#pragma once

#include "app/collections/zo_CCollectionItemHandler.h"
#include "app/origins/zo_OriginsCodes.h"
#include "app/summary_tables/zo_SummaryTablesCodes.h"

/// 38992 posts a new sample of the frame's collection (enabled with cases), 38993 a scrambled copy
/// (enabled with cases and case attributes), 38994 a measures collection (enabled while the collection
/// has a measure that is not internal). The item texts stay the menu's.
class zo_CDerivedCollectionHandler : public zo_CCollectionItemHandler {
public:
    static constexpr std::uint32_t kSampleCases = zo_kCmdSampleCases;
    static constexpr std::uint32_t kScrambleAttribute = zo_kCmdScrambleAttribute;
    static constexpr std::uint32_t kCollectMeasures = zo_kCmdCollectMeasures;

    zo_CDerivedCollectionHandler(std::uint32_t iCommandId, zo_CCollectionFrame& ioFrame)
        : zo_CCollectionItemHandler(iCommandId, ioFrame) {}
    ~zo_CDerivedCollectionHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
