// The model of a hypothesis test: its kinds come from list 842, and it draws the statistic's distribution.
#pragma once

#include "zo_CStatModel.h"

class zo_CFormula;
class zo_CFunctionPlot;
class zo_CGraph;
class zo_CPlot;

/** Starts with "Empty Test". Level 'STtm', empty. */
class zo_CStatTestModel : public zo_CStatModel {
    ZAN_STREAMABLE_CLASS(zo_CStatTestModel, zo_CStatModel, zan_FourCC("STtm"))

    explicit zo_CStatTestModel(uint32_t iContext);
    ~zo_CStatTestModel() override;

    [[nodiscard]] int32_t GetKindList() const override { return zo_CStatTest::kTestKindList; }
    /** Another registered test's name installs it, rebuilds the distribution graph and hands the slots
     *  over; the current kind's name, or a name no kind has, changes nothing. */
    bool SetKindByName(const zan_CString& iName) override;
    [[nodiscard]] std::unique_ptr<zo_CStatTest> MakeEmptyKind() const override;
    /** Keeps the layout and makes its graph a function plot of the kind's density, its tails shaded by
     *  "lower", "upper", "shadeLower" and "shadeUpper", its axes the kind's. */
    void AttachGraphLayout(zo_CGraphLayout* iLayout) override;
    /** Keeps a graph read back with its test; the test's function plot has its density and shading bound
     *  to the test's results and the kind's axis labels again, its bounds as they were read. */
    void ReattachGraphLayout(zo_CGraphLayout* iLayout) override;
    /** Rewrites function 0 of that function plot from the current kind; a graph whose plot is no longer
     *  a function plot with a function is left alone. */
    void UpdateGraph() override;
    /** A restored state of the distribution graph (an undo or redo over it) has new axes and formulas: the
     *  kind's labels are given and locked on them again, and the density bound to the test's results. */
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    /** Gives the graph's two axes the kind's labels, and its bounds too when asked. */
    void PrivSetAxes(zo_CGraph& ioGraph, bool iBounds);
    /** The kind's labels again on a graph that is the kind's density plot; follows the layout's restores. */
    void PrivRelabel(zo_CGraphLayout& ioLayout);
    /** The density plot's function and shading formulas in new namespaces of the node, as they stand. */
    void PrivRebindDensity(zo_CGraphLayout& ioLayout);
    /** Listens, once, for the layout's restored states. */
    void PrivFollowRestores(zo_CGraphLayout& ioLayout);
    /** The graph's plot when it is a function plot whose function 0 is a plotted function, else none. */
    [[nodiscard]] static zo_CFunctionPlot* PrivDensityPlot(zo_CGraph& ioGraph);
    void PrivBindPlot(zo_CPlot& ioPlot, zo_CFormula& ioFunction, const zan_CString& iDensity);
};
