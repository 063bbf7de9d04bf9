// Where the two samples of the two-sample mean kinds come from: two attributes, or a response's groups.
#pragma once

#include "app/analysis/zo_UAnalysis.h"

#include <cstdint>
#include <memory>

class zo_CAnalysisEngine;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CFormulaValue;
class zo_CNominalAnalysisEngine;
class zo_COperand;
class zo_CStatTest;

/**
 * Owns the categorical engine of the grouping attribute (slot 1 when it is not all numeric) and makes the
 * kind's univariate engine split by it. Collects the two samples' counts, means and standard deviations
 * from the kind's engine into its six summary operands, and the two category names in the grouped form.
 */
class zo_CTwoSampleSource {
public:
    zo_CTwoSampleSource();
    ~zo_CTwoSampleSource();

    /** A univariate engine split (position 1) by a new grouping engine, which replaces the old one. */
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine(uint32_t iContext,
                                                                   zo_CCaseDataNode* iNode);
    void SetSource(zo_CCaseDataNode* iNode);
    /** Slot 1's attribute groups the response unless the node holds it all numeric. */
    void SetSecondAttribute(zo_CCaseDataNode* iNode, const zo_CAttributeReference& iReference);
    [[nodiscard]] bool HasGroupAttribute() const;
    /** A resolved grouping attribute with exactly two categories. */
    [[nodiscard]] bool IsGrouped() const;
    /** The two-sample kinds' problem codes: 1 no slot, 2 a slot missing or unresolved, 3 a grouping
     *  attribute without exactly two categories; 0 otherwise (and always without a data source). */
    [[nodiscard]] int32_t CheckSlots(const zo_CStatTest& iKind) const;

    struct SSummaries {
        zo_CFormulaValue* mCount1;
        zo_CFormulaValue* mMean1;
        zo_CFormulaValue* mStdDev1;
        zo_CFormulaValue* mCount2;
        zo_CFormulaValue* mMean2;
        zo_CFormulaValue* mStdDev2;
    };
    /** From the kind's engine: the two attributes, or in the grouped form the two groups (and their
     *  names into the category operands). */
    void Collect(zo_CAnalysisEngine& ioEngine, const SSummaries& iSummaries, zo_COperand& ioCat1Name,
                 zo_COperand& ioCat2Name) const;

    [[nodiscard]] zo_CNominalAnalysisEngine* GetGroupEngine() const { return mGroupEngine.get(); }

private:
    std::unique_ptr<zo_CNominalAnalysisEngine> mGroupEngine;
};
