// The view of a hypothesis test: its kind popup lists the registered hypothesis test kinds.
#pragma once

#include "zo_CStatView.h"

class zo_CStatTestView : public zo_CStatView {
public:
    using zo_CStatView::zo_CStatView;
    ~zo_CStatTestView() override;

    void FillKindPopup() override;
    void ShowCurrentKind() override;
};
