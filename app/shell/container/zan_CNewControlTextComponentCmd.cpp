// zan_CNewControlTextComponentCmd: the undoable creation of a text that describes another component.
#include "zan_CNewControlTextComponentCmd.h"

#include "cdc_CComponentContainer.h"
#include "cdc_CFrameContainer.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/text/zan_CControlTextContent.h"
#include "platform/zan_USounds.h"

// Creates a component and its frame through the base command, then fills the new component with a
// prepared control text and the reference of the component it describes.
// zan_MakeNewControlTextCommand finds the document's containers from a view and hands them to the
// constructor; DoIt does the filling after the base step. The source is held as a reference value,
// and an empty one stands for no source.
zan_CNewControlTextComponentCmd::zan_CNewControlTextComponentCmd(
    zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents, cdc_CFrameContainer& ioFrames,
    std::uint32_t iClassCode, const zan_SRect& iRect, std::unique_ptr<zan_CControlText> iValue,
    const zan_CComponent* iSource)
    : zan_CNewComponentCommand(iOwner, ioComponents, ioFrames, iClassCode, iRect, 0),
      mSource(iSource != nullptr ? iSource->GetReference() : zan_CComponentReference()),
      mValue(std::move(iValue)) {}

zan_CNewControlTextComponentCmd::~zan_CNewControlTextComponentCmd() = default;

void zan_CNewControlTextComponentCmd::DoIt() {
    zan_CNewComponentCommand::DoIt();
    zan_CComponent* component = GetComponent();
    // Without a new component there is nothing to fill, and both the text and the source stay with
    // the command.
    if (component == nullptr)
        return;
    if (mValue) {
        if (auto* content = dynamic_cast<zan_CControlTextContent*>(component->GetContent()))
            content->SetControlText(std::move(mValue));
    }
    // The class code may name a kind that takes a control text but is no
    // zan_CControlTextComponent; the cast then gives null and no source is attached.
    if (!mSource.IsEmpty()) {
        if (auto* text = dynamic_cast<zan_CControlTextComponent*>(component))
            text->SetSourceReference(mSource);
    }
}

void zan_CNewControlTextComponentCmd::ShowNewFrame() {
    zan_CNewComponentCommand::ShowNewFrame();
    (void)zan_PlaySoundResource(kNewTextSound, false, false, false);
}

std::unique_ptr<zan_CNewControlTextComponentCmd>
zan_MakeNewControlTextCommand(const zan_CView& iView, const zan_SRect& iRect,
                              std::unique_ptr<zan_CControlText> iValue) {
    const zan_HWND window = zan_CNewComponentCommand::GetDocumentViewOf(iView.GetWindowHandle());
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    cdc_CFrameContainer* frames = zan_CNewComponentCommand::GetFrameContainerOf(iView.GetWindowHandle());
    cdc_CComponentContainer* components =
        face != nullptr && window != nullptr
            ? face->GetComponentContainer(face->GetDocumentKeyOfWindow(window))
            : nullptr;
    // iValue was taken by value, so the text is destroyed when no command is made.
    if (frames == nullptr || components == nullptr)
        return nullptr;
    return std::make_unique<zan_CNewControlTextComponentCmd>(
        iView.GetCommandOwner(), *components, *frames, zan_CControlTextComponent::kClassID, iRect,
        std::move(iValue), zan_GetComponentOfView(iView));
}
