// zo_CFormulaEditView: the view in which one formula is typed and edited in math notation.
#pragma once

#include "app/formula/zo_CFormula.h"

#include "app/formula_editor_library/ME_Window.h"

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/trackers/zan_CFeedbackTracker.h"
#include "framework/ui/views/zan_CView.h"
#include "framework/ui/zan_UiCodes.h"
#include "zo_FormulaEditorCodes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

class zan_CGraphicsContext;
class zan_CKeyEvent;
class zo_CFormulaFontSet;

/**
 * Owns a copy of the formula whose expression the editor library edits. Every key, character, command,
 * click and paint makes the formula current in the library with the editor's font set and a device
 * context, calls the library, and leaves the library as it was. Listeners hear `EDch` after every edit
 * or caret move, `EDac` when an edit is accepted (Enter, or the target lost after a change) and `EDde`
 * whenever the view stops being the target. Accepts no dropped data.
 */
class zo_CFormulaEditView : public zan_CView, public zan_MNotifier, public ME_Window {
public:
    static constexpr std::uint32_t kViewId = zan_FourCC("form");
    static constexpr std::uint32_t kChanged = zan_kEditTextChanged;
    static constexpr std::uint32_t kAccepted = zan_kEditAccepted;
    static constexpr std::uint32_t kDeselected = zo_kFormulaEditDeselectedCode;

    /// Framework modifier bits of key events.
    static constexpr std::uint32_t kShift = 4;
    static constexpr std::uint32_t kControl = 8;
    static constexpr std::uint32_t kAlt = 0x20;

    zo_CFormulaEditView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                        const zo_CFormula& iFormula, bool iShowFocusFrame);
    ~zo_CFormulaEditView() override;

    /// The normal font set while the plain text style has the default size, else the large one.
    [[nodiscard]] static zo_CFormulaFontSet& GetFontSet();
    /// The library's mask for a key: Ctrl 1, Shift 2, Alt 4, and 0x10 for a virtual-key code.
    [[nodiscard]] static std::uint32_t LibraryModifiers(std::uint32_t iModifiers, bool iVirtualKey);

    /// An empty formula clears the view's; no notification.
    void SetFormula(const zo_CFormula& iFormula);
    /// Completes a pending function name, then copies the edited expression into the formula.
    void GetFormula(zo_CFormula& oFormula);
    [[nodiscard]] const zo_CFormula& GetEditedFormula() const noexcept { return mFormula; }
    /// The view's own formula, for the edit commands that work on it in the library.
    [[nodiscard]] zo_CFormula& GetEditedFormula() noexcept { return mFormula; }
    [[nodiscard]] bool HasChangedSinceAccept() const noexcept { return mChangedSinceAccept; }
    [[nodiscard]] bool IsTarget() const noexcept { return mIsTarget; }
    /// Counts the editing operations (typing, commands, inserts), not caret moves or clicks.
    [[nodiscard]] std::uint32_t GetEditCount() const noexcept { return mEditCount; }

    // Editing operations: each marks the formula changed, repaints at once and sends `EDch`.
    void TypeKey(std::int32_t iKey, std::uint32_t iModifiers);
    void DoEditorCommand(std::int32_t iCode);
    void CompleteFunctionName();
    void TypeText(const zan_CString& iText);
    void InsertFunction(const zan_CString& iName);
    [[nodiscard]] bool HasSelection();
    /// Selects the whole expression and shows it; the formula is not changed.
    void SelectAll();

    [[nodiscard]] bool WantsTarget() const override { return IsVisible(); }
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    bool DoChar(zan_CKeyEvent& iEvent) override;
    void TargetGained(bool iSelectAll) override;
    void TargetLost() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;

    /// One step of a drag (view coordinates): moves the dragged selection or extends the selection.
    void TrackTo(const zan_SPoint& iPoint);

    // ME_Window: the caret is kept here and drawn by the next paint.
    [[nodiscard]] std::int32_t GetClientHeight() const override;
    [[nodiscard]] bool HasFocus() const override { return mIsTarget; }
    void ShowCaretAt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight) override;
    void DestroyCaret() override { mCaretShown = false; }
    [[nodiscard]] bool IsCaretShown() const noexcept { return mCaretShown; }
    /// Where the next paint draws the caret, in window coordinates.
    [[nodiscard]] zan_SRect GetCaretRect() const noexcept {
        return zan_SRect(mCaretX, mCaretY, mCaretX + std::max(mCaretWidth, 1), mCaretY + mCaretHeight);
    }

private:
    class CTracker : public zan_CFeedbackTracker {
    public:
        explicit CTracker(zo_CFormulaEditView& iView) : zan_CFeedbackTracker(iView, true, true, false), mView(iView) {}
        void DrawFeedback(zan_CCanvas& ioCanvas, const zan_SPoint& iAnchor, const zan_SPoint& iPoint,
                          bool iErase) override;

    private:
        zo_CFormulaEditView& mView;
    };

    /// Runs the work with a device context, the font set and the formula current in the library.
    template <class TWork> void PrivInLibrary(TWork iWork);
    /// The sequence shared by the editing operations around one library call.
    template <class TWork> void PrivEdit(TWork iWork);
    void PrivPassKeyOn(std::uint16_t iVirtualKey, std::uint32_t iModifiers);
    void PrivAccept();
    void PrivUpdateEditorBounds();
    void PrivRepaintNow();
    /// The library's key for a typed byte of UTF-8 text: ASCII as is, pi, root and en dash as their
    /// single-byte codes; -1 while a sequence is incomplete or for any other character.
    [[nodiscard]] std::int32_t PrivLibraryChar(std::uint8_t iByte);

    zo_CFormula mFormula;
    bool mDraggingSelection = false;
    bool mIsTarget = false;
    bool mChangedSinceAccept = false;
    bool mShowFocusFrame;
    bool mCaretShown = false;
    std::uint32_t mEditCount = 0;
    std::int32_t mCaretX = 0, mCaretY = 0, mCaretWidth = 0, mCaretHeight = 0;
    std::string mPendingText;
    std::unique_ptr<CTracker> mTracker;
};
