// zan_UiCodes.h - the notification codes and command ids of the user-interface framework classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'CTac': a control text changed (every change of a nugget or of the sequence).
inline constexpr std::uint32_t zan_kControlTextChanged = zan_FourCC("CTac");
/// 'CTsc': a control text's current nugget or its text changed.
inline constexpr std::uint32_t zan_kControlTextSelection = zan_FourCC("CTsc");
/// 'CThc': a nugget's value of a control text changed.
inline constexpr std::uint32_t zan_kControlTextValue = zan_FourCC("CThc");
/// 'PMtc': a popup menu view's text was set.
inline constexpr std::uint32_t zan_kPopupMenuTextChanged = zan_FourCC("PMtc");
/// 'TBci': table: columns inserted.
inline constexpr std::uint32_t zan_kTableColumnsInserted = zan_FourCC("TBci");
/// 'TBri': table: rows inserted.
inline constexpr std::uint32_t zan_kTableRowsInserted = zan_FourCC("TBri");
/// 'TBcr': table: columns removed.
inline constexpr std::uint32_t zan_kTableColumnsRemoved = zan_FourCC("TBcr");
/// 'TBrr': table: rows removed.
inline constexpr std::uint32_t zan_kTableRowsRemoved = zan_FourCC("TBrr");
/// 'TBcm': table: columns moved.
inline constexpr std::uint32_t zan_kTableColumnsMoved = zan_FourCC("TBcm");
/// 'TBrm': table: rows moved.
inline constexpr std::uint32_t zan_kTableRowsMoved = zan_FourCC("TBrm");
/// 'TBcw': table: a column's width changed.
inline constexpr std::uint32_t zan_kTableColumnWidth = zan_FourCC("TBcw");
/// 'TBrh': table: a row's height changed.
inline constexpr std::uint32_t zan_kTableRowHeight = zan_FourCC("TBrh");
/// 'TBcc': table: cells' contents changed.
inline constexpr std::uint32_t zan_kTableCellsChanged = zan_FourCC("TBcc");
/// 'TBsl': table: the selection changed.
inline constexpr std::uint32_t zan_kTableSelection = zan_FourCC("TBsl");
/// 'NUcO': a nugget's bound value changed.
inline constexpr std::uint32_t zan_kNuggetValueChanged = zan_FourCC("NUcO");
/// 'NUds': a nugget's display changed with its value.
inline constexpr std::uint32_t zan_kNuggetDisplayChanged = zan_FourCC("NUds");
/// 'NUcT': a nugget's text was edited.
inline constexpr std::uint32_t zan_kNuggetTextChanged = zan_FourCC("NUcT");
/// 'scrl': a scroller view scrolled.
inline constexpr std::uint32_t zan_kScrollNotification = zan_FourCC("scrl");
/// 'SIch': a scroll info's position changed.
inline constexpr std::uint32_t zan_kScrollInfoChanged = zan_FourCC("SIch");
/// 'VwCh': a view changed (a button clicked, a tab picked, a field committed with a changed text).
inline constexpr std::uint32_t zan_kViewChangedCode = zan_FourCC("VwCh");
/// 'VwEr': an edit field's text was not a whole number and the field went back to its last value.
inline constexpr std::uint32_t zan_kViewValueRejected = zan_FourCC("VwEr");
/// 'CNcl': tree view: an item was clicked.
inline constexpr std::uint32_t zan_kTreeClicked = zan_FourCC("CNcl");
/// 'CNdc': tree view: an item was double-clicked.
inline constexpr std::uint32_t zan_kTreeDoubleClicked = zan_FourCC("CNdc");
/// 'CNgf': tree view: the view got the keyboard focus.
inline constexpr std::uint32_t zan_kTreeGotFocus = zan_FourCC("CNgf");
/// 'TVsd': tree view: the selection changed.
inline constexpr std::uint32_t zan_kTreeSelectionChanged = zan_FourCC("TVsd");
/// 'EDch': an edit view's text changed or the program set its selection.
inline constexpr std::uint32_t zan_kEditTextChanged = zan_FourCC("EDch");
/// 'EDac': an edit ended with a changed text (accepted).
inline constexpr std::uint32_t zan_kEditAccepted = zan_FourCC("EDac");
/// 'EDcn': an edit was cancelled.
inline constexpr std::uint32_t zan_kEditCancelled = zan_FourCC("EDcn");
/// 'EDcm': an edit view carried out an editing command.
inline constexpr std::uint32_t zan_kEditCommandDone = zan_FourCC("EDcm");
/// 'EDsc': the user moved the selection inside an edit helper's control.
inline constexpr std::uint32_t zan_kEditSelectionChanged = zan_FourCC("EDsc");
/// 'SVmd': a selectable view was clicked.
inline constexpr std::uint32_t zan_kSelectableMouseDown = zan_FourCC("SVmd");

// Command ids.
/// Posted to a new frame's window: a text frame starts editing.
inline constexpr std::uint16_t zan_kCmdBeginTyping = 34306;
/// Cancel the edit in progress.
inline constexpr std::uint16_t zan_kCmdCancelEditing = 34307;
/// Commit the edit in progress.
inline constexpr std::uint16_t zan_kCmdCommitEditing = 34308;
/// Clear (Delete).
inline constexpr std::uint16_t zan_kCmdClear = 57632;
/// Copy.
inline constexpr std::uint16_t zan_kCmdCopy = 57634;
/// Cut.
inline constexpr std::uint16_t zan_kCmdCut = 57635;
/// Paste.
inline constexpr std::uint16_t zan_kCmdPaste = 57637;
/// Select All.
inline constexpr std::uint16_t zan_kCmdSelectAll = 57642;
