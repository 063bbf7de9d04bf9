// The content of a summary table: its model, streamed as its own level.
#pragma once

#include "zo_CAnalysisTableContent.h"
#include "zo_CMTModel.h"

#include <memory>

/**
 * Owns the table's model, made with its analysis and reading the content's case node from the start.
 * Level 'MTcn': the model's whole record. Offers the selected header attribute as 'DCar' or its name as
 * 'Ztxt', nothing when no header attribute is selected.
 */
class zo_CMeasuresTableContent : public zo_CAnalysisTableContent {
    ZAN_STREAMABLE_CLASS(zo_CMeasuresTableContent, zo_CAnalysisTableContent, zan_FourCC("MTcn"))
public:
    explicit zo_CMeasuresTableContent(uint32_t iDocumentKey);
    ~zo_CMeasuresTableContent() override;

    [[nodiscard]] zo_CMTModel& GetModel() const { return *mModel; }

    /** After the document's read: the source completed, then the model refreshed. */
    void PostRestore(const zan_CStorageSpec& iSpec) override;
    void SourceChanged(const zan_CComponentReference& iOld, const zan_CComponentReference& iNew) override;
    void WriteTableData(uint32_t iFlavour, zan_CWriteStream& ioStream) const override;
    /** After the state was swapped back: the node follows the source reference again, the model refreshes. */
    void ReattachAndRefresh();

    [[nodiscard]] int32_t GetLevelSize() const { return mModel->GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mModel->Write(ioStream); }
    void ReadLevel(zan_CReadStream& ioStream) { mModel->Read(ioStream); }

private:
    std::unique_ptr<zo_CMTModel> mModel;
};
