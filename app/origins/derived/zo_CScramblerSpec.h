// zo_CScramblerSpec: the scrambler's settings: the simulation settings and the attribute to scramble.
#pragma once

#include "zo_CSimulationSpec.h"

#include "framework/core/zan_CString.h"

/// Level `SCRA`: the attribute name as a counted string (empty: no attribute chosen).
class zo_CScramblerSpec : public zo_CSimulationSpec {
    ZAN_ARCHIVABLE_CLASS(zo_CScramblerSpec, zo_CSimulationSpec, zan_FourCC("SCRA"))

    zo_CScramblerSpec() = default;
    ~zo_CScramblerSpec() override;

    [[nodiscard]] static std::unique_ptr<zo_CSimulationSpec> Create(void* iContext);

    void GetAttributeName(zan_CString& oName) const { oName = mAttributeName; }
    void SetAttributeName(const zan_CString& iName) { mAttributeName = iName; }

    [[nodiscard]] std::int32_t GetLevelSize() const { return mAttributeName.GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mAttributeName.WriteTo(ioStream); }
    /// A truncated or oversized name is a format error.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zan_CString mAttributeName;
};
