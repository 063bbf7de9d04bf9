// Tests of the standard menu bar: the one accessor and the place of menus added at run time.
#include "framework/ui/controls/zan_CStdMenuBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Closes each title with a bar sign, so one comparison covers the order, the number and the
// spelling of the menus.
std::string Titles(const zan_CMenuBar& iBar) {
    std::string out;
    for (const zan_CMenu* menu : iBar.GetMenus()) {
        out += menu->GetTitle().ToStdString() + "|";
    }
    return out;
}

} // namespace

TEST(StdMenuBar, AddedMenusGoBeforeTheWindowMenuOnlyWhenItsTitleMatchesExactly) {
    struct Case {
        const char* windowTitle;
        const char* expected;
    };
    // Without the ampersand, or with a small w, the title does not match and the new menu goes to
    // the very end, after Help.
    const Case cases[] = {
        {"&Window", "&File|&Edit|&Graph|&Window|&Help|"},
        {"Window", "&File|&Edit|Window|&Help|&Graph|"},
        {"&window", "&File|&Edit|&window|&Help|&Graph|"},
    };
    // Runs on through all the cases, so no two menus share an id.
    std::uint32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowTitle);
        zan_CStdMenuBar bar;
        for (const char* title : {"&File", "&Edit", c.windowTitle, "&Help"}) {
            // Names the base class to pass by the standard bar's own AddMenu, which would choose a
            // place itself. The four menus thus stand in the given order.
            bar.zan_CMenuBar::AddMenu(new zan_CMenu(id++, zan_CString(title)));
        }
        bar.AddMenu(new zan_CMenu(id++, zan_CString("&Graph")));
        EXPECT_EQ(Titles(bar), c.expected);
    }
}

TEST(StdMenuBar, GetAnswersTheLiveBarOnly) {
    // Holds as long as no other bar is alive, so a bar must not outlive the test that made it.
    EXPECT_EQ(zan_CStdMenuBar::Get(), nullptr);
    {
        zan_CStdMenuBar bar;
        EXPECT_EQ(zan_CStdMenuBar::Get(), &bar);
    }
    // The bar's destructor has withdrawn it, so no dangling pointer is handed out.
    EXPECT_EQ(zan_CStdMenuBar::Get(), nullptr);
}
