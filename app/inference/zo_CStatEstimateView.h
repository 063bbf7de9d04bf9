// The view of a parameter estimate: its kind popup lists the registered parameter estimate kinds.
#pragma once

#include "zo_CStatView.h"

class zo_CStatEstimateView : public zo_CStatView {
public:
    using zo_CStatView::zo_CStatView;
    ~zo_CStatEstimateView() override;

    void FillKindPopup() override;
    void ShowCurrentKind() override;
};
