// zo_CRevertComponentCommand: reads one component back from the document's saved file.
#include "zo_CRevertComponentCommand.h"

#include "app/shell/documents/zo_CDocFileReader.h"

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_XErrorReport.h"
#include "framework/graphics/zan_CFile.h"
#include "framework/graphics/zan_CFileSpec.h"

#include <vector>

namespace {

constexpr std::int32_t kTextList = 576;
constexpr std::int32_t kFailedItem = 6;
static_assert(zan_UsesStringItems(kTextList, kFailedItem, kFailedItem));

[[noreturn]] void PrivFail() {
    zan_CString text;
    (void)zan_CStringList(kTextList).TryGetItem(kFailedItem, text);
    throw zan_XErrorReport(text.ToStdString());
}

} // namespace

zo_CRevertComponentCommand::zo_CRevertComponentCommand(zan_MCommandOwner* iOwner,
                                                       cdc_CComponentContainer& ioComponents,
                                                       zan_CComponent& ioComponent, std::string iPath)
    : zan_CCommand(iOwner, 1, false, true), mComponents(ioComponents), mComponent(ioComponent),
      mPath(std::move(iPath)) {}

zo_CRevertComponentCommand::~zo_CRevertComponentCommand() = default;

void zo_CRevertComponentCommand::DoIt() {
    zo_RevertComponentFromFile(mComponents, mComponent, zan_CFileSpec(mPath.c_str()));
}

void zo_RevertComponentFromFile(cdc_CComponentContainer& ioComponents, zan_CComponent& ioComponent,
                                const zan_CFileSpec& iFile) {
    const std::uint32_t position = ioComponents.GetKeptPosition(ioComponent.GetKey());
    if (position < 4)
        PrivFail();
    std::vector<std::uint8_t> bytes;
    try {
        zan_CFile file(iFile, zan_CFile::kAccessRead, 1, false);
        bytes.resize(static_cast<std::size_t>(std::max(file.GetLength(), 0)));
        if (!bytes.empty())
            file.Read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    } catch (...) {
        PrivFail();
    }
    try {
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zo_CDocFileReader reader(sink);
        (void)reader.ReadHeaderRecord();
        if (!reader.GetHeader().IsOwnDocument() || !reader.GetHeader().IsVersionSupported())
            PrivFail();
        zo_CDocFileReader::CReadStream stream = reader.MakeDocumentStream();
        const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                    &ioComponents);
        // The kept position is that of the class code, just after the key: both must still be there.
        if (static_cast<std::int64_t>(position) + 4 > sink.GetLength())
            PrivFail();
        sink.SetPosition(static_cast<std::int32_t>(position) - 4);
        if (stream.ReadUInt32() != ioComponent.GetKey() ||
            stream.ReadUInt32() != ioComponent.GetStoredClassCode())
            PrivFail();
        // A dry run into a fresh component first, so that a damaged record leaves the component whole.
        std::unique_ptr<zan_CComponent> trial =
            cdc_CComponentArchiver::Get().Create(ioComponent.GetStoredClassCode(), spec);
        if (!trial)
            PrivFail();
        trial->ReadFrom(stream, spec);
        trial.reset();
        ioComponents.RevertComponent(stream, spec, ioComponent);
    } catch (const zan_XErrorReport&) {
        throw;
    } catch (...) {
        PrivFail();
    }
}
