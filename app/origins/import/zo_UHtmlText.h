// The vocabulary of the program's HTML reading: tags, names, attributes, cell spans and entities.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>

class zo_CTextSource;

/// The largest cell spans taken from a page, as browsers clamp them.
inline constexpr int32_t zo_kMaxHtmlColumnSpan = 1000;
inline constexpr int32_t zo_kMaxHtmlRowSpan = 65534;

[[nodiscard]] char zo_ReadHtmlChar(zo_CTextSource& ioSource);
/// Reads past the visible text to the next tag and reads it: the tag text is "<" and what follows up to
/// the closing ">", lower-cased outside quoted stretches. Visible text before it (printing ASCII and
/// UTF-8 sequences; tabs, line ends and control characters dropped) is appended to oText when given.
/// True when a ">" ended the tag; false at the end (a partial tag stays in oTag).
bool zo_ReadHtmlTag(zo_CTextSource& ioSource, zan_CString& oTag, zan_CString* oText);
/// The tag's name (its second character and the letters after it) equals the name's, case ignored.
[[nodiscard]] bool zo_HtmlTagIs(const zan_CString& iTag, const char* iName);
/// As zo_ReadHtmlTag, but tables are passed over whole (their visible text still collected).
bool zo_ReadHtmlTagOutsideTables(zo_CTextSource& ioSource, zan_CString& oTag, zan_CString* oText);
/// Reads tags outside tables until one with the name; false when the source ends first.
bool zo_FindHtmlTag(zo_CTextSource& ioSource, const char* iName, zan_CString* oText);
[[nodiscard]] bool zo_IsHtmlLineBreakTag(const zan_CString& iTag);
/// The value of the named attribute of the tag (the name searched as exact bytes); false when absent.
bool zo_GetHtmlAttribute(const zan_CString& iTag, const char* iName, zan_CString& oValue);
/// rowspan and colspan, 1 when absent; a value that is no whole integer gives INT32_MIN (invalid);
/// larger values are clamped to zo_kMaxHtmlRowSpan and zo_kMaxHtmlColumnSpan.
void zo_GetHtmlCellSpans(const zan_CString& iTag, int32_t& oRows, int32_t& oColumns);
/// The character of nbsp, quot, amp, lt or gt (case ignored); 0 for any other name.
[[nodiscard]] char zo_HtmlEntityChar(const zan_CString& iName);
/// Replaces the character references in place, as browsers read them in text: every named reference of
/// the HTML standard's list (case-sensitive; the longest name that the text begins with, the legacy
/// names also without their ";"), and decimal and hexadecimal numeric references. A non-breaking space
/// becomes a space; a produced character is never decoded again; an "&" that begins no reference stays.
void zo_DecodeHtmlEntities(zan_CString& ioText);
/// The first vertical bar becomes a colon, and then a leading backslash goes.
void zo_FixFileUrlPath(zan_CString& ioPath);
