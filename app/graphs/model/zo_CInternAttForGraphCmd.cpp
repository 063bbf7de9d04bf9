/*
 * Carries out a drop in two stages. The constructor takes the collection, the name and the source
 * node out of the dropped stream, so DoIt no longer needs it; DoIt then changes the graph in one
 * or two deferred passes. The command is not undoable itself: the snapshot it posts beforehand
 * does that work.
 */
#include "zo_CInternAttForGraphCmd.h"

#include "zo_CGraph.h"
#include "zo_CGraphComponent.h"
#include "zo_CGraphContent.h"
#include "zo_CGraphLayout.h"
#include "zo_CPreserveGraphStateCmd.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CComponent.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "platform/zan_UWindowHelpers.h"

zo_CInternAttForGraphCmd::zo_CInternAttForGraphCmd(zan_MCommandOwner* iOwner, zan_CReadStream& ioDropped,
                                                   std::int32_t iPosition)
    : zo_CInternAttForGraphCmd(iOwner, ioDropped, iPosition, ModeFromKeys(zan_IsShiftKeyDown(), zan_IsControlKeyDown())) {}

zo_CInternAttForGraphCmd::zo_CInternAttForGraphCmd(zan_MCommandOwner* iOwner, zan_CReadStream& ioDropped,
                                                   std::int32_t iPosition, std::int32_t iNumericMode)
    : zan_CCommand(iOwner, 1, false, false), mPosition(iPosition), mNumericMode(iNumericMode) {
    zo_CAttributeFormat format;
    format.ReadFrom(ioDropped);
    // Without an entry the name stays empty, which DoIt takes as a request to clear the position.
    if (format.GetCount() <= 0)
        return;
    zo_CAttributeReference attribute;
    format.GetEntry(0, mCollectionRef, attribute);
    attribute.GetName(mName);
    if (auto* component = dynamic_cast<zo_CComponent*>(cdc_ResolveComponentRef(mCollectionRef)))
        mSourceNode = component->GetCaseData();
}

zo_CInternAttForGraphCmd::~zo_CInternAttForGraphCmd() = default;

std::int32_t zo_CInternAttForGraphCmd::ModeFromKeys(bool iShift, bool iControl) {
    if (iShift)
        return 1;
    return iControl ? 0 : -1;
}

bool zo_CInternAttForGraphCmd::PrivFindOtherPosition(const zo_CGraph& iGraph, const zo_CAttributeReference& iReference,
                                                     std::int32_t& oPosition) const {
    // A drop on the legend never moves anything, so an attribute can be on an axis and the legend
    // together.
    if (mPosition == 2)
        return false;
    // The legend is searched too: an attribute dropped on x that sits at position 2 gives 2. When
    // nothing matches, oPosition is left untouched.
    for (std::int32_t position = 0; position < 3; ++position) {
        if (position == mPosition)
            continue;
        zo_CAttributeReference there;
        iGraph.GetAttributeRef(position, there);
        if (there == iReference) {
            oPosition = position;
            return true;
        }
    }
    return false;
}

void zo_CInternAttForGraphCmd::DoIt() {
    auto* component = dynamic_cast<zo_CGraphComponent*>(GetOwner());
    if (!component || !component->GetGraphContent())
        return;
    zo_CGraphContent& content = *component->GetGraphContent();
    zo_CGraph& graph = *content.GetLayout().GetGraph();
    (new zo_CPreserveGraphStateCmd(GetOwner(), content, 704, 22, 23))->Post(true);

    zo_CAttributeReference dropped;
    // The attribute is looked up by name in the source node at this point. A name without a node,
    // or one not found, ends the command before the graph is changed.
    if (!mName.IsEmpty() && (!mSourceNode || !mSourceNode->FindAttribute(mName, dropped, true)))
        return;
    zo_CAttributeReference displaced;
    // Both the displaced attribute and the other position must be read before the placement
    // overwrites them. With Height on x and Weight on y, dropping Weight on x gives displaced
    // Height and other 1, so Height ends up on y.
    graph.GetAttributeRef(mPosition, displaced);
    std::int32_t other = -1;
    const bool moves = !mName.IsEmpty() && PrivFindOtherPosition(graph, dropped, other);

    graph.BeginDeferral();
    // The source is switched before the attribute is placed, inside the same deferral.
    content.SetSourceRef(mCollectionRef);
    if (mName.IsEmpty())
        graph.RemoveAttribute(mPosition);
    else
        graph.PlaceAttribute(dropped, mPosition, mNumericMode);
    graph.EndDeferral();

    if (moves) {
        // An empty name means the target position was free, so the old position is simply cleared.
        // Otherwise the displaced attribute is placed with mode -1, as the mode of the drop
        // applies to the dropped attribute alone.
        zan_CString displacedName;
        displaced.GetName(displacedName);
        graph.BeginDeferral();
        if (displacedName.IsEmpty())
            graph.RemoveAttribute(other);
        else
            graph.PlaceAttribute(displaced, other, -1);
        graph.EndDeferral();
    }
}
