// The view of the empty plot.
#include "zo_CNullPlotView.h"

#include "app/graphs/views/axes/zo_CAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"

#include "framework/core/zan_CStringList.h"

// Puts the prompt from a string list on the axis it is given, without passing the view to the base
// class.
void zo_CNullPlotView::SetPrimaryAxisView(zo_CAxisView* iView) {
    if (iView == nullptr || iView->GetAxis() == nullptr)
        return;
    zan_CString text;
    zan_CStringList(1476).GetItem(0, text);
    iView->GetAxis()->SetLabel(text);
}
