// The visitor of a graph's plots.
#pragma once

class zo_CPlot;

/** Called with each plot of a graph in list order, the main plot first. */
class zo_CDoToEachPlotFunc {
public:
    virtual ~zo_CDoToEachPlotFunc() = default;
    virtual void operator()(zo_CPlot& ioPlot) = 0;
};
