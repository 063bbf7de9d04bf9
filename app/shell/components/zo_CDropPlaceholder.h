// zo_CDropPlaceholder: the component a page drop makes while collections cannot be made here yet.
#pragma once

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <memory>

class zan_CStorageSpec;

/// Stands for the collection a dropped file or text is imported into: it keeps its key and its place on
/// the page (a frame shown collapsed) and is stored with the document under its own class code with no
/// data of its own, until the component maker makes real collections.
class zo_CDropPlaceholder : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(zo_CDropPlaceholder, zan_CComponent, zan_FourCC("DPhd"))
    explicit zo_CDropPlaceholder(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) {}
    ~zo_CDropPlaceholder() override;
    /// The archiver's creator.
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);
    /// A zo_CDropPlaceholderFrame, rebuilt.
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                   const zan_SRect& iBounds) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
