// The exception for malformed streamed data.
#pragma once

#include <stdexcept>
#include <string>

/// Raised when streamed data is malformed: a record that breaks the format, or a count or length that
/// does not fit the bytes left. Callers report it as a failure to read the data.
class zan_XFormatError : public std::runtime_error {
public:
    static constexpr const char* kFormatError = "zan_MStreamable: format error";
    static constexpr const char* kMaxDepthExceeded = "zan_MStreamable: Max hierarchy depth exceeded!";

    /// The general message, "zan_MStreamable: format error".
    zan_XFormatError() : std::runtime_error(kFormatError) {}
    explicit zan_XFormatError(const std::string& iMessage) : std::runtime_error(iMessage) {}
    explicit zan_XFormatError(const char* iMessage) : std::runtime_error(iMessage) {}
};
