// zo_CollectionsCodes.h - the notification codes and command ids of the collection classes.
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

// Command ids.
/// Posted, in no menu: start editing the pending cell.
inline constexpr std::uint16_t zo_kCmdEditPendingCell = 38917;
/// Rename Attribute.
inline constexpr std::uint16_t zo_kCmdRenameAttribute = 38918;
/// Number Format.
inline constexpr std::uint16_t zo_kCmdNumberFormat = 38935;
/// Show Formulas and Hide Formulas.
inline constexpr std::uint16_t zo_kCmdShowFormulas = 38938;
/// Hide Attribute(s).
inline constexpr std::uint16_t zo_kCmdHideAttributes = 38939;
/// Show Hidden Attributes.
inline constexpr std::uint16_t zo_kCmdShowHiddenAttributes = 38940;
/// New Cases.
inline constexpr std::uint16_t zo_kCmdNewCases = 38972;
/// New Attribute.
inline constexpr std::uint16_t zo_kCmdNewAttribute = 38973;
/// Lock Collection.
inline constexpr std::uint16_t zo_kCmdLockCollection = 38977;
/// Sort Ascending.
inline constexpr std::uint16_t zo_kCmdSortAscending = 38979;
/// Sort Descending.
inline constexpr std::uint16_t zo_kCmdSortDescending = 38980;
/// Paste As Case Icon.
inline constexpr std::uint16_t zo_kCmdPasteAsCaseIcon = 38981;
/// Use As Caption.
inline constexpr std::uint16_t zo_kCmdUseAsCaption = 38982;
/// Delete Inspected Case.
inline constexpr std::uint16_t zo_kCmdDeleteInspectedCase = 45824;
