// zan_CIconButtonView: a button that shows one icon when up and another when pressed.
#pragma once

#include "zan_CButtonView.h"

#include "framework/graphics/zan_CIcon.h"

#include <cstdint>

/// An icon button: the normal icon, the pressed icon and an optional disabled icon (−1 for none), loaded
/// from the program's resources at the size kind. An icon that cannot be loaded leaves the face empty.
class zan_CIconButtonView : public zan_CButtonView {
public:
    zan_CIconButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                        std::int32_t iNormalIcon, std::int32_t iPressedIcon, std::int32_t iSizeKind,
                        bool iLatching, std::int32_t iDisabledIcon);
    /// Replaces the two icons when they differ from the current ones.
    void SetIcons(std::int32_t iNormalIcon, std::int32_t iPressedIcon);
    [[nodiscard]] std::int32_t GetNormalIconId() const noexcept { return mNormalId; }
    [[nodiscard]] std::int32_t GetPressedIconId() const noexcept { return mPressedId; }
    void DrawFace(zan_CCanvas& ioCanvas) override;

private:
    [[nodiscard]] zan_CIcon PrivLoad(std::int32_t iId) const;

    std::int32_t mNormalId;
    std::int32_t mPressedId;
    std::int32_t mSizeKind;
    std::int32_t mDisabledId;
    zan_CIcon mNormal;
    zan_CIcon mPressed;
};
