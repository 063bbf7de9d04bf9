// The component of a parameter estimate.
#pragma once

#include "zo_CStatComponent.h"

#include "framework/core/zan_LArchivable.h"

#include <memory>

/** Kind name list 517 item 7; its content is a zo_CStatEstimateContent, its frames zo_CStatEstimateFrame. Level 'stes', empty. */
class zo_CStatEstimateComponent : public zo_CStatComponent {
    ZAN_ARCHIVABLE_CLASS(zo_CStatEstimateComponent, zo_CStatComponent, zan_FourCC("stes"))

    static constexpr int32_t kKindItem = 7;

    explicit zo_CStatEstimateComponent(zan_MComponentOwner* iOwner);
    ~zo_CStatEstimateComponent() override;

    /** The archiver's creator: a component for the owner with its content installed. */
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);

    [[nodiscard]] int32_t GetKindNameIndex() const override { return kKindItem; }
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;
};
