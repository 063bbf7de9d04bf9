// zo_UStackAttributes: stacks the plain case attributes of a collection into a Group and a Value column.
#include "zo_UStackAttributes.h"

#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/zo_CThingNotification.h"
#include "app/data/attributes/zo_UAttributeCases.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_UTextUtilities.h"
#include "framework/graphics/zan_CCursor.h"
#include "app/data/zo_DataCodes.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

void PrivChooseStackNames(zo_CCollection& ioTarget, zan_CString& ioGroup, zan_CString& ioValue) {
    (void)zo_SanitizeAttributeName(ioGroup);
    (void)zo_SanitizeAttributeName(ioValue);
    if (ioGroup.IsEmpty() || ioValue.IsEmpty()) {
        // The target's first two plain attributes, as a user may have renamed them; the internal display
        // composite is passed over.
        std::vector<const zo_CAttribute*> plain;
        if (const zo_CAttributeList* list = ioTarget.GetAttributeList())
            for (std::int32_t i = 0; i < list->GetCount() && plain.size() < 2; ++i)
                if (list->GetAt(i)->GetSubAttributes() == nullptr)
                    plain.push_back(list->GetAt(i));
        const zo_CAttribute* first = !plain.empty() ? plain[0] : nullptr;
        const zo_CAttribute* second = plain.size() > 1 ? plain[1] : nullptr;
        if (ioGroup.IsEmpty())
            ioGroup = first != nullptr && (first->GetFlags() & 1) == 0 ? first->Name() : zan_CString("Group");
        if (ioValue.IsEmpty())
            ioValue =
                second != nullptr && (second->GetFlags() & 1) == 0 ? second->Name() : zan_CString("Value");
    }
    if (zan_EqualNoCase(ioGroup, ioValue))
        ioValue.Append('_');
}

/** Stores a non-empty value at row iRow, adding the row when the array lacks it; answers the next free row.
 */
std::int32_t PrivAppendValue(const zo_CAttributeValue& iValue, zo_CHomoCaseArray& ioArray,
                             zo_CCaseAttribute& ioValues, std::int32_t iRow) {
    if (iValue.IsEmpty())
        return iRow;
    if (iRow >= ioArray.GetCaseCount())
        ioArray.InsertCases(iRow, 1);
    ioValues.SetValue(iRow, iValue);
    return iRow + 1;
}

/** Stores the non-empty values of the source's attribute from row iRow on; answers the next free row. */
std::int32_t PrivStackCases(zo_CCollection& iSource, const zo_CAttributeReference& iAttribute,
                            std::int32_t iCount, zo_CHomoCaseArray& ioArray, zo_CCaseAttribute& ioValues,
                            std::int32_t iRow) {
    zo_CAttributeValue read;
    for (std::int32_t i = 0; i < iCount; ++i) {
        if (!iSource.IsValidCaseValue(i, iAttribute))
            continue;
        iSource.GetCaseValue(i, iAttribute, read);
        iRow = PrivAppendValue(read, ioArray, ioValues, iRow);
    }
    return iRow;
}

/**
 * PrivStackCases from a holder's column of every source case: each run of non-empty stored values is
 * copied as entries where both columns allow it, value by value otherwise.
 */
std::int32_t PrivStackColumn(zo_CCaseAttribute& ioColumn, std::int32_t iCount, zo_CHomoCaseArray& ioArray,
                             zo_CCaseAttribute& ioValues, std::int32_t iRow) {
    ioColumn.PrepareCases(0, 0, iCount);
    const auto* from =
        ioColumn.HasFormula() ? nullptr : dynamic_cast<const zo_CHomoCaseAttribute*>(&ioColumn);
    auto* to = dynamic_cast<zo_CHomoCaseAttribute*>(&ioValues);
    zo_CAttributeValue read;
    if (from == nullptr || to == nullptr) {
        for (std::int32_t i = 0; i < iCount; ++i) {
            ioColumn.GetValue(i, read);
            iRow = PrivAppendValue(read, ioArray, ioValues, iRow);
        }
        return iRow;
    }
    // An empty entry reads as a missing (NaN) number, so any other number is a value.
    const double* packed = ioColumn.GetPackedDoubles();
    const auto isEmpty = [&](std::int32_t iCase) {
        return (packed == nullptr || std::isnan(packed[iCase])) && ioColumn.IsEmpty(iCase);
    };
    for (std::int32_t i = 0; i < iCount;) {
        while (i < iCount && isEmpty(i))
            ++i;
        const std::int32_t first = i;
        while (i < iCount && !isEmpty(i))
            ++i;
        const std::int32_t run = i - first;
        if (run == 0)
            continue;
        if (iRow + run > ioArray.GetCaseCount())
            ioArray.InsertCases(ioArray.GetCaseCount(), iRow + run - ioArray.GetCaseCount());
        if (!to->CopyEntriesFrom(*from, first, iRow, run))
            for (std::int32_t k = 0; k < run; ++k) {
                ioColumn.GetValue(first + k, read);
                ioValues.SetValue(iRow + k, read);
            }
        iRow += run;
    }
    return iRow;
}

