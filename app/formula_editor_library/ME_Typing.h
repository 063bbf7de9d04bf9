// ME_Typing.h: building the current expression keystroke by keystroke: elements, characters, digits,
// names, operators and templates typed at the caret.
#pragma once

#include "ME_Node.h"

#include <cstdint>
#include <string_view>

// Element groups.

/// "sin" to "sgn", "ln" to "real" and "fxnlike": drawn as a name before the argument.
[[nodiscard]] bool ME_IsNamedFunction(int iKind);
/// "customfxn" and "aggfxn".
[[nodiscard]] bool ME_IsApplicationFunction(int iKind);
/// Elements whose parenthesised first child is an argument list.
[[nodiscard]] bool ME_IsCallParent(int iKind);
/// A parenthesis node ("id") whose parent is a call parent.
[[nodiscard]] bool ME_IsCallArguments(const ME_Node* iNode);
/// A "num" whose number is not special (typing changes its digits).
[[nodiscard]] bool ME_IsEditableNumber(const ME_Node* iNode);

// Structural operations on the caret of the current record.

/// A new node of the kind with n children takes the caret node's place; the caret node becomes its child
/// i and the other children new prompts. With two children the other child is selected; with one, a
/// prompt child is selected, else the caret goes after a postfix node and before the child of a prefix
/// node. Gives the new node (null when nothing is current or the counts are unusable).
ME_Node* ME_Wrap(int iKind, int iCount, int iIndex);
/// A new prompt after the caret node in a node of the kind (the caret node's own or its parent's), or a
/// new node of the kind around it; the prompt is selected.
void ME_AppendOperand(int iKind);
/// As ME_AppendOperand, the prompt coming before the caret node.
void ME_PrependOperand(int iKind);
/// Splits the product around the caret factor into a new node of the kind of its two parts.
void ME_SplitProduct(int iKind);
/// Moves the selected range of children into a new node of the caret node's kind, which is selected; a
/// single child, all children or a run of a node other than an infix list are selected as they stand.
void ME_GroupRange();
/// A new identifier (letters, the double quote, '_') or character node replaces the caret node.
void ME_ReplaceWithCharacter(std::uint16_t iCode);
/// A new number with the digit's value replaces the caret node; the caret goes after it.
void ME_ReplaceWithDigit(int iDigit);

// Commands.

void ME_InsertElement(int iKind);
void ME_InsertCharacter(std::uint16_t iCode);
void ME_InsertDigit(int iDigit);
/// Appends to the caret identifier's name while it has at most 60 characters.
void ME_AppendToName(char iCharacter);
/// Types at the text caret of the caret identifier (mode 7), replacing selected characters.
void ME_InsertIntoName(char iCharacter);
/// Before parentheses after a name: a name of a function becomes that function around a selected slot.
void ME_NameToFunction(ME_Node* iIdentifier);
/// The words "and" and "or" become connectives; gives whether the name was converted.
bool ME_AndOrWord(ME_Node* iIdentifier);
/// Ends the typing of a name: "pi" becomes the symbol; a function name before parentheses in a product
/// becomes that function.
void ME_FinishName();
void ME_InsertRelation(int iKind);
void ME_InsertConnective(int iKind);
void ME_Negate();
/// The node at which a comma adds an item: in a "comma" or in a call's argument list; null when none.
[[nodiscard]] ME_Node* ME_CommaTarget();
void ME_InsertDerivative(int iKind);
void ME_InsertIf();
void ME_AddSwitchCase();
/// The templates 0x18A9 (reciprocal) to 0x18B2 (partial derivative by x).
void ME_InsertTemplate(int iCode);
/// The decimal point of a number.
void ME_TypeDecimalPoint();

/// Applies the function of that name (element functions, "if", "switch", then the client's) to the node,
/// whose content goes into parentheses; an unknown name changes nothing. Gives whether it applied.
bool ME_ApplyFunction(ME_Node* iNode, std::string_view iName);
