// zo_CNewDerivedCollectionCmd: the undoable creation of a collection computed from a frame's component.
#include "zo_CNewDerivedCollectionCmd.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionOrigin.h"
#include "app/collections/zo_CInspectorModel.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"

#include <limits>
#include <stdexcept>

namespace {

// Creates a collection whose cases come from an origin that a subclass supplies through
// MakeOrigin. The constructor finds the document's containers from the source frame's window and
// keeps a link to that frame; CreateComponent installs the new origin in the collection's content.
// Starting the origin is a separate step, taken after the inherited DoIt but before the inherited
// RedoIt, while UndoIt clears the source reference before the inherited undo.
constexpr std::uint16_t kCreatedSound = 257;
constexpr std::int32_t kOriginTab = 4;
const zan_SRect kCollectionRect(0, 0, 60, 56);

cdc_CFrameContainer* PrivFrames(zan_HWND iWindow) {
    cdc_CFrameContainer* frames = zan_CNewComponentCommand::GetFrameContainerOf(iWindow);
    return frames != nullptr ? frames : cdc_GetFrameContainer(iWindow);
}

cdc_CComponentContainer* PrivComponents(zan_HWND iWindow) {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    return face != nullptr ? cdc_GetComponentContainer(face->GetDocumentKeyOfWindow(iWindow)) : nullptr;
}

zan_SRect PrivRect(zan_HWND iWindow) {
    // As a new component from the Insert menu: at the first free place of the page, never over the frames
    // already there.
    const cdc_CFrameContainer* frames = PrivFrames(iWindow);
    // C++ leaves the order of constructor arguments open, so this may run before PrivChecked has
    // tested the same lookup; it therefore copes with null itself.
    if (frames == nullptr)
        return kCollectionRect;
    // NaN stands for a coordinate left open, which zero could not do, being a real position.
    constexpr double kAuto = std::numeric_limits<double>::quiet_NaN();
    return frames->NewFrameRect(zan_SPoint(kAuto, kAuto),
                                zan_SPoint(kCollectionRect.Width(), kCollectionRect.Height()), false);
}

// Lets the constructor's initializer list throw before a null pointer is turned into a reference
// for the base class.
template <class T> T& PrivChecked(T* iPointer) {
    if (iPointer == nullptr)
        throw std::logic_error("zo_CNewDerivedCollectionCmd: the frame shows no document page");
    return *iPointer;
}

} // namespace

// Makes the same two lookups as the constructor, so while this holds neither PrivChecked call
// throws.
bool zo_CNewDerivedCollectionCmd::CanMake(const zan_CComponentFrame& iSourceFrame) {
    const zan_HWND window = iSourceFrame.GetWindowHandle();
    return PrivFrames(window) != nullptr && PrivComponents(window) != nullptr;
}

zo_CNewDerivedCollectionCmd::zo_CNewDerivedCollectionCmd(const zan_CComponentFrame& iSourceFrame)
    : zo_CNewCollectionCommand(iSourceFrame.GetCommandOwner(),
                               PrivChecked(PrivComponents(iSourceFrame.GetWindowHandle())),
                               PrivChecked(PrivFrames(iSourceFrame.GetWindowHandle())),
                               PrivRect(iSourceFrame.GetWindowHandle()), kCollapseFlag) {
    mSourceLink.Set(&iSourceFrame);
}

zo_CNewDerivedCollectionCmd::~zo_CNewDerivedCollectionCmd() = default;

std::unique_ptr<zan_CComponent> zo_CNewDerivedCollectionCmd::CreateComponent(std::uint32_t iClassCode,
                                                                             const zan_CStorageSpec& iSpec) {
    std::unique_ptr<zan_CComponent> made = zo_CNewCollectionCommand::CreateComponent(iClassCode, iSpec);
    auto* component = dynamic_cast<zo_CCollectionComponent*>(made.get());
    zo_CCollectionContent* content = component != nullptr ? component->GetCollectionContent() : nullptr;
    // A component of another class, or one without content, is handed back without an origin.
    if (content == nullptr)
        return made;
    // MakeOrigin must not return null: the result is used at once without a test.
    std::unique_ptr<zo_CCollectionOrigin> origin = MakeOrigin(GetSourceReference(), content->GetCollection());
    if (origin->HasPanels())
        content->GetInspectorModel().SetTab(kOriginTab);
    // The previous origin comes back to this local, which destroys it when the method returns.
    std::unique_ptr<zo_CCollectionOrigin> replaced = content->SetOrigin(std::move(origin));
    return made;
}

void zo_CNewDerivedCollectionCmd::DoIt() {
    zo_CNewCollectionCommand::DoIt();
    PrivStartInstalledOrigin();
    if (const auto& play = zo_GetComponentDialogs().mPlaySound)
        play(kCreatedSound);
}

void zo_CNewDerivedCollectionCmd::UndoIt() {
    // Detaches while the component can still be looked up, before the inherited undo acts on it.
    if (zo_CCollectionComponent* component = PrivGetCollectionComponent())
        component->GetCollectionContent()->SetSourceRef(zan_CComponentReference());
    zo_CNewCollectionCommand::UndoIt();
}

void zo_CNewDerivedCollectionCmd::RedoIt() {
    // Attaches the source and runs the origin before the inherited redo, the reverse of DoIt's
    // order.
    PrivStartInstalledOrigin();
    zo_CNewCollectionCommand::RedoIt();
}

void zo_CNewDerivedCollectionCmd::StartOrigin(zo_CCollectionComponent& ioComponent,
                                              zo_CCollectionOrigin& ioOrigin) {
    // The source is set first, since an origin such as the sampler looks it up during Run.
    ioComponent.GetCollectionContent()->SetSourceRef(GetSourceReference());
    ioOrigin.Run(nullptr, nullptr);
}

// Returns a component only if it has content, which is why callers use GetCollectionContent()
// without testing it.
zo_CCollectionComponent* zo_CNewDerivedCollectionCmd::PrivGetCollectionComponent() const {
    auto* component = dynamic_cast<zo_CCollectionComponent*>(GetComponent());
    return component != nullptr && component->GetCollectionContent() != nullptr ? component : nullptr;
}

void zo_CNewDerivedCollectionCmd::PrivStartInstalledOrigin() {
    if (zo_CCollectionComponent* component = PrivGetCollectionComponent())
        StartOrigin(*component, component->GetCollectionContent()->GetOrigin());
}
