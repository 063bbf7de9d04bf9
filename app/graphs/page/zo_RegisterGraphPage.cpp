/*
 * Connects the graph page with the rest of the program in one call: it runs the registrations the
 * page builds on, gives the graph component its frame maker, enters the creators of component and
 * frame with the archivers under their class IDs, and lends the axis labels their rename prompt.
 */
#include "zo_RegisterGraphPage.h"

#include "zo_CGraphFrame.h"

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/collections/case_table/zo_UAttributeNaming.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"

#include <memory>

void zo_RegisterGraphPage() {
    // The initialiser of a function-local static runs only once, so further calls do nothing; the
    // stored value itself has no meaning.
    static const bool sRegistered = [] {
        zo_RegisterCollections();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        zo_RegisterGraphViews();
        zo_CGraphComponent::SetFrameMaker(
            [](zo_CGraphComponent& ioComponent, zan_HWND iWindow, const zan_SRect& iBounds) -> zan_CComponentFrame* {
                auto frame = std::make_unique<zo_CGraphFrame>(ioComponent, iWindow, iBounds);
                // The content is built while the unique_ptr still owns the frame, so an exception
                // here frees it; release then hands the frame to the caller.
                frame->RebuildContent();
                return frame.release();
            });
        cdc_CComponentArchiver::Get().Register(zo_CGraphComponent::kClassID, &zo_CGraphComponent::Create);
        cdc_CFrameArchiver::Get().Register(zo_CGraphFrame::kClassID, &zo_CGraphFrame::Create);
        // A double click on an axis label renames its attribute as the case table does.
        zo_CAxisWrapperView::SetRenamePrompt([](zan_CView& ioView, zan_MCommandOwner* iOwner,
                                                zo_CCaseDataNode& ioSource,
                                                const zo_CAttributeReference& iAttribute) {
            return zo_AskNameAndRenameAttribute(&ioView, iOwner, ioSource, iAttribute);
        });
        return true;
    }();
    (void)sRegistered;
}
