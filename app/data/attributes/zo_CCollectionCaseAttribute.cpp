// The attribute a collection shows for values kept in its holders' columns.
#include "zo_CCollectionCaseAttribute.h"

#include "zo_CAttributeValue.h"
#include "zo_CHomoCaseAttribute.h"
#include "app/data/cases/zo_CGenericCaseData.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCollectionCaseIterator.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <limits>

// The attribute hands itself to the collection interface as its collection column and starts with
// flags 0. It keeps no values of its own: the reads and writes below go to a column of the holder
// that has the case.
zo_CCollectionCaseAttribute::zo_CCollectionCaseAttribute(zo_MAttributeOwner* iOwner,
                                                         const zo_CCollectionOrder* iOrder)
    : zo_CCaseAttribute(iOwner, 0), zo_MCollectionAttribute(iOrder) {
    SetCollectionColumn(this);
}

zo_CCollectionCaseAttribute::~zo_CCollectionCaseAttribute() = default;

// Passes the name on to the holders' columns as well, so that the collection's attribute and its
// parts keep one name. A reference whose attribute is gone is skipped, here and in the loops
// below.
void zo_CCollectionCaseAttribute::SetName(const zan_CString& iName) {
    zo_CCaseAttribute::SetName(iName);
    for (int32_t i = 0; i < GetColumnCount(); ++i)
        if (zo_CAttribute* column = GetColumn(i).GetAttribute())
            column->SetName(iName);
}

// A formula object that is present but empty counts as no formula.
bool zo_CCollectionCaseAttribute::HasFormula() const {
    return mFormula && !mFormula->IsEmpty();
}

// The order matters when a formula is taken away. PreEvaluateAll runs while the columns still have
// their old formula, so stale rows are computed by it before the loop below removes it. A formula
// that is not empty is checked first, so that the columns get clones of the checked one.
void zo_CCollectionCaseAttribute::SetFormula(std::unique_ptr<zo_MFormula> iFormula) {
    mFormula = std::move(iFormula);
    if (!mFormula || mFormula->IsEmpty())
        PreEvaluateAll();
    else
        mFormula->Check();
    // Each column owns its formula, hence one clone per column; null takes the column's formula
    // away.
    for (int32_t i = 0; i < GetColumnCount(); ++i)
        if (zo_CAttribute* column = GetColumn(i).GetAttribute())
            column->SetFormula(mFormula ? mFormula->Clone() : nullptr);
}

// Without a formula there is nothing to bind, and the namespace passed in is simply destroyed on
// return.
void zo_CCollectionCaseAttribute::AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) {
    if (!mFormula || !iNamespace)
        return;
    // The clone is taken before the move below, because afterwards iNamespace is null and could
    // not serve as the pattern for the columns.
    std::unique_ptr<zo_MNamespace> model(iNamespace->Clone());
    mFormula->AdoptNamespace(std::move(iNamespace));
    mFormula->Check();
    for (int32_t i = 0; i < GetColumnCount(); ++i)
        if (zo_CAttribute* column = GetColumn(i).GetAttribute())
            column->AdoptNamespace(std::unique_ptr<zo_MNamespace>(model->Clone()));
}

