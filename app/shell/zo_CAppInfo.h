// zo_CAppInfo: what the program knows of itself: its file codes, version and preferences.
#pragma once

#include "zan_CVersion.h"
#include "zo_CAppPreferences.h"

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

class zan_CString;

/// The application information: the creator code `Vltr` and file-type code `VDoc` every document
/// carries, the program's version (1.1) and the preferences. Made on first request (zo_GetAppInfo).
class zo_CAppInfo {
public:
    static constexpr std::uint32_t kCreatorCode = zan_FourCC("Vltr");
    static constexpr std::uint32_t kFileTypeCode = zan_FourCC("VDoc");

    zo_CAppInfo() = default;
    zo_CAppInfo(const zo_CAppInfo&) = delete;
    zo_CAppInfo& operator=(const zo_CAppInfo&) = delete;

    [[nodiscard]] std::uint32_t GetCreatorCode() const noexcept { return kCreatorCode; }
    [[nodiscard]] std::uint32_t GetFileTypeCode() const noexcept { return kFileTypeCode; }
    [[nodiscard]] const zan_CVersion& GetVersion() const noexcept { return mVersion; }
    [[nodiscard]] zo_CAppPreferences& GetPreferences() noexcept { return mPreferences; }
    /// The version's text with the bug-fix number after the minor number ("1.1").
    void GetVersionText(zan_CString& oText) const;

private:
    zan_CVersion mVersion = zan_CVersion::Current();
    zo_CAppPreferences mPreferences;
};

/// The application information, made on first use.
[[nodiscard]] zo_CAppInfo& zo_GetAppInfo();
