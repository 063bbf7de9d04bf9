// The text nugget that shows and edits a global value's name.
#pragma once

#include "zo_CGlobalValueNuggetBase.h"

/**
 * Shows the bound value's name and renames it on commit; a name another global value of the document
 * bears (ignoring case) is refused by Validate with its message. Level 'GNNg', no bytes.
 */
class zo_CGlobalNameNugget : public zo_CGlobalValueNuggetBase {
    ZAN_ARCHIVABLE_CLASS(zo_CGlobalNameNugget, zo_CGlobalValueNuggetBase, zan_FourCC("GNNg"))
public:
    explicit zo_CGlobalNameNugget(zo_CGlobalValue* iValue = nullptr);

    /** Listens to the value's name changes, then binds it. */
    void SetGlobalValue(zo_CGlobalValue* iValue) override;
    /** Keeps the document whose scope checks new names, then binds. */
    void ResolvePendingName(uint32_t iDocumentKey) override;
    [[nodiscard]] uint32_t GetDocumentKey() const { return mDocumentKey; }
    void SetDocumentKey(uint32_t iDocumentKey) { mDocumentKey = iDocumentKey; }

    void UpdateTextFromValue() override;
    void UpdateValueFromText() override;
    /** False, with the uniqueness message and the current name shown again, for a name already taken. */
    bool Validate(zan_CString& oMessage) const override;
    [[nodiscard]] std::unique_ptr<zan_CNuggetState> CreateState() override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*iStream*/) const {}
    void ReadLevel(zan_CReadStream& /*iStream*/) {}

private:
    uint32_t mDocumentKey = 0;
};
