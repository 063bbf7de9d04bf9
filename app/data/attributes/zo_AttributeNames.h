// Rules for attribute names and the test for internal attributes.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>

class zo_CAttributeList;
class zo_CAttributeReference;

/** The longest attribute name. */
inline constexpr std::int32_t zo_kMaxAttributeNameLength = 63;
/** 'A' to 'Z', 'a' to 'z' or '_'. */
[[nodiscard]] bool zo_IsNameStartChar(char iChar);
/** A name-start character or a digit; no byte of 128 or more. */
[[nodiscard]] bool zo_IsNameChar(char iChar);
/** Drops non-name characters and leading digits, keeps at most 63; true when anything is left. */
bool zo_SanitizeAttributeName(zan_CString& ioName);
/** Resolved, with kAttrNotData or kAttrNotInTable set. */
[[nodiscard]] bool zo_IsFlaggedAttributeRef(const zo_CAttributeReference& iReference);
/** How many attributes of the list itself are internal. */
[[nodiscard]] int32_t zo_CountFlaggedAttributes(const zo_CAttributeList* iList);
