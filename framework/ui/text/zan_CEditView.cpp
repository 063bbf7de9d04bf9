// zan_CEditView: the framework's editable text field, bound to a native control through a helper.
#include "zan_CEditView.h"

#include "zan_CClearTextCommand.h"
#include "zan_CCopyTextCommand.h"
#include "zan_CCutTextCommand.h"
#include "zan_CEditMenuHandler.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "zan_CPasteTextCommand.h"
#include "zan_CTypingCommand.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/core/zan_CResourceModule.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_StripMenuMnemonics.h"
#include "platform/zan_CTempMenuBar.h"
#include "platform/zan_win_CWnd.h"
#include "platform/zan_UWindowHelpers.h"

namespace {

// Presents a native edit control as a view: the helper holds the text, selection and scroll
// position, while the view tracks the edit in progress. CreateControl has to run first, since many
// methods use the helper unchecked. A key's change is bracketed by PrivTextBeforeChange and
// PrivChangedByUser, which reports a real difference to TextChanged; that posts one typing command
// for a run of keys. TargetGained saves the text, and CommitEditing compares with it or
// CancelEditing restores it before the outcome is broadcast. Clipboard work is posted as separate
// command objects.
constexpr std::uint16_t kVkBack = 8;
constexpr std::uint16_t kVkTab = 9;
constexpr std::uint16_t kVkReturn = 13;
constexpr std::uint16_t kVkEscape = 27;
constexpr std::uint16_t kVkExecute = 43;
constexpr std::uint16_t kVkDelete = 46;

// Null without a command owner; the callers then skip their undo bookkeeping.
zan_CUndoHistory* PrivHistoryOf(const zan_CView& iView) {
    zan_MCommandOwner* owner = iView.GetCommandOwner();
    return owner != nullptr ? owner->GetUndoHistory() : nullptr;
}

} // namespace

zan_CEditView::zan_CEditView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                             std::int16_t iMaxLength, std::uint16_t iEditFlags)
    : zan_CView(iSuperView, iBounds, iId), mEditFlags(iEditFlags), mMaxLength(iMaxLength) {}

zan_CEditView::~zan_CEditView() = default;

void zan_CEditView::CreateControl(const zan_CString& iText, const zan_STextStyle& iStyle,
                                  const zan_CTextAlignment& iAlignment, std::uint16_t iEditFlags) {
    zan_SRect rect = GetControlFrame();
    LocalToWindow(rect);
    // The old control is destroyed before the new one is made. Assigning the new helper directly
    // would leave two controls alive for a moment.
    mHelper.reset();
    mHelper = CreateHelper(rect, iText, iStyle, iAlignment, iEditFlags);
    SetTextStyle(iStyle);
    mHelper->LimitText(mMaxLength);
    mControlReady = true;
    if (!IsVisible()) {
        mHelper->Show(false);
    }
    AttachHandler(new zan_CEditMenuHandler(GetCommandOwner(), nullptr, 0));
}

// Text and selection.

void zan_CEditView::GetText(zan_CString& oText) const {
    mHelper->GetText(oText);
}

std::int32_t zan_CEditView::GetTextLength() const {
    zan_CString text;
    GetText(text);
    return static_cast<std::int32_t>(text.GetLength());
}

std::int32_t zan_CEditView::CountVisibleCharacters() const {
    zan_CString text;
    GetText(text);
    std::int32_t count = 0;
    for (const char ch : text.View()) {
        const auto c = static_cast<unsigned char>(ch);
        // Spaces, tabs, line breaks and bytes above 126 do not count, so "a b" followed by a line
        // break gives 2.
        if (c >= 33 && c <= 126) {
            ++count;
        }
    }
    return count;
}

void zan_CEditView::SetText(const zan_CString& iText) {
    mHelper->SetText(iText);
    Invalidate();
    // A change by the program ends the typing run, so the next key starts a new undoable action.
    TextChanged(false);
}