// The column takes the collection's formula before it joins. One it brought along is replaced, or
// removed when the collection has none, so that the parts compute alike.
void zo_CCollectionCaseAttribute::AddColumn(const zo_CAttributeReference& iReference) {
    if (zo_CAttribute* column = iReference.GetAttribute())
        column->SetFormula(HasFormula() ? mFormula->Clone() : nullptr);
    zo_MCollectionAttribute::AddColumn(iReference);
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] zo_CCaseAttribute* zo_CCollectionCaseAttribute::PrivLocate(int32_t iCase, int32_t& oRow) const {
    // Goes from the position to its location (node and row), from the node to the column, and
    // returns that column with the row prepared. The row stays -1 until the last check has passed,
    // so callers may leave theirs uninitialised and test only the returned pointer.
    oRow = -1;
    const zo_CCollectionOrder* order = GetCaseLocators();
    if (!order || !order->IsValidIndex(iCase))
        return nullptr;
    const zo_SCaseLocation& location = order->At(iCase);
    // The column lookup is not const, and preparing a row may compute it, so even const readers
    // such as GetValue can change the columns underneath.
    auto* self = const_cast<zo_CCollectionCaseAttribute*>(this);
    const zo_CAttributeReference* column = self->FindColumnReference(location.node);
    zo_CAttribute* attribute = column ? column->GetAttribute() : nullptr;
    zo_CCaseAttribute* values = attribute ? attribute->AsCaseAttribute() : nullptr;
    // A location may name a row the column does not hold; such a case is treated like one without
    // a column.
    if (!values || location.index < 0 || location.index >= values->GetCaseCount())
        return nullptr;
    oRow = location.index;
    // A current row is still announced to the column through PrepareCase. The first argument is
    // the position in the collection, the second the row in the holder: a formula is evaluated for
    // the former and its result belongs to the latter.
    if (!values->NeedsPreparing(oRow)) {
        values->PrepareCase(iCase, oRow);
        return values;
    }
    // A stale row computes the stretch ahead of stale rows whose positions hold the following rows of the
    // same holder; it ends at the first current row, so one edited case costs one evaluation.
    const int32_t limit =
        std::min({kPrepareStretch, values->GetCaseCount() - oRow, order->GetCount() - iCase});
    // Starts at 1 because the row asked for is already known to be stale. For example, case 4 at
    // row 2 with rows 2 and 3 stale and row 4 current ends at n = 2, so PrepareCases(4, 2, 2) is
    // called.
    int32_t n = 1;
    while (n < limit) {
        // Both the node and the row must go on in step with the position, since PrepareCases gets
        // only a start and a length and has to pair them one to one.
        const zo_SCaseLocation& next = order->At(iCase + n);
        if (next.node != location.node || next.index != oRow + n || !values->NeedsPreparing(oRow + n))
            break;
        ++n;
    }
    values->PrepareCases(iCase, oRow, n);
    return values;
}

// Gives the reference to the column where PrivLocate gives the pointer, and likewise leaves the
// row prepared. A column found implies that the order exists and holds iCase, so the order is used
// without another test.
void zo_CCollectionCaseAttribute::LocateCase(int32_t iCase, zo_CAttributeReference& oColumn,
                                             int32_t& oRow) const {
    const zo_CCollectionOrder* order = GetCaseLocators();
    if (PrivLocate(iCase, oRow))
        FindColumn(order->At(iCase).node, oColumn);
    else
        oColumn = zo_CAttributeReference();
}

bool zo_CCollectionCaseAttribute::HasColumnForCase(int32_t iCase) const {
    const zo_CCollectionOrder* order = GetCaseLocators();
    return order && order->IsValidIndex(iCase) && HasColumnForHolder(order->At(iCase).node);
}

// The row and the column are dropped: the work is done by PrivLocate, which computes the row if it
// is stale.
void zo_CCollectionCaseAttribute::PreEvaluateCase(int32_t iCase) {
    int32_t row = -1;
    if (HasColumnForCase(iCase))
        (void)PrivLocate(iCase, row);
}

// Going in collection order lets one stale case compute a whole stretch, so the cases after it are
// mostly found current.
void zo_CCollectionCaseAttribute::PreEvaluateAll() {
    const zo_CCollectionOrder* order = GetCaseLocators();
    const int32_t count = order ? order->GetCount() : 0;
    for (int32_t i = 0; i < count; ++i)
        PreEvaluateCase(i);
}

std::unique_ptr<zo_CCaseIterator> zo_CCollectionCaseAttribute::NewCaseIterator() const {
    // Holder rows follow the collection order, so one stored column reads in order by itself; a formula
    // column goes through the collection so that stale rows are computed.
    if (GetColumnCount() == 1) {
        const zo_CAttribute* attribute = GetColumn(0).GetAttribute();
        const zo_CCaseAttribute* column = attribute ? attribute->AsCaseAttribute() : nullptr;
        // The equal counts show that no case lies outside the one column. With 10 cases in the
        // collection and 6 rows in the column, the column's own iterator would end early and pair
        // rows with the wrong cases.
        if (column && !column->HasFormula() && GetCaseLocators() &&
            column->GetCaseCount() == GetCaseLocators()->GetCount())
            return column->NewCaseIterator();
    }
    return std::make_unique<zo_CCollectionCaseIterator>(*this);
}

