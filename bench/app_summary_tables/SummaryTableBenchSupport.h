// What the summary-table benchmarks share: a clock and the offscreen application with the registries.
#pragma once

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/summary_tables/zo_UMeasuresAnalysis.h"

#include "framework/core/zan_RegisterFrameworkCore.h"

#include "bench/BenchApplication.h"

#include <chrono>

namespace summarybench {

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

/** The offscreen application and the registries, once; deferred rebuilds run at once. */
inline void Application() {
    veltrabench::Application();
    static const bool registered = [] {
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        // No window to post to.
        zo_GetMeasuresCallPoster().mPost = [](void (*)(std::intptr_t), std::intptr_t) { return false; };
        return true;
    }();
    static_cast<void>(registered);
}

} // namespace summarybench