void zan_CEditView::ClearText() {
    SetText(zan_CString());
}

void zan_CEditView::InsertTextAt(const zan_CString& iText, std::int16_t iPosition) {
    // An empty selection at the position makes the next call insert without replacing anything.
    // The user's earlier selection is lost.
    mHelper->SetSel(iPosition, iPosition, false);
    mHelper->ReplaceSel(iText, false);
    TextChanged(false);
}

void zan_CEditView::ReplaceSelection(const zan_CString& iText) {
    mHelper->ReplaceSel(iText, false);
    // Undo and redo of the text commands come through here. Passing false keeps them from posting
    // a typing command of their own.
    TextChanged(false);
}

void zan_CEditView::GetSelection(std::int32_t& oStart, std::int32_t& oEnd) const {
    mHelper->GetSel(oStart, oEnd);
}

void zan_CEditView::GetSelectedText(zan_CString& oText) const {
    std::int32_t start = 0;
    std::int32_t end = 0;
    GetSelection(start, end);
    if (start == end) {
        oText = zan_CString();
        return;
    }
    zan_CString text;
    GetText(text);
    // The end position is exclusive: a selection from 2 to 5 in "abcdef" yields the three
    // characters "cde".
    text.CopySubstringTo(start, end - start, oText);
}

void zan_CEditView::SetSelection(std::int32_t iStart, std::int32_t iEnd) {
    mHelper->SetSel(iStart, iEnd, false);
    TakeScrollFromControl();
    BroadcastCode(zan_kEditTextChanged);
}

void zan_CEditView::SelectAll() {
    mHelper->SelectAll();
    TakeScrollFromControl();
}

bool zan_CEditView::HasRoomFor(std::int32_t iCount) const {
    return iCount <= mHelper->GetRemainingLength();
}

// Style.

void zan_CEditView::SetTextStyle(const zan_STextStyle& iStyle) {
    mHelper->SetTextStyle(iStyle);
    mTextStyle = iStyle;
}

void zan_CEditView::GetTextStyle(zan_STextStyle& oStyle) const {
    // A default style is answered until SetTextStyle has been called.
    oStyle = mTextStyle.value_or(zan_STextStyle());
}

// Geometry.

zan_SRect zan_CEditView::GetControlFrame() const {
    zan_SRect frame;
    GetLocalBounds(frame);
    if (IsFramed()) {
        frame.Inset(1.0, 1.0);
    }
    // The margins are four insets, not a rectangle. A framed view of 100 by 20 with margins of 2
    // gives the control 3 to 97 across and 3 to 17 down.
    frame.left += mMargins.left;
    frame.top += mMargins.top;
    frame.right -= mMargins.right;
    frame.bottom -= mMargins.bottom;
    return frame;
}

void zan_CEditView::SetMargins(const zan_SRect& iMargins) {
    mMargins = iMargins;
    UpdateControlFrame();
}

void zan_CEditView::UpdateControlFrame() {
    // The size or margins may change before the control exists; CreateControl works out the frame
    // itself.
    if (!mHelper) {
        return;
    }
    zan_SRect rect = GetControlFrame();
    LocalToWindow(rect);
    mHelper->SetFrame(rect);
}

void zan_CEditView::UpdateContentSize() {
    zan_SPoint size;
    GetSize(size);
    // The extent is as wide as the view and as high as the text, so only the height can exceed the
    // view.
    SetExtent(zan_SPoint(size.h, static_cast<double>(mHelper->GetTextHeight())));
}

void zan_CEditView::SizeChanged(const zan_SPoint&) {
    if (!mHelper) {
        return;
    }
    // The control gets its new frame before its text height is asked, since the height may depend
    // on the width.
    UpdateControlFrame();
    UpdateContentSize();
}

void zan_CEditView::GetScrollPosition(zan_SPoint& oPoint) const {
    mHelper->GetScrollPosition(oPoint);
}

