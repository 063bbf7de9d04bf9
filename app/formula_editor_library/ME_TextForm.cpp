// ME_TextForm.cpp: the writer and the reader of the text form, and number normalisation.
#include "ME_TextForm.h"

#include "MEClientCallbacks.h"
#include "ME_Editor.h"
#include "ME_PendingStack.h"
#include "ME_PreorderVisit.h"
#include "ME_SymbolInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Counted after doubled quotes are merged, so 99 stored characters pass and a hundredth fails the
// read.
constexpr int kMaxQuotedLength = 99;
// ReadName stops here without failing; what is left of a longer name stays in the text for the
// next step.
constexpr int kMaxNameLength = 100;

// Not owned: it points into the caller's text, which must outlive its use. PrivParse moves it
// after a failed read too.
const char* sTextCursor = nullptr;

// Plain ASCII, whatever the locale. The writer and ReadName share this test, so a character name
// written bare is one that can be read back.
bool PrivIsAlnum(char iChar) {
    return (iChar >= 'A' && iChar <= 'Z') || (iChar >= 'a' && iChar <= 'z') || (iChar >= '0' && iChar <= '9');
}

// --- Writer ---

void PrivWriteInt(std::string& oText, std::int64_t iValue) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room and its result needs no check.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, iValue);
    oText.append(buffer, result.ptr);
}

// A quote inside the text is doubled, so a"b is written as "a""b"; ReadQuoted merges the pair
// again.
void PrivWriteQuoted(std::string& oText, std::string_view iText) {
    oText += '"';
    for (char c : iText) {
        if (c == '"')
            oText += '"';
        oText += c;
    }
    oText += '"';
}

// Zero is written as nothing, so a node without attributes stays short. Otherwise the letter
// stands on both sides, 12 under x giving x12x: the first announces the item and the second is the
// terminator that ReadInt runs up to.
void PrivWriteIntItem(std::string& oText, char iLetter, std::int64_t iValue) {
    if (iValue == 0)
        return;
    oText += iLetter;
    PrivWriteInt(oText, iValue);
    oText += iLetter;
}

// This must name each field that PrivWriteAttributes can write. A field missing here would be
// dropped from the text whenever it is the only one set.
bool PrivHasAttributes(const ME_Node& iNode) {
    // The face is written only in an identifier's payload: another element's face, taken over from the
    // node it was made around, writes no group that a read would not write again.
    const bool face = iNode.font && iNode.kind == ME_KIND_string;
    return iNode.userX || iNode.userY || iNode.flattened || iNode.variant || iNode.weight ||
           iNode.pointSize || face || iNode.listAlign || iNode.alignMode || iNode.marginLeft ||
           iNode.marginBottom || iNode.marginTop || iNode.marginRight || iNode.breakMark || iNode.alignMark ||
           iNode.slant;
}

// The order of the items is part of the format. ReadAttributes tries each letter once, in this
// same order, so an item moved here without moving it there would make the text unreadable.
void PrivWriteAttributes(std::string& oText, const ME_Node& iNode) {
    if (!PrivHasAttributes(iNode))
        return;
    oText += "(*";
    PrivWriteIntItem(oText, 'x', iNode.userX);
    PrivWriteIntItem(oText, 'y', iNode.userY);
    PrivWriteIntItem(oText, 'i', iNode.variant);
    PrivWriteIntItem(oText, 'a', iNode.slant);
    PrivWriteIntItem(oText, 'w', iNode.weight);
    // Point sizes are held in units of 1/65536: 786432 is written as 12 points, and the reader
    // multiplies by 65536 again.
    if (iNode.pointSize) {
        oText += 's';
        oText += ME_FormatGeneral(iNode.pointSize / 65536.0, 2);
        oText += 's';
    }
    if (iNode.flattened)
        oText += 'n';
    PrivWriteIntItem(oText, 'l', iNode.marginLeft);
    PrivWriteIntItem(oText, 'r', iNode.marginRight);
    PrivWriteIntItem(oText, 't', iNode.marginTop);
    PrivWriteIntItem(oText, 'b', iNode.marginBottom);
    PrivWriteIntItem(oText, 'c', iNode.listAlign);
    PrivWriteIntItem(oText, 'j', iNode.alignMode);
    // The mark combines two flags: 2 writes u, 1 writes v and 3 writes both, u first. The reader
    // depends on that order to rebuild 3.
    if (iNode.breakMark == 2 || iNode.breakMark == 3)
        oText += 'u';
    if (iNode.breakMark == 1 || iNode.breakMark == 3)
        oText += 'v';
    PrivWriteIntItem(oText, 'A', iNode.alignMark);
    oText += "*)";
}

