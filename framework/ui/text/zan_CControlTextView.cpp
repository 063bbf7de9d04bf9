// zan_CControlTextView: the rich edit view that shows a control text and edits its nuggets in place.
#include "zan_CControlTextView.h"

#include "zan_CControlText.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "zan_CTextNugget.h"

#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_UGeometry.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CWnd.h"
#include "platform/zan_win_UMessages.h"

#include <algorithm>

namespace {

namespace UM = zan_win_UMessages;

/// The control's length of a text: its UTF-8 bytes, a lone CR or LF counted as the CR LF it shows as.
std::int32_t ControlLength(const zan_CString& iText) {
    // The count starts at the byte length and grows by one for each lone CR or LF. "a\nb" has 3
    // bytes and counts 4; "a\r\nb" has 4 bytes and stays 4, because the pair is stepped over as
    // one break.
    const char* bytes = iText.CStr();
    const std::int32_t length = iText.GetLength();
    std::int32_t count = length;
    for (std::int32_t i = 0; i < length; ++i) {
        const bool cr = bytes[i] == '\r';
        const bool lf = bytes[i] == '\n';
        if (cr && i + 1 < length && bytes[i + 1] == '\n')
            ++i;
        else if (cr || (lf && (i == 0 || bytes[i - 1] != '\r')))
            ++count;
    }
    return count;
}

// Positions in the control are sums of these lengths, so they are measured on the display text and
// not on the nugget's own text, which lacks the prefix.
std::int32_t DisplayControlLength(const zan_CTextNugget& iNugget) {
    zan_CString display;
    iNugget.GetDisplayText(display);
    return ControlLength(display);
}

/// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
std::int32_t SequenceLength(std::uint8_t iLead) {
    // The masks keep the marker bits of the lead byte: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3
    // and 0xF0 gives 4. A continuation byte such as 0xA9 matches none and gives 0.
    if (iLead < 0x80)
        return 1;
    if ((iLead & 0xE0) == 0xC0)
        return 2;
    if ((iLead & 0xF0) == 0xE0)
        return 3;
    if ((iLead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

/// The byte length of the character before (or at) the offset in the text.
std::int32_t CharacterBytes(const zan_CString& iText, std::int32_t iOffset, bool iBackward) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(iText.CStr());
    const std::int32_t length = iText.GetLength();
    if (iBackward) {
        // Steps back over continuation bytes to the lead. In the bytes 61 C3 A9 with offset 3,
        // start goes from 2 to 1 and the answer is 2. At offset 0, start is -1 and the answer is
        // 0.
        std::int32_t start = iOffset - 1;
        while (start > 0 && (bytes[start] & 0xC0) == 0x80)
            --start;
        return start < 0 ? 0 : iOffset - start;
    }
    if (iOffset >= length)
        return 0;
    // A byte that starts no sequence still counts as 1, so Delete can remove it, and a sequence
    // cut short by the end of the text counts only the bytes that are left.
    return std::min(std::max(SequenceLength(bytes[iOffset]), 1), length - iOffset);
}

} // namespace

// The read-only flag is added whatever flags the caller passes, since the nuggets hold the real
// text. Typed input reaches them through DoChar and DoKeyDown, not through the control.
zan_CControlTextView::zan_CControlTextView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                           const zan_CString& iText, const zan_STextStyle& iStyle,
                                           const zan_CTextAlignment& iAlignment, std::uint32_t iId,
                                           std::int16_t iMaxLength, std::uint16_t iEditFlags)
    : zan_CRichEditView(iSuperView, iBounds, iText, iStyle, iAlignment, iId, iMaxLength,
                        static_cast<std::uint16_t>(iEditFlags | zan_kEditReadOnly)) {
    SetTransientEdit(false);
    ListenTo(GetHelper(), zan_kEditSelectionChanged);
}

zan_CControlTextView::~zan_CControlTextView() = default;

// The old text is released before the new one is bound, so its later notifications no longer
// arrive here. Without iRefresh the control keeps its present contents until the next rebuild.
void zan_CControlTextView::SetControlText(zan_CControlText* iText, bool iRefresh) {
    if (mText != nullptr)
        StopListeningToAll(mText);
    mText = iText;
    // The current nugget belongs to the old text, so it is forgotten without a commit.
    mEditNugget = nullptr;
    mRebuildDue = false;
    if (mText != nullptr) {
        ListenTo(mText, zan_kControlTextChanged);
        ListenTo(mText, zan_kBracketEndCode);
        // Without this notification mText would still point to the text after its death.
        ListenTo(mText, zan_kNotifierDyingCode);
        if (zan_MCommandOwner* owner = GetCommandOwner())
            mText->SetOwner(owner);
    }
    if (iRefresh)
        RebuildText();
}

zan_SColor zan_CControlTextView::GetNuggetColor(const zan_CTextNugget& iNugget) const {
    return iNugget.GetMode() == zan_CTextNugget::kEditableValue ? zan_kBlueColor : zan_kBlackColor;
}

std::int32_t zan_CControlTextView::GetNuggetFaceStyle(const zan_CTextNugget& iNugget) {
    const std::int32_t mode = iNugget.GetMode();
    const bool value = mode == zan_CTextNugget::kEditableValue || mode == zan_CTextNugget::kReadOnlyValue;
    return value && iNugget.IsDisplayed() ? zan_kTextBold : 0;
}

void zan_CControlTextView::InsertNugget(zan_CTextNugget& iNugget) {
    zan_CString display;
    iNugget.GetDisplayText(display);
    zan_CEditViewHelper* helper = GetHelper();
    // The old length marks where the nugget starts. The end is read from the control again after
    // the insertion, because line breaks can make the inserted part longer than the display text's
    // bytes.
    const std::int32_t start = helper->GetTextLength();
    helper->SetSel(start, start, true);
    helper->ReplaceSel(display, false);
    helper->SetSel(start, helper->GetTextLength(), true);
    const std::int32_t face = GetNuggetFaceStyle(iNugget);
    helper->SetSelectionStyle(face, GetNuggetColor(iNugget));
}

void zan_CControlTextView::RebuildText() {
    // A change reported while the loop below runs would come back here through ReceiveNotification
    // and empty the control halfway; the flag turns that call away and also silences
    // SelectionChanged.
    if (mRebuilding)
        return;
    mRebuilding = true;
    CDisableSelChange quiet(this);
    zan_CEditViewHelper* helper = GetHelper();
    std::int32_t start = 0;
    std::int32_t end = 0;
    // Emptying the control loses the selection, so it is saved first and put back, cut to the new
    // length: 40 to 45 becomes 40 to 42 when only 42 remain.
    helper->GetSel(start, end);
    SetControlReady(false);
    SetRedraw(false);
    helper->SetText(zan_CString());
    // GetFirstNugget brings the sequence up to date (a table text lays itself out).
    if (mText != nullptr && mText->GetFirstNugget() != nullptr) {
        for (const auto& nugget : mText->GetNuggets())
            InsertNugget(*nugget);
    }
    const std::int32_t length = helper->GetTextLength();
    helper->SetSel(std::min(start, length), std::min(end, length), true);
    SetRedraw(true);
    SetControlReady(true);
    UpdateContentSize();
    Invalidate();
    mRebuilding = false;
}

// Adds up the control lengths of the nuggets before the wanted one, so after nuggets of 6 and 4
// the third starts at 10. Any change to an earlier nugget shifts the result; ask again after an
// edit or commit and do not keep it.
std::int32_t zan_CControlTextView::GetNuggetPosition(const zan_CTextNugget* iNugget) const {
    if (mText == nullptr || iNugget == nullptr)
        return -1;
    std::int32_t position = 0;
    for (const auto& nugget : mText->GetNuggets()) {
        if (nugget.get() == iNugget)
            return position;
        position += DisplayControlLength(*nugget);
    }
    return -1;
}

// A nugget covers its start but not its end. With a label of 6 followed by an editable nugget of
// 4, position 6 gives the editable one at offset 0. Position 10 gives it at offset 4 only when no
// later nugget with text begins there; otherwise that later one is answered. When the answer is
// null, oOffset is not written.
zan_CTextNugget* zan_CControlTextView::NuggetAtPosition(std::int32_t iPosition, std::int32_t* oOffset) const {
    if (mText == nullptr || iPosition < 0)
        return nullptr;
    std::int32_t position = 0;
    zan_CTextNugget* last = nullptr;
    for (const auto& nugget : mText->GetNuggets()) {
        const std::int32_t length = DisplayControlLength(*nugget);
        if (iPosition < position + length) {
            if (oOffset != nullptr)
                *oOffset = iPosition - position;
            return nugget.get();
        }
        // The caret just after an editable nugget still edits it.
        if (iPosition == position + length && nugget->IsEditable())
            last = nugget.get();
        position += length;
    }
    if (last != nullptr && oOffset != nullptr)
        *oOffset = DisplayControlLength(*last);
    return last;
}

void zan_CControlTextView::ClickAt(std::int32_t iPosition, std::uint16_t iClickCount) {
    std::int32_t offset = 0;
    zan_CTextNugget* nugget = NuggetAtPosition(iPosition, &offset);
    if (nugget == nullptr) {
        EndNuggetEdit(true);
        return;
    }
    // Choices are tested before editability, so a single click also opens them on a nugget that
    // cannot be edited. A double click passes on to the editing steps below.
    if (nugget->HasChoices() && iClickCount == 1) {
        ShowPopup(iPosition);
        return;
    }
    if (!nugget->IsEditable() || !nugget->IsEnabled()) {
        EndNuggetEdit(true);
        return;
    }
    if (iClickCount >= 2) {
        // A double click selects the nugget's whole text.
        BeginNuggetEdit(nugget, 0);
        // The start is computed only after BeginNuggetEdit, which may commit another nugget and so
        // shift the positions.
        const std::int32_t textStart = GetNuggetPosition(nugget) + ControlLength(nugget->GetPrefix());
        SetSelection(textStart, textStart + ControlLength(nugget->PeekText()));
        return;
    }
    // The offset counts from the display text, prefix included. With a prefix of 3, offset 5
    // becomes 2; a click in the prefix at offset 2 becomes -1, which BeginNuggetEdit clamps to 0.
    BeginNuggetEdit(nugget, offset - ControlLength(nugget->GetPrefix()));
}

void zan_CControlTextView::ShowPopup(std::int32_t iPosition) {
    if (mText == nullptr)
        return;
    zan_CTextNugget* nugget = NuggetAtPosition(iPosition, nullptr);
    if (nugget == nullptr)
        return;
    EndNuggetEdit(true);
    mText->SelectNuggetAt(mText->GetNuggetStart(nugget));
    std::vector<zan_CString> choices;
    nugget->GetChoices(choices);
    if (choices.empty())
        return;
    // The view, its text or the nugget may go while the menu is up. The token is tested first,
    // since reading mText is only allowed while the view lives; then the text must still hold the
    // nugget.
    const std::weak_ptr<void> alive = GetLifeToken();
    const std::int32_t chosen = TrackPopup(choices);
    if (alive.expired() || chosen <= 0 || mText == nullptr || mText->IndexOf(nugget) < 0)
        return;
    mText->ChooseNuggetItem(nugget, chosen);
}

std::int32_t zan_CControlTextView::TrackPopup(const std::vector<zan_CString>& iChoices) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(GetWindowHandle());
    if (window == nullptr)
        return 0;
    zan_CPopupMenu menu(zan_CPopupMenu::NoMenuId, zan_CString());
    // Item ids start at 1 while positions start at 0, which leaves 0 free to mean that nothing was
    // chosen: the first choice has id 1.
    for (std::size_t i = 0; i < iChoices.size(); ++i)
        menu.InsertItem(static_cast<int>(i), iChoices[i], static_cast<std::uint32_t>(i + 1));
    zan_SRect frame;
    GetFrameInWindow(frame);
    // The click point exists only while DoMouseUp handles a click; any other caller gets the
    // frame's lower left corner.
    const zan_SPoint at = mClickPoint.value_or(zan_SPoint(frame.left, frame.bottom));
    zan_win_SIntPoint screen{zan_ToDeviceInt(at.h), zan_ToDeviceInt(at.v)};
    zan_ClientToScreenPoint(GetWindowHandle(), screen);
    return static_cast<std::int32_t>(
        menu.Track(window, zan_SPoint(static_cast<double>(screen.x), static_cast<double>(screen.y)), true));
}

