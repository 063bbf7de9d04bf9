// The random draws the formula functions make, and the program-wide source they come from.
#include "zo_MRandomSource.h"

#include <chrono>
#include <random>

namespace {

// Answers until the program's generator is installed.
class CFallbackSource : public zo_MRandomSource {
public:
    CFallbackSource()
        : mEngine(static_cast<std::mt19937_64::result_type>(
              std::chrono::steady_clock::now().time_since_epoch().count())) {}
    double NextUniformDouble() override {
        return std::uniform_real_distribution<double>(0.0, 1.0)(mEngine) * kBelowOne;
    }
    int32_t NextBelow16(int32_t iCount) override {
        const auto count = static_cast<int16_t>(iCount);
        if (count <= 0)
            return 0;
        return std::uniform_int_distribution<int32_t>(0, count - 1)(mEngine);
    }

private:
    // uniform_real_distribution may round up to its upper bound.
    static constexpr double kBelowOne = 1.0 - 0x1p-53;
    std::mt19937_64 mEngine;
};

zo_MRandomSource* sInstalled = nullptr;

} // namespace

zo_MRandomSource& zo_GetRandomSource() {
    static CFallbackSource sFallback;
    return sInstalled ? *sInstalled : sFallback;
}

zo_MRandomSource* zo_SetRandomSource(zo_MRandomSource* iSource) {
    zo_MRandomSource* previous = sInstalled;
    sInstalled = iSource;
    return previous;
}
