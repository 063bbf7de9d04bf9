// The axis of a position that has no attribute.
#pragma once

#include "zo_CAxis.h"

/** Kind 0: an axis without attribute; adds an empty 'axnl' level. */
class zo_CNullAxis : public zo_CAxis {
public:
    zo_CNullAxis() = default;
    explicit zo_CNullAxis(std::int32_t iIndex) : zo_CAxis(iIndex) {}

    ZAN_ARCHIVABLE_CLASS(zo_CNullAxis, zo_CAxis, zan_FourCC("axnl"))

    [[nodiscard]] static std::unique_ptr<zo_CAxis> Create(void*) { return std::make_unique<zo_CNullAxis>(); }

    [[nodiscard]] std::int32_t GetKind() const override { return 0; }

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
