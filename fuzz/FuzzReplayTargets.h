// FuzzReplayTargets: the fuzz targets the replay program holds, each under its name.
#pragma once

#include <cstddef>
#include <cstdint>

struct SFuzzReplayTarget {
    const char* mName;
    int (*mRun)(const std::uint8_t* iData, std::size_t iSize);
};

extern const SFuzzReplayTarget kFuzzReplayTargets[];
extern const std::size_t kFuzzReplayTargetCount;