void zan_CEditView::TakeScrollFromControl() {
    // Carries the control's own scroll position into the view's transform. TransformChanged goes
    // the other way and scrolls the control to the transform's offset.
    zan_SPoint point;
    mHelper->GetScrollPosition(point);
    GetTransform().SetOffset(point.h, point.v);
}

void zan_CEditView::TransformChanged() {
    if (!mHelper) {
        return;
    }
    const zan_STransform& transform = GetTransform();
    mHelper->ScrollTo(zan_SPoint(transform.GetOffsetH(), transform.GetOffsetV()));
}

// Showing.

void zan_CEditView::SetShown(bool iShown) {
    zan_CView::SetShown(iShown);
    // The view gives up the target before its control is hidden.
    if (!iShown) {
        ResignTarget();
    }
    if (mHelper) {
        mHelper->Show(iShown);
    }
}

void zan_CEditView::VisibilityChanged(bool iShown) {
    if (!iShown) {
        ResignTarget();
    }
    if (mHelper) {
        // The control follows the view's present visibility rather than the argument.
        mHelper->Show(IsVisible());
    }
}

// Notifications.

void zan_CEditView::ReceiveNotification(zan_CNotification& ioNotification) {
    HandleNotification(ioNotification);
}

void zan_CEditView::HandleNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zan_kEditSelectionChanged || mSelectionChangeIgnored) {
        return;
    }
    std::int32_t start = 0;
    std::int32_t end = 0;
    GetSelection(start, end);
    SelectionChanged(start, end);
}

bool zan_CEditView::Idle(std::int32_t) {
    mHelper->Idle();
    return false;
}

// The edit in progress.

void zan_CEditView::TargetGained(bool iSelectAll) {
    // Opens the new edit for CommitEditing, which does nothing while this flag is set.
    mEditEnded = false;
    if (mTransientEdit) {
        if (zan_CUndoHistory* history = PrivHistoryOf(*this)) {
            history->PostMarker(this);
        }
    }
    zan_CString text;
    GetText(text);
    // The saved text also serves as the sign that an edit is in progress; commit and cancel both
    // clear it.
    mSavedText = text;
    if (iSelectAll) {
        SelectAll();
    }
    mHelper->Activate();
}

void zan_CEditView::TextChanged(bool iByUser) {
    if (iByUser) {
        // Only the first change of a run posts a command. Typing "c" and "d" after "ab" posts one
        // command that holds "ab" as the text to go back to.
        const bool wasTyping = mTyping;
        mTyping = true;
        if (!wasTyping) {
            // Undo of the run goes back to the text at the run's start, not at the edit's start.
            auto* command = new zan_CTypingCommand(GetCommandOwner(), this, mRunStartText);
            command->Post(true);
        }
        mHelper->ScrollCaret();
    } else {
        mTyping = false;
    }
    // Scroll position and extent are brought up to date before the broadcast, so that listeners
    // laying out scroll bars see the new values.
    TakeScrollFromControl();
    UpdateContentSize();
    BroadcastCode(zan_kEditTextChanged);
}

void zan_CEditView::CommitEditing() {
    // Return commits while the view may still be the target, and losing the target commits again.
    // The second call must not broadcast a second result.
    if (mEditEnded) {
        return;
    }
    mEditEnded = true;
    if (mTransientEdit) {
        if (zan_CUndoHistory* history = PrivHistoryOf(*this)) {
            history->PrivUndoGroup();
        }
    }
    mTyping = false;
    mHelper->Deactivate();
    zan_CString text;
    GetText(text);
    const bool editing = mSavedText.has_value();
    // An edit opened on "5" and left at "7" is accepted; one left at "5" is reported as cancelled.
    const bool changed = !(editing && *mSavedText == text);
    // The saved text is cleared before the broadcast, so a listener that cancels in response
    // cannot bring the old text back.
    mSavedText.reset();
    // Without an edit in progress (after a cancel, or before any) there is nothing to accept.
    if (editing && mHelper->GetWindowHandle() != nullptr) {
        BroadcastCode(changed ? zan_kEditAccepted : zan_kEditCancelled);
    }
}

