// The cases of a collection, kept in one or more homogeneous case arrays.
#include "zo_CCollectionCases.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCollectionCaseAttribute.h"
#include "app/data/attributes/zo_CCollectionCompositeAttr.h"
#include "app/data/zo_MFormula.h"
#include "app/data/attributes/zo_MCollectionAttribute.h"
#include "zo_UCaseDataVector.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {

// Keeps the cases of a collection as rows of one or more holders, with mOrder naming the holder
// and row of each case, while a collection attribute links to its column in the holders that have
// one. An edit has to keep three things in step: the holder's rows, the row numbers of its later
// cases, and the entries of the order. The rows of one holder go up with the case order, which row
// searches, removals and the streamed form rely on. With a single holder case i is row i, and many
// methods then take a shorter path.
bool HasFormulaAttribute(const zo_CAttributeList& iList) {
    for (int32_t i = 0; i < iList.GetCount(); ++i) {
        const zo_CAttribute* attribute = iList.GetAt(i);
        if (attribute->HasFormula())
            return true;
        if (const zo_CAttributeList* members = attribute->GetSubAttributes();
            members && HasFormulaAttribute(*members))
            return true;
    }
    return false;
}

zo_MCollectionAttribute* CollectionAttributeOf(const zo_CAttributeReference& iReference) {
    zo_CAttribute* attribute = iReference.GetAttribute();
    return attribute ? attribute->AsCollectionAttribute() : nullptr;
}

void ForEachCollectionCaseAttribute(zo_CAttributeList& iList,
                                    const std::function<void(zo_CCollectionCaseAttribute&)>& iFunction) {
    for (int32_t i = 0; i < iList.GetCount(); ++i) {
        zo_CAttribute* attribute = iList.GetAt(i);
        if (auto* plain = dynamic_cast<zo_CCollectionCaseAttribute*>(attribute))
            iFunction(*plain);
        else if (zo_CAttributeList* sub = attribute->GetSubAttributes())
            ForEachCollectionCaseAttribute(*sub, iFunction);
    }
}

/** How a node keeps its values of one attribute from a case on: in the next rows of a column, from the case's
 * row in it, or not at all (every one empty); the stretch's length is at most a given number. */
struct SColumnStretch {
    zo_CCaseAttribute* mColumn = nullptr;
    int32_t mRow = -1;
    int32_t mLength = 0;
    // Set when the whole stretch is known to read as empty. The default state, with a length of 0,
    // says instead that nothing is known and the values must be fetched case by case.
    bool mNoValues = false;
};

/** The stretch of collection cases or of an array at the case, for a plain attribute; a length of 0 when the
 * node keeps the values some other way (a formula, another kind of node). */
SColumnStretch ColumnStretchAt(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iReference,
                               int32_t iCase, int32_t iMost) {
    SColumnStretch stretch;
    zo_CAttribute* attribute = iReference.GetAttribute();
    if (!attribute || attribute->HasFormula())
        return stretch;
    auto* cases = dynamic_cast<zo_CCollectionCases*>(&iNode);
    if (!cases && !dynamic_cast<zo_CHomoCaseArray*>(&iNode))
        return stretch;
    // Without a column of its own (a composite), every case reads as empty.
    if (!iNode.IsValidCaseIndex(iCase) || !iNode.HasAttribute(iReference) || !attribute->AsCaseAttribute()) {
        // A case past the end, or an attribute the node lacks, reads as empty for the whole length
        // asked for. A negative case gives a length of 0, which sends the caller to the slow way.
        stretch.mNoValues = iCase >= 0;
        stretch.mLength = iCase >= 0 ? iMost : 0;
        return stretch;
    }
    int32_t length = iNode.GetCaseCount() - iCase;
    if (cases) {
        auto* collection = dynamic_cast<zo_CCollectionCaseAttribute*>(attribute);
        if (!collection)
            return stretch;
        const zo_CCollectionOrder& order = cases->GetOrder();
        const zo_SCaseLocation& location = order.At(iCase);
        const zo_CAttributeReference* part = collection->FindColumnReference(location.node);
        const zo_CAttribute* column = part ? part->GetAttribute() : nullptr;
        // The column of a holder may carry a formula even where the collection attribute does not,
        // so it is tested separately; its values have to be asked for and cannot be taken as rows.
        if (column && column->HasFormula())
            return stretch;
        stretch.mColumn = column ? const_cast<zo_CAttribute*>(column)->AsCaseAttribute() : nullptr;
        stretch.mRow = location.index;
        // Within a run of the order, consecutive cases are consecutive rows of one holder, so a
        // single column and start row describe all of them. The stretch cannot go past that run.
        length = order.GetRunLength(iCase);
        // A row outside the column makes this one case read as empty. The length drops to 1
        // because nothing has been learned about the cases after it.
        if (stretch.mColumn && (stretch.mRow < 0 || stretch.mRow >= stretch.mColumn->GetCaseCount())) {
            stretch.mColumn = nullptr;
            length = 1;
        }
    } else {
        stretch.mColumn = attribute->AsCaseAttribute();
        stretch.mRow = iCase;
    }
    // The column may end before the run does. For a case at row 2 with a run of 4, a column of 5
    // cases and iMost 10, the length is min(4, 5 - 2) = 3.
    if (stretch.mColumn)
        length = std::min(length, stretch.mColumn->GetCaseCount() - stretch.mRow);
    stretch.mNoValues = !stretch.mColumn;
    stretch.mLength = std::max(0, std::min(iMost, length));
    return stretch;
}

/** Whether every entry of the order names a key of the map, with a row of its own. */
template <typename Map> bool EveryEntryNamesOneOf(const zo_CCollectionOrder& iOrder, const Map& iNodes) {
    // Remembers the node found last, so that a long stretch of entries from one holder costs one
    // map lookup and not one per case.
    const zo_CCaseDataNode* known = nullptr;
    for (int32_t p = 0; p < iOrder.GetCount(); ++p) {
        const zo_SCaseLocation& location = iOrder.At(p);
        if (known && location.node == known && location.index >= 0)
            continue;
        if (location.index < 0 || !iNodes.contains(location.node))
            return false;
        known = location.node;
    }
    return true;
}

} // namespace

// --- walk functors -------------------------------------------------------------------------------------

void zo_CCollectionCases::CCopyAttributes::Apply(zo_CAttributeList&, const zo_CAttributeReference& iReference,
                                                 zo_CAttributeList* iOtherList,
                                                 zo_CAttributeReference& ioOther) {
    // Adds an attribute only where the other side has a list but no counterpart yet; an attribute
    // that is already there is left as it is.
    if (!iOtherList || ioOther.IsResolved() || !Accepts(iReference))
        return;
    const zo_CAttribute& model = *iReference.GetAttribute();
    std::unique_ptr<zo_CAttribute> copy;
    if (model.GetSubAttributes())
        copy = mDestination.NewCompositeAttribute();
    else
        copy = mDestination.NewCaseAttribute();
    copy->CopyFrom(model);
    zo_CAttribute* added = iOtherList->Add(std::move(copy));
    // Hands the new attribute back through ioOther. The functors that run after this one on the
    // same pair, for the flags and the column links, find their target through it.
    ioOther = zo_CAttributeReference(iOtherList, added);
}

bool zo_CCollectionCases::CCopyCommonAttributes::Accepts(const zo_CAttributeReference& iReference) {
    // Only an attribute with a column in every holder is taken, so an array made this way has the
    // structure the holders share.
    return mSource.IsOwnAttribute(iReference);
}

bool zo_CCollectionCases::CCopyAttributesToArray::Accepts(const zo_CAttributeReference& iReference) {
    return CCopyCommonAttributes::Accepts(iReference) && ShouldDescend(iReference);
}

bool zo_CCollectionCases::CCopyAttributesToArray::ShouldDescend(const zo_CAttributeReference& iReference) {
    const int32_t internal = zo_CAttribute::kAttrNotData | zo_CAttribute::kAttrNotInTable;
    // Either flag is enough to keep an attribute out, and as Accepts asks here too, the same test
    // decides both on copying and on going down into members.
    return (iReference.GetAttribute()->GetFlags() & internal) == 0;
}

void zo_CCollectionCases::CCopyAttributesFromArray::Apply(zo_CAttributeList& iList,
                                                          const zo_CAttributeReference& iReference,
                                                          zo_CAttributeList* iOtherList,
                                                          zo_CAttributeReference& ioOther) {
    if (!ioOther.IsResolved()) {
        CCopyAttributes::Apply(iList, iReference, iOtherList, ioOther);
        return;
    }
    zo_CAttribute* source = iReference.GetAttribute();
    zo_CAttribute* target = ioOther.GetAttribute();
    // An attribute that exists on both sides takes over the formula only while the collection has
    // no cases, so values already held are not replaced by computed ones. The formula is cloned,
    // which leaves the source with its own.
    if (mDestination.GetCaseCount() == 0 && source->HasFormula() && !target->HasFormula() &&
        source->GetFormula())
        target->SetFormula(source->GetFormula()->Clone());
}