// Counts the rows of the columns, not the positions of the collection. It is smaller than the
// order's count when a holder lacks the attribute, so positions are checked against the order and
// not against this.
int32_t zo_CCollectionCaseAttribute::GetCaseCount() const {
    int32_t count = 0;
    for (int32_t i = 0; i < GetColumnCount(); ++i) {
        const zo_CAttribute* attribute = GetColumn(i).GetAttribute();
        if (const zo_CCaseAttribute* column = attribute ? attribute->AsCaseAttribute() : nullptr)
            count += column->GetCaseCount();
    }
    return count;
}

// Builds a test that is false for a case without a column. The row needs no initial value, as
// PrivLocate sets it before anything else.
#define ZO_FORWARD_TEST(Name)                                                                                \
    bool zo_CCollectionCaseAttribute::Name(int32_t iCase) const {                                            \
        int32_t row;                                                                                         \
        zo_CCaseAttribute* column = PrivLocate(iCase, row);                                                  \
        return column && column->Name(row);                                                                  \
    }

ZO_FORWARD_TEST(IsNumber)
ZO_FORWARD_TEST(IsString)
ZO_FORWARD_TEST(IsKindSix)
ZO_FORWARD_TEST(IsExternal)
ZO_FORWARD_TEST(HasExtraWord)

#undef ZO_FORWARD_TEST

bool zo_CCollectionCaseAttribute::IsEmpty(int32_t iCase) const {
    // A case whose holder lacks the attribute reads as the empty value.
    int32_t row;
    zo_CCaseAttribute* column = PrivLocate(iCase, row);
    return !column || column->IsEmpty(row);
}

bool zo_CCollectionCaseAttribute::IsExternalOfType(int32_t iCase, uint32_t iHandlerType) const {
    int32_t row;
    zo_CCaseAttribute* column = PrivLocate(iCase, row);
    return column && column->IsExternalOfType(row, iHandlerType);
}

// The general way to read a number: it prepares the row and calls the column, and it also serves
// columns that have a formula.
double zo_CCollectionCaseAttribute::PrivReadDouble(int32_t iCase) const {
    int32_t row;
    zo_CCaseAttribute* column = PrivLocate(iCase, row);
    return column ? column->GetDouble(row) : zo_CAttributeValue::kMissingDouble;
}

// Reads straight from the column's packed doubles when it publishes such a view, and notes the
// stretch around the case for later reads. Anything else falls back to PrivReadDouble.
double zo_CCollectionCaseAttribute::PrivReadDoubleElsewhere(int32_t iCase) const {
    const zo_CCollectionOrder* order = GetCaseLocators();
    if (order && order->IsValidIndex(iCase)) {
        const zo_SCaseLocation& location = order->At(iCase);
        const zo_CCaseAttribute* stored = location.node ? PrivStoredColumn(location.node) : nullptr;
        const zo_CCaseIterator::SPackedView* view = stored ? stored->GetStoredView() : nullptr;
        // The unsigned comparison tests both ends at once: a row of -1 becomes a huge number and
        // fails like a row past the end.
        if (view && view->mDoubles &&
            static_cast<uint64_t>(int64_t{location.index}) < static_cast<uint64_t>(view->mCount)) {
            PrivFindStretch(*order, iCase, location, view);
            return view->mDoubles[location.index];
        }
    }
    return PrivReadDouble(iCase);
}

