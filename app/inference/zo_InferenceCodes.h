// zo_InferenceCodes.h - the notification codes of the statistics classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'STar': an attribute in one of a statistics kind's slots was removed from the source.
inline constexpr std::uint32_t zo_kStatSlotAttributeRemovedCode = zan_FourCC("STar");
/// 'STtg': a statistics model's kind is about to be replaced.
inline constexpr std::uint32_t zo_kStatKindGoingCode = zan_FourCC("STtg");
/// 'STvc': a statistics model's verbose flag changed.
inline constexpr std::uint32_t zo_kStatVerboseChangedCode = zan_FourCC("STvc");
