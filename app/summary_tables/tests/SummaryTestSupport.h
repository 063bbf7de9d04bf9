// Shared fixtures of the summary-table tests: registration, alerts caught, posted calls run by hand,
// and random damage of records.
#pragma once

#include "app/analysis/tests/AnalysisTestSupport.h"

#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/summary_tables/zo_UMeasuresAnalysis.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace summary_test {

using namespace analysis_test;

/** Alerts are recorded, not shown; posted calls wait in a list until run. Undone when it goes. */
class CQuietPlatform {
public:
    CQuietPlatform() {
        EnsureRegistered();
        zo_GetComponentDialogs().mAlertInfoFromList = [this](int32_t iList, int32_t iItem) {
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
        };
        zo_GetMeasuresCallPoster().mPost = [this](void (*iFunction)(std::intptr_t), std::intptr_t iArgument) {
            mPosted.emplace_back(iFunction, iArgument);
            return true;
        };
        zo_GetMeasuresCallPoster().mWithdraw = [this](void (*iFunction)(std::intptr_t),
                                                      std::intptr_t iArgument) {
            std::erase(mPosted, std::make_pair(iFunction, iArgument));
        };
    }
    ~CQuietPlatform() {
        zo_ResetComponentDialogs();
        zo_ResetMeasuresCallPoster();
    }
    /** Runs the calls posted so far, as the message loop would. */
    void RunPosted() {
        auto calls = std::move(mPosted);
        mPosted.clear();
        for (auto& [function, argument] : calls)
            function(argument);
    }

    std::vector<std::string> mAlerts;
    std::vector<std::pair<void (*)(std::intptr_t), std::intptr_t>> mPosted;
};

/** Damages the bytes at random, 400 times in each byte order, and hands each damaged copy to iConsume,
    which reads it to a valid object or throws a format error. Answers (read, refused). */
inline std::pair<int, int> FuzzBytes(const std::function<void(zan_CWriteStream&)>& iWrite,
                                     const std::function<void(const Bytes&, bool)>& iConsume,
                                     uint32_t iSeed) {
    std::mt19937 random(iSeed);
    int read = 0;
    int refused = 0;
    for (bool swap : {true, false}) {
        const Bytes original = CaptureBytes(iWrite, swap);
        for (int round = 0; round < 400; ++round) {
            Bytes bytes = original;
            const int edits = std::uniform_int_distribution<int>(1, 4)(random);
            for (int e = 0; e < edits; ++e) {
                const int kind = std::uniform_int_distribution<int>(0, 3)(random);
                const auto at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
                if (kind == 0)
                    bytes[at] = static_cast<uint8_t>(random());
                else if (kind == 1)
                    bytes[at] = 0xFF;
                else if (kind == 2 && bytes.size() > 1)
                    bytes.resize(at + 1);
                else
                    bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<uint8_t>(random()));
            }
            try {
                iConsume(bytes, swap);
                ++read;
            } catch (const zan_XFormatError&) {
                ++refused;
            }
        }
    }
    return {read, refused};
}

/** FuzzBytes of a record read through a stream over the damaged bytes. */
inline std::pair<int, int> FuzzRecord(const std::function<void(zan_CWriteStream&)>& iWrite,
                                      const std::function<void(zan_CReadStream&)>& iRead, uint32_t iSeed) {
    return FuzzBytes(
        iWrite, [&](const Bytes& iBytes, bool iSwap) { (void)ReadBytes(iBytes, iRead, iSwap); }, iSeed);
}

} // namespace summary_test