void zan_CControlTextView::BeginNuggetEdit(zan_CTextNugget* iNugget, std::int32_t iOffset) {
    // The commit can change the text's nuggets, so whether the text still holds the new one is
    // checked after it, not before.
    if (iNugget != mEditNugget)
        EndNuggetEdit(true);
    if (mText == nullptr || iNugget == nullptr || mText->IndexOf(iNugget) < 0)
        return;
    // Beginning again on the same nugget only moves the caret. mEnteredText keeps the text from
    // the start of the edit, so Escape still goes back to that.
    if (iNugget != mEditNugget) {
        mEditNugget = iNugget;
        mEnteredText = iNugget->PeekText();
        mText->SetCurrentNugget(iNugget);
    }
    PrivPlaceCaret(std::clamp(iOffset, 0, ControlLength(iNugget->PeekText())));
}

void zan_CControlTextView::EndNuggetEdit(bool iCommit) {
    zan_CTextNugget* nugget = mEditNugget;
    // Cleared before the commit, so that notifications it sets off find no edit under way. A
    // half-received character is dropped along with it.
    mEditNugget = nullptr;
    mPendingChar.Clear();
    mPendingLength = 0;
    if (nugget == nullptr || mText == nullptr || mText->IndexOf(nugget) < 0)
        return;
    // An unchanged nugget is not committed, so merely visiting it makes no command. Without
    // iCommit, changed text stays in the nugget uncommitted.
    if (iCommit && nugget->IsModified() && !mText->CommitNugget(nugget)) {
        // Refused: the nugget stays current so that the user can correct it.
        mEditNugget = nugget;
    }
}

