// Axis models made by kind.
#pragma once

#include "zo_CAxis.h"

#include <cstdint>
#include <memory>

/** A new axis model of the kind for the position: 0 null, 3 cell, 4 numeric, 5 proportional; none for
 *  any other kind. */
[[nodiscard]] std::unique_ptr<zo_CAxis> zo_CreateAxisOfKind(std::int32_t iKind, std::int32_t iPosition);
