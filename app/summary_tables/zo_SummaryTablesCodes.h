// zo_SummaryTablesCodes.h - the notification codes and command ids of the summary table classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'ATcs': analysis-table shared layout: a column header flag was set.
inline constexpr std::uint32_t zo_kColumnHeaderSelectedCode = zan_FourCC("ATcs");
/// 'ATrs': analysis-table shared layout: a row header flag was set.
inline constexpr std::uint32_t zo_kRowHeaderSelectedCode = zan_FourCC("ATrs");
/// 'ATsc': analysis-table shared layout: the header selection type changed.
inline constexpr std::uint32_t zo_kHeaderSelectionModeCode = zan_FourCC("ATsc");
/// 'MaAr': a placed attribute of a summary-table analysis no longer resolves.
inline constexpr std::uint32_t zo_kMeasuresAttributesLostCode = zan_FourCC("MaAr");
/// 'STac': a statistics model's attributes changed.
inline constexpr std::uint32_t zo_kStatAttributeChangedCode = zan_FourCC("STac");
/// 'STsc': a statistics model's slots changed.
inline constexpr std::uint32_t zo_kStatSlotsChangedCode = zan_FourCC("STsc");
/// 'STtc': a statistics model's kind was replaced or refreshed.
inline constexpr std::uint32_t zo_kStatKindChangedCode = zan_FourCC("STtc");

// Command ids.
/// Collect Measures.
inline constexpr std::uint16_t zo_kCmdCollectMeasures = 38994;
/// Add Formula.
inline constexpr std::uint16_t zo_kCmdAddFormula = 41984;
/// Remove Attribute (summary table).
inline constexpr std::uint16_t zo_kCmdRemoveMeasuresAttribute = 41985;
/// Add Basic Statistics.
inline constexpr std::uint16_t zo_kCmdAddBasicStatistics = 41986;
