// The summary-table model of a goodness-of-fit test.
#pragma once

#include "app/summary_tables/zo_CMTModel.h"

#include <vector>

class zo_CChiSquareTableAnalysis;
class zo_COperand;

/**
 * A summary-table model whose analysis is a zo_CChiSquareTableAnalysis. The likelihood choice it follows
 * sets the analysis equally likely for the number 0 and not for 1; other values and other operands change
 * nothing. Level 'CStm', empty.
 */
class zo_CChiSquareTableModel : public zo_CMTModel {
    ZAN_STREAMABLE_CLASS(zo_CChiSquareTableModel, zo_CMTModel, zan_FourCC("CStm"))

    explicit zo_CChiSquareTableModel(uint32_t iDocumentKey);
    ~zo_CChiSquareTableModel() override;

    [[nodiscard]] std::unique_ptr<zo_CMeasuresAnalysis> MakeAnalysis(uint32_t iDocumentKey) override;
    /** Listens to the test's likelihood choice; the operand outlives the table. */
    void FollowLikelihoodChoice(zo_COperand* iChoice);
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** The analysis's probabilities; none while the categories are equally likely. */
    [[nodiscard]] const std::vector<double>* GetProbabilities() const;
    [[nodiscard]] zo_CChiSquareTableAnalysis& GetChiSquareAnalysis() const;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    const zo_COperand* mLikelihoodChoice = nullptr;
};
