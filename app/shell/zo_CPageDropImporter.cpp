// zo_CPageDropImporter: files and text dropped on the document page become new collections.
#include "zo_CPageDropImporter.h"

#include "container/cdc_CComponentContainer.h"
#include "container/cdc_CFrameContainer.h"
#include "container/zan_CNewComponentCommand.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/components/zo_CDropPlaceholder.h"
#include "zo_SImportSteps.h"
#include "zo_UImportFiles.h"

#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/ui/trackers/zan_CDropFileList.h"
#include "platform/zan_CUrl.h"
#include "platform/zan_UPromptDialogs.h"

#include <string>

namespace {

/// The size of a new collection's frame on the page.
constexpr double kCollectionWidth = 60;
constexpr double kCollectionHeight = 56;

} // namespace

// The import steps and the internet check are copied as they stand now, so a default installed
// later does not reach an importer that already exists. Without an installed check, internet
// access is taken as available. The default maker captures this, so the importer must stay at its
// address while that maker is in use.
zo_CPageDropImporter::zo_CPageDropImporter(zan_MCommandOwner& ioOwner, zan_HWND iWindow,
                                           cdc_CComponentContainer& ioComponents,
                                           cdc_CFrameContainer& ioFrames)
    : mOwner(&ioOwner), mWindow(iWindow), mComponents(&ioComponents), mFrames(&ioFrames),
      mMaker([this](const zan_SPoint& iPoint, std::uint32_t) { return PrivMakePlaceholder(iPoint); }),
      mFileImport(zo_GetImportSteps().mImportFile), mUrlImport(zo_GetImportSteps().mImportUrl),
      mTextImport(PrivDefaultTextImport()),
      mInternetCheck(zo_GetImportSteps().mInternetAvailable ? zo_GetImportSteps().mInternetAvailable
                                                            : InternetCheck([](zan_HWND) { return true; })),
      mReporter([](zan_HWND, const zan_CString& iText) { zan_AlertInfoForWindow(nullptr, iText); }) {}

// A function-local static is made on first use, so the step exists whenever SetDefaultTextImport
// or a constructor first asks for it, even during static initialisation.
zo_CPageDropImporter::TextImport& zo_CPageDropImporter::PrivDefaultTextImport() {
    static TextImport sImport;
    return sImport;
}

void zo_CPageDropImporter::SetDefaultTextImport(TextImport iImport) {
    PrivDefaultTextImport() = std::move(iImport);
}

zan_CComponent* zo_CPageDropImporter::PrivMakePlaceholder(const zan_SPoint& iPagePoint) {
    const zan_SRect bounds = mFrames->GetBounds();
    // Undoes the subtraction in ImportDrop, because both ways of making the component place it by
    // window point: page (50, 50) with bounds starting at (100, 40) gives window (150, 90).
    const zan_SPoint windowPoint(iPagePoint.h + bounds.left, iPagePoint.v + bounds.top);
    if (zo_CComponentMaker::CanMake(zo_CComponentMaker::kCollectionCode))
        return zo_CComponentMaker(mOwner, *mComponents, *mFrames).MakeCollection(windowPoint, 1);
    const zan_SRect rect =
        mFrames->NewFrameRect(windowPoint, zan_SPoint(kCollectionWidth, kCollectionHeight), false);
    auto command = std::make_unique<zan_CNewComponentCommand>(mOwner, *mComponents, *mFrames,
                                                              zo_CDropPlaceholder::kClassID, rect,
                                                              zan_CNewComponentCommand::kCollapseFlag);
    // Keeps access to the command after release() gives up ownership. It is used again only when
    // Post succeeds, as the history then holds the command.
    zan_CNewComponentCommand& posted = *command;
    // The history keeps the command: the group that is open around it takes it.
    if (!command.release()->Post(true))
        return nullptr;
    return posted.GetComponent();
}

