// The case-data node between a test's or estimate's source collection and its kind.
#pragma once

#include "app/data/cases/zo_CCaseDataFilter.h"

#include <cstdint>
#include <memory>

class zo_COperandList;
class zo_CStatThing;

/**
 * A filter client that owns the results thing, names itself "Test of " or "Estimate of " and the source's
 * name, makes function namespaces over its cases, the kind's operands and the document's global values,
 * and counts as inside a bracket while the kind computes.
 */
class zo_CStatTestNode : public zo_CCaseDataFilter {
public:
    explicit zo_CStatTestNode(uint32_t iDocumentKey);
    ~zo_CStatTestNode() override;

    /** Item of string list 839 that begins the name: 21 for a test, 22 for an estimate. */
    void SetNamePrefixItem(int32_t iItem) { mNamePrefixItem = iItem; }
    /** The installed kind's list; another list rebuilds an existing results thing. */
    void SetOperandList(zo_COperandList* iOperands);
    [[nodiscard]] zo_COperandList* GetOperandList() const { return mOperandList; }
    /** The kind's operands: a plot over the node, such as the distribution graph's, resolves them too. */
    [[nodiscard]] zo_COperandList* GetBoundOperands() const override { return mOperandList; }

    void BeginComputing() { mComputing = true; }
    void EndComputing() { mComputing = false; }
    [[nodiscard]] bool IsInBracket() const override;

    /** The prefix, then the source's name or "Summary Statistics ". */
    void GetName(zan_CString& oName) const override;
    /** Made on the first request, the same object from then on. */
    [[nodiscard]] zo_CThing* GetThing() override;
    [[nodiscard]] zo_CThing* ObtainThing() override { return GetThing(); }
    [[nodiscard]] bool HasResultsThing() const { return mResultsThing != nullptr; }
    /** The node itself, whatever is asked. */
    [[nodiscard]] zo_CCaseDataNode* GetThingNode(const zo_CCaseDataNode* /*iPrevious*/) { return this; }
    [[nodiscard]] std::unique_ptr<zo_MNamespace> NewNamespace() override;

private:
    uint32_t mDocumentKey;
    zo_COperandList* mOperandList = nullptr;
    std::unique_ptr<zo_CStatThing> mResultsThing;
    bool mComputing = false;
    int32_t mNamePrefixItem = -1;
};
