// A named value that a test, estimate, plot or table cell exposes to its formulas.
#pragma once

#include "framework/core/zan_LNamedValue.h"

#include "app/data/attributes/zo_CAttributeValue.h"

#include <cstdint>

class zan_CReadStream;
class zan_CWriteStream;

/**
 * An operand: a named notifying value ('NVvc' on change, the name-change code on rename, -102 when
 * destroyed). The name comes from a string-list item; a missing item leaves it empty. The order key and
 * published flag come from the owner and are not streamed. Record: name-change code, name, value.
 */
class zo_COperand : public zan_LNamedValue<zo_CAttributeValue> {
public:
    zo_COperand(int32_t iNameList, int32_t iNameItem, const zo_CAttributeValue& iValue, int32_t iOrderKey,
                bool iPublished);
    zo_COperand(int32_t iNameList, int32_t iNameItem, const zan_CString& iText, int32_t iOrderKey,
                bool iPublished);
    zo_COperand(int32_t iNameList, int32_t iNameItem, double iValue, int32_t iOrderKey, bool iPublished);
    /** The value is the text of item iValueItem of list iValueList (strict look-up). */
    zo_COperand(int32_t iNameList, int32_t iNameItem, int32_t iValueList, int32_t iValueItem,
                int32_t iOrderKey, bool iPublished);
    zo_COperand(const zo_COperand&) = delete;
    zo_COperand& operator=(const zo_COperand&) = delete;
    ~zo_COperand() override = default;

    [[nodiscard]] int32_t GetIntegerValue() const { return mValue.GetInteger(); }
    void SetIntegerValue(int32_t iValue);
    void SetDoubleValue(double iValue);
    void SetTextValue(const zan_CString& iText);
    void SetStringListValue(int32_t iList, int32_t iItem);
    void SetDoubleQuietly(double iValue);
    void SetValueQuietly(const zo_CAttributeValue& iValue) { StoreValue(iValue); }
    void GetValueText(zan_CString& oText) const;

    [[nodiscard]] uint32_t GetNameChangeCode() const { return mNameChangeCode; }

    [[nodiscard]] virtual int32_t GetStreamedSize() const;
    virtual void WriteTo(zan_CWriteStream& iStream) const;
    /** Reads the code and the name without notifying, then applies the value through SetValue. */
    virtual void ReadFrom(zan_CReadStream& iStream);

    int32_t mOrderKey;
    bool mPublished;

private:
    void PrivInitName(int32_t iNameList, int32_t iNameItem);
};
