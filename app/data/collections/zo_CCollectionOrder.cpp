// An ordered list of case locations, and its sort by one attribute's values.
#include "zo_CCollectionOrder.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/cases/zo_CCaseDataHolder.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/attributes/zo_MCollectionAttribute.h"
#include "app/data/cases/zo_UFreshMemory.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UTextUtilities.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <utility>

// The size passed covers the whole allocation, capacity and not just the used part, and the call
// comes while the vector still owns the memory; the vector frees it after this body.
zo_CCollectionOrder::~zo_CCollectionOrder() {
    zo_ReleaseFresh(mLocations.data(), mLocations.capacity() * sizeof(zo_SCaseLocation));
}

// The source is left empty with its runs marked unknown, so its next GetRunLength builds them
// again instead of trusting the moved-away list. The stamp advances because positions read from
// the source no longer hold.
zo_CCollectionOrder::zo_CCollectionOrder(zo_CCollectionOrder&& ioOther) noexcept
    : zan_MStreamable(ioOther), mLocations(std::move(ioOther.mLocations)),
      mRunStarts(std::move(ioOther.mRunStarts)), mRunsKnown(std::exchange(ioOther.mRunsKnown, false)) {
    zo_CCaseReadStamp::Advance();
}

zo_CCollectionOrder& zo_CCollectionOrder::operator=(const zo_CCollectionOrder& iOther) {
    zan_MStreamable::operator=(iOther);
    mLocations = iOther.mLocations;
    mRunStarts = iOther.mRunStarts;
    mRunsKnown = iOther.mRunsKnown;
    zo_CCaseReadStamp::Advance();
    return *this;
}

zo_CCollectionOrder& zo_CCollectionOrder::operator=(zo_CCollectionOrder&& ioOther) noexcept {
    zan_MStreamable::operator=(ioOther);
    mLocations = std::move(ioOther.mLocations);
    // A vector that was move-assigned from has unspecified contents, so the source is emptied
    // explicitly. Its run starts need no clearing: with mRunsKnown false, GetRunLength clears them
    // before use.
    ioOther.mLocations.clear();
    mRunStarts = std::move(ioOther.mRunStarts);
    mRunsKnown = std::exchange(ioOther.mRunsKnown, false);
    zo_CCaseReadStamp::Advance();
    return *this;
}

// A position outside the order answers a default location instead of failing.
void zo_CCollectionOrder::GetLocation(int32_t iPosition, zo_SCaseLocation& oLocation) const {
    oLocation = IsValidIndex(iPosition) ? mLocations[static_cast<size_t>(iPosition)] : zo_SCaseLocation{};
}

// The position is not checked here, unlike in GetLocation; it must lie within the order.
void zo_CCollectionOrder::SetLocation(int32_t iPosition, const zo_SCaseLocation& iLocation) {
    PrivForgetRuns();
    zo_CCaseReadStamp::Advance();
    mLocations[static_cast<size_t>(iPosition)] = iLocation;
}

// A run is a stretch of positions with one node and row indices rising by 1. For (A,3), (A,4),
// (A,7), (B,8) the starts are 0, 2 and 3. Two neighbouring entries with index -1 each start a run
// of their own.
bool zo_CCollectionOrder::PrivStartsRun(size_t iPosition) const {
    return iPosition == 0 || mLocations[iPosition].node != mLocations[iPosition - 1].node ||
           mLocations[iPosition].index != mLocations[iPosition - 1].index + 1;
}

// Counts the entries from the position to the end of its run, not the length of the whole run.
// With starts 0, 2, 3 and four entries, position 0 answers 2, position 1 answers 1 and position 3
// answers 1. An invalid position answers 0.
int32_t zo_CCollectionOrder::GetRunLength(int32_t iPosition) const {
    if (!IsValidIndex(iPosition))
        return 0;
    // The starts are found only when first asked for and then kept, so a method that changes
    // locations must either update mRunStarts or forget the runs. The scan goes upwards, which
    // gives the sorted list the search below needs.
    if (!mRunsKnown) {
        mRunStarts.clear();
        for (size_t p = 0; p < mLocations.size(); ++p)
            if (PrivStartsRun(p))
                mRunStarts.push_back(static_cast<int32_t>(p));
        mRunsKnown = true;
    }
    const auto next = std::upper_bound(mRunStarts.begin(), mRunStarts.end(), iPosition);
    return (next == mRunStarts.end() ? GetCount() : *next) - iPosition;
}

