// An ordered list of case locations, and its sort by one attribute's values.
#include "zo_CCollectionOrder.h"

#include "zo_CAttributeValue.h"
#include "zo_ErrorValues.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UTextUtilities.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <cmath>
#include <map>

// Keeps the display order of cases as a vector of node and index pairs, apart from where the cases
// themselves are stored. Inserting, shifting and removing rows must keep the stored indices in
// step with the nodes, while moving and sorting change just the sequence. The streamed form holds
// indices without nodes, so after ReadRowList the node pointers are null until SetNodeOfAll fills
// them in. Sorting by an attribute computes one key per location, sorts positions by those keys
// and then replaces the whole list.
void zo_CCollectionOrder::GetLocation(int32_t iPosition, zo_SCaseLocation& oLocation) const
{
    oLocation = IsValidIndex(iPosition) ? mLocations[static_cast<size_t>(iPosition)] : zo_SCaseLocation{};
}

void zo_CCollectionOrder::SetLocation(int32_t iPosition, const zo_SCaseLocation& iLocation)
{
    // Unlike GetLocation, this does not test the position, so the caller must pass a valid one.
    mLocations[static_cast<size_t>(iPosition)] = iLocation;
}

int32_t zo_CCollectionOrder::IndexOf(const zo_SCaseLocation& iLocation) const
{
    // A linear search from the front: of several equal locations the first is found, and -1 means
    // there is none.
    const auto it = std::find(mLocations.begin(), mLocations.end(), iLocation);
    return it == mLocations.end() ? -1 : static_cast<int32_t>(it - mLocations.begin());
}

void zo_CCollectionOrder::InsertRows(zo_CCaseDataNode* iNode, int32_t iFirst, int32_t iCount, int32_t iAt)
{
    if (iCount <= 0)
        return;
    // Clamping makes a negative position insert at the front and one past the end append.
    const auto at = mLocations.begin() + std::clamp(iAt, 0, GetCount());
    // The insertion may reallocate the vector, so the loop continues with the returned iterator
    // and not with the old one. New entries start at index -1 and keep it when the node is null or
    // iFirst is -1; otherwise iFirst 5 and iCount 3 give 5, 6, 7.
    auto it = mLocations.insert(at, static_cast<size_t>(iCount), zo_SCaseLocation{iNode, -1});
    if (iNode && iFirst != -1)
        for (int32_t k = 0; k < iCount; ++k, ++it)
            it->index = iFirst + k;
}

void zo_CCollectionOrder::AppendHolder(zo_CCaseDataNode* iNode)
{
    if (iNode)
        AppendRows(iNode, 0, iNode->GetCaseCount());
}

// Renumbers entries without moving them in the order. With iFrom 4 and iDelta 2, indices 3, 4, 7
// of the node become 3, 6, 9.
void zo_CCollectionOrder::ShiftRows(const zo_CCaseDataNode* iNode, int32_t iFrom, int32_t iDelta)
{
    for (auto& location : mLocations)
        if (location.node == iNode && location.index >= iFrom)
            location.index += iDelta;
}

void zo_CCollectionOrder::EraseLocations(int32_t iAt, int32_t iCount)
{
    if (iCount > 0)
        mLocations.erase(mLocations.begin() + iAt, mLocations.begin() + iAt + iCount);
}

void zo_CCollectionOrder::RemoveLocations(int32_t iAt, int32_t iCount)
{
    if (iCount <= 0)
        return;
    // One pass instead of one per removed entry: each remaining entry moves down by the number of removed
    // entries of its node with a smaller index.
    std::map<const zo_CCaseDataNode*, std::vector<int32_t>> removed;
    // The indices are collected per node before the erase, since the entries that hold them are
    // gone afterwards.
    for (int32_t p = iAt; p < iAt + iCount; ++p)
        removed[mLocations[static_cast<size_t>(p)].node].push_back(mLocations[static_cast<size_t>(p)].index);
    // The binary search below needs each node's list in ascending order.
    for (auto& entry : removed)
        std::sort(entry.second.begin(), entry.second.end());
    EraseLocations(iAt, iCount);
    for (auto& location : mLocations) {
        const auto it = removed.find(location.node);
        if (it == removed.end())
            continue;
        // The distance to the lower bound is the number of removed indices below this one. With 2
        // and 5 removed, index 3 drops by one to 2 and index 7 drops by two to 5.
        const auto below = std::lower_bound(it->second.begin(), it->second.end(), location.index);
        location.index -= static_cast<int32_t>(below - it->second.begin());
    }
}

// Exchanges two adjacent blocks and keeps the order inside each. For A B C D E, the arguments 1,
// 3, 5 give A D E B C. The positions must satisfy iFirst <= iMiddle <= iLast <= count.
void zo_CCollectionOrder::MoveLocations(int32_t iFirst, int32_t iMiddle, int32_t iLast)
{
    if (iFirst == iMiddle || iMiddle == iLast)
        return;
    std::rotate(mLocations.begin() + iFirst, mLocations.begin() + iMiddle, mLocations.begin() + iLast);
}

void zo_CCollectionOrder::SetFromRunSet(const zo_CCaseDataNode& iNode, const zan_CRunSet& iIndices)
{
    Clear();
    // Each member is an index in iNode, translated to its root location first, so the stored node
    // can differ from iNode.
    zo_ForEachMember(iIndices, [&](int32_t i) {
        zo_SCaseLocation location;
        iNode.GetRootLocation(i, location);
        AppendRows(location.node, location.index, 1);
    });
}

