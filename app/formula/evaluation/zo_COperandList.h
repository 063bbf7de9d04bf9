// The operands a test, estimate, plot or table cell exposes, in order.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"

#include <cstdint>
#include <functional>
#include <vector>

class zo_COperand;

/**
 * An owning list of operands, sorted by order key descending, then by name descending (byte order).
 * Broadcasts -102 when destroyed; adding or removing operands notifies nobody.
 */
class zo_COperandList : public zan_MNotifier {
public:
    /** Receives each operand's name in ForEachOperandName. */
    class CStringFunc {
    public:
        virtual ~CStringFunc() = default;
        virtual void operator()(const zan_CString& iName) = 0;
    };

    zo_COperandList() = default;
    zo_COperandList(const zo_COperandList&) = delete;
    zo_COperandList& operator=(const zo_COperandList&) = delete;
    ~zo_COperandList() override;

    /** Takes ownership; the operand goes in front of any with the same key and name. */
    void AddOperand(zo_COperand* iOperand);
    /** Takes the operand out; ownership passes back to the caller. */
    void RemoveOperand(zo_COperand* iOperand);
    /** The first operand whose name equals the name ignoring case; null when none. */
    [[nodiscard]] zo_COperand* FindOperand(const zan_CString& iName) const;
    [[nodiscard]] int32_t CountOperands() const { return static_cast<int32_t>(mOperands.size()); }
    [[nodiscard]] zo_COperand* GetOperand(int32_t iIndex) const { return mOperands[static_cast<size_t>(iIndex)]; }
    void ForEachOperandName(CStringFunc& iFunc) const;
    void ForEachOperand(const std::function<void(const zan_CString& iName)>& iFunc) const;
    /** Deletes the operands from the last to the first. */
    void DeleteAllOperands();

private:
    [[nodiscard]] static bool PrivPrecedes(const zo_COperand& iA, const zo_COperand& iB);

    std::vector<zo_COperand*> mOperands;
};
