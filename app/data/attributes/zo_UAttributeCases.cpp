// Case insertion across every column of an attribute list, and bulk stores into one member column.
#include "zo_UAttributeCases.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"
#include "zo_CAttributeReference.h"
#include "zo_CAttributeValue.h"
#include "zo_CCaseAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "zo_CCollectionCaseAttribute.h"

#include <algorithm>

// Walks attribute lists recursively to insert cases or gather columns, and stores values into
// single member columns. A composite is only descended into; an attribute without sub-attributes
// counts if it is a case attribute, and others are skipped. The bulk stores first pass through a
// helper that rejects formula columns and trims the range to existing cases, while the fill
// builders record a column and a value for cases still to be inserted. The last function finds the
// one holder column that can stand in for a collection column.
void zo_InsertCasesIntoAttributes(zo_CAttributeList& ioList, int32_t iAt, int32_t iCount) {
    for (int32_t i = 0; i < ioList.GetCount(); ++i) {
        zo_CAttribute* attribute = ioList.GetAt(i);
        if (zo_CAttributeList* sub = attribute->GetSubAttributes())
            zo_InsertCasesIntoAttributes(*sub, iAt, iCount);
        else if (zo_CCaseAttribute* column = attribute->AsCaseAttribute())
            column->InsertCases(iAt, iCount);
    }
}

// Tests sub-attributes before the column, just as zo_InsertCasesIntoAttributes does; the two must
// stay in step for the orders to match. Existing entries of ioColumns are kept.
void zo_CollectCaseColumns(zo_CAttributeList& iList, std::vector<zo_CCaseAttribute*>& ioColumns) {
    for (int32_t i = 0; i < iList.GetCount(); ++i) {
        zo_CAttribute* attribute = iList.GetAt(i);
        if (zo_CAttributeList* sub = attribute->GetSubAttributes())
            zo_CollectCaseColumns(*sub, ioColumns);
        else if (zo_CCaseAttribute* column = attribute->AsCaseAttribute())
            ioColumns.push_back(column);
    }
}

namespace {

/** The member's column unless a formula computes it, and the part of first .. first + count - 1 it has. */
zo_CCaseAttribute* PrivStoredColumn(const zo_CAttributeReference& iMember, int32_t& ioFirst,
                                    int32_t& ioCount) {
    zo_CAttribute* attribute = iMember.GetAttribute();
    zo_CCaseAttribute* column =
        attribute && !attribute->HasFormula() ? attribute->AsCaseAttribute() : nullptr;
    if (!column)
        return nullptr;
    // Trims the range in 64 bits. For a column of 10 cases, first -2 and count 5 give end 3, so
    // first becomes 0 and count 3. A negative count or a range outside the column ends in null.
    const int64_t first = std::max<int64_t>(ioFirst, 0);
    const int64_t end = std::min<int64_t>(int64_t{ioFirst} + ioCount, column->GetCaseCount());
    if (end <= first)
        return nullptr;
    ioCount = static_cast<int32_t>(end - first);
    ioFirst = static_cast<int32_t>(first);
    return column;
}

} // namespace

void zo_FillMemberCases(const zo_CAttributeReference& iMember, int32_t iFirst, int32_t iCount,
                        const zo_CAttributeValue& iValue) {
    if (zo_CCaseAttribute* column = PrivStoredColumn(iMember, iFirst, iCount))
        column->FillValue(iFirst, iCount, iValue);
}

void zo_FillMemberCases(const zo_CAttributeReference& iMember, int32_t iFirst, int32_t iCount,
                        double iNumber) {
    if (zo_CCaseAttribute* column = PrivStoredColumn(iMember, iFirst, iCount))
        column->FillDouble(iFirst, iCount, iNumber);
}

void zo_FillMemberCases(const zo_CAttributeReference& iMember, int32_t iFirst, int32_t iCount,
                        const zan_CString& iText) {
    if (zo_CCaseAttribute* column = PrivStoredColumn(iMember, iFirst, iCount))
        column->FillText(iFirst, iCount, iText);
}

namespace {

/** The member's column when it stores its values (no formula computes them). */
zo_CCaseAttribute* PrivFillableColumn(const zo_CAttributeReference& iMember) {
    // No range is checked here, because the cases to be filled need not exist yet.
    zo_CAttribute* attribute = iMember.GetAttribute();
    return attribute && !attribute->HasFormula() ? attribute->AsCaseAttribute() : nullptr;
}

} // namespace

void zo_AddMemberFill(const zo_CAttributeReference& iMember, const zo_CAttributeValue& iValue,
                      std::vector<zo_SColumnFill>& ioFills) {
    // Only the address of the value is kept, so the caller's object must outlive the use of
    // ioFills; the text overload below does the same.
    if (zo_CCaseAttribute* column = PrivFillableColumn(iMember))
        ioFills.push_back({column, &iValue, nullptr});
}

void zo_AddMemberFill(const zo_CAttributeReference& iMember, const zan_CString& iText,
                      std::vector<zo_SColumnFill>& ioFills) {
    if (zo_CCaseAttribute* column = PrivFillableColumn(iMember))
        ioFills.push_back({column, nullptr, &iText});
}

void zo_SetMemberDoubles(const zo_CAttributeReference& iMember, int32_t iFirst, int32_t iCount,
                         const double* iValues) {
    // PrivStoredColumn moves iFirst, so the asked start is kept to skip the values of trimmed
    // cases: asked -2 and trimmed to 0, case 0 takes iValues[2].
    const int32_t asked = iFirst;
    if (zo_CCaseAttribute* column = PrivStoredColumn(iMember, iFirst, iCount))
        column->SetDoubles(iFirst, iCount, iValues + (iFirst - asked));
}

zo_CCaseAttribute* zo_SoleHolderColumn(const zo_CCaseDataNode& iCases,
                                       const zo_CAttributeReference& iAttribute) {
    const int32_t n = iCases.GetCaseCount();
    zo_SCaseLocation first;
    if (n > 0)
        iCases.GetHolderLocation(0, first);
    // Case 0 must be row 0 of a node with exactly as many cases as the whole; a second holder with
    // cases would make the counts differ.
    if (!first.node || first.index != 0 || first.node->GetCaseCount() != n)
        return nullptr;
    // The cast also gives null when the reference holds no attribute.
    const auto* spanning = dynamic_cast<const zo_CCollectionCaseAttribute*>(iAttribute.GetAttribute());
    if (!spanning)
        return nullptr;
    zo_CAttributeReference column;
    // Starts at -1 so that row 0 counts only if LocateCase sets it.
    int32_t row = -1;
    spanning->LocateCase(0, column, row);
    zo_CAttribute* held = column.GetAttribute();
    return row == 0 && held ? held->AsCaseAttribute() : nullptr;
}
