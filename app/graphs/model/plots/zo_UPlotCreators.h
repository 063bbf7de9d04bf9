// Queries of the plot-kind registry.
#pragma once

#include "zo_CInquiryCreator.h"

#include <cstdint>

class zo_CPlot;
#include <vector>

/** The first creator of the sorted registry that accepts the placement, or none. */
[[nodiscard]] zo_CInquiryCreator* zo_FindDefaultCreator(const zo_CAttributePlacement& iPlacement);
/** Appends every accepting creator in registry order. */
void zo_ListAcceptingCreators(const zo_CAttributePlacement& iPlacement,
                              std::vector<zo_CInquiryCreator*>& ioAccepting);
[[nodiscard]] zo_CInquiryCreator* zo_FindCreatorOfKind(std::uint32_t iKind);
/** The first creator whose name equals the text exactly (case-sensitive), accepting or not. */
[[nodiscard]] zo_CInquiryCreator* zo_FindCreatorByName(const zan_CString& iName);
/** Whether the creator of the plot's kind still accepts the placement; false without a plot. */
[[nodiscard]] bool zo_CreatorStillAccepts(const zo_CPlot* iPlot, const zo_CAttributePlacement& iPlacement);
[[nodiscard]] bool zo_IsPlotOfKind(const zo_CPlot* iPlot, std::uint32_t iKind);
