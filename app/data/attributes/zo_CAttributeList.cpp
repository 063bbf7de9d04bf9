// An owner's ordered list of attributes.
#include "zo_CAttributeList.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeArchiver.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

#include <vector>

// Keeps an owner's attributes in order, finds them by name or address, and streams them through
// the attribute archiver. Adding, removing and reading move the structure stamp, so a walk in
// progress can notice the change. Searches answer with a reference that pairs the attribute with
// the list holding it, which may be a composite's sub-list. The iterator holds only a position, so
// it sees the list as it is at each step.
zo_CAttributeList::zo_CAttributeList(const zo_CAttributeList& iOther)
    : zan_MStreamable(iOther), mOwner(nullptr) {
    mAttributes.reserve(iOther.mAttributes.size());
    // Kinds that are never copied (collection attributes) clone to null and are left out.
    for (const auto& attribute : iOther.mAttributes)
        if (std::unique_ptr<zo_CAttribute> clone = attribute->Clone())
            mAttributes.push_back(std::move(clone));
}

// An empty list goes without moving the stamp, since no walk can have found anything in it.
zo_CAttributeList::~zo_CAttributeList() {
    if (!mAttributes.empty())
        zo_CAttribute::NoteStructureChange();
}

void zo_CAttributeList::SetOwner(zo_MAttributeOwner* iOwner) {
    mOwner = iOwner;
    for (auto& attribute : mAttributes)
        attribute->SetOwner(iOwner);
}

zo_CAttribute* zo_CAttributeList::Add(std::unique_ptr<zo_CAttribute> iAttribute) {
    zo_CAttribute::NoteStructureChange();
    iAttribute->SetOwner(mOwner);
    auto position = mAttributes.end();
    // With A, B and two keep-last attributes K1, K2 in the list, a plain C steps back over K2 and
    // K1 and lands before K1; a keep-last one skips the loop and goes to the end.
    if (!(iAttribute->GetFlags() & zo_CAttribute::kAttrKeepLast)) {
        while (position != mAttributes.begin() &&
               ((*(position - 1))->GetFlags() & zo_CAttribute::kAttrKeepLast))
            --position;
    }
    return mAttributes.insert(position, std::move(iAttribute))->get();
}

zo_CAttribute* zo_CAttributeList::InsertBefore(const zo_CAttributeReference& iBefore,
                                               std::unique_ptr<zo_CAttribute> iAttribute) {
    zo_CAttributeList* list = iBefore.GetList();
    // The search runs in the reference's own list, and the attribute is inserted there. IndexOf
    // compares addresses only, so a reference whose attribute has left that list gives -1 and
    // falls back to Add.
    const int32_t index = list ? list->IndexOf(iBefore.GetAttribute()) : -1;
    if (index < 0)
        return Add(std::move(iAttribute));
    zo_CAttribute::NoteStructureChange();
    iAttribute->SetOwner(mOwner);
    return list->mAttributes.insert(list->mAttributes.begin() + index, std::move(iAttribute))->get();
}

// Looks in this list whatever list the reference names. The attribute handed back keeps its owner
// pointer until someone calls SetOwner on it.
std::unique_ptr<zo_CAttribute> zo_CAttributeList::Remove(const zo_CAttributeReference& iReference) {
    const int32_t index = IndexOf(iReference.GetAttribute());
    if (index < 0)
        return nullptr;
    zo_CAttribute::NoteStructureChange();
    // Moved out first, because erase destroys whatever the slot still holds.
    std::unique_ptr<zo_CAttribute> attribute = std::move(mAttributes[index]);
    mAttributes.erase(mAttributes.begin() + index);
    return attribute;
}

void zo_CAttributeList::Delete(const zo_CAttributeReference& iReference) {
    (void)Remove(iReference);
}

void zo_CAttributeList::DeleteAll() {
    zo_CAttribute::NoteStructureChange();
    mAttributes.clear();
}

int32_t zo_CAttributeList::IndexOf(const zo_CAttribute* iAttribute) const {
    for (size_t i = 0; i < mAttributes.size(); ++i)
        if (mAttributes[i].get() == iAttribute)
            return static_cast<int32_t>(i);
    return -1;
}

bool zo_CAttributeList::Contains(const zo_CAttribute* iAttribute) const {
    return IndexOf(iAttribute) >= 0;
}

bool zo_CAttributeList::Contains(const zo_CAttributeReference& iReference) const {
    if (!iReference.IsResolved())
        return false;
    // A reference that names this list is settled here, without descending; otherwise each
    // composite's sub-list asks itself the same question.
    if (iReference.GetList() == this)
        return Contains(iReference.GetAttribute());
    for (const auto& attribute : mAttributes)
        if (const zo_CAttributeList* sub = attribute->GetSubAttributes(); sub && sub->Contains(iReference))
            return true;
    return false;
}

