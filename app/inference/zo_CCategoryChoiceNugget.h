// A choice nugget over the categories of an attribute, or a typed category name while there are none.
#pragma once

#include "zo_COperandChoiceNugget.h"

#include "app/analysis/zo_UNominal.h"

#include <vector>

class zo_CAttributeValue;
class zo_CNominalAnalysisEngine;

/**
 * While its engine has categories (a source that reaches case data, at least one category), shows the
 * category whose index the operand holds ("missing category" out of range) and offers them all; otherwise
 * it shows and edits the category-name operand as text and is a tab stop. Level 'CtCh', no bytes.
 */
class zo_CCategoryChoiceNugget : public zo_COperandChoiceNugget {
    ZAN_ARCHIVABLE_CLASS(zo_CCategoryChoiceNugget, zo_COperandChoiceNugget, zan_FourCC("CtCh"))
public:
    /** Appends each category's name to a vector. */
    class StashCategoriesInVector : public zo_UNominal::CDoToEachCategoryFunc {
    public:
        explicit StashCategoriesInVector(std::vector<zan_CString>& ioVector) : mVector(ioVector) {}
        void operator()(int32_t iCategory, const zan_CString& iName, int32_t iCount, int32_t iSelected) override;

    private:
        std::vector<zan_CString>& mVector;
    };

    zo_CCategoryChoiceNugget();
    zo_CCategoryChoiceNugget(zo_COperand* iIndexOperand, zo_CNominalAnalysisEngine* iEngine,
                             zo_COperand* iNameOperand, bool iEditable);

    [[nodiscard]] zo_CNominalAnalysisEngine* GetEngine() const { return mEngine; }
    [[nodiscard]] zo_COperand* GetNameOperand() const { return mNameOperand; }
    [[nodiscard]] bool HasCategories() const;

    void UpdateTextFromValue() override;
    void UpdateValueFromText() override;
    void GetChoices(std::vector<zan_CString>& ioChoices) const override;
    [[nodiscard]] bool HasChoices() const override { return HasCategories(); }
    [[nodiscard]] bool IsTabStop() const override { return !HasCategories(); }
    [[nodiscard]] std::unique_ptr<zan_CNuggetState> CreateState() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /** Gives the value to the index operand or the name operand, whichever the nugget shows now. */
    void ApplyValue(const zo_CAttributeValue& iValue);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    zo_CNominalAnalysisEngine* mEngine = nullptr;
    zo_COperand* mNameOperand = nullptr;
};
