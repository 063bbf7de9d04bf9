// zan_StripMenuMnemonics: removes the mnemonic marks from a context menu's item texts.
#pragma once

class zan_CMenu;

/// Removes every '&' from the visible text of each item of the menu; the shortcut after the tab is kept.
void zan_StripMenuMnemonics(zan_CMenu& ioMenu);