bool zo_CPageDropImporter::ImportDrop(zan_CDragClient& ioClient, std::int32_t iIndex,
                                      const zan_SPoint& iWindowPoint) {
    const zan_SRect bounds = mFrames->GetBounds();
    // Page points count from the corner of the container's bounds: window (150, 90) with bounds
    // starting at (100, 40) gives page (50, 50).
    const zan_SPoint pagePoint(iWindowPoint.h - bounds.left, iWindowPoint.v - bounds.top);
    // The file format is asked first and its answer is final: an item that offers both formats is
    // not tried as text when its file is refused.
    if (ioClient.HasFormat(zan_kFileFormat, iIndex))
        return ImportDroppedFile(ioClient, iIndex, pagePoint);
    if (ioClient.HasFormat(zan_kTextFormat, iIndex))
        return ImportDroppedText(ioClient, iIndex, pagePoint);
    return false;
}

bool zo_CPageDropImporter::ImportDroppedFile(zan_CDragClient& ioClient, std::int32_t iIndex,
                                             const zan_SPoint& iPagePoint) {
    const zan_CInterchangeFormatData* item = ioClient.GetFormatData(zan_kFileFormat, iIndex);
    if (item == nullptr)
        return false;
    const zan_CDropFileList files(*item);
    if (files.GetCount() != 1)
        return false;
    zan_CFileSpec file;
    files.GetFileSpec(0, file);
    // The order matters: a shortcut is resolved only for a valid file with a path, and before the
    // name tests below decide what kind of file it is.
    if (!file.IsValid() || file.GetPathText().IsEmpty() || !file.ResolveShortcut(mWindow))
        return false;
    const bool url = zo_IsUrlFileName(file);
    if (!url && !zo_IsImportFileName(file))
        return false;
    // Only a location needs the internet, so other files skip the check. A refusal here comes
    // before any collection is made, so there is nothing to undo.
    if (url && !mInternetCheck(mWindow))
        return false;
    return ImportFileIntoNewCollection(file, iPagePoint);
}

bool zo_CPageDropImporter::ImportDroppedText(zan_CDragClient& ioClient, std::int32_t iIndex,
                                             const zan_SPoint& iPagePoint) {
    const zan_CInterchangeFormatData* item = ioClient.GetFormatData(zan_kTextFormat, iIndex);
    if (item == nullptr || item->GetSize() == 0)
        return false;
    // The length is passed along with the pointer, so the dropped data needs no terminating zero.
    const zan_CString text(std::string(reinterpret_cast<const char*>(item->GetData()), item->GetSize()));
    PrivImportIntoNewCollection(iPagePoint, [&](zan_CComponent& ioCollection) {
        // With no text step installed the import counts as a success, and the new collection is
        // kept without the text.
        return !mTextImport || mTextImport(mWindow, text, ioCollection);
    });
    return true;
}

bool zo_CPageDropImporter::ImportFileIntoNewCollection(const zan_CFileSpec& iFile,
                                                       const zan_SPoint& iPagePoint) {
    PrivImportIntoNewCollection(iPagePoint, [&](zan_CComponent& ioCollection) {
        zan_CUrl url;
        // Each file is tried as a shortcut first; it goes to the file step only when that reading
        // answers false.
        if (zo_ReadUrlFromShortcutFile(iFile, url, nullptr)) {
            if (!url.IsValid()) {
                mReporter(mWindow, zan_CString("The specified URL is not well-formed."));
                // A false answer keeps the undo group from being closed, so the collection made
                // for this drop goes away again.
                return false;
            }
            return !mUrlImport || mUrlImport(mWindow, url, ioCollection);
        }
        return !mFileImport || mFileImport(mWindow, iFile, ioCollection);
    });
    return true;
}

// The group is closed only after the import answers true. When it answers false or throws, the
// group ends without Close and what was posted in it is taken back.
void zo_CPageDropImporter::PrivImportIntoNewCollection(const zan_SPoint& iPagePoint,
                                                       const std::function<bool(zan_CComponent&)>& iImport) {
    // Opened before the maker runs, so that the command the maker posts and the changes of the
    // import land in the same undo step.
    zan_CUndoGroup group(mOwner->GetUndoHistory(), mOwner);
    zan_CComponent* collection = mMaker(iPagePoint, 1);
    if (collection == nullptr)
        return;
    if (iImport(*collection))
        group.Close();
}
