// The namespace a collection hands to formulas until the formula language installs its own kind.
#pragma once

#include "app/data/zo_MNamespace.h"

#include <cstdint>

class zo_CCaseDataNode;

/** A case-data namespace that only leads to its node's formula registry. */
class zo_CCollectionNamespace : public zo_MNamespace {
public:
    zo_CCollectionNamespace(int32_t iDocumentKey, zo_CCaseDataNode* iNode)
        : mDocumentKey(iDocumentKey), mNode(iNode) {}
    [[nodiscard]] zo_MNamespace* Clone() const override { return new zo_CCollectionNamespace(*this); }
    [[nodiscard]] zo_CAttrFormulaRegistry* GetFormulaRegistry() const override;
    [[nodiscard]] bool IsCaseDataNamespace() const override { return true; }
    [[nodiscard]] int32_t GetDocumentKey() const { return mDocumentKey; }

private:
    int32_t mDocumentKey;
    zo_CCaseDataNode* mNode;
};
