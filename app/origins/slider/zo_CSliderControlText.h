// The one-line text of a slider: its name, " = " and its value.
#pragma once

#include "framework/ui/text/zan_CControlText.h"

#include <cstdint>

class zo_CGlobalNameNugget;
class zo_CGlobalValue;
class zo_CGlobalValueNugget;

/**
 * Always three nuggets, owned by the text: the global value's name (renames it), the static text " = ",
 * its value (assigns it). Both value nuggets are bound to the document so that new names are checked
 * against its other global values.
 */
class zo_CSliderControlText : public zan_CControlText {
public:
    zo_CSliderControlText(uint32_t iDocumentKey, zo_CGlobalValue* iValue);
    ~zo_CSliderControlText() override;

    /** Shows the value with n decimals; 'CTac' only when n changed. */
    void SetValueDecimals(int16_t iDecimals);
    [[nodiscard]] zo_CGlobalNameNugget* GetNameNugget() const { return mNameNugget; }
    [[nodiscard]] zo_CGlobalValueNugget* GetValueNugget() const { return mValueNugget; }

private:
    zo_CGlobalNameNugget* mNameNugget;   // owned by the nugget list
    zo_CGlobalValueNugget* mValueNugget; // owned by the nugget list
};
