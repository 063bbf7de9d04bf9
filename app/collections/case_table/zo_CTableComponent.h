// zo_CTableComponent: the document component that shows one collection as a case table.
#pragma once

#include "app/shell/components/zo_CComponent.h"
#include "framework/core/zan_LArchivable.h"

#include <memory>

class zo_CTableContent;

/// A thin component: its content (zo_CTableContent) holds the table's filter, sorter and case table
/// model; its frames are zo_CTableFrame. Level `TblC`, empty; the content's data follows the record.
class zo_CTableComponent : public zo_CComponent {
    ZAN_ARCHIVABLE_CLASS(zo_CTableComponent, zo_CComponent, zan_FourCC("TblC"))

    static constexpr std::int32_t kKindItem = 4;

    explicit zo_CTableComponent(zan_MComponentOwner* iOwner);
    ~zo_CTableComponent() override;

    /// The archiver's creator: a component for the given owner with its content installed.
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);

    void InstallContent();
    /// The content; null until InstallContent has run.
    [[nodiscard]] zo_CTableContent* GetTableContent() const noexcept { return mContent; }

    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return kKindItem; }
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                   const zan_SRect& iBounds) override;
    [[nodiscard]] bool UsesDataSource() const override { return GetSourceNode() != nullptr; }
    /// The node the table's filter reads (the collection), or null.
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const override;
    /// The table shows the referenced collection.
    void SetSourceRef(const zan_CComponentReference& iReference) override;
    /// The table's state is kept in the step before its source is cleared, so that the undo gives back
    /// the columns as they were and the order of the cases.
    void SourceDeleting() override;
    [[nodiscard]] bool HasCaseData() const override { return true; }
    /// The table's sorter: its cases filtered and in the table's order.
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override;
    [[nodiscard]] zo_CCaseDataNode* GetDataSource() const override { return GetCaseData(); }
    [[nodiscard]] zo_CCaseDataNode* GetCaseSource() const { return GetCaseData(); }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;

private:
    zo_CTableContent* mContent = nullptr; // the inherited content, typed
};