// Must be called after the entries are in mLocations, since it compares them with their neighbours
// and uses the new count. Example: starts 0 and 5, two rows inserted at 3: the start 5 becomes 7,
// and positions 3, 4 and 5 are tested afresh.
void zo_CCollectionOrder::PrivRunsInserted(int32_t iAt, int32_t iCount, bool iConsecutive) const {
    // Starts after the inserted entries move by the count; only the inserted entries and the one after
    // them can start or stop starting a run, and of consecutive rows only the first.
    if (!mRunsKnown)
        return;
    if (iConsecutive && iAt + iCount == GetCount()) {
        if (PrivStartsRun(static_cast<size_t>(iAt)))
            mRunStarts.push_back(iAt);
        return;
    }
    // A start exactly at iAt is dropped, not moved: its entry now stands at iAt + iCount, has a
    // new predecessor and is tested by the loop below. Moving it as well could list it twice.
    const auto from = std::lower_bound(mRunStarts.begin(), mRunStarts.end(), iAt);
    std::vector<int32_t> later;
    for (auto it = from; it != mRunStarts.end(); ++it)
        if (*it > iAt)
            later.push_back(*it + iCount);
    mRunStarts.erase(from, mRunStarts.end());
    // The limit applies when the rows were inserted at the end and no entry follows them.
    const int32_t last = std::min(iAt + iCount, GetCount() - 1);
    for (int32_t p = iAt; p <= last; ++p)
        if (PrivStartsRun(static_cast<size_t>(p)))
            mRunStarts.push_back(p);
    mRunStarts.insert(mRunStarts.end(), later.begin(), later.end());
}

// Searches linearly and answers the first match, or -1 when there is none.
int32_t zo_CCollectionOrder::IndexOf(const zo_SCaseLocation& iLocation) const {
    const auto it = std::find(mLocations.begin(), mLocations.end(), iLocation);
    return it == mLocations.end() ? -1 : static_cast<int32_t>(it - mLocations.begin());
}

// Inserts the rows iFirst, iFirst + 1 and so on at the position, which is clamped to the order.
// With a null node or iFirst -1 the new entries get index -1 instead of consecutive rows. A count
// of 0 or less changes nothing.
void zo_CCollectionOrder::InsertRows(zo_CCaseDataNode* iNode, int32_t iFirst, int32_t iCount, int32_t iAt) {
    if (iCount <= 0)
        return;
    const int32_t position = std::clamp(iAt, 0, GetCount());
    if (position == GetCount() && iNode && iFirst != -1 && !mLocations.empty()) {
        // Rows appended after the row before them continue the last run: no start to find. Every position a
        // reader found stays where it was, so the read stamp stays.
        const zo_SCaseLocation& last = mLocations.back();
        // Example: after a last entry (A,4), rows of A from 5 lengthen its run, while rows from 6
        // or of another node start one at the old count. Must be read before the reserve below,
        // which may move the entry the reference points to.
        const bool continues = last.node == iNode && last.index == iFirst - 1;
        zo_ReserveFresh(mLocations, static_cast<size_t>(iCount));
        for (int32_t k = 0; k < iCount; ++k)
            mLocations.push_back(zo_SCaseLocation{iNode, iFirst + k});
        if (mRunsKnown && !continues)
            mRunStarts.push_back(position);
        return;
    }
    zo_CCaseReadStamp::Advance();
    // An empty order has no runs to find.
    if (mLocations.empty()) {
        // Marking the empty list as known lets PrivRunsInserted keep it current from the first
        // insertion on, which saves GetRunLength a full scan.
        mRunStarts.clear();
        mRunsKnown = true;
    }
    zo_ReserveFresh(mLocations, static_cast<size_t>(iCount));
    if (position == GetCount() && iNode && iFirst != -1) {
        // Appended rows are written once each.
        for (int32_t k = 0; k < iCount; ++k)
            mLocations.push_back(zo_SCaseLocation{iNode, iFirst + k});
    } else {
        // The gap is opened once with index -1 in each entry and the indices are then filled in,
        // so later entries move only once. Without a node or first row the -1 stays.
        auto it = mLocations.insert(mLocations.begin() + position, static_cast<size_t>(iCount),
                                    zo_SCaseLocation{iNode, -1});
        if (iNode && iFirst != -1)
            for (int32_t k = 0; k < iCount; ++k, ++it)
                it->index = iFirst + k;
    }
    // The last argument must say whether the indices really are consecutive: entries left at -1
    // each start a run, so the short path for appended rows would miss starts.
    PrivRunsInserted(position, iCount, iNode && iFirst != -1);
}

