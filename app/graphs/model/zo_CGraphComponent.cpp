/*
 * Ties a graph's content to the document around it: InstallContent finds the typed content and
 * listens to its main graph, and ReceiveNotification turns what that graph reports into a
 * broadcast or an undo snapshot. Source requests are passed on to the content. mContent stays null
 * until InstallContent succeeds, so the methods that need it test it first and otherwise do
 * nothing or answer null.
 */
#include "zo_CGraphComponent.h"

#include "zo_CGraph.h"
#include "zo_CGraphContent.h"
#include "zo_CGraphLayout.h"
#include "zo_CPreserveGraphStateCmd.h"

#include "app/data/cases/zo_CCaseDataFilter.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MComponentOwner.h"
#include "framework/core/zan_CoreCodes.h"

zo_CGraphComponent::zo_CGraphComponent(zan_MComponentOwner* iOwner) : zo_CComponent(iOwner) {}

zo_CGraphComponent::~zo_CGraphComponent() {
    StopListeningToAllNotifiers();
}

std::unique_ptr<zan_CComponent> zo_CGraphComponent::Create(const zan_CStorageSpec& iSpec) {
    auto component = std::make_unique<zo_CGraphComponent>(iSpec.GetOwner());
    component->InstallContent();
    return component;
}

void zo_CGraphComponent::InstallContent() {
    InstallHelper();
    // A content of another class leaves mContent null, and the component then listens to nothing.
    mContent = dynamic_cast<zo_CGraphContent*>(GetContent());
    if (!mContent)
        return;
    zo_CGraph& graph = *mContent->GetLayout().GetGraph();
    ListenTo(graph, zo_kGraphKindUpdatedCode);
    ListenTo(graph, zo_kGraphAttributeGoneCode);
}

std::unique_ptr<zan_CContent> zo_CGraphComponent::CreateContent() {
    // Without an owner the content gets document key 0.
    const std::uint32_t key = GetOwner() != nullptr ? GetOwner()->GetDocumentKey() : 0;
    return std::make_unique<zo_CGraphContent>(key);
}

zo_CGraphComponent::FrameMaker& zo_CGraphComponent::PrivFrameMaker() {
    // Built on first use, so a maker can be set even during static initialisation; one maker
    // serves every graph component.
    static FrameMaker sMaker;
    return sMaker;
}

void zo_CGraphComponent::SetFrameMaker(FrameMaker iMaker) {
    PrivFrameMaker() = std::move(iMaker);
}

zan_CComponentFrame* zo_CGraphComponent::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) {
    const FrameMaker& maker = PrivFrameMaker();
    // An empty std::function would throw when called, hence the test.
    return maker ? maker(*this, iWindow, iBounds) : nullptr;
}

zo_CCaseDataNode* zo_CGraphComponent::GetSourceNode() const {
    return mContent ? mContent->GetSourceNode() : nullptr;
}

void zo_CGraphComponent::SetSourceRef(const zan_CComponentReference& iReference) {
    if (mContent)
        mContent->SetSourceRef(iReference);
}

void zo_CGraphComponent::SourceDeleting() {
    if (!mContent)
        return;
    (new zo_CPreserveGraphStateCmd(this, *mContent, 0, -1, -1))->Post(true);
    // Emptied only after the command is posted, so that the snapshot is taken while the graph
    // still has its source.
    mContent->SetSourceRef(zan_CComponentReference());
    // A test's distribution graph keeps the test's labels and axes only while the test is there: the
    // document then saves the labels a reading gives again.
    mContent->GetLayout().GetGraph()->ReleaseAxisLabels();
    mContent->GetLayout().GetGraph()->KeepAxes(false);
}

void zo_CGraphComponent::SelfDeleting() {
    DeleteControlTextComponent();
}

zo_CCaseDataNode* zo_CGraphComponent::GetCaseData() const {
    // Answers the graph's own filter, whereas GetSourceNode answers the collection feeding it.
    return mContent ? &mContent->GetCaseClient() : nullptr;
}

void zo_CGraphComponent::ReceiveNotification(zan_CNotification& ioNotification) {
    if (!mContent)
        return;
    switch (ioNotification.GetCode()) {
    case zo_kGraphKindUpdatedCode:
        BroadcastCode(zan_kComponentChangedCode);
        break;
    case zo_kGraphAttributeGoneCode:
        (new zo_CPreserveGraphStateCmd(this, *mContent, 0, -1, -1))->PostMarked(true);
        break;
    default:
        break;
    }
}