// Writes the value, a comma and the typed text in quotes. For infinities and NaN the value is a
// plain 0 and the quoted word carries the meaning, so the reader's number scan meets nothing but
// ordinary decimals.
void PrivWriteNumber(std::string& oText, const ME_Node& iNode) {
    static const ME_Number sZero;
    const ME_Number& number = iNode.number ? *iNode.number : sZero;
    // The value itself is tested for infinity or NaN just when no special code is set; a special
    // code takes precedence over it.
    const bool plain = number.special == 0;
    if (number.special == 1 || number.special == 2 || (plain && std::isinf(number.value))) {
        oText += "0,\"Infinity\"";
    } else if (number.special == 3 || (plain && std::isnan(number.value))) {
        oText += "0,\"NaN\"";
    } else {
        // Sixteen digits where they give the value back, else seventeen: a value read back differently
        // would be shown differently, and each save would drift.
        std::string written = ME_FormatGeneral(number.value, 16);
        double back = 0.0;
        std::from_chars(written.data(), written.data() + written.size(), back);
        if (back != number.value)
            written = ME_FormatGeneral(number.value, 17);
        oText += written;
        oText += ',';
        // The typed text may fill its array with no NUL at the end, hence the bounded length.
        std::string typed(number.typed, strnlen(number.typed, sizeof number.typed));
        // The text form holds a point whatever decimal character is in use; ReadPayload swaps it
        // back.
        std::replace(typed.begin(), typed.end(), ME_decimalChar, '.');
        PrivWriteQuoted(oText, typed);
    }
}

void PrivWriteChar(std::string& oText, const ME_Node& iNode) {
    const int code = iNode.charCode;
    if (const char* symbol = ME_SymbolName(code))
        oText += symbol;
    else if (code < 0x80 && PrivIsAlnum(static_cast<char>(code)))
        oText += static_cast<char>(code);
    const std::uint16_t style = iNode.charStyle;
    if (style != 0) {
        // The order of the parts is not the order of the bits: bits 0-1, 4-5, 2-3, 6, then 7-8.
        // Style 0x92 gives ",2,1,0,0,1", and ReadPayload shifts the parts back to 0x92. Change
        // both places together.
        for (int part : {style & 3, (style >> 4) & 3, (style >> 2) & 3, (style >> 6) & 1, (style >> 7) & 3}) {
            oText += ',';
            PrivWriteInt(oText, part);
        }
    }
}

// Writes what stands between the attributes and the children. Kinds that have children end their
// payload with a comma, because the first child follows directly; numbers, characters and strings
// end without one, before the bracket.
void PrivWritePayload(std::string& oText, const ME_Node& iNode) {
    switch (iNode.kind) {
    case ME_KIND_num:
        PrivWriteNumber(oText, iNode);
        break;
    case ME_KIND_char:
    case ME_KIND_dummy:
        PrivWriteChar(oText, iNode);
        break;
    case ME_KIND_string:
        // The reader looks for g first and then q, so these two flags cannot change places.
        if (iNode.font == 0)
            oText += 'g';
        if (iNode.quoted)
            oText += 'q';
        PrivWriteQuoted(oText, iNode.name);
        break;
    case ME_KIND_indexes:
    case ME_KIND_matrix:
        // The shape has to precede the children: once they are read, PrivHasRightChildCount checks
        // their number against these two values.
        PrivWriteInt(oText, iNode.rows);
        oText += ',';
        PrivWriteInt(oText, iNode.columns);
        oText += ',';
        break;
    case ME_KIND_chem:
        // The flags go out as bits 2, 3, 0, 1, so bits equal to 6 give "1,0,0,1,". The reader
        // walks the same sequence.
        for (int bit : {2, 3, 0, 1}) {
            PrivWriteInt(oText, (iNode.bits >> bit) & 1);
            oText += ',';
        }
        break;
    case ME_KIND_tensor: {
        // One flag per child and one more: with two children the mask is 7. A width of 32 or above
        // is handled apart, since shifting a 32-bit value by its full width is undefined.
        const int width = iNode.count + 1;
        const std::uint32_t mask = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
        PrivWriteInt(oText, iNode.bits & mask);
        oText += ',';
        break;
    }
    default:
        break;
    }
}

