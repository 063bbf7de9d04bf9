// The pre-order walk of an attribute tree, optionally alongside a second tree matched by name.
#include "zo_CRecursiveAttrIterator.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace {

/// Names compared as zan_EqualNoCase does: 'A' to 'Z' lower-cased.
std::string PrivNameKey(const zan_CString& iName) {
    std::string key(iName.View());
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return key;
}

/// Finds attributes of a wide list by name in constant time; the first of equal names wins, as in
/// zo_CAttributeList::Find. Functors only add to the lists they walk, and each addition is entered.
class CNameIndex {
public:
    static constexpr int32_t kWideList = 32;

    explicit CNameIndex(zo_CAttributeList* iList) : mList(iList) {}
    void Find(const zan_CString& iName, zo_CAttributeReference& oReference) {
        if (!mBuilt && mList->GetCount() < kWideList) {
            mList->Find(iName, oReference);
            return;
        }
        if (!mBuilt) {
            for (int32_t i = 0; i < mList->GetCount(); ++i)
                mIndex.emplace(PrivNameKey(mList->GetAt(i)->Name()), mList->GetAt(i));
            mBuilt = true;
        }
        const auto found = mIndex.find(PrivNameKey(iName));
        if (found != mIndex.end())
            oReference = zo_CAttributeReference(mList, found->second);
    }
    void Note(const zo_CAttributeReference& iReference) {
        if (mBuilt && iReference.IsInList(mList) && iReference.GetAttribute() != nullptr)
            mIndex.emplace(PrivNameKey(iReference.GetAttribute()->Name()), iReference.GetAttribute());
    }

private:
    zo_CAttributeList* mList;
    std::unordered_map<std::string, zo_CAttribute*> mIndex;
    bool mBuilt = false;
};

} // namespace

void zo_CRecursiveAttrIterator::PrivWalk(zo_CAttributeList* iList, zo_CAttributeList* iOtherList,
                                         CFunctor& iFunctor) {
    if (!iList)
        return;
    std::optional<CNameIndex> index;
    if (iOtherList)
        index.emplace(iOtherList);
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
