// The exception for a stored place or size beyond what the program can show.
#pragma once

#include "zan_XFormatError.h"

/// A format error raised for geometry (a frame's place or size, a picture's bounds, a table's sizes)
/// outside the documented page and frame limits. A document holding one is refused as a whole.
class zan_XGeometryError : public zan_XFormatError {
public:
    static constexpr const char* kGeometryError = "zan_MStreamable: geometry out of range";

    zan_XGeometryError() : zan_XFormatError(kGeometryError) {}
};
