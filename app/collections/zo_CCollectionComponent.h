// zo_CCollectionComponent: the document component that stands for one collection of cases.
#pragma once

#include "app/shell/components/zo_CComponent.h"
#include "framework/core/zan_LArchivable.h"

#include <memory>

class zo_CCollectionContent;

/// A thin component: its content (zo_CCollectionContent) holds the collection, its filter, origin and
/// inspector state; its frames are zo_CCollectionFrame. Its name is the collection's. Level `DCol`,
/// empty; the content's data always follows the record.
class zo_CCollectionComponent : public zo_CComponent {
    ZAN_ARCHIVABLE_CLASS(zo_CCollectionComponent, zo_CComponent, zan_FourCC("DCol"))

    static constexpr std::int32_t kKindItem = 1;

    explicit zo_CCollectionComponent(zan_MComponentOwner* iOwner);
    ~zo_CCollectionComponent() override;

    /// The archiver's creator: a component for the given owner with its empty content installed.
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);

    /// Installs the content that CreateContent makes and keeps its exact type.
    void InstallContent();
    /// The content; null until InstallContent has run.
    [[nodiscard]] zo_CCollectionContent* GetCollectionContent() const noexcept { return mContent; }

    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return kKindItem; }
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                   const zan_SRect& iBounds) override;
    /// The case source's name (the collection's) while there is a content.
    void GetName(zan_CString& oName) const override;
    /// The name field, and the case source's name while there is a content.
    void SetName(const zan_CString& iName) override;
    [[nodiscard]] bool HasCaseData() const override { return true; }
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override;
    [[nodiscard]] zo_CCaseDataNode* GetDataSource() const override { return GetCaseData(); }
    [[nodiscard]] zo_CCaseDataNode* GetCaseSource() const { return GetCaseData(); }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;

private:
    zo_CCollectionContent* mContent = nullptr; // the inherited content, typed
};
