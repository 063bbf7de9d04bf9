// zo_STextBlock: one block of a page that a parser imports on its own.
#pragma once

#include "app/collections/zo_STextRange.h"

#include <cstdint>
#include <deque>

/// A table or a pre-formatted block of an HTML page: its reading range and its kind.
struct zo_STextBlock {
    static constexpr int32_t kTableBlock = 1;
    static constexpr int32_t kPreBlock = 2;

    zo_STextRange mRange;
    int32_t mKind = kTableBlock;
};

/// The blocks of a page in the order they start.
using zo_CTextBlockList = std::deque<zo_STextBlock>;
