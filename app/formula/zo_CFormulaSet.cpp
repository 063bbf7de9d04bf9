// The formulas of one plotted item, by four-character key.
#include "zo_CFormulaSet.h"

#include "app/formula/namespaces/zo_MNamespaceSource.h"

#include "framework/core/zan_CReadStream.h"

// Maps keys to formula pairs and leaves the work on each formula to its pair. The owner is kept as
// a plain pointer and asked for a namespace whenever a formula or a bound copy is created, so it
// must still exist then. RebindNamespaces uses the owner passed to it and does not replace the
// kept one. Formulas that come from ReadLevel have a placeholder namespace, so they need
// RebindNamespaces before their own names can resolve; their bound copies get one from the kept
// owner.
zo_CFormulaSet::zo_CFormulaSet(zo_MNamespaceSource& iOwner) : mOwner(&iOwner) {}

zo_CFormulaSet::~zo_CFormulaSet() { Clear(); }

bool zo_CFormulaSet::IsEmptyAt(uint32_t iKey) const
{
    const zo_CFormula* formula = GetFormula(iKey);
    return !formula || formula->IsEmpty();
}

zo_CFormula* zo_CFormulaSet::GetFormula(uint32_t iKey) const
{
    const auto entry = mEntries.find(iKey);
    return entry == mEntries.end() ? nullptr : entry->second->GetFormula();
}

zo_CFormula* zo_CFormulaSet::GetOrCreateFormula(uint32_t iKey)
{
    if (!Contains(iKey)) {
        auto formula = std::make_unique<zo_CFormula>();
        formula->AdoptNamespace(mOwner->NewNamespace());
        mEntries.emplace(iKey, std::make_unique<zo_CFormulaPair>(std::move(formula)));
    }
    return GetFormula(iKey);
}

zo_CFormula* zo_CFormulaSet::GetBoundFormula(uint32_t iKey)
{
    const auto entry = mEntries.find(iKey);
    return entry == mEntries.end() ? nullptr : entry->second->GetBoundFormula(*mOwner);
}

zo_CFormula* zo_CFormulaSet::GetOrCreateBoundFormula(uint32_t iKey)
{
    GetOrCreateFormula(iKey);
    return GetBoundFormula(iKey);
}

void zo_CFormulaSet::SetFormula(uint32_t iKey, std::unique_ptr<zo_CFormula> iFormula)
{
    // The erase has to come first: emplace leaves an existing entry as it is, and the new formula
    // would be lost.
    mEntries.erase(iKey);
    mEntries.emplace(iKey, std::make_unique<zo_CFormulaPair>(std::move(iFormula)));
}

void zo_CFormulaSet::RebindNamespaces(zo_MNamespaceSource& iOwner)
{
    for (auto& [key, pair] : mEntries)
        pair->RebindNamespace(iOwner);
}

void zo_CFormulaSet::DropBoundFormulas()
{
    for (auto& [key, pair] : mEntries)
        pair->DropBoundFormula();
}

void zo_CFormulaSet::RebindIdentifiers()
{
    for (auto& [key, pair] : mEntries)
        pair->RebindIdentifiers();
}

bool zo_CFormulaSet::RenameIdentifier(const zan_CString& iOldName, const zan_CString& iNewName,
                                      zan_CNotification* iAttributeRename) {
    bool renamed = false;
    // The call stands left of the || so that the pairs after the first changed one are renamed
    // too.
    for (auto& [key, pair] : mEntries)
        renamed = pair->RenameIdentifier(iOldName, iNewName, iAttributeRename) || renamed;
    return renamed;
}

int32_t zo_CFormulaSet::GetLevelSize() const
{
    // Four bytes hold the count. With two pairs whose records take 9 and 4 bytes the size is 4 +
    // (4 + 9) + (4 + 4) = 25.
    int32_t size = 4;
    for (const auto& [key, pair] : mEntries)
        size += 4 + pair->GetStreamedSize();
    return size;
}

void zo_CFormulaSet::WriteLevel(zan_CWriteStream& iStream) const
{
    iStream.WriteInt32(static_cast<int32_t>(mEntries.size()));
    for (const auto& [key, pair] : mEntries) {
        iStream.WriteUInt32(key);
        pair->Write(iStream);
    }
}

void zo_CFormulaSet::ReadLevel(zan_CReadStream& iStream)
{
    // A count of zero or less reads no entries and leaves the set empty. The check below
    // multiplies in 64 bits, since 536870912 * 8 does not fit in 32.
    const int32_t count = iStream.ReadInt32();
    // Each entry takes at least its key and an empty record's four bytes.
    if (count > 0)
        iStream.CheckReadable(int64_t{count} * 8);
    std::map<uint32_t, std::unique_ptr<zo_CFormulaPair>> entries;
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t key = iStream.ReadUInt32();
        auto pair = std::make_unique<zo_CFormulaPair>();
        pair->Read(iStream);
        // When a key occurs twice in the stream, the pair read last stays.
        entries[key] = std::move(pair);
    }
    mEntries = std::move(entries);
}
