// The component of a parameter estimate.
#include "zo_CStatEstimateComponent.h"

#include "zo_CStatEstimateContent.h"
#include "zo_CStatEstimateFrame.h"

#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MComponentOwner.h"

// Makes the parts of a parameter estimate: the component with its content installed, the content
// itself and the frames that show it.
zo_CStatEstimateComponent::zo_CStatEstimateComponent(zan_MComponentOwner* iOwner) : zo_CStatComponent(iOwner) {}

zo_CStatEstimateComponent::~zo_CStatEstimateComponent() = default;

std::unique_ptr<zan_CComponent> zo_CStatEstimateComponent::Create(const zan_CStorageSpec& iSpec)
{
    auto component = std::make_unique<zo_CStatEstimateComponent>(iSpec.GetOwner());
    component->InstallContent();
    return component;
}

std::unique_ptr<zan_CContent> zo_CStatEstimateComponent::CreateContent()
{
    // A component without an owner gets key 0, which the content passes on to its node's base and
    // its model as the context.
    const uint32_t key = GetOwner() != nullptr ? GetOwner()->GetDocumentKey() : 0;
    return std::make_unique<zo_CStatEstimateContent>(key);
}

zan_CComponentFrame* zo_CStatEstimateComponent::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds)
{
    auto frame = std::make_unique<zo_CStatEstimateFrame>(*this, iWindow, iBounds);
    // The frame is fully constructed here, so virtual calls reach the overrides of
    // zo_CStatEstimateFrame, which they would not from the base constructor.
    frame->RebuildContent();
    return frame.release();
}