bool zo_CAttributeList::Find(const zan_CString& iName, zo_CAttributeReference& oReference) {
    for (auto& attribute : mAttributes) {
        if (attribute->NameEquals(iName)) {
            oReference = zo_CAttributeReference(this, attribute.get());
            return true;
        }
    }
    return false;
}

namespace {

// Visits a whole list before the sub-lists of its composites. For a list of A (a composite holding
// X) and B the order is A, B, X, so B wins over an X of the same name.
template <class Match>
bool FindBreadthFirst(zo_CAttributeList* iList, zo_CAttributeReference& oReference, const Match& iMatch) {
    // A vector read from the front keeps the breadth-first order without a deque's allocations.
    std::vector<zo_CAttributeList*> queue;
    queue.reserve(8);
    queue.push_back(iList);
    // Walks by index because push_back inside the loop may reallocate the queue and would
    // invalidate iterators.
    for (size_t next = 0; next < queue.size(); ++next) {
        zo_CAttributeList* list = queue[next];
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            zo_CAttribute* attribute = list->GetAt(i);
            if (iMatch(*attribute)) {
                oReference = zo_CAttributeReference(list, attribute);
                return true;
            }
            if (zo_CAttributeList* sub = attribute->GetSubAttributes())
                queue.push_back(sub);
        }
    }
    return false;
}

} // namespace

bool zo_CAttributeList::FindRecursive(const zan_CString& iName, zo_CAttributeReference& oReference) {
    return FindBreadthFirst(this, oReference, [&](const zo_CAttribute& a) { return a.NameEquals(iName); });
}

bool zo_CAttributeList::FindRecursive(const zo_CAttribute* iAttribute, zo_CAttributeReference& oReference) {
    // Compares addresses without looking into iAttribute, so a null pointer simply finds nothing.
    return FindBreadthFirst(this, oReference, [&](const zo_CAttribute& a) { return &a == iAttribute; });
}

bool zo_CAttributeList::FindByNameOf(const zo_CAttributeReference& iReference,
                                     zo_CAttributeReference& oReference) {
    // Uses the attribute's current name, not the one stored in the reference, and searches this
    // level only.
    return iReference.GetAttribute() && Find(iReference.GetAttribute()->Name(), oReference);
}

void zo_CAttributeList::Validate() {
    for (auto& attribute : mAttributes)
        attribute->Validate();
}

int32_t zo_CAttributeList::GetLevelSize() const {
    // Four bytes for the count that WriteLevel puts first.
    int32_t size = 4;
    for (const auto& attribute : mAttributes)
        size += zo_CAttributeArchiver::Instance().GetWrittenSize(*attribute);
    return size;
}

void zo_CAttributeList::WriteLevel(zan_CWriteStream& iStream) const {
    // The count is of the entries actually written, so that a reader never runs short.
    auto& archiver = zo_CAttributeArchiver::Instance();
    int32_t count = 0;
    for (const auto& attribute : mAttributes)
        if (archiver.IsRegistered(attribute->GetArchiveID()))
            ++count;
    iStream.WriteInt32(count);
    for (const auto& attribute : mAttributes)
        archiver.WriteAttribute(iStream, *attribute);
}

void zo_CAttributeList::ReadLevel(zan_CReadStream& iStream) {
    DeleteAll();
    const int32_t count = iStream.ReadInt32();
    // Declared outside the try so that the handler can tell a failure within an entry from one
    // after the last. The count is read before the try, so an error there passes through
    // unchanged.
    int32_t entries = 0;
    try {
        for (; entries < count; ++entries) {
            std::unique_ptr<zo_CAttribute> attribute;
            zo_CAttributeArchiver::Instance().ReadAttribute(iStream, this, attribute);
            // An entry of an unknown kind comes back null: it counts as read but adds nothing, so
            // the list may end up shorter than the count. Entries read before a failure stay in
            // the list.
            if (attribute) {
                zo_CAttribute::NoteStructureChange();
                mAttributes.push_back(std::move(attribute));
            }
        }
    } catch (const std::exception&) {
        if (entries < count)
            throw zan_XFormatError("Error reading attribute list!");
        throw;
    }
}

bool zo_CAttributeIterator::GetCurrent(zo_CAttributeReference& oReference) const {
    // The test uses the list's present count, so a list that shrinks during the walk ends it
    // instead of being read out of range.
    if (IsDone()) {
        oReference = zo_CAttributeReference();
        return false;
    }
    oReference = zo_CAttributeReference(mList, mList->GetAt(mPosition));
    return true;
}

bool zo_CAttributeIterator::First(zo_CAttributeReference& oReference) {
    mPosition = 0;
    return GetCurrent(oReference);
}

bool zo_CAttributeIterator::Next(zo_CAttributeReference& oReference) {
    // Steps before reading. Removing the current attribute moves its successor into this position,
    // so a following Next passes over that successor.
    ++mPosition;
    return GetCurrent(oReference);
}
