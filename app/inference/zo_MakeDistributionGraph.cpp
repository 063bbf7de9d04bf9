// The new graph that "Show Test Statistic Distribution" places for a test.
#include "zo_MakeDistributionGraph.h"

#include "zo_CStatComponent.h"

#include "app/graphs/model/zo_CGraphContent.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "app/shell/components/zo_CComponentMaker.h"

#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"

#include <limits>

// Makes the graph from what two lookups give: the window of the frame leads to the container of
// frames, and the document key of the test leads to the container of components. A failed lookup
// ends the call with false before the maker is run. The link to the test comes last, once the new
// component is known to hold a graph.
bool zo_MakeDistributionGraph(zo_CStatComponent& ioComponent, zan_MEventHandler& ioFrame)
{
    auto* frame = dynamic_cast<zan_CComponentFrame*>(&ioFrame);
    if (frame == nullptr)
        return false;
    cdc_CFrameContainer* frames = cdc_GetFrameContainer(frame->GetWindowHandle());
    cdc_CComponentContainer* components =
        cdc_GetComponentContainer(ioComponent.GetReference().GetDocumentKey());
    // The cast of a null pointer gives null, so it can stand before the check of the three
    // pointers.
    auto* owner = dynamic_cast<zan_MCommandOwner*>(components);
    if (frames == nullptr || components == nullptr || owner == nullptr)
        return false;
    // NaN in both coordinates means that no position is asked for; only the size is fixed.
    constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    const zan_SRect rect = frames->NewFrameRect(zan_SPoint(kUnset, kUnset), zan_SPoint(250, 250), true);
    zo_CComponentMaker maker(owner, *components, *frames);
    zan_CComponent* graph = maker.MakeComponent(zo_CComponentMaker::kGraphCode, 2, rect, 0);
    auto* content = graph != nullptr ? dynamic_cast<zo_CGraphContent*>(graph->GetContent()) : nullptr;
    if (content == nullptr)
        return false;
    ioComponent.AttachDependentGraph(*content);
    return true;
}