// Writes one node as its element name, an optional quoted function name, and brackets around
// attributes, payload and comma-separated children, recursing for the children. A node of an
// invalid kind adds nothing. ReadNode takes the same parts in the same order.
void PrivWriteNode(std::string& oText, const ME_Node& iNode) {
    if (!ME_IsValidKind(iNode.kind))
        return;
    oText += ME_ElementName(iNode.kind);
    // An application function carries its name; an aggregate one only when it has one.
    const bool named =
        iNode.kind == ME_KIND_customfxn ||
        (iNode.kind == ME_KIND_aggfxn && (iNode.functionId != -1 || !iNode.functionName.empty()));
    if (named) {
        // An id of -1 means that the client does not know the function, and the node's own copy of
        // the name is written. Otherwise the client gives the name, with an empty one if it
        // returns null.
        if (iNode.functionId == -1) {
            PrivWriteQuoted(oText, iNode.functionName);
        } else {
            const char* name = ME_ClientGetFunctionName(iNode.functionId);
            PrivWriteQuoted(oText, name ? name : "");
        }
    }
    oText += '[';
    PrivWriteAttributes(oText, iNode);
    PrivWritePayload(oText, iNode);
    for (std::size_t i = 0; i < iNode.children.size(); ++i) {
        if (i > 0)
            oText += ',';
        if (iNode.children[i])
            PrivWriteNode(oText, *iNode.children[i]);
    }
    oText += ']';
}

// --- Reader ---

/// One reading of a text; the first failure stops every further step.
class PrivReader {
public:
    // The range is half-open and is not copied, so the text has to stay alive while the reader is
    // in use.
    PrivReader(const char* iBegin, const char* iEnd) : mPos(iBegin), mEnd(iEnd) {}

    bool ReadNode(ME_Node* ioNode, int iDepth);
    [[nodiscard]] bool Failed() const { return mFailed; }
    [[nodiscard]] const char* Position() const { return mPos; }

private:
    // The end of the text reads as a NUL character, so callers can compare the result without a
    // bounds check of their own.
    char Peek() const { return mPos < mEnd ? *mPos : '\0'; }
    // Gives false so that a caller can fail and leave in one statement.
    bool Fail() {
        mFailed = true;
        return false;
    }
    // For characters the format requires: a mismatch fails the whole reading. Accept is the
    // counterpart for optional ones and leaves the position and the failure flag alone on a
    // mismatch.
    bool Expect(char iChar) {
        if (mFailed || mPos >= mEnd || *mPos != iChar)
            return Fail();
        ++mPos;
        return true;
    }
    bool Accept(char iChar) {
        if (mFailed || mPos >= mEnd || *mPos != iChar)
            return false;
        ++mPos;
        return true;
    }
    std::string_view ReadName();
    bool ReadQuoted(std::string& oText);
    bool ReadNumber(char iTerminator, bool iConsumeTerminator, double& oValue);
    bool ReadInt(char iTerminator, bool iConsumeTerminator, std::int32_t& oValue);
    bool ReadAttributes(ME_Node& ioNode);
    bool ReadPayload(ME_Node& ioNode);
    bool ReadChildren(ME_Node* ioNode, int iDepth);

    const char* mPos;
    const char* mEnd;
    // Once set it stays set. Expect, Accept and the number readers all test it first, which lets
    // callers run through several steps and check once at the end.
    bool mFailed = false;
};

// An empty result is not a failure here; the callers look the name up and reject what they do not
// find. The view points into the text being read.
std::string_view PrivReader::ReadName() {
    const char* start = mPos;
    while (mPos < mEnd && mPos - start < kMaxNameLength && PrivIsAlnum(*mPos))
        ++mPos;
    return {start, static_cast<std::size_t>(mPos - start)};
}

bool PrivReader::ReadQuoted(std::string& oText) {
    if (!Expect('"'))
        return false;
    oText.clear();
    while (true) {
        if (mPos >= mEnd)
            return Fail();
        const char c = *mPos++;
        if (c == '"') {
            // Two quotes in a row stand for one in the content; a single one ends the string.
            if (mPos < mEnd && *mPos == '"') {
                ++mPos;
            } else {
                break;
            }
        }
        if (static_cast<int>(oText.size()) >= kMaxQuotedLength)
            return Fail();
        oText += c;
    }
    return true;
}