// Appends the other order's locations and leaves the other empty. When this order is empty the two
// vectors are just swapped and nothing is copied.
void zo_CCollectionOrder::TakeLocations(zo_CCollectionOrder& ioOther) {
    PrivForgetRuns();
    ioOther.PrivForgetRuns();
    zo_CCaseReadStamp::Advance();
    if (mLocations.empty())
        mLocations.swap(ioOther.mLocations);
    else
        mLocations.insert(mLocations.end(), ioOther.mLocations.begin(), ioOther.mLocations.end());
    ioOther.mLocations = {};
}

void zo_CCollectionOrder::AppendHolder(zo_CCaseDataNode* iNode) {
    if (iNode)
        AppendRows(iNode, 0, iNode->GetCaseCount());
}

// Adds the delta to the index of the node's entries at or above iFrom, looking only from
// iFromPosition on; matching entries before that position keep their index. With iFrom 3 and delta
// 2, rows 2, 3, 5 become 2, 5, 7.
void zo_CCollectionOrder::ShiftRows(const zo_CCaseDataNode* iNode, int32_t iFrom, int32_t iDelta,
                                    int32_t iFromPosition) {
    zo_CCaseReadStamp::Advance();
    const auto end = mLocations.end();
    for (auto it = mLocations.begin() + std::clamp(iFromPosition, 0, GetCount()); it != end; ++it)
        if (it->node == iNode && it->index >= iFrom) {
            it->index += iDelta;
            // Runs are forgotten only when an index really changed, since a shift can split or
            // join them: rows 2, 3 turned into 2, 5 are two runs.
            PrivForgetRuns();
        }
}

// Removes entries without renumbering the others; RemoveLocations does both. The range must lie
// within the order.
void zo_CCollectionOrder::EraseLocations(int32_t iAt, int32_t iCount) {
    if (iCount <= 0)
        return;
    zo_CCaseReadStamp::Advance();
    // Entries erased from the end leave the runs before them as they were, the last one shortened.
    if (mRunsKnown && int64_t{iAt} + iCount == GetCount())
        mRunStarts.erase(std::lower_bound(mRunStarts.begin(), mRunStarts.end(), iAt), mRunStarts.end());
    else
        PrivForgetRuns();
    mLocations.erase(mLocations.begin() + iAt, mLocations.begin() + iAt + iCount);
}

// Erases the entries and closes the gaps in the row numbers of their nodes. Example: rows 5, 2, 7,
// 3 of one node, the first two removed: 7 has two removed rows below it and becomes 5, 3 has one
// and becomes 2.
void zo_CCollectionOrder::RemoveLocations(int32_t iAt, int32_t iCount) {
    // Runs are forgotten even for a removal at the end, because renumbering can join what stays:
    // neighbours 1 and 3 become one run 1, 2 when row 2 goes.
    PrivForgetRuns();
    zo_CCaseReadStamp::Advance();
    if (iCount <= 0)
        return;
    // One pass instead of one per removed entry: each remaining entry moves down by the number of removed
    // entries of its node with a smaller index.
    std::map<const zo_CCaseDataNode*, std::vector<int32_t>> removed;
    // The indices are collected before the erase, after which these positions hold other entries
    // or none.
    for (int32_t p = iAt; p < iAt + iCount; ++p)
        removed[mLocations[static_cast<size_t>(p)].node].push_back(mLocations[static_cast<size_t>(p)].index);
    // The rows were collected in position order; the binary search below needs them ascending.
    for (auto& entry : removed)
        std::sort(entry.second.begin(), entry.second.end());
    EraseLocations(iAt, iCount);
    for (auto& location : mLocations) {
        const auto it = removed.find(location.node);
        if (it == removed.end())
            continue;
        const auto below = std::lower_bound(it->second.begin(), it->second.end(), location.index);
        location.index -= static_cast<int32_t>(below - it->second.begin());
    }
}