bool zo_CCollectionCases::CCopyComputedAttributes::Accepts(const zo_CAttributeReference& iReference) {
    return mSource.HasAttributeFormula(iReference);
}

void zo_CCollectionCases::CCopyComputedAttributes::Apply(zo_CAttributeList& iList,
                                                         const zo_CAttributeReference& iReference,
                                                         zo_CAttributeList* iOtherList,
                                                         zo_CAttributeReference& ioOther) {
    // Noted before the copy, because the copy resolves ioOther and afterwards a new attribute
    // could not be told from one that was there already.
    const bool missing = !ioOther.IsResolved() && Accepts(iReference);
    CCopyAttributes::Apply(iList, iReference, iOtherList, ioOther);
    if (!missing || !ioOther.IsResolved())
        return;
    // The new column starts without rows and must get one for each case of the array, or its rows
    // would not line up with those of the other columns.
    if (zo_CCaseAttribute* column = ioOther.GetAttribute()->AsCaseAttribute())
        column->InsertCases(column->GetCaseCount(), mDestination.GetCaseCount());
    // Links the new column to the collection attribute it was copied from, so that the cases of
    // this holder are read through it.
    if (zo_MCollectionAttribute* collection = CollectionAttributeOf(iReference))
        collection->AddColumn(ioOther);
}

void zo_CCollectionCases::CCopyAttributeFlags::Apply(zo_CAttributeList&,
                                                     const zo_CAttributeReference& iReference,
                                                     zo_CAttributeList*, zo_CAttributeReference& ioOther) {
    if (!ioOther.IsResolved())
        return;
    const int32_t from = iReference.GetAttribute()->GetFlags();
    zo_CAttribute* target = ioOther.GetAttribute();
    // The two internal flags add up: once any source has set one, it stays set on the target.
    int32_t flags =
        target->GetFlags() | (from & (zo_CAttribute::kAttrNotData | zo_CAttribute::kAttrNotInTable));
    const int32_t placement = zo_CAttribute::kAttrGeometry | zo_CAttribute::kAttrKeepLast;
    // The placement flags are taken as a pair, and only by a target that has neither. A target
    // with kAttrKeepLast keeps just that when the source has kAttrGeometry.
    if ((flags & placement) == 0)
        flags |= from & placement;
    target->SetFlags(flags);
}

void zo_CCollectionCases::CAddArrayReferences::Apply(zo_CAttributeList&,
                                                     const zo_CAttributeReference& iReference,
                                                     zo_CAttributeList*, zo_CAttributeReference& ioOther) {
    zo_MCollectionAttribute* collection = CollectionAttributeOf(ioOther);
    // The test against a column already listed lets the walk run again over the same holder
    // without linking it twice.
    if (collection && !collection->ContainsColumn(iReference))
        collection->AddColumn(iReference);
}

void zo_CCollectionCases::CCopyFromHomoCaseArray::Apply(zo_CAttributeList& iList,
                                                        const zo_CAttributeReference& iReference,
                                                        zo_CAttributeList* iOtherList,
                                                        zo_CAttributeReference& ioOther) {
    // The copy has to come first: it creates the missing attribute and resolves ioOther, which the
    // flags and the column link then work on.
    mCopy.Apply(iList, iReference, iOtherList, ioOther);
    mFlags.Apply(iList, iReference, iOtherList, ioOther);
    if (mAddParts)
        mParts.Apply(iList, iReference, iOtherList, ioOther);
}

void zo_CCollectionCases::CEvaluateAllFormulas::Apply(zo_CAttributeList&,
                                                      const zo_CAttributeReference& iReference,
                                                      zo_CAttributeList*, zo_CAttributeReference&) {
    if (auto* attribute = dynamic_cast<zo_CCollectionCaseAttribute*>(iReference.GetAttribute()))
        attribute->PreEvaluateAll();
}

// --- construction ---------------------------------------------------------------------------------------

zo_CCollectionCases::zo_CCollectionCases(const zo_CCollectionCases& iOther) : zo_CCaseDataHolder() {
    // The base is built empty and the attribute list is not copied as such: attributes arrive with
    // each holder copy that CopyCasesFrom adopts. A source without cases therefore gives neither
    // holders nor attributes.
    zan_CRunSet all;
    all.SetAll(iOther.GetCaseCount());
    CopyCasesFrom(iOther, all);
}

zo_CCollectionCases::~zo_CCollectionCases() {
    // The parts point into the children: drop the attributes' links before the children go.
    GetAttributeList()->DeleteAll();
    // Borrowed holders belong to another collection. They are released, not deleted, so that
    // clearing the vector does not destroy them under their owner.
    if (mBorrowsHolders)
        for (auto& child : mHolders)
            (void)child.release();
    mHolders.clear();
}

std::unique_ptr<zo_CAttribute> zo_CCollectionCases::NewCaseAttribute() {
    return std::make_unique<zo_CCollectionCaseAttribute>(this, &mOrder);
}

std::unique_ptr<zo_CCompositeAttribute> zo_CCollectionCases::NewCompositeAttribute() {
    return std::make_unique<zo_CCollectionCompositeAttr>(this, &mOrder);
}

// --- queries --------------------------------------------------------------------------------------------

void zo_CCollectionCases::GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const {
    mOrder.GetLocation(iCase, oLocation);
}

bool zo_CCollectionCases::IsOwnAttribute(const zo_CAttributeReference& iReference) const {
    const zo_MCollectionAttribute* collection = CollectionAttributeOf(iReference);
    // Equal counts mean that every holder has a column for it. Without any holder the counts are 0
    // and 0, so each collection attribute passes.
    return collection && collection->GetColumnCount() == GetHolderCount();
}

bool zo_CCollectionCases::AreAllAttributesOwn() const {
    const zo_CAttributeList* list = GetAttributeList();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (!IsOwnAttribute(zo_CAttributeReference(const_cast<zo_CAttributeList*>(list), list->GetAt(i))))
            return false;
    return true;
}

bool zo_CCollectionCases::IsValidCaseValue(int32_t iCase, const zo_CAttributeReference& iReference) const {
    if (!HasAttribute(iReference) || !IsValidCaseIndex(iCase))
        return false;
    const zo_MCollectionAttribute* collection = CollectionAttributeOf(iReference);
    // A case can be valid while its value is not: its holder may lack the column although other
    // holders have it.
    return collection && collection->HasColumnForHolder(mOrder.At(iCase).node);
}

bool zo_CCollectionCases::FindAttributeObject(const zo_CAttribute* iAttribute,
                                              zo_CAttributeReference& oReference) {
    return GetAttributeList()->FindRecursive(iAttribute, oReference);
}

