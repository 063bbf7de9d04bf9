// Copying arrays of multi-byte values with each value's bytes reversed.
#pragma once

#include <cstddef>

/// Copies iCount values of iValueSize bytes (2, 4 or 8) from iSource to oTarget, reversing the bytes
/// of each value. The ranges may be the same but must not otherwise overlap; neither need be aligned.
void zan_SwapCopy(void* oTarget, const void* iSource, std::size_t iCount, std::size_t iValueSize);