// Swaps the neighbouring blocks iFirst .. iMiddle - 1 and iMiddle .. iLast - 1, each keeping its
// inner order. For a b c d e with 1, 2, 4 the result is a c d b e. The bounds must be ascending
// and within the order; an empty block changes nothing.
void zo_CCollectionOrder::MoveLocations(int32_t iFirst, int32_t iMiddle, int32_t iLast) {
    PrivForgetRuns();
    zo_CCaseReadStamp::Advance();
    if (iFirst == iMiddle || iMiddle == iLast)
        return;
    std::rotate(mLocations.begin() + iFirst, mLocations.begin() + iMiddle, mLocations.begin() + iLast);
}

void zo_CCollectionOrder::SetFromRunSet(const zo_CCaseDataNode& iNode, const zan_CRunSet& iIndices) {
    PrivForgetRuns();
    Clear();
    // Members are appended one at a time because neighbouring indices of the node need not resolve
    // to neighbouring rows or to the same root node.
    zo_ForEachMember(iIndices, [&](int32_t i) {
        zo_SCaseLocation location;
        iNode.GetRootLocation(i, location);
        AppendRows(location.node, location.index, 1);
    });
}

// The predicate must be a strict weak ordering, as std::stable_sort requires. Locations it holds
// equal keep their present order.
void zo_CCollectionOrder::SortBy(
    const std::function<bool(const zo_SCaseLocation&, const zo_SCaseLocation&)>& iLess) {
    PrivForgetRuns();
    zo_CCaseReadStamp::Advance();
    std::stable_sort(mLocations.begin(), mLocations.end(), iLess);
}

// Replaces just the node and keeps the row indices, so it can give a node to the entries that
// ReadRowList leaves with none.
void zo_CCollectionOrder::SetNodeOfAll(zo_CCaseDataNode* iNode) {
    PrivForgetRuns();
    zo_CCaseReadStamp::Advance();
    for (auto& location : mLocations)
        location.node = iNode;
}

// Writes format 0, the count and the row indices. Nodes are not written, so the reader has to be
// given them again.
void zo_CCollectionOrder::WriteRowList(zan_CWriteStream& iStream) const {
    iStream.WriteInt32(0);
    iStream.WriteInt32(GetCount());
    for (const auto& location : mLocations)
        iStream.WriteInt32(location.index);
}