void zan_CControlTextView::RevertNuggetEdit() {
    if (mEditNugget == nullptr || mText == nullptr || mText->IndexOf(mEditNugget) < 0)
        return;
    zan_CTextNugget* nugget = mEditNugget;
    nugget->ReplaceText(0, nugget->PeekText().GetLength(), mEnteredText);
    // With the mark cleared, a later EndNuggetEdit has nothing to commit. The nugget stays
    // current, with the caret at the end of the restored text.
    nugget->SetModified(false);
    PrivPlaceCaret(ControlLength(nugget->PeekText()));
}

bool zan_CControlTextView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if ((iEvent.GetModifiers() & zan_kModRightButton) != 0)
        return zan_CRichEditView::DoMouseDown(iEvent);
    // The control places the caret after the framework has seen the press, so the click acts on the
    // nugget there when the button is released.
    zan_CRichEditView::DoMouseDown(iEvent);
    // A count of 0 is raised to 1, because 0 in mPendingClicks means that no press is waiting for
    // its release.
    mPendingClicks = std::max<std::uint16_t>(iEvent.GetClickCount(), 1);
    return true;
}

bool zan_CControlTextView::DoMouseUp(zan_CMouseEvent& iEvent) {
    const std::uint16_t clicks = mPendingClicks;
    // Taken and cleared at once, so one press is handled by one release; a release without a
    // waiting press goes to the base class.
    mPendingClicks = 0;
    if (clicks == 0)
        return zan_CRichEditView::DoMouseUp(iEvent);
    std::int32_t start = 0;
    std::int32_t end = 0;
    GetSelection(start, end);
    // A chosen popup item may take the view away.
    const std::weak_ptr<void> alive = GetLifeToken();
    // Set before ClickAt so that TrackPopup can open the menu at the click. It is reset afterwards
    // only if the view is still alive, as the reset writes to a member.
    mClickPoint = iEvent.GetLocalPoint();
    ClickAt(start, clicks);
    if (!alive.expired())
        mClickPoint.reset();
    return true;
}

