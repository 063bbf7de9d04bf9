// zan_PlatformCodes.h - the notification codes of the platform classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'Pstp': the user cancelled a progress dialog.
inline constexpr std::uint32_t zan_kProgressStopCode = zan_FourCC("Pstp");
