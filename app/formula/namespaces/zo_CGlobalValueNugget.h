// The text nugget that shows and edits a global value's value.
#pragma once

#include "zo_CGlobalValueNuggetBase.h"

/**
 * Shows the bound value (a number with the nugget's precision as its number of decimals, anything else
 * as its default text) and sets it from the edited text on commit. Level 'GVNg', no bytes.
 */
class zo_CGlobalValueNugget : public zo_CGlobalValueNuggetBase {
    ZAN_ARCHIVABLE_CLASS(zo_CGlobalValueNugget, zo_CGlobalValueNuggetBase, zan_FourCC("GVNg"))
public:
    explicit zo_CGlobalValueNugget(zo_CGlobalValue* iValue = nullptr);

    /** Listens to the value's changes, then binds it. */
    void SetGlobalValue(zo_CGlobalValue* iValue) override;

    void UpdateTextFromValue() override;
    /** The text as a value (empty, number, boolean or string); a numbers-only value refuses the rest. */
    void UpdateValueFromText() override;
    [[nodiscard]] std::unique_ptr<zan_CNuggetState> CreateState() override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*iStream*/) const {}
    void ReadLevel(zan_CReadStream& /*iStream*/) {}
};
