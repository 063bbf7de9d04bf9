// The abstract base of every column of case data.
#pragma once

#include "zo_CAttribute.h"
#include "zo_MCaseAttributeAPI.h"

class zo_CAttrFormulaRegistry;

/** An attribute whose value differs from case to case: joins the attribute with the column interface. */
class zo_CCaseAttribute : public zo_CAttributeImp, public zo_MCaseAttributeAPI {
public:
    using zo_CAttributeImp::zo_CAttributeImp;

    ZAN_STREAMABLE_CLASS(zo_CCaseAttribute, zo_CAttribute, zan_FourCC("CsAt"))

    /** A thing attribute for the owner holding a copy of the case's value; no name, flags 0. */
    [[nodiscard]] std::unique_ptr<zo_CAttribute>
    InstantiateForCase(int32_t iCase, zo_MAttributeOwner* iOwner) const override;
    [[nodiscard]] zo_CCaseAttribute* AsCaseAttribute() override { return this; }
    [[nodiscard]] const zo_CCaseAttribute* AsCaseAttribute() const override { return this; }

    /** The registry is going away: a column that keeps a pointer to it drops the pointer. */
    virtual void ForgetFormulaRegistry(const zo_CAttrFormulaRegistry* /*iRegistry*/) {}

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