bool zan_CControlTextView::DoKeyDown(zan_CKeyEvent& iEvent) {
    switch (iEvent.GetVirtualKey()) {
    case UM::kVkTab:
        PrivMoveToTabStop(iEvent.IsShiftDown());
        return true;
    case UM::kVkReturn:
    case UM::kVkExecute:
        EndNuggetEdit(true);
        return true;
    case UM::kVkEscape:
        RevertNuggetEdit();
        return true;
    // Both keys pass a count of 1 and differ only in direction. They are consumed even when no
    // nugget is current.
    case UM::kVkBack:
    case UM::kVkDelete:
        if (mEditNugget != nullptr)
            PrivEditAtCaret(zan_CString(), 1, iEvent.GetVirtualKey() == UM::kVkBack);
        return true;
    default:
        // Arrows and the like move the control's caret.
        return false;
    }
}

// Characters arrive as single UTF-8 bytes and are collected until complete, so a nugget does not
// receive half a character. For C3 A9 the first byte sets the length to 2 and waits; the second
// completes the character, which is inserted in one step.
bool zan_CControlTextView::DoChar(zan_CKeyEvent& iEvent) {
    const std::uint8_t byte = iEvent.GetChar();
    // Control characters end here, so the characters that go with Tab, Return, Escape and
    // Backspace are not inserted; DoKeyDown handles those keys.
    if (mEditNugget == nullptr || iEvent.IsAltDown() || byte < 0x20 || byte == 0x7F)
        return true;
    // An ASCII or lead byte starts afresh and discards an unfinished character before it. A byte
    // with sequence length 0 is dropped.
    if (byte < 0x80 || (byte & 0xC0) != 0x80) {
        mPendingChar.Clear();
        mPendingLength = SequenceLength(byte);
        if (mPendingLength == 0)
            return true;
    } else if (mPendingLength == 0) {
        return true; // a continuation byte without its lead
    }
    mPendingChar.Append(static_cast<char>(byte));
    if (mPendingChar.GetLength() < mPendingLength)
        return true;
    const zan_CString typed = mPendingChar;
    mPendingChar.Clear();
    mPendingLength = 0;
    PrivEditAtCaret(typed, 0, false);
    return true;
}

