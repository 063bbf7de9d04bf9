// Test helper: records assertion reports instead of showing them.
#pragma once

#include "framework/core/zan_ReportAssertion.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Installs a reporter that keeps every assertion text for the scope's life, then restores the previous.
class AssertionRecorder {
public:
    AssertionRecorder()
        : mPrevious(
              zan_SetAssertionReporter([this](std::string_view iText) { mTexts.emplace_back(iText); })) {}
    AssertionRecorder(const AssertionRecorder&) = delete;
    AssertionRecorder& operator=(const AssertionRecorder&) = delete;
    ~AssertionRecorder() { zan_SetAssertionReporter(std::move(mPrevious)); }

    [[nodiscard]] const std::vector<std::string>& Texts() const { return mTexts; }

private:
    std::vector<std::string> mTexts;
    zan_AssertionReporter mPrevious;
};
