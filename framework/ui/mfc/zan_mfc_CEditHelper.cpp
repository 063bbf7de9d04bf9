// zan_mfc_CEditHelper: the part of the edit control adapters that does not depend on the control kind.
#include "zan_mfc_CEditHelper.h"

#include "zan_mfc_CClipboardSnapshot.h"

#include "framework/core/zan_SendEscapeToFocusWindow.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/ui/cdc_MFrameContainer.h"
#include "framework/ui/cdc_MFrameDispatcherWnd.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_CWindowDispatcher.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_win_CWnd.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace UM = zan_win_UMessages;

namespace {

constexpr QChar kParagraph(0x2029);

/// The UTF-8 bytes of one UTF-16 unit at the index (2 for a break: CR LF); *oUnits the units it spans.
std::int32_t PrivBytesAt(const QString& iText, qsizetype iIndex, qsizetype* oUnits) {
    const char16_t c = iText.at(iIndex).unicode();
    *oUnits = 1;
    if (c == u'\n' || c == kParagraph.unicode()) {
        return 2;
    }
    if (c < 0x80) {
        return 1;
    }
    if (c < 0x800) {
        return 2;
    }
    if (QChar::isHighSurrogate(c) && iIndex + 1 < iText.size() &&
        QChar::isLowSurrogate(iText.at(iIndex + 1).unicode())) {
        *oUnits = 2;
        return 4;
    }
    return 3;
}

std::int32_t PrivUtf8SequenceLength(std::uint8_t iLead) {
    if (iLead >= 0xF0 && iLead <= 0xF4) {
        return 4;
    }
    if (iLead >= 0xE0) {
        return iLead <= 0xEF ? 3 : 0;
    }
    if (iLead >= 0xC2) {
        return 2;
    }
    return 0;
}

/// The escape hook: an Escape key press to the widget with the focus.
bool PrivSendEscape() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return false;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(focus, &press);
    return true;
}

} // namespace

zan_mfc_CEditHelper::zan_mfc_CEditHelper(zan_CEditView* iView, const zan_SRect& iFrame,
                                         const zan_CTextAlignment& iAlignment, std::uint16_t iEditFlags)
    : mView(iView), mFrameView(iView->GetFrameView()), mEditFlags(iEditFlags) {
    zan_SetFocusEscapeHook(&PrivSendEscape);
    zan_win_CWnd* parent = zan_win_CWnd::FromHandle(iView->GetWindowHandle());
    mHost = std::make_unique<zan_win_CWnd>(parent);
    SetAlignment(iAlignment);
    SetFrame(iFrame);
    if (parent != nullptr) {
        mHost->show();
    }
}

zan_mfc_CEditHelper::~zan_mfc_CEditHelper() {
    if (mEditor != nullptr) {
        QObject::disconnect(mDocument, nullptr, this, nullptr);
        QObject::disconnect(mDocument->documentLayout(), nullptr, this, nullptr);
        mEditor->removeEventFilter(this);
        mEditor->viewport()->removeEventFilter(this);
    }
}

