// The component of a hypothesis test.
#pragma once

#include "zo_CStatComponent.h"

#include "framework/core/zan_LArchivable.h"

#include <memory>

/** Kind name list 517 item 6; its content is a zo_CStatTestContent, its frames zo_CStatTestFrame. Level 'stts', empty. */
class zo_CStatTestComponent : public zo_CStatComponent {
    ZAN_ARCHIVABLE_CLASS(zo_CStatTestComponent, zo_CStatComponent, zan_FourCC("stts"))

    static constexpr int32_t kKindItem = 6;

    explicit zo_CStatTestComponent(zan_MComponentOwner* iOwner);
    ~zo_CStatTestComponent() override;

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
