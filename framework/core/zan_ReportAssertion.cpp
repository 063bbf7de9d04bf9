// Assertion reports of the byte sinks.
#include "zan_ReportAssertion.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

zan_AssertionReporter& PrivReporter() {
    static zan_AssertionReporter sReporter;
    return sReporter;
}

} // namespace

void zan_ReportAssertion(std::string_view iText) {
    // A copy, so that a reporter that installs another one while it runs stays alive.
    zan_AssertionReporter reporter = PrivReporter();
    if (reporter) {
        reporter(iText);
        return;
    }
    const std::string text(iText);
    std::fprintf(stderr, "Assertion Failure\n%s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}

zan_AssertionReporter zan_SetAssertionReporter(zan_AssertionReporter iReporter) {
    return std::exchange(PrivReporter(), std::move(iReporter));
}
