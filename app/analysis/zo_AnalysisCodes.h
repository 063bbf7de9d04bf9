// zo_AnalysisCodes.h - the notification codes of the analysis engine classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'Aech': an analysis engine's settings or results changed (not from its source data).
inline constexpr std::uint32_t zo_kEngineChangedCode = zan_FourCC("Aech");
/// 'HSsc': a frequency-distribution engine's scale kind changed.
inline constexpr std::uint32_t zo_kScaleKindChangedCode = zan_FourCC("HSsc");
/// 'NBch': a frequency-distribution engine's bin count changed.
inline constexpr std::uint32_t zo_kBinCountChangedCode = zan_FourCC("NBch");
/// 'NMcc': a nominal engine's categories changed.
inline constexpr std::uint32_t zo_kCategoriesChangedCode = zan_FourCC("NMcc");