void zo_CCollectionOrder::SortBy(const std::function<bool(const zo_SCaseLocation&, const zo_SCaseLocation&)>& iLess)
{
    std::stable_sort(mLocations.begin(), mLocations.end(), iLess);
}

void zo_CCollectionOrder::SetNodeOfAll(zo_CCaseDataNode* iNode)
{
    for (auto& location : mLocations)
        location.node = iNode;
}

void zo_CCollectionOrder::WriteRowList(zan_CWriteStream& iStream) const
{
    // The leading 0 is the format word that makes ReadRowList expect an explicit list of indices.
    iStream.WriteInt32(0);
    iStream.WriteInt32(GetCount());
    for (const auto& location : mLocations)
        iStream.WriteInt32(location.index);
}

void zo_CCollectionOrder::ReadRowList(zan_CReadStream& iStream)
{
    Clear();
    const int32_t format = iStream.ReadInt32();
    const int32_t count = iStream.ReadInt32();
    // Must precede the casts to size_t, which would turn a negative count into a huge size.
    if (count < 0)
        throw zan_XFormatError("zo_CCollectionOrder: negative row count");
    if (format <= 0) {
        // Checked before the vector is allocated, so a corrupt count fails here instead of
        // reserving memory for it. The product is formed in 64 bits because count * 4 can exceed
        // 32 bits.
        iStream.CheckReadable(int64_t{count} * 4);
        std::vector<int32_t> rows(static_cast<size_t>(count));
        iStream.ReadArray(rows.data(), count);
        mLocations.reserve(rows.size());
        for (int32_t row : rows)
            mLocations.push_back({nullptr, row});
    } else {
        // A positive format stores no indices and means the plain order 0 to count - 1. No
        // following data bounds the count, so it is capped at 67,108,864.
        if (count > (1 << 26))
            throw zan_XFormatError("zo_CCollectionOrder: row count too large");
        mLocations.reserve(static_cast<size_t>(count));
        for (int32_t k = 0; k < count; ++k)
            mLocations.push_back({nullptr, k});
    }
}

namespace {

// The sort key of one case: its category, then what orders it within the category.
struct SKey {
    int32_t category; // 0 missing, 1 error value, 2 text, 3 number, 4 anything else
    double number;
    zan_CString text;
};

SKey KeyOf(const zo_SCaseLocation& iLocation, const zo_CAttributeReference& iAttribute)
{
    SKey key{0, 0, {}};
    // A null node or an invalid case keeps category 0, the same as an empty value.
    if (!iLocation.node || !iLocation.node->IsValidCaseValue(iLocation.index, iAttribute))
        return key;
    zo_CAttributeValue value;
    iLocation.node->GetCaseValue(iLocation.index, iAttribute, value);
    if (value.IsEmpty())
        return key;
    // Tested ahead of text and number, so a value accepted here is ordered by its error code and
    // not by its content.
    if (zo_IsMissingOrErrorValue(value)) {
        key.category = 1;
        key.number = zo_ErrorCodeOf(value.GetDouble());
    } else if (value.IsString()) {
        key.category = 2;
        value.GetText(key.text);
    } else if (value.IsNumber()) {
        key.category = 3;
        key.number = value.GetDouble();
    } else {
        key.category = 4;
    }
    return key;
}

int32_t CompareKeys(const SKey& iA, const SKey& iB)
{
    // The category decides first, so any text sorts before any number. Two keys of category 0, or
    // two of category 4, tie.
    if (iA.category != iB.category)
        return iA.category < iB.category ? -1 : 1;
    switch (iA.category) {
    case 1:
    case 3:
        return iA.number < iB.number ? -1 : iA.number > iB.number ? 1 : 0;
    case 2:
        return zan_CompareNoCase(iA.text, iB.text);
    default:
        return 0;
    }
}

} // namespace

int32_t zo_CCollectionOrderSorter::PrivCompare(const zo_SCaseLocation& iA, const zo_SCaseLocation& iB,
                                               const zo_CAttributeReference& iAttribute)
{
    return CompareKeys(KeyOf(iA, iAttribute), KeyOf(iB, iAttribute));
}

void zo_CCollectionOrderSorter::SortByAttribute(const zo_CAttributeReference& iAttribute, bool iAscending)
{
    const int32_t n = mOrder.GetCount();
    // Keys are built once per location, so the many comparisons of the sort don't fetch the values
    // again.
    std::vector<SKey> keys;
    keys.reserve(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p)
        keys.push_back(KeyOf(mOrder.At(p), iAttribute));
    std::vector<int32_t> permutation(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p)
        permutation[static_cast<size_t>(p)] = p;
    // Positions are sorted instead of locations, because a position also finds its key in keys.
    std::stable_sort(permutation.begin(), permutation.end(), [&](int32_t a, int32_t b) {
        const int32_t c = CompareKeys(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
        // Descending order flips the comparison instead of reversing the result, so ties keep
        // their earlier order. Keys 3, 1, 3 give positions 1, 0, 2 ascending and 0, 2, 1
        // descending.
        return iAscending ? c < 0 : c > 0;
    });
    std::vector<zo_SCaseLocation> sorted;
    sorted.reserve(static_cast<size_t>(n));
    for (int32_t p : permutation)
        sorted.push_back(mOrder.At(p));
    mOrder.Assign(std::move(sorted));
}
