// Shared helpers of the inference tests.
#pragma once

#include "app/inference/zo_CFormulaValue.h"

#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/evaluation/zo_COperandList.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/evaluation/zo_UValue.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MReceiver.h"

#include <string>
#include <vector>

namespace inference_test {

inline constexpr int32_t kNames = 832;
inline constexpr uint32_t kDocument = 0x4101;

inline void EnsureRegistered()
{
    static const bool sRegistered = [] {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        return true;
    }();
    (void)sRegistered;
}

/** A formula over a new function namespace on the list, typed from keys. */
inline zo_CFormula TypedFormula(zo_COperandList& iList, const std::string& iKeys)
{
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, &iList));
    formula.SetFromKeystrokes(zan_CString(iKeys));
    return formula;
}

/** A formula value named by item iItem of the operand names, added to the list. */
inline zo_CFormulaValue* AddFormulaValue(zo_COperandList& iList, int32_t iItem, const std::string& iKeys)
{
    auto* value = new zo_CFormulaValue(kNames, iItem, TypedFormula(iList, iKeys), 0);
    iList.AddOperand(value);
    return value;
}

inline int ErrorCode(const zo_CAttributeValue& iValue)
{
    return zo_UValue::IsError(iValue) ? zo_ErrorCodeOf(iValue.GetDouble()) : -1;
}

/** Records the codes it hears. */
struct SRecorder : zan_MReceiver {
    void ReceiveNotification(zan_CNotification& iNotification) override
    {
        mCodes.push_back(iNotification.GetCode());
    }
    std::vector<uint32_t> mCodes;
};

} // namespace inference_test
