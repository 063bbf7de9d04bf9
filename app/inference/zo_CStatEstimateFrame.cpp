// The frame of a parameter estimate on the page.
#include "zo_CStatEstimateFrame.h"

#include "zo_CStatEstimateView.h"
#include "zo_CStatContent.h"

// Supplies the estimate's view to the shared frame, which lays it out and connects it.
zo_CStatEstimateFrame::~zo_CStatEstimateFrame() = default;

std::unique_ptr<zan_CComponentFrame> zo_CStatEstimateFrame::Create(zan_HWND iWindow)
{
    return std::make_unique<zo_CStatEstimateFrame>(iWindow);
}

zo_CStatView* zo_CStatEstimateFrame::MakeStatView(const zan_SRect& iBounds)
{
    zo_CStatContent* content = GetStatContent();
    // A frame that has not found its component yet has neither content nor menu, so the view can
    // be given null for both.
    return new zo_CStatEstimateView(this, iBounds, kStatViewId, content != nullptr ? &content->GetModel() : nullptr,
                                GetMenu());
}
