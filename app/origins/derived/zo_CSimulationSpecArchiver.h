// zo_CSimulationSpecArchiver: stores simulation settings records by their four-character code.
#pragma once

#include "zo_CSimulationSpec.h"

#include "framework/core/zan_LArchiver.h"

#include <memory>

/// The one archiver of settings kinds: `SAMS` (also the fallback for codes no kind registered), `MEAS`
/// and `SCRA`, registered when it is first used.
class zo_CSimulationSpecArchiver : public zan_LArchiver<zo_CSimulationSpec> {
public:
    [[nodiscard]] static zo_CSimulationSpecArchiver& Get();

    /// The u32 code and the record; nothing when the record's code is not registered.
    void WriteSpec(zan_CWriteStream& ioStream, const zo_CSimulationSpec& iSpec) const {
        Write(ioStream, iSpec);
    }
    [[nodiscard]] std::int32_t GetWrittenSize(const zo_CSimulationSpec& iSpec) const {
        return zan_LArchiver::GetWrittenSize(iSpec);
    }
    /// Reads the code and the record into a new record of that kind (sampler settings for an unknown
    /// code). Malformed records raise zan_XFormatError.
    [[nodiscard]] std::unique_ptr<zo_CSimulationSpec> ReadSpec(zan_CReadStream& ioStream) const;

private:
    zo_CSimulationSpecArchiver();
};
