// zo_CFormulaBarView: the bar along a frame's bottom edge that shows a filter formula.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "app/formula/zo_FormulaCodes.h"

#include <memory>

class zo_CFormula;
class zo_CFormulaEditView;
class zo_MFormula;

/// A strip 20 high that shows a copy of a formula (a filter's) in math notation, or its caption word-wrapped
/// while the formula is empty. A double click sends Edit Formula (39032) to the bar's window. Editing in
/// place (BeginEditing, the edit-filter handler's command) shows an embedded formula edit view; the bar
/// passes on its `EDch`, takes its formula and passes on `EDac` once per acceptance, and ends the edit
/// with `EDde` when the edit view stops being the target.
class zo_CFormulaBarView : public zan_CSuperView, public zan_MNotifier, public zan_MReceiver {
public:
    /// The bar view's id.
    static constexpr std::uint32_t kViewId = zan_FourCC("FBVw");
    static constexpr std::uint16_t kEditFormulaCommand = zo_kCmdEditFormula;
    /// The formula pop-up: Edit, Cut, Copy, Paste and Clear Formula.
    static constexpr std::uint16_t kFormulaMenu = 2304;

    /// The two display flags are kept for the editor view the bar shows while editing: the first draws
    /// its focus frame.
    zo_CFormulaBarView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                       const zo_MFormula* iFormula, bool iFirstFlag, bool iSecondFlag);
    ~zo_CFormulaBarView() override;

    /// 20.
    [[nodiscard]] static double GetBarHeight() { return 20.0; }
    /// Takes a copy of the formula (none empties the bar), gives it to the edit view when there is one, and
    /// redraws; no notification.
    void SetFormula(const zo_MFormula* iFormula);
    /** Renames an identifier in the shown formula, as a renamed attribute does in the formula shown. */
    void RenameIdentifier(const zan_CString& iOldName, const zan_CString& iNewName);
    /// The formula shown (never null; empty without a filter).
    [[nodiscard]] const zo_CFormula* GetFormula() const noexcept { return mFormula.get(); }
    /// The text shown while the formula is empty.
    void SetCaption(const zan_CString& iCaption);
    [[nodiscard]] const zan_CString& GetCaption() const noexcept { return mCaption; }
    /// The formula's text form, or the caption while the formula is empty.
    [[nodiscard]] zan_CString GetShownText() const;

    /// Shows the edit view on the bar's formula and makes it the target.
    void BeginEditing();
    /// Hides the edit view; an edit in progress ends as losing the target ends it, the target going to
    /// the one the bar's frame chooses (to the bar outside a frame).
    void EndEditing();
    [[nodiscard]] bool IsEditing() const noexcept { return mEditing; }
    [[nodiscard]] zo_CFormulaEditView* GetEditView() const noexcept { return mEditView; }

    [[nodiscard]] bool WantsTarget() const override { return IsVisible(); }
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// Becomes the target first, so that the commands reach the bar's handlers.
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivMakeEditView();

    std::unique_ptr<zo_CFormula> mFormula;
    zo_CFormulaEditView* mEditView = nullptr; // a subview, made on the first edit
    zan_CString mCaption;
    bool mShowFocusFrame;
    bool mSecondFlag;
    bool mEditing = false;
};
