// The namespace of formulas that are also functions of one free variable: plots, tests, cells.
#pragma once

#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/evaluation/zo_MDummyBinding.h"

#include <functional>

class zo_COperand;
class zo_COperandList;

/**
 * A case-data namespace that also names the operands of an operand list (after the attributes) and,
 * while the dummy binding is in use, takes the first name nothing else resolves as the free variable;
 * a case-dependent identifier evaluated with no case then gives the free variable's value.
 */
class zo_CFunctionNamespace : public zo_CCaseDataNamespace, public zo_MDummyBinding {
public:
    /** The identifier of an operand (not owned). */
    class COperand : public CIdentifier {
    public:
        COperand(const zan_CString& iName, zo_COperand* iOperand) : CIdentifier(iName), mOperand(iOperand) {}
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;
        [[nodiscard]] zan_SColor GetColor() const override { return {255, 0, 255}; }
        [[nodiscard]] zo_COperand* GetOperand() const { return mOperand; }

    private:
        zo_COperand* mOperand;
    };

    zo_CFunctionNamespace(uint32_t iDocumentKey, zo_CCaseDataNode* iCaseData, zo_COperandList* iOperands);
    /** Same sources and list; the dummy binding is in use in a copy. */
    zo_CFunctionNamespace(const zo_CFunctionNamespace& iOther);
    ~zo_CFunctionNamespace() override;

    [[nodiscard]] zo_CFunctionNamespace* Clone() const override { return new zo_CFunctionNamespace(*this); }

    void SetOperandList(zo_COperandList* iOperands);
    void SetUseDummyBinding(bool iUse) { mUseDummyBinding = iUse; }
    [[nodiscard]] bool GetUseDummyBinding() const { return mUseDummyBinding; }
    void ForEachOperand(const std::function<void(const zan_CString& iName)>& iFunc) const;

    void Clear() override;
    void Evaluate(zo_CAttributeValue& oResult, int32_t iIndex, int32_t iCase) override;
    bool EvaluateBlock(int32_t iIndex, int32_t iFirstCase, int32_t iCount, double* oValues) override;
    [[nodiscard]] int32_t CountEmptyCases(int32_t iIndex, int32_t iFirstCase, int32_t iCount) override;
    void OnIdentifierAdded(CIdentifier& iIdentifier) override;
    void OnIdentifierRemoved(CIdentifier& iIdentifier) override;
    [[nodiscard]] std::unique_ptr<CIdentifier> Resolve(const zan_CString& iName) override;
    [[nodiscard]] std::unique_ptr<CIdentifier> ResolveLocal(const zan_CString& iName) override;
    [[nodiscard]] std::unique_ptr<CIdentifier> ResolveOperand(const zan_CString& iName) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    zo_COperandList* mOperandList = nullptr;
    bool mUseDummyBinding = true;
};
