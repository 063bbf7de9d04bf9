// The frame of a hypothesis test on the page.
#include "zo_CStatTestFrame.h"

#include "zo_CStatTestView.h"
#include "zo_CStatContent.h"

// Makes the frame of a hypothesis test and the view inside it.
zo_CStatTestFrame::~zo_CStatTestFrame() = default;

std::unique_ptr<zan_CComponentFrame> zo_CStatTestFrame::Create(zan_HWND iWindow)
{
    return std::make_unique<zo_CStatTestFrame>(iWindow);
}

zo_CStatView* zo_CStatTestFrame::MakeStatView(const zan_SRect& iBounds)
{
    zo_CStatContent* content = GetStatContent();
    // A frame without content still gets a view, over a null model, so the view must accept one.
    return new zo_CStatTestView(this, iBounds, kStatViewId, content != nullptr ? &content->GetModel() : nullptr,
                                GetMenu());
}
