// The component base of table-shaped analysis components.
#pragma once

#include "zo_CAnalysisTableContent.h"

#include "app/shell/components/zo_CComponent.h"

/**
 * Owns nothing of its own: its source, its case data and whether it shows case data come from its
 * content (a zo_CAnalysisTableContent the concrete kind makes). Level 'ATcm', empty.
 */
class zo_CAnalysisTableComponent : public zo_CComponent {
    ZAN_STREAMABLE_CLASS(zo_CAnalysisTableComponent, zo_CComponent, zan_FourCC("ATcm"))

    explicit zo_CAnalysisTableComponent(const zan_CStorageSpec& iSpec) : zo_CComponent(iSpec) {}

    [[nodiscard]] zo_CAnalysisTableContent* GetTableContent() const {
        return dynamic_cast<zo_CAnalysisTableContent*>(GetContent());
    }
    /** The collection the table's node reads; null while attached to nothing. */
    [[nodiscard]] zo_CCaseDataNode* GetDataSource() const override;
    [[nodiscard]] virtual zo_CCaseDataNode* GetSourceCollection() const { return GetDataSource(); }
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const override { return GetDataSource(); }
    [[nodiscard]] bool UsesDataSource() const override { return true; }
    void SetSourceRef(const zan_CComponentReference& iReference) override;
    [[nodiscard]] bool HasCaseData() const override { return true; }
    /** The table's node. */
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
