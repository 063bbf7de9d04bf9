// zo_InferenceCodes.h - the notification codes and command ids of the statistics classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'STar': an attribute in one of a statistics kind's slots was removed from the source.
inline constexpr std::uint32_t zo_kStatSlotAttributeRemovedCode = zan_FourCC("STar");
/// 'STtr': a statistics kind's typed table is about to lose rows or columns, and what was typed into them.
inline constexpr std::uint32_t zo_kStatTypedTableShrinkingCode = zan_FourCC("STtr");
/// 'STtg': a statistics model's kind is about to be replaced.
inline constexpr std::uint32_t zo_kStatKindGoingCode = zan_FourCC("STtg");
/// 'STvc': a statistics model's verbose flag changed.
inline constexpr std::uint32_t zo_kStatVerboseChangedCode = zan_FourCC("STvc");

// Command ids.
/// Show Test Statistic Distribution.
inline constexpr std::uint16_t zo_kCmdShowTestDistribution = 42752;
/// Verbose.
inline constexpr std::uint16_t zo_kCmdVerbose = 42753;
/// Remove Attribute (test or estimate).
inline constexpr std::uint16_t zo_kCmdRemoveStatAttribute = 42754;
/// The first kind of the test and estimate popup; kind i is this plus i.
inline constexpr std::uint16_t zo_kCmdFirstStatKind = 42772;