// Reads rows with a null node. The order is cleared first, so it does not keep its former contents
// when a format error is thrown.
void zo_CCollectionOrder::ReadRowList(zan_CReadStream& iStream) {
    PrivForgetRuns();
    Clear();
    const int32_t format = iStream.ReadInt32();
    const int32_t count = iStream.ReadInt32();
    if (count < 0)
        throw zan_XFormatError("zo_CCollectionOrder: negative row count");
    if (format <= 0) {
        // The stream is asked about the bytes before a vector of that count is allocated. The
        // product is made in 64 bits because a count of 2^30 times 4 would overflow 32.
        iStream.CheckReadable(int64_t{count} * 4);
        std::vector<int32_t> rows(static_cast<size_t>(count));
        iStream.ReadArray(rows.data(), count);
        mLocations.reserve(rows.size());
        for (int32_t row : rows)
            mLocations.push_back({nullptr, row});
    } else {
        // In this format no rows follow: the count n stands for rows 0 .. n - 1. The stream's
        // length therefore cannot bound the count, and the limit of 67,108,864 does so before
        // memory is reserved.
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
    // The error code in category 1, the value in category 3, and 0 without meaning in the others.
    double number;
    zan_CString text;
};

SKey KeyOf(const zo_SCaseLocation& iLocation, const zo_CAttributeReference& iAttribute) {
    SKey key{0, 0, {}};
    if (!iLocation.node || !iLocation.node->IsValidCaseValue(iLocation.index, iAttribute))
        return key;
    zo_CAttributeValue value;
    iLocation.node->GetCaseValue(iLocation.index, iAttribute, value);
    if (value.IsEmpty())
        return key;
    // Tested before text and number because an error value is itself carried as a double and must
    // land in category 1, where its code orders it.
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

// The category decides first, so a missing value comes before an error, an error before a text and
// a text before a number. Two keys of category 0, or two of category 4, are equal.
int32_t CompareKeys(const SKey& iA, const SKey& iB) {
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

// Fetches both values anew at each call, which is why SortByAttribute builds its keys once instead
// of sorting with this.
int32_t zo_CCollectionOrderSorter::PrivCompare(const zo_SCaseLocation& iA, const zo_SCaseLocation& iB,
                                               const zo_CAttributeReference& iAttribute) {
    return CompareKeys(KeyOf(iA, iAttribute), KeyOf(iB, iAttribute));
}

namespace {

// An unsigned key whose order is the order of the doubles (with -0 equal to 0).
uint64_t OrderedBits(double iValue) {
    // Without folding, -0 would map to 0x7FFFFFFFFFFFFFFF, just below 0, and the two would no
    // longer count as equal and keep their order.
    const uint64_t bits = std::bit_cast<uint64_t>(iValue == 0 ? 0.0 : iValue);
    // Negative doubles grow in bits as they fall in value, so they are inverted; the others get
    // the top bit to lie above them. -2 gives 0x3FFFFFFFFFFFFFFF, -1 gives 0x400FFFFFFFFFFFFF, 0
    // gives 0x8000000000000000 and 1 gives 0xBFF0000000000000.
    return (bits & 0x8000000000000000) ? ~bits : bits | 0x8000000000000000;
}

} // namespace

// Answers, for each rank, the position the key had on entry: keys 30, 10, 10 give 1, 2, 0.
std::vector<int32_t> zo_CCollectionOrderSorter::PrivRadixOrder(std::vector<uint64_t> iKeys) {
    // A stable least-significant-digit radix sort on 16-bit digits: equal keys keep their order.
    std::vector<uint64_t> keys = std::move(iKeys);
    const size_t n = keys.size();
    if (n == 0)
        return {};
    std::vector<int32_t> positions(n);
    for (size_t i = 0; i < n; ++i)
        positions[i] = static_cast<int32_t>(i);
    std::vector<uint64_t> keysOut(n);
    std::vector<int32_t> positionsOut(n);
    // The four digit histograms in one pass over the keys.
    std::vector<uint32_t> counts(4 * 65536);
    for (uint64_t key : keys)
        for (int digit = 0; digit < 4; ++digit)
            ++counts[static_cast<size_t>(digit) * 65536 + ((key >> (16 * digit)) & 0xFFFF)];
    for (int digit = 0; digit < 4; ++digit) {
        uint32_t* count = counts.data() + static_cast<size_t>(digit) * 65536;
        const int shift = 16 * digit;
        // A skipped pass saves a full copy. The doubles 1 to 1000, for example, have zeros in
        // their low 32 bits, so the two lowest digits need no pass.
        if (count[(keys[0] >> shift) & 0xFFFF] == n)
            continue; // every key has the same digit here
        // Turns counts into the first slot of each digit: counts 2, 0, 3 become 0, 2, 2.
        uint32_t sum = 0;
        for (size_t d = 0; d < 65536; ++d) {
            const uint32_t c = count[d];
            count[d] = sum;
            sum += c;
        }
        // Keys are taken in their present order and each slot is advanced after use, so equal
        // digits stay in the order of the earlier passes, on which the result depends.
        for (size_t i = 0; i < n; ++i) {
            const uint32_t slot = count[(keys[i] >> shift) & 0xFFFF]++;
            keysOut[slot] = keys[i];
            positionsOut[slot] = positions[i];
        }
        keys.swap(keysOut);
        positions.swap(positionsOut);
    }
    return positions;
}

// Answers false with the order untouched when the case does not apply, since mOrder is assigned
// only at the end; SortByAttribute then goes on with its general way.
bool zo_CCollectionOrderSorter::PrivSortPackedNumbers(const zo_CAttributeReference& iAttribute,
                                                      bool iAscending) {
    // The common case of a sorter over one holder and a column of packed numbers without missing or
    // error values: keys straight from the column, rows kept beside them.
    const int32_t n = mOrder.GetCount();
    if (n == 0)
        return false;
    zo_CCaseDataNode* node = mOrder.At(0).node;
    const auto* holder = dynamic_cast<const zo_CCaseDataHolder*>(node);
    const zo_CCaseAttribute* column =
        iAttribute.GetAttribute() ? iAttribute.GetAttribute()->AsCaseAttribute() : nullptr;
    if (!holder || !column || !holder->HasCaseAttribute(iAttribute))
        return false;
    const double* packed = column->GetPackedDoubles();
    const int32_t count = column->GetCaseCount();
    if (!packed)
        return false;
    std::vector<uint64_t> keys(static_cast<size_t>(n));
    std::vector<int32_t> rows(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p) {
        const zo_SCaseLocation& location = mOrder.At(p);
        if (location.node != node || location.index < 0 || location.index >= count)
            return false;
        const double x = packed[location.index];
        // Missing and error values are NaNs here, and OrderedBits gives those no meaningful rank,
        // so one of them leaves the sort to the categories of SortByAttribute.
        if (std::isnan(x))
            return false;
        const uint64_t key = OrderedBits(x);
        // Inverting the key reverses the order while the sort stays stable, so ties keep their
        // order when descending too. Reversing the finished result would turn the ties round.
        keys[static_cast<size_t>(p)] = iAscending ? key : ~key;
        rows[static_cast<size_t>(p)] = location.index;
    }
    const std::vector<int32_t> positions = PrivRadixOrder(std::move(keys));
    std::vector<zo_SCaseLocation> sorted(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p)
        sorted[static_cast<size_t>(p)] = {node, rows[static_cast<size_t>(positions[static_cast<size_t>(p)])]};
    mOrder.Assign(std::move(sorted));
    return true;
}

// Reads one number per position through nodes that are not holders themselves. oNumbers is written
// only on success, so the caller can tell by its being empty. NaNs are passed on for the caller to
// sort into categories.
bool zo_CCollectionOrderSorter::PrivReadPackedThroughClients(const zo_CAttributeReference& iAttribute,
                                                             std::vector<double>& oNumbers) const {
    const auto* collection = dynamic_cast<const zo_MCollectionAttribute*>(iAttribute.GetAttribute());
    const int32_t n = mOrder.GetCount();
    if (!collection || n == 0)
        return false;
    std::vector<double> numbers(static_cast<size_t>(n));
    const zo_CCaseDataNode* lastNode = nullptr;
    const zo_CCaseDataNode* holder = nullptr;
    const double* packed = nullptr;
    int32_t count = 0;
    for (int32_t p = 0; p < n; ++p) {
        const zo_SCaseLocation& location = mOrder.At(p);
        if (location.node != lastNode) {
            lastNode = location.node;
            if (!lastNode || dynamic_cast<const zo_CCaseDataHolder*>(lastNode) ||
                !lastNode->HasCaseAttribute(iAttribute))
                return false;
        }
        zo_SCaseLocation cell;
        location.node->GetHolderLocation(location.index, cell);
        if (!cell.node)
            return false;
        if (cell.node != holder) {
            zo_CAttributeReference column;
            // A holder already found means the cases lie in two holders, for which the one packed
            // column is not enough.
            if (holder || !collection->FindColumn(cell.node, column) || !column.GetAttribute() ||
                !column.GetAttribute()->AsCaseAttribute())
                return false;
            holder = cell.node;
            packed = column.GetAttribute()->AsCaseAttribute()->GetPackedDoubles();
            count = column.GetAttribute()->AsCaseAttribute()->GetCaseCount();
            if (!packed)
                return false;
        }
        if (cell.index < 0 || cell.index >= count)
            return false;
        numbers[static_cast<size_t>(p)] = packed[cell.index];
    }
    oNumbers = std::move(numbers);
    return true;
}

void zo_CCollectionOrderSorter::SortByAttribute(const zo_CAttributeReference& iAttribute, bool iAscending) {
    // Each case's value is fetched once; the sort then moves small records and consults the texts only
    // when two texts meet.
    struct SEntry {
        double number;
        int32_t category;
        // The position in the order before sorting; it finds the entry's text key and, at the end,
        // its location.
        int32_t position;
        // A text's first 16 key bytes (big-endian, zero-padded) and its key length.
        uint64_t head = 0;
        uint64_t tail = 0;
        int32_t length = 0;
    };
    const int32_t n = mOrder.GetCount();
    // The quickest way comes first; it has already assigned the order when it answers true.
    if (PrivSortPackedNumbers(iAttribute, iAscending))
        return;
    std::vector<SEntry> entries(static_cast<size_t>(n));
    std::vector<zan_CString> texts;
    // Through clients of a collection whose cases all live in one holder with packed doubles, the column
    // is read directly at each case's holder row.
    std::vector<double> throughRoot;
    if (PrivReadPackedThroughClients(iAttribute, throughRoot)) {
        for (int32_t p = 0; p < n; ++p) {
            SEntry& entry = entries[static_cast<size_t>(p)];
            const double x = throughRoot[static_cast<size_t>(p)];
            entry = {0, 0, p, 0, 0, 0};
            // Compared by bits because a NaN is unequal even to itself. Other NaNs are error
            // values and get category 1 with their code.
            if (std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(zo_CAttributeValue::kMissingDouble))
                continue;
            entry.category = std::isnan(x) ? 1 : 3;
            entry.number = std::isnan(x) ? zo_ErrorCodeOf(x) : x;
        }
    }
    const zo_CCaseDataNode* lastNode = nullptr;
    bool lastHasAttribute = false;
    const double* packed = nullptr;
    int32_t packedCount = 0;
    zo_CAttributeValue value;
    // Starts at n, and so does nothing, when the numbers were already read through the clients.
    for (int32_t p = throughRoot.empty() ? 0 : n; p < n; ++p) {
        const zo_SCaseLocation& location = mOrder.At(p);
        SEntry& entry = entries[static_cast<size_t>(p)];
        entry = {0, 0, p, 0, 0, 0};
        // What depends on the node is looked up only when it changes from one entry to the next,
        // so long stretches of one node cost one lookup.
        if (location.node != lastNode) {
            lastNode = location.node;
            lastHasAttribute = lastNode && lastNode->HasCaseAttribute(iAttribute);
            // Reset so that a node without a packed column does not read the column of the holder
            // before it.
            packed = nullptr;
            // A holder reads row i of the column itself: a column of packed doubles is read directly.
            if (lastHasAttribute && dynamic_cast<const zo_CCaseDataHolder*>(lastNode) &&
                iAttribute.GetAttribute()) {
                if (const zo_CCaseAttribute* column = iAttribute.GetAttribute()->AsCaseAttribute()) {
                    packed = column->GetPackedDoubles();
                    packedCount = column->GetCaseCount();
                }
            }
        }
        if (packed) {
            if (location.index < 0 || location.index >= packedCount)
                continue;
            const double x = packed[location.index];
            if (std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(zo_CAttributeValue::kMissingDouble))
                continue;
            entry.category = std::isnan(x) ? 1 : 3;
            entry.number = std::isnan(x) ? zo_ErrorCodeOf(x) : x;
            continue;
        }
        if (!lastHasAttribute || !location.node->IsValidCaseValue(location.index, iAttribute))
            continue;
        location.node->GetCaseValue(location.index, iAttribute, value);
        if (value.IsEmpty())
            continue;
        if (zo_IsMissingOrErrorValue(value)) {
            entry.category = 1;
            entry.number = zo_ErrorCodeOf(value.GetDouble());
        } else if (value.IsString()) {
            entry.category = 2;
            // Room for n texts is made when the first one turns up, so that position p can index
            // it; a column without texts allocates none.
            if (texts.empty())
                texts.resize(static_cast<size_t>(n));
            value.GetText(texts[static_cast<size_t>(p)]);
        } else if (value.IsNumber()) {
            entry.category = 3;
            entry.number = value.GetDouble();
        } else {
            entry.category = 4;
        }
    }
    // Each text's key once: zan_CompareNoCase's order (ASCII letters folded, bytes compared as signed
    // chars, a prefix first) is the byte order of the folded bytes with their top bit flipped.
    std::vector<std::string> textKeys(texts.size());
    for (size_t p = 0; p < texts.size(); ++p) {
        const std::string_view text = texts[p].View();
        std::string& key = textKeys[p];
        key.resize(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
            // Example: "Ab" gives the bytes 0xE1, 0xE2. A byte 0xC3 gives 0x43 and sorts before
            // the letters, as its negative signed char does.
            key[i] = static_cast<char>(static_cast<unsigned char>(lower) ^ 0x80);
        }
    }
    texts.clear();
    for (SEntry& entry : entries) {
        if (entry.category != 2)
            continue;
        const std::string& key = textKeys[static_cast<size_t>(entry.position)];
        entry.length = static_cast<int32_t>(std::min<size_t>(key.size(), INT32_MAX));
        for (size_t i = 0; i < 16; ++i) {
            // The first byte goes to the top, so comparing the integers compares the bytes in
            // order: "ab" gives the head 0xE1E2000000000000 and the tail 0.
            const uint64_t byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
            (i < 8 ? entry.head : entry.tail) |= byte << (8 * (7 - i % 8));
        }
    }
    // The heads decide most comparisons; equal heads of keys within 16 bytes differ only in length (the
    // longer one goes on with zero bytes), and only longer keys are compared whole.
    auto compare = [&textKeys](const SEntry& a, const SEntry& b) {
        if (a.category != b.category)
            return a.category < b.category ? -1 : 1;
        if (a.category == 1 || a.category == 3)
            return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
        if (a.category == 2) {
            if (a.head != b.head)
                return a.head < b.head ? -1 : 1;
            if (a.tail != b.tail)
                return a.tail < b.tail ? -1 : 1;
            // The byte 0x80 becomes a zero key byte, so a text and the same text followed by 0x80
            // have equal heads and tails; the length then puts the shorter one first.
            if (a.length <= 16 || b.length <= 16)
                return a.length < b.length ? -1 : a.length > b.length ? 1 : 0;
            return textKeys[static_cast<size_t>(a.position)].compare(
                textKeys[static_cast<size_t>(b.position)]);
        }
        return 0;
    };
    // Also true for an empty order, for which PrivRadixOrder answers no positions and an empty
    // list is assigned.
    const bool allNumbers =
        std::all_of(entries.begin(), entries.end(), [](const SEntry& e) { return e.category == 3; });
    if (allNumbers) {
        std::vector<uint64_t> keys(static_cast<size_t>(n));
        for (int32_t p = 0; p < n; ++p) {
            const uint64_t key = OrderedBits(entries[static_cast<size_t>(p)].number);
            keys[static_cast<size_t>(p)] = iAscending ? key : ~key;
        }
        std::vector<int32_t> positions = PrivRadixOrder(std::move(keys));
        std::vector<zo_SCaseLocation> sorted;
        sorted.reserve(static_cast<size_t>(n));
        for (int32_t position : positions)
            sorted.push_back(mOrder.At(position));
        mOrder.Assign(std::move(sorted));
        return;
    }
    // Descending turns the comparison round instead of the result, so equal entries keep their
    // order. The categories turn round as well: missing values come first when ascending and last
    // when descending.
    if (iAscending)
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const SEntry& a, const SEntry& b) { return compare(a, b) < 0; });
    else
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const SEntry& a, const SEntry& b) { return compare(a, b) > 0; });
    std::vector<zo_SCaseLocation> sorted;
    sorted.reserve(static_cast<size_t>(n));
    // The positions refer to the unsorted order, so the locations are gathered in full before
    // Assign replaces it.
    for (const SEntry& entry : entries)
        sorted.push_back(mOrder.At(entry.position));
    mOrder.Assign(std::move(sorted));
}
