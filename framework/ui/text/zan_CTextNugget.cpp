// zan_CTextNugget: one piece of a control text.
#include "zan_CTextNugget.h"

#include "zan_CNuggetState.h"

#include <algorithm>

// Keeps the state shared by the nugget kinds: the text, its prefix and suffix, the mode and the
// flags. A user's edit goes through ReplaceText, which marks the nugget modified and broadcasts,
// while the derived kinds convert between value and text. Positions in ReplaceText are bytes, but
// GetDisplayLength counts characters, so the two must not be mixed.
zan_CTextNugget::zan_CTextNugget() {
    zan_CTextNugget::SetMode(kFixedText);
}

std::unique_ptr<zan_CNuggetState> zan_CTextNugget::CreateState() {
    return nullptr;
}

std::uint32_t zan_CTextNugget::GetCursor() const {
    return IsEditable() ? zan_kIBeamCursorId : zan_kArrowCursorId;
}

void zan_CTextNugget::SetMode(std::int32_t iMode) {
    // Changing the mode also resets precision, prefix, suffix and flags, so a caller sets its own
    // values for these afterwards.
    mPrecision = 5;
    mMode = iMode;
    mPrefix.Clear();
    mSuffix = iMode == kEditableValue ? zan_CString(" ") : zan_CString();
    mModified = false;
    mDisplay = true;
    mTableCell = false;
}

void zan_CTextNugget::ReplaceText(std::int32_t iStart, std::int32_t iCount, const zan_CString& iText) {
    const std::int32_t length = mText.GetLength();
    const std::int32_t start = std::clamp(iStart, 0, length);
    // A negative count becomes 0 and makes this a pure insertion. With 5 bytes of text, start 3
    // and count 10, the end is cut from 13 to 5 and bytes 3 and 4 are replaced.
    const std::int32_t end = std::clamp(start + std::max(iCount, 0), start, length);
    zan_CString replaced(mText.CStr(), start);
    replaced.Append(iText);
    replaced.Append(mText.CStr() + end, length - end);
    mText = replaced;
    mModified = true;
    BroadcastCode(zan_kNuggetTextChanged);
}

void zan_CTextNugget::GetDisplayText(zan_CString& oText) const {
    oText = mPrefix;
    oText.Append(mText);
    oText.Append(mSuffix);
}

namespace {
std::int32_t CountCharacters(const zan_CString& iText) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a letter stored as C3
    // A9 counts once.
    std::int32_t count = 0;
    for (char byte : iText.View())
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    return count;
}
} // namespace

std::int32_t zan_CTextNugget::GetDisplayLength() const {
    return CountCharacters(mPrefix) + CountCharacters(mText) + CountCharacters(mSuffix);
}

void zan_CTextNugget::SetPrecision(std::int32_t iDigits) {
    mPrecision = iDigits;
    UpdateTextFromValue();
}
