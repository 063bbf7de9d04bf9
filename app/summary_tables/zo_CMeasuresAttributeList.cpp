// The attributes placed on one axis of a summary table.
#include "zo_CMeasuresAttributeList.h"

#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_XFormatError.h"

#include <memory>
#include <stdexcept>

// Keeps the ordered entries of one table axis and translates axis positions into entries and
// categories through each entry's category engine. Entries hold raw engine pointers with an
// ownership flag, so replacing, removing and destroying go through one release helper, while
// engines dropped as unresolvable wait in mRetired until DeleteRetiredEngines. A change of node
// runs through SetSource, which binds the references first and then hands node and reference to
// the engines. Reading a level leaves the references unbound, so SetSource or ResolveAll has to
// follow before attributes can be used.
zo_CMeasuresAttributeList::zo_CMeasuresAttributeList(uint32_t iDocumentKey) : mDocumentKey(iDocumentKey) {}

// The entries' raw engine pointers need this explicit release; mRetired frees its engines by
// itself.
zo_CMeasuresAttributeList::~zo_CMeasuresAttributeList() {
    RemoveAll();
}

std::unique_ptr<zo_CNominalAnalysisEngine> zo_CMeasuresAttributeList::TakeEngine(int32_t iIndex) {
    // The cast turns a negative index into a huge unsigned one (-1 becomes 4294967295), so one
    // comparison rejects both ends. The other accessors rely on the same trick.
    if (static_cast<uint32_t>(iIndex) >= mEntries.size())
        return nullptr;
    SEntry& entry = mEntries[static_cast<size_t>(iIndex)];
    // A borrowed engine yields null here, yet the entry's pointer is cleared below in both cases.
    std::unique_ptr<zo_CNominalAnalysisEngine> engine(entry.mOwnsEngine ? entry.mEngine : nullptr);
    entry.mEngine = nullptr;
    entry.mOwnsEngine = false;
    return engine;
}

void zo_CMeasuresAttributeList::DeleteRetiredEngines() {
    mRetired.clear();
}

void zo_CMeasuresAttributeList::GetReference(int32_t iIndex, zo_CAttributeReference& oReference) const {
    if (static_cast<uint32_t>(iIndex) < mEntries.size())
        oReference = mEntries[static_cast<size_t>(iIndex)].mReference;
}

zo_CNominalAnalysisEngine* zo_CMeasuresAttributeList::GetEngine(int32_t iIndex) const {
    return static_cast<uint32_t>(iIndex) < mEntries.size() ? mEntries[static_cast<size_t>(iIndex)].mEngine
                                                           : nullptr;
}

void zo_CMeasuresAttributeList::GetAttributeName(int32_t iIndex, zan_CString& oName) const {
    if (static_cast<uint32_t>(iIndex) < mEntries.size())
        oName = mEntries[static_cast<size_t>(iIndex)].mReference.Name();
}

int32_t zo_CMeasuresAttributeList::GetCategoryCount(int32_t iIndex) const {
    zo_CNominalAnalysisEngine* engine = GetEngine(iIndex);
    return engine ? engine->GetCategoryCount() : 1;
}

// An entry without an engine counts as one category but has no name for it, so oName keeps what
// the caller put there.
void zo_CMeasuresAttributeList::GetCategoryName(int32_t iIndex, int32_t iCategory, zan_CString& oName) const {
    zo_CNominalAnalysisEngine* engine = GetEngine(iIndex);
    if (engine && iCategory >= 0 && iCategory < engine->GetCategoryCount())
        engine->GetCategoryName(iCategory, oName);
}

// With engines of 3 and 2 categories around an entry without one, a count of 2 gives 3 + 1 = 4,
// the position where the third entry starts. Counts past the end stop at the last entry.
int32_t zo_CMeasuresAttributeList::SumCategoryCounts(int32_t iCount) const {
    int32_t sum = 0;
    for (int32_t i = 0; i < iCount && i < GetCount(); ++i)
        sum += GetCategoryCount(i);
    return sum;
}

void zo_CMeasuresAttributeList::MapPosition(int32_t iPosition, int32_t& oEntry, int32_t& oCategory,
                                            int32_t& oAttribute) const {
    oCategory = -1;
    switch (mAxisMode) {
    case 0:
        oEntry = 0;
        oCategory = 0;
        oAttribute = iPosition;
        break;
    case 1: {
        // The offset walks down through the entries. With category counts 3 and 2, position 4
        // fails the first entry, becomes 1 and lands on entry 1, category 1. Position 5 runs off
        // the end, leaving oEntry at 2, the entry count, and oCategory at -1.
        int32_t p = iPosition;
        oEntry = 0;
        for (int32_t i = 0; i < GetCount(); ++i) {
            const int32_t count = GetCategoryCount(i);
            if (p >= 0 && p < count) {
                oCategory = p;
                return;
            }
            p -= count;
            ++oEntry;
        }
        break;
    }
    // An axis without a mode still answers entry 0, category 0, and leaves oAttribute alone so
    // that the other axis's value survives.
    case -1:
        oEntry = 0;
        oCategory = 0;
        break;
    default:
        break;
    }
}

