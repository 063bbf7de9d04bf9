// Case insertion across every column of an attribute list, and bulk stores into one member column.
#pragma once

#include "zo_SColumnFill.h"

#include <cstdint>
#include <vector>

class zo_CAttributeList;
class zo_CCaseAttribute;
class zo_CCaseDataNode;
class zo_CAttributeReference;
class zo_CAttributeValue;
class zan_CString;

/** InsertCases(at, count) on every case attribute of the list, descending into composites, in list order. */
void zo_InsertCasesIntoAttributes(zo_CAttributeList& ioList, int32_t iAt, int32_t iCount);
/** The case attributes zo_InsertCasesIntoAttributes reaches, appended in the order it reaches them. */
void zo_CollectCaseColumns(zo_CAttributeList& iList, std::vector<zo_CCaseAttribute*>& ioColumns);

/**
 * SetValue of the one value to the member's cases first .. first + count - 1 that exist, unless the member
 * is missing, not a column, or computed by a formula.
 */
void zo_FillMemberCases(const zo_CAttributeReference& iMember, int32_t iFirst, int32_t iCount,
                        const zo_CAttributeValue& iValue);
/** zo_FillMemberCases of a number. */
void zo_FillMemberCases(const zo_CAttributeReference& iMember, int32_t iFirst, int32_t iCount,
                        double iNumber);
/** zo_FillMemberCases of a text. */
void zo_FillMemberCases(const zo_CAttributeReference& iMember, int32_t iFirst, int32_t iCount,
                        const zan_CString& iText);
/** The fill of the member's column with the value, which new cases then take as zo_FillMemberCases of them
 * would leave them, appended unless the member is missing, not a column, or computed by a formula. */
void zo_AddMemberFill(const zo_CAttributeReference& iMember, const zo_CAttributeValue& iValue,
                      std::vector<zo_SColumnFill>& ioFills);
/** zo_AddMemberFill of a text, which new cases take as zo_FillMemberCases of the text would leave them. */
void zo_AddMemberFill(const zo_CAttributeReference& iMember, const zan_CString& iText,
                      std::vector<zo_SColumnFill>& ioFills);
/** SetDouble of value k to the member's case first + k for the cases that exist, on the same terms. */
void zo_SetMemberDoubles(const zo_CAttributeReference& iMember, int32_t iFirst, int32_t iCount,
                         const double* iValues);

/**
 * The holder column behind the collection case attribute when one holder holds every case of the node, so
 * that case i is its row i; otherwise null.
 */
[[nodiscard]] zo_CCaseAttribute* zo_SoleHolderColumn(const zo_CCaseDataNode& iCases,
                                                     const zo_CAttributeReference& iAttribute);
