// Free functions over case data: dragging values of selected cases, and the numeric-attribute test.
#pragma once

#include <cstdint>

class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CCollectionOrder;

/**
 * Adds ioDelta to the attribute's value at every location (holder, row) of iCases, in list order, inside
 * one notification bracket on the node; a location whose value is not a number (text, no value, a NaN)
 * keeps it. When the node is locked or the attribute's values come from a formula, nothing changes and
 * ioDelta becomes 0.
 */
void zo_ShiftCaseValues(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iAttribute, double& ioDelta,
                        const zo_CCollectionOrder& iCases);

/**
 * As zo_ShiftCaseValues for two attributes at once: a locked node moves nothing (both deltas 0); a computed
 * attribute's delta becomes 0 and the other still moves. Both values of a location are read before either
 * is written. The deltas that come back tell which directions moved.
 */
void zo_ShiftCaseValuePairs(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iX,
                            const zo_CAttributeReference& iY, double& ioDeltaX, double& ioDeltaY,
                            const zo_CCollectionOrder& iCases);

/**
 * True when every value of the attribute in the node is a number or empty (also with no cases), or when the
 * node does not know the attribute.
 */
[[nodiscard]] bool zo_AllIteratedItemsPass(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iAttribute);
