// The cell node of a nominal engine: the cases of one category.
#pragma once

#include "zo_CAnalysisCellNode.h"

class zo_CNominalAnalysisEngine;

/**
 * Stands for the cases of one category of its nominal engine, in ascending source order; with category -1,
 * or while the engine has no categories, for every case of the source. Made by
 * zo_CNominalAnalysisEngine::NewCellNode and owned by its caller.
 */
class zo_CNominalCellNode : public zo_CAnalysisCellNode {
public:
    explicit zo_CNominalCellNode(zo_CNominalAnalysisEngine& iEngine);
    ~zo_CNominalCellNode() override;

    /** Chooses the category; nothing is broadcast, so the owner of a formula over the node lets its
        aggregate results go (zo_CFormula::InvalidateCachedResults) before evaluating it again. */
    void SetCategory(int32_t iCategory);
    [[nodiscard]] int32_t GetCategory() const { return mCategory; }
    /** True for category -1 or an engine without categories: the node is the whole source. */
    [[nodiscard]] bool PassesAllCases() const;

    [[nodiscard]] int32_t GetCaseCount() const override;
    [[nodiscard]] bool RemapsCaseIndices() const override { return !PassesAllCases(); }
    [[nodiscard]] int32_t ToSourceIndex(int32_t iCase) const override;
    [[nodiscard]] int32_t FromSourceIndex(int32_t iSourceIndex) const override;
    [[nodiscard]] int32_t GetValueCount(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) override;
    [[nodiscard]] int32_t GetSelectedCount() const override;

private:
    [[nodiscard]] zo_CNominalAnalysisEngine* PrivEngine() const;

    int32_t mCategory = -1;
};
