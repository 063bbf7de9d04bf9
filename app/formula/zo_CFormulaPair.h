// A stored formula with, made on demand, a copy of it bound to a namespace of its owner.
#pragma once

#include "zo_CFormula.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MStreamable.h"

#include <memory>

class zan_CNotification;
class zo_MNamespaceSource;

/**
 * The stored formula (may be absent) stays untouched while the bound copy, which owns a namespace from the
 * owner, is compiled and evaluated. Every change of the stored formula drops the bound copy. Streams as
 * level 'FmPr': a flag byte, then the formula's stream form when the flag is set.
 */
class zo_CFormulaPair : public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CFormulaPair, zan_MStreamable, zan_FourCC("FmPr"))

    /** Takes ownership of the formula (none allowed) and checks it. */
    explicit zo_CFormulaPair(std::unique_ptr<zo_CFormula> iFormula = nullptr);
    zo_CFormulaPair(const zo_CFormulaPair&) = delete;
    zo_CFormulaPair& operator=(const zo_CFormulaPair&) = delete;
    ~zo_CFormulaPair() override;

    [[nodiscard]] zo_CFormula* GetFormula() const { return mFormula.get(); }
    /** The bound copy, made first when there is none and there is a stored formula; null without one. */
    zo_CFormula* GetBoundFormula(zo_MNamespaceSource& iOwner);
    [[nodiscard]] bool HasBoundFormula() const { return mBound != nullptr; }
    void SetFormula(std::unique_ptr<zo_CFormula> iFormula);
    void DropBoundFormula() { mBound.reset(); }
    /** The stored formula adopts a new namespace of the owner and is checked again; so does the bound copy. */
    void RebindNamespace(zo_MNamespaceSource& iOwner);
    /** Each formula's namespace retries its unresolved names. */
    void RebindIdentifiers();
    /** Both formulas' texts take the new name for the old one; true when one changed. With iAttributeRename
        (a case attribute's 'Tanc' that their namespaces did not hear) a compiled formula's namespace renames
        the identifiers bound to the attribute, and a formula not compiled is compiled again from its text. */
    bool RenameIdentifier(const zan_CString& iOldName, const zan_CString& iNewName,
                          zan_CNotification* iAttributeRename);
    void CheckFormula();

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** A formula read into a pair without one gets a placeholder namespace in which nothing resolves. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    std::unique_ptr<zo_CFormula> mFormula;
    std::unique_ptr<zo_CFormula> mBound;
};