int32_t zo_CCollectionCases::PrivIndexOfHolder(const zo_CCaseDataNode* iHolder) const {
    for (size_t i = 0; i < mHolders.size(); ++i)
        if (mHolders[i].get() == iHolder)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t zo_CCollectionCases::PrivRowBefore(const zo_CCaseDataNode* iHolder, int32_t iPosition) const {
    const int32_t n = GetCaseCount();
    // With one holder its rows are the cases, so the clamped position is the row itself and no
    // search is needed.
    if (mHolders.size() == 1)
        return std::clamp(iPosition, 0, n);
    // The child's rows follow the order: the nearest entry of the child on either side gives the row, so
    // the search ends after the distance to it (or to an end of the order), not after a scan from the start.
    const int32_t at = std::clamp(iPosition, 0, n);
    // Looks outwards from the position in both directions at once. For the order A0 B0 A1 B1 and
    // position 3, holder A: entry 3 is B's, entry 2 is A's row 1, so the answer is 2. Reaching the
    // end means that no later case is A's, so its row count is returned; reaching the start means
    // that no earlier one is, which gives 0.
    for (int32_t before = at - 1, after = at;; --before, ++after) {
        if (after >= n)
            return iHolder->GetCaseCount();
        if (mOrder.At(after).node == iHolder)
            return mOrder.At(after).index;
        if (before < 0)
            return 0;
        if (mOrder.At(before).node == iHolder)
            return mOrder.At(before).index + 1;
    }
}

zo_CHomoCaseArray* zo_CCollectionCases::FindBestHolder(const zo_CCaseDataNode* iHolder,
                                                       int32_t& oDistance) const {
    zo_CHomoCaseArray* best = nullptr;
    int32_t bestDistance = std::numeric_limits<int32_t>::max();
    if (iHolder) {
        for (const auto& child : mHolders) {
            int32_t columns = 0;
            if (!child->StructureMatches(*iHolder, columns))
                continue;
            // A difference of 0 is a perfect match and ends the search. Otherwise the smallest
            // difference wins, and of two equal ones the holder listed first.
            if (columns == 0) {
                oDistance = 0;
                return child.get();
            }
            if (columns < bestDistance) {
                best = child.get();
                bestDistance = columns;
            }
        }
    }
    // Without a match, or without a node to compare, the result is null and the distance stays at
    // the largest int32_t.
    oDistance = bestDistance;
    return best;
}

bool zo_CCollectionCases::PrivIndicesAreRows(const zan_CRunSet& iIndices,
                                             const zo_CCaseDataNode* iHolder) const {
    // Every case the holder's row of the same number: the rows are the indices.
    const int32_t n = GetCaseCount();
    // The order of the tests matters: a set that is not empty and ends below n proves that there
    // is at least one case, and only then may entry 0 be read. A run of n cases from row 0 of this
    // holder then covers the whole collection.
    return !iIndices.IsEmpty() && iIndices.First() >= 0 && iIndices.Last() < n &&
           mOrder.GetRunLength(0) >= n && mOrder.At(0).node == iHolder && mOrder.At(0).index == 0;
}

void zo_CCollectionCases::CollectRowsOfHolder(const zan_CRunSet& iIndices, const zo_CCaseDataNode* iHolder,
                                              zan_CRunSet& oRows) const {
    oRows.Clear();
    if (PrivIndicesAreRows(iIndices, iHolder)) {
        // The whole set is taken over at once, which saves looking at the order for each member.
        oRows = iIndices;
        return;
    }
    zo_ForEachRun(iIndices, [&](int32_t first, int32_t count) {
        // The sum is made in 64 bits, so a run that reaches up to the largest index cannot
        // overflow before it is cut to the case count.
        const int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{first} + count, GetCaseCount()));
        for (int32_t i = std::max(first, 0); i < end; ++i)
            if (mOrder.At(i).node == iHolder)
                oRows.Add(mOrder.At(i).index);
    });
}

// --- attributes -----------------------------------------------------------------------------------------

void zo_CCollectionCases::AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName,
                                       int32_t iFlags) {
    std::unique_ptr<zo_CAttribute> attribute = NewCaseAttribute();
    attribute->SetName(iName);
    attribute->SetFlags(iFlags);
    auto* collection = dynamic_cast<zo_MCollectionAttribute*>(attribute.get());
    zo_CAttribute* added = nullptr;
    try {
        // Each holder gets a real column of its own, and the new collection attribute collects the
        // links. It joins the list only after that.
        for (const auto& child : mHolders) {
            zo_CAttributeReference part;
            child->AddAttribute(part, iName, iFlags);
            collection->AddColumn(part);
        }
    } catch (...) {
        // When one holder throws, those before it already have the new column. The attribute still
        // goes into the list, so that these columns can be reached through it, and then the error
        // is passed on.
        GetAttributeList()->Add(std::move(attribute));
        throw;
    }
    added = GetAttributeList()->Add(std::move(attribute));
    GetAttributeList()->FindRecursive(added, oReference);
}

void zo_CCollectionCases::InsertAttribute(const zo_CAttributeReference& iBefore,
                                          zo_CAttributeReference& oReference, const zan_CString& iName,
                                          int32_t iFlags) {
    std::unique_ptr<zo_CAttribute> attribute = NewCaseAttribute();
    attribute->SetName(iName);
    attribute->SetFlags(iFlags);
    auto* collection = dynamic_cast<zo_MCollectionAttribute*>(attribute.get());
    try {
        for (const auto& child : mHolders) {
            zo_CAttributeReference part;
            zo_CAttributeReference before;
            // A holder need not have the attribute that iBefore names; there the new column goes
            // to the end. The collection's own list still places it before iBefore.
            if (child->FindAttributeLike(iBefore, before, true))
                child->InsertAttribute(before, part, iName, iFlags);
            else
                child->AddAttribute(part, iName, iFlags);
            collection->AddColumn(part);
        }
    } catch (...) {
        GetAttributeList()->InsertBefore(iBefore, std::move(attribute));
        throw;
    }
    zo_CAttribute* added = GetAttributeList()->InsertBefore(iBefore, std::move(attribute));
    GetAttributeList()->FindRecursive(added, oReference);
}

void zo_CCollectionCases::AddAttributeForCase(int32_t iCase, zo_CAttributeReference& oReference,
                                              const zan_CString& iName, int32_t iFlags) {
    // An attribute of this name is used as it stands, and iFlags does not change it. Only a
    // missing one is created, at first without any column.
    if (!GetAttributeList()->Find(iName, oReference)) {
        std::unique_ptr<zo_CAttribute> attribute = NewCaseAttribute();
        attribute->SetName(iName);
        attribute->SetFlags(iFlags);
        zo_CAttribute* added = GetAttributeList()->Add(std::move(attribute));
        GetAttributeList()->FindRecursive(added, oReference);
    }
    zo_MCollectionAttribute* collection = CollectionAttributeOf(oReference);
    if (!mOrder.IsValidIndex(iCase) || !collection)
        return;
    auto* holder = dynamic_cast<zo_CCaseDataHolder*>(mOrder.At(iCase).node);
    // Nothing is left to do when the holder already has the column, and adding another would give
    // it two for one attribute.
    if (!holder || collection->HasColumnForHolder(holder))
        return;
    zo_CAttributeReference part;
    // Only the holder of this case gets a column. Cases in the other holders go on reading as
    // empty, and this attribute then no longer counts as own until they have one too.
    holder->AddAttributeForCase(mOrder.At(iCase).index, part, iName, iFlags);
    collection->AddColumn(part);
}

void zo_CCollectionCases::InsertAttributeForCase(int32_t iCase, const zo_CAttributeReference& iBefore,
                                                 zo_CAttributeReference& oReference, const zan_CString& iName,
                                                 int32_t iFlags) {
    if (!GetAttributeList()->Find(iName, oReference)) {
        std::unique_ptr<zo_CAttribute> attribute = NewCaseAttribute();
        attribute->SetName(iName);
        attribute->SetFlags(iFlags);
        zo_CAttribute* added = GetAttributeList()->InsertBefore(iBefore, std::move(attribute));
        GetAttributeList()->FindRecursive(added, oReference);
    }
    zo_MCollectionAttribute* collection = CollectionAttributeOf(oReference);
    // The attribute itself has been made by now, so an invalid case index still leaves a new
    // attribute without columns and a resolved oReference.
    if (!mOrder.IsValidIndex(iCase) || !collection)
        return;
    auto* holder = dynamic_cast<zo_CCaseDataHolder*>(mOrder.At(iCase).node);
    if (!holder || collection->HasColumnForHolder(holder))
        return;
    zo_CAttributeReference before;
    holder->FindAttributeLike(iBefore, before, true);
    zo_CAttributeReference part;
    holder->InsertAttributeForCase(mOrder.At(iCase).index, before, part, iName, iFlags);
    collection->AddColumn(part);
}

void zo_CCollectionCases::DeleteAttribute(const zo_CAttributeReference& iReference) {
    (void)RemoveAttribute(iReference);
}

std::unique_ptr<zo_CAttribute>
zo_CCollectionCases::RemoveAttribute(const zo_CAttributeReference& iReference) {
    if (!HasAttribute(iReference))
        return nullptr;
    if (zo_MCollectionAttribute* collection = CollectionAttributeOf(iReference)) {
        for (const auto& child : mHolders) {
            zo_CAttributeReference part;
            if (collection->FindColumn(child.get(), part)) {
                // The link is dropped before the column is deleted, so that the collection
                // attribute never refers to a column that is gone. The reference in part was
                // filled beforehand and still names the column to delete.
                collection->RemoveHolder(child.get());
                child->DeleteAttribute(part);
            }
        }
    }
    // The attribute is detached and handed to the caller, who then owns it. Its columns in the
    // holders have been deleted, so the values do not come with it.
    return iReference.GetList()->Remove(iReference);
}

void zo_CCollectionCases::DeleteAllAttributes() {
    // Takes the cases along with the attributes: afterwards there are no holders and the order is
    // empty. The attributes go first because they link to columns of the holders.
    GetAttributeList()->DeleteAll();
    mHolders.clear();
    mOrder.Clear();
}

void zo_CCollectionCases::ForgetHolder(const zo_CCaseDataNode* iHolder) {
    zo_CAttributeList* list = GetAttributeList();
    // Has to run while the holder is still alive or about to be destroyed by the caller, since the
    // attributes would otherwise keep links into its columns.
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* collection = dynamic_cast<zo_MCollectionAttribute*>(list->GetAt(i)))
            collection->RemoveHolder(iHolder);
}