void zan_CControlTextView::TargetLost() {
    // The edit is committed before the base class learns of the loss.
    EndNuggetEdit(true);
    zan_CRichEditView::TargetLost();
}

void zan_CControlTextView::SelectionChanged(std::int32_t iStart, std::int32_t /*iEnd*/) {
    // Moves made by a rebuild or by PrivPlaceCaret are not the user's and must not end the edit.
    if (mRebuilding || mPlacingCaret || mText == nullptr)
        return;
    std::int32_t offset = 0;
    zan_CTextNugget* nugget = NuggetAtPosition(iStart, &offset);
    if (nugget == mEditNugget)
        return;
    const bool editable = nugget != nullptr && nugget->IsEditable() && nugget->IsEnabled();
    EndNuggetEdit(true);
    // After a refused commit mEditNugget is set again, and then the nugget under the caret is not
    // taken on.
    if (editable && mEditNugget == nullptr) {
        mEditNugget = nugget;
        mEnteredText = nugget->PeekText();
        mText->SetCurrentNugget(nugget);
    }
}

void zan_CControlTextView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (mText != nullptr && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mText)) {
        if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
            // The dying text is only forgotten, along with the nugget that belonged to it; no call
            // is made on it.
            mText = nullptr;
            mEditNugget = nullptr;
        } else if (ioNotification.GetCode() == zan_kControlTextChanged) {
            // The text may have dropped the nugget being edited, so the pointer is cleared before
            // the rebuild can use it.
            if (mEditNugget != nullptr && mText->IndexOf(mEditNugget) < 0)
                mEditNugget = nullptr;
            // Inside the text's bracket the changes are shown once, at its end.
            if (mText->IsInBracket())
                mRebuildDue = true;
            else
                RebuildText();
        } else if (ioNotification.GetCode() == zan_kBracketEndCode && mRebuildDue) {
            mRebuildDue = false;
            RebuildText();
        }
        return;
    }
    zan_CRichEditView::ReceiveNotification(ioNotification);
}

