// zo_UUrlImport: internet locations imported into collections.
#include "zo_UUrlImport.h"

#include "zo_CInternetIdleImporter.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/origins/zo_CChangeCollOriginCmd.h"
#include "app/origins/zo_CInternetImportOrigin.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/zo_UImportFiles.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "platform/zan_CInternetReadSink.h"
#include "platform/zan_CUrl.h"
#include "platform/zan_UPromptDialogs.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>

// Imports the data behind an internet location into a collection, with the change of origin and
// the new cases in one undo group. A shortcut file is first resolved to its location and then
// takes the same path. This variable links the import and the prompt: each import stores its
// location here without credentials, and the prompt can offer it as the default.
zan_CString zo_gLastInternetLocation("http://");

namespace {

constexpr std::int32_t kMessageList = 1345;
constexpr std::int32_t kCannotImportItem = 6;
constexpr std::int32_t kNoInternetItem = 13;
constexpr std::int32_t kBadUrlItem = 24;
constexpr std::int32_t kEntryLimit = 255;

} // namespace

bool zo_IsInternetLibraryLoaded() {
    return zan_CInternetReadSink::IsLibraryLoaded();
}

bool zo_CheckInternetAvailable() {
    if (zo_IsInternetLibraryLoaded())
        return true;
    zo_GetComponentDialogs().mAlertInfoFromList(kMessageList, kNoInternetItem);
    return false;
}

void zo_ShowInternetError(std::uint32_t iCode) {
    zo_GetComponentDialogs().mAlertInfo(zan_GetInternetErrorText(iCode));
}

bool zo_PromptForUrl(zan_HWND iWindow, zan_CUrl& ioUrl, bool iUseLastLocation) {
    zan_CString text = ioUrl.GetTextWithoutCredentials();
    if (text.IsEmpty() && iUseLastLocation)
        text = zo_gLastInternetLocation;
    for (;;) {
        // A text already longer than 255 characters raises the limit to its own length, so a
        // location of 400 characters can be edited whole.
        const std::int32_t limit = std::max(kEntryLimit, text.GetLength());
        if (!zan_RunStringPromptDialog(zan_GetWindowWidget(iWindow), zan_CString("Enter Internet Location"), text,
                                       limit))
            return false;
        zan_CUrl entered(text);
        if (entered.IsValid()) {
            ioUrl = entered;
            return true;
        }
        // The loop then shows the prompt again with the text just entered. It ends only with a
        // valid location or a cancel, which leaves ioUrl untouched.
        zo_ShowInternetError(zan_kInternetBadUrl);
    }
}

bool zo_ImportUrlNow(zan_HWND iWindow, const zan_CUrl& iUrl, zan_MCommandOwner* iOwner,
                     zo_CCollection& ioCollection, bool iReplaceCases) {
    zan_GetWaitCursor().Set();
    zo_CInternetIdleImporter importer(iWindow, iUrl, iOwner, &ioCollection, iReplaceCases);
    // A download that ended normally counts even when it held no case: the change of origin stays.
    return importer.RunToCompletion() == 0;
}

bool zo_ImportUrlIntoCollection(zan_HWND iWindow, const zan_CUrl& iUrl, zan_MCommandOwner* iOwner,
                                zo_CCollectionContent& ioContent, bool iReplaceCases) {
    if (!zo_CheckInternetAvailable())
        return false;
    // Stored before the validity test, so a location that is refused can be offered again for
    // correction.
    zo_gLastInternetLocation = iUrl.GetTextWithoutCredentials();
    if (!iUrl.IsValid()) {
        zo_GetComponentDialogs().mAlertInfoFromList(kMessageList, kBadUrlItem);
        return false;
    }
    // Tested before the undo group begins, so a locked collection sees neither a change of origin
    // nor a download.
    if (ioContent.GetCollection().IsLocked())
        return false;
    // Close is reached only after a successful import; every other way out leaves the scope with
    // the group still open.
    zan_CUndoGroup group(iOwner != nullptr ? iOwner->GetUndoHistory() : nullptr, iOwner);
    zo_CCollection& collection = ioContent.GetCollection();
    // Posted before the download so that both fall into the group, the origin first. The pointer
    // is not deleted here after posting.
    auto* change =
        new zo_CChangeCollOriginCmd(iOwner, ioContent, std::make_unique<zo_CInternetImportOrigin>(&collection, iUrl));
    (void)change->Post(true);
    bool imported = false;
    try {
        // The download may use the credentials; the origin never keeps them.
        imported = zo_ImportUrlNow(iWindow, iUrl, iOwner, collection, iReplaceCases);
    } catch (const std::exception&) {
        // A failure that throws becomes an alert naming the location by its display text, and then
        // counts as nothing imported.
        zan_CString text = zan_CString::LoadListItem(kMessageList, kCannotImportItem);
        text.ReplacePlaceholder(1, iUrl.GetDisplayText());
        zo_GetComponentDialogs().mAlertInfo(text);
        imported = false;
    }
    if (!imported)
        return false;
    group.Close();
    return true;
}

bool zo_ImportUrlShortcutIntoCollection(zan_HWND iWindow, const zan_CFileSpec& iFile, zan_MCommandOwner* iOwner,
                                        zo_CCollectionContent& ioContent, bool iReplaceCases) {
    if (!zo_CheckInternetAvailable())
        return false;
    zan_CUrl url;
    zan_CString message;
    if (!zo_ReadUrlFromShortcutFile(iFile, url, &message)) {
        // Without a message the refusal is silent; the answer is false either way.
        if (!message.IsEmpty())
            zo_GetComponentDialogs().mAlertInfo(message);
        return false;
    }
    return zo_ImportUrlIntoCollection(iWindow, url, iOwner, ioContent, iReplaceCases);
}
