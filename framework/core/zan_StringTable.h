// zan_StringTable: the program's compiled-in string table and the look-up of one text by id.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// One text of a string table: text id 16 * list + item, the text's bytes (UTF-8) and their count.
struct zan_SStringTableEntry {
    std::uint32_t mId;
    std::uint32_t mLength;
    const char* mText;
};

/// The program's string table, sorted by id (generated from resources/strings/*.tsv at build time).
[[nodiscard]] std::span<const zan_SStringTableEntry> zan_GetProgramStringTable();

/// Finds the text with the id in a table sorted by id; answers false (oText unchanged) when it has none.
[[nodiscard]] bool zan_FindStringTableText(std::span<const zan_SStringTableEntry> iTable, std::int64_t iId,
                                           std::string_view& oText);

/// Marks items iFirst to iLast of string list iList as used by code that computes the item at run time.
/// The string-table check of the build verifies that each marked item exists; write it with literals,
/// as in static_assert(zan_UsesStringItems(129, 0, 21)).
constexpr bool zan_UsesStringItems(int iList, int iFirst, int iLast) {
    return iList >= 0 && iFirst >= 0 && iFirst <= iLast;
}
