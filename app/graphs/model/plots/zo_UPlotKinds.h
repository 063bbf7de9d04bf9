// Lookups and factories of plot and axis kinds, keyed by their codes.
#pragma once

#include "framework/ui/zan_LKindFactory.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_UFourCC.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CView;

inline constexpr std::uint32_t zo_kNullPlotKind = zan_FourCC("plnl");
inline constexpr std::uint32_t zo_kDotPlotKind = zan_FourCC("pldt");
inline constexpr std::uint32_t zo_kHistogramKind = zan_FourCC("plhs");
inline constexpr std::uint32_t zo_kNtigramKind = zan_FourCC("plnt");
inline constexpr std::uint32_t zo_kScatterPlotKind = zan_FourCC("plsc");
inline constexpr std::uint32_t zo_kDescPlotKind = zan_FourCC("plds");
inline constexpr std::uint32_t zo_kBoxPlotKind = zan_FourCC("plbx");
inline constexpr std::uint32_t zo_kBarChartKind = zan_FourCC("plbc");
inline constexpr std::uint32_t zo_kBreakdownPlotKind = zan_FourCC("plbd");
inline constexpr std::uint32_t zo_kPercentilePlotKind = zan_FourCC("plpr");
inline constexpr std::uint32_t zo_kNormalQuantilePlotKind = zan_FourCC("plnq");
inline constexpr std::uint32_t zo_kOrderedDotPlotKind = zan_FourCC("plod");
inline constexpr std::uint32_t zo_kLineScatterKind = zan_FourCC("plls");
inline constexpr std::uint32_t zo_kRibbonChartKind = zan_FourCC("plrb");
inline constexpr std::uint32_t zo_kFunctionPlotKind = zan_FourCC("plfn");

/// Every plot kind a graph can hold.
inline constexpr std::uint32_t zo_kPlotKinds[] = {zo_kNullPlotKind,
                                                  zo_kDotPlotKind,
                                                  zo_kHistogramKind,
                                                  zo_kNtigramKind,
                                                  zo_kScatterPlotKind,
                                                  zo_kDescPlotKind,
                                                  zo_kBoxPlotKind,
                                                  zo_kBarChartKind,
                                                  zo_kBreakdownPlotKind,
                                                  zo_kPercentilePlotKind,
                                                  zo_kNormalQuantilePlotKind,
                                                  zo_kOrderedDotPlotKind,
                                                  zo_kLineScatterKind,
                                                  zo_kRibbonChartKind,
                                                  zo_kFunctionPlotKind};

inline constexpr std::uint32_t zo_kNullAxisViewKind = zan_FourCC("axnl");
inline constexpr std::uint32_t zo_kCellAxisViewKind = zan_FourCC("axcd");
inline constexpr std::uint32_t zo_kCellLinearAxisViewKind = zan_FourCC("axcl");
inline constexpr std::uint32_t zo_kProportionalAxisViewKind = zan_FourCC("axpr");
/// Every axis view kind a graph can show.
inline constexpr std::uint32_t zo_kAxisViewKinds[] = {
    zo_kNullAxisViewKind, zo_kCellAxisViewKind, zo_kCellLinearAxisViewKind, zo_kProportionalAxisViewKind};

/// The axis model kinds that have a model.
inline constexpr std::int32_t zo_kNullAxisModel = 0;
inline constexpr std::int32_t zo_kCellAxisModel = 3;
inline constexpr std::int32_t zo_kCellLinearAxisModel = 4;
inline constexpr std::int32_t zo_kProportionalAxisModel = 5;

/// The name of a plot kind from string list 1472; every code without a name of its own gives "Empty Plot".
void zo_GetPlotKindName(std::uint32_t iKind, zan_CString& oText);

/// The plot views by plot kind code, filled by the graph views.
[[nodiscard]] zan_LKindFactory<std::uint32_t, zan_CView>& zo_GetPlotViewFactory();
/// The axis views by axis view kind code, filled by the graph views.
[[nodiscard]] zan_LKindFactory<std::uint32_t, zan_CView>& zo_GetAxisViewFactory();
/// A new plot view for the code, or none; the caller owns and sets it up.
[[nodiscard]] std::unique_ptr<zan_CView> zo_CreatePlotView(std::uint32_t iKind);
/// True when there is a view and its exact class is the one registered for the code.
[[nodiscard]] bool zo_IsPlotViewOfKind(const zan_CView* iView, std::uint32_t iKind);
/// The plot and axis kinds that have no view registered; empty once the graph views are registered.
[[nodiscard]] std::vector<std::uint32_t> zo_FindKindsWithoutViews();
/// A new axis view for the code, or none.
[[nodiscard]] std::unique_ptr<zan_CView> zo_CreateAxisView(std::uint32_t iKind);

/// The status text of a plot point: "<label> (<x>)" when y is NaN or infinite, else
/// "<label> (<x>, <y>)"; integral values without decimals, others with 5 significant digits
/// (trailing zeros included).
void zo_FormatPlotPointStatus(const zan_CString& iLabel, double iX, double iY, zan_CString& oText);
/// Shows the plot point's text in the current status bar for the window; nothing without a status bar.
void zo_ShowPlotPointStatus(zan_HWND iWindow, const zan_CString& iLabel, double iX, double iY);

/// Creators that accept a placement, in registry order (Creator answers Accepts(placement)).
template <class Creator, class Placement>
void zo_CollectAcceptingCreators(const std::vector<Creator*>& iRegistry, const Placement& iPlacement,
                                 std::vector<Creator*>& ioAccepting) {
    for (Creator* creator : iRegistry)
        if (creator->Accepts(iPlacement))
            ioAccepting.push_back(creator);
}

/// The first creator that accepts the placement, or none.
template <class Creator, class Placement>
[[nodiscard]] Creator* zo_FindDefaultCreator(const std::vector<Creator*>& iRegistry,
                                             const Placement& iPlacement) {
    for (Creator* creator : iRegistry)
        if (creator->Accepts(iPlacement))
            return creator;
    return nullptr;
}

/// The first creator whose name (GetName) equals the text exactly, or none.
template <class Creator>
[[nodiscard]] Creator* zo_FindCreatorByName(const std::vector<Creator*>& iRegistry,
                                            const zan_CString& iName) {
    for (Creator* creator : iRegistry)
        if (creator->GetName() == iName)
            return creator;
    return nullptr;
}

/// The first creator whose kind code (GetKind) equals the code, or none.
template <class Creator>
[[nodiscard]] Creator* zo_FindCreatorByKind(const std::vector<Creator*>& iRegistry, std::uint32_t iKind) {
    for (Creator* creator : iRegistry)
        if (creator->GetKind() == iKind)
            return creator;
    return nullptr;
}
