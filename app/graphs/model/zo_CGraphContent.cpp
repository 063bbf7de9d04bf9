/*
 * Holds a graph's filter and layout together and moves their state to and from a stream. Source
 * changes arrive as references, are resolved to collections and go to the layout, while the case
 * data handed out is the filter. GetLevelSize, WriteLevel and ReadLevel must agree on the same
 * records, and the last two on their order.
 */
#include "zo_CGraphContent.h"

#include "zo_CGraph.h"
#include "zo_CGraphLayout.h"

#include "app/data/cases/zo_CCaseDataFilter.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"

// The layout takes a raw pointer to the filter, so mFilter must stay declared before mLayout:
// members are built in declaration order.
zo_CGraphContent::zo_CGraphContent(std::uint32_t iDocumentKey)
    : mFilter(std::make_unique<zo_CCaseDataFilter>()),
      mLayout(std::make_unique<zo_CGraphLayout>(iDocumentKey, mFilter.get())) {}

zo_CGraphContent::~zo_CGraphContent() {
    // The layout goes first because it was given the filter's raw pointer.
    mLayout.reset();
    mFilter.reset();
}

zo_CCaseDataNode* zo_CGraphContent::GetNode() const {
    return mFilter.get();
}

zo_CCaseDataNode* zo_CGraphContent::GetSourceNode() const {
    return mFilter->NextSource(nullptr);
}

void zo_CGraphContent::SourceChanged(const zan_CComponentReference& iOld, const zan_CComponentReference& iNew) {
    zo_CCaseDataNode* before = ResolveSourceCollection(iOld);
    zo_CCaseDataNode* after = ResolveSourceCollection(iNew);
    // Two unresolved references compare equal as well; the null test lets that case through, so
    // the layout is still told that there is no collection.
    if (before != nullptr && before == after)
        return;
    SetSourceCollection(after);
}

void zo_CGraphContent::SetSourceCollection(zo_CCaseDataNode* iCollection) {
    mLayout->SetSource(iCollection);
}

void zo_CGraphContent::PostRestore(const zan_CStorageSpec& iSpec) {
    if (iSpec.GetContextKind() != zan_CStorageSpec::kDocument) {
        zan_CContent::PostRestore(iSpec);
        return;
    }
    // The graphs read keep their stored axis bounds, a zoom among them, while they find their source again.
    const zo_CGraph::CRescaleHold hold(*mLayout->GetGraph());
    // The hold lasts to the end of the function, so it covers ReattachPlots too.
    zo_CContent::PostRestore(iSpec);
    mLayout->ReattachPlots();
}

std::int32_t zo_CGraphContent::GetLevelSize() const {
    const zo_CGraph* residual = mLayout->GetResidualGraph();
    // The 1 is the residual flag byte, counted even when there is no residual graph.
    return mFilter->GetStreamedSize() + mLayout->GetGraph()->GetStreamedSize() + 1 +
           (residual ? residual->GetStreamedSize() : 0) + GetSourceRef().GetStreamedSize() +
           mLayout->GetStreamedSize();
}

void zo_CGraphContent::WriteLevel(zan_CWriteStream& ioStream) const {
    mFilter->Write(ioStream);
    mLayout->GetGraph()->Write(ioStream);
    const zo_CGraph* residual = mLayout->GetResidualGraph();
    ioStream.WriteBool(residual != nullptr);
    if (residual)
        residual->Write(ioStream);
    GetSourceRef().Write(ioStream);
    mLayout->Write(ioStream);
}

void zo_CGraphContent::ReadLevel(zan_CReadStream& ioStream) {
    // A restored state of another collection: the filter follows it before the graphs are read, since a
    // graph empties its placement while its source is detached.
    if (GetSourceRef().GetComponentKey() != 0) {
        const zan_CComponentReference stored(GetComponentReference().GetDocumentKey(),
                                             GetSourceRef().GetComponentKey());
        zo_CCaseDataNode* collection = CanSetSource(stored) ? ResolveSourceCollection(stored) : nullptr;
        // A refused or unresolved collection leaves the present source in place, and the present
        // one is not set a second time.
        if (collection && collection != GetSourceNode())
            SetSourceCollection(collection);
    } else if (GetSourceNode() != nullptr) {
        SetSourceCollection(nullptr); // a restored state from before the graph had a collection
    }
    mFilter->Read(ioStream);
    // Discarded before reading, so that a residual graph of the earlier state does not outlive a
    // record whose flag is 0.
    mLayout->DiscardResidualGraph();
    mLayout->GetGraph()->Read(ioStream);
    if (ioStream.ReadBool()) {
        if (!mLayout->HasResidualGraph())
            mLayout->CreateResidualGraph();
        mLayout->GetResidualGraph()->Read(ioStream);
    }
    ReadSourceReference(ioStream);
    mLayout->Read(ioStream);
}