void zo_CCollectionCases::MergeAttributesFrom(zo_CCaseDataHolder* iHolder, bool iAddParts) {
    if (!iHolder)
        return;
    CCopyFromHomoCaseArray functor(*iHolder, *this, iAddParts);
    // Walks the holder's attributes against the collection's own, so the functor sees the holder's
    // attribute as iReference and the collection's counterpart, if there is one, as ioOther.
    zo_CRecursiveAttrIterator(iHolder->GetAttributeList(), GetAttributeList()).Walk(functor);
}

void zo_CCollectionCases::EvaluateAllFormulas() {
    CEvaluateAllFormulas functor;
    zo_CRecursiveAttrIterator(GetAttributeList(), nullptr).Walk(functor);
}

// --- holders --------------------------------------------------------------------------------------------

void zo_CCollectionCases::PrivAdoptHolder(std::unique_ptr<zo_CHomoCaseArray> iArray) {
    // Brings the attributes of both sides together and takes ownership, but adds nothing to
    // mOrder. Each caller adds the locations itself, and keeps a plain pointer to the array
    // because iArray is moved from here.
    MergeAttributesFrom(iArray.get(), true);
    // Only formula attributes are given to the child: without one the walk would match every name for
    // nothing.
    if (HasFormulaAttribute(*GetAttributeList())) {
        CCopyComputedAttributes computed(*this, *iArray);
        zo_CRecursiveAttrIterator(GetAttributeList(), iArray->GetAttributeList()).Walk(computed);
    }
    mHolders.push_back(std::move(iArray));
}

void zo_CCollectionCases::AddHolder(std::unique_ptr<zo_CHomoCaseArray> iArray, bool iKeepSeparate) {
    if (!iArray)
        return;
    int32_t distance = 0;
    zo_CHomoCaseArray* best = iKeepSeparate ? nullptr : FindBestHolder(iArray.get(), distance);
    // Read now, because the array is given away in either branch below and its case count is
    // needed for the order.
    const int32_t count = iArray->GetCaseCount();
    if (best) {
        // The absorbed rows follow those already there. With 3 rows in the matching holder and 2
        // arriving, the new cases are its rows 3 and 4. The order grows only if the whole array
        // was taken.
        const int32_t start = best->GetCaseCount();
        std::unique_ptr<zo_CCaseDataNode> left = best->AbsorbCases(std::move(iArray));
        if (!left)
            mOrder.AppendRows(best, start, count);
        return;
    }
    zo_CHomoCaseArray* holder = iArray.get();
    PrivAdoptHolder(std::move(iArray));
    mOrder.AppendRows(holder, 0, count);
}

zo_CHomoCaseArray* zo_CCollectionCases::EmptyKeepingSoleChild() {
    // Empties the only holder but keeps it, with its columns, so that rows can be put into it
    // directly; TakeSoleChildRows then lists them in the order. Returns null and changes nothing
    // when there is no such holder, when it is borrowed, or when there are no cases.
    if (mHolders.size() != 1 || mBorrowsHolders || GetCaseCount() == 0)
        return nullptr;
    zo_CHomoCaseArray* child = mHolders.front().get();
    if (child->GetCaseCount() != GetCaseCount())
        return nullptr;
    child->RemoveCases(0, child->GetCaseCount());
    mOrder.Clear();
    return child;
}

bool zo_CCollectionCases::TakeSoleChildRows(const zo_CHomoCaseArray* iChild) {
    // The counterpart of EmptyKeepingSoleChild. It accepts just the holder that is still the only
    // one, while the order is empty; otherwise the rows would be listed twice or out of place.
    if (mHolders.size() != 1 || mHolders.front().get() != iChild || GetCaseCount() != 0)
        return false;
    zo_CHomoCaseArray* child = mHolders.front().get();
    // A holder that got no rows is dropped, as it is when all its cases are removed, and its links
    // go first.
    if (child->GetCaseCount() == 0) {
        ForgetHolder(child);
        mHolders.clear();
        return true;
    }
    mOrder.AppendRows(child, 0, child->GetCaseCount());
    return true;
}

std::unique_ptr<zo_CCaseDataNode> zo_CCollectionCases::AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) {
    if (auto* array = dynamic_cast<zo_CHomoCaseArray*>(iOther.get())) {
        // Ownership passes to a pointer of the exact type. Release and wrapping follow each other
        // directly, so the array is not left without an owner.
        iOther.release();
        AddHolder(std::unique_ptr<zo_CHomoCaseArray>(array), false);
        return nullptr;
    }
    if (auto* cases = dynamic_cast<zo_CCollectionCases*>(iOther.get())) {
        // The other's cases arrive in its own collection order, each child joining a matching one.
        std::unordered_map<const zo_CCaseDataNode*, std::pair<zo_CCaseDataNode*, int32_t>> mapped;
        // The other's attributes link to columns of its holders, which are about to be moved away
        // or absorbed, so they are deleted before the first holder goes.
        cases->GetAttributeList()->DeleteAll();
        bool allAdopted = true;
        for (auto& child : cases->mHolders) {
            int32_t distance = 0;
            // Holders adopted in this loop are candidates as well, so two matching holders of the
            // other collection can end up as one here.
            zo_CHomoCaseArray* best = FindBestHolder(child.get(), distance);
            const zo_CCaseDataNode* key = child.get();
            if (best) {
                // The row count before the absorption is the offset for this holder's rows: with 4
                // rows there already, its row 2 becomes row 6.
                mapped[key] = {best, best->GetCaseCount()};
                (void)best->AbsorbCases(std::move(child));
                allAdopted = false;
            } else {
                zo_CHomoCaseArray* holder = child.get();
                mapped[key] = {holder, 0};
                PrivAdoptHolder(std::move(child));
            }
        }
        // Holders taken over whole keep their rows: the other's entries hold, if each names one of them.
        if (allAdopted && EveryEntryNamesOneOf(cases->mOrder, mapped)) {
            cases->mHolders.clear();
            mOrder.TakeLocations(cases->mOrder);
            return nullptr;
        }
        // Consecutive rows of one child stay consecutive: one block of locations each.
        struct SRun {
            zo_CCaseDataNode* node;
            int32_t first;
            int32_t count;
        };
        std::vector<SRun> runs;
        const int32_t n = cases->GetCaseCount();
        for (int32_t p = 0; p < n;) {
            const zo_SCaseLocation& from = cases->mOrder.At(p);
            int32_t length = 1;
            while (p + length < n && cases->mOrder.At(p + length).node == from.node &&
                   cases->mOrder.At(p + length).index == from.index + length)
                ++length;
            const auto& target = mapped[from.node];
            // Keeps the target rows as plain values, so the other's holders and order can be
            // cleared before anything is appended here.
            runs.push_back({target.first, target.second + from.index, length});
            p += length;
        }
        cases->mHolders.clear();
        cases->mOrder.Clear();
        for (const SRun& run : runs)
            mOrder.AppendRows(run.node, run.first, run.count);
        return nullptr;
    }
    // A node of any other kind is handed back untouched, which tells the caller that it was not
    // absorbed.
    return iOther;
}

std::unique_ptr<zo_CHomoCaseArray> zo_CCollectionCases::PrivArrayFor(zo_CCaseDataNode& iSource, int32_t iRow,
                                                                     int32_t iCount) {
    auto array = std::make_unique<zo_CHomoCaseArray>();
    if (const zo_CAttributeList* list = iSource.GetAttributeList())
        array->ReplicateAttributes(*list, true);
    // The rows come after the columns, so that every replicated column gets them. With a negative
    // iRow they stay empty, for a caller that fills them later.
    array->InsertCases(0, iCount);
    if (iRow >= 0)
        array->CopyAllCaseValues(iSource, iRow, 0, iCount);
    return array;
}

// --- cases ----------------------------------------------------------------------------------------------

