// zo_MGraphFormulaHost: what the graph's formula handler needs of the graph frame.
#pragma once

#include "app/formula/zo_CChangeFormulaCommand.h"

#include <cstdint>
#include <memory>

class QWidget;
class zan_MCommandOwner;
class zo_CExpressionView;
class zo_CFormula;
class zo_MFormulaListOwner;

/// The graph frame as the formula handler sees it: its window, its component's command owner, its
/// selected expression view and the formula list of its current plot.
class zo_MGraphFormulaHost {
public:
    zo_MGraphFormulaHost() = default;
    zo_MGraphFormulaHost(const zo_MGraphFormulaHost&) = delete;
    zo_MGraphFormulaHost& operator=(const zo_MGraphFormulaHost&) = delete;
    virtual ~zo_MGraphFormulaHost() = default;

    [[nodiscard]] virtual QWidget* GetFormulaWindow() = 0;
    [[nodiscard]] virtual zan_MCommandOwner* GetFormulaCommandOwner() = 0;
    /// The first selected expression view among the frame's subviews, or null.
    [[nodiscard]] virtual zo_CExpressionView* GetSelectedExpressionView() = 0;
    /// The owner of the current plot's formula list and, in oListKey, its key; null without a plot.
    [[nodiscard]] virtual zo_MFormulaListOwner* GetCurrentPlotListOwner(std::int32_t& oListKey) = 0;
    /// The undoable change of a plot's plotted formula, made by the graph; null leaves the handler's own.
    [[nodiscard]] virtual std::unique_ptr<zo_CChangeFormulaCommand>
    MakePlotFormulaCommand(zan_MCommandOwner* /*iOwner*/, zo_MFormulaListOwner* /*iListOwner*/,
                           std::int32_t /*iListKey*/, std::int16_t /*iIndex*/,
                           const zo_CFormula& /*iFormula*/, std::int32_t /*iCommandId*/) {
        return nullptr;
    }
};
