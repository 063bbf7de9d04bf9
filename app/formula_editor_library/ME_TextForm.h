// ME_TextForm.h: the bracketed ASCII text form of expressions, their only persistent form.
#pragma once

#include "ME_Handle.h"
#include "ME_Node.h"
#include "ME_NumbersToNormalize.h"

#include <string>
#include <string_view>

/// Deepest nesting of nodes the reader accepts; deeper texts are rejected.
constexpr int ME_kMaxTextDepth = 500;

/// Largest number of rows or columns of a matrix (and of superscripts or subscripts of an "indexes") that
/// the reader accepts.
constexpr int ME_kMaxMatrixDimension = 100;

/// Appends the text form of the node's subtree to oText. Named functions with a known id take their name
/// from the client.
void ME_WriteTextTo(std::string& oText, const ME_Node* iNode);

/// The text form of the node's subtree in a new handle (no terminating NUL), which the caller disposes of;
/// no handle when the handle table is missing or full.
[[nodiscard]] ME_Handle ME_WriteText(const ME_Node* iNode);

/// ME_WriteText of the current record's caret node.
[[nodiscard]] ME_Handle ME_WriteCurrentText();

/// Sets the reader's cursor to a NUL-terminated text, for ME_ParseText.
void ME_SetTextCursor(const char* iText);

/// The reader's cursor: after a parse, just past what was read.
[[nodiscard]] const char* ME_GetTextCursor();

/// Reads one node at the reader's cursor and returns the root of a new tree, numbers normalised; null
/// (keeping nothing) when the text does not parse: an unknown element name, a missing bracket or comma,
/// an unterminated or over-long quoted string, a node with another number of children than it needs, a
/// matrix beyond 100 x 100, numbers beyond the ranges of their fields, or nesting beyond ME_kMaxTextDepth.
/// Text after the root's closing ']' is ignored. Named functions are looked up through the client.
[[nodiscard]] ME_Node* ME_ParseText();

/// ME_ParseText of a text that ends at the end of the view or at its first NUL.
[[nodiscard]] ME_Node* ME_ParseText(std::string_view iText);

/// Rewrites the typed text of every ordinary number whose text no longer gives its value, from the value
/// with the display precision; a value whose text needs an exponent becomes an "sn" node of mantissa and
/// exponent.
void ME_NormalizeNumbers(ME_Node* iTree);
/// ME_NormalizeNumbers on the tree, whose subtree iKnown.subtree is not walked again: its numbers to
/// retype are iKnown.numbers.
void ME_NormalizeNumbers(ME_Node* iTree, const ME_NumbersToNormalize& iKnown);
/// Whether ME_NormalizeNumbers retypes the node: a plain number whose typed text does not read back as
/// its value.
[[nodiscard]] bool ME_NeedsNormalizing(const ME_Node* iNode);
