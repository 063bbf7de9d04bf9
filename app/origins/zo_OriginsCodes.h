// zo_OriginsCodes.h - the notification codes and command ids of the origin classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'NCch': a simulation model's run count changed.
inline constexpr std::uint32_t zo_kSimCountChanged = zan_FourCC("NCch");
/// 'NUch': an undone or redone change of the until formula; panels show the formula again.
inline constexpr std::uint32_t zo_kSimUntilChanged = zan_FourCC("NUch");
/// 'sbeg': a simulation run begins.
inline constexpr std::uint32_t zo_kSimRunBegins = zan_FourCC("sbeg");
/// 'sfch': a simulation run fetched a result.
inline constexpr std::uint32_t zo_kSimFetched = zan_FourCC("sfch");
/// 'scom': a simulation run completed.
inline constexpr std::uint32_t zo_kSimRunComplete = zan_FourCC("scom");
/// 'SMat': a scrambler's attribute choice was tested again after a structural change of the source.
inline constexpr std::uint32_t zo_kScrambleAttributeChecked = zan_FourCC("SMat");

// Command ids.
/// Export File.
inline constexpr std::uint16_t zo_kCmdExportFile = 38915;
/// Sample Cases.
inline constexpr std::uint16_t zo_kCmdSampleCases = 38992;
/// Scramble Attribute Values.
inline constexpr std::uint16_t zo_kCmdScrambleAttribute = 38993;
/// Stack Attributes.
inline constexpr std::uint16_t zo_kCmdStackAttributes = 38997;
/// The first item of the scrambler's attribute popup; item k is this plus k.
inline constexpr std::uint16_t zo_kCmdFirstScrambleItem = 45076;
