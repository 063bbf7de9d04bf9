// zo_CInternetIdleImporter: downloads an internet location and imports its text into a collection.
#include "zo_CInternetIdleImporter.h"

#include "zo_CImportCasesCommand.h"
#include "zo_CImportResults.h"
#include "zo_UFileImport.h"
#include "zo_UTextParserRegistry.h"

#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_XImportStopped.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MNotifier.h"
#include "platform/zan_CProgressDialog.h"

#include <string_view>

// Collects a download in a memory sink and, once it finishes, parses the bytes and posts a command
// that carries the cases to the collection. The collection is held by plain pointer, so the task
// listens for its dying notice and clears that pointer. A stop code from the progress dialog ends
// the task with the same result. The two outcome flags are set only in OnFinished.
zo_CInternetIdleImporter::zo_CInternetIdleImporter(zan_HWND iWindow, const zan_CUrl& iUrl,
                                                   zan_MCommandOwner* iOwner, zo_CCollection* iCollection,
                                                   bool iReplaceCases)
    : zan_CInternetDownloadTask(iWindow, iUrl, &mTextSink), mOwner(iOwner), mCollection(iCollection),
      mResults(std::make_unique<zo_CImportResults>()), mReplaceCases(iReplaceCases) {
    if (mCollection != nullptr)
        ListenTo(mCollection, zan_kNotifierDyingCode);
}

zo_CInternetIdleImporter::~zo_CInternetIdleImporter() {
    StopListeningToAllNotifiers();
}

void zo_CInternetIdleImporter::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zan_kNotifierDyingCode && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mCollection)) {
        // OnFinished tests this pointer before using it, so clearing it keeps a late finish from
        // reaching a destroyed collection.
        mCollection = nullptr;
        DetachProgress();
        SetResult(kNotOpened);
    } else if (code == zan_kProgressStopCode) {
        DetachProgress();
        SetResult(kNotOpened);
    }
}

void zo_CInternetIdleImporter::OnFinished() {
    if (GetState() != 0 || mCollection == nullptr || !mResults)
        return;
    if (zan_CProgressDialog* progress = GetProgress())
        progress->SetStatusText(zan_CString("Importing Cases into Collection..."));
    const std::vector<std::uint8_t>& bytes = mTextSink.GetBytes();
    if (bytes.empty()) {
        mNoData = true;
        return;
    }
    try {
        // The scope covers the parse alone; a stop arrives as zo_XImportStopped, caught ahead of
        // the general handler so that it raises no alert.
        const zo_CImportStopScope stoppable;
        zo_ImportTextWithBestParser(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                    *mResults);
    } catch (const zo_XImportStopped&) {
        // Escape: nothing is imported, without a word.
        return;
    } catch (const std::exception&) {
        // Neither flag is set on this path, so HasImported and FoundNoData both stay false after a
        // failed parse.
        zan_CString text = zan_CString::LoadListItem(1345, 18);
        text.ReplacePlaceholder(1, GetUrl().GetDisplayText());
        zo_GetComponentDialogs().mAlertInfo(text);
        // What the parser left behind is not trusted.
        return;
    }
    if (!mResults->HasCases()) {
        mNoData = true;
        return;
    }
    if (mResults->GetFieldsDropped())
        zo_GetComponentDialogs().mAlertInfo(zo_FieldsDroppedText(*mResults));
    // A name found in the text wins over the one from the location.
    if (!mResults->HasName())
        mResults->SetName(GetUrl().GetBaseName());
    mResults->SetReplaceCases(mReplaceCases);
    // Moving the results out leaves mResults null, so another OnFinished call would return at its
    // first check.
    auto* command = new zo_CImportCasesCommand(mOwner, *mCollection, std::move(mResults));
    (void)command->Post(true);
    mImported = true;
}
