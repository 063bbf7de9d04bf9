// The formula editor window as the editor of formula values.
#pragma once

#include "zo_MFormulaValueEditor.h"

#include "framework/core/zan_MReceiver.h"

/**
 * Edits a formula value's formula in the non-modal formula editor window: Apply and OK hand the window's
 * formula on, the close box accepts and Cancel keeps the last applied formula. The window's owner is the
 * top-level window of the view it is opened from.
 */
class zo_CFormulaWindowValueEditor : public zo_MFormulaValueEditor, public zan_MReceiver {
public:
    bool EditFormula(const zan_CView* iFrom, zo_CFormula& ioFormula, const zan_CString& iTitle,
                     const std::function<void(const zo_CFormula&)>& iApply) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /** The one the program installs at start-up. */
    [[nodiscard]] static zo_CFormulaWindowValueEditor& Get();

private:
    const std::function<void(const zo_CFormula&)>* mApply = nullptr;
};
