// zan_mfc_CEditHelper: the part of the edit control adapters that does not depend on the control kind.
#pragma once

#include "framework/ui/text/zan_CEditViewHelper.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QAbstractScrollArea;
class QTextCursor;
class QTextDocument;
class zan_CEditView;
class zan_CFrameView;
class zan_CView;
class zan_win_CWnd;

/// The shared adapter over a Qt text control: a framework window (the host, a child of the view's
/// window, which carries the handle) holding the Qt editor. It places and shows the control, moves the
/// caret and focus, and translates positions: the framework counts bytes of UTF-8 with a line break as a
/// carriage return and a line feed, whatever Qt counts. Keys typed into the control are offered to the
/// frame's event dispatcher first (the key down, then each byte of its text as a character) and reach the
/// editor only when nobody takes them; mouse presses and releases become the view's mouse events before
/// the editor sees them. Qt's own undo, context menu, drops and edit shortcuts are off: every change goes
/// through the view.
class zan_mfc_CEditHelper : public QObject, public zan_CEditViewHelper {
public:
    zan_mfc_CEditHelper(zan_CEditView* iView, const zan_SRect& iFrame, const zan_CTextAlignment& iAlignment,
                        std::uint16_t iEditFlags);
    ~zan_mfc_CEditHelper() override;

    void SetFrame(const zan_SRect& iRect) override;
    [[nodiscard]] zan_HWND GetWindowHandle() const override;
    [[nodiscard]] zan_HWND GetControlHandle() const override { return GetWindowHandle(); }
    bool HandleNatively(zan_CSystemEvent& iEvent) override;
    void Show(bool iShown) override;
    void Invalidate(bool iErase) override;
    void ShowCaret() override;
    void SetFocus() override;
    void Update() override;
    void SetRedraw(bool iOn) override;
    void HideCaret() override;
    void GetText(zan_CString& oText) const override;
    void SetText(const zan_CString& iText) override;
    [[nodiscard]] std::int32_t GetTextLength() const override;
    [[nodiscard]] std::int32_t GetLineCount() const override;
    [[nodiscard]] std::int32_t GetLineHeight(std::int32_t iLine) const override;
    /// The sum of the line heights, measured in one pass.
    [[nodiscard]] std::int32_t GetTextHeight() const override;
    void GetAlignment(zan_CTextAlignment& oAlignment) const override { oAlignment = mAlignment; }
    void SetAlignment(const zan_CTextAlignment& iAlignment) override { mAlignment = iAlignment; }
    void Clear() override;
    void Copy() override;
    void Cut() override;
    void Paste() override;
    void TypeChar(std::uint8_t iChar) override;
    void GetSel(std::int32_t& oStart, std::int32_t& oEnd) const override;
    void SetSel(std::int32_t iStart, std::int32_t iEnd, bool iNoScroll) override;
    void SelectAll() override { SetSel(0, -1, false); }
    void ReplaceSel(const zan_CString& iText, bool iCanUndo) override;
    [[nodiscard]] std::int32_t GetLimitText() const override { return mLimit; }
    void LimitText(std::int32_t iCount) override;
    void ScrollCaret() override;
    [[nodiscard]] std::int32_t CharFromPos(const zan_SPoint&) const override { return 0; }
    std::int32_t Draw(zan_CGraphicsContext&, const zan_SRect&, std::int32_t, std::int32_t) override {
        return 0;
    }
    bool CallDefaultProc(const zan_win_SMessage& iMessage, std::intptr_t& oResult) override;
    bool HandleMouseMessage(const zan_win_SMessage& iMessage) override;
    [[nodiscard]] bool HasClipboardText() const override;

    /// Offers an event of the kind to the frame's dispatcher; false when the frame has none.
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage);
    /// The Qt editor (tests drive it with synthetic events).
    [[nodiscard]] QAbstractScrollArea* GetEditor() const noexcept { return mEditor; }
    [[nodiscard]] zan_win_CWnd* GetHost() const noexcept { return mHost.get(); }

    /// Position conversion between the framework's byte positions and the editor's.
    [[nodiscard]] static std::int32_t ToQtPosition(const QString& iPlain, std::int32_t iPosition);
    [[nodiscard]] static std::int32_t FromQtPosition(const QString& iPlain, std::int32_t iPosition);
    /// Text conversion: line breaks become CR LF on the way out and one break on the way in.
    [[nodiscard]] static zan_CString FromQtText(const QString& iText);
    [[nodiscard]] static QString ToQtText(const zan_CString& iText);

protected:
    /// Puts the editor in the host and sets what both kinds share; called by the adapter's constructor.
    void PrivInstallEditor(QAbstractScrollArea* iEditor);
    [[nodiscard]] virtual QTextDocument* PrivDocument() const = 0;
    [[nodiscard]] virtual QTextCursor PrivCursor() const = 0;
    virtual void PrivSetCursor(const QTextCursor& iCursor) = 0;
    virtual void PrivEnsureCursorVisible() = 0;
    virtual void PrivSetCaretWidth(int iWidth) = 0;
    [[nodiscard]] QString PrivPlainText() const;
    /// The height of every line as the editor lays the text out, in order.
    void PrivLineHeights(std::vector<std::int32_t>& oHeights) const;
    /// A mouse down: the frame to the front of the frame container that holds it, made active.
    void PrivRaiseFrame(zan_CFrameView* iFrame);
    [[nodiscard]] zan_CEditView* PrivView() const noexcept { return mView; }
    bool eventFilter(QObject* iObject, QEvent* iEvent) override;

private:
    bool PrivKeyPress(QEvent* iEvent);
    bool PrivMouse(QEvent* iEvent);
    /// Inserts the text over the selection, cut to the room that the limit leaves.
    void PrivInsert(const zan_CString& iText);

    zan_CEditView* mView;
    zan_CView* mFrameView;
    std::unique_ptr<zan_win_CWnd> mHost;
    QAbstractScrollArea* mEditor = nullptr;
    bool mMenuShownOnPress = false; // the last press in the editor showed the view's context menu
    QTextDocument* mDocument = nullptr;
    zan_CTextAlignment mAlignment;
    std::uint16_t mEditFlags;
    std::int32_t mLimit = 0x7FFFFFFE;
    /// The text's length in bytes while only this adapter changed the text; -1 when unknown.
    std::int32_t mCachedLength = -1;
    bool mInOwnEdit = false;
    zan_CString mPendingChar;
    std::int32_t mPendingLength = 0;
};