void zo_CCollectionCases::InsertCases(int32_t iAt, int32_t iCount) {
    if (iCount <= 0)
        return;
    const int32_t n = GetCaseCount();
    if (mHolders.size() == 1) {
        zo_CHomoCaseArray* child = mHolders.front().get();
        const int32_t at = std::clamp(iAt, 0, n);
        child->InsertCases(at, iCount);
        // Existing cases at or after the place move down first. If the new entries went in before
        // that, their rows would be shifted along with the old ones.
        mOrder.ShiftRows(child, at, iCount, at);
        mOrder.InsertRows(child, at, iCount, at);
        return;
    }
    const int32_t at = (iAt >= 0 && iAt < n) ? iAt : n;
    // Builds an array without rows from the attributes that all holders share, and uses it to look
    // for a holder that fits. If none does, the same array becomes the new holder.
    auto array = std::make_unique<zo_CHomoCaseArray>();
    CCopyAttributesToArray copy(*this, *array);
    zo_CRecursiveAttrIterator(GetAttributeList(), array->GetAttributeList()).Walk(copy);
    int32_t distance = 0;
    if (zo_CHomoCaseArray* best = FindBestHolder(array.get(), distance)) {
        const int32_t row = PrivRowBefore(best, at);
        best->InsertCases(row, iCount);
        mOrder.ShiftRows(best, row, iCount, at);
        mOrder.InsertRows(best, row, iCount, at);
        return;
    }
    // The rows are made before the array is adopted, because the computed columns added during
    // adoption are sized by its case count.
    array->InsertCases(0, iCount);
    zo_CHomoCaseArray* holder = array.get();
    PrivAdoptHolder(std::move(array));
    mOrder.InsertRows(holder, 0, iCount, at);
}

bool zo_CCollectionCases::InsertFilledCases(int32_t iAt, int32_t iCount,
                                            const std::vector<zo_SColumnFill>& iFills,
                                            uint64_t iFillsSerial) {
    // False means that nothing was changed and the caller has to insert and fill in some other
    // way. A count of 0 or less is a success with nothing to do.
    if (mHolders.size() != 1)
        return false;
    if (iCount <= 0)
        return true;
    zo_CHomoCaseArray* child = mHolders.front().get();
    const int32_t n = GetCaseCount();
    const int32_t at = std::clamp(iAt, 0, n);
    child->InsertFilledCases(at, iCount, iFills, iFillsSerial);
    // Cases appended at the end leave every row before them where it was.
    if (at < n)
        mOrder.ShiftRows(child, at, iCount, at);
    if (iCount == 1 && at == n)
        mOrder.AppendRow(child, at);
    else
        mOrder.InsertRows(child, at, iCount, at);
    return true;
}

void zo_CCollectionCases::AppendFilledCase(const std::vector<zo_SColumnFill>& iFills, uint64_t iFillsSerial) {
    // Needs a holder to be there, as the first one is taken without a test. It is the short way
    // for one case at the end, where no row has to move.
    zo_CHomoCaseArray* child = mHolders.front().get();
    const int32_t n = GetCaseCount();
    // The holder's rows are the cases, in order: the case is its next row.
    if (child->GetCaseCount() != n) {
        InsertFilledCases(n, 1, iFills, iFillsSerial);
        return;
    }
    child->AppendFilledCase(iFills, iFillsSerial);
    mOrder.AppendRow(child, n);
}

void zo_CCollectionCases::InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt,
                                          int32_t iCount) {
    if (iCount <= 0)
        return;
    int32_t position = std::clamp(iAt, 0, GetCaseCount());
    // Remembers the matching holder for each source node, null included, so that structures are
    // compared once per node and not once per case.
    std::unordered_map<const zo_CCaseDataNode*, zo_CHomoCaseArray*> best;
    int32_t k = 0;
    while (k < iCount) {
        zo_SCaseLocation source;
        iOther.GetHolderLocation(iOtherFirst + k, source);
        zo_CHomoCaseArray* target = nullptr;
        if (source.node) {
            auto found = best.find(source.node);
            if (found == best.end()) {
                int32_t distance = 0;
                found = best.emplace(source.node, FindBestHolder(source.node, distance)).first;
            }
            target = found->second;
        }
        if (!target) {
            // No child matches: a holder of its own, which later cases of the same structure join.
            auto array = source.node ? PrivArrayFor(*source.node, source.index, 1)
                                     : std::make_unique<zo_CHomoCaseArray>();
            if (!source.node)
                array->InsertCases(0, 1);
            zo_CHomoCaseArray* holder = array.get();
            PrivAdoptHolder(std::move(array));
            mOrder.InsertRows(holder, 0, 1, position);
            // The remembered answers are thrown away because the holder just adopted may fit nodes
            // that had no match before. Without this, each later case of the same structure would
            // get a holder of its own.
            best.clear();
            ++position;
            ++k;
            continue;
        }
        // The run of following cases that go to the same child lands in one block of rows.
        std::vector<zo_SCaseLocation> run{source};
        while (k + static_cast<int32_t>(run.size()) < iCount) {
            zo_SCaseLocation next;
            iOther.GetHolderLocation(iOtherFirst + k + static_cast<int32_t>(run.size()), next);
            // Only nodes already looked up can extend the run. One not met yet ends it and is
            // looked up in the next round of the outer loop.
            auto found = next.node ? best.find(next.node) : best.end();
            if (found == best.end() || found->second != target)
                break;
            run.push_back(next);
        }
        const int32_t m = static_cast<int32_t>(run.size());
        const int32_t row = PrivRowBefore(target, position);
        target->InsertCases(row, m);
        // Consecutive rows of one source node are copied as one span, the columns paired once.
        for (int32_t j = 0; j < m;) {
            const zo_SCaseLocation& from = run[static_cast<size_t>(j)];
            int32_t length = 1;
            while (j + length < m && run[static_cast<size_t>(j + length)].node == from.node &&
                   run[static_cast<size_t>(j + length)].index == from.index + length)
                ++length;
            // For source rows 0, 1 and 5 of one node there are two calls: one for rows 0-1 into
            // row and row + 1, and one for row 5 into row + 2.
            target->CopyAllCaseValues(*from.node, from.index, row + j, length);
            j += length;
        }
        mOrder.ShiftRows(target, row, m, position);
        mOrder.InsertRows(target, row, m, position);
        position += m;
        k += m;
    }
}

void zo_CCollectionCases::InsertCasesFromAtRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns) {
    if (!InsertCasesFromAtRunsAtOnce(iOther, iRuns))
        zo_CCaseDataHolder::InsertCasesFromAtRuns(iOther, iRuns);
}

bool zo_CCollectionCases::InsertCasesFromAtRunsAtOnce(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns) {
    // Returning false leaves the collection as it was, since all tests come before the first
    // change. InsertCasesFromAtRuns relies on this when it falls back to the base class.
    if (mHolders.size() != 1 || iRuns.IsEmpty())
        return false;
    zo_CHomoCaseArray* child = mHolders.front().get();
    const int32_t n = GetCaseCount();
    const int32_t added = iRuns.Count();
    // Case i must be row i of the holder, so that the places can be used as rows directly. The
    // other node has to supply a case for each place.
    if (child->GetCaseCount() != n || iOther.GetCaseCount() < added || !zo_FitsAsInsertedPlaces(iRuns, n))
        return false;
    // An array's rows, or the cases of one holder whose rows 0, 1, ... stand in order: the child takes them
    // without spans.
    if (auto* array = dynamic_cast<zo_CHomoCaseArray*>(&iOther)) {
        int32_t distance = 0;
        if (FindBestHolder(array, distance) == child) {
            child->InsertRowsAtRuns(*array, iRuns);
            mOrder.AppendRows(child, n, added);
            return true;
        }
    }
    if (const auto* cases = dynamic_cast<const zo_CCollectionCases*>(&iOther);
        cases && cases->GetHolderCount() == 1) {
        zo_SCaseLocation location;
        iOther.GetHolderLocation(0, location);
        int32_t distance = 0;
        if (location.node && location.index == 0 && cases->GetOrder().GetRunLength(0) >= added &&
            FindBestHolder(location.node, distance) == child) {
            child->InsertRowsAtRuns(*location.node, iRuns);
            mOrder.AppendRows(child, n, added);
            return true;
        }
    }
    // Which child each of the other's holders goes to, and the spans of rows it gives.
    std::vector<std::pair<zo_CCaseDataNode*, std::vector<zo_CHomoCaseArray::SRowSpan>>> sources;
    std::unordered_map<const zo_CCaseDataNode*, size_t> sourceIndex;
    bool fits = true;
    int32_t k = 0;
    zo_ForEachRun(iRuns, [&](int32_t first, int32_t count) {
        // Leaving the lambda ends only the current run, so fits is tested in the loop condition to
        // make the remaining runs do nothing.
        for (int32_t j = 0; j < count && fits; ++j, ++k) {
            zo_SCaseLocation location;
            iOther.GetHolderLocation(k, location);
            if (!location.node) {
                fits = false;
                return;
            }
            auto found = sourceIndex.find(location.node);
            if (found == sourceIndex.end()) {
                int32_t distance = 0;
                if (FindBestHolder(location.node, distance) != child) {
                    fits = false;
                    return;
                }
                found = sourceIndex.emplace(location.node, sources.size()).first;
                sources.push_back({location.node, {}});
            }
            auto& spans = sources[found->second].second;
            const int32_t at = first + j;
            // A span grows only while both the source rows and the places go on without a gap.
            // Rows 0, 1, 2 for places 2, 3 and 7 give the spans (0, 2, 2) and (2, 7, 1).
            if (!spans.empty() && spans.back().mOtherFirst + spans.back().mCount == location.index &&
                spans.back().mFirst + spans.back().mCount == at)
                ++spans.back().mCount;
            else
                spans.push_back({location.index, at, 1});
        }
    });
    if (!fits)
        return false;
    // One holder giving its rows 0, 1, ... in order: the columns take them as they open the places.
    bool inOrder = sources.size() == 1;
    int32_t expected = 0;
    for (size_t s = 0; inOrder && s < sources.front().second.size(); ++s) {
        const zo_CHomoCaseArray::SRowSpan& span = sources.front().second[s];
        // Each span must start at the row where the last one ended. The spans (0, 2, 2) and (2, 7,
        // 1) pass, as expected goes from 0 to 2 to 3; a source that skips or repeats a row fails.
        inOrder = span.mOtherFirst == expected;
        expected += span.mCount;
    }
    if (inOrder) {
        child->InsertRowsAtRuns(*sources.front().first, iRuns);
    } else {
        // The empty rows are opened for all runs first, because the spans name their places as
        // they are after the insertion.
        child->InsertCaseRuns(iRuns);
        for (auto& [node, spans] : sources)
            child->CopyCaseValueSpans(*node, spans);
    }
    // With one child, case i is row i: the new rows extend the order.
    mOrder.AppendRows(child, n, added);
    return true;
}

