// zo_CDerivedCollectionOrigin: the base of origins whose cases are computed from a source collection.
#include "zo_CDerivedCollectionOrigin.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/documents/zo_CContent.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_LNotifyingValue.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/cdc_CContainerInterface.h"

#include <array>
#include <stdexcept>

namespace {

// Ties a collection to the source it is computed from and runs it again when that source changes.
// The reference holds the lasting keys; SetSourceReference resolves them to a node, and SetSource
// moves the listening to it. ReceiveNotification notes changes while the source is in a bracket
// and calls Run once it is out. Reading restores only the keys, so FixAfterRead or SourceChanged
// must come before the source is followed.
constexpr std::array<std::uint32_t, 18> kSourceCodes = {
    zan_kNotifierDyingCode,      zan_kBracketBeginCode, zan_kBracketEndCode,    zo_kSourceAttached,
    zo_kSourceRemoved,           zo_kSourceChanged,     zo_kNodeNameChanged,    zo_kFilterChanged,
    zo_kCasesInserted,           zo_kCasesRemoved,      zo_kCasesMoved,         zo_kCaseValuesChanged,
    zo_kAttributeInserted,       zo_kAttributeRemoved,  zo_kAttributesReplaced, zo_kAttributeNameChanged,
    zo_kAttributeFormulaChanged, zan_kValueChangedCode,
};

// Some codes listened to are left out on purpose of this list: a new node name, a filter change,
// moved cases and a formula change do not by themselves mark a re-run.
bool PrivMarksChange(std::uint32_t iCode) {
    switch (iCode) {
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
    case zo_kAttributeNameChanged:
    case zo_kSourceChanged:
    case zo_kCasesInserted:
    case zo_kCasesRemoved:
    case zo_kCaseValuesChanged:
    case zo_kAttributesReplaced:
    case zan_kValueChangedCode:
        return true;
    default:
        return false;
    }
}

/// The collection a content holds, or its node when it is no collection's content.
zo_CCaseDataNode* PrivNodeOf(zo_CContent* iContent) {
    if (iContent == nullptr)
        return nullptr;
    if (auto* collection = dynamic_cast<zo_CCollectionContent*>(iContent))
        return &collection->GetCollection();
    return iContent->GetNode();
}

} // namespace

zo_CDerivedCollectionOrigin::zo_CDerivedCollectionOrigin(zo_CCollection* iCollection)
    : zo_CCollectionOrigin(iCollection), mSourceRef(std::make_unique<zan_CComponentReference>()) {}

zo_CDerivedCollectionOrigin::zo_CDerivedCollectionOrigin(zo_CCollection* iCollection,
                                                         const zan_CComponentReference& iSource)
    : zo_CDerivedCollectionOrigin(iCollection) {
    // In a constructor the virtual SourceNodeChanged reaches only the empty version of this class,
    // so a subclass that must react to its first source has to do so in its own constructor.
    SetSourceReference(iSource);
}

zo_CDerivedCollectionOrigin::~zo_CDerivedCollectionOrigin() {
    StopListeningToAllNotifiers();
}

zo_CContent* zo_CDerivedCollectionOrigin::ResolveSourceContent() const {
    return zo_CContent::ResolveSource(*mSourceRef);
}

void zo_CDerivedCollectionOrigin::SetSource(zo_CCaseDataNode* iSource) {
    // Thanks to this test a refresh before a run costs nothing when the source is unchanged: no
    // listening is renewed and SourceNodeChanged is not called.
    if (iSource == mSourceNode)
        return;
    // This relies on the dying notification having cleared mSourceNode, so that a node already
    // gone is never reached here.
    if (mSourceNode != nullptr)
        StopListeningToAll(mSourceNode);
    mSourceNode = iSource;
    // Stays null for a source that is no collection, so test mSourceNode, not mSource, to learn
    // whether a source is attached.
    mSource = dynamic_cast<zo_CCollection*>(iSource);
    if (mSourceNode != nullptr)
        PrivListenToSource(*mSourceNode);
    // A collection read with its document copied its source's attributes before the read.
    if (mSource != nullptr && GetCollection() != nullptr)
        GetCollection()->NoteCopiesOf(*mSource);
    SourceNodeChanged();
}

void zo_CDerivedCollectionOrigin::SetSourceReference(const zan_CComponentReference& iReference) {
    // The keys are kept even when they resolve to nothing, so a later refresh can attach the
    // source once it is back.
    mSourceRef->Set(iReference.GetDocumentKey(), iReference.GetComponentKey());
    zo_CCaseDataNode* node = PrivNodeOf(zo_CContent::ResolveSource(*mSourceRef));
    // A collection never follows itself.
    if (node != nullptr && node == GetCollection())
        node = nullptr;
    SetSource(node);
}

