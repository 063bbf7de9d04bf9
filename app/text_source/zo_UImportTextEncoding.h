// Imported text made UTF-8: byte-order marks, UTF-16 and 8-bit code pages.
#pragma once

#include <string>
#include <string_view>

/// Turns the bytes of an imported text into UTF-8 in place: a UTF-8 byte-order mark is dropped, UTF-16
/// with a byte-order mark is converted (unpaired surrogates become U+FFFD), and a text that is not valid
/// UTF-8 is read as windows-1252. Everything else stays as it is, NUL bytes included.
void zo_DecodeImportText(std::string& ioBytes);
/// True when zo_DecodeImportText would only drop a UTF-8 byte-order mark, if any: oText is then the bytes
/// after the mark. False, oText unchanged, for UTF-16 with a mark and for bytes that are not valid UTF-8.
[[nodiscard]] bool zo_ImportTextAsIs(std::string_view iBytes, std::string_view& oText) noexcept;
/// True when the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
[[nodiscard]] bool zo_IsValidUtf8(const char* iBytes, std::size_t iCount) noexcept;
/// Bytes of the UTF-8 sequence that begins at the byte (1 for ASCII and for bytes that begin none).
[[nodiscard]] int zo_Utf8SequenceLength(unsigned char iLead) noexcept;
/// Keeps the printing ASCII characters (32 to 126) and whole valid UTF-8 sequences; drops every other byte.
void zo_KeepPrintingText(std::string& ioText);
