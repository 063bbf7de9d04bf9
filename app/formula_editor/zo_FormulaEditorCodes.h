// zo_FormulaEditorCodes.h - the notification codes of the formula editor classes.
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
