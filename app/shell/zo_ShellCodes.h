// zo_ShellCodes.h - the notification codes and command ids of the document shell classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'DVch': a data source view's label changed.
inline constexpr std::uint32_t zo_kDataSourceViewChangedCode = zan_FourCC("DVch");
/// 'TBtc': the toolbar's tool changed.
inline constexpr std::uint32_t zo_kToolChangedCode = zan_FourCC("TBtc");
/// 'apch': the application preferences changed.
inline constexpr std::uint32_t zan_kAppPreferencesChangedCode = zan_FourCC("apch");
/// 'frms': a frame container's frames were added, removed, moved or resized.
inline constexpr std::uint32_t cdc_kFramesChangedCode = zan_FourCC("frms");

// Command ids.
/// Delete the selected object.
inline constexpr std::uint16_t zo_kCmdDeleteObject = 34305;
/// Import From File.
inline constexpr std::uint16_t zo_kCmdImportFromFile = 38913;
/// Import From Url.
inline constexpr std::uint16_t zo_kCmdImportFromUrl = 38914;
/// Revert Collection.
inline constexpr std::uint16_t zo_kCmdRevertCollection = 38916;
/// Rename Collection.
inline constexpr std::uint16_t zo_kCmdRenameCollection = 38920;
/// Preferences.
inline constexpr std::uint16_t zo_kCmdPreferences = 38922;
/// Hide Object.
inline constexpr std::uint16_t zo_kCmdHideObject = 38941;
/// Show Hidden Objects.
inline constexpr std::uint16_t zo_kCmdShowHiddenObjects = 38942;
/// View in Window.
inline constexpr std::uint16_t zo_kCmdViewInWindow = 38944;
/// Insert Collection.
inline constexpr std::uint16_t zo_kCmdInsertCollection = 38952;
/// Insert Case Table.
inline constexpr std::uint16_t zo_kCmdInsertCaseTable = 38953;
/// Insert Graph.
inline constexpr std::uint16_t zo_kCmdInsertGraph = 38954;
/// Insert Summary Table.
inline constexpr std::uint16_t zo_kCmdInsertSummaryTable = 38955;
/// Insert Slider.
inline constexpr std::uint16_t zo_kCmdInsertSlider = 38956;
/// Insert Text.
inline constexpr std::uint16_t zo_kCmdInsertText = 38957;
/// Add Filter and Remove Filter.
inline constexpr std::uint16_t zo_kCmdToggleFilter = 38975;
/// Re-randomize.
inline constexpr std::uint16_t zo_kCmdRerandomize = 38976;
/// Inspect.
inline constexpr std::uint16_t zo_kCmdInspect = 38983;
/// Estimate Parameters.
inline constexpr std::uint16_t zo_kCmdInsertEstimate = 38995;
/// Test Hypothesis.
inline constexpr std::uint16_t zo_kCmdInsertTest = 38996;
/// New.
inline constexpr std::uint16_t zo_kCmdFileNew = 57600;
/// Open.
inline constexpr std::uint16_t zo_kCmdFileOpen = 57601;
/// Close.
inline constexpr std::uint16_t zo_kCmdFileClose = 57602;
/// Save.
inline constexpr std::uint16_t zo_kCmdFileSave = 57603;
/// Save As.
inline constexpr std::uint16_t zo_kCmdFileSaveAs = 57604;
/// Print Setup.
inline constexpr std::uint16_t zo_kCmdFilePrintSetup = 57606;
/// Print.
inline constexpr std::uint16_t zo_kCmdPrint = 57607;
/// Print without the dialog.
inline constexpr std::uint16_t zo_kCmdPrintDirect = 57608;
/// Print Preview.
inline constexpr std::uint16_t zo_kCmdPrintPreview = 57609;
/// Arrange Icons.
inline constexpr std::uint16_t zo_kCmdWindowArrange = 57649;
/// Cascade.
inline constexpr std::uint16_t zo_kCmdWindowCascade = 57650;
/// Tile.
inline constexpr std::uint16_t zo_kCmdWindowTile = 57651;
/// About Veltra.
inline constexpr std::uint16_t zo_kCmdAbout = 57664;
/// Exit.
inline constexpr std::uint16_t zo_kCmdExit = 57665;
/// Veltra Help.
inline constexpr std::uint16_t zo_kCmdHelp = 57667;
