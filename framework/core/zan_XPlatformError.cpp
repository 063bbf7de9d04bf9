// zan_XPlatformError: the exception every failed system call in the framework throws.
#include "zan_XPlatformError.h"

zan_XPlatformError::zan_XPlatformError(std::uint32_t iErrorCode)
    : std::runtime_error(""), mErrorCode(iErrorCode) {}

zan_XPlatformError::~zan_XPlatformError() = default;
