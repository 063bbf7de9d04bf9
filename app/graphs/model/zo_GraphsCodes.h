// zo_GraphsCodes.h - the notification codes and command ids of the graph model classes.
#pragma once

#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// 'GRnb': a graph begins an update of its plots.
inline constexpr std::uint32_t zo_kGraphUpdateBeginCode = zan_FourCC("GRnb");
/// 'GRne': a graph, axis or plot asks for a redraw at the end of a change.
inline constexpr std::uint32_t zo_kGraphNotifyEndCode = zan_FourCC("GRne");
/// 'ASch': a graph's plots were refreshed after a placement or kind change.
inline constexpr std::uint32_t zo_kGraphPlotsRefreshedCode = zan_FourCC("ASch");
/// 'GNpc': a graph's plot kind was brought up to date.
inline constexpr std::uint32_t zo_kGraphKindUpdatedCode = zan_FourCC("GNpc");
/// 'GMch': a graph's main plot changed.
inline constexpr std::uint32_t zo_kGraphMainPlotCode = zan_FourCC("GMch");
/// 'Gsat': a placed attribute of a graph is gone.
inline constexpr std::uint32_t zo_kGraphAttributeGoneCode = zan_FourCC("Gsat");
/// 'gcrs': a graph's residual plot is gone.
inline constexpr std::uint32_t zo_kGraphResidualGoneCode = zan_FourCC("gcrs");
/// 'AtCh': a graph's attribute placement changed (deferred).
inline constexpr std::uint32_t zo_kGraphPlacementCode = zan_FourCC("AtCh");
/// 'AXch': an axis changed (bounds, categories, display flags, draw factor).
inline constexpr std::uint32_t zo_kAxisChangedCode = zan_FourCC("AXch");
/// 'AXlb': an axis's label changed.
inline constexpr std::uint32_t zo_kAxisLabelCode = zan_FourCC("AXlb");
/// 'AXsc': a numeric axis's scale was fitted or rescaled.
inline constexpr std::uint32_t zo_kAxisScaledCode = zan_FourCC("AXsc");
/// 'PWch': a plot changed its drawing.
inline constexpr std::uint32_t zo_kPlotChangedCode = zan_FourCC("PWch");
/// 'PWvc': a plot's values changed.
inline constexpr std::uint32_t zo_kPlotValuesChangedCode = zan_FourCC("PWvc");
/// 'PLch': a plot setting changed.
inline constexpr std::uint32_t zo_kPlotSettingChangedCode = zan_FourCC("PLch");
/// 'gcsg': a graph layout's residual plot changed.
inline constexpr std::uint32_t zo_kGraphLayoutResidualChangedCode = zan_FourCC("gcsg");
/// 'fscl': a graph layout clears its selection.
inline constexpr std::uint32_t zo_kGraphLayoutClearSelectionCode = zan_FourCC("fscl");
/// 'grst': a graph's state was restored.
inline constexpr std::uint32_t zo_kGraphStateRestoredCode = zan_FourCC("grst");
/// 'GLVC': a graph's description text changed.
inline constexpr std::uint32_t zo_kGraphDescriptionChangedCode = zan_FourCC("GLVC");
/// 'MLCh': a movable line moved.
inline constexpr std::uint32_t zo_kMovableLineChangedCode = zan_FourCC("MLCh");
/// 'WNwa': a widget was added to a plot.
inline constexpr std::uint32_t zo_kWidgetAddedCode = zan_FourCC("WNwa");
/// 'WNwr': a widget was removed from a plot.
inline constexpr std::uint32_t zo_kWidgetRemovedCode = zan_FourCC("WNwr");
/// 'Dmot': a descriptive plot's movable-value flag changed.
inline constexpr std::uint32_t zo_kDescMovableShownCode = zan_FourCC("Dmot");
/// 'Dsqt': a descriptive plot's squares-shown flag changed.
inline constexpr std::uint32_t zo_kDescSquaresShownCode = zan_FourCC("Dsqt");
/// 'Drst': a descriptive plot's residuals-shown flag changed.
inline constexpr std::uint32_t zo_kDescResidualsShownCode = zan_FourCC("Drst");
/// 'Dstt': a descriptive plot's t-test-shown flag changed.
inline constexpr std::uint32_t zo_kDescTTestShownCode = zan_FourCC("Dstt");
/// 'Dspv': a plot's shown statistics changed; plot views rebuild their texts.
inline constexpr std::uint32_t zo_kPlotDisplayChangedCode = zan_FourCC("Dspv");

// Command ids.
/// Least-Squares Line.
inline constexpr std::uint16_t zo_kCmdLeastSquares = 41216;
/// Show Squares.
inline constexpr std::uint16_t zo_kCmdShowSquares = 41217;
/// Plot Value.
inline constexpr std::uint16_t zo_kCmdPlotValue = 41219;
/// Movable Line (Movable Value on a descriptive plot).
inline constexpr std::uint16_t zo_kCmdMovableLine = 41220;
/// Median-Median Line.
inline constexpr std::uint16_t zo_kCmdMedianMedian = 41221;
/// Remove X Attribute.
inline constexpr std::uint16_t zo_kCmdRemoveXAttribute = 41222;
/// Remove Legend Attribute.
inline constexpr std::uint16_t zo_kCmdRemoveLegendAttribute = 41224;
/// Rescale Graph Axes.
inline constexpr std::uint16_t zo_kCmdRescaleAxes = 41225;
/// Show Graph Info.
inline constexpr std::uint16_t zo_kCmdGraphInfo = 41226;
/// Lock Intercept at Zero.
inline constexpr std::uint16_t zo_kCmdLockIntercept = 41229;
/// Plot Function.
inline constexpr std::uint16_t zo_kCmdPlotFunction = 41230;
/// Make Residual Plot.
inline constexpr std::uint16_t zo_kCmdResidualPlot = 41231;
/// Stack Dots.
inline constexpr std::uint16_t zo_kCmdStackDots = 41234;
/// The Scale submenu.
inline constexpr std::uint16_t zo_kCmdScaleMenu = 41238;
/// The first item of the graph's plot-kind popup; item i is this plus i.
inline constexpr std::uint16_t zo_kCmdFirstPlotKind = 41316;
