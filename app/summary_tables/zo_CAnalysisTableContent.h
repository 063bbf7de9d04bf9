// The content base of table-shaped analysis components: the table's case node and its flavours.
#pragma once

#include "zo_CMTNode.h"

#include "app/shell/documents/zo_CContent.h"

#include "framework/core/zan_MNotifier.h"

#include <memory>

/**
 * Owns the table's case node (never null), whose source is the collection of the source component, and
 * brackets the table's changes for its frame. Level 'ATCn': the node's whole record. Writes the flavours
 * 'Zdoc' (the whole record), 'DCar' and 'Ztxt' (the concrete table's data) and 'DCel' (this table's own
 * component reference); reads 'Zdoc' only, a short record raising zan_XFormatError.
 */
class zo_CAnalysisTableContent : public zo_CContent, public zan_MNotifier {
    ZAN_STREAMABLE_CLASS(zo_CAnalysisTableContent, zo_CContent, zan_FourCC("ATCn"))

    zo_CAnalysisTableContent();
    ~zo_CAnalysisTableContent() override;

    [[nodiscard]] zo_CMTNode& GetTableNode() const { return *mNode; }
    [[nodiscard]] zo_CCaseDataNode* GetNode() const override { return mNode.get(); }
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override { return mNode.get(); }
    /** The collection the node reads; null while attached to nothing. */
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const override { return mNode->GetSource(); }
    void SourceChanged(const zan_CComponentReference& iOld, const zan_CComponentReference& iNew) override;
    /** The source is completed only for the document reader (storage number 1). */
    void PostRestore(const zan_CStorageSpec& iSpec) override;
    void WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const override;
    void ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;
    /** The concrete table's data for 'DCar' (an attribute list) or 'Ztxt' (text). */
    virtual void WriteTableData(uint32_t iFlavour, zan_CWriteStream& ioStream) const = 0;
    /** This table component's own reference, as a component-reference flavour. */
    void WriteReference(zan_CWriteStream& ioStream) const;
    /** The node leaves its source without a notification. */
    void DetachNode() { mNode->Detach(); }

    [[nodiscard]] int32_t GetLevelSize() const { return mNode->GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mNode->Write(ioStream); }
    /** A short node record is a format error. */
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::unique_ptr<zo_CMTNode> mNode;
};
