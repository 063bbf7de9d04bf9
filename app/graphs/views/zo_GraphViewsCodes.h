// zo_GraphViewsCodes.h - the notification codes of the graph view classes.
#pragma once

#include "app/graphs/model/zo_GraphsCodes.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'GVpc': a graph view rebuilt its plot views.
inline constexpr std::uint32_t zo_kGraphViewsRebuiltCode = zan_FourCC("GVpc");
/// The legend wrapper's preferred size changed: the graph layout lays out again.
inline constexpr std::uint32_t zo_kLegendAreaChangedCode = zo_kPlotChangedCode;