// Reads a decimal after optional white space and then moves on to the terminator, passing over
// whatever stands between: "12 ," up to a comma gives 12. Fails when the value is out of range or
// the text ends before the terminator. With iConsumeTerminator false the terminator is left for
// the caller.
bool PrivReader::ReadNumber(char iTerminator, bool iConsumeTerminator, double& oValue) {
    if (mFailed)
        return false;
    const char* p = mPos;
    while (p < mEnd && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r'))
        ++p;
    bool inRange = true;
    const char* afterNumber = ME_ScanDecimal(p, mEnd, oValue, inRange);
    mPos = afterNumber == p ? mPos : afterNumber;
    if (!inRange)
        return Fail();
    while (mPos < mEnd && *mPos != iTerminator)
        ++mPos;
    if (mPos >= mEnd)
        return Fail();
    if (iConsumeTerminator)
        ++mPos;
    return true;
}

// The value is read as a double and then cut, so 7.9 gives 7 and -7.9 gives -7. The limits lie
// just outside the 32-bit range because -2147483648.5 still cuts to a valid value. The test is
// negated so that a NaN fails as well.
bool PrivReader::ReadInt(char iTerminator, bool iConsumeTerminator, std::int32_t& oValue) {
    double value = 0.0;
    if (!ReadNumber(iTerminator, iConsumeTerminator, value))
        return false;
    // Truncation toward zero; a value beyond the 32-bit range is malformed.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return Fail();
    oValue = static_cast<std::int32_t>(value);
    return true;
}

// A text with no attribute group is valid. Items must come in the writer's order, each at most
// once. Position and variant are zeroed first; an omitted item otherwise leaves the value the new
// node started with.
bool PrivReader::ReadAttributes(ME_Node& ioNode) {
    ioNode.userX = 0;
    ioNode.userY = 0;
    ioNode.variant = 0;
    if (!Accept('('))
        return !mFailed;
    if (!Expect('*'))
        return false;
    // The byte-sized fields keep the low eight bits: 256 becomes 0 and -1 becomes 255.
    const auto lowByte = [](std::int32_t iValue) { return static_cast<std::uint8_t>(iValue & 0xFF); };
    std::int32_t value = 0;
    // When ReadInt fails, Accept refuses each later item, so control falls through to the final
    // return without a check after each line.
    if (Accept('x') && ReadInt('x', true, value))
        ioNode.userX = value;
    if (Accept('y') && ReadInt('y', true, value))
        ioNode.userY = value;
    if (Accept('i') && ReadInt('i', true, value))
        ioNode.variant = lowByte(value);
    // The font name is parsed to get past it and then dropped; the node just records that its face
    // is 1. PrivWriteAttributes writes no such item.
    if (Accept('f')) {
        std::string fontName;
        if (ReadQuoted(fontName) && Expect('f'))
            ioNode.font = 1;
    }
    if (Accept('a') && ReadInt('a', true, value))
        ioNode.slant = lowByte(value);
    if (Accept('w') && ReadInt('w', true, value))
        ioNode.weight = lowByte(value);
    if (Accept('s')) {
        double points = 0.0;
        if (ReadNumber('s', true, points)) {
            const double size = points * 65536.0;
            // Tested before the conversion, because turning a double outside the 32-bit range into
            // an integer is undefined.
            if (!(size > -2147483649.0 && size < 2147483648.0))
                return Fail();
            ioNode.pointSize = static_cast<std::int32_t>(size);
        }
    }
    if (Accept('n'))
        ioNode.flattened = 1;
    if (Accept('l') && ReadInt('l', true, value))
        ioNode.marginLeft = value;
    if (Accept('r') && ReadInt('r', true, value))
        ioNode.marginRight = value;
    if (Accept('t') && ReadInt('t', true, value))
        ioNode.marginTop = value;
    if (Accept('b') && ReadInt('b', true, value))
        ioNode.marginBottom = value;
    if (Accept('c') && ReadInt('c', true, value))
        ioNode.listAlign = lowByte(value);
    if (Accept('j') && ReadInt('j', true, value))
        ioNode.alignMode = lowByte(value);
    if (Accept('u'))
        ioNode.breakMark = 2;
    // After u the mark is already 2 and becomes 3; a v alone gives 1.
    if (Accept('v'))
        ioNode.breakMark = ioNode.breakMark == 2 ? 3 : 1;
    if (Accept('A') && ReadInt('A', true, value))
        ioNode.alignMark = lowByte(value);
    Expect('*');
    Expect(')');
    return !mFailed;
}

// Reads the part that depends on the kind, which ReadNode must have set already. The closing
// bracket is left for ReadNode in every case.
bool PrivReader::ReadPayload(ME_Node& ioNode) {
    std::int32_t value = 0;
    switch (ioNode.kind) {
    case ME_KIND_num: {
        // Attached to the node at once, so that a read failing further on leaves the record in the
        // tree that PrivParse frees.
        ioNode.number = new ME_Number;
        double number = 0.0;
        if (!ReadNumber(',', true, number))
            return false;
        if (std::isnan(number))
            return Fail();
        std::string typed;
        if (!ReadQuoted(typed))
            return false;
        if (static_cast<int>(typed.size()) > ME_kTypedLength)
            return Fail();
        std::replace(typed.begin(), typed.end(), '.', ME_decimalChar);
        ioNode.number->value = number;
        // The quoted word decides, not the number in front of it. The meaning then rests in the
        // special code, which PrivWriteNumber consults before the value.
        if (typed == "Infinity" || typed == "NaN") {
            ioNode.number->special = typed == "NaN" ? 3 : 1;
            ioNode.number->value = 0.0;
            ME_SetTyped(*ioNode.number, "NaN");
        } else {
            ME_SetTyped(*ioNode.number, typed);
        }
        return true;
    }
    case ME_KIND_char:
    case ME_KIND_dummy: {
        const std::string_view name = ReadName();
        // A single character is its own code; longer names go through the symbol table, where 0
        // means unknown and fails the read.
        if (name.size() == 1) {
            ioNode.charCode = static_cast<std::uint8_t>(name.front());
        } else {
            ioNode.charCode = ME_SymbolCodeByName(name);
            if (ioNode.charCode == 0)
                return Fail();
        }
        ioNode.charStyle = 0;
        if (Accept(',')) {
            std::int32_t parts[5] = {};
            for (int i = 0; i < 4; ++i) {
                if (!ReadInt(',', true, parts[i]))
                    return false;
            }
            // The last part has no comma behind it. It runs up to the closing bracket, which is
            // left in place because ReadNode still expects it.
            if (!ReadInt(']', false, parts[4]))
                return false;
            ioNode.charStyle =
                static_cast<std::uint16_t>((parts[0] & 3) | ((parts[1] & 3) << 4) | ((parts[2] & 3) << 2) |
                                           ((parts[3] & 1) << 6) | ((parts[4] & 3) << 7));
        }
        return !mFailed;
    }
    case ME_KIND_string:
        ioNode.font = Accept('g') ? 0 : 1;
        if (Accept('q'))
            ioNode.quoted = 1;
        return ReadQuoted(ioNode.name);
    case ME_KIND_indexes:
    case ME_KIND_matrix: {
        std::int32_t rows = 0;
        std::int32_t columns = 0;
        if (!ReadInt(',', true, rows) || !ReadInt(',', true, columns))
            return false;
        // A matrix needs at least one row and one column, whereas an "indexes" node may have none
        // of either. The range is checked before the values are narrowed to 16 bits.
        const int least = ioNode.kind == ME_KIND_matrix ? 1 : 0;
        if (rows < least || rows > ME_kMaxMatrixDimension || columns < least ||
            columns > ME_kMaxMatrixDimension)
            return Fail();
        ioNode.rows = static_cast<std::int16_t>(rows);
        ioNode.columns = static_cast<std::int16_t>(columns);
        return true;
    }
    case ME_KIND_chem: {
        const int bitOf[4] = {2, 3, 0, 1};
        ioNode.bits = 0;
        for (int bit : bitOf) {
            if (!ReadInt(',', true, value))
                return false;
            ioNode.bits |= static_cast<std::uint32_t>(value & 1) << bit;
        }
        return true;
    }
    case ME_KIND_tensor:
        if (!ReadInt(',', true, value))
            return false;
        ioNode.bits = static_cast<std::uint32_t>(value);
        return true;
    default:
        return true;
    }
}

// Runs after the children are read. A 2 by 3 matrix needs 6 children; an "indexes" node with 2 and
// 1 needs 4, one more than both together. Kinds without a fixed arity need at least one child.
bool PrivHasRightChildCount(const ME_Node& iNode) {
    const int count = iNode.count;
    const int arity = ME_ArityOf(iNode.kind);
    switch (iNode.kind) {
    case ME_KIND_matrix:
        return count == iNode.rows * iNode.columns;
    case ME_KIND_indexes:
        return count == iNode.rows + iNode.columns + 1;
    case ME_KIND_switch:
        // Selector, pairs of case and value, default.
        return count >= 2 && count % 2 == 0;
    default:
        return arity == ME_ARITY_ANY ? count >= 1 : count == arity;
    }
}

// Reads children up to the closing bracket, with a comma required before each but the first.
bool PrivReader::ReadChildren(ME_Node* ioNode, int iDepth) {
    while (!mFailed && Peek() != ']') {
        if (ioNode->count > 0 && !Expect(','))
            return false;
        if (ioNode->count >= ME_kMaxChildren)
            return Fail();
        ME_Node* child = ME_NewPrompt(ioNode, ioNode->count);
        // The child joins the tree before it is read. If its text is malformed, freeing the root
        // releases the half-read child too.
        ioNode->children.push_back(child);
        ioNode->count = static_cast<std::int16_t>(ioNode->children.size());
        if (!ReadNode(child, iDepth + 1))
            return false;
    }
    return !mFailed;
}

bool PrivReader::ReadNode(ME_Node* ioNode, int iDepth) {
    if (mFailed)
        return false;
    // The root is at depth 1, so 500 nested nodes pass and one more fails. This also bounds the
    // recursion through ReadChildren.
    if (iDepth > ME_kMaxTextDepth)
        return Fail();
    const std::int16_t kind = ME_ElementKindByName(ReadName());
    if (kind == 0)
        return Fail();
    ioNode->kind = kind;
    // An aggregate function may come without a name, so the quote is looked for first; for an
    // application function the name is required.
    if (kind == ME_KIND_customfxn || (kind == ME_KIND_aggfxn && Peek() == '"')) {
        std::string name;
        if (!ReadQuoted(name))
            return false;
        std::int32_t id = -1;
        // A function the client knows is kept by its id alone. The name is stored just when the
        // client does not know it, so that writing the tree gives the same name again.
        if (ME_ClientFindFunction(name.c_str(), id)) {
            ioNode->functionId = id;
        } else {
            ioNode->functionId = -1;
            ioNode->functionName = std::move(name);
        }
    }
    if (!Expect('[') || !ReadAttributes(*ioNode) || !ReadPayload(*ioNode))
        return false;
    // Kinds of arity 0 read no children, so their payload has to end right at the closing bracket.
    if (ME_ArityOf(kind) != 0 && !ReadChildren(ioNode, iDepth))
        return false;
    if (!PrivHasRightChildCount(*ioNode))
        return Fail();
    return Expect(']');
}

ME_Node* PrivParse(const char* iBegin, const char* iEnd) {
    ME_Node* root = ME_NewPrompt(nullptr, 0);
    PrivReader reader(iBegin, iEnd);
    reader.ReadNode(root, 1);
    // Set before the check for failure, so after a null result the cursor shows where the reading
    // stopped.
    sTextCursor = reader.Position();
    if (reader.Failed()) {
        ME_FreeNode(root);
        return nullptr;
    }
    ME_NormalizeNumbers(root);
    return root;
}

/// Whether the number's typed text reads back as its value.
bool PrivShowsItsValue(const ME_Number& iNumber) {
    const std::string_view typed(iNumber.typed, strnlen(iNumber.typed, sizeof iNumber.typed));
    return ME_ValueOfTyped(typed) == iNumber.value;
}

/// Retypes a number whose typed text does not read back as its value.
void PrivNormalizeNumber(ME_Node* ioNode) {
    ME_Number& number = *ioNode->number;
    std::string text = ME_FormatDisplayValue(number.value);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        ME_SetTyped(number, text);
        return;
    }
    int exponent = 0;
    // std::from_chars does not accept a leading plus sign, so it is stepped over: "e+20" gives 20,
    // while "e-7" keeps its minus and gives -7.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    // The mantissa shows its own value: the digits cut from the whole value's text may round the other
    // way, and would be retyped from the value at the next reading.
    ME_Node* mantissa = ME_NewNumber(number.value / std::pow(10.0, exponent));
    ME_SetTyped(*mantissa->number, ME_FormatDisplayValue(mantissa->number->value));
    ME_Node* power = ME_NewNumber(exponent);
    ME_SetTyped(*power->number, ME_FormatDisplayValue(exponent));
    ME_Node* sn = ME_NewBinary(ME_KIND_sn, mantissa, power);
    // The node keeps its place and its attributes; its number moves to the mantissa.
    sn->flattened = ioNode->flattened;
    sn->variant = ioNode->variant;
    sn->slant = ioNode->slant;
    sn->weight = ioNode->weight;
    sn->font = ioNode->font;
    sn->pointSize = ioNode->pointSize;
    ME_MoveInto(sn, ioNode);
}

} // namespace