void zo_CCollectionCaseAttribute::PrivFindStretch(const zo_CCollectionOrder& iOrder, int32_t iPosition,
                                                  const zo_SCaseLocation& iLocation,
                                                  const zo_CCaseIterator::SPackedView* iView) const {
    // A case read apart looks a few positions ahead. One just past either end of the kept stretch, on the
    // same line of rows, looks as far on again as the stretch is long (up to a bound) and joins it, so that
    // a column read through in either direction looks at each position about once.
    constexpr int64_t kFirstReach = 8;
    constexpr int64_t kMostReach = int64_t{1} << 16;
    // One stretch is kept per attribute, and it is overwritten below, so what is needed of the old
    // one is read first.
    SReadStretch& kept = mReadStretch;
    const uint64_t stamp = zo_CCaseReadStamp::Get();
    const int64_t position = iPosition;
    // The distance from position to row, which is the same all along a stretch. Position 20 at row
    // 5 gives -15, so position 21 must be at row 6 to belong to it.
    const int64_t delta = int64_t{iLocation.index} - position;
    const int64_t keptEnd = kept.mFirst + static_cast<int64_t>(kept.mCount);
    // The kept stretch counts only under the same stamp, in the same view and with the same
    // distance. Under another stamp its pointers may be out of date.
    const bool sameLine = kept.mStamp == stamp && kept.mView == iView && kept.mCount > 0 &&
                          kept.mFirstRow - kept.mFirst == delta;
    const bool after = sameLine && position >= keptEnd && position - keptEnd <= kFirstReach;
    const bool before = sameLine && position < kept.mFirst && kept.mFirst - 1 - position <= kFirstReach;
    // Reading upwards from position 100, the first read looks at 8 more and keeps 9 positions, 100
    // to 108. The read at 109 then reaches 9 further and keeps 19, and the one at 119 keeps 39.
    // The upper bound limits what a single read can cost.
    const int64_t reach = after || before
                              ? std::clamp(static_cast<int64_t>(kept.mCount), kFirstReach, kMostReach)
                              : kFirstReach;
    const auto holds = [&](int64_t iAt) {
        const zo_SCaseLocation& location = iOrder.At(static_cast<int32_t>(iAt));
        return location.node == iLocation.node && int64_t{location.index} == iAt + delta;
    };
    int64_t first = position;
    int64_t end = position + 1;
    // When the case lies before the kept stretch, the scan forwards only has to close the gap up
    // to it.
    const int64_t endLimit = before ? kept.mFirst : std::min(int64_t{iOrder.GetCount()}, end + reach);
    while (end < endLimit && holds(end))
        ++end;
    // The gap held throughout, so everything already known behind it is taken over unread. If it
    // broke off, the new stretch stands alone.
    if (before && end == kept.mFirst)
        end = keptEnd;
    if (after || before) {
        // After the kept stretch, the scan backwards closes the gap. Before it, this is the
        // direction of reading, so it reaches further down: position 99 below a kept 100 to 108
        // looks down to 90.
        const int64_t firstLimit = after ? keptEnd : std::max(int64_t{0}, position - reach);
        while (first > firstLimit && holds(first - 1))
            --first;
        if (after && first == keptEnd)
            first = kept.mFirst;
    }
    // Only rows the view holds.
    first = std::max(first, -delta);
    // Row 0 lies at position -delta and the end of the view at mCount - delta. With a distance of
    // -15 and 30 rows, that leaves positions 15 to 44. The case read lies inside both bounds, so
    // the stretch is not empty.
    end = std::min(end, iView->mCount - delta);
    // The value of a position p in the stretch lies at mAtFirst + (p - mFirst).
    kept = SReadStretch{.mStamp = stamp,
                        .mFirst = first,
                        .mCount = static_cast<uint64_t>(end - first),
                        .mAtFirst = iView->mDoubles + (first + delta),
                        .mFirstRow = first + delta,
                        .mView = iView};
}

