// The summary-table model of a goodness-of-fit test.
#include "zo_CChiSquareTableModel.h"

#include "zo_CChiSquareTableAnalysis.h"

#include "app/formula/zo_COperand.h"

#include "framework/core/zan_CNotification.h"

zo_CChiSquareTableModel::zo_CChiSquareTableModel(uint32_t iDocumentKey) : zo_CMTModel(iDocumentKey) {}

zo_CChiSquareTableModel::~zo_CChiSquareTableModel() = default;

std::unique_ptr<zo_CMeasuresAnalysis> zo_CChiSquareTableModel::MakeAnalysis(uint32_t iDocumentKey) {
    return std::make_unique<zo_CChiSquareTableAnalysis>(iDocumentKey);
}

void zo_CChiSquareTableModel::ReceiveNotification(zan_CNotification& ioNotification) {
    const auto* operand = ioNotification.GetCode() == zan_kValueChangedCode
                              ? dynamic_cast<const zo_COperand*>(ioNotification.GetSender())
                              : nullptr;
    if (operand != nullptr) {
        const int32_t choice = operand->GetValue().GetInteger();
        if (choice == 0 || choice == 1)
            GetChiSquareAnalysis().SetEquallyLikely(choice == 0);
    }
    zo_CMTModel::ReceiveNotification(ioNotification);
}

const std::vector<double>* zo_CChiSquareTableModel::GetProbabilities() const {
    return GetChiSquareAnalysis().GetProbabilities();
}

zo_CChiSquareTableAnalysis& zo_CChiSquareTableModel::GetChiSquareAnalysis() const {
    return static_cast<zo_CChiSquareTableAnalysis&>(*GetAnalysis());
}