void ME_WriteTextTo(std::string& oText, const ME_Node* iNode) {
    if (iNode)
        PrivWriteNode(oText, *iNode);
}

ME_Handle ME_WriteText(const ME_Node* iNode) {
    std::string text;
    ME_WriteTextTo(text, iNode);
    ME_Handle handle = ME_NewHandle(static_cast<std::int32_t>(text.size()));
    // Nothing is copied when no handle was obtained or the text is empty.
    if (handle && !text.empty())
        ME_CopyBlock(ME_HandleData(handle), text.data(), static_cast<std::int32_t>(text.size()));
    return handle;
}

ME_Handle ME_WriteCurrentText() {
    const ME_Editor* editor = ME_GetCurrentEditor();
    return ME_WriteText(editor ? editor->current : nullptr);
}

void ME_SetTextCursor(const char* iText) {
    sTextCursor = iText;
}

const char* ME_GetTextCursor() {
    return sTextCursor;
}

ME_Node* ME_ParseText() {
    if (!sTextCursor)
        return nullptr;
    // PrivParse leaves the cursor behind the node just read, so a further call goes on from there
    // and does not start the text again.
    return PrivParse(sTextCursor, sTextCursor + std::strlen(sTextCursor));
}

// This overload moves the shared cursor as well. Afterwards it points into the view's buffer and
// is usable just as long as that buffer lives.
ME_Node* ME_ParseText(std::string_view iText) {
    const char* begin = iText.data();
    const void* nul = std::memchr(begin, '\0', iText.size());
    const char* end = nul ? static_cast<const char*>(nul) : begin + iText.size();
    return PrivParse(begin, end);
}

