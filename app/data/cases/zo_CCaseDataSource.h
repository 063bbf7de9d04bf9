// The root node of a case-data graph: a name and no upstream node.
#pragma once

#include "zo_CCaseDataNode.h"

/** A node with a name whose indices are its own root indices. Level 'CDSc': the name. */
class zo_CCaseDataSource : public zo_CCaseDataNode {
public:
    ZAN_STREAMABLE_CLASS(zo_CCaseDataSource, zo_CCaseDataNode, zan_FourCC("CDSc"))

    void GetName(zan_CString& oName) const override { oName = mName; }
    void SetName(const zan_CString& iName) override { mName = iName; }
    [[nodiscard]] zo_CCaseDataNode* NextSource(const zo_CCaseDataNode*) const override { return nullptr; }
    void SetSource(zo_CCaseDataNode*) override {}
    [[nodiscard]] bool HasRootSource() const override { return true; }
    [[nodiscard]] zo_CCaseDataNode* NextRootSource(const zo_CCaseDataNode* iPrevious) const override {
        return iPrevious ? nullptr : const_cast<zo_CCaseDataSource*>(this);
    }
    [[nodiscard]] int32_t ToRootIndex(int32_t iCase) const override { return iCase; }
    int32_t GetRootLocation(int32_t iCase, zo_SCaseLocation& oLocation) const override;
    [[nodiscard]] bool HasCaseAttribute(const zo_CAttributeReference& iReference) const override {
        return HasAttribute(iReference);
    }
    [[nodiscard]] int32_t GetValueCount(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] bool HasFilter() const override { return false; }
    [[nodiscard]] bool IsFiltering() const override { return false; }
    /** Inserts, for each run in increasing order, run-count empty cases at its first index. */
    void InsertCaseRuns(const zan_CRunSet& iRuns) override;
    void CopyAllCaseValueRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iOtherRuns,
                              const zan_CRunSet& iRuns) override;
    /** Removes the runs from the last to the first, inside one bracket. */
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override;
    bool FindAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference,
                           bool iRecursive) override;

    [[nodiscard]] int32_t GetLevelSize() const { return mName.GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    zan_CString mName;
};