// Fills the output run by run, looking the column up only when the node changes, and writes one
// value for each position asked for, also for those that have none.
void zo_CCollectionCaseAttribute::GetDoubles(int32_t iFirst, int32_t iCount, double* oValues) const {
    const zo_CCollectionOrder* order = GetCaseLocators();
    auto* self = const_cast<zo_CCollectionCaseAttribute*>(this);
    const zo_CCaseDataNode* node = nullptr;
    const zo_CAttributeReference* column = nullptr;
    zo_CCaseAttribute* values = nullptr;
    int32_t k = 0;
    while (k < iCount) {
        const int32_t i = iFirst + k;
        if (!order || !order->IsValidIndex(i)) {
            oValues[k++] = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        const zo_SCaseLocation& location = order->At(i);
        // The test for k == 0 forces the first lookup even when the first location's node is null
        // like the initial one.
        if (k == 0 || location.node != node) {
            node = location.node;
            column = self->FindColumnReference(location.node);
            zo_CAttribute* attribute = column ? column->GetAttribute() : nullptr;
            values = attribute ? attribute->AsCaseAttribute() : nullptr;
        }
        if (!column) {
            oValues[k++] = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        const int32_t row = location.index;
        const int32_t rows = values ? values->GetCaseCount() : 0;
        // Also taken when the attribute is no case attribute, since rows is then 0.
        if (row < 0 || row >= rows) {
            oValues[k++] = zo_CAttributeValue::kMissingDouble;
            continue;
        }
        // The run of positions that hold the following rows of the same holder, read in one pass: the stale
        // ones are computed in stretches, as reading them one by one would.
        const int32_t n = std::min({iCount - k, rows - row, order->GetRunLength(i)});
        values->GetPreparedDoubles(i, row, n, oValues + k);
        k += n;
    }
}

// Counts how many cases from iFirst on are empty without a break. A case without a column or row
// ends the count, although IsEmpty calls it empty, so the case after the counted ones need not
// hold a value.
int32_t zo_CCollectionCaseAttribute::CountEmptyCasesAt(int32_t iFirst, int32_t iCount) const {
    const zo_CCollectionOrder* order = GetCaseLocators();
    auto* self = const_cast<zo_CCollectionCaseAttribute*>(this);
    int32_t k = 0;
    while (k < iCount) {
        const int32_t i = iFirst + k;
        if (!order || !order->IsValidIndex(i))
            break;
        const zo_SCaseLocation& location = order->At(i);
        const zo_CAttributeReference* column = self->FindColumnReference(location.node);
        zo_CAttribute* attribute = column ? column->GetAttribute() : nullptr;
        const zo_CCaseAttribute* values = attribute ? attribute->AsCaseAttribute() : nullptr;
        const int32_t row = location.index;
        if (!values || row < 0 || row >= values->GetCaseCount())
            break;
        // The run of positions that hold the following rows of the same holder.
        const int32_t n = std::min({iCount - k, values->GetCaseCount() - row, order->GetRunLength(i)});
        const int32_t empty = values->CountEmptyCases(row, n);
        // A run that is empty throughout leads on to the next. A run of 20 empty cases followed by
        // one of 15 whose fifth case is filled gives 24.
        k += empty;
        if (empty < n)
            break;
    }
    return k;
}

// All or nothing: the positions must form one run in one column, since the callers return a single
// pointer for the whole range. On null, oRow is left as it was.
zo_CCaseAttribute* zo_CCollectionCaseAttribute::PrivRunColumn(int32_t iFirst, int32_t iCount,
                                                              int32_t& oRow) const {
    const zo_CCollectionOrder* order = GetCaseLocators();
    if (iCount <= 0 || !order || !order->IsValidIndex(iFirst) || order->GetRunLength(iFirst) < iCount)
        return nullptr;
    const zo_SCaseLocation& location = order->At(iFirst);
    const zo_CAttributeReference* column =
        const_cast<zo_CCollectionCaseAttribute*>(this)->FindColumnReference(location.node);
    zo_CAttribute* attribute = column ? column->GetAttribute() : nullptr;
    zo_CCaseAttribute* values = attribute ? attribute->AsCaseAttribute() : nullptr;
    // Subtracting on the right keeps the sum of index and count from overflowing. With 100 rows
    // and 20 cases, index 80 passes and 81 does not; a count above the number of rows makes the
    // right side negative, which fails too.
    if (!values || location.index < 0 || location.index > values->GetCaseCount() - iCount)
        return nullptr;
    oRow = location.index;
    return values;
}

// Prepares nothing and gives null unless the column has packed doubles, so a caller needs another
// way to read, such as GetDoubles.
const double* zo_CCollectionCaseAttribute::GetDoublesInPlace(int32_t iFirst, int32_t iCount) const {
    int32_t row = 0;
    const zo_CCaseAttribute* values = PrivRunColumn(iFirst, iCount, row);
    const double* packed = values ? values->GetPackedDoubles() : nullptr;
    return packed ? packed + row : nullptr;
}

// Passes the position as well as the row, because stale rows are evaluated for their place in the
// collection.
const double* zo_CCollectionCaseAttribute::GetPreparedDoublesInPlace(int32_t iFirst, int32_t iCount) const {
    int32_t row = 0;
    zo_CCaseAttribute* values = PrivRunColumn(iFirst, iCount, row);
    return values ? values->GetPreparedDoublesInPlace(iFirst, row, iCount) : nullptr;
}

// A formula may yield values of other kinds, so its presence alone answers no. Without columns the
// answer is true.
bool zo_CCollectionCaseAttribute::HoldsOnlyNumbers() const {
    if (HasFormula())
        return false;
    for (int32_t i = 0; i < GetColumnCount(); ++i) {
        const zo_CAttribute* column = GetColumn(i).GetAttribute();
        const zo_CCaseAttribute* values = column ? column->AsCaseAttribute() : nullptr;
        if (values && !values->HoldsOnlyNumbers())
            return false;
    }
    return true;
}

void zo_CCollectionCaseAttribute::GetExtraWord(int32_t iCase, uint16_t& oExtra) const {
    int32_t row;
    // Set first, so that a case without a column gives 0 and not what the caller's variable held.
    oExtra = 0;
    if (zo_CCaseAttribute* column = PrivLocate(iCase, row))
        column->GetExtraWord(row, oExtra);
}

double zo_CCollectionCaseAttribute::GetDoubleWithExtra(int32_t iCase, uint16_t iRequireExtra) const {
    int32_t row;
    zo_CCaseAttribute* column = PrivLocate(iCase, row);
    return column ? column->GetDoubleWithExtra(row, iRequireExtra) : zo_CAttributeValue::kMissingDouble;
}

void zo_CCollectionCaseAttribute::GetText(int32_t iCase, zan_CString& oText) const {
    int32_t row;
    if (zo_CCaseAttribute* column = PrivLocate(iCase, row))
        column->GetText(row, oText);
    else
        oText.Clear();
}

// Clears the output for a case without a column, so that a caller reusing one value for many cases
// does not see the previous case's.
void zo_CCollectionCaseAttribute::GetValue(int32_t iCase, zo_CAttributeValue& oValue) const {
    int32_t row;
    if (zo_CCaseAttribute* column = PrivLocate(iCase, row))
        column->GetValue(row, oValue);
    else
        oValue.Clear();
}

// Like the setters below, this changes nothing for a case without a column and does not report it.
void zo_CCollectionCaseAttribute::SetEmpty(int32_t iCase) {
    int32_t row;
    if (zo_CCaseAttribute* column = PrivLocate(iCase, row))
        column->SetEmpty(row);
}

[[gnu::hot]] void zo_CCollectionCaseAttribute::SetDouble(int32_t iCase, double iValue) {
    int32_t row;
    if (zo_CCaseAttribute* column = PrivLocate(iCase, row))
        column->SetDouble(row, iValue);
}

// Does what SetDouble does for many positions, in the order given, so the last value wins for a
// position listed twice. Column, row count and storage are looked up once per node and kept while
// the node stays the same.
void zo_CCollectionCaseAttribute::SetDoublesAt(const int32_t* iCases, int32_t iCount, const double* iValues) {
    const zo_CCollectionOrder* order = GetCaseLocators();
    const zo_CCaseDataNode* node = nullptr;
    zo_CCaseAttribute* values = nullptr;
    zo_CGenericCaseData* generic = nullptr;
    int32_t rows = 0;
    bool stored = false;
    const uint32_t positions = order ? static_cast<uint32_t>(order->GetCount()) : 0;
    // Positions within one run of consecutive rows of a node map to rows by an offset, without reading
    // their locations.
    int32_t runFirst = 0;
    int32_t runLength = 0;
    zo_CCaseDataNode* runNode = nullptr;
    int32_t runRow = 0;
    for (int32_t k = 0; k < iCount; ++k) {
        const int32_t i = iCases[k];
        // The cast turns negative positions into large ones, so they are skipped with those past
        // the end. Without an order, positions is 0 and everything is skipped.
        if (static_cast<uint32_t>(i) >= positions)
            continue;
        zo_CCaseDataNode* at = runNode;
        // This row holds only if the position lies in the known run; the next test decides that.
        // In a run of 50 from position 100 at row 7, position 120 is row 27, while 90 gives -10,
        // which is huge as unsigned and leads to a new lookup.
        int32_t row = runRow + (i - runFirst);
        if (static_cast<uint32_t>(i - runFirst) >= static_cast<uint32_t>(runLength)) {
            const zo_SCaseLocation& location = order->At(i);
            at = location.node;
            row = location.index;
            runFirst = i;
            // A null node or a negative row gets length 0, so no later position is derived from
            // it.
            runLength = at != nullptr && row >= 0 ? order->GetRunLength(i) : 0;
            runNode = at;
            runRow = row;
        }
        // A missing column also leads here, which covers the first pass, when both nodes may be
        // null.
        if (!values || at != node) {
            node = at;
            const zo_CAttributeReference* column = FindColumnReference(at);
            zo_CAttribute* attribute = column ? column->GetAttribute() : nullptr;
            values = attribute ? attribute->AsCaseAttribute() : nullptr;
            rows = values ? values->GetCaseCount() : 0;
            // Stored values (no formula) have nothing to prepare.
            stored = values && values->GetStoredView();
            const auto* homo = stored ? dynamic_cast<const zo_CHomoCaseAttribute*>(values) : nullptr;
            generic = homo ? homo->GetGenericData() : nullptr;
        }
        if (row < 0 || row >= rows)
            continue;
        // Writes directly into the generic storage without a virtual call. Storing a number keeps
        // that storage in place, so the pointer stays good for the following values.
        if (generic) {
            generic->StoreDouble(row, iValues[k]);
            continue;
        }
        if (!stored) {
            // A row to compute first goes the way SetDouble goes.
            if (values->NeedsPreparing(row)) {
                // This goes through PrivLocate, which computes the stretch of stale rows before
                // the value is stored.
                SetDouble(i, iValues[k]);
                continue;
            }
            // A current row is announced with its position first, just as PrivLocate does.
            values->PrepareCase(i, row);
        }
        values->SetDouble(row, iValues[k]);
    }
}

void zo_CCollectionCaseAttribute::SetExtraWord(int32_t iCase, uint16_t iExtra) {
    int32_t row;
    if (zo_CCaseAttribute* column = PrivLocate(iCase, row))
        column->SetExtraWord(row, iExtra);
}

void zo_CCollectionCaseAttribute::SetText(int32_t iCase, const zan_CString& iText) {
    int32_t row;
    if (zo_CCaseAttribute* column = PrivLocate(iCase, row))
        column->SetText(row, iText);
}

void zo_CCollectionCaseAttribute::SetValue(int32_t iCase, const zo_CAttributeValue& iValue) {
    int32_t row;
    if (zo_CCaseAttribute* column = PrivLocate(iCase, row))
        column->SetValue(row, iValue);
}

// Must match what WriteLevel writes: 1 for the flag, plus the formula if there is one. A formula
// of 40 gives 41, none or an empty one gives 1.
int32_t zo_CCollectionCaseAttribute::GetLevelSize() const {
    return 1 + (HasFormula() ? mFormula->GetStreamSize() : 0);
}

void zo_CCollectionCaseAttribute::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteBool(HasFormula());
    if (HasFormula())
        mFormula->WriteTo(iStream);
}

// Drops the present formula first, so a stream without one leaves none behind. The reads mirror
// WriteLevel: the flag, then the formula only if the flag is set.
void zo_CCollectionCaseAttribute::ReadLevel(zan_CReadStream& iStream) {
    mFormula.reset();
    if (iStream.ReadBool()) {
        mFormula = zo_MFormula::New();
        mFormula->ReadFrom(iStream);
    }
}
