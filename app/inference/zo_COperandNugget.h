// The text nugget that shows one operand in a report and stores what the user typed into it.
#pragma once

#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/text/zan_CTextNugget.h"

#include <cstdint>
#include <memory>

class zo_COperand;

/**
 * Shows its operand's value through its number format and refreshes on every change ('NUcO', 'NUds'
 * follow). A destroyed operand leaves "<deleted>" and an inert nugget for good. Editable (mode 0) or
 * read-only (mode 1); typed text becomes the operand's value. Level 'Oper', no bytes: a nugget read from
 * a stream has no operand.
 */
class zo_COperandNugget : public zan_CTextNugget, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zo_COperandNugget, zan_CTextNugget, zan_FourCC("Oper"))
public:
    /** Static, without operand. */
    zo_COperandNugget();
    zo_COperandNugget(zo_COperand* iOperand, bool iEditable);
    ~zo_COperandNugget() override;

    [[nodiscard]] zo_COperand* GetOperand() const { return mOperand; }
    /** Take effect from the next refresh. */
    void SetBaseFormat(uint32_t iFormat);
    void SetDigits(int32_t iDigits);
    [[nodiscard]] const zan_CSimplePropertyList& GetFormat() const { return mFormat; }

    void UpdateTextFromValue() override;
    void UpdateValueFromText() override;
    [[nodiscard]] std::unique_ptr<zan_CNuggetState> CreateState() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] int32_t GetLevelSize() const { return 0; }

private:
    zo_COperand* mOperand = nullptr;
    zan_CSimplePropertyList mFormat;
};
