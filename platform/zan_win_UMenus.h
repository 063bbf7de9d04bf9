// zan_win_UMenus: the menu system calls of the platform layer over QMenu, QMenuBar and QAction.
#pragma once

#include "zan_win_UResources.h"

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

/// Items are actions; an item's command id is kept in the action's data.
namespace zan_win_UMenus {

/// The longest item text and menu title the menus keep, in bytes.
inline constexpr std::int32_t kMaxItemText = 255;
inline constexpr std::int32_t kMaxTitle = 63;

/// A new command action of the menu (not yet inserted).
[[nodiscard]] QAction* MakeItem(QWidget* iOwner, const std::string& iText, std::uint32_t iId);
/// A new disabled separator action of the menu (not yet inserted).
[[nodiscard]] QAction* MakeSeparator(QWidget* iOwner);
[[nodiscard]] std::uint32_t GetId(const QAction* iAction);
/// The item's check mark, kept apart from Qt's own toggling.
[[nodiscard]] bool IsChecked(const QAction* iAction);
void SetChecked(QAction* iAction, bool iChecked);
/// Also gives the action the status-bar prompt of the command as its status tip.
void SetId(QAction* iAction, std::uint32_t iId);
/// The status-bar prompt of a command: the text stored under its id, up to a line break (what follows
/// is the command's short name); empty when no text has the id.
[[nodiscard]] zan_CString GetPrompt(std::uint32_t iId);

/// A new pop-up menu (no parent) holding the entries; pop-up entries become submenus that it owns.
[[nodiscard]] QMenu* BuildMenu(const std::vector<zan_win_SMenuEntry>& iEntries);
/// A new menu bar (no parent) whose items are the pop-up entries; other entries are left out.
[[nodiscard]] QMenuBar* BuildMenuBar(const std::vector<zan_win_SMenuEntry>& iEntries);

/// Installs, once for the application, the filter that drops mouse events reaching a menu after it
/// closed. The window system can still hand a closed menu a click meant for what lay under it; the
/// menu would read item places kept from when it was shown, though its items may have changed since,
/// and could choose an item the user no longer sees.
void GuardClosedMenus();

/// An item text that shows the text as it stands: each "&", which would mark the next character as the
/// item's mnemonic, doubled. For texts that are data (category names, document titles).
[[nodiscard]] std::string Literal(std::string_view iText);

/// The first iMaxBytes bytes of the text, cut back to a UTF-8 boundary.
[[nodiscard]] std::string Cut(std::string_view iText, std::int32_t iMaxBytes);
[[nodiscard]] QString ToQt(std::string_view iText);
[[nodiscard]] zan_CString FromQt(const QString& iText);

} // namespace zan_win_UMenus