void zan_CControlTextView::PrivEditAtCaret(const zan_CString& iText, std::int32_t iDeleteCount,
                                           bool iBackward) {
    if (mEditNugget == nullptr || mText == nullptr || mText->IndexOf(mEditNugget) < 0)
        return;
    zan_CTextNugget* nugget = mEditNugget;
    const zan_CString& text = nugget->PeekText();
    std::int32_t selStart = 0;
    std::int32_t selEnd = 0;
    GetSelection(selStart, selEnd);
    const std::int32_t textStart = GetNuggetPosition(nugget) + ControlLength(nugget->GetPrefix());
    // Positions inside a nugget's own text: the control's bytes are the text's bytes there, except for
    // lone line breaks, which editable values never hold.
    std::int32_t from = std::clamp(selStart - textStart, 0, text.GetLength());
    std::int32_t to = std::clamp(selEnd - textStart, from, text.GetLength());
    // A selection is removed as a whole; only with a bare caret does Backspace or Delete take one
    // character. For the bytes 61 C3 A9 with the caret at 3, Backspace moves from to 1 and removes
    // 2 bytes. At either edge bytes is 0 and nothing changes, so neighbouring nuggets stay
    // untouched.
    if (from == to && iDeleteCount > 0) {
        const std::int32_t bytes = CharacterBytes(text, from, iBackward);
        if (iBackward)
            from -= bytes;
        else
            to += bytes;
        if (bytes == 0)
            return;
    }
    // Only the net growth needs room: 1 byte typed over 3 selected ones asks for -2. A pure
    // deletion skips the test.
    if (iText.GetLength() > 0 && !HasRoomFor(iText.GetLength() - (to - from)))
        return;
    nugget->ReplaceText(from, to - from, iText);
    // Placed last, because a rebuild set off by the replacement puts back the old selection.
    // Typing 2 bytes at offset 3 leaves the caret at 5.
    PrivPlaceCaret(from + iText.GetLength());
}

void zan_CControlTextView::PrivPlaceCaret(std::int32_t iTextOffset) {
    if (mEditNugget == nullptr)
        return;
    const std::int32_t position =
        GetNuggetPosition(mEditNugget) + ControlLength(mEditNugget->GetPrefix()) + iTextOffset;
    // At the end of a nugget, NuggetAtPosition may answer the one that follows. Without the flag,
    // SelectionChanged would take that for the user leaving and end the edit.
    mPlacingCaret = true;
    SetSelection(position, position);
    mPlacingCaret = false;
}

void zan_CControlTextView::PrivMoveToTabStop(bool iBackwards) {
    if (mText == nullptr)
        return;
    // Read before EndNuggetEdit clears mEditNugget; with no edit under way, the search starts from
    // the text's current nugget.
    zan_CTextNugget* from = mEditNugget != nullptr ? mEditNugget : mText->GetCurrentNugget();
    EndNuggetEdit(true);
    if (mEditNugget != nullptr)
        return; // the edit was refused and stays
    zan_CTextNugget* next = mText->GetNextTabStop(from, iBackwards);
    if (next == nullptr)
        return;
    // Makes the nugget current before its whole text is selected, so the next typed character
    // replaces that text through PrivEditAtCaret.
    BeginNuggetEdit(next, 0);
    const std::int32_t textStart = GetNuggetPosition(next) + ControlLength(next->GetPrefix());
    SetSelection(textStart, textStart + ControlLength(next->PeekText()));
}
