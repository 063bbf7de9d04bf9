// Shared fixtures of the graph model tests.
#pragma once

#include "app/graphs/model/zo_RegisterGraphModel.h"

#include "app/analysis/tests/AnalysisTestSupport.h"

namespace graph_test {

using namespace analysis_test;

inline void EnsureGraphRegistered() {
    EnsureRegistered();
    zo_RegisterGraphModel();
}

} // namespace graph_test
