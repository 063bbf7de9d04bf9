// The pre-order walk of an attribute tree, optionally alongside a second tree matched by name.
#include "zo_CRecursiveAttrIterator.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

/// 'A' to 'Z' lower-cased, as zan_EqualNoCase compares names.
char PrivFolded(char iChar) {
    return iChar >= 'A' && iChar <= 'Z' ? static_cast<char>(iChar + 32) : iChar;
}

std::uint64_t PrivNameHash(std::string_view iName) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : iName)
        hash = (hash ^ static_cast<unsigned char>(PrivFolded(c))) * 0x100000001b3ULL;
    return hash;
}

bool PrivSameName(std::string_view iA, std::string_view iB) {
    if (iA.size() != iB.size())
        return false;
    for (std::size_t i = 0; i < iA.size(); ++i)
        if (PrivFolded(iA[i]) != PrivFolded(iB[i]))
            return false;
    return true;
}

/// Finds attributes of a wide list by name in constant time; the first of equal names wins, as in
/// zo_CAttributeList::Find. Functors only add to the lists they walk, and each addition is entered. The
/// attributes are kept in one open-addressed table by the hash of their folded names, so that entering
/// one allocates nothing.
class CNameIndex {
public:
    static constexpr int32_t kWideList = 32;

    /// iWalked: the attributes of the list walked beside this one. A list that starts smaller is mostly
    /// being filled from it, so that the table is made for that many at once rather than grown step by step.
    CNameIndex(zo_CAttributeList* iList, int32_t iWalked) : mList(iList), mWalked(iWalked) {}
    void Find(const zan_CString& iName, zo_CAttributeReference& oReference) {
        if (!mBuilt && mList->GetCount() < kWideList) {
            mList->Find(iName, oReference);
            return;
        }
        if (!mBuilt) {
            PrivReserve(static_cast<std::size_t>(std::max(mList->GetCount(), mWalked)));
            for (int32_t i = 0; i < mList->GetCount(); ++i)
                PrivEnter(mList->GetAt(i));
            mBuilt = true;
        }
        const std::string_view name = iName.View();
        const std::uint64_t hash = PrivNameHash(name);
        const std::size_t mask = mSlots.size() - 1;
        for (std::size_t at = hash & mask; mSlots[at].mAttribute != nullptr; at = (at + 1) & mask) {
            if (mSlots[at].mHash == hash && PrivSameName(mSlots[at].mAttribute->Name().View(), name)) {
                oReference = zo_CAttributeReference(mList, mSlots[at].mAttribute);
                return;
            }
        }
    }
    void Note(const zo_CAttributeReference& iReference) {
        if (mBuilt && iReference.IsInList(mList) && iReference.GetAttribute() != nullptr)
            PrivEnter(iReference.GetAttribute());
    }

private:
    struct SSlot {
        std::uint64_t mHash = 0;
        zo_CAttribute* mAttribute = nullptr;
    };

    // Room for iCount attributes at most half full.
    void PrivReserve(std::size_t iCount) {
        std::size_t size = 64;
        while (size < 2 * iCount)
            size *= 2;
        if (size <= mSlots.size())
            return;
        std::vector<SSlot> old(size);
        old.swap(mSlots);
        for (const SSlot& slot : old)
            if (slot.mAttribute != nullptr)
                PrivPlace(slot);
    }
    void PrivPlace(const SSlot& iSlot) {
        const std::size_t mask = mSlots.size() - 1;
        std::size_t at = iSlot.mHash & mask;
        while (mSlots[at].mAttribute != nullptr)
            at = (at + 1) & mask;
        mSlots[at] = iSlot;
    }
    // Enters the attribute unless an earlier one has its name.
    void PrivEnter(zo_CAttribute* iAttribute) {
        PrivReserve(mCount + 1);
        const std::string_view name = iAttribute->Name().View();
        const std::uint64_t hash = PrivNameHash(name);
        const std::size_t mask = mSlots.size() - 1;
        std::size_t at = hash & mask;
        for (; mSlots[at].mAttribute != nullptr; at = (at + 1) & mask)
            if (mSlots[at].mHash == hash && PrivSameName(mSlots[at].mAttribute->Name().View(), name))
                return;
        mSlots[at] = {hash, iAttribute};
        ++mCount;
    }

    zo_CAttributeList* mList;
    int32_t mWalked;
    std::vector<SSlot> mSlots;
    std::size_t mCount = 0;
    bool mBuilt = false;
};

} // namespace

void zo_CRecursiveAttrIterator::PrivWalk(zo_CAttributeList* iList, zo_CAttributeList* iOtherList,
                                         CFunctor& iFunctor) {
    if (!iList)
        return;
    std::optional<CNameIndex> index;
    if (iOtherList)
        index.emplace(iOtherList, iList->GetCount());
    // By index, so that a functor may add to the lists while they are walked.
    for (int32_t i = 0; i < iList->GetCount(); ++i) {
        zo_CAttribute* attribute = iList->GetAt(i);
        const zo_CAttributeReference reference(iList, attribute);
        zo_CAttributeReference other;
        if (index)
            index->Find(attribute->Name(), other);
        iFunctor.Apply(*iList, reference, iOtherList, other);
        if (index)
            index->Note(other);
        if (!iFunctor.ShouldDescend(reference))
            continue;
        if (zo_CAttributeList* sub = attribute->GetSubAttributes()) {
            zo_CAttributeList* otherSub =
                other.IsResolved() ? other.GetAttribute()->GetSubAttributes() : nullptr;
            PrivWalk(sub, otherSub, iFunctor);
        }
    }
}
