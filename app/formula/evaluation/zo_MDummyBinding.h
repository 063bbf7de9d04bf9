// The free variable of a function namespace: the first name nothing else resolves.
#pragma once

#include "app/formula/namespaces/zo_CNamespace.h"

#include "framework/core/zan_CString.h"

#include <memory>

/**
 * Binds one free name to a value its owner sets before evaluating (a plot's x). The first name that
 * reaches MakeDummy is remembered; later the same name (exact comparison) gets another dummy
 * identifier, any other name none. The first index asked for a value becomes the dummy index.
 */
class zo_MDummyBinding {
public:
    /** The identifier of the free variable. */
    class CDummy : public zo_CNamespace::CIdentifier {
    public:
        CDummy(const zan_CString& iName, zo_MDummyBinding* iBinding) : CIdentifier(iName), mBinding(iBinding) {}
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;

    private:
        zo_MDummyBinding* mBinding;
    };

    zo_MDummyBinding() = default;
    /** Copies the flag, name and value; the index starts not taken. */
    zo_MDummyBinding(const zo_MDummyBinding& iOther);
    zo_MDummyBinding& operator=(const zo_MDummyBinding&) = delete;
    virtual ~zo_MDummyBinding() = default;

    /** The resolution of operands, which the function namespace implements. */
    [[nodiscard]] virtual std::unique_ptr<zo_CNamespace::CIdentifier> ResolveOperand(const zan_CString& iName) = 0;

    [[nodiscard]] std::unique_ptr<zo_CNamespace::CIdentifier> MakeDummy(const zan_CString& iName);
    /** The dummy value for the dummy index (taken by the first index asked), 0 for others. */
    [[nodiscard]] double GetDummyValue(int32_t iIndex);
    void ResetDummy();
    [[nodiscard]] static bool IsDummy(const zo_CNamespace::CIdentifier& iIdentifier);

    void SetDummyValue(double iValue) { mDummyValue = iValue; }
    [[nodiscard]] double GetDummyValueSetting() const { return mDummyValue; }
    [[nodiscard]] bool HasDummy() const { return mHasDummy; }

private:
    bool mHasDummy = false;
    zan_CString mDummyName;
    double mDummyValue = 0.0;
    int32_t mDummyIndex = -2;
};
