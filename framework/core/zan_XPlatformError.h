// zan_XPlatformError: the exception every failed system call in the framework throws.
#pragma once

#include <cstdint>
#include <stdexcept>

/// A failed call into the operating system or the platform layer. The message is empty; the one piece of
/// information is the system's error code, taken right after the failed call.
class zan_XPlatformError : public std::runtime_error {
public:
    explicit zan_XPlatformError(std::uint32_t iErrorCode);
    ~zan_XPlatformError() override;

    [[nodiscard]] std::uint32_t GetErrorCode() const noexcept { return mErrorCode; }

private:
    std::uint32_t mErrorCode;
};
