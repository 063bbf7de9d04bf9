// zan_win_UResources: the program's menus, cursors, icons and sounds compiled into the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Makes the compiled-in resource files reachable (":/menus/...", ":/cursors/...", ...). Every loader
/// calls it; it does its work once.
void zan_win_InitResources();

/// One entry of a menu resource: a command item, a separator, or a pop-up item with its own entries.
struct zan_win_SMenuEntry {
    enum EKind : std::int32_t { kItem = 0, kSeparator = 1, kPopup = 2 };
    EKind mKind = kItem;
    std::uint32_t mId = 0;
    std::string mText;
    std::vector<zan_win_SMenuEntry> mEntries;
};

/// The top-level entries of menu resource iId, parsed once from ":/menus/<id>.menu"; null when the
/// program has no such menu. A malformed file counts as missing.
[[nodiscard]] const std::vector<zan_win_SMenuEntry>* zan_win_FindMenuResource(std::uint16_t iId);

/// The bytes of a compiled-in resource file (":/sounds/257.wav", ...); empty when there is none.
[[nodiscard]] std::vector<char> zan_win_ReadResourceFile(const char* iPath);
