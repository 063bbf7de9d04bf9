// zo_CContent: the application's base of the contents of components that deal with cases.
#include "zo_CContent.h"

#include "app/shell/components/zo_CComponent.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/cdc_CContainerInterface.h"

namespace {

// Keeps a content's link to its source valid from reading to use. A read stores only the component
// key, PostRestore adds the document key if CanSetSource agrees, and SetSourceRef then tells the
// kind through SourceChanged. Until that has happened the link does not resolve, so origin
// requests end with false.
constexpr std::int32_t kErrorList = 1345;
constexpr std::int32_t kCircularItem = 0;
constexpr std::int32_t kCrossDocumentItem = 1;

static_assert(zan_UsesStringItems(kErrorList, 0, 1));

void PrivSetError(zan_CString* oError, std::int32_t iItem) {
    if (oError != nullptr)
        (void)zan_CStringList(kErrorList).TryGetItem(iItem, *oError);
}

} // namespace

zo_CContent::zo_CContent() = default;

zo_CContent::~zo_CContent() = default;

void zo_CContent::SetSourceRef(const zan_CComponentReference& iReference) {
    if (iReference == mSourceRef)
        return;
    // The old reference is copied first because SourceChanged needs both values, and it runs when
    // mSourceRef already holds the new one.
    const zan_CComponentReference old = mSourceRef;
    mSourceRef = iReference;
    SourceChanged(old, iReference);
}

zo_CContent* zo_CContent::ResolveSource(const zan_CComponentReference& iReference) {
    // A half-set reference, such as one just read with document key 0, counts as no source and is
    // not looked up.
    if (iReference.GetDocumentKey() == 0 || iReference.GetComponentKey() == 0)
        return nullptr;
    zan_CComponent* component = cdc_ResolveComponentRef(iReference);
    return component != nullptr ? dynamic_cast<zo_CContent*>(component->GetContent()) : nullptr;
}

zo_CCaseDataNode* zo_CContent::ResolveSourceCollection(const zan_CComponentReference& iReference) {
    const zo_CContent* source = ResolveSource(iReference);
    return source != nullptr ? source->GetCaseData() : nullptr;
}

bool zo_CContent::CanSetSource(const zan_CComponentReference& iReference, zan_CString* oError) const {
    if (oError != nullptr)
        oError->Clear();
    const zan_CComponentReference& own = GetComponentReference();
    // Tested before resolving, so a reference into another document gets its own error text even
    // when it leads nowhere.
    if (iReference.GetDocumentKey() != own.GetDocumentKey()) {
        PrivSetError(oError, kCrossDocumentItem);
        return false;
    }
    const zo_CContent* source = ResolveSource(iReference);
    if (source == nullptr)
        return false;
    // The source would close a cycle when it is this content, when its chain of sources already reaches
    // this content's component, or when its node takes its cases from this content's node.
    bool circular = source == this;
    if (!circular) {
        const auto* sourceComponent = dynamic_cast<const zo_CComponent*>(cdc_ResolveComponentRef(iReference));
        // An empty own reference names no component, so the chain is not searched for it.
        circular = sourceComponent != nullptr && !own.IsEmpty() && sourceComponent->RefersTo(own);
    }
    if (!circular) {
        const zo_CCaseDataNode* ownNode = GetNode();
        const zo_CCaseDataNode* sourceNode = source->GetNode();
        // Without a node on both sides there is no dependency to test, and the earlier checks
        // decide alone.
        circular = ownNode != nullptr && sourceNode != nullptr &&
                   (sourceNode == ownNode || sourceNode->DependsOn(ownNode));
    }
    if (circular) {
        PrivSetError(oError, kCircularItem);
        return false;
    }
    return true;
}

bool zo_CContent::RunSourceOrigin(zan_HWND iWindow, std::int32_t iFlags) {
    // The call climbs one source at a time until an override acts or a content has no source. It
    // ends only because the chain has no cycle, which is why CanSetSource must be asked before
    // SetSourceRef, which does not check.
    zo_CContent* source = ResolveOwnSource();
    return source != nullptr && source->RunSourceOrigin(iWindow, iFlags);
}

bool zo_CContent::RerunSourceOrigin(zan_HWND iWindow, std::int32_t iFlags) {
    zo_CContent* source = ResolveOwnSource();
    return source != nullptr && source->RerunSourceOrigin(iWindow, iFlags);
}

void zo_CContent::PostRestore(const zan_CStorageSpec& iSpec) {
    zan_CContent::PostRestore(iSpec);
    FixSourceRef();
}

void zo_CContent::FixSourceRef() {
    // A stored (0, 7) in document 3 is tried as (3, 7). If refused, it stays (0, 7) and keeps
    // resolving to nothing.
    const zan_CComponentReference candidate(GetComponentReference().GetDocumentKey(),
                                            mSourceRef.GetComponentKey());
    if (CanSetSource(candidate))
        SetSourceRef(candidate);
}

void zo_CContent::ReadSourceReference(zan_CReadStream& ioStream) {
    zan_CComponentReference stored;
    // The record is read even when its value is then dropped, so that the stream moves past it.
    stored.Read(ioStream);
    if (mSourceRef.GetComponentKey() != 0 || stored.GetComponentKey() == 0)
        return;
    mSourceRef.Set(0, stored.GetComponentKey());
}

void zo_CContent::WriteLevel(zan_CWriteStream& ioStream) const {
    mSourceRef.Write(ioStream);
}

void zo_CContent::ReadLevel(zan_CReadStream& ioStream) {
    zan_CComponentReference stored;
    stored.Read(ioStream);
    // Set directly, without SourceChanged, because the source component may not have been read
    // yet.
    mSourceRef.Set(0, stored.GetComponentKey());
}
