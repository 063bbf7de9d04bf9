// The report view of tests and estimates.
#pragma once

#include "framework/ui/table/zan_CTableControlTextView.h"

/**
 * A table control text view whose formula value nuggets pop up "Change formula for value..." and whose
 * choice picks always post an undoable step. Editable nuggets show blue only with the colour preference.
 */
class zo_CControlTextView : public zan_CTableControlTextView {
public:
    using zan_CTableControlTextView::zan_CTableControlTextView;

    void ShowPopup(int32_t iPosition) override;
    [[nodiscard]] zan_SColor GetNuggetColor(const zan_CTextNugget& iNugget) const override;

protected:
    /** The application's colour preference. */
    [[nodiscard]] virtual bool UsesColor() const;
};
