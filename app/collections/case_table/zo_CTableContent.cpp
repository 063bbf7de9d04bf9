// zo_CTableContent: the content of a case table component.
#include "zo_CTableContent.h"

#include "zo_CCaseTableModel.h"
#include "zo_CCaseTableSharedLayout.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/shell/components/zo_CSetSourceComponentCmd.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UInterchangeFormats.h"

#include <algorithm>

// Wires up the data chain of a case table and moves it to and from streams. Cases run from the
// source collection through the filter and the sorter to the model, and a new source reference
// changes only what the filter reads. A document is read in two passes: ReadLevel reads the
// records and keeps the sorter's bytes, and PostRestore has the sorter read them again once the
// filter has its source. The other formats written carry just the selected attribute columns.
zo_CTableContent::zo_CTableContent()
    : mModel(std::make_unique<zo_CCaseTableModel>()), mFilter(std::make_unique<zo_CCaseDataFilter>()),
      mSorter(std::make_unique<zo_CCaseDataSorter>()) {
    mSorter->SetSource(mFilter.get());
    mModel->SetCaseDataNode(mSorter.get());
}

zo_CTableContent::~zo_CTableContent() {
    // The model lets go of the sorter first, then each node is destroyed before the one it reads,
    // so no node is left pointing at a freed one.
    mModel->SetCaseDataNode(nullptr);
    mSorter.reset();
    mFilter.reset();
    mModel.reset();
}

zo_CCaseDataNode* zo_CTableContent::GetNode() const {
    return mFilter.get();
}

zo_CCaseDataNode* zo_CTableContent::GetCaseData() const {
    return mSorter.get();
}

zo_CCaseDataNode* zo_CTableContent::GetSourceNode() const {
    return mFilter->GetSource();
}

void zo_CTableContent::SourceChanged(const zan_CComponentReference& /*iOld*/,
                                     const zan_CComponentReference& iNew) {
    mFilter->SetSource(ResolveSourceCollection(iNew));
}

void zo_CTableContent::WriteSelectedAttributes(std::uint32_t iFormatCode, zan_CWriteStream& ioStream) const {
    const zan_CComponentReference source = GetSourceRef();
    const zo_CCaseTableSharedLayout& layout = *mModel->GetSharedLayout();
    zo_CAttributeFormat format;
    for (std::int32_t column = 0; column < layout.GetColumnCount(); ++column) {
        if (!layout.IsColumnSelected(column))
            continue;
        zo_CAttributeReference attribute;
        layout.GetColumnAttribute(column, attribute);
        format.AddEntry(source, attribute);
    }
    // Any code but kAttributeFormat ends up as text here, so the choice of codes is left to the
    // caller.
    if (iFormatCode == kAttributeFormat)
        format.WriteTo(ioStream);
    else
        format.GetText(ioStream);
}

bool zo_CTableContent::AcceptSourceDrop(zan_MCommandOwner* iOwner, zan_CReadStream& ioStream) {
    zan_CComponentReference reference;
    std::uint32_t unused = 0;
    // The format's second value is read only because the format takes a place for it; the
    // reference alone decides the new source.
    zo_CDataSourceFormat(&reference, &unused).ReadFrom(ioStream);
    zan_CString message;
    if (!CanSetSource(reference, &message)) {
        if (!message.IsEmpty())
            zo_GetComponentDialogs().mAlertInfo(message);
        return false;
    }
    return (new zo_CSetSourceComponentCmd(iOwner, *this, reference))->Post(true);
}

void zo_CTableContent::WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const {
    const std::uint32_t code = iSpec.GetFormatCode();
    if (code == zan_CStorageSpec::kDocumentFormat)
        Write(ioStream);
    else if (code == kAttributeFormat || code == zan_kTextFormat)
        WriteSelectedAttributes(code, ioStream);
}

void zo_CTableContent::ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    if (iSpec.GetFormatCode() != zan_CStorageSpec::kDocumentFormat)
        return;
    // A content that has a source keeps it: the stored references are dropped.
    const zan_CComponentReference kept = GetSourceRef();
    Read(ioStream);
    // Component key 0 means there was no source before, so the reference just read stays; any
    // other key puts the earlier source back over it.
    if (kept.GetComponentKey() != 0)
        SetSourceRef(kept);
}

void zo_CTableContent::PostRestore(const zan_CStorageSpec& iSpec) {
    if (iSpec.GetContextKind() != zan_CStorageSpec::kDocument)
        return;
    // The base completes the source reference, through which the filter reaches its collection.
    // Only then can the stored order be checked, and the model's connection is tested last, since
    // a test before the base call could find the table still without its source.
    zo_CContent::PostRestore(iSpec);
    PrivReadStoredOrder();
    mModel->ResetIfDisconnected();
}

std::int32_t zo_CTableContent::GetLevelSize() const {
    // Has to add up the same four records that WriteLevel writes, or the size given would not fit
    // the bytes.
    return mModel->GetStreamedSize() + mFilter->GetStreamedSize() + mSorter->GetStreamedSize() +
           GetSourceRef().GetStreamedSize();
}

void zo_CTableContent::WriteLevel(zan_CWriteStream& ioStream) const {
    // ReadLevel reads in this same order and finds the sorter's record by its position after the
    // filter's, so a change of order must be made in both.
    mModel->Write(ioStream);
    mFilter->Write(ioStream);
    mSorter->Write(ioStream);
    GetSourceRef().Write(ioStream);
}

void zo_CTableContent::ReadLevel(zan_CReadStream& ioStream) {
    // The level is taken whole so that the sorter's record can be read again once the filter has its
    // collection: before that, a stored order cannot be checked against the cases and is set aside.
    const std::int32_t size = ioStream.GetSink().GetReadableCount();
    std::vector<std::uint8_t> body(static_cast<std::size_t>(std::max(size, 0)));
    if (size > 0)
        ioStream.ReadBytes(body.data(), size);
    zan_CMemorySink memory(body.data(), size);
    // The bytes were copied unconverted, so the inner stream needs the outer stream's swap flag.
    zan_CReadStream in(memory, ioStream.GetSwapFlag());
    mModel->Read(in);
    mFilter->Read(in);
    // If the model's and filter's records take 65 bytes together and the sorter's 12, the
    // positions are 65 and 77, and bytes 65 to 76 are kept.
    const std::int32_t sorterStart = memory.GetPosition();
    mSorter->Read(in);
    const std::int32_t sorterEnd = memory.GetPosition();
    mStoredOrder.assign(body.begin() + sorterStart, body.begin() + sorterEnd);
    mStoredOrderSwapped = ioStream.GetSwapFlag();
    ReadSourceReference(in);
}

void zo_CTableContent::PrivReadStoredOrder() {
    if (mStoredOrder.empty())
        return;
    // Taken into a local so that the member is empty on each way out and a second call does
    // nothing.
    const std::vector<std::uint8_t> stored = std::move(mStoredOrder);
    mStoredOrder.clear();
    // Without a source there are no cases to check the order against, and the bytes are dropped,
    // not kept for a later source.
    if (mFilter->GetSource() == nullptr)
        return;
    zan_CMemorySink memory(stored.data(), static_cast<std::int32_t>(stored.size()));
    zan_CReadStream in(memory, mStoredOrderSwapped);
    mSorter->Read(in);
    // The second read can change the order of the cases, so listeners are told about all of them.
    mSorter->NotifyCaseData(zo_kCaseValuesChanged, 0, mSorter->GetCaseCount());
}
