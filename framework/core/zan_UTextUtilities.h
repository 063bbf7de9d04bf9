// Text utilities over zan_CString: ASCII-only no-case comparison and search, trimming and cleaning.
#pragma once

#include "zan_CString.h"

// Character classes are those of plain ASCII: only 'A' to 'Z' are lower-cased, printing characters are the
// bytes 32 to 126, white space is 9 to 13 and 32, and bytes 128 to 255 belong to no class.

/// Same length and the same bytes after lower-casing 'A' to 'Z'.
[[nodiscard]] bool zan_EqualNoCase(const zan_CString& a, const zan_CString& b) noexcept;
/// Byte-wise after lower-casing, the mapped bytes taken as signed 8-bit values (so bytes 128 to 255 sort
/// before every ASCII byte); a prefix is less than the longer text.
[[nodiscard]] bool zan_LessNoCase(const zan_CString& a, const zan_CString& b) noexcept;
/// -1 when zan_LessNoCase (a, b), 0 when zan_EqualNoCase (a, b), else 1.
[[nodiscard]] int zan_CompareNoCase(const zan_CString& a, const zan_CString& b) noexcept;
/// True when part is empty; otherwise false when text is empty; otherwise whether part occurs in text,
/// case-sensitive, both taken as NUL-terminated text.
[[nodiscard]] bool zan_ContainsText(const zan_CString& iText, const zan_CString& iPart) noexcept;
/// zan_ContainsText on lower-cased copies of both.
[[nodiscard]] bool zan_ContainsTextNoCase(const zan_CString& iText, const zan_CString& iPart) noexcept;
/// Lower-cases 'A' to 'Z' in place; a null string is ignored.
void zan_LowerCaseInPlace(zan_CString* ioString);
/// Removes every byte outside 32 to 126, keeping the order of the rest.
void zan_KeepPrintingChars(zan_CString& ioString);
/// Keeps printing characters, tab, vertical tab and form feed; turns each carriage return, line feed or
/// carriage return + line feed into carriage return + line feed; drops every other byte.
void zan_NormalizeLineEnds(zan_CString& ioString);
/// Removes leading and trailing white space.
void zan_TrimSpace(zan_CString& ioString);
/// Removes the first and last byte when the text is at least 2 bytes long and both are the quote.
void zan_StripQuotes(zan_CString& ioString, char iQuote);
