// zo_CSamplerSpec: the sampler's settings: the simulation settings and whether to draw with replacement.
#pragma once

#include "zo_CSimulationSpec.h"

/// Level `SAMS`: u8 with replacement (default true). Sample size default 10.
class zo_CSamplerSpec : public zo_CSimulationSpec {
    ZAN_ARCHIVABLE_CLASS(zo_CSamplerSpec, zo_CSimulationSpec, zan_FourCC("SAMS"))

    zo_CSamplerSpec() = default;
    ~zo_CSamplerSpec() override;

    [[nodiscard]] static std::unique_ptr<zo_CSimulationSpec> Create(void* iContext);

    [[nodiscard]] bool GetWithReplacement() const noexcept { return mWithReplacement; }
    void SetWithReplacement(bool iWith) noexcept { mWithReplacement = iWith; }

    /// The base's answer; besides, in stop mode 1 without replacement, done once iLimit cases are drawn.
    [[nodiscard]] bool IsDone(std::int32_t iDone, std::int32_t iLimit) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteBool(mWithReplacement); }
    void ReadLevel(zan_CReadStream& ioStream);

private:
    bool mWithReplacement = true;
};
