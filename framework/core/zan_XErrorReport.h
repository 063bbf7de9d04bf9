// zan_XErrorReport: an error whose message is a text for the user.
#pragma once

#include <stdexcept>
#include <string>

/// A failure to show the user as it stands: the message is a text from the string table, filled in.
class zan_XErrorReport : public std::runtime_error {
public:
    explicit zan_XErrorReport(const std::string& iText) : std::runtime_error(iText) {}
    ~zan_XErrorReport() override;
};