zo_CCaseDataNode* zo_CDerivedCollectionOrigin::RefreshSource() {
    // SetSourceReference writes mSourceRef; the copy keeps it from reading its argument out of the
    // object it is changing.
    const zan_CComponentReference reference = *mSourceRef;
    SetSourceReference(reference);
    return mSourceNode;
}

void zo_CDerivedCollectionOrigin::SourceChanged(const zan_CComponentReference& /*iOld*/,
                                                const zan_CComponentReference& iNew) {
    SetSourceReference(iNew);
}

void zo_CDerivedCollectionOrigin::FixAfterRead(const zan_CComponentReference& iOwn,
                                               const zan_CStorageSpec& iSpec) {
    if (iSpec.GetContextKind() != zan_CStorageSpec::kDocument)
        return;
    // A source that went before the save stays a reference to no component.
    if (mSourceRef->GetComponentKey() != 0)
        mSourceRef->Set(iOwn.GetDocumentKey(), mSourceRef->GetComponentKey());
    (void)RefreshSource();
}

void zo_CDerivedCollectionOrigin::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zan_kNotifierDyingCode) {
        // Only the pointers are dropped, since the node is going away. The reference stays, so a
        // later attach notification can find the source again.
        if (ioNotification.GetSender() == mSourceNode) {
            mSourceNode = nullptr;
            mSource = nullptr;
        }
        return;
    }
    // Acted on whoever the sender is, and before the sender test below: while detached there is no
    // source node to compare with.
    if (code == zo_kSourceAttached || code == zo_kSourceRemoved) {
        (void)RefreshSource();
        return;
    }
    if (mSourceNode == nullptr || !RerunsOnSourceChange() || mRerunning ||
        ioNotification.GetSender() != static_cast<zan_MNotifier*>(mSourceNode))
        return;
    // A source read with the document (or pasted) computes again: nothing it was collected from changed.
    if (cdc_CComponentContainer::IsRestoring())
        return;
    // A bracket that inserts 100 cases only sets the flag, 100 times over. The next notification
    // that finds the source outside its bracket makes the single run.
    if (mSourceNode->IsInBracket()) {
        if (PrivMarksChange(code))
            mSourceChangePending = true;
        return;
    }
    if (!mSourceChangePending)
        return;
    mRerunning = true;
    // Clears both flags even when Run throws. The pending flag stays set during the run on
    // purpose: IsSourceChangePending then tells a subclass that the source started it.
    struct SClear {
        bool& mRerunning;
        bool& mPending;
        ~SClear() { mRerunning = mPending = false; }
    } clear{mRerunning, mSourceChangePending};
    // No window or command owner exists on this path, so an override of Run must accept null for
    // both.
    Run(nullptr, nullptr);
}

void zo_CDerivedCollectionOrigin::MarkCollectionChanged() const {
    const zo_CCollection* collection = GetCollection();
    cdc_CComponentContainer* components =
        collection != nullptr
            ? cdc_GetComponentContainer(static_cast<std::uint32_t>(collection->GetDocumentKey()))
            : nullptr;
    if (components == nullptr)
        return;
    // The collection gives only its document's key, so its component is found by walking the
    // document and comparing addresses; the walk ends at the first match.
    for (zan_CComponent* component = components->FirstComponent(); component != nullptr;
         component = components->NextComponent(*component)) {
        const auto* holder = dynamic_cast<const zo_CCollectionComponent*>(component);
        if (holder != nullptr && holder->GetCollectionContent() != nullptr &&
            &holder->GetCollectionContent()->GetCollection() == collection) {
            component->SetChanged();
            return;
        }
    }
}

void zo_CDerivedCollectionOrigin::ReadLevel(zan_CReadStream& ioStream) {
    try {
        mSourceRef->Read(ioStream);
    } catch (const zan_XFormatError&) {
        // Stands before the general handler so that a format error keeps its own message; other
        // standard exceptions become a format error below.
        throw;
    } catch (const std::exception&) {
        throw zan_XFormatError("zo_CDerivedCollectionOrigin: malformed source reference");
    }
}

void zo_CDerivedCollectionOrigin::PrivListenToSource(zo_CCaseDataNode& ioSource) {
    for (const std::uint32_t code : kSourceCodes)
        ListenTo(ioSource, code);
}
