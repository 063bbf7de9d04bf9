// The content of a test or estimate component: its input node, its model and its dependent graph.
#pragma once

#include "zo_CStatTestNode.h"

#include "app/shell/documents/zo_CContent.h"

#include "framework/core/zan_CComponentReference.h"

#include <memory>

class zo_CGraphContent;
class zo_CStatModel;

/**
 * Owns the input node (whose source is the source component's collection) and the model the family
 * makes, and remembers the distribution graph that draws from this test. Level 'STcn': the node's record,
 * the model's record, the graph's reference record. Writes the flavours 'Zdoc' (the record), 'DCar' and
 * 'Ztxt' (the pressed slot's attribute); reads 'Zdoc', a short record raising zan_XFormatError.
 */
class zo_CStatContent : public zo_CContent {
    ZAN_STREAMABLE_CLASS(zo_CStatContent, zo_CContent, zan_FourCC("STcn"))

    explicit zo_CStatContent(uint32_t iContext);
    ~zo_CStatContent() override;

    [[nodiscard]] uint32_t GetContext() const { return mContext; }
    [[nodiscard]] zo_CStatTestNode& GetStatNode() const { return *mNode; }
    [[nodiscard]] zo_CStatModel& GetModel() const { return *mModel; }
    [[nodiscard]] zo_CCaseDataNode* GetNode() const override { return mNode.get(); }
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override { return mNode.get(); }
    /** The collection the node reads; null without one. */
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const override;
    void SourceChanged(const zan_CComponentReference& iOld, const zan_CComponentReference& iNew) override;
    /** After a document read (storage number 1): the source, then as AfterRestore. */
    void PostRestore(const zan_CStorageSpec& iSpec) override;
    /** The source found again, the model refreshed and the dependent graph linked again. */
    void AfterRestore();
    void WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const override;
    void ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;
    /** The pressed slot's attribute as an attribute list ('DCar') or its name ('Ztxt'); nothing unresolved. */
    void WriteDragAttribute(uint32_t iFormat, zan_CWriteStream& ioStream) const;

    /** A new distribution graph: sourced on this test, its layout given to the model. */
    void AttachDependentGraph(zo_CGraphContent& ioGraph);
    /** A graph found again after reading or restoring. */
    void ReattachDependentGraph(zo_CGraphContent& ioGraph);
    /** The dependent graph linked again when it is in the document, forgotten by the model when not. */
    void RelinkDependentGraph();
    [[nodiscard]] const zan_CComponentReference& GetDependentGraphRef() const { return mDependentGraphRef; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /** The family's model, made by its content's constructor. */
    void InstallModel(std::unique_ptr<zo_CStatModel> iModel, int32_t iNamePrefixItem);

private:
    uint32_t mContext;
    std::unique_ptr<zo_CStatTestNode> mNode;
    std::unique_ptr<zo_CStatModel> mModel;
    zan_CComponentReference mDependentGraphRef;
};
