// zo_CInspectedCase: the case an inspector shows, kept on its case while cases come and go.
#include "zo_CInspectedCase.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "framework/core/zan_CRunSet.h"

#include <algorithm>

// Keeps one row of a node's cases current while the user steps through them and while the node
// reports changes. Next, Previous, Revalidate and ReceiveNotification each work out a target row
// and hand it to SetIndex, which stores and broadcasts it. The starting row goes to the base class
// as given, without a range check or a broadcast. The node can be null, and the methods that need
// it test for that first.
zo_CInspectedCase::zo_CInspectedCase(zo_CCaseDataNode* iNode, std::int32_t iIndex)
    : zo_CCase(iNode, iIndex, true) {}

zo_CInspectedCase::~zo_CInspectedCase() = default;

void zo_CInspectedCase::SetIndex(std::int32_t iIndex) {
    if (iIndex == GetRow())
        return;
    // The row is stored before the broadcast, so a listener that reads GetIndex in response gets
    // the new row.
    SetRow(iIndex);
    BroadcastCode(kIndexChanged);
}

bool zo_CInspectedCase::HasNext() const {
    // On the blank case at -1 the test becomes 0 < count, so Next can step from there onto the
    // first case.
    return GetHolder() != nullptr && GetRow() + 1 < GetHolder()->GetCaseCount();
}

void zo_CInspectedCase::Next(bool iSelectedOnly) {
    if (!HasNext())
        return;
    zo_CCaseDataNode* node = GetHolder();
    std::int32_t target = GetRow() + 1;
    if (iSelectedOnly) {
        const zan_CRunSet* selection = node->GetSelection();
        const std::int32_t last = node->GetCaseCount() - 1;
        // The last row is the fallback. With ten cases and rows 5 and 8 selected, a move from 2
        // goes to 5, and a move from 8 goes to 9.
        target = last;
        if (selection != nullptr && !selection->IsEmpty()) {
            const std::int32_t found = selection->FirstFrom(GetRow() + 1);
            if (found != selection->GetEndValue() && found >= 0 && found < last)
                target = found;
        }
    }
    SetIndex(target);
}

void zo_CInspectedCase::Previous(bool iSelectedOnly) {
    if (!HasPrevious())
        return;
    std::int32_t target = GetRow() - 1;
    if (iSelectedOnly && GetHolder() != nullptr) {
        const zan_CRunSet* selection = GetHolder()->GetSelection();
        target = 0;
        if (selection != nullptr && !selection->IsEmpty()) {
            const std::int32_t found = selection->LastUpTo(GetRow() - 1);
            if (found != selection->GetEndValue() && found > 0 && found < GetRow())
                target = found;
        }
    }
    SetIndex(target);
}

void zo_CInspectedCase::Revalidate() {
    zo_CCaseDataNode* node = GetHolder();
    if (node != nullptr && node->IsValidCaseIndex(GetRow()))
        return;
    const std::int32_t count = node != nullptr ? node->GetCaseCount() : 0;
    if (count <= 0)
        SetIndex(-1);
    else if (GetRow() >= count)
        SetIndex(count - 1);
    else
        SetIndex(0);
}

bool zo_CInspectedCase::IsAttached() const {
    const zo_CCaseDataNode* node = GetHolder();
    if (node == nullptr)
        return false;
    return GetRow() == -1 || node->IsValidCaseIndex(GetRow());
}

std::unique_ptr<zo_CAttributeIterator> zo_CInspectedCase::NewAttributeIterator() {
    zo_CCaseDataNode* node = GetHolder();
    if (node == nullptr)
        return nullptr;
    if (node->IsValidCaseIndex(GetRow()))
        return zo_CCase::NewAttributeIterator();
    return node->NewAttributeIterator();
}

void zo_CInspectedCase::ReceiveNotification(zan_CNotification& ioNotification) {
    // A notification of another class leaves first and count at 0, which turns the row arithmetic
    // for insertions and removals below into no move.
    const auto* change = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification);
    const std::int32_t first = change != nullptr ? change->GetFirst() : 0;
    const std::int32_t count = change != nullptr ? change->GetCount() : 0;
    const std::int32_t index = GetRow();
    switch (ioNotification.GetCode()) {
    case zo_kAttributesReplaced:
        SetIndex(-1);
        NotifyThing(zo_kThingDetached);
        break;
    case zo_kCasesInserted:
        // Two cases inserted at 3 push row 5 to 7; inserted at 6 they leave it alone.
        if (first <= index)
            SetIndex(index + count);
        Revalidate();
        break;
    case zo_kSourceChanged:
    case zo_kSourceRemoved:
        Revalidate();
        break;
    case zo_kCasesRemoved:
        if (index == -1 || index < first)
            break;
        if (index < first + count) {
            zo_CCaseDataNode* node = GetHolder();
            std::int32_t j = node != nullptr ? std::min(node->GetCaseCount() - 1, index) : -1;
            if (node == nullptr || !node->IsValidCaseIndex(j))
                j = -1;
            SetIndex(j);
            // SetIndex stays silent when the row number is unchanged, although another case now
            // stands there, so the thing's listeners are told in either event.
            NotifyThing(kIndexChanged);
        } else {
            // The whole removed range lies before the row: with rows 2 to 4 gone, row 9 becomes 6.
            SetIndex(index - count);
        }
        break;
    default:
        zo_CCase::ReceiveNotification(ioNotification);
        break;
    }
}
