// zo_GraphPageCodes.h - the notification codes of the graph page classes.
#pragma once

#include "app/graphs/model/zo_GraphsCodes.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// The graph layout view's menu changed.
inline constexpr std::uint32_t zo_kGraphLayoutViewMenuCode = zo_kGraphMainPlotCode;