void zan_mfc_CEditHelper::PrivInstallEditor(QAbstractScrollArea* iEditor) {
    mEditor = iEditor;
    auto* layout = new QVBoxLayout(mHost.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mEditor);
    mEditor->setFrameStyle(QFrame::NoFrame);
    mEditor->setContextMenuPolicy(Qt::NoContextMenu);
    // A native control takes the focus when the view gives it or a press lands in it, never by Tab: the
    // toolkit's Tab chain would hand the keys to a text whose frame is not the active one.
    mHost->setFocusPolicy(Qt::ClickFocus);
    mEditor->setFocusPolicy(Qt::ClickFocus);
    mEditor->setAcceptDrops(false);
    mEditor->setVerticalScrollBarPolicy(
        (mEditFlags & zan_kEditVerticalScrollBar) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    mEditor->setHorizontalScrollBarPolicy(
        (mEditFlags & zan_kEditHorizontalScrollBar) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    PrivDocument()->setUndoRedoEnabled(false);
    QTextOption option = PrivDocument()->defaultTextOption();
    switch (mAlignment.GetHorizontalKind()) {
    case zan_kTextLeft:
        option.setAlignment(Qt::AlignLeft);
        break;
    case zan_kTextCenter:
        option.setAlignment(Qt::AlignHCenter);
        break;
    default:
        option.setAlignment(Qt::AlignRight);
        break;
    }
    // Sideways scrolling instead of wrapping, unless the text also takes Return and grows downwards.
    const bool autoScroll = (mEditFlags & zan_kEditAutoScroll) != 0;
    const bool acceptsReturn = (mEditFlags & zan_kEditAcceptsReturn) != 0;
    option.setWrapMode(autoScroll && !acceptsReturn ? QTextOption::NoWrap
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
    PrivDocument()->setDefaultTextOption(option);
    mEditor->installEventFilter(this);
    mEditor->viewport()->installEventFilter(this);
    mDocument = PrivDocument();
    QObject::connect(mDocument, &QTextDocument::contentsChanged, this, [this] {
        if (!mInOwnEdit) {
            mCachedLength = -1;
        }
    });
    // The editor lays its text out when it is first shown and sized, after the view was built with it,
    // and a paste changes the text past the view: the view takes the text's height whenever the layout
    // changes it, so that a scroller around it knows the text's extent.
    QObject::connect(mDocument->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                     [this] {
                         if (mView->GetHelper() == this) {
                             mView->UpdateContentSize();
                         }
                     });
    mHost->setFocusProxy(mEditor);
}

// Placing, showing, caret and focus.

void zan_mfc_CEditHelper::SetFrame(const zan_SRect& iRect) {
    // By the device rule: a frame's edges may lie anywhere a double can.
    const zan_win_SIntRect rect = iRect.ToIntRect();
    mHost->setGeometry(rect.left, rect.top, std::max(0, rect.right - rect.left),
                       std::max(0, rect.bottom - rect.top));
}

zan_HWND zan_mfc_CEditHelper::GetWindowHandle() const {
    return mHost ? mHost->GetHandle() : nullptr;
}

bool zan_mfc_CEditHelper::HandleNatively(zan_CSystemEvent& iEvent) {
    std::intptr_t result = 0;
    return CallDefaultProc(iEvent.GetMessage(), result);
}

bool zan_mfc_CEditHelper::CallDefaultProc(const zan_win_SMessage& iMessage, std::intptr_t&) {
    // The editor sees every mouse message of its own after the framework; others are not replayed.
    return iMessage.hwnd == GetWindowHandle() || iMessage.hwnd == mView->GetWindowHandle();
}

void zan_mfc_CEditHelper::Show(bool iShown) {
    if (mHost->parentWidget() != nullptr) {
        mHost->setVisible(iShown);
    }
}

void zan_mfc_CEditHelper::Invalidate(bool) {
    mEditor->viewport()->update();
}

void zan_mfc_CEditHelper::ShowCaret() {
    PrivSetCaretWidth(1);
}

void zan_mfc_CEditHelper::HideCaret() {
    if (mEditor != nullptr) {
        PrivSetCaretWidth(0);
    }
}

void zan_mfc_CEditHelper::SetFocus() {
    mEditor->setFocus(Qt::OtherFocusReason);
}

void zan_mfc_CEditHelper::Update() {
    mEditor->viewport()->update();
}

void zan_mfc_CEditHelper::SetRedraw(bool iOn) {
    mEditor->setUpdatesEnabled(iOn);
}

// Text and positions.

std::int32_t zan_mfc_CEditHelper::ToQtPosition(const QString& iPlain, std::int32_t iPosition) {
    if (iPosition < 0) {
        return static_cast<std::int32_t>(iPlain.size());
    }
    std::int32_t bytes = 0;
    qsizetype index = 0;
    while (index < iPlain.size()) {
        qsizetype units = 1;
        const std::int32_t width = PrivBytesAt(iPlain, index, &units);
        // A position inside a character or a line break stands before it.
        if (bytes + width > iPosition) {
            break;
        }
        bytes += width;
        index += units;
    }
    return static_cast<std::int32_t>(index);
}

std::int32_t zan_mfc_CEditHelper::FromQtPosition(const QString& iPlain, std::int32_t iPosition) {
    // Branch-free count of UTF-8 bytes: each unit is 1 byte, +1 from 0x80, +1 more from 0x800 outside
    // the surrogates (a pair of surrogates makes 2 + 2), and a line break counts 2 (CR LF).
    const qsizetype end = std::clamp<qsizetype>(iPosition, 0, iPlain.size());
    const char16_t* units = reinterpret_cast<const char16_t*>(iPlain.constData());
    std::int32_t bytes = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = units[i];
        bytes += 1 + (c >= 0x80) + (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) + (c == u'\n' || c == 0x2029);
    }
    return bytes;
}

zan_CString zan_mfc_CEditHelper::FromQtText(const QString& iText) {
    QString text = iText;
    text.replace(kParagraph, QChar(u'\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray bytes = text.toUtf8();
    return zan_CString(bytes.constData(), static_cast<std::int32_t>(bytes.size()));
}

QString zan_mfc_CEditHelper::ToQtText(const zan_CString& iText) {
    QString text = QString::fromUtf8(iText.CStr(), iText.GetLength());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

QString zan_mfc_CEditHelper::PrivPlainText() const {
    return PrivDocument()->toPlainText();
}

void zan_mfc_CEditHelper::GetText(zan_CString& oText) const {
    if (mEditor == nullptr) {
        return;
    }
    oText = FromQtText(PrivPlainText());
}

void zan_mfc_CEditHelper::SetText(const zan_CString& iText) {
    PrivDocument()->setPlainText(ToQtText(iText));
    // The document's own insertion leaves the caret at the end, where the editor would scroll when shown;
    // as a native control's, a new text has the caret before it.
    QTextCursor cursor = PrivCursor();
    cursor.setPosition(0);
    PrivSetCursor(cursor);
}

std::int32_t zan_mfc_CEditHelper::GetTextLength() const {
    const QString plain = PrivPlainText();
    return FromQtPosition(plain, static_cast<std::int32_t>(plain.size()));
}

std::int32_t zan_mfc_CEditHelper::GetLineCount() const {
    std::int32_t count = 0;
    for (QTextBlock block = PrivDocument()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        count += layout != nullptr && layout->lineCount() > 0 ? layout->lineCount() : 1;
    }
    return count;
}

void zan_mfc_CEditHelper::PrivLineHeights(std::vector<std::int32_t>& oHeights) const {
    oHeights.clear();
    const int fallback = QFontMetrics(PrivDocument()->defaultFont()).lineSpacing();
    for (QTextBlock block = PrivDocument()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout == nullptr || layout->lineCount() == 0) {
            oHeights.push_back(fallback);
            continue;
        }
        for (int line = 0; line < layout->lineCount(); ++line) {
            oHeights.push_back(static_cast<std::int32_t>(std::lround(layout->lineAt(line).height())));
        }
    }
}

std::int32_t zan_mfc_CEditHelper::GetLineHeight(std::int32_t iLine) const {
    std::vector<std::int32_t> heights;
    PrivLineHeights(heights);
    return iLine >= 0 && static_cast<std::size_t>(iLine) < heights.size()
               ? heights[static_cast<std::size_t>(iLine)]
               : 0;
}

std::int32_t zan_mfc_CEditHelper::GetTextHeight() const {
    std::vector<std::int32_t> heights;
    PrivLineHeights(heights);
    std::int32_t sum = 0;
    for (const std::int32_t height : heights) {
        sum += height;
    }
    return sum;
}

void zan_mfc_CEditHelper::GetSel(std::int32_t& oStart, std::int32_t& oEnd) const {
    const QTextCursor cursor = PrivCursor();
    const QString plain = PrivPlainText();
    oStart = FromQtPosition(plain, cursor.selectionStart());
    oEnd = FromQtPosition(plain, cursor.selectionEnd());
}

void zan_mfc_CEditHelper::SetSel(std::int32_t iStart, std::int32_t iEnd, bool iNoScroll) {
    const QString plain = PrivPlainText();
    QTextCursor cursor = PrivCursor();
    if (iStart < 0) {
        // A start of -1 removes the selection and leaves the caret where it is.
        cursor.clearSelection();
    } else {
        cursor.setPosition(ToQtPosition(plain, iStart));
        cursor.setPosition(ToQtPosition(plain, iEnd), QTextCursor::KeepAnchor);
    }
    PrivSetCursor(cursor);
    if (!iNoScroll) {
        PrivEnsureCursorVisible();
    }
}

void zan_mfc_CEditHelper::LimitText(std::int32_t iCount) {
    mLimit = iCount > 0 ? iCount : 0x7FFFFFFE;
}

void zan_mfc_CEditHelper::PrivInsert(const zan_CString& iText) {
    QTextCursor cursor = PrivCursor();
    if (mCachedLength < 0) {
        const QString plain = PrivPlainText();
        mCachedLength = FromQtPosition(plain, static_cast<std::int32_t>(plain.size()));
    }
    const std::int32_t selected = cursor.hasSelection() ? FromQtText(cursor.selectedText()).GetLength() : 0;
    const std::int64_t room = static_cast<std::int64_t>(mLimit) - (mCachedLength - selected);
    // Counted as it will be stored: each line break as CR LF, whatever the caller's text holds.
    zan_CString text = FromQtText(ToQtText(iText));
    if (room < text.GetLength()) {
        std::int32_t cut = room > 0 ? static_cast<std::int32_t>(room) : 0;
        // Never split a UTF-8 sequence or a CR LF pair.
        while (cut > 0 && (static_cast<std::uint8_t>(*text.CharAt(cut)) & 0xC0) == 0x80) {
            --cut;
        }
        if (cut > 0 && *text.CharAt(cut - 1) == '\r' && *text.CharAt(cut) == '\n') {
            --cut;
        }
        text.Truncate(cut);
    }
    if (text.IsEmpty() && !cursor.hasSelection()) {
        return;
    }
    const QString inserted = ToQtText(text);
    const std::int32_t newLength = mCachedLength - selected + FromQtText(inserted).GetLength();
    mInOwnEdit = true;
    cursor.insertText(inserted);
    PrivSetCursor(cursor);
    mInOwnEdit = false;
    mCachedLength = newLength;
}

void zan_mfc_CEditHelper::ReplaceSel(const zan_CString& iText, bool) {
    PrivInsert(iText);
}

void zan_mfc_CEditHelper::TypeChar(std::uint8_t iChar) {
    if (iChar < 0x80) {
        mPendingChar.Clear();
        mPendingLength = 0;
        PrivInsert(zan_CString(static_cast<char>(iChar)));
        return;
    }
    if ((iChar & 0xC0) != 0x80) {
        mPendingChar.Clear();
        mPendingLength = PrivUtf8SequenceLength(iChar);
        if (mPendingLength == 0) {
            return;
        }
    } else if (mPendingLength == 0) {
        return;
    }
    mPendingChar.Append(static_cast<char>(iChar));
    if (mPendingChar.GetLength() == mPendingLength) {
        const zan_CString complete = mPendingChar;
        mPendingChar.Clear();
        mPendingLength = 0;
        PrivInsert(complete);
    }
}

void zan_mfc_CEditHelper::Clear() {
    if ((mEditFlags & zan_kEditReadOnly) != 0) {
        return;
    }
    QTextCursor cursor = PrivCursor();
    cursor.removeSelectedText();
    PrivSetCursor(cursor);
}

void zan_mfc_CEditHelper::Copy() {
    const QTextCursor cursor = PrivCursor();
    if (!cursor.hasSelection()) {
        return;
    }
    QString text = cursor.selectedText();
    text.replace(kParagraph, QChar(u'\n'));
    QApplication::clipboard()->setText(text);
}

void zan_mfc_CEditHelper::Cut() {
    if ((mEditFlags & zan_kEditReadOnly) != 0) {
        return;
    }
    Copy();
    Clear();
}

void zan_mfc_CEditHelper::Paste() {
    if ((mEditFlags & zan_kEditReadOnly) != 0) {
        return;
    }
    QString text = QApplication::clipboard()->text();
    if ((mEditFlags & zan_kEditAcceptsReturn) == 0) {
        // A one-line field, whose Return and Tab end the edit, takes the text up to its first line break
        // or tab.
        const auto end = std::find_if(text.cbegin(), text.cend(), [](QChar iChar) {
            return iChar == u'\t' || iChar == u'\r' || iChar == u'\n' || iChar == QChar::ParagraphSeparator ||
                   iChar == QChar::LineSeparator;
        });
        text.truncate(end - text.cbegin());
    }
    const QByteArray bytes = text.toUtf8();
    PrivInsert(zan_CString(bytes.constData(), static_cast<std::int32_t>(bytes.size())));
}

bool zan_mfc_CEditHelper::HasClipboardText() const {
    // The kept answer spares another round trip to a clipboard owner that has offered nothing.
    return zan_mfc_CClipboardSnapshot::Take().GetData() != nullptr &&
           !QApplication::clipboard()->text().isEmpty();
}

void zan_mfc_CEditHelper::ScrollCaret() {
    PrivEnsureCursorVisible();
}

// Events.

bool zan_mfc_CEditHelper::DispatchEvent(int iKind, const zan_win_SMessage& iMessage) {
    auto* frame = dynamic_cast<zan_CFrameView*>(mFrameView);
    zan_CEventDispatcher* dispatcher = frame != nullptr ? frame->GetEventDispatcher() : nullptr;
    if (dispatcher == nullptr) {
        return false;
    }
    return dispatcher->Dispatch(iKind, iMessage, GetWindowHandle(), frame);
}

void zan_mfc_CEditHelper::PrivRaiseFrame(zan_CFrameView* iFrame) {
    // In a window that hosts frames (the document page), a click into the control selects the component
    // that holds it, as a click anywhere else in the component does.
    auto* host =
        dynamic_cast<cdc_MFrameDispatcherWnd*>(zan_CWindowDispatcher::FromHandle(mView->GetWindowHandle()));
    cdc_MFrameContainer* container =
        host != nullptr && iFrame != nullptr ? host->ContainerOfFrame(iFrame) : nullptr;
    if (container != nullptr) {
        container->BringFrameToFront(*iFrame);
        container->SetActiveFrame(*iFrame);
    }
}

bool zan_mfc_CEditHelper::HandleMouseMessage(const zan_win_SMessage& iMessage) {
    int kind = 0;
    switch (iMessage.message) {
    case UM::kLButtonDown:
    case UM::kLButtonDblClk:
    case UM::kRButtonDown:
    case UM::kRButtonDblClk:
    case UM::kMButtonDown:
    case UM::kMButtonDblClk:
        kind = zan_kEventMouseDown;
        break;
    case UM::kLButtonUp:
    case UM::kRButtonUp:
    case UM::kMButtonUp:
        kind = zan_kEventMouseUp;
        break;
    default:
        return false;
    }
    auto* frame = dynamic_cast<zan_CFrameView*>(mFrameView);
    zan_CEventDispatcher* dispatcher = frame != nullptr ? frame->GetEventDispatcher() : nullptr;
    const std::uint16_t clicks = dispatcher != nullptr ? dispatcher->CountClicks(iMessage) : 1;
    // The event's point stays in the client coordinates of the view's window, as the dispatcher gives it.
    zan_CMouseEvent event(kind, iMessage, iMessage.hwnd, clicks);
    if (kind == zan_kEventMouseDown) {
        PrivRaiseFrame(frame);
        return zan_MEventHandler::OfferMouseDown(mView, event);
    }
    if (dispatcher != nullptr) {
        dispatcher->RememberButtonUp(iMessage);
    }
    return zan_MEventHandler::OfferMouseUp(mView, event);
}

bool zan_mfc_CEditHelper::eventFilter(QObject* iObject, QEvent* iEvent) {
    if (mEditor == nullptr) {
        return false;
    }
    switch (iEvent->type()) {
    case QEvent::KeyPress:
        return iObject == mEditor && PrivKeyPress(iEvent);
    case QEvent::KeyRelease:
        if (iObject == mEditor) {
            const auto* key = static_cast<QKeyEvent*>(iEvent);
            zan_win_SMessage message;
            message.hwnd = GetWindowHandle();
            message.message = UM::kKeyUp;
            message.wParam = zan_win_VirtualKeyFromQt(key->key());
            return message.wParam != 0 && DispatchEvent(zan_kEventKeyUp, message);
        }
        return false;
    case QEvent::ShortcutOverride: {
        // The editor's own shortcuts would change the text behind the view's back.
        auto* key = static_cast<QKeyEvent*>(iEvent);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste)) {
            key->ignore();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (iObject == mEditor->viewport()) {
            // The view may end the edit and take the editor (and this helper) with it: Qt must not
            // deliver the event to the editor then.
            const QPointer<QObject> target(iObject);
            const std::uint64_t menus = zan_CPopupMenu::CountTracked();
            const bool press = iEvent->type() != QEvent::MouseButtonRelease;
            PrivMouse(iEvent);
            if (target.isNull()) {
                return true;
            }
            if (press) {
                mMenuShownOnPress = zan_CPopupMenu::CountTracked() != menus;
            }
        }
        return false;
    case QEvent::ContextMenu:
        // Qt follows a right press with a context-menu event: the view showed its menu on the press.
        return iObject == mEditor->viewport() &&
               static_cast<QContextMenuEvent*>(iEvent)->reason() == QContextMenuEvent::Mouse &&
               std::exchange(mMenuShownOnPress, false);
    default:
        return false;
    }
}

bool zan_mfc_CEditHelper::PrivKeyPress(QEvent* iEvent) {
    auto* key = static_cast<QKeyEvent*>(iEvent);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste)) {
        return true;
    }
    zan_win_SMessage message;
    message.hwnd = GetWindowHandle();
    message.message = UM::kKeyDown;
    message.wParam = zan_win_VirtualKeyFromQt(key->key());
    if (mView->GetTargetOwner() != nullptr && !mView->IsTarget()) {
        // The focus stayed in the control of a view that is no longer the target: the key is the target's,
        // and the text must not change behind the view's back.
        if (QWidget* window = zan_win_CWnd::FromHandle(mView->GetWindowHandle())) {
            window->setFocus(Qt::OtherFocusReason);
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                           static_cast<quint16>(key->count()));
            QApplication::sendEvent(window, &copy);
        }
        return true;
    }
    // The editor goes with this helper when a key ends the edit.
    const QPointer<QAbstractScrollArea> editor(mEditor);
    if (message.wParam != 0 && DispatchEvent(zan_kEventKeyDown, message)) {
        return true;
    }
    if (editor.isNull()) {
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || (key->modifiers() & Qt::ControlModifier) != 0) {
        return false;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != QChar(u'\t')) {
            return false;
        }
    }
    const QByteArray bytes = text.toUtf8();
    bool taken = false;
    for (const char byte : bytes) {
        message.message = UM::kChar;
        message.wParam = static_cast<std::uint8_t>(byte);
        taken = DispatchEvent(zan_kEventChar, message) || taken;
        if (editor.isNull()) {
            return true;
        }
    }
    return taken;
}

