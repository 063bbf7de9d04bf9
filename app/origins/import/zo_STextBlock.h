// zo_STextBlock: one block of a page that a parser imports on its own.
#pragma once

#include "app/text_source/zo_STextRange.h"

#include <cstdint>
#include <deque>

/// A table or a pre-formatted block of an HTML page: its reading range and its kind. A table block also
/// keeps where its opening tag ends and where its range ends (position and line), so that a reader of an
/// enclosing table can pass over it without reading it.
struct zo_STextBlock {
    static constexpr int32_t kTableBlock = 1;
    static constexpr int32_t kPreBlock = 2;

    zo_STextRange mRange;
    int32_t mKind = kTableBlock;
    /// Position just after the opening tag.
    int32_t mTagEnd = 0;
    /// Position and line just after the closing tag (the text's end for a block never closed).
    int32_t mEndPosition = 0;
    int32_t mEndLine = 0;
};

/// The blocks of a page in the order they start.
using zo_CTextBlockList = std::deque<zo_STextBlock>;
