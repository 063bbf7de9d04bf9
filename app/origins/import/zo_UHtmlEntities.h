// The named character references of HTML, as the standard lists them.
#pragma once

#include <cstdint>
#include <string_view>

/// The UTF-8 text of the reference's name as written after the "&" (with its ";" where the name has
/// one; names are case-sensitive); empty for a name the list lacks.
[[nodiscard]] std::string_view zo_FindHtmlEntity(std::string_view iName);
/// The names in the list (2,231).
[[nodiscard]] int32_t zo_CountHtmlEntities();
