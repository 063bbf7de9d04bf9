// zo_DataCodes.h - the notification codes of the case data classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'Csin': a case source was attached.
inline constexpr std::uint32_t zo_kSourceAttached = zan_FourCC("Csin");
/// 'Csrm': a case source was removed.
inline constexpr std::uint32_t zo_kSourceRemoved = zan_FourCC("Csrm");
/// 'Csch': a case source's cases changed as a whole.
inline constexpr std::uint32_t zo_kSourceChanged = zan_FourCC("Csch");
/// 'Cnnc': a case-data node's name changed.
inline constexpr std::uint32_t zo_kNodeNameChanged = zan_FourCC("Cnnc");
/// 'Cfch': a node's filter formula changed.
inline constexpr std::uint32_t zo_kFilterChanged = zan_FourCC("Cfch");
/// 'Ccin': cases were inserted.
inline constexpr std::uint32_t zo_kCasesInserted = zan_FourCC("Ccin");
/// 'Ccrm': cases were removed.
inline constexpr std::uint32_t zo_kCasesRemoved = zan_FourCC("Ccrm");
/// 'Ccri': cases were inserted at the places of a set of runs (zo_CCaseRunsNotification); the same as one
/// zo_kCasesInserted per run, from the lowest run up.
inline constexpr std::uint32_t zo_kCaseRunsInserted = zan_FourCC("Ccri");
/// 'Ccrr': the cases of a set of runs were removed (zo_CCaseRunsNotification); the same as one
/// zo_kCasesRemoved per run, from the highest run down.
inline constexpr std::uint32_t zo_kCaseRunsRemoved = zan_FourCC("Ccrr");
/// 'Ccvl': cases' values changed.
inline constexpr std::uint32_t zo_kCaseValuesChanged = zan_FourCC("Ccvl");
/// 'Ccmv': cases were moved.
inline constexpr std::uint32_t zo_kCasesMoved = zan_FourCC("Ccmv");
/// 'Tain': an attribute was inserted.
inline constexpr std::uint32_t zo_kAttributeInserted = zan_FourCC("Tain");
/// 'Tarm': an attribute was removed.
inline constexpr std::uint32_t zo_kAttributeRemoved = zan_FourCC("Tarm");
/// 'Tanc': an attribute's name changed.
inline constexpr std::uint32_t zo_kAttributeNameChanged = zan_FourCC("Tanc");
/// 'Tarc': an attribute's format changed.
inline constexpr std::uint32_t zo_kAttributeFormatChanged = zan_FourCC("Tarc");
/// 'Tafc': an attribute's formula changed.
inline constexpr std::uint32_t zo_kAttributeFormulaChanged = zan_FourCC("Tafc");
/// 'Cacr': a collection's attributes were replaced.
inline constexpr std::uint32_t zo_kAttributesReplaced = zan_FourCC("Cacr");
/// 'Tlkc': a lock flag changed.
inline constexpr std::uint32_t zo_kLockChanged = zan_FourCC("Tlkc");
/// 'Tslc': the selected cases changed.
inline constexpr std::uint32_t zo_kSelectionChanged = zan_FourCC("Tslc");
/// 'Cfad': a filter was added.
inline constexpr std::uint32_t zo_kFilterAdded = zan_FourCC("Cfad");
/// 'Cfrm': a filter was removed.
inline constexpr std::uint32_t zo_kFilterRemoved = zan_FourCC("Cfrm");
/// 'NSdc': the values a namespace gives may have changed.
inline constexpr std::uint32_t zo_kNamespaceDataChanged = zan_FourCC("NSdc");
/// 'Tvch': a thing's value changed.
inline constexpr std::uint32_t zo_kThingValueChanged = zan_FourCC("Tvch");
/// 'Tadr': a thing was detached.
inline constexpr std::uint32_t zo_kThingDetached = zan_FourCC("Tadr");
