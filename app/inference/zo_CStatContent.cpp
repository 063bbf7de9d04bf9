// The content of a test or estimate component.
#include "zo_CStatContent.h"

#include "zo_CStatModel.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/shell/zo_CAttributeFormat.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/cdc_CContainerInterface.h"

#include <optional>
#include <stdexcept>

zo_CStatContent::zo_CStatContent(uint32_t iContext)
    : mContext(iContext), mNode(std::make_unique<zo_CStatTestNode>(iContext))
{
}

zo_CStatContent::~zo_CStatContent()
{
    mModel.reset();
    mNode.reset();
}

void zo_CStatContent::InstallModel(std::unique_ptr<zo_CStatModel> iModel, int32_t iNamePrefixItem)
{
    mModel = std::move(iModel);
    mModel->SetNode(mNode.get());
    mNode->SetNamePrefixItem(iNamePrefixItem);
}

zo_CCaseDataNode* zo_CStatContent::GetSourceNode() const
{
    return mNode->GetSource();
}

void zo_CStatContent::SourceChanged(const zan_CComponentReference& /*iOld*/, const zan_CComponentReference& iNew)
{
    zo_CCaseDataNode* collection = ResolveSourceCollection(iNew);
    if (collection == mNode->GetSource())
        return;
    // The test's distribution graph keeps its axes, the kind's or the user's, while the test's data change:
    // given its source again it would scale them to a function plot's defaults.
    std::optional<zo_CGraph::CRescaleHold> hold;
    zo_CGraphLayout* layout = mModel->GetGraphLayout();
    if (zo_CGraph* graph = layout != nullptr ? layout->GetGraph() : nullptr)
        hold.emplace(*graph);
    mNode->SetSource(collection);
    if (collection != nullptr && collection->HasRootSource())
        mModel->SetNode(mNode.get());
}

void zo_CStatContent::PostRestore(const zan_CStorageSpec& iSpec)
{
    if (iSpec.GetContextKind() == zan_CStorageSpec::kDocument) {
        zo_CContent::PostRestore(iSpec);
        // A state that names no source (the redo of its source's deletion) lets go of the collection the
        // node still follows: the source reference is set again only when it names one.
        if (GetSourceRef().GetComponentKey() == 0)
            SourceChanged(GetSourceRef(), GetSourceRef());
    }
    mModel->RefreshAfterRestore();
    RelinkDependentGraph();
}

void zo_CStatContent::AfterRestore()
{
    PostRestore(zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat));
}

void zo_CStatContent::RelinkDependentGraph() {
    const uint32_t document = GetComponentReference().GetDocumentKey();
    // No graph stays the empty reference, as a new content has it, so that it saves as it was read.
    const uint32_t graph = mDependentGraphRef.GetComponentKey();
    mDependentGraphRef = graph != 0 ? zan_CComponentReference(document, graph) : zan_CComponentReference();
    if (mDependentGraphRef.GetDocumentKey() == 0 || mDependentGraphRef.GetComponentKey() == 0)
        return;
    zan_CComponent* component = cdc_ResolveComponentRef(mDependentGraphRef);
    if (auto* graph = component != nullptr ? dynamic_cast<zo_CGraphContent*>(component->GetContent()) : nullptr)
        ReattachDependentGraph(*graph);
    else
        mModel->DetachGraphLayout();
}

void zo_CStatContent::WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const
{
    switch (iSpec.GetFormatCode()) {
    case zan_FourCC("Zdoc"):
        Write(ioStream);
        break;
    case zan_FourCC("DCar"):
    case zan_FourCC("Ztxt"):
        WriteDragAttribute(iSpec.GetFormatCode(), ioStream);
        break;
    default:
        break;
    }
}

void zo_CStatContent::ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec)
{
    if (iSpec.GetFormatCode() != zan_FourCC("Zdoc"))
        return;
    try {
        Read(ioStream);
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CStatContent: short record");
    }
}

void zo_CStatContent::WriteDragAttribute(uint32_t iFormat, zan_CWriteStream& ioStream) const
{
    zo_CAttributeReference attribute;
    mModel->GetPressedSlotAttribute(attribute);
    if (!attribute.IsResolved())
        return;
    zo_CAttributeFormat format;
    format.AddEntry(GetSourceRef(), attribute);
    if (iFormat == zo_CAttributeFormat::kFormatCode)
        format.WriteTo(ioStream);
    else
        format.GetText(ioStream);
}

void zo_CStatContent::AttachDependentGraph(zo_CGraphContent& ioGraph)
{
    ioGraph.SetSourceRef(GetComponentReference());
    mModel->SetGraphReference(ioGraph.GetComponentReference());
    mModel->AttachGraphLayout(&ioGraph.GetLayout());
    mDependentGraphRef = ioGraph.GetComponentReference();
}

void zo_CStatContent::ReattachDependentGraph(zo_CGraphContent& ioGraph)
{
    // Found again after a read or a restore, the graph keeps the bounds it was kept with: given its source
    // again it would scale its axes to a function plot's defaults.
    const zo_CGraph::CRescaleHold hold(*ioGraph.GetLayout().GetGraph());
    ioGraph.SetSourceRef(GetComponentReference());
    mModel->SetGraphReference(ioGraph.GetComponentReference());
    mModel->ReattachGraphLayout(&ioGraph.GetLayout());
    mDependentGraphRef = ioGraph.GetComponentReference();
}

int32_t zo_CStatContent::GetLevelSize() const
{
    return mNode->GetStreamedSize() + mModel->GetStreamedSize() + mDependentGraphRef.GetStreamedSize();
}

void zo_CStatContent::WriteLevel(zan_CWriteStream& ioStream) const
{
    mNode->Write(ioStream);
    mModel->Write(ioStream);
    mDependentGraphRef.Write(ioStream);
}

void zo_CStatContent::ReadLevel(zan_CReadStream& ioStream)
{
    try {
        mNode->Read(ioStream);
        mModel->Read(ioStream);
        zan_CComponentReference graph;
        graph.Read(ioStream);
        mDependentGraphRef = graph;
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CStatContent: short level");
    }
}