bool zo_CMeasuresAttributeList::Contains(const zo_CAttributeReference& iReference) const {
    for (const SEntry& entry : mEntries)
        if (entry.mReference == iReference)
            return true;
    return false;
}

void zo_CMeasuresAttributeList::Append(const zo_CAttributeReference& iReference,
                                       zo_CNominalAnalysisEngine* iEngine, bool iOwns) {
    // SEntry has no destructor, so this local and its copy in the vector can share the engine
    // pointer without deleting it twice.
    SEntry entry{iReference, iEngine, iOwns};
    PrivSetCategoryAttribute(entry);
    mEntries.push_back(entry);
}

void zo_CMeasuresAttributeList::SetAt(int32_t iIndex, const zo_CAttributeReference& iReference,
                                      zo_CNominalAnalysisEngine* iEngine, bool iOwns) {
    if (iIndex < 0)
        return;
    if (static_cast<size_t>(iIndex) >= mEntries.size())
        mEntries.resize(static_cast<size_t>(iIndex) + 1);
    SEntry entry{iReference, iEngine, iOwns};
    PrivSetCategoryAttribute(entry);
    SEntry& slot = mEntries[static_cast<size_t>(iIndex)];
    // Release deletes an engine the slot owns, so one that is to be placed again must first be
    // fetched with TakeEngine.
    PrivRelease(slot);
    slot = entry;
}

void zo_CMeasuresAttributeList::InsertAt(int32_t iIndex, const zo_CAttributeReference& iReference,
                                         zo_CNominalAnalysisEngine* iEngine, bool iOwns) {
    if (iIndex < 0)
        return;
    // The blank entry gives SetAt something empty to release instead of the neighbour now shifted
    // up. Past the end nothing is inserted: index 4 in a list of 2 makes SetAt grow it to 5, with
    // entries 2 and 3 empty.
    if (static_cast<size_t>(iIndex) < mEntries.size())
        mEntries.insert(mEntries.begin() + iIndex, SEntry());
    SetAt(iIndex, iReference, iEngine, iOwns);
}

void zo_CMeasuresAttributeList::RemoveAt(int32_t iIndex) {
    if (static_cast<uint32_t>(iIndex) >= mEntries.size())
        return;
    PrivRelease(mEntries[static_cast<size_t>(iIndex)]);
    mEntries.erase(mEntries.begin() + iIndex);
    if (mEntries.empty())
        mAxisMode = -1;
}

void zo_CMeasuresAttributeList::RemoveAll() {
    for (SEntry& entry : mEntries)
        PrivRelease(entry);
    mEntries.clear();
    // The mode is reset as well, so code that refills the list must set the mode after this call.
    mAxisMode = -1;
}

void zo_CMeasuresAttributeList::UnresolveAll() {
    for (SEntry& entry : mEntries)
        entry.mReference.Unresolve();
}

bool zo_CMeasuresAttributeList::ResolveAll(zo_CCaseDataNode* iNode) {
    bool all = true;
    for (SEntry& entry : mEntries) {
        const bool bound = iNode && iNode->ResolveAttribute(entry.mReference) &&
                           entry.mReference.GetAttribute() &&
                           entry.mReference.GetAttribute()->AsCaseAttribute();
        if (!bound) {
            // A reference that bound only partly, or to something other than a case attribute, is
            // unbound again. The loop goes on, so the remaining entries are still resolved; a null
            // node unbinds them all.
            entry.mReference.Unresolve();
            all = false;
        }
    }
    return all;
}

bool zo_CMeasuresAttributeList::RemoveUnresolvable(zo_CCaseDataNode* iNode) {
    if (!iNode || !iNode->HasRootSource()) {
        // Owned engines are deleted at once on this path instead of going to mRetired.
        RemoveAll();
        return false;
    }
    bool removed = false;
    std::vector<SEntry> kept;
    kept.reserve(mEntries.size());
    for (SEntry& entry : mEntries) {
        if (iNode->ResolveAttribute(entry.mReference) && entry.mReference.GetAttribute()) {
            kept.push_back(entry);
        } else {
            // Cells may still point to the engine: it goes when the owner has rebuilt them.
            if (entry.mOwnsEngine && entry.mEngine)
                mRetired.emplace_back(entry.mEngine);
            removed = true;
        }
    }
    // Kept entries carry their engine pointers over unchanged, and replacing the vector deletes no
    // engine.
    mEntries = std::move(kept);
    if (removed && mEntries.empty())
        mAxisMode = -1;
    return removed;
}

