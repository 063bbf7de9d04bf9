// zan_CPopupMenu: a menu shown at a point that returns the command chosen.
#pragma once

#include "zan_CMenu.h"

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>

class QWidget;

/// A pop-up menu (context menus, choice lists) that can be tracked at a point in screen coordinates. It
/// opens moved up by one line for every item up to and including the first checked one, so that the
/// current choice lies near the point. With mark chosen set it checks the chosen item afterwards (first
/// unchecking every item when exclusive is set).
class zan_CPopupMenu : public zan_CMenu {
public:
    /// The menu id of pop-up menus built in code.
    static constexpr std::uint32_t NoMenuId = 0;

    zan_CPopupMenu(std::uint32_t iMenuId, const zan_CString& iTitle);
    /// The menu loaded from resource iResource.
    zan_CPopupMenu(zan_HModule iModule, std::uint16_t iResource, const zan_CString& iTitle = zan_CString());
    ~zan_CPopupMenu() override;

    /// The position of the first checked item; -1 when none.
    [[nodiscard]] int GetCheckedItemIndex() const;
    /// Shows the menu and waits for the user: the command id chosen, 0 when the menu was dismissed.
    std::uint32_t Track(QWidget* iWindow, const zan_SPoint& iScreenPoint, bool iLeftButton);
    /// Track, then posts a chosen command to the window.
    std::uint32_t TrackAndPost(QWidget* iWindow, const zan_SPoint& iScreenPoint, bool iLeftButton);
    /// Posts the command to the window unless a command for it is already waiting.
    static void PostCommand(QWidget* iWindow, std::uint32_t iCommandId);
    /// How many menus Track has shown since the program started.
    [[nodiscard]] static std::uint64_t CountTracked() noexcept;

    /// Where the last Track placed the menu's top-left corner, in screen pixels.
    [[nodiscard]] int GetLastTrackX() const noexcept { return mLastTrackX; }
    [[nodiscard]] int GetLastTrackY() const noexcept { return mLastTrackY; }

    bool mMarkChosen = false;
    bool mExclusive = false;

private:
    void PrivInitMarking() noexcept;

    int mLastTrackX = 0;
    int mLastTrackY = 0;
};
