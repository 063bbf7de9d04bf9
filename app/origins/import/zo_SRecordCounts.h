// zo_SRecordCounts: the character counts of one record of delimited text.
#pragma once

#include <cstdint>

/// The counts of one line, or of one record whose quotes hold line breaks.
struct zo_SRecordCounts {
    uint32_t mAll = 0;
    uint32_t mPrintable = 0;
    uint32_t mSpaces = 0;
    /// Delimiters outside quotes.
    uint32_t mDelimiters = 0;
    /// Delimiters inside quotes, which belong to their field.
    uint32_t mQuotedDelimiters = 0;
};
