// zo_GraphViewsCodes.h - the notification codes and command ids of the graph view classes.
#pragma once

#include "app/graphs/model/zo_GraphsCodes.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'GVpc': a graph view rebuilt its plot views.
inline constexpr std::uint32_t zo_kGraphViewsRebuiltCode = zan_FourCC("GVpc");
/// The legend wrapper's preferred size changed: the graph layout lays out again.
inline constexpr std::uint32_t zo_kLegendAreaChangedCode = zo_kPlotChangedCode;

// Command ids.
/// Scale: Count.
inline constexpr std::uint16_t zo_kCmdScaleCount = 41235;
/// Scale: Relative Frequency.
inline constexpr std::uint16_t zo_kCmdScaleRelativeFrequency = 41236;
/// Scale: Density.
inline constexpr std::uint16_t zo_kCmdScaleDensity = 41237;
