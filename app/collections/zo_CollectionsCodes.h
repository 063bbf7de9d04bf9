// zo_CollectionsCodes.h - the notification codes of the collection classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'COch': a collection content's collection got another origin.
inline constexpr std::uint32_t zo_kOriginChanged = zan_FourCC("COch");
/// 'CTai': case table: columns inserted.
inline constexpr std::uint32_t zo_kCaseTableColumnsInserted = zan_FourCC("CTai");
/// 'CTar': case table: columns removed.
inline constexpr std::uint32_t zo_kCaseTableColumnsRemoved = zan_FourCC("CTar");
/// 'CTam': case table: a column moved.
inline constexpr std::uint32_t zo_kCaseTableColumnMoved = zan_FourCC("CTam");
/// 'CTas': case table: the selected attributes changed.
inline constexpr std::uint32_t zo_kCaseTableAttributeSelection = zan_FourCC("CTas");
/// 'CTst': case table: the kind of selection changed.
inline constexpr std::uint32_t zo_kCaseTableSelectionKind = zan_FourCC("CTst");
/// 'CTsf': case table: formulas were shown or hidden.
inline constexpr std::uint32_t zo_kCaseTableFormulasShown = zan_FourCC("CTsf");
/// 'CTcs': case table: the number of cases changed.
inline constexpr std::uint32_t zo_kCaseTableCaseCount = zan_FourCC("CTcs");
/// 'ICsC': the inspected case moved to another row.
inline constexpr std::uint32_t zo_kInspectedIndexChangedCode = zan_FourCC("ICsC");
/// 'TTtc': the inspector's attribute table model's contents changed.
inline constexpr std::uint32_t zo_kAttributeTableContentsChangedCode = zan_FourCC("TTtc");
