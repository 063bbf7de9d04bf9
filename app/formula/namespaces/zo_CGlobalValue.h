// A document's named value: the value behind a slider, usable by name in every formula.
#pragma once

#include "framework/core/zan_LNamedValue.h"

#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MStreamable.h"

/**
 * A named global value. Names are sanitised as attribute names; a numbers-only value refuses anything
 * but a finite number and then still broadcasts its change code so that views show the current value
 * again. Streams as level 'GlVl': the name, then the value.
 */
class zo_CGlobalValue : public zan_LNamedValue<zo_CAttributeValue>, public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CGlobalValue, zan_MStreamable, zan_FourCC("GlVl"))

    zo_CGlobalValue();
    zo_CGlobalValue(const zan_CString& iName, const zo_CAttributeValue& iValue);
    /** Tells its receivers it goes while it is still whole: a formula that computes on hearing it may
        read it. */
    ~zo_CGlobalValue() override;

    void SetValue(const zo_CAttributeValue& iValue) override;
    void SetName(const zan_CString& iName) override;
    [[nodiscard]] bool IsNumbersOnly() const { return mNumbersOnly; }
    void SetNumbersOnly(bool iNumbersOnly) { mNumbersOnly = iNumbersOnly; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Stores an empty name and value, then applies the name and the value read (which notify). */
    void ReadLevel(zan_CReadStream& iStream);

private:
    bool mNumbersOnly = false;
};
