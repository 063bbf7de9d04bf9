// The visitor of the axes of an axis list.
#pragma once

#include <cstdint>

class zo_CAxis;

/** Called with each axis of a list and its position, in position order. */
class zo_CDoToEachAxisFunc {
public:
    virtual ~zo_CDoToEachAxisFunc() = default;
    virtual void operator()(zo_CAxis& ioAxis, std::int32_t iIndex) = 0;
};
