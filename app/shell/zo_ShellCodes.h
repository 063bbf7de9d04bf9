// zo_ShellCodes.h - the notification codes of the document shell classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'DVch': a data source view's label changed.
inline constexpr std::uint32_t zo_kDataSourceViewChangedCode = zan_FourCC("DVch");
/// 'TBtc': the toolbar's tool changed.
inline constexpr std::uint32_t zo_kToolChangedCode = zan_FourCC("TBtc");
/// 'apch': the application preferences changed.
inline constexpr std::uint32_t zan_kAppPreferencesChangedCode = zan_FourCC("apch");
/// 'frms': a frame container's frames were added, removed, moved or resized.
inline constexpr std::uint32_t cdc_kFramesChangedCode = zan_FourCC("frms");
