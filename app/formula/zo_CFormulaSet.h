// The formulas of one plotted item, by four-character key.
#pragma once

#include "zo_CFormulaPair.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MStreamable.h"

#include <cstdint>
#include <map>
#include <memory>

class zo_MNamespaceSource;

/**
 * An ordered map from a key (ascending as an unsigned number) to an owned formula pair; the owner makes
 * the namespaces of new and bound formulas. Streams as level 'FmSt': the count, then per entry the key and
 * the pair's whole record.
 */
class zo_CFormulaSet : public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CFormulaSet, zan_MStreamable, zan_FourCC("FmSt"))

    explicit zo_CFormulaSet(zo_MNamespaceSource& iOwner);
    zo_CFormulaSet(const zo_CFormulaSet&) = delete;
    zo_CFormulaSet& operator=(const zo_CFormulaSet&) = delete;
    ~zo_CFormulaSet() override;

    [[nodiscard]] bool Contains(uint32_t iKey) const { return mEntries.count(iKey) != 0; }
    /** No entry, or an entry without formula or with an empty one. */
    [[nodiscard]] bool IsEmptyAt(uint32_t iKey) const;
    [[nodiscard]] zo_CFormula* GetFormula(uint32_t iKey) const;
    /** Adds an empty formula owning a namespace of the owner when the key has none. */
    zo_CFormula* GetOrCreateFormula(uint32_t iKey);
    zo_CFormula* GetBoundFormula(uint32_t iKey);
    zo_CFormula* GetOrCreateBoundFormula(uint32_t iKey);
    /** A new pair holding the formula replaces the key's pair, bound copy and all. */
    void SetFormula(uint32_t iKey, std::unique_ptr<zo_CFormula> iFormula);
    void RebindNamespaces(zo_MNamespaceSource& iOwner);
    void DropBoundFormulas();
    void RebindIdentifiers();
    /** Every formula's text takes the new name for the old one, as zo_CFormulaPair::RenameIdentifier;
        true when one changed. */
    bool RenameIdentifier(const zan_CString& iOldName, const zan_CString& iNewName,
                          zan_CNotification* iAttributeRename);
    void Clear() { mEntries.clear(); }
    [[nodiscard]] size_t GetCount() const { return mEntries.size(); }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Replaces the entries by those read, only once all were read; a count larger than the bytes left can
     * hold is a format error. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    zo_MNamespaceSource* mOwner;
    std::map<uint32_t, std::unique_ptr<zo_CFormulaPair>> mEntries;
};
