// zan_CCursor: a mouse cursor, one of the system's or one of the program's, chosen by one 32-bit id.
#pragma once

#include "framework/core/zan_CResourceModule.h"

#include "platform/zan_win_UHandles.h"

#include <cstdint>

/// Bit 31 of a cursor id: a standard cursor of the system. Only the low 16 bits name the cursor; the
/// program's own ids carry bit 30, which plays no role in loading.
inline constexpr std::uint32_t zan_kSystemCursorFlag = 0x80000000u;
inline constexpr std::uint32_t zan_kProgramCursorFlag = 0x40000000u;

/// A cursor loaded by its id; cursors are shared by the system and never destroyed by the program.
class zan_CCursor {
public:
    /// Bit 31 set loads a system cursor, clear one of the program's; throws zan_XPlatformError when there
    /// is no such cursor.
    explicit zan_CCursor(std::uint32_t iId);
    zan_CCursor(const zan_CCursor&) = delete;
    zan_CCursor& operator=(const zan_CCursor&) = delete;
    virtual ~zan_CCursor();

    /// The cursor of the module with the low 16 bits of the id.
    [[nodiscard]] static zan_CCursor* zan_CCursorFromModule(zan_HModule iModule, std::uint32_t iId);

    /// Makes this the mouse cursor.
    virtual void Set();

    [[nodiscard]] zan_HCursor GetHandle() const noexcept { return mHandle; }
    [[nodiscard]] std::uint32_t GetId() const noexcept { return mId; }
    [[nodiscard]] bool IsOwned() const noexcept { return mOwns; }

protected:
    zan_CCursor(zan_HModule iModule, std::uint32_t iId);

private:
    zan_HCursor mHandle;
    std::uint32_t mId;
    bool mOwns = false;
};

/// The system arrow (bit 31, 32512).
class zan_CSystemArrowCursor : public zan_CCursor {
public:
    zan_CSystemArrowCursor() : zan_CCursor(zan_kSystemCursorFlag | 32512u) {}
};

/// The shared cursors, each built on its first request and kept until the program ends.
[[nodiscard]] zan_CCursor& zan_GetArrowCursor();
[[nodiscard]] zan_CCursor& zan_GetIBeamCursor();
[[nodiscard]] zan_CCursor& zan_GetWaitCursor();
[[nodiscard]] zan_CCursor& zan_GetSizeNWSECursor();
[[nodiscard]] zan_CCursor& zan_GetSizeNESWCursor();
[[nodiscard]] zan_CCursor& zan_GetSizeWECursor();
[[nodiscard]] zan_CCursor& zan_GetSizeNSCursor();
/// Arrow with a small downward triangle.
[[nodiscard]] zan_CCursor& zan_GetResourceCursor28667();
/// Magnifier with a minus sign.
[[nodiscard]] zan_CCursor& zan_GetResourceCursor28668();
/// Magnifier with a plus sign.
[[nodiscard]] zan_CCursor& zan_GetResourceCursor28669();
/// Open hand.
[[nodiscard]] zan_CCursor& zan_GetResourceCursor28670();
/// Closed (grabbing) hand.
[[nodiscard]] zan_CCursor& zan_GetResourceCursor28671();
/// Four-way move arrows.
[[nodiscard]] zan_CCursor& zan_GetResourceCursor30979();
/// Two vertical bars with left and right arrows.
[[nodiscard]] zan_CCursor& zan_GetResourceCursor30980();
/// Two horizontal bars with up and down arrows.
[[nodiscard]] zan_CCursor& zan_GetResourceCursor30981();
