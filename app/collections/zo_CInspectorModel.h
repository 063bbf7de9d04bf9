// zo_CInspectorModel: the stored state of a collection's inspector window.
#pragma once

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/graphics/zan_SRect.h"

#include <cstdint>
#include <limits>

/// The inspector's selected tab (0 Cases, 1 Measures, 2 Comments, 3 Display) and the window's screen
/// rectangle when it was last closed (not finite: none saved). Level `INMd`, 36 bytes: i32 tab, then
/// left, top, right, bottom as doubles.
class zo_CInspectorModel : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zo_CInspectorModel, zan_MStreamable, zan_FourCC("INMd"))

    zo_CInspectorModel() = default;

    [[nodiscard]] std::int32_t GetTab() const noexcept { return mTab; }
    void SetTab(std::int32_t iTab) noexcept { mTab = iTab; }
    [[nodiscard]] const zan_SRect& GetWindowRect() const noexcept { return mWindowRect; }
    void SetWindowRect(const zan_SRect& iRect) noexcept { mWindowRect = iRect; }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 36; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    std::int32_t mTab = 0;
    zan_SRect mWindowRect{kUnset, kUnset, kUnset, kUnset};
};
