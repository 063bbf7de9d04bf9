// The component of a hypothesis test.
#include "zo_CStatTestComponent.h"

#include "zo_CStatTestContent.h"
#include "zo_CStatTestFrame.h"

#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MComponentOwner.h"

// Makes the component of a hypothesis test, and from it the content and the frames that show it on
// the page.
zo_CStatTestComponent::zo_CStatTestComponent(zan_MComponentOwner* iOwner) : zo_CStatComponent(iOwner) {}

zo_CStatTestComponent::~zo_CStatTestComponent() = default;

std::unique_ptr<zan_CComponent> zo_CStatTestComponent::Create(const zan_CStorageSpec& iSpec)
{
    auto component = std::make_unique<zo_CStatTestComponent>(iSpec.GetOwner());
    component->InstallContent();
    return component;
}

std::unique_ptr<zan_CContent> zo_CStatTestComponent::CreateContent()
{
    // A component without an owner uses key 0, which the content passes on to its model as the
    // context.
    const uint32_t key = GetOwner() != nullptr ? GetOwner()->GetDocumentKey() : 0;
    return std::make_unique<zo_CStatTestContent>(key);
}

zan_CComponentFrame* zo_CStatTestComponent::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds)
{
    auto frame = std::make_unique<zo_CStatTestFrame>(*this, iWindow, iBounds);
    frame->RebuildContent();
    // Until here the unique_ptr would delete the frame if rebuilding threw; now the caller takes
    // it as a raw pointer.
    return frame.release();
}
