// zo_CMeasuresSpec: the measures model's settings.
#pragma once

#include "zo_CSimulationSpec.h"

/// The simulation settings with five measures by default; level `MEAS` is empty.
class zo_CMeasuresSpec : public zo_CSimulationSpec {
    ZAN_ARCHIVABLE_CLASS(zo_CMeasuresSpec, zo_CSimulationSpec, zan_FourCC("MEAS"))

    zo_CMeasuresSpec() : zo_CSimulationSpec(5) {}
    ~zo_CMeasuresSpec() override;

    [[nodiscard]] static std::unique_ptr<zo_CSimulationSpec> Create(void* iContext);

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
