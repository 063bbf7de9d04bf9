// The view of a parameter estimate.
#include "zo_CStatEstimateView.h"

#include "zo_CStatKindRegistry.h"
#include "zo_CStatTest.h"

// Fills the kind popup with the registry's estimate names and shows the current kind from the same
// list those names are read from.
zo_CStatEstimateView::~zo_CStatEstimateView() = default;

void zo_CStatEstimateView::FillKindPopup()
{
    std::vector<zan_CString> names;
    zo_CStatKindRegistry::Get().ListEstimateNames(names);
    FillPopupWith(names);
}

void zo_CStatEstimateView::ShowCurrentKind()
{
    ShowKindOfList(zo_CStatTest::kEstimateKindList);
}
