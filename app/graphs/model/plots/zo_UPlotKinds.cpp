// Lookups and factories of plot and axis kinds, keyed by their codes.
#include "zo_UPlotKinds.h"

#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/views/zan_CView.h"

#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_UNumberText.h"

#include <cmath>
#include <utility>

namespace {
constexpr std::int32_t kPlotNameList = 1472;
constexpr std::int32_t kPointStatusList = 1474;
constexpr std::int32_t kPointDigits = 5;

// Pairs each kind code with its item in the name list. The items skip 7, so they cannot be taken
// from the position in this table: the box plot is at position 6 with item 6, but the bar chart at
// position 7 has item 8.
constexpr std::pair<std::uint32_t, std::int32_t> kPlotNames[] = {
    {zo_kNullPlotKind, 0},
    {zo_kDotPlotKind, 1},
    {zo_kHistogramKind, 2},
    {zo_kNtigramKind, 3},
    {zo_kScatterPlotKind, 4},
    {zo_kDescPlotKind, 5},
    {zo_kBoxPlotKind, 6},
    {zo_kBarChartKind, 8},
    {zo_kBreakdownPlotKind, 9},
    {zo_kPercentilePlotKind, 10},
    {zo_kNormalQuantilePlotKind, 11},
    {zo_kOrderedDotPlotKind, 12},
    {zo_kLineScatterKind, 13},
    {zo_kRibbonChartKind, 14},
    {zo_kFunctionPlotKind, 15},
};
} // namespace

void zo_GetPlotKindName(std::uint32_t iKind, zan_CString& oText) {
    // Starting at 0 gives an unlisted code the null plot's item.
    std::int32_t item = 0;
    for (const auto& [kind, index] : kPlotNames)
        if (kind == iKind)
            item = index;
    zan_CStringList(kPlotNameList).GetItem(item, oText);
}

zan_LKindFactory<std::uint32_t, zan_CView>& zo_GetPlotViewFactory() {
    // A static inside the function is built on the first call, so registration works however early
    // it runs, and every caller shares the same factory.
    static zan_LKindFactory<std::uint32_t, zan_CView> sFactory;
    return sFactory;
}

// Checks the two kind lists against the two factories. Missing plot kinds come first, then missing
// axis kinds, each in the order of its list, so a kind added to a list without a view shows up
// here.
std::vector<std::uint32_t> zo_FindKindsWithoutViews() {
    std::vector<std::uint32_t> missing;
    for (std::uint32_t kind : zo_kPlotKinds)
        if (!zo_GetPlotViewFactory().IsRegistered(kind))
            missing.push_back(kind);
    for (std::uint32_t kind : zo_kAxisViewKinds)
        if (!zo_GetAxisViewFactory().IsRegistered(kind))
            missing.push_back(kind);
    return missing;
}

zan_LKindFactory<std::uint32_t, zan_CView>& zo_GetAxisViewFactory() {
    static zan_LKindFactory<std::uint32_t, zan_CView> sFactory;
    return sFactory;
}

std::unique_ptr<zan_CView> zo_CreatePlotView(std::uint32_t iKind) {
    return zo_GetPlotViewFactory().Create(iKind);
}

bool zo_IsPlotViewOfKind(const zan_CView* iView, std::uint32_t iKind) {
    return zo_GetPlotViewFactory().IsOfKind(iView, iKind);
}

std::unique_ptr<zan_CView> zo_CreateAxisView(std::uint32_t iKind) {
    return zo_GetAxisViewFactory().Create(iKind);
}

void zo_FormatPlotPointStatus(const zan_CString& iLabel, double iX, double iY, zan_CString& oText) {
    // Y decides between two templates: label A with x 2 and y 3.5 gives "A (2, 3.5000)" from item
    // 1, while a NaN y gives "A (2)" from item 0.
    const bool withY = std::isfinite(iY);
    zan_CStringList(kPointStatusList).GetItem(withY ? 1 : 0, oText);
    oText.ReplacePlaceholder(1, iLabel);
    zan_CString number;
    zan_NumberToText(iX, kPointDigits, number);
    oText.ReplacePlaceholder(2, number);
    if (withY) {
        zan_NumberToText(iY, kPointDigits, number);
        oText.ReplacePlaceholder(3, number);
    }
}

void zo_ShowPlotPointStatus(zan_HWND iWindow, const zan_CString& iLabel, double iX, double iY) {
    zan_CStatusBar* bar = zan_GetStatusBar();
    // Tested first, so no text is formatted when there is nowhere to show it.
    if (bar == nullptr)
        return;
    zan_CString text;
    zo_FormatPlotPointStatus(iLabel, iX, iY, text);
    bar->SetText(iWindow, text);
}
