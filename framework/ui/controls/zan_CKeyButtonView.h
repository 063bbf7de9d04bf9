// zan_CKeyButtonView: one key of an on-screen key pad, an icon in a raised or pressed bevel.
#pragma once

#include "zan_CButtonView.h"

#include "framework/graphics/zan_CIcon.h"

#include <cstdint>
#include <memory>

/// A button that is not latching and takes every click of a rapid series; it draws its icon centred (2
/// units lower right while pressed) in a bevel, and its alternate icon instead while the Control key is
/// down, when it has one. A press sends 'VwCh' with its view id and the click's modifiers.
class zan_CKeyButtonView : public zan_CButtonView {
public:
    /// iSizeKind 1 is 16 pixels, any other 32.
    zan_CKeyButtonView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId,
                       std::int32_t iIconId, std::int32_t iSizeKind);
    ~zan_CKeyButtonView() override;

    /// Loads a different alternate icon and redraws; the same id changes nothing.
    void SetAltIcon(std::int32_t iIconId);
    [[nodiscard]] std::int32_t GetIconId() const noexcept { return mIconId; }
    [[nodiscard]] std::int32_t GetAltIconId() const noexcept { return mAltIconId; }
    /// The icon drawn now: the alternate one while Control is down and the key has one.
    [[nodiscard]] const zan_CIcon& GetShownIcon() const;

    void Draw(zan_CCanvas& ioCanvas) override;

private:
    [[nodiscard]] zan_CIcon PrivLoad(std::int32_t iIconId) const;

    std::int32_t mIconId;
    std::int32_t mIconSize;
    zan_CIcon mIcon;
    std::int32_t mAltIconId = -1;
    std::unique_ptr<zan_CIcon> mAltIcon;
};
