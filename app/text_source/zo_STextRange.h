// zo_STextRange: the part of an imported text that a text source reads.
#pragma once

#include <cstdint>

/// A range of a text source's text: all zero is the whole text.
struct zo_STextRange {
    /// Position of the range's first character in the text.
    int32_t mStart = 0;
    /// Characters of the text that follow the range.
    int32_t mCharsAfter = 0;
    /// Line number of the range's first line.
    int32_t mFirstLine = 0;
    /// Recorded lines after the range.
    int32_t mLinesAfter = 0;
    /// The current line number.
    int32_t mLine = 0;
};
