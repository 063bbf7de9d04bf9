// zo_CStackedFormulaView: the formulas of one formula list as a numbered column of function views.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CStackingSuperView.h"

#include <cstdint>

class zo_MFormulaListOwner;

/// One function view per formula of the owner's list, labelled with the label string, its number and
/// " = ", stacked from the top; rebuilt when the list's membership or the cases change, redrawn when a
/// formula changes. Exactly the view last clicked shows as selected. An empty list gives a column 0 high.
class zo_CStackedFormulaView : public zan_CStackingSuperView, public zan_MReceiver {
public:
    zo_CStackedFormulaView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId,
                           zo_MFormulaListOwner* iOwner, std::int32_t iListSelector);
    ~zo_CStackedFormulaView() override;

    /// Used by the next rebuild.
    void SetLabelString(std::int32_t iList, std::int32_t iItem);
    /// Makes the column again from the list: one view per formula, then one restack.
    void Rebuild();

    void CreateSubViews() override { Rebuild(); }
    bool SubViewExtentChanged(zan_CView* iView) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    zo_MFormulaListOwner* mOwner;
    std::int32_t mListSelector;
    std::int32_t mLabelList = -1;
    std::int32_t mLabelItem = -1;
    bool mRebuilding = false;
};
