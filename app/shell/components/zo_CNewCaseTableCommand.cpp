// zo_CNewCaseTableCommand: a new case table, showing the collection whose frame is current.
#include "zo_CNewCaseTableCommand.h"

#include "app/shell/documents/zo_CContent.h"
#include "zo_SComponentDialogs.h"

#include "app/shell/container/cdc_CFrameContainer.h"
#include "framework/core/zan_CComponent.h"
#include "framework/ui/zan_CComponentFrame.h"

namespace {

constexpr std::uint32_t kCollectionCode = zan_FourCC("DCol");

} // namespace

zo_CNewCaseTableCommand::zo_CNewCaseTableCommand(zan_MCommandOwner* iOwner,
                                                 cdc_CComponentContainer& ioComponents,
                                                 cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode,
                                                 std::int16_t iKind, const zan_SRect& iRect)
    : zo_CNewComponentCommand(iOwner, ioComponents, ioFrames, iClassCode, iKind, iRect, 0) {
    const zan_CComponentFrame* current = ioFrames.GetCurrentFrame();
    const zan_CComponent* component = current != nullptr ? current->GetContainerEntry() : nullptr;
    if (component != nullptr && component->GetArchiveID() == kCollectionCode)
        component->GetReference(mSource);
}

zo_CNewCaseTableCommand::~zo_CNewCaseTableCommand() = default;

void zo_CNewCaseTableCommand::ShowNewFrame() {
    zo_CNewComponentCommand::ShowNewFrame();
    if (mSource.IsEmpty() || GetComponent() == nullptr)
        return;
    if (auto* content = dynamic_cast<zo_CContent*>(GetComponent()->GetContent()))
        content->SetSourceRef(mSource);
    zo_GetComponentDialogs().mPlaySound(kAttachSound);
}
