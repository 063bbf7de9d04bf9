// zo_CComponent: the application's base of every component that deals with cases.
#include "zo_CComponent.h"

#include "app/shell/documents/zo_CContent.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "zo_CDeleteComponentCommand.h"
#include "zo_CSetSourceComponentCmd.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_UTextUtilities.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/text/zan_CControlTextComponent.h"

#include <set>

// Keeps a component's data source and name usable by the rest of the document. A removal notice
// for the source ends in a posted command that clears the reference, and a question about
// dependence is answered by walking from content to content along the source references. The
// source is held by the content, so the operations on it first ask for the application content and
// treat null as having no source.
zo_CComponent::zo_CComponent(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) {}

zo_CComponent::zo_CComponent(const zan_CStorageSpec& iSpec) : zan_CComponent(iSpec.GetOwner()) {}

zo_CComponent::~zo_CComponent() = default;

// Null covers both a component without content and a content of another class, so callers need one
// test only.
zo_CContent* zo_CComponent::GetAppContent() const {
    return dynamic_cast<zo_CContent*>(GetContent());
}

void zo_CComponent::ComponentRemoved(const zan_CComponentReference& iReference) {
    // The component's own removal is tested first, so it runs SelfDeleting and not SourceDeleting.
    // The base class gets the notice after either hook has run.
    if (iReference == GetReference())
        SelfDeleting();
    else if (const zo_CContent* content = GetAppContent();
             content != nullptr && content->GetSourceRef() == iReference)
        SourceDeleting();
    zan_CComponent::ComponentRemoved(iReference);
}

void zo_CComponent::SourceDeleting() {
    zo_CContent* content = GetAppContent();
    if (content == nullptr)
        return;
    auto* command = new zo_CSetSourceComponentCmd(this, *content, zan_CComponentReference());
    (void)command->Post(true);
}

void zo_CComponent::DeleteControlTextComponent() {
    zan_CControlTextComponent* text = zan_CControlTextComponent::FindControlTextComponent(GetReference());
    if (text == nullptr)
        return;
    const std::uint32_t documentKey = GetReference().GetDocumentKey();
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    cdc_CComponentContainer* components = cdc_GetComponentContainer(documentKey);
    // The frame is reached from the document key through the document's window. If any step gives
    // null, the frame stays null and no deletion is posted.
    const zan_HWND window = face != nullptr ? face->GetDocumentWindow(documentKey) : nullptr;
    zan_CComponentFrame* frame =
        face != nullptr && window != nullptr ? face->FindFrameOfComponent(window, text) : nullptr;
    if (components != nullptr && frame != nullptr)
        (void)(new zo_CDeleteComponentCommand(this, *components, *frame))->Post(true);
}

bool zo_CComponent::RefersTo(const zan_CComponentReference& iReference) const {
    if (GetReference() == iReference)
        return true;
    // Sources never close a cycle (zo_CContent::CanSetSource), but a chain read from a damaged document is
    // walked only once per component all the same.
    std::set<const zo_CContent*> visited;
    // With A reading from B and B from C, A.RefersTo(C) compares B, moves to B's content, compares
    // C and returns true. In a damaged loop A, B, A, a search for D stops when inserting A's
    // content a second time fails, and the answer is false.
    for (const zo_CContent* content = GetAppContent();
         content != nullptr && visited.insert(content).second;) {
        const zan_CComponentReference& source = content->GetSourceRef();
        if (source == iReference)
            return true;
        content = zo_CContent::ResolveSource(source);
    }
    return false;
}

// ReadLevel must read exactly what is written here, and GetLevelSize must report its size: a new
// field has to go into all three.
void zo_CComponent::WriteLevel(zan_CWriteStream& ioStream) const {
    mName.WriteTo(ioStream);
}

void zo_CComponent::ReadLevel(zan_CReadStream& ioStream) {
    mName.ReadFrom(ioStream);
}

zo_CComponent* zo_FindComponentByName(zan_HWND iWindow, const zan_CString& iName) {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    if (face == nullptr)
        return nullptr;
    const std::uint32_t document = cdc_FindDocumentWindow(iWindow);
    zan_CString name;
    for (zan_CComponent* c = face->FirstComponent(document); c != nullptr;
         c = face->NextComponent(document, c)) {
        auto* component = dynamic_cast<zo_CComponent*>(c);
        if (component == nullptr)
            continue;
        // The virtual GetName is asked instead of reading mName, so a kind that overrides it is
        // found by the name it answers.
        component->GetName(name);
        if (zan_EqualNoCase(name, iName))
            return component;
    }
    return nullptr;
}
