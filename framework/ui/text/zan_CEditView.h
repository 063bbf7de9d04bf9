// zan_CEditView: the framework's editable text field, bound to a native control through a helper.
#pragma once

#include "zan_CEditViewHelper.h"
#include "framework/ui/views/zan_CView.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_MEditingLevelOwner.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_CoreCodes.h"

#include <cstdint>
#include <memory>
#include <optional>

class zan_CKeyEvent;
class zan_CMenuEvent;
class zan_CPopupMenu;

// Edit flags.
inline constexpr std::uint16_t zan_kEditFramed = 0x01;
inline constexpr std::uint16_t zan_kEditReadOnly = 0x02;
inline constexpr std::uint16_t zan_kEditAcceptsReturn = 0x04;
inline constexpr std::uint16_t zan_kEditAutoScroll = 0x08;
inline constexpr std::uint16_t zan_kEditVerticalScrollBar = 0x10;
inline constexpr std::uint16_t zan_kEditHorizontalScrollBar = 0x20;

/// An editable text field: a view whose text, selection and caret live in a native control reached only
/// through its helper (made by `CreateHelper`, which the concrete subclasses answer). An edit runs from
/// `TargetGained` to a commit (`EDac` when the text changed, `EDcn` when not) or a cancel (the old text
/// comes back). A transient edit is bracketed in the undo history by a marker, so that its typing can be
/// undone only while it lasts. Typing and the Edit menu's Cut, Copy, Paste and Clear become undoable
/// commands posted through the view's command owner. The view owns its helper.
class zan_CEditView : public zan_CView,
                      public zan_MNotifier,
                      public zan_MReceiver,
                      public zan_MEditingLevelOwner {
public:
    /// Sets the selection-change-ignored flag for its lifetime.
    class CDisableSelChange {
    public:
        explicit CDisableSelChange(zan_CEditView* iView) : mView(iView) {
            mView->mSelectionChangeIgnored = true;
        }
        ~CDisableSelChange() { mView->mSelectionChangeIgnored = false; }
        CDisableSelChange(const CDisableSelChange&) = delete;
        CDisableSelChange& operator=(const CDisableSelChange&) = delete;

    private:
        zan_CEditView* mView;
    };

    zan_CEditView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                  std::int16_t iMaxLength, std::uint16_t iEditFlags);
    ~zan_CEditView() override;

    // View behaviour.
    [[nodiscard]] bool WantsTarget() const override { return IsVisible(); }
    [[nodiscard]] bool CanBecomeTarget() const override { return true; }
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iActive) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    bool DoChar(zan_CKeyEvent& iEvent) override;
    /// Shows the edit context menu at the click and runs the chosen command.
    bool DoContextMenu(zan_CMouseEvent& iEvent) override;
    /// The edit context menu (menu resource 768): Cut, Copy, Paste, Clear, Select All.
    [[nodiscard]] virtual std::unique_ptr<zan_CPopupMenu> GetContextMenu(const zan_CMouseEvent& iEvent);
    void TargetGained(bool iSelectAll) override;
    void TargetLost() override;
    void SetShown(bool iShown) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    bool AdjustCursor(const zan_SPoint&) override { return mHelper->AdjustCursor(); }
    void OriginChanged(const zan_SPoint&) override { UpdateControlFrame(); }
    void SizeChanged(const zan_SPoint&) override;
    void VisibilityChanged(bool iShown) override;
    void WindowPositionChanged() override { UpdateControlFrame(); }
    void TransformChanged() override;

    // Receiver.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] virtual bool IsFramed() const { return (mEditFlags & zan_kEditFramed) != 0; }
    [[nodiscard]] virtual bool IsAutoScroll() const { return (mEditFlags & zan_kEditAutoScroll) != 0; }
    [[nodiscard]] virtual bool IsReadOnly() const { return (mEditFlags & zan_kEditReadOnly) != 0; }
    [[nodiscard]] virtual std::uint16_t GetEditFlags() const { return mEditFlags; }
    virtual void GetText(zan_CString& oText) const;
    [[nodiscard]] virtual std::int32_t GetTextLength() const;
    /// The characters of the text from 33 to 126.
    [[nodiscard]] virtual std::int32_t CountVisibleCharacters() const;
    virtual void GetScrollPosition(zan_SPoint& oPoint) const;
    /// The content extent: the view's width and the text's height.
    virtual void UpdateContentSize();
    [[nodiscard]] virtual zan_HWND GetControlHandle() const { return mHelper->GetControlHandle(); }
    [[nodiscard]] virtual zan_HWND GetControlWindow() const { return mHelper->GetWindowHandle(); }
    /// On `EDsc`, unless selection changes are ignored, passes the selection to `SelectionChanged`.
    virtual void HandleNotification(zan_CNotification& ioNotification);
    /// Makes and posts the text command of an Edit menu command; answers whether it made one.
    virtual bool DoEditCommand(std::uint16_t iCommandId);
    virtual void SetText(const zan_CString& iText);
    virtual void ClearText();
    virtual void InsertTextAt(const zan_CString& iText, std::int16_t iPosition);
    virtual void SetTextStyle(const zan_STextStyle& iStyle);
    virtual void GetTextStyle(zan_STextStyle& oStyle) const;
    /// After every change of the text: by the user, a run of typing posts one typing command.
    virtual void TextChanged(bool iByUser);
    virtual void CommitEditing();
    virtual void CancelEditing();
    /// Undo past the edit cancels it, as Escape does, also while the focus is elsewhere.
    void CancelEditingLevel() override { CancelEditing(); }
    virtual void Recalculate() { mHelper->Recalculate(); }
    virtual void GetSelectedText(zan_CString& oText) const;
    virtual void GetSelection(std::int32_t& oStart, std::int32_t& oEnd) const;
    virtual void ReplaceSelection(const zan_CString& iText);
    virtual void SetSelection(std::int32_t iStart, std::int32_t iEnd);
    virtual void SelectAll();
    virtual void SelectionChanged(std::int32_t, std::int32_t) {}
    virtual bool Idle(std::int32_t);
    [[nodiscard]] virtual bool IsControlReady() const { return mControlReady; }
    virtual void DrawContent(zan_CCanvas& ioCanvas);
    virtual void UpdateControlFrame();
    virtual void SetMargins(const zan_SRect& iMargins);
    virtual void MenuUpdateHook(bool) {}
    [[nodiscard]] virtual bool HasRoomFor(std::int32_t iCount) const;
    virtual void CreateControl(const zan_CString& iText, const zan_STextStyle& iStyle,
                               const zan_CTextAlignment& iAlignment, std::uint16_t iEditFlags);
    [[nodiscard]] virtual std::unique_ptr<zan_CEditViewHelper>
    CreateHelper(const zan_SRect& iControlRect, const zan_CString& iText, const zan_STextStyle& iStyle,
                 const zan_CTextAlignment& iAlignment, std::uint16_t iEditFlags) = 0;

    [[nodiscard]] zan_CEditViewHelper* GetHelper() noexcept { return mHelper.get(); }
    [[nodiscard]] const zan_CEditViewHelper* GetHelper() const noexcept { return mHelper.get(); }
    [[nodiscard]] zan_SRect GetControlFrame() const;
    void GetMargins(zan_SRect& oMargins) const { oMargins = mMargins; }
    /// The view's transform offset follows the control's scroll position.
    void TakeScrollFromControl();

    [[nodiscard]] bool IsTransientEdit() const noexcept { return mTransientEdit; }
    void SetTransientEdit(bool iTransient) noexcept { mTransientEdit = iTransient; }
    [[nodiscard]] bool IsEditing() const noexcept { return mSavedText.has_value(); }
    void SetControlReady(bool iReady) noexcept { mControlReady = iReady; }
    /// Ends the run of typing, so that the next typed change is a new undoable action.
    void EndTypingRun() noexcept { mTyping = false; }

private:
    void PrivDeleteRange(bool iBackward);
    /// Before a change by the user: the text as it is, which a new run of typing starts from.
    zan_CString PrivTextBeforeChange();
    /// After it: a change that left the text as it was (a key refused at the length limit) is no typing.
    void PrivChangedByUser(const zan_CString& iBefore);

    std::optional<zan_CString> mSavedText;
    zan_CString mRunStartText;
    std::uint16_t mEditFlags;
    std::optional<zan_STextStyle> mTextStyle;
    std::int32_t mMaxLength;
    zan_SRect mMargins;
    bool mTyping = false;
    bool mEditEnded = false;
    bool mSelectionChangeIgnored = false;
    bool mControlReady = false;
    bool mTransientEdit = true;
    std::unique_ptr<zan_CEditViewHelper> mHelper;
};
