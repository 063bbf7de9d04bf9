// zan_CStdMenuBar: the program's one menu bar, shared by all its windows.
#pragma once

#include "platform/zan_CMenuBar.h"

/// The standard menu bar: registers itself as the program's menu bar (`Get`) while it lives, and puts
/// menus added at run time before the "&Window" menu, so that the Window and Help menus stay last.
class zan_CStdMenuBar : public zan_CMenuBar {
public:
    /// Wraps the platform bar (not owned) and becomes the standard menu bar.
    zan_CStdMenuBar(zan_HMenuBar iHandle, QWidget* iWindow);
    /// An empty bar that owns its handle, as the standard menu bar.
    zan_CStdMenuBar();
    ~zan_CStdMenuBar() override;

    /// Before the first menu titled exactly "&Window"; after the last menu when there is none.
    void AddMenu(zan_CMenu* iMenu) override;

    /// The standard menu bar, or none.
    [[nodiscard]] static zan_CStdMenuBar* Get() noexcept;
};
