// zan_CDataFormat: the base of the codecs of typed interchange payloads.
#pragma once

#include "zan_XFormatError.h"

#include <stdexcept>

/// The base of an object that writes a typed payload to an interchange stream or reads it back.
class zan_CDataFormat {
public:
    zan_CDataFormat() = default;
    zan_CDataFormat(const zan_CDataFormat&) = delete;
    zan_CDataFormat& operator=(const zan_CDataFormat&) = delete;
    virtual ~zan_CDataFormat();

protected:
    /// Runs a read of outside data: a record level read short (the limiting sink's underflow) becomes
    /// zan_XFormatError, so every malformed payload fails the same way.
    template <class F> static void ReadOutsideData(F&& iRead) {
        try {
            iRead();
        } catch (const std::underflow_error& e) {
            throw zan_XFormatError(e.what());
        }
    }
};
