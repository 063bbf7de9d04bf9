// The operands a test, estimate or plot exposes, in order.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"

#include <functional>
#include <vector>

class zo_COperand;

/** An ordered list of operands (not owned); broadcasts -102 when destroyed. */
class zo_COperandList : public zan_MNotifier {
public:
    void AddOperand(zo_COperand& iOperand) { mOperands.push_back(&iOperand); }
    void RemoveOperand(const zo_COperand& iOperand);
    /** The first operand whose name equals the name ignoring case; null when none. */
    [[nodiscard]] zo_COperand* FindOperand(const zan_CString& iName) const;
    void ForEachOperand(const std::function<void(const zan_CString& iName)>& iFunc) const;

private:
    std::vector<zo_COperand*> mOperands;
};
