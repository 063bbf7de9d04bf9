// Free functions over case data: dragging values of selected cases, and the numeric-attribute test.
#include "zo_UCaseValueFunctions.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "zo_CCaseDataNode.h"
#include "zo_CCaseIterator.h"
#include "app/data/collections/zo_CCollectionOrder.h"

#include "framework/core/zan_CNotifierBracketGuard.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool IsComputed(const zo_CAttributeReference& iAttribute) {
    return iAttribute.GetAttribute() && iAttribute.GetAttribute()->HasFormula();
}

double ReadDouble(const zo_SCaseLocation& iLocation, const zo_CAttributeReference& iAttribute) {
    zo_CAttributeValue value;
    iLocation.node->GetCaseValue(iLocation.index, iAttribute, value);
    return value.GetDouble();
}

/**
 * The rows of the locations that have a node, when they are rows of one node in increasing order (a
 * selection's cases): the node then takes their new values in one call, announced once.
 */
zo_CCaseDataNode* RowsOfOneNode(const zo_CCollectionOrder& iCases, std::vector<int32_t>& oRows) {
    zo_CCaseDataNode* node = nullptr;
    const int32_t count = iCases.GetCount();
    oRows.resize(static_cast<size_t>(count));
    size_t rows = 0;
    for (int32_t i = 0; i < count; ++i) {
        const zo_SCaseLocation& location = iCases.At(i);
        if (!location.node)
            continue;
        if ((node && location.node != node) || (rows > 0 && location.index <= oRows[rows - 1]))
            return nullptr;
        node = location.node;
        oRows[rows++] = location.index;
    }
    oRows.resize(rows);
    return node;
}

/**
 * The rows whose value of the attribute is a number, as ReadDouble reads it, each with that number plus the
 * delta; a row holding text, no value or a NaN is left out.
 */
void ShiftedNumbers(zo_CCaseDataNode& iNode, const std::vector<int32_t>& iRows,
                    const zo_CAttributeReference& iAttribute, double iDelta, std::vector<int32_t>& oRows,
                    std::vector<double>& oValues) {
    oRows.clear();
    oValues.clear();
    oRows.reserve(iRows.size());
    oValues.reserve(iRows.size());
    const auto keep = [&](int32_t iRow, double iValue) {
        if (std::isnan(iValue))
            return;
        oRows.push_back(iRow);
        oValues.push_back(iValue + iDelta);
    };
    // Where the node keeps the rows' stretch as packed numbers, those are the values' doubles.
    const int32_t first = iRows.empty() ? 0 : iRows.front();
    const int32_t count = iRows.empty() ? 0 : iRows.back() - first + 1;
    if (const double* packed = count > 0 ? iNode.GetCaseDoublesInPlace(first, count, iAttribute) : nullptr) {
        for (const int32_t row : iRows)
            keep(row, packed[row - first]);
        return;
    }
    zo_CAttributeValue value;
    for (const int32_t row : iRows) {
        iNode.GetCaseValue(row, iAttribute, value);
        keep(row, value.GetDouble());
    }
}

/** Sets the rows' new values in one call, when there are any. */
void SetShifted(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iAttribute,
                const std::vector<int32_t>& iRows, const std::vector<double>& iValues) {
    if (!iRows.empty())
        iNode.SetCaseDoubles(iRows.data(), static_cast<int32_t>(iRows.size()), iAttribute, iValues.data());
}

} // namespace

void zo_ShiftCaseValues(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iAttribute, double& ioDelta,
                        const zo_CCollectionOrder& iCases) {
    if (iNode.IsLocked() || IsComputed(iAttribute)) {
        ioDelta = 0;
        return;
    }
    zan_CNotifierBracketGuard bracket(iNode);
    std::vector<int32_t> rows;
    if (zo_CCaseDataNode* node = RowsOfOneNode(iCases, rows)) {
        std::vector<int32_t> numbers;
        std::vector<double> values;
        ShiftedNumbers(*node, rows, iAttribute, ioDelta, numbers, values);
        SetShifted(*node, iAttribute, numbers, values);
        return;
    }
    for (int32_t i = 0; i < iCases.GetCount(); ++i) {
        const zo_SCaseLocation& location = iCases.At(i);
        if (!location.node)
            continue;
        const double value = ReadDouble(location, iAttribute);
        if (!std::isnan(value))
            location.node->SetCaseDouble(location.index, iAttribute, value + ioDelta);
    }
}

void zo_ShiftCaseValuePairs(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iX,
                            const zo_CAttributeReference& iY, double& ioDeltaX, double& ioDeltaY,
                            const zo_CCollectionOrder& iCases) {
    if (iNode.IsLocked()) {
        ioDeltaX = 0;
        ioDeltaY = 0;
        return;
    }
    if (IsComputed(iX))
        ioDeltaX = 0;
    if (IsComputed(iY))
        ioDeltaY = 0;
    if (ioDeltaX == 0 && ioDeltaY == 0)
        return;
    zan_CNotifierBracketGuard bracket(iNode);
    // Rows of one node in order: every value is read before any is written, as below, since no row comes
    // twice.
    std::vector<int32_t> rows;
    if (zo_CCaseDataNode* node = RowsOfOneNode(iCases, rows)) {
        std::vector<int32_t> xRows;
        std::vector<double> xs;
        std::vector<int32_t> yRows;
        std::vector<double> ys;
        if (ioDeltaX != 0)
            ShiftedNumbers(*node, rows, iX, ioDeltaX, xRows, xs);
        if (ioDeltaY != 0)
            ShiftedNumbers(*node, rows, iY, ioDeltaY, yRows, ys);
        SetShifted(*node, iX, xRows, xs);
        SetShifted(*node, iY, yRows, ys);
        return;
    }
    for (int32_t i = 0; i < iCases.GetCount(); ++i) {
        const zo_SCaseLocation& location = iCases.At(i);
        if (!location.node)
            continue;
        const double x = ReadDouble(location, iX);
        const double y = ReadDouble(location, iY);
        if (ioDeltaX != 0 && !std::isnan(x))
            location.node->SetCaseDouble(location.index, iX, x + ioDeltaX);
        if (ioDeltaY != 0 && !std::isnan(y))
            location.node->SetCaseDouble(location.index, iY, y + ioDeltaY);
    }
}

bool zo_AllIteratedItemsPass(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iAttribute) {
    if (!iNode.HasCaseAttribute(iAttribute))
        return true;
    if (!iNode.NewValueIterator(iAttribute))
        return true;
    // Columns stored as integers or doubles pass without reading them.
    const zo_CAttribute* attribute = iAttribute.GetAttribute();
    const zo_CCaseAttribute* stored = attribute ? attribute->AsCaseAttribute() : nullptr;
    if (stored && stored->HoldsOnlyNumbers())
        return true;
    // Read in blocks: a value that reads as a number passes, and only a NaN read (an empty value, text, a
    // case without the attribute) is looked at whole.
    const int32_t count = iNode.GetCaseCount();
    constexpr int32_t kBlock = 4096;
    std::vector<double> values(kBlock);
    zo_CAttributeValue value;
    for (int32_t first = 0; first < count; first += kBlock) {
        const int32_t n = std::min(kBlock, count - first);
        iNode.GetCaseDoubles(first, n, iAttribute, values.data());
        for (int32_t i = 0; i < n; ++i) {
            if (!std::isnan(values[static_cast<size_t>(i)]))
                continue;
            iNode.GetCaseValue(first + i, iAttribute, value);
            if (!value.IsEmpty() && !value.IsNumber())
                return false;
        }
    }
    return true;
}
