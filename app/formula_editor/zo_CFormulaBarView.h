// zo_CFormulaBarView: the bar along a frame's bottom edge that shows a filter formula.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/zan_CView.h"

#include <memory>

class zo_MFormula;

/// A strip 20 high that shows a copy of a formula (a filter's) as text, or its caption while the formula
/// is empty. Editing the formula in the bar begins with BeginEditing (the edit-filter handler's command).
class zo_CFormulaBarView : public zan_CView {
public:
    /// The bar view's id.
    static constexpr std::uint32_t kViewId = zan_FourCC("FBVw");

    /// The two display flags are kept for the editor view the bar shows while editing.
    zo_CFormulaBarView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                       const zo_MFormula* iFormula, bool iFirstFlag, bool iSecondFlag);
    ~zo_CFormulaBarView() override;

    /// 20.
    [[nodiscard]] static double GetBarHeight() { return 20.0; }
    /// Takes a copy of the formula (none empties the bar) and redraws.
    void SetFormula(const zo_MFormula* iFormula);
    [[nodiscard]] const zo_MFormula* GetFormula() const noexcept { return mFormula.get(); }
    /// The text shown while the formula is empty.
    void SetCaption(const zan_CString& iCaption);
    [[nodiscard]] const zan_CString& GetCaption() const noexcept { return mCaption; }
    /// The formula's text, or the caption while the formula is empty.
    [[nodiscard]] zan_CString GetShownText() const;

    void BeginEditing();
    void EndEditing();
    [[nodiscard]] bool IsEditing() const noexcept { return mEditing; }

    [[nodiscard]] bool WantsTarget() const override { return true; }
    void Draw(zan_CCanvas& ioCanvas) override;

private:
    std::unique_ptr<zo_MFormula> mFormula;
    zan_CString mCaption;
    bool mFirstFlag;
    bool mSecondFlag;
    bool mEditing = false;
};
