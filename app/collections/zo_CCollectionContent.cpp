// zo_CCollectionContent: the content of a collection component.
#include "zo_CCollectionContent.h"

#include "zo_CCollectionOrigin.h"
#include "zo_CCollectionOriginArchiver.h"
#include "zo_CDefaultCollectionOrigin.h"
#include "zo_CInspectorModel.h"
#include "zo_CLiveNodeRegistry.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CStorageNumberScope.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CIcon.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

zo_CCollectionContent::zo_CCollectionContent(std::uint32_t iDocumentKey)
    : mCollection(std::make_unique<zo_CCollection>(static_cast<std::int32_t>(iDocumentKey))),
      mOrigin(std::make_unique<zo_CDefaultCollectionOrigin>(nullptr)),
      mFilter(std::make_unique<zo_CCaseDataFilter>()),
      mInspectorModel(std::make_unique<zo_CInspectorModel>()) {
    mOrigin->SetCollection(mCollection.get());
    mFilter->SetSource(mCollection.get());
}

zo_CCollectionContent::~zo_CCollectionContent() {
    mInspectorModel.reset();
    mFilter.reset();
    mOrigin.reset();
    mCollection.reset();
}

std::unique_ptr<zo_CCollectionOrigin>
zo_CCollectionContent::SetOrigin(std::unique_ptr<zo_CCollectionOrigin> iOrigin) {
    if (!iOrigin)
        return nullptr;
    std::unique_ptr<zo_CCollectionOrigin> previous = std::move(mOrigin);
    mOrigin = std::move(iOrigin);
    zan_CIcon before;
    zan_CIcon after;
    previous->GetCaseIcon(before);
    mOrigin->GetCaseIcon(after);
    // Every case is touched only when the icon really changes.
    if (before.GetRep() != after.GetRep())
        mCollection->GetAppearances().SetDefaultIcon(after);
    zan_CString name;
    if (mOrigin->GetCollectionName(name))
        mCollection->SetName(name);
    BroadcastCode(zo_kOriginChanged);
    return previous;
}

zo_CCaseDataNode* zo_CCollectionContent::GetNode() const {
    return mFilter.get();
}

zo_CCaseDataNode* zo_CCollectionContent::GetCaseData() const {
    return mFilter.get();
}

zo_CCaseDataNode* zo_CCollectionContent::GetCaseSource() const {
    return mFilter.get();
}

void zo_CCollectionContent::SourceChanged(const zan_CComponentReference& iOld,
                                          const zan_CComponentReference& iNew) {
    mOrigin->SourceChanged(iOld, iNew);
}

void zo_CCollectionContent::RunOrigin(zan_HWND iWindow, zan_MCommandOwner* iOwner) {
    mOrigin->Run(iWindow, iOwner);
}

void zo_CCollectionContent::RerunOrigin(zan_HWND iWindow, zan_MCommandOwner* iOwner) {
    mOrigin->Refresh(iWindow, iOwner);
}

bool zo_CCollectionContent::RunSourceOrigin(zan_HWND iWindow, std::int32_t /*iFlags*/) {
    RunOrigin(iWindow, nullptr);
    return true;
}

bool zo_CCollectionContent::RerunSourceOrigin(zan_HWND iWindow, std::int32_t /*iFlags*/) {
    RerunOrigin(iWindow, nullptr);
    return true;
}

void zo_CCollectionContent::WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const {
    const zo_CStorageNumberScope number(iSpec.GetContextKind());
    if (iSpec.GetFormatCode() == zan_CStorageSpec::kDocumentFormat) {
        Write(ioStream);
    } else if (iSpec.GetFormatCode() == kDataSourceFormat) {
        const zan_CComponentReference own = GetComponentReference();
        const zo_CDataSourceFormat format(&own, zo_CLiveNodeRegistry::Get().HandleOf(*mFilter));
        format.WriteTo(ioStream);
    }
}

void zo_CCollectionContent::ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    if (iSpec.GetFormatCode() == zan_CStorageSpec::kDocumentFormat)
        Read(ioStream);
}

void zo_CCollectionContent::PostRestore(const zan_CStorageSpec& iSpec) {
    if (iSpec.GetContextKind() != zan_CStorageSpec::kDocument)
        return;
    zo_CContent::PostRestore(iSpec);
    if (zo_CAttrFormulaRegistry* registry = mCollection->GetFormulaRegistry())
        registry->RecompileAll();
    mOrigin->FixAfterRead(GetComponentReference(), iSpec);
    mCollection->NotifyCaseData(zo_kCaseValuesChanged, 0, mCollection->GetCaseCount());
}

void zo_CCollectionContent::PostRevert() {
    // The record read again names the source by its component key, as a document read leaves it: the
    // source is found in this document again, by the content and by the origin read.
    FixSourceRef();
    mOrigin->FixAfterRead(GetComponentReference(),
                          zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat));
    mCollection->NotifyCaseData(zo_kSourceChanged, 0, 1);
}

void zo_CCollectionContent::WriteLevel(zan_CWriteStream& ioStream) const {
    mCollection->Write(ioStream);
    mFilter->Write(ioStream);
    zo_CCollectionOriginArchiver::Get().WriteOrigin(ioStream, *mOrigin);
    mInspectorModel->Write(ioStream);
}

void zo_CCollectionContent::ReadLevel(zan_CReadStream& ioStream) {
    // The level is taken whole so that the collection and filter records are checked before either is
    // read into its object: a record that fails leaves both as they were. Bytes that the sink's window
    // holds are read where they lie; others are copied out first.
    const std::int32_t size = std::max(ioStream.GetSink().GetReadableCount(), 0);
    std::vector<std::uint8_t> copy;
    const std::uint8_t* bytes = ioStream.GetSink().TakeDirect(size);
    if (bytes == nullptr && size > 0) {
        copy.resize(static_cast<std::size_t>(size));
        ioStream.ReadBytes(copy.data(), size);
        bytes = copy.data();
    }
    zan_CMemorySink memory(bytes, size);
    zan_CReadStream in(memory, ioStream.GetSwapFlag());
    {
        zan_MStreamable collection;
        collection.Read(in);
        zo_CCaseDataFilter filter;
        filter.SetSource(mCollection.get());
        filter.Read(in);
    }
    memory.SetPosition(0);
    mCollection->Read(in);
    mFilter->Read(in);

    std::unique_ptr<zo_CCollectionOrigin> origin;
    bool originRead = false;
    try {
        origin = zo_CCollectionOriginArchiver::Get().ReadOrigin(in);
        if (origin)
            origin->SetCollection(mCollection.get());
        originRead = true;
    } catch (const std::exception&) {
        origin.reset();
    }
    if (!origin)
        origin = std::make_unique<zo_CDefaultCollectionOrigin>(mCollection.get());
    PrivInstallOrigin(std::move(origin));

    // Behind an origin record that could not be read nothing can be found: the inspector keeps its state.
    if (!originRead)
        return;
    mInspectorModel->Read(in);
}

void zo_CCollectionContent::PrivInstallOrigin(std::unique_ptr<zo_CCollectionOrigin> iOrigin) {
    // The origin read over goes once those who hear of the new one have let go of it.
    const std::unique_ptr<zo_CCollectionOrigin> previous = std::exchange(mOrigin, std::move(iOrigin));
    // The cases read keep the icons stored with them; cases the origin makes later get its icon, as they
    // did before the save.
    zan_CIcon icon;
    mOrigin->GetCaseIcon(icon);
    mCollection->GetAppearances().SetNewCaseIcon(icon);
    BroadcastCode(zo_kOriginChanged);
}