void zan_CEditView::CancelEditing() {
    if (mTransientEdit) {
        if (zan_CUndoHistory* history = PrivHistoryOf(*this)) {
            history->PrivUndoGroup();
        }
    }
    mTyping = false;
    mHelper->Deactivate();
    if (mHelper->GetWindowHandle() != nullptr) {
        // A cancel after a commit has no saved text: the committed text stays.
        if (mSavedText.has_value()) {
            SetText(*mSavedText);
        }
        BroadcastCode(zan_kEditCancelled);
    }
    // With no saved text left, the commit that follows when the target is lost runs through but
    // broadcasts nothing.
    mSavedText.reset();
    mEditEnded = false;
}

void zan_CEditView::TargetLost() {
    const zan_HWND window = GetWindowHandle();
    // The target can also be lost while the window is being destroyed, so the handle itself is
    // checked before the control is touched.
    const bool live = window != nullptr && zan_IsWindow(window);
    if (live) {
        SetSelection(0, 0);
    }
    CommitEditing();
    MenuUpdateHook(false);
    // The keys go on to the view's window, but only in the active document window: the edit also ends
    // as its document window stops being the active one, and the focus would make it active again.
    if (live && zan_IsInActiveDocumentWindow(window)) {
        zan_SetFocusWindow(window);
    }
}

// Drawing.

void zan_CEditView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    if (IsFramed()) {
        zan_DrawRect(context, bounds, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
    }
    // On screen the native control paints itself and only has to be updated. A printing canvas
    // needs the helper to draw the text into it.
    if (ioCanvas.IsPrinting()) {
        DrawContent(ioCanvas);
        return;
    }
    mHelper->Update();
}

void zan_CEditView::DrawContent(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    mHelper->Draw(context, bounds, 0, -1);
}

// Keys, mouse and the Edit menu.

zan_CString zan_CEditView::PrivTextBeforeChange() {
    zan_CString text;
    GetText(text);
    // Within a run the earlier start text stays, so that undo goes back past the whole run and not
    // just the last key.
    if (!mTyping) {
        mRunStartText = text;
    }
    return text;
}

void zan_CEditView::PrivChangedByUser(const zan_CString& iBefore) {
    zan_CString text;
    GetText(text);
    // A key that changed nothing, for instance because the text is at its length limit, starts no
    // run and posts no command.
    if (text != iBefore) {
        TextChanged(true);
    }
}

void zan_CEditView::PrivDeleteRange(bool iBackward) {
    std::int32_t start = 0;
    std::int32_t end = 0;
    GetSelection(start, end);
    const std::int32_t length = GetTextLength();
    // With only a caret, the selection is first stretched over the neighbouring character, and a
    // carriage return with its line feed counts as one. In "a\r\nb" with the caret at 3, Backspace
    // selects 1 to 3 and leaves "ab"; Delete at 1 selects the same range.
    if (start == end && length != 0) {
        zan_CString text;
        GetText(text);
        const auto at = [&](std::int32_t i) { return *text.CharAt(i); };
        if (iBackward) {
            if (start > 0) {
                --start;
                if (start > 0 && at(start - 1) == '\r' && at(start) == '\n') {
                    --start;
                }
            }
        } else if (end < length) {
            ++end;
            if (end < length && at(start) == '\r' && at(start + 1) == '\n') {
                ++end;
            }
        }
        if (start != end) {
            mHelper->SetSel(start, end, false);
        }
    }
    // Still empty at the start of the text for Backspace, at its end for Delete, and in an empty
    // text: nothing is removed.
    if (start != end) {
        const zan_CString before = PrivTextBeforeChange();
        mHelper->Clear();
        PrivChangedByUser(before);
    }
}

