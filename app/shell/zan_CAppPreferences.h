// zan_CAppPreferences: the framework's notifier of program-wide preferences.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "zo_ShellCodes.h"

#include <cstdint>

/// The preferences object: a notifier whose changes broadcast kChangedCode (`apch`), on which frame
/// containers refresh their frames' collapsed views.
class zan_CAppPreferences : public zan_MNotifier {
public:
    static constexpr std::uint32_t kChangedCode = zan_kAppPreferencesChangedCode;

    zan_CAppPreferences() = default;
    ~zan_CAppPreferences() override;
};
