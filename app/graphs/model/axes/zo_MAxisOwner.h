// The mix-in of objects that own axis models by position.
#pragma once

#include <cstdint>

class zo_CAxis;

/** Gives its axis model at a position (graphs, sliders). */
class zo_MAxisOwner {
public:
    zo_MAxisOwner() = default;
    zo_MAxisOwner(const zo_MAxisOwner&) = default;
    zo_MAxisOwner& operator=(const zo_MAxisOwner&) = default;
    virtual ~zo_MAxisOwner() = default;

    [[nodiscard]] virtual zo_CAxis* GetAxis(std::int32_t iPosition) = 0;
};