bool zan_CEditView::DoKeyDown(zan_CKeyEvent& iEvent) {
    const bool acceptsReturn = (mEditFlags & zan_kEditAcceptsReturn) != 0;
    switch (iEvent.GetVirtualKey()) {
    case kVkBack:
    case kVkDelete:
        // A read-only view still takes the key, so it is not offered elsewhere.
        if (!IsReadOnly()) {
            PrivDeleteRange(iEvent.GetVirtualKey() == kVkBack);
        }
        return true;
    case kVkTab:
        // A field that accepts Return leaves Tab to others; in a one-line field Tab ends the edit.
        if (acceptsReturn) {
            return false;
        }
        CommitEditing();
        return true;
    case kVkReturn:
    case kVkExecute:
        if (acceptsReturn) {
            if (!IsReadOnly()) {
                const zan_CString before = PrivTextBeforeChange();
                // A line break is two characters in the text, which is why PrivDeleteRange removes
                // the pair together.
                mHelper->ReplaceSel(zan_CString("\r\n"), false);
                PrivChangedByUser(before);
            }
        } else {
            CommitEditing();
        }
        return true;
    case kVkEscape:
        // Only a transient edit is thrown away by Escape; other fields keep what was typed and
        // commit it.
        if (mTransientEdit) {
            CancelEditing();
        } else {
            CommitEditing();
        }
        return true;
    default:
        return false;
    }
}

bool zan_CEditView::DoChar(zan_CKeyEvent& iEvent) {
    if (IsReadOnly()) {
        return true;
    }
    const zan_CString before = PrivTextBeforeChange();
    // A character typed with Alt down is not inserted, though the event still counts as handled.
    if (!iEvent.IsAltDown()) {
        mHelper->TypeChar(iEvent.GetChar());
    }
    PrivChangedByUser(before);
    return true;
}

bool zan_CEditView::DoMouseDown(zan_CMouseEvent& iEvent) {
    // The press gave the keyboard to the view's window; the text takes it back, also before a right
    // click's menu, so that the keys move its caret again once the menu is gone.
    mHelper->Activate();
    // If no menu could be shown, the right press goes on to the control like other presses.
    if ((iEvent.GetModifiers() & zan_kModRightButton) != 0 && iEvent.GetKind() != zan_kEventContextMenu &&
        DoContextMenu(iEvent)) {
        return true;
    }
    mHelper->HandleNatively(iEvent);
    return true;
}

std::unique_ptr<zan_CPopupMenu> zan_CEditView::GetContextMenu(const zan_CMouseEvent&) {
    return std::make_unique<zan_CPopupMenu>(zan_GetProgramModuleHandle(), 768);
}

bool zan_CEditView::DoContextMenu(zan_CMouseEvent& iEvent) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(GetWindowHandle());
    if (window == nullptr) {
        return false;
    }
    std::unique_ptr<zan_CPopupMenu> menu = GetContextMenu(iEvent);
    {
        // The items start greyed; the view enables what applies, as for the Edit menu.
        menu->DisableAllItems();
        // The temporary bar lets DoMenuUpdate treat the popup like the Edit menu. It is gone at
        // the end of this block, before the menu is tracked.
        zan_CTempMenuBar bar(menu.get());
        DoMenuUpdate(&bar, true);
    }
    zan_StripMenuMnemonics(*menu);
    // The event's point is in its window's client coordinates (a context-menu message carries a screen
    // point; its event has the client point).
    zan_win_SIntPoint screen = iEvent.GetLocalPoint().ToIntPoint();
    zan_ClientToScreenPoint(iEvent.GetWindow(), screen);
    // Tracking handles messages until the menu closes, and the view may be destroyed meanwhile.
    // The weak token tells whether its members may still be used.
    const std::weak_ptr<void> alive = GetLifeToken();
    const std::uint32_t chosen =
        menu->Track(window, zan_SPoint(static_cast<double>(screen.x), static_cast<double>(screen.y)), false);
    if (chosen != 0 && !alive.expired()) {
        // The choice is turned into a menu command event, so it takes the same path as the Edit
        // menu. An answer of 0 means nothing was chosen.
        zan_win_SMessage message = iEvent.GetMessage();
        message.message = zan_win_UMessages::kCommand;
        message.wParam = chosen;
        message.lParam = 0;
        zan_CMenuEvent command(zan_kEventMenuCommand, message, iEvent.GetWindow());
        DoMenuCommand(command);
    }
    return true;
}

