// An attribute holding one value, or a formula that computes it.
#pragma once

#include "zo_CAttribute.h"
#include "zo_CAttributeValue.h"

class zo_CAttrFormulaRegistry;
class zo_MFormula;

/**
 * Holds one value or a formula; kind tag 'Thng'; level: u8 has-formula, then the formula or the value. A
 * usable formula whose namespace leads to a collection's formula registry is registered there.
 */
class zo_CThingAttribute : public zo_CAttributeImp {
public:
    zo_CThingAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags);
    /** Flags 0, no name, no formula, a copy of the value. */
    zo_CThingAttribute(zo_MAttributeOwner* iOwner, const zo_CAttributeValue& iValue);
    zo_CThingAttribute(const zo_CThingAttribute& iOther);
    ~zo_CThingAttribute() override;

    ZAN_ARCHIVABLE_CLASS(zo_CThingAttribute, zo_CAttribute, zan_FourCC("Thng"))

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CAttribute> InstantiateForCase(int32_t,
                                                                    zo_MAttributeOwner*) const override {
        return nullptr;
    }
    [[nodiscard]] zo_CThingAttribute* AsThingAttribute() override { return this; }
    [[nodiscard]] const zo_CThingAttribute* AsThingAttribute() const override { return this; }
    [[nodiscard]] bool HasFormula() const override { return mFormula != nullptr; }
    [[nodiscard]] zo_MFormula* GetFormula() override { return mFormula.get(); }
    [[nodiscard]] const zo_MFormula* GetFormula() const override { return mFormula.get(); }
    /** Takes the formula; dropping a formula keeps its last result as the value. Copies are unregistered. */
    void SetFormula(std::unique_ptr<zo_MFormula> iFormula) override;
    void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) override;

    /** The formula's result when there is a formula, else the stored value. */
    void GetValue(zo_CAttributeValue& oValue) const;
    /** Stores the value and drops a formula. */
    void SetValue(const zo_CAttributeValue& iValue);

    /** The registry this attribute is entered in, or null. */
    [[nodiscard]] zo_CAttrFormulaRegistry* GetFormulaRegistry() const { return mFormulaRegistry; }
    /** The registry is going away: the attribute drops its pointer to it. */
    void ForgetFormulaRegistry(const zo_CAttrFormulaRegistry* iRegistry) {
        if (mFormulaRegistry == iRegistry)
            mFormulaRegistry = nullptr;
    }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    void PrivUnregister();
    /** Enters the attribute in the registry its formula's namespace leads to, if any. */
    void PrivRegister();

    zo_CAttributeValue mValue;
    std::unique_ptr<zo_MFormula> mFormula;
    zo_CAttrFormulaRegistry* mFormulaRegistry = nullptr;
};