// The node must not be null. Numbers with a special code are left alone, since their typed text is
// not meant to give back their value.
bool ME_NeedsNormalizing(const ME_Node* iNode) {
    return iNode->kind == ME_KIND_num && iNode->number && iNode->number->special == 0 &&
           !PrivShowsItsValue(*iNode->number);
}

void ME_NormalizeNumbers(ME_Node* iTree) {
    ME_NormalizeNumbers(iTree, ME_NumbersToNormalize{});
}

void ME_NormalizeNumbers(ME_Node* iTree, const ME_NumbersToNormalize& iKnown) {
    if (!iTree)
        return;
    // Collect first: normalising a number adds children below it, which are not normalised again.
    std::vector<ME_Node*> numbers;
    // When the known subtree is the whole tree, there is nothing left to walk and the given list
    // is enough.
    if (iKnown.subtree != iTree) {
        ME_PendingStack<ME_Node*> pending;
        pending.Push(iTree);
        while (!pending.Empty()) {
            ME_Node* node = pending.Pop();
            // Leaving the node out leaves out everything below it, since children are pushed after
            // this test. Its numbers come from iKnown; retyping one twice would break, because the
            // first pass may already have turned it into an "sn" node.
            if (node == iKnown.subtree)
                continue;
            if (ME_NeedsNormalizing(node))
                numbers.push_back(node);
            // Pushed last to first, so that they are popped in reading order.
            for (std::size_t i = node->children.size(); i-- > 0;) {
                if (ME_Node* child = node->children[i])
                    pending.Push(child);
            }
        }
    }
    for (ME_Node* node : numbers)
        PrivNormalizeNumber(node);
    for (ME_Node* node : iKnown.numbers)
        PrivNormalizeNumber(node);
}
