// Assertion reports of the byte sinks, through a reporter that the program or a test installs.
#pragma once

#include <functional>
#include <string_view>

/// Receives the text of a failed assertion ("<file> @<line>:\n<expression>"). It may end the program;
/// when it returns, the program goes on.
using zan_AssertionReporter = std::function<void(std::string_view iText)>;

/// Reports a failed assertion to the installed reporter. Without one, the text goes to standard error
/// and the program aborts, so that a failed assertion never goes unnoticed and never waits for input.
void zan_ReportAssertion(std::string_view iText);

/// Installs the reporter that zan_ReportAssertion calls (an empty one restores the default) and returns
/// the one it replaces.
zan_AssertionReporter zan_SetAssertionReporter(zan_AssertionReporter iReporter);