void zo_CCollectionCases::CopyCase(zo_CCaseDataNode& iOther, int32_t iOtherIndex, int32_t iIndex) {
    zo_SCaseLocation source;
    iOther.GetHolderLocation(iOtherIndex, source);
    if (!source.node || !mOrder.IsValidIndex(iIndex))
        return;
    // Held as a copy, since the entry is needed after rows have been removed and shifted.
    const zo_SCaseLocation current = mOrder.At(iIndex);
    int32_t distance = 0;
    zo_CHomoCaseArray* best = FindBestHolder(source.node, distance);
    zo_SCaseLocation target = current;
    // The case may stay in its row only if its holder is the best match for the source's
    // structure. Otherwise it moves to another holder while keeping its position in the
    // collection.
    if (!best || best != current.node) {
        if (auto* old = dynamic_cast<zo_CHomoCaseArray*>(current.node)) {
            old->RemoveCases(current.index, 1);
            // The old holder's later rows each move up by one. The entry at iIndex itself is out
            // of date from here until SetLocation at the end.
            mOrder.ShiftRows(old, current.index + 1, -1, iIndex + 1);
        }
        if (best) {
            // The entry at iIndex still names the old holder, so the search passes over it and
            // finds the row from the neighbours that belong to the new one.
            const int32_t row = PrivRowBefore(best, iIndex);
            best->InsertCases(row, 1);
            mOrder.ShiftRows(best, row, 1, iIndex);
            target = {best, row};
        } else {
            // Made with one empty row; the values are copied below, in the same step that serves
            // the other two ways.
            auto array = PrivArrayFor(*source.node, -1, 1);
            zo_CHomoCaseArray* holder = array.get();
            PrivAdoptHolder(std::move(array));
            target = {holder, 0};
        }
    }
    if (auto* holder = dynamic_cast<zo_CHomoCaseArray*>(target.node))
        holder->CopyAllCaseValues(*source.node, source.index, target.index, 1);
    mOrder.SetLocation(iIndex, target);
}

void zo_CCollectionCases::CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                                            int32_t iCount) {
    // Goes case by case because each copy may move its case to another holder and so change the
    // order for those that follow.
    for (int32_t k = 0; k < iCount; ++k)
        CopyCase(iOther, iOtherFirst + k, iFirst + k);
}

std::unique_ptr<const zo_CCollectionCases>
zo_CCollectionCases::NewCopyForWriting(const zo_CCollectionCases& iOther, const zan_CRunSet& iIndices) {
    auto copy = std::make_unique<zo_CCollectionCases>();
    const int32_t n = iOther.GetCaseCount();
    zan_CRunSet all;
    all.SetAll(n);
    // The number of holders is tested first because the later tests read the first one. Anything
    // but one holder with plain columns and all cases named, in order, leads to a real copy.
    if (iOther.mHolders.size() != 1 || n <= 0 || iOther.mHolders.front()->GetCaseCount() != n ||
        iIndices.Count() != n || !(iIndices == all) ||
        HasFormulaAttribute(*iOther.mHolders.front()->GetAttributeList())) {
        copy->CopyCasesFrom(iOther, iIndices);
        // Computing the shown values changes no case of the other.
        copy->PrivTakeShownFormulaValues(const_cast<zo_CCollectionCases&>(iOther), iIndices);
        return copy;
    }
    // The only child's rows follow the order, so its copy would hold the same rows in the same places. A
    // copy's formula columns lose the values computed so far and write differently: those take the copy.
    // The attributes are made as adopting the copy makes them, without its parts, which are not written
    // and whose setting would touch the child.
    zo_CHomoCaseArray* child = iOther.mHolders.front().get();
    // Set before the holder is put into the vector, so that at no moment would the destructor
    // delete a holder it does not own. The result is usable only as long as the other collection
    // keeps that holder.
    copy->mBorrowsHolders = true;
    copy->MergeAttributesFrom(child, false);
    copy->mHolders.emplace_back(child);
    copy->mOrder.AppendRows(child, 0, n);
    return copy;
}

std::unique_ptr<zo_CCaseDataNode> zo_CCollectionCases::NewCopyOfCases(const zan_CRunSet& iIndices) const {
    // When one holder has all the cases in order, the copy can be a plain array and needs no order
    // of its own.
    if (mHolders.size() == 1 && PrivIndicesAreRows(iIndices, mHolders.front().get()))
        return std::make_unique<zo_CHomoCaseArray>(*mHolders.front(), iIndices);
    auto copy = std::make_unique<zo_CCollectionCases>();
    copy->CopyCasesFrom(*this, iIndices);
    return copy;
}

void zo_CCollectionCases::CopyCasesFrom(const zo_CCollectionCases& iOther, const zan_CRunSet& iIndices) {
    // Each of the other's children gives a copy of its named rows, kept apart; the order then follows
    // the other's order.
    std::unordered_map<const zo_CCaseDataNode*, zo_CHomoCaseArray*> copies;
    for (const auto& child : iOther.mHolders) {
        zan_CRunSet collected;
        const bool same = iOther.PrivIndicesAreRows(iIndices, child.get());
        if (!same)
            iOther.CollectRowsOfHolder(iIndices, child.get(), collected);
        const zan_CRunSet& rows = same ? iIndices : collected;
        // A holder with none of the named cases gets no copy, and so has no entry in copies. The
        // loop over the members below allows for that.
        if (rows.IsEmpty())
            continue;
        auto copy = std::make_unique<zo_CHomoCaseArray>(*child, rows);
        copies[child.get()] = copy.get();
        PrivAdoptHolder(std::move(copy));
    }
    // From one child, the members take the rows of its copy in order.
    if (iOther.mHolders.size() == 1) {
        const auto found = copies.find(iOther.mHolders.front().get());
        const int32_t members = zo_CountMembersBelow(iIndices, iOther.GetCaseCount());
        if (found != copies.end() && members > 0)
            mOrder.AppendRows(found->second, 0, members);
        return;
    }
    // Consecutive members from one child take consecutive rows of its copy: one entry block each.
    std::unordered_map<const zo_CCaseDataNode*, int32_t> nextRow;
    const zo_CCaseDataNode* runNode = nullptr;
    int32_t runLength = 0;
    auto flush = [&] {
        if (runLength == 0)
            return;
        int32_t& row = nextRow[runNode];
        // Each copy hands out its rows from 0 upwards. For the order A0 B0 A1 B1 and members 0, 2
        // and 3, A's copy gives rows 0-1 and then B's copy gives row 0.
        mOrder.AppendRows(copies[runNode], row, runLength);
        row += runLength;
        runLength = 0;
    };
    zo_ForEachRun(iIndices, [&](int32_t first, int32_t count) {
        const int32_t end =
            static_cast<int32_t>(std::min<int64_t>(int64_t{first} + count, iOther.GetCaseCount()));
        for (int32_t i = std::max(first, 0); i < end; ++i) {
            const zo_CCaseDataNode* from = iOther.mOrder.At(i).node;
            // A change of holder closes the current run, which is written with the holder before
            // it, so runNode may change only after the flush.
            if (from != runNode)
                flush();
            runNode = from;
            if (copies.count(from) != 0)
                ++runLength;
        }
    });
    // The last run has no change of holder after it, so it has to be written here.
    flush();
}