bool zan_CEditView::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iActive) {
    if (!iActive) {
        return false;
    }
    MenuUpdateHook(true);
    std::int32_t start = 0;
    std::int32_t end = 0;
    GetSelection(start, end);
    const bool hasSelection = start != end;
    const bool hasText = GetTextLength() != 0;
    const bool clipboardText = mHelper->HasClipboardText();
    // Checked only here so that the update hook runs even without a menu bar.
    if (ioMenuBar == nullptr) {
        return false;
    }
    const auto enable = [&](std::uint16_t iId, std::int32_t iItem) {
        ioMenuBar->SetItemTextFromList(iId, 132, iItem);
        ioMenuBar->EnableItem(iId, true);
    };
    // What does not apply keeps its present state. A read-only view with a selection enables Copy
    // and Select All only.
    if (hasSelection) {
        if (!IsReadOnly()) {
            enable(zan_kCmdCut, 12);
        }
        enable(zan_kCmdCopy, 13);
        if (!IsReadOnly()) {
            enable(zan_kCmdClear, 15);
        }
    }
    if (!IsReadOnly() && clipboardText) {
        enable(zan_kCmdPaste, 14);
    }
    if (hasText) {
        enable(zan_kCmdSelectAll, 16);
    }
    return false;
}

bool zan_CEditView::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint16_t id = iEvent.GetCommandId();
    switch (id) {
    case zan_kCmdClear:
    case zan_kCmdCopy:
    case zan_kCmdCut:
    case zan_kCmdPaste:
    case zan_kCmdSelectAll:
        return DoEditCommand(id);
    case zan_kCmdCommitEditing:
        CommitEditing();
        return false;
    case zan_kCmdCancelEditing:
        CancelEditing();
        return false;
    case zan_kCmdUndo:
    case zan_kCmdRedo:
        return false;
    default:
        // Other commands end the edit before they are passed on, so that they find the text
        // committed. Undo and Redo are listed above to leave the edit open.
        ResignTarget();
        return false;
    }
}

bool zan_CEditView::DoEditCommand(std::uint16_t iCommandId) {
    std::int32_t start = 0;
    std::int32_t end = 0;
    GetSelection(start, end);
    const bool hasSelection = start != end;
    // A read-only view's text is never changed, whoever sends the command.
    const bool mayChange = !IsReadOnly();
    zan_CCommand* command = nullptr;
    switch (iCommandId) {
    case zan_kCmdClear:
        if (hasSelection && mayChange) {
            command = new zan_CClearTextCommand(GetCommandOwner(), this);
        }
        break;
    case zan_kCmdCopy:
        if (hasSelection) {
            command = new zan_CCopyTextCommand(GetCommandOwner(), this);
        }
        break;
    case zan_kCmdCut:
        if (hasSelection && mayChange) {
            command = new zan_CCutTextCommand(GetCommandOwner(), this);
        }
        break;
    case zan_kCmdPaste:
        if (mHelper->HasClipboardText() && mayChange) {
            command = new zan_CPasteTextCommand(GetCommandOwner(), this);
        }
        break;
    case zan_kCmdSelectAll:
        // Selecting changes no text and needs no undo, so it is done at once without a command,
        // and the method then answers false.
        SelectAll();
        break;
    default:
        break;
    }
    if (command == nullptr) {
        return false;
    }
    // The command recorded the selection when it was made just above, so nothing may move the
    // selection in between.
    command->Post(true);
    return true;
}
