// zan_CControlTextView: the rich edit view that shows a control text and edits its nuggets in place.
#pragma once

#include "zan_CRichEditView.h"

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SColor.h"

#include <cstdint>
#include <optional>
#include <vector>

class zan_CControlText;
class zan_CTextNugget;

/// Shows the nuggets of a control text one after the other, editable value nuggets in blue, value
/// nuggets bold. The control itself is read-only: typing, Backspace and Delete change only the current
/// editable nugget's text (positions stay inside it), a click on an editable nugget makes it current, a
/// click on a nugget with choices pops them up, Tab and Shift+Tab go to the next tab stop, Return
/// commits, Escape puts back the text the nugget had when it became current. A commit goes through the
/// control text (an undoable change-text-nugget command). The view neither owns nor outlives the text it
/// shows: the text's death unbinds it.
class zan_CControlTextView : public zan_CRichEditView {
public:
    zan_CControlTextView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, const zan_CString& iText,
                         const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                         std::uint32_t iId, std::int16_t iMaxLength, std::uint16_t iEditFlags);
    ~zan_CControlTextView() override;

    /// Binds the text (none unbinds), gives it the view's command owner when the view has one, and with
    /// iRefresh shows it at once.
    void SetControlText(zan_CControlText* iText, bool iRefresh);
    [[nodiscard]] zan_CControlText* GetControlText() const noexcept { return mText; }

    /// Blue (0, 0, 255) for an editable value nugget, black otherwise.
    [[nodiscard]] virtual zan_SColor GetNuggetColor(const zan_CTextNugget& iNugget) const;
    /// 1 (bold) for a displayed value nugget (mode 0 or 1), else 0.
    [[nodiscard]] virtual std::int32_t GetNuggetFaceStyle(const zan_CTextNugget& iNugget);
    /// Appends the nugget's display text in its colour and face style, and leaves it selected.
    virtual void InsertNugget(zan_CTextNugget& iNugget);
    /// Shows every nugget again, keeping the selection.
    virtual void RebuildText();

    /// The reaction to a click at a control position: a single click on a nugget with choices pops them
    /// up; a click on an editable nugget makes it current with the caret at the position; a click
    /// elsewhere ends the current edit.
    void ClickAt(std::int32_t iPosition, std::uint16_t iClickCount);
    /// Pops up the choices of the nugget at the position and takes the chosen one.
    virtual void ShowPopup(std::int32_t iPosition);
    /// Shows the choices at the click being handled (without one, below the view's left edge) and answers
    /// the chosen one, from 1; 0 when none was chosen.
    [[nodiscard]] virtual std::int32_t TrackPopup(const std::vector<zan_CString>& iChoices);

    /// Makes the nugget current (its text remembered for Escape) and puts the caret at the offset into
    /// its text; the previous current nugget is committed first.
    void BeginNuggetEdit(zan_CTextNugget* iNugget, std::int32_t iOffset);
    /// Commits the current nugget when it was changed (or, without iCommit, only forgets it).
    void EndNuggetEdit(bool iCommit);
    /// Puts back the text the current nugget had when it became current.
    void RevertNuggetEdit();
    [[nodiscard]] zan_CTextNugget* GetEditNugget() const noexcept { return mEditNugget; }
    /// Where the nugget's display text starts in the control (UTF-8 bytes, a line break as two); -1 when
    /// it is not shown.
    [[nodiscard]] std::int32_t GetNuggetPosition(const zan_CTextNugget* iNugget) const;
    /// The nugget shown at the control position, with the position's offset into its display text.
    [[nodiscard]] zan_CTextNugget* NuggetAtPosition(std::int32_t iPosition, std::int32_t* oOffset) const;

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool DoMouseUp(zan_CMouseEvent& iEvent) override;
    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    bool DoChar(zan_CKeyEvent& iEvent) override;
    void TargetLost() override;
    /// A caret the user moves out of the current nugget commits it; moved into an editable nugget, it
    /// makes that one current.
    void SelectionChanged(std::int32_t iStart, std::int32_t iEnd) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    /// Replaces iCount bytes at the caret (backwards when iBackward) inside the current nugget's text.
    void PrivEditAtCaret(const zan_CString& iText, std::int32_t iDeleteCount, bool iBackward);
    void PrivPlaceCaret(std::int32_t iTextOffset);
    void PrivMoveToTabStop(bool iBackwards);

    zan_CControlText* mText = nullptr;
    zan_CTextNugget* mEditNugget = nullptr;
    zan_CString mEnteredText;
    zan_CString mPendingChar;
    std::int32_t mPendingLength = 0;
    bool mRebuilding = false;
    bool mPlacingCaret = false;
    bool mRebuildDue = false;
    std::uint16_t mPendingClicks = 0;
    /// The point of the click being handled, in the window's client coordinates.
    std::optional<zan_SPoint> mClickPoint;
};
