// The base of the report nuggets that show an operand's value as one of a few choices.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/text/zan_CTextNugget.h"

#include <cstdint>
#include <memory>

class zan_CControlText;
class zo_COperand;

/**
 * A nugget bound to an operand whose value is the number of the chosen possibility. In mode 0 it offers
 * its choices (popup cursor); it takes chosen text in both modes, and the tab key skips it. A destroyed
 * operand leaves "<deleted>". Level 'OpCh': the operand's value as an int32, read back into the operand.
 */
class zo_COperandChoiceNugget : public zan_CTextNugget, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zo_COperandChoiceNugget, zan_CTextNugget, zan_FourCC("OpCh"))
public:
    ~zo_COperandChoiceNugget() override;

    [[nodiscard]] zo_COperand* GetOperand() const { return mOperand; }

    /**
     * The user's pick of choice n (from 1): the text becomes that choice and the nugget is committed,
     * undoably, even when the choice is the one shown. Nothing for a choice not offered.
     */
    void Choose(zan_CControlText& ioText, int32_t iChoice);

    [[nodiscard]] bool HasChoices() const override { return GetMode() == kEditableValue; }
    [[nodiscard]] bool IsEditable() const override { return true; }
    [[nodiscard]] bool IsTabStop() const override { return false; }
    [[nodiscard]] uint32_t GetCursor() const override;
    [[nodiscard]] std::unique_ptr<zan_CNuggetState> CreateState() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] int32_t GetLevelSize() const { return 4; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /** Static, without operand. */
    zo_COperandChoiceNugget();
    /** Does not set the text: the kind refreshes once its own fields are set. */
    zo_COperandChoiceNugget(zo_COperand* iOperand, bool iEditable);

private:
    zo_COperand* mOperand = nullptr;
};
