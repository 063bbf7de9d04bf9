// The axis model of a ribbon chart's shares.
#pragma once

#include "zo_CCellLinearAxis.h"

/** Kind 5: a numeric scale of percentages whose splits the nominal engine of its side labels. Adds an
 *  empty 'axpr' level. */
class zo_CProportionalAxis : public zo_CCellLinearAxis {
public:
    zo_CProportionalAxis() = default;
    explicit zo_CProportionalAxis(std::int32_t iIndex) : zo_CCellLinearAxis(iIndex) {}

    ZAN_ARCHIVABLE_CLASS(zo_CProportionalAxis, zo_CCellLinearAxis, zan_FourCC("axpr"))

    [[nodiscard]] static std::unique_ptr<zo_CAxis> Create(void*) {
        return std::make_unique<zo_CProportionalAxis>();
    }

    [[nodiscard]] std::int32_t GetKind() const override { return 5; }

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