void zo_CCollectionCases::PrivTakeShownFormulaValues(zo_CCollectionCases& ioSource,
                                                     const zan_CRunSet& iIndices) {
    // A copy's formula columns start stale and would be written as missing values; a case pasted where its
    // attribute holds plain values keeps what was shown.
    if (!HasFormulaAttribute(*ioSource.GetAttributeList()))
        return;
    std::vector<int32_t> members;
    zo_ForEachRun(iIndices, [&](int32_t first, int32_t count) {
        const int32_t end =
            static_cast<int32_t>(std::min<int64_t>(int64_t{first} + count, ioSource.GetCaseCount()));
        for (int32_t i = std::max(first, 0); i < end; ++i)
            members.push_back(i);
    });
    // The k-th member stands for case k of this copy. With differing counts the values would land
    // on the wrong cases, so nothing is taken.
    if (static_cast<int32_t>(members.size()) != GetCaseCount())
        return;
    zo_CAttributeValue value;
    std::function<void(zo_CAttributeList&, zo_CAttributeList&)> take = [&](zo_CAttributeList& iFrom,
                                                                           zo_CAttributeList& ioTo) {
        for (int32_t a = 0; a < iFrom.GetCount(); ++a) {
            zo_CAttribute* from = iFrom.GetAt(a);
            zo_CAttributeReference found;
            // Attributes are paired by name, since the two collections have separate attribute
            // objects. One that is missing here is passed over.
            zo_CAttribute* to = ioTo.Find(from->Name(), found) ? found.GetAttribute() : nullptr;
            if (to == nullptr)
                continue;
            if (zo_CAttributeList* members = from->GetSubAttributes())
                if (zo_CAttributeList* toMembers = to->GetSubAttributes())
                    take(*members, *toMembers);
            zo_MCollectionAttribute* columns = to->AsCollectionAttribute();
            // Only attributes with a formula in the source need this; plain values came along with
            // the rows.
            if (!from->HasFormula() || columns == nullptr)
                continue;
            const zo_CAttributeReference source(&iFrom, from);
            for (int32_t k = 0; k < GetCaseCount(); ++k) {
                const zo_SCaseLocation& location = mOrder.At(k);
                zo_CAttributeReference* column = columns->FindColumnReference(location.node);
                zo_CCaseAttribute* values =
                    column && column->GetAttribute() ? column->GetAttribute()->AsCaseAttribute() : nullptr;
                if (values == nullptr || location.index < 0 || location.index >= values->GetCaseCount())
                    continue;
                // Reads the value through the source collection and stores it straight into the
                // holder's column at the row of case k.
                ioSource.GetCaseValue(members[static_cast<size_t>(k)], source, value);
                values->SetValue(location.index, value);
            }
        }
    };
    take(*ioSource.GetAttributeList(), *GetAttributeList());
}

void zo_CCollectionCases::CopyCaseValues(zo_CCaseDataNode& iOther,
                                         const zo_CAttributeReference& iOtherReference, int32_t iOtherFirst,
                                         const zo_CAttributeReference& iReference, int32_t iFirst,
                                         int32_t iCount) {
    const zo_CAttribute* attribute = iReference.GetAttribute();
    // An attribute that is not a plain collection column, or one with a formula, has no rows to
    // write as a stretch and goes to the general copy of the base class.
    if (!HasAttribute(iReference) || !dynamic_cast<const zo_CCollectionCaseAttribute*>(attribute) ||
        attribute->HasFormula()) {
        zo_CCaseDataHolder::CopyCaseValues(iOther, iOtherReference, iOtherFirst, iReference, iFirst, iCount);
        return;
    }
    zan_CNotifierBracketGuard bracket(this);
    // Cases before either node's first go case by case; the stretches start where both have cases.
    const auto k0 = std::min<int64_t>(iCount, std::max<int64_t>({0, -int64_t{iFirst}, -int64_t{iOtherFirst}}));
    auto k = static_cast<int32_t>(k0);
    if (k > 0)
        zo_CCaseDataHolder::CopyCaseValues(iOther, iOtherReference, iOtherFirst, iReference, iFirst, k);
    // Nothing is written past the last case: with 10 cases, iFirst 8 and iCount 5, end is 2 and
    // just cases 8 and 9 are filled.
    const auto end = static_cast<int32_t>(std::min<int64_t>(iCount, int64_t{GetCaseCount()} - iFirst));
    const zo_CAttributeValue empty;
    while (k < end) {
        const SColumnStretch to = ColumnStretchAt(*this, iReference, iFirst + k, end - k);
        // The source stretch is limited to the length of the target's, so both sides can be
        // handled in one step. A target without a column leaves the length at 0.
        const SColumnStretch from =
            to.mColumn ? ColumnStretchAt(iOther, iOtherReference, iOtherFirst + k, to.mLength) : SColumnStretch();
        // Takes a single case the general way and then tries again for stretches. This also covers
        // a column copied onto itself, where source and target rows could overlap.
        if (from.mLength == 0 || (from.mColumn && from.mColumn == to.mColumn)) {
            zo_CCaseDataHolder::CopyCaseValues(iOther, iOtherReference, iOtherFirst + k, iReference, iFirst + k, 1);
            ++k;
            continue;
        }
        // The source has no values here, so the target rows are overwritten with the empty value;
        // skipping them would leave the old values in place.
        if (from.mNoValues) {
            to.mColumn->FillValue(to.mRow, from.mLength, empty);
        } else {
            const zo_CHomoCaseArray::SRowSpan span{from.mRow, to.mRow, from.mLength};
            zo_CHomoCaseArray::CopyColumnRows(*to.mColumn, *from.mColumn, &span, 1);
        }
        k += from.mLength;
    }
}

void zo_CCollectionCases::RemoveCases(int32_t iFirst, int32_t iCount) {
    const int32_t first = std::max(iFirst, 0);
    const int32_t last = std::min(iFirst + iCount, GetCaseCount());
    if (last <= first)
        return;
    // Removing everything needs no row lists or new row numbers, so it has a way of its own with
    // the same outcome for the holders.
    if (first == 0 && last == GetCaseCount()) {
        PrivRemoveEveryCase();
        return;
    }
    std::vector<int32_t> positions;
    positions.reserve(static_cast<size_t>(last - first));
    for (int32_t p = first; p < last; ++p)
        positions.push_back(p);
    PrivRemovePositions(positions);
}

void zo_CCollectionCases::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    if (iRuns.IsEmpty())
        return;
    // With one child, whose rows follow the order, case i is row i.
    if (mHolders.size() == 1 && iRuns.First() >= 0 && iRuns.Last() < GetCaseCount()) {
        zo_CHomoCaseArray* child = mHolders.front().get();
        const int32_t removed = iRuns.Count();
        // A holder that would lose all its rows is dropped, after its links, and the order becomes
        // empty with it.
        if (removed >= child->GetCaseCount()) {
            ForgetHolder(child);
            mHolders.clear();
            mOrder.Clear();
            return;
        }
        child->RemoveCaseRuns(iRuns);
        // The remaining cases are again rows 0, 1 and so on, so it is enough to cut the order at
        // its end. Removing 3 of 10 cases leaves entries 0-6 right as they are and erases 7-9.
        mOrder.EraseLocations(child->GetCaseCount(), removed);
        return;
    }
    // The runs come in increasing order and are cut to the valid range, which gives
    // PrivRemovePositions the ascending list it needs.
    std::vector<int32_t> positions;
    zo_ForEachRun(iRuns, [&](int32_t iFirst, int32_t iCount) {
        const int32_t end = std::min(iFirst + iCount, GetCaseCount());
        for (int32_t p = std::max(iFirst, 0); p < end; ++p)
            positions.push_back(p);
    });
    if (!positions.empty())
        PrivRemovePositions(positions);
}

void zo_CCollectionCases::PrivRemoveEveryCase() {
    // Every holder with cases goes, in order, as when each of its rows is removed; empty ones stay.
    std::vector<std::unique_ptr<zo_CHomoCaseArray>> remaining;
    for (auto& holder : mHolders) {
        if (holder->GetCaseCount() == 0) {
            remaining.push_back(std::move(holder));
            continue;
        }
        ForgetHolder(holder.get());
        holder.reset();
    }
    mHolders = std::move(remaining);
    mOrder.Clear();
}

