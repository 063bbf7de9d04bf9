// zo_FormulaCodes.h - the notification codes and command ids of the formula classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'GVva': a global value was added to a scope.
inline constexpr std::uint32_t zo_kGlobalAddedCode = zan_FourCC("GVva");
/// 'GVvr': a global value was removed from a scope.
inline constexpr std::uint32_t zo_kGlobalRemovedCode = zan_FourCC("GVvr");
/// 'GVnc': a global value of a scope was renamed.
inline constexpr std::uint32_t zo_kGlobalRenamedCode = zan_FourCC("GVnc");
/// 'IdNC': an identifier was renamed; sent before the identifier takes the new name.
inline constexpr std::uint32_t zo_kIdentifierRenamedCode = zan_FourCC("IdNC");
/// 'FLfc': a formula of an owner's formula list changed.
inline constexpr std::uint32_t zo_kFormulaChangedCode = zan_FourCC("FLfc");
/// 'FLfi': a formula was inserted into a formula list.
inline constexpr std::uint32_t zo_kFormulaInsertedCode = zan_FourCC("FLfi");
/// 'FLfr': formulas were removed from a formula list.
inline constexpr std::uint32_t zo_kFormulaRemovedCode = zan_FourCC("FLfr");

// Command ids.
/// Edit Formula.
inline constexpr std::uint16_t zo_kCmdEditFormula = 39032;
