// zo_FormulaEditorCodes.h - the notification codes and command ids of the formula editor classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'EDde': the formula edit view lost the keyboard target.
inline constexpr std::uint32_t zo_kFormulaEditDeselectedCode = zan_FourCC("EDde");
/// 'FApl': the formula insert panel's Apply.
inline constexpr std::uint32_t zo_kFormulaPanelApplyCode = zan_FourCC("FApl");
/// 'FCls': the formula insert panel's OK.
inline constexpr std::uint32_t zo_kFormulaPanelOKCode = zan_FourCC("FCls");
/// 'FCnl': the formula insert panel's Cancel.
inline constexpr std::uint32_t zo_kFormulaPanelCancelCode = zan_FourCC("FCnl");

// Command ids.
/// Cut Formula.
inline constexpr std::uint16_t zo_kCmdCutFormula = 39033;
/// Paste Formula.
inline constexpr std::uint16_t zo_kCmdPasteFormula = 39034;
/// Clear Formula.
inline constexpr std::uint16_t zo_kCmdClearFormula = 39035;
/// Copy Formula.
inline constexpr std::uint16_t zo_kCmdCopyFormula = 39036;
/// Edit the filter formula.
inline constexpr std::uint16_t zo_kCmdEditFilter = 39037;
