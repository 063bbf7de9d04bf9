// The summary-table model of a goodness-of-fit test.
#include "zo_CChiSquareTableModel.h"

#include "zo_CChiSquareTableAnalysis.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CNotification.h"

// Ties a test's likelihood choice to the table: a value-changed notice from the followed operand
// switches the analysis between equal shares and typed probabilities, and other notices go to the
// base model.
zo_CChiSquareTableModel::zo_CChiSquareTableModel(uint32_t iDocumentKey) : zo_CMTModel(iDocumentKey) {}

zo_CChiSquareTableModel::~zo_CChiSquareTableModel() = default;

std::unique_ptr<zo_CMeasuresAnalysis> zo_CChiSquareTableModel::MakeAnalysis(uint32_t iDocumentKey) {
    return std::make_unique<zo_CChiSquareTableAnalysis>(iDocumentKey);
}

void zo_CChiSquareTableModel::FollowLikelihoodChoice(zo_COperand* iChoice) {
    mLikelihoodChoice = iChoice;
    // Only registers the operand; the analysis is switched when a notice arrives.
    ListenTo(iChoice, zan_kValueChangedCode);
}

void zo_CChiSquareTableModel::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kValueChangedCode && mLikelihoodChoice != nullptr &&
        ioNotification.GetSender() == mLikelihoodChoice) {
        const zo_CAttributeValue& choice = mLikelihoodChoice->GetValue();
        // A value that is no number becomes -1, which fails the test below and leaves the analysis
        // unchanged.
        const double x = choice.IsNumber() ? choice.GetDouble() : -1.0;
        if (x == 0.0 || x == 1.0)
            GetChiSquareAnalysis().SetEquallyLikely(x == 0.0);
        return;
    }
    zo_CMTModel::ReceiveNotification(ioNotification);
}

const std::vector<double>* zo_CChiSquareTableModel::GetProbabilities() const {
    return GetChiSquareAnalysis().GetProbabilities();
}

zo_CChiSquareTableAnalysis& zo_CChiSquareTableModel::GetChiSquareAnalysis() const {
    // The cast holds because MakeAnalysis creates this type.
    return static_cast<zo_CChiSquareTableAnalysis&>(*GetAnalysis());
}