void zo_CMeasuresAttributeList::SetSource(zo_CCaseDataNode* iNode) {
    (void)ResolveAll(iNode);
    for (SEntry& entry : mEntries)
        if (entry.mEngine) {
            // The reference passed on next was already re-resolved above; one that failed is
            // handed over unbound.
            entry.mEngine->SetSource(iNode);
            PrivSetCategoryAttribute(entry);
        }
}

int32_t zo_CMeasuresAttributeList::GetLevelSize() const {
    // Four bytes each for mode and count; each entry then adds its reference, one flag byte and
    // its engine. References of 20 and 30 bytes without engines give 8 + 21 + 31 = 60. Keep this
    // in step with WriteLevel.
    int32_t size = 8;
    for (const SEntry& entry : mEntries) {
        size += entry.mReference.GetStreamedSize() + 1;
        if (entry.mEngine)
            size += zo_CAnalysisEngineArchiver::Instance().GetWrittenSize(*entry.mEngine);
    }
    return size;
}

void zo_CMeasuresAttributeList::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(mAxisMode);
    ioStream.WriteUInt32(static_cast<uint32_t>(mEntries.size()));
    for (const SEntry& entry : mEntries) {
        // The name is synchronised on a copy, because this method is const.
        zo_CAttributeReference reference = entry.mReference;
        reference.SyncName();
        reference.Write(ioStream);
        const bool written =
            entry.mEngine && zo_CAnalysisEngineArchiver::Instance().GetWrittenSize(*entry.mEngine) > 0;
        // An engine the archiver gives no size for is recorded as absent, so the reader does not
        // look for one.
        ioStream.WriteBool(written);
        if (written)
            zo_CAnalysisEngineArchiver::Instance().WriteEngine(ioStream, *entry.mEngine);
    }
}

void zo_CMeasuresAttributeList::ReadLevel(zan_CReadStream& ioStream) {
    try {
        PrivReadLevel(ioStream);
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CMeasuresAttributeList: short level");
    }
}

void zo_CMeasuresAttributeList::PrivReadLevel(zan_CReadStream& ioStream) {
    RemoveAll();
    ioStream.CheckReadable(8);
    const int32_t mode = ioStream.ReadInt32();
    const int32_t count = ioStream.ReadInt32();
    // An entry takes at least a record's four header bytes and its has-engine byte.
    if (count < 0 || count > ioStream.GetSink().GetReadableCount() / 5)
        throw zan_XFormatError("zo_CMeasuresAttributeList: bad entry count");
    // Set only after RemoveAll, which would have reset it to -1.
    mAxisMode = mode;
    mEntries.resize(static_cast<size_t>(count));
    for (SEntry& entry : mEntries) {
        entry.mReference.Read(ioStream);
        entry.mReference.Unresolve();
        if (ioStream.ReadBool()) {
            std::unique_ptr<zo_CAnalysisEngine> engine;
            // Ownership is marked before reading, so whatever engine ends up in the entry, even
            // after a failure, is deleted with it.
            entry.mOwnsEngine = true;
            try {
                zo_CAnalysisEngineArchiver::Instance().ReadEngine(ioStream, mDocumentKey, engine);
            } catch (...) {
                // A partly read engine moves into the entry before the exception goes on. The
                // unique_ptr lets go only when the cast succeeded, so the object has exactly one
                // owner either way.
                entry.mEngine = dynamic_cast<zo_CNominalAnalysisEngine*>(engine.get());
                if (entry.mEngine)
                    (void)engine.release();
                throw;
            }
            // Only a category engine serves an entry; any other kind is dropped.
            entry.mEngine = dynamic_cast<zo_CNominalAnalysisEngine*>(engine.get());
            if (entry.mEngine)
                (void)engine.release();
        }
    }
}

void zo_CMeasuresAttributeList::PrivRelease(SEntry& ioEntry) {
    if (ioEntry.mOwnsEngine && ioEntry.mEngine)
        delete ioEntry.mEngine;
    // Clearing pointer and flag makes a second release harmless and leaves the slot reusable.
    ioEntry.mEngine = nullptr;
    ioEntry.mOwnsEngine = false;
    ioEntry.mReference.Unresolve();
}

void zo_CMeasuresAttributeList::PrivSetCategoryAttribute(const SEntry& iEntry) {
    if (iEntry.mEngine)
        iEntry.mEngine->SetCategoryAttribute(iEntry.mReference);
}