/** The attribute of the first non-empty value a stacking stores, and the value; null when none is. */
const zo_CAttributeReference* PrivFirstStackedValue(zo_CCollection& iSource,
                                                    const std::vector<zo_CAttributeReference>& iStacked,
                                                    std::int32_t iCount, zo_CAttributeValue& oValue) {
    for (const zo_CAttributeReference& source : iStacked)
        for (std::int32_t i = 0; i < iCount; ++i) {
            if (!iSource.IsValidCaseValue(i, source))
                continue;
            iSource.GetCaseValue(i, source, oValue);
            if (!oValue.IsEmpty())
                return &source;
        }
    return nullptr;
}

void PrivBuildStackedCases(zo_CCollection* iSource, zo_CCollection& ioTarget, const zan_CString& iGroup,
                           const zan_CString& iValue) {
    const zan_CNotifierBracketGuard bracket(ioTarget);
    ioTarget.DeleteAllAttributes();
    if (iSource != nullptr) {
        auto array = std::make_unique<zo_CHomoCaseArray>();
        zo_CAttributeReference group;
        zo_CAttributeReference value;
        array->AddAttribute(group, iGroup, 0);
        array->AddAttribute(value, iValue, 0);
        const std::int32_t n = iSource->GetCaseCount();
        std::vector<zo_CAttributeReference> stacked;
        std::unique_ptr<zo_CAttributeIterator> attributes = iSource->NewAttributeIterator();
        zo_CAttributeReference attribute;
        for (bool more = attributes->First(attribute); more; more = attributes->Next(attribute)) {
            const zo_CAttribute* column = attribute.GetAttribute();
            if (column == nullptr || column->GetSubAttributes() != nullptr || (column->GetFlags() & 1) != 0)
                continue;
            stacked.push_back(attribute);
        }
        zo_CCaseAttribute* values = value.GetAttribute()->AsCaseAttribute();
        zo_CCaseAttribute* groups = group.GetAttribute()->AsCaseAttribute();
        zo_CAttributeValue name;
        // Room for every value at once; the rows that stay empty go at the end. The first value and its
        // group go in before the room is made, so that each column is made in the form its first store
        // gives it rather than made empty in another form and turned.
        const std::int64_t room = static_cast<std::int64_t>(n) * static_cast<std::int64_t>(stacked.size());
        if (room > 0 && room <= std::numeric_limits<std::int32_t>::max()) {
            array->InsertCases(0, 1);
            zo_CAttributeValue first;
            if (const zo_CAttributeReference* source = PrivFirstStackedValue(*iSource, stacked, n, first)) {
                values->SetValue(0, first);
                name.SetText(source->Name());
                groups->SetValue(0, name);
            }
            array->InsertCases(1, static_cast<std::int32_t>(room - 1));
        }
        std::int32_t row = 0;
        for (const zo_CAttributeReference& source : stacked) {
            name.SetText(source.Name());
            const std::int32_t start = row;
            // Where one holder holds every source case, its column is read directly.
            if (zo_CCaseAttribute* column = zo_SoleHolderColumn(*iSource, source))
                row = PrivStackColumn(*column, n, *array, *values, row);
            else
                row = PrivStackCases(*iSource, source, n, *array, *values, row);
            // The rows of one attribute share its name as their group.
            groups->FillValue(start, row - start, name);
        }
        if (row < array->GetCaseCount())
            array->RemoveCases(row, array->GetCaseCount() - row);
        if (array->GetCaseCount() > 0) {
            (void)ioTarget.AbsorbCasesAndPlace(std::move(array), true);
            // Each case is captioned by its group.
            ioTarget.GetAppearances().UseFirstAttributeAsCaption();
        }
    }
    if (zo_CComplexThing* thing = ioTarget.GetThing())
        thing->NotifyThing(zo_kThingValueChanged);
    // The caption change moves no case: the last placed cell is looked for when next asked, not over every
    // case when the bracket closes.
    ioTarget.GetAppearances().ForgetLastPlacedPosition();
}

} // namespace

bool zo_StackAttributes(zo_CCollection* iSource, zo_CCollection& ioTarget, const zan_CString& iGroupName,
                        const zan_CString& iValueName) {
    zan_GetWaitCursor().Set();
    zan_CString group = iGroupName;
    zan_CString value = iValueName;
    PrivChooseStackNames(ioTarget, group, value);
    PrivBuildStackedCases(iSource, ioTarget, group, value);
    return true;
}
