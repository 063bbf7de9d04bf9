// The view of a hypothesis test.
#include "zo_CStatTestView.h"

#include "zo_CStatKindRegistry.h"
#include "zo_CStatTest.h"

zo_CStatTestView::~zo_CStatTestView() = default;

void zo_CStatTestView::FillKindPopup()
{
    std::vector<zan_CString> names;
    zo_CStatKindRegistry::Get().ListTestNames(names);
    FillPopupWith(names);
}

void zo_CStatTestView::ShowCurrentKind()
{
    // The shown name is looked up by the kind's index in the test list, not among the popup's
    // items.
    ShowKindOfList(zo_CStatTest::kTestKindList);
}
