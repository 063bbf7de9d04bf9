// ME_Keys.h: typed keys of the current expression.
#pragma once

#include <cstdint>

/// Handles one typed key with its modifier mask in the current record as the editor window does, for the
/// keys that build names and numbers: with a node selected, a letter or '_' replaces it by a new name and a
/// digit by a new number, the caret after it; after an unquoted name a letter, digit or '_' is appended to
/// it (while it has at most 60 characters); after a number a digit is appended to its typed text (while
/// that is shorter than 18 characters) and the value follows. Gives false for a key it does not handle
/// (the key map and the other commands are not handled here) and without a current record.
bool ME_HandleKey(char iCharacter, std::uint32_t iModifiers);