bool zan_mfc_CEditHelper::PrivMouse(QEvent* iEvent) {
    auto* mouse = static_cast<QMouseEvent*>(iEvent);
    zan_win_SMessage message;
    const bool press = iEvent->type() != QEvent::MouseButtonRelease;
    const bool dbl = iEvent->type() == QEvent::MouseButtonDblClick;
    switch (mouse->button()) {
    case Qt::RightButton:
        message.message = dbl ? UM::kRButtonDblClk : press ? UM::kRButtonDown : UM::kRButtonUp;
        break;
    case Qt::MiddleButton:
        message.message = dbl ? UM::kMButtonDblClk : press ? UM::kMButtonDown : UM::kMButtonUp;
        break;
    default:
        message.message = dbl ? UM::kLButtonDblClk : press ? UM::kLButtonDown : UM::kLButtonUp;
        break;
    }
    std::uintptr_t flags = 0;
    const Qt::MouseButtons buttons = mouse->buttons();
    flags |= (buttons & Qt::LeftButton) ? UM::kMkLButton : 0;
    flags |= (buttons & Qt::RightButton) ? UM::kMkRButton : 0;
    flags |= (buttons & Qt::MiddleButton) ? UM::kMkMButton : 0;
    flags |= (mouse->modifiers() & Qt::ShiftModifier) ? UM::kMkShift : 0;
    flags |= (mouse->modifiers() & Qt::ControlModifier) ? UM::kMkControl : 0;
    message.wParam = flags;
    // The point in the client coordinates of the view's window.
    QWidget* window = zan_win_CWnd::FromHandle(mView->GetWindowHandle());
    const QPoint local = mouse->position().toPoint();
    const QPoint point = window != nullptr ? mEditor->viewport()->mapTo(window, local) : local;
    message.hwnd = window != nullptr ? mView->GetWindowHandle() : GetWindowHandle();
    message.lParam = UM::MakePointParam(point.x(), point.y());
    message.time = static_cast<std::uint32_t>(mouse->timestamp());
    return HandleMouseMessage(message);
}
