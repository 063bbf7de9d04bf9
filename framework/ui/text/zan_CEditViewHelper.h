// zan_CEditViewHelper: the interface between an edit view and the native text control that shows it.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SColor.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/graphics/zan_STextStyle.h"
#include "platform/zan_win_UMessages.h"
#include "framework/ui/zan_UiCodes.h"

#include <cstdint>

class zan_CGraphicsContext;
class zan_CSystemEvent;

/// Everything an edit view needs of its native control: text, selection, clipboard, caret and focus,
/// visibility and geometry, line metrics, scrolling, printing and the passing of events. Positions are
/// byte offsets into the UTF-8 text in which a line break counts as a carriage return and a line feed;
/// -1 as an end means the end of the text. The edit view owns its helper; deleting the helper deletes the
/// whole adapter with its native control.
class zan_CEditViewHelper : public zan_MNotifier {
public:
    zan_CEditViewHelper() = default;
    ~zan_CEditViewHelper() override = default;

    virtual void SetSelectionStyle(const std::int32_t& iFaceBits, const zan_SColor& iColor) = 0;
    /// Gives the selected text the style's font and size (a rich control; a plain one has one font).
    virtual void SetSelectionFont(const zan_STextStyle& /*iStyle*/) {}
    virtual void SetTextStyle(const zan_STextStyle& iStyle) = 0;
    /// Moves and sizes the control (window coordinates, each truncated toward zero).
    virtual void SetFrame(const zan_SRect& iRect) = 0;
    [[nodiscard]] virtual zan_HWND GetWindowHandle() const = 0;
    [[nodiscard]] virtual zan_HWND GetControlHandle() const = 0;
    virtual void Recalculate() {}
    /// Lets the control process the event's message itself; true when it did.
    virtual bool HandleNatively(zan_CSystemEvent& iEvent) = 0;
    virtual void Show(bool iShown) = 0;
    virtual void Invalidate(bool iErase) = 0;
    virtual void Activate();
    virtual void Deactivate();
    virtual void ShowCaret() = 0;
    virtual void SetFocus() = 0;
    virtual void Update() = 0;
    virtual void SetRedraw(bool iOn) = 0;
    virtual void HideCaret() = 0;
    virtual void GetText(zan_CString& oText) const = 0;
    virtual void SetText(const zan_CString& iText) = 0;
    [[nodiscard]] virtual std::int32_t GetTextLength() const = 0;
    [[nodiscard]] virtual std::int32_t GetLineCount() const = 0;
    [[nodiscard]] virtual std::int32_t GetLineHeight(std::int32_t iLine) const = 0;
    /// The sum of the line heights.
    [[nodiscard]] virtual std::int32_t GetTextHeight() const;
    /// The limit minus the length (negative when the text is longer than the limit).
    [[nodiscard]] virtual std::int32_t GetRemainingLength() const;
    virtual void GetAlignment(zan_CTextAlignment& oAlignment) const = 0;
    virtual void SetAlignment(const zan_CTextAlignment& iAlignment) = 0;
    virtual void Clear() = 0;
    virtual void Copy() = 0;
    virtual void Cut() = 0;
    virtual void Paste() = 0;
    virtual void Idle() {}
    virtual void Click(const zan_SPoint&, bool) {}
    /// Sets the I-beam cursor and answers true.
    virtual bool AdjustCursor();
    /// Replaces the selection by the character (bytes of a UTF-8 sequence are collected until complete).
    virtual void TypeChar(std::uint8_t iChar) = 0;
    virtual void GetSel(std::int32_t& oStart, std::int32_t& oEnd) const = 0;
    virtual void SetSel(std::int32_t iStart, std::int32_t iEnd, bool iNoScroll) = 0;
    virtual void SelectAll();
    virtual void ReplaceSel(const zan_CString& iText, bool iCanUndo) = 0;
    [[nodiscard]] virtual std::int32_t GetLimitText() const = 0;
    virtual void LimitText(std::int32_t iCount) = 0;
    virtual zan_SPoint& GetScrollPosition(zan_SPoint& oPoint) const = 0;
    virtual void ScrollTo(const zan_SPoint& iPoint) = 0;
    virtual void ScrollCaret() = 0;
    [[nodiscard]] virtual std::int32_t CharFromPos(const zan_SPoint& iPoint) const = 0;
    virtual zan_SPoint& GetTextOffset(zan_SPoint& oPoint, std::int32_t) const;
    /// Renders characters iFirst..iLast into the rectangle; answers the first that did not fit.
    virtual std::int32_t Draw(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                              std::int32_t iLast) = 0;
    virtual bool CallDefaultProc(const zan_win_SMessage& iMessage, std::intptr_t& oResult) = 0;
    virtual bool HandleMouseMessage(const zan_win_SMessage& iMessage) = 0;
    /// Whether the clipboard holds text that Paste would insert.
    [[nodiscard]] virtual bool HasClipboardText() const = 0;
};

/// Installs how the default AdjustCursor sets the I-beam (the platform's cursor services).
void zan_SetIBeamCursorFunction(void (*iFunction)());
