// The abstract base of every column of case data.
#pragma once

#include "zo_CAttribute.h"
#include "zo_MCaseAttributeAPI.h"

class zo_CAttrFormulaRegistry;
class zo_CCollectionCaseAttribute;
class zo_CGenericCaseData;

/** An attribute whose value differs from case to case: joins the attribute with the column interface. */
class zo_CCaseAttribute : public zo_CAttributeImp, public zo_MCaseAttributeAPI {
public:
    zo_CCaseAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags) : zo_CAttributeImp(iOwner, iFlags) {
        SetCaseAttribute(this);
    }
    /** A copy has no stored view until its own storage publishes one, and is no collection's column. */
    zo_CCaseAttribute(const zo_CCaseAttribute& iOther)
        : zo_CAttributeImp(iOther), zo_MCaseAttributeAPI(iOther) {
        SetCaseAttribute(this);
    }
    ~zo_CCaseAttribute() override {
        SetCaseAttribute(nullptr);
        zo_CCaseReadStamp::Advance();
    }

    ZAN_STREAMABLE_CLASS(zo_CCaseAttribute, zo_CAttribute, zan_FourCC("CsAt"))

    /** A thing attribute for the owner holding a copy of the case's value; no name, flags 0. */
    [[nodiscard]] std::unique_ptr<zo_CAttribute>
    InstantiateForCase(int32_t iCase, zo_MAttributeOwner* iOwner) const override;

    // Declared again in this class's own table, so that a call through a case attribute reaches the column's
    // function itself, not the copy that adjusts the interface's pointer and sits apart from the hot code.
    [[nodiscard]] int32_t GetCaseCount() const override = 0;
    void SetDouble(int32_t iCase, double iValue) override = 0;
    [[gnu::hot]] void PrepareCase(int32_t iEvalCase, int32_t iCase) override {
        zo_MCaseAttributeAPI::PrepareCase(iEvalCase, iCase);
    }
    [[nodiscard, gnu::hot]] bool NeedsPreparing(int32_t iCase) const override {
        return zo_MCaseAttributeAPI::NeedsPreparing(iCase);
    }

    /** The registry is going away: a column that keeps a pointer to it drops the pointer. */
    virtual void ForgetFormulaRegistry(const zo_CAttrFormulaRegistry* /*iRegistry*/) {}

    /**
     * The packed view of the column's values while they are stored ones (no formula) in a storage that
     * publishes a view, else null: a case read through it needs no preparing and no virtual call. Valid
     * until the column's storage changes, which resets it.
     */
    [[nodiscard]] const zo_CCaseIterator::SPackedView* GetStoredView() const { return mStoredView; }
    /** The column's storage while it is the generic kind, else null: a store there needs no virtual call, and
     * a number stored keeps it the storage. */
    [[nodiscard]] zo_CGenericCaseData* GetGenericData() const { return mGeneric; }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    void SetStoredView(const zo_CCaseIterator::SPackedView* iView) {
        mStoredView = iView;
        zo_CCaseReadStamp::Advance();
    }
    void SetGenericData(zo_CGenericCaseData* iGeneric) { mGeneric = iGeneric; }

private:
    const zo_CCaseIterator::SPackedView* mStoredView = nullptr;
    zo_CGenericCaseData* mGeneric = nullptr;
};