void zo_CCollectionCases::PrivRemovePositions(const std::vector<int32_t>& iPositions) {
    // Rows to remove per child, in increasing order (the rows of a child follow the order).
    std::vector<std::vector<int32_t>> removed(mHolders.size());
    const zo_CCaseDataNode* lastNode = nullptr;
    int32_t lastIndex = -1;
    // Neighbouring cases often lie in one holder, so the last answer is kept and the linear search
    // runs only when the node changes.
    auto indexOf = [&](const zo_CCaseDataNode* iNode) {
        if (iNode != lastNode) {
            lastNode = iNode;
            lastIndex = PrivIndexOfHolder(iNode);
        }
        return lastIndex;
    };
    for (int32_t p : iPositions) {
        const zo_SCaseLocation& location = mOrder.At(p);
        const int32_t h = indexOf(location.node);
        if (h >= 0)
            removed[static_cast<size_t>(h)].push_back(location.index);
    }
    for (auto& rows : removed)
        if (!std::is_sorted(rows.begin(), rows.end()))
            std::sort(rows.begin(), rows.end());

    std::vector<zo_SCaseLocation> kept;
    kept.reserve(static_cast<size_t>(GetCaseCount()) - iPositions.size());
    size_t next = 0;
    for (int32_t p = 0; p < GetCaseCount(); ++p) {
        // One pass over the order is enough because the positions are ascending: next points at
        // the next one to leave out, and it moves on only when it is met.
        if (next < iPositions.size() && iPositions[next] == p) {
            ++next;
            continue;
        }
        zo_SCaseLocation location = mOrder.At(p);
        const int32_t h = indexOf(location.node);
        if (h >= 0) {
            const auto& rows = removed[static_cast<size_t>(h)];
            // A row moves up by the number of removed rows before it. With rows 1 and 4 removed,
            // row 6 becomes 4, row 2 becomes 1 and row 0 stays.
            if (!rows.empty() && rows.front() < location.index)
                location.index -= static_cast<int32_t>(
                    std::lower_bound(rows.begin(), rows.end(), location.index) - rows.begin());
        }
        kept.push_back(location);
    }

    std::vector<std::unique_ptr<zo_CHomoCaseArray>> remaining;
    remaining.reserve(mHolders.size());
    for (size_t h = 0; h < mHolders.size(); ++h) {
        zo_CHomoCaseArray* child = mHolders[h].get();
        const std::vector<int32_t>& rows = removed[h];
        if (rows.empty()) {
            remaining.push_back(std::move(mHolders[h]));
            continue;
        }
        // All rows of this holder go, so the holder goes too, and its links are removed while it
        // still exists. Holders that lose nothing are kept even when they have no rows.
        if (static_cast<int32_t>(rows.size()) >= child->GetCaseCount()) {
            ForgetHolder(child);
            mHolders[h].reset();
            continue;
        }
        zan_CRunSet runs;
        zo_ForEachRunOfSorted(
            rows, [&runs](int32_t iFirst, int32_t iCount) { runs.AddRange(iFirst, iFirst + iCount - 1); });
        // The rows go in one call with the row numbers from before the removal. The numbers in
        // kept were worked out for the state after it.
        child->RemoveCaseRuns(runs);
        remaining.push_back(std::move(mHolders[h]));
    }
    mHolders = std::move(remaining);
    // Comes last and replaces all entries at once; up to here the order still holds the old rows
    // and may name holders that are gone.
    mOrder.Assign(std::move(kept));
}

// --- streaming ------------------------------------------------------------------------------------------

namespace {

/** Whether the order lists the children one after another, each with rows 0, 1, ... */
bool IsHolderByHolder(const zo_CCollectionOrder& iOrder,
                      const std::vector<std::unique_ptr<zo_CHomoCaseArray>>& iHolders) {
    // Holders A with 2 rows and B with 1 pass for the order A0 A1 B0 and fail for A0 B0 A1. The
    // final comparison also rejects an order with further entries.
    int32_t p = 0;
    for (const auto& child : iHolders)
        for (int32_t row = 0; row < child->GetCaseCount(); ++row, ++p)
            if (!iOrder.IsValidIndex(p) || iOrder.At(p).node != child.get() || iOrder.At(p).index != row)
                return false;
    return p == iOrder.GetCount();
}

} // namespace

int32_t zo_CCollectionCases::GetLevelSize() const {
    // Has to add up exactly what WriteLevel writes: the holder count, the holders, the order and,
    // for a mixed order, the case count with one index per case. For 5 mixed cases that last part
    // is 4 + 20 bytes.
    int32_t size = 4;
    for (const auto& child : mHolders)
        size += child->GetStreamedSize();
    size += mOrder.GetStreamedSize();
    if (!IsHolderByHolder(mOrder, mHolders))
        size += 4 + 4 * GetCaseCount();
    return size;
}

void zo_CCollectionCases::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteInt32(GetHolderCount());
    for (const auto& child : mHolders)
        child->Write(iStream);
    mOrder.Write(iStream);
    // Readers that do not know the trailing holder indices skip them and get the holder-by-holder order.
    if (!IsHolderByHolder(mOrder, mHolders)) {
        // Only the holder of each case is stored. Its row can be left out because the rows of a
        // holder follow the order, so the reader finds them again by counting.
        iStream.WriteInt32(GetCaseCount());
        for (int32_t p = 0; p < GetCaseCount(); ++p)
            iStream.WriteInt32(PrivIndexOfHolder(mOrder.At(p).node));
    }
}

void zo_CCollectionCases::ReadLevel(zan_CReadStream& iStream) {
    // The holder level has already emptied this object and read the attribute list.
    mHolders.clear();
    mOrder.Clear();
    const int32_t count = iStream.ReadInt32();
    // Every holder record takes at least its header's two bytes.
    if (count < 0 || count > iStream.GetSink().GetReadableCount() / 2)
        throw zan_XFormatError("zo_CCollectionCases: bad holder count");
    // The holders are gathered here and adopted only after all the checks, so a bad record throws
    // before any of them joins the collection.
    std::vector<std::unique_ptr<zo_CHomoCaseArray>> read;
    read.reserve(static_cast<size_t>(count));
    int64_t total = 0;
    for (int32_t i = 0; i < count; ++i) {
        auto array = std::make_unique<zo_CHomoCaseArray>();
        array->Read(iStream);
        total += array->GetCaseCount();
        // Checked holder by holder, so that no more than one holder beyond the limit is ever built.
        if (total > kMaxCases)
            throw zan_XFormatError("zo_CCollectionCases: more cases than a record may hold");
        read.push_back(std::move(array));
    }
    // Read just to move the stream past the order's record, and then discarded: the locations are
    // built anew from the holders that were read.
    mOrder.Read(iStream);
    mOrder.Clear();

    std::vector<int32_t> holderOf;
    // The list of holder indices is optional. With fewer than 4 bytes left it is taken as absent,
    // and the cases then follow holder by holder.
    if (iStream.GetSink().GetReadableCount() >= 4) {
        const int32_t cases = iStream.ReadInt32();
        // The count must equal the sum of the holders' cases, and its indices must fit into the
        // bytes that are left. Both are tested before memory is set aside for them.
        if (cases != total || cases > iStream.GetSink().GetReadableCount() / 4)
            throw zan_XFormatError("zo_CCollectionCases: case order disagrees with the holders");
        holderOf.resize(static_cast<size_t>(cases));
        std::vector<int32_t> perHolder(static_cast<size_t>(count), 0);
        for (int32_t& index : holderOf) {
            index = iStream.ReadInt32();
            if (index < 0 || index >= count)
                throw zan_XFormatError("zo_CCollectionCases: bad holder index");
            ++perHolder[static_cast<size_t>(index)];
        }
        // Each holder has to be named exactly as often as it has rows. This keeps the row counters
        // below within the holder and leaves no row without a case.
        for (int32_t i = 0; i < count; ++i)
            if (perHolder[static_cast<size_t>(i)] != read[static_cast<size_t>(i)]->GetCaseCount())
                throw zan_XFormatError("zo_CCollectionCases: case order disagrees with the holders");
    }

    // Without a stored order the holders are added one after another, and those with matching
    // structure may be joined into one.
    if (holderOf.empty()) {
        for (auto& array : read)
            AddHolder(std::move(array), false);
        return;
    }
    // A stored interleaving keeps the holders apart so that their rows keep following the order.
    std::vector<zo_CHomoCaseArray*> holders;
    for (auto& array : read) {
        holders.push_back(array.get());
        PrivAdoptHolder(std::move(array));
    }
    std::vector<int32_t> nextRow(holders.size(), 0);
    std::vector<zo_SCaseLocation> order;
    order.reserve(holderOf.size());
    // Each mention of a holder takes its next row: the indices 0, 1, 0 give row 0 of the first
    // holder, row 0 of the second and row 1 of the first.
    for (int32_t index : holderOf)
        order.push_back({holders[static_cast<size_t>(index)], nextRow[static_cast<size_t>(index)]++});
    mOrder.Assign(std::move(order));
}
