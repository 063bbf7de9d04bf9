// zan_CoreCodes.h - the notification codes and command ids of the framework core classes.
#pragma once

#include "zan_UFourCC.h"

#include <cstdint>

/// The notifier is being destroyed; receivers drop their links to it (-102).
inline constexpr std::uint32_t zan_kNotifierDyingCode = static_cast<std::uint32_t>(-102);
/// 'NSbg': a notifier opened a batch of changes.
inline constexpr std::uint32_t zan_kBracketBeginCode = zan_FourCC("NSbg");
/// 'NSen': a notifier closed a batch of changes.
inline constexpr std::uint32_t zan_kBracketEndCode = zan_FourCC("NSen");
/// 'NVvc': a notifying value's value changed.
inline constexpr std::uint32_t zan_kValueChangedCode = zan_FourCC("NVvc");
/// 'NVnc': a named value's name changed.
inline constexpr std::uint32_t zan_kNameChangedCode = zan_FourCC("NVnc");
/// 'TsCm': a notifying task got its result (sent once).
inline constexpr std::uint32_t zan_kTaskCompletedCode = zan_FourCC("TsCm");
/// 'CTCC': a streamed-object command restored its object's state (sent from the command's owner).
inline constexpr std::uint32_t zan_kComponentChangedCode = zan_FourCC("CTCC");

// Command ids.
/// Undo (0xE12B).
inline constexpr std::uint16_t zan_kCmdUndo = 57643;
/// Redo (0xE12C).
inline constexpr std::uint16_t zan_kCmdRedo = 57644;
